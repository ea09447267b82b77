// The system configuration tab of the profile editor: the profile's name and SSID, network
// type, transmit power, preamble and ad hoc channel on the left; power save mode, the RTS and
// fragmentation thresholds (a check box, a slider between its range labels and an edit each)
// and the diagnostic capability on the right. The profile number and its label are hidden.
// A frameless child of the editor's tab area, 502 x 115 dialog units.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "driver/records/profile.h"
#include "driver/records/scan_list.h"
#include "ui/controls/slider_edit_link.h"
#include "ui/window/resize_dlg.h"

class CPageSystemConfigDlg : public CPage<CPageSystemConfigDlg> {
 public:
  enum {
    IDD = 180,
    IDC_PROFILE_LABEL = 1028,
    IDC_PROFILE_NAME = 1245,
    IDC_PROFILE_ID_LABEL = 1398,
    IDC_PROFILE_ID = 1246,
    IDC_SSID_LABEL = 1045,
    IDC_SSID = 1386,
    IDC_NETTYPE_LABEL = 1046,
    IDC_NETTYPE = 1393,
    IDC_TX_POWER_LABEL = 1050,
    IDC_TX_POWER = 1060,
    IDC_PREAMBLE_LABEL = 1407,
    IDC_PREAMBLE = 1395,
    IDC_CHANNEL_LABEL = 1051,
    IDC_CHANNEL = 1396,
    IDC_POWER_SAVE_LABEL = 1052,
    IDC_CAM = 1387,
    IDC_CAM_LABEL = 1399,
    IDC_PSM = 1388,
    IDC_PSM_LABEL = 1400,
    IDC_USE_RTS = 1389,
    IDC_USE_RTS_LABEL = 1401,
    IDC_RTS_MIN = 1403,
    IDC_RTS_SLIDER = 1391,
    IDC_RTS_MAX = 1404,
    IDC_RTS = 1397,
    IDC_USE_FRAG = 1390,
    IDC_USE_FRAG_LABEL = 1402,
    IDC_FRAG_MIN = 1405,
    IDC_FRAG_SLIDER = 1392,
    IDC_FRAG_MAX = 1406,
    IDC_FRAG = 1248,
    IDC_DIAGNOSTIC = 1591,
    IDC_DIAGNOSTIC_LABEL = 1592,
  };

  // The longest profile name and SSID, and the profile number's digits.
  static constexpr int kMaxName = 32;
  static constexpr int kMaxSsid = 32;
  static constexpr int kIdDigits = 3;

  // The menu commands of the three option buttons, and the message the network type button
  // sends before its menu opens.
  enum {
    ID_ADHOC = 32777,
    ID_INFRA = 32778,
    ID_TX_AUTO = 32786,
    ID_TX_LOWEST = 32792,
    ID_PREAMBLE_AUTO = 32795,
    ID_PREAMBLE_LONG = 32796,
    MSG_NETTYPE_MENU = 1133,
  };

  static constexpr int kRtsMax = 2347;
  static constexpr int kFragMin = 256;
  static constexpr int kFragMax = 2346;

  // The page's values; the channel and the thresholds are the texts of their controls.
  struct Values {
    std::string name;
    std::string previousName;
    std::string number;
    std::string ssid;
    std::int32_t networkType = 1;
    std::int32_t psMode = 0;
    std::int32_t txPower = 0;
    int preamble = 0;  // 0 Auto, 1 Long
    std::string channel;
    bool useRts = false;
    std::string rts = "2347";
    bool useFrag = false;
    std::string frag = "2346";
    bool diagnostic = false;
    std::int32_t acCam = 0;
  };

  CPageSystemConfigDlg();

  // A new profile: defaults, the proposals and, from the site survey, the chosen network.
  void InitNewProfile(const BSS_ENTRY* entry, const std::string& name, const std::string& number);
  // A stored profile: its record's values into the page (previous name and number kept).
  void LoadRecord(const WLANPROFILE& record);
  void InitEditProfile();
  // Takes the controls' values.
  const Values& TakeValues();
  const Values& GetValues() const { return m_values; }
  void SetPreviousName(const std::string& name) { m_values.previousName = name; }
  void SetName(const std::string& name) { m_values.name = name; }
  // Puts the page's part of a record.
  void FillRecord(WLANPROFILE& record) const;

  bool FromSiteSurvey() const { return m_bFromSiteSurvey; }
  void SetFromSiteSurvey(bool from) { m_bFromSiteSurvey = from; }
  // The editor that hosts the page: told of a change to ad hoc (disables its 802.1X tab).
  void SetAdhocListener(std::function<void()> listener) { m_onAdhoc = std::move(listener); }

 protected:
  void OnInitPage() override;
  void OnShown() override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;

 private:
  static const ui::Command<CPageSystemConfigDlg> kCommands[];

  void ShowValues();
  void FillSsidList();
  void ApplyNetworkType(std::int32_t type);
  void BuildChannelList();
  void ReadAdhocMode();
  void EnableThresholds();
  void OnUseRts();
  void OnUseFrag();
  void OnRtsChange() { m_rts.OnEditChange(); }
  void OnFragChange() { m_frag.OnEditChange(); }

  Values m_values;
  bool m_bFromSiteSurvey = false;
  std::int32_t m_nAdhocMode = 0;
  std::function<void()> m_onAdhoc;
  CSliderEditLink m_rts;
  CSliderEditLink m_frag;
};
