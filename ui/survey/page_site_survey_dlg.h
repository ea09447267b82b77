// The site survey page (bar button Site Survey): the networks in range.
// A frameless child of the page host's upper frame, 529 x 130 dialog units: the sort
// choice and the dBm check box on top, the network list, and Rescan, Add To Profile
// and Connect under it.
//
// The page scans through the driver library, merges each result into the BSS
// repository and lists one row per network; its timer picks up the end of a scan,
// keeps the buttons right and marks the network the adapter is connected to. The
// list and its timers are here; the buttons and the connected row in
// site_survey_state.cpp; Connect, Add To Profile and the network detail in
// site_survey_connect.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "agent/action_queue.h"
#include "agent/ports/site_survey_port.h"
#include "driver/records/status.h"
#include "driver/scan_list_reader.h"
#include "ui/survey/survey_connection.h"
#include "ui/survey/survey_rows.h"
#include "ui/window/resize_dlg.h"

class CPageSiteSurveyDlg : public CPage<CPageSiteSurveyDlg>, public SiteSurveyPort {
 public:
  enum {
    IDD = 113,
    IDC_SORTBY = 1013,
    IDC_AP_LIST_TITLE = 1014,
    IDC_SORT_SSID = 1015,
    IDC_SORT_CHANNEL = 1016,
    IDC_SORT_SIGNAL = 1017,
    IDC_SORT_SSID_TEXT = 1018,
    IDC_SORT_CHANNEL_TEXT = 1019,
    IDC_SORT_SIGNAL_TEXT = 1020,
    IDC_SHOW_DBM = 1021,
    IDC_SHOW_DBM_TEXT = 1022,
    IDC_AP_LIST = 1023,
    IDC_RESCAN = 1024,
    IDC_ADD_PROFILE = 1025,
    IDC_CONNECT = 1026,
  };
  enum : std::uintptr_t { TIMER_CONNECT_STATUS = 1, TIMER_SITESURVEY_DLG = 4 };
  // Ticks without a row for the connected network before the page scans.
  static constexpr int kMissingTicksBeforeRescan = 7;

  CPageSiteSurveyDlg();
  ~CPageSiteSurveyDlg() override;

  // SiteSurveyPort.
  plat::Hwnd GetHwnd() const override { return plat::Dialog::GetHwnd(); }
  void ForceUpdateBssidList() override;
  bool RescanEnabled() const override;
  void ClickRescan() override;
  void MediaConnected() override;

  void OnRescan();
  void RescanTimeFunc();
  // Builds the connection record and queues it (or opens the system's EAP
  // configuration first).
  void LoadProfile();
  // Starts the page's first scan again `delayMs` from now.
  void RearmStartTimer(std::uint32_t delayMs);
  // Forgets the networks and shows one placeholder row with `text`.
  void ShowScanWaitRows(const std::string& text);
  // Connect once the next scan has ended (the agent's pending connection).
  void ConnectAfterScan() { m_bSwitchCountryConnect = true; }
  bool ShowDbm() const { return m_bShowDbm; }
  // The window's PEAP setting view, which Connect closes when it is shown.
  void SetPeapView(plat::Hwnd view) { m_hPeapView = view; }

  // The connection being made, which the window completes from the
  // hidden-SSID prompt and the security editor.
  PendingConnection& Pending() { return *m_pending; }
  // The action the page asked the agent to queue.
  bool TakePendingAction(ACTION_DATA& action) const;

  const std::vector<SurveyRow>& Rows() const { return m_rows; }
  // The BSS entry of the focused row; empty when no network row is
  // focused.
  std::span<const std::uint8_t> FocusedEntry() const;

 protected:
  void OnInitPage() override;
  void OnPageTimer(std::uintptr_t id) override;
  void OnListCell(int list, ui::ListCell& cell) override;
  std::optional<plat::LResult> OnNotify(const plat::Notify& notify) override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;

 private:
  static const ui::Command<CPageSiteSurveyDlg> kCommands[];

  CVirtualListCtrl& List() const;
  // The configuration window the page lies in.
  plat::Hwnd ConfigWindow() const;
  void OnTick();
  // Reads the scan list into the page table and merges it.
  void ReadScanList(const ScanQueryLog& log);
  void OnSortSsid();
  void OnSortChannel();
  void OnSortSignal();
  void SortBy(SurveySort sort);
  void OnShowDbm();
  void OnRowSelected();

  // site_survey_state.cpp
  void UpdateButtons();
  bool SelectionJoinable() const;
  // The row whose entry is the link's network (the last such, -1 for
  // none) and whether its SSID passed too.
  struct ConnectedRow {
    int row = -1;
    bool ssidPassed = false;
  };
  void MarkConnectedRow();
  ConnectedRow FindConnectedRow(const WLAN_STATUS& status) const;

  // site_survey_connect.cpp
  void OnConnect();
  void OnAddToProfile();
  void OnNetworkDetail();
  // The selected row's entry, or nullptr.
  const SurveyRow* SelectedRow() const;
  // Takes the selected network into the pending connection.
  void TakeSelection(const SurveyRow& row);
  void CopySecurityAnswer(WLANPROFILE& profile);
  void QueueConnection() const;

  std::unique_ptr<std::uint8_t[]> m_table;
  std::vector<SurveyRow> m_rows;
  std::unique_ptr<PendingConnection> m_pending;
  // The selected network, as the buttons judge it.
  int m_nSelectedClass = 0;
  std::uint32_t m_nSelectedMode = 1;

  bool m_bRescan = false;
  SurveySort m_sort = SurveySort::Ssid;
  bool m_bShowDbm = false;
  bool m_bWapiConnecting = false;
  int m_nMissingConnectedTicks = 0;
  bool m_bSwitchCountryConnect = false;
  plat::Hwnd m_hPeapView = nullptr;
};
