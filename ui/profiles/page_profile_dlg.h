// The profile page (bar button Profile): the stored connection profiles.
// A frameless child of the page host's upper frame, 529 x 130 dialog units: the profile list
// with Add, Edit, Delete, Activate, Import and Export under it, and on the right the details
// of the selected profile.
//
// Every display reads the library's store afresh; the page changes a profile only by deleting
// it. Adding and editing hand over to the profile editor through the window; activating makes
// the profile the library's current one and hands its record to the agent (SetOidFromReg).
//
// The list and the details are in page_profile_dlg.cpp, the commands in
// page_profile_commands.cpp, import and export in page_profile_files.cpp, the hand-over to the
// agent and the active-profile mark in page_profile_connect.cpp.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "agent/action_queue.h"
#include "agent/ports/profile_page_port.h"
#include "driver/records/profile.h"
#include "platform/graphics.h"
#include "ui/window/resize_dlg.h"

class CPageProfileDlg : public CPage<CPageProfileDlg>, public ProfilePagePort {
 public:
  enum {
    IDD = 114,
    IDC_PROFILE_LIST_TITLE = 1039,
    IDC_PROFILE_LIST = 1040,
    IDC_ADD = 112,
    IDC_EDIT = 1042,
    IDC_DELETE = 1043,
    IDC_ACTIVATE = 1044,
    IDC_IMPORT = 1380,
    IDC_EXPORT = 1381,
    // Details: a label and a value each.
    IDC_PROFILE_LABEL = 1028,
    IDC_PROFILE = 1031,
    IDC_SSID_LABEL = 1045,
    IDC_SSID = 1055,
    IDC_NETTYPE_LABEL = 1046,
    IDC_NETTYPE = 1056,
    IDC_AUTH_LABEL = 1047,
    IDC_AUTH = 1057,
    IDC_ENCRYP_LABEL = 1048,
    IDC_ENCRYP = 1058,
    IDC_USE8021X_LABEL = 1049,
    IDC_USE8021X = 1059,
    IDC_CHANNEL_LABEL = 1051,
    IDC_CHANNEL = 1061,
    IDC_POWER_SAVE_LABEL = 1052,
    IDC_POWER_SAVE = 1062,
    IDC_TX_POWER_LABEL = 1050,
    IDC_TX_POWER = 1060,
    IDC_RTS_LABEL = 1053,
    IDC_RTS = 1063,
    IDC_FRAG_LABEL = 1054,
    IDC_FRAG = 1064,
  };
  // The active-profile mark's timer.
  static constexpr std::uintptr_t TIMER_ACTIVE_PROFILE = 2;
  static constexpr std::uint32_t kActiveProfilePeriodMs = 3000;

  // The list's images (one strip, 16 pixels each).
  enum {
    IMG_ADHOC = 0,
    IMG_INFRASTRUCTURE = 1,
    IMG_KEY = 5,
    IMG_CONNECTED = 6,
    IMG_NOT_CONNECTED = 7,
    IMG_PADLOCK = 10,
  };

  // A row of the list: one stored profile.
  struct ProfileListRow {
    // -1 none, 0 active and connected, 1 active and not connected.
    int iconState = -1;
    std::string number;
    std::string name;
    std::string ssid;
    bool secured = false;
    std::int32_t networkType = 0;
    bool padlock = false;
  };

  CPageProfileDlg();

  // Rebuilds the list from the library's store; selects the first row when asked.
  void RefreshProfileList(bool bSelectFirst);
  // Hands the active profile's stored record to the agent for connection.
  void SetOidFromReg(bool bSetAdvance);
  // The name and number proposed for a new profile.
  std::string GetDefaultProfileName() const;
  std::string GetDefaultProfileID() const;

  const std::vector<ProfileListRow>& Rows() const { return m_rows; }
  // The action the agent takes on ACTION_INSERT_EXEC with SEND_BY_PROFILE_DLG.
  std::optional<ACTION_DATA> TakePendingAction();

  // ProfilePagePort
  void SetActiveProfile(bool active, std::string_view name) override;
  void ClearActiveProfile() override { m_bActiveProfile = false; }
  bool ShowsActiveProfileRow() const override { return ActiveRow() >= 0; }
  void MarkSiteSurveyConnection() override { m_bSiteSurveyConnection = true; }
  void RefreshProfileList() override { RefreshProfileList(true); }
  void ReapplyActiveProfile() override { SetOidFromReg(false); }

  // The active profile as the page knows it (the agent sets it too).
  std::string m_strProfile;
  bool m_bActiveProfile = true;
  bool m_bSiteSurveyConnection = false;

 private:
  static const ui::Command<CPageProfileDlg> kCommands[];

  void OnInitPage() override;
  void OnShown() override;
  void OnRefresh() override;
  void OnListCell(int id, ui::ListCell& cell) override;
  std::optional<plat::LResult> OnNotify(const plat::Notify& notify) override;

  // page_profile_dlg.cpp
  // The row commands act on: the selected one, or the only one; -1 (with the message shown)
  // when there is none.
  int CommandRow();
  // The row whose name is m_strProfile (letter case aside), -1 for none.
  int ActiveRow() const;
  bool StandardUserLocked() const;
  void EnableRowCommands(bool enable);
  void ApplyStandardUserRule();
  void ShowDetails(int row);
  void ClearDetails();
  void SetDetail(int id, const std::string& text);

  // page_profile_commands.cpp
  void OnAdd();
  void OnEdit();
  void OnDelete();
  void OnActivate();
  // Clears the active profile before it is deleted; false when the user keeps it.
  bool ReleaseActiveProfile();
  void CheckSingleSignOn(const std::string& name);
  // Sends a message to the configuration window, which passes the agent's on.
  void SendToWindow(std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);

  // page_profile_files.cpp
  void OnImport();
  void OnExport();

  // page_profile_connect.cpp
  void UpdateActiveMark();
  void SetIconState(int row, int state);

  // The font of every control: 16 pixels high a line, of the language table's face.
  plat::Font m_font;
  std::vector<ProfileListRow> m_rows;
  // The list's selection moves because the page rebuilds the list.
  bool m_bRefreshing = false;
  WLANPROFILE m_actionProfile{};
  std::optional<ACTION_DATA> m_actionPending;
};
