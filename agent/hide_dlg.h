// The agent: the hidden main window of the process. It binds the driver
// library, keeps the adapter connected, owns the tray icon and opens the
// configuration window on demand.
//
// Its work is spread over files by concern: start-up and card
// initialisation (hide_dlg_card.cpp), the action queue and connection
// engine (hide_dlg_actions.cpp), timers and monitors (hide_dlg_monitors.cpp),
// the library's events (hide_dlg_events.cpp) and the tray
// (hide_dlg_tray.cpp). Everything runs on the agent window's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "agent/action_queue.h"
#include "agent/config_window.h"
#include "driver/records/profile.h"
#include "driver/records/status.h"
#include "platform/dialog.h"
#include "platform/types.h"
#include "app/message_box_dlg.h"

struct LibraryEvent;

class CHideDlg : public plat::Dialog {
 public:
  static constexpr int IDD = 103;

  CHideDlg();
  ~CHideDlg() override;

  // Connection attempts after a resume.
  int m_nCountAfterResume = 0;
  // Polls of the driver's init state.
  int m_nInitStateRetry = 0;
  // The WEP error watch is armed.
  bool m_bWepErrorDetect = false;
  // True while the agent runs a modal step of its own: timers and tray
  // clicks stand still meanwhile.
  bool m_bDialogRunning = false;
  // The adapter was present at the last device check.
  bool m_bDeviceExist = false;
  // Open the configuration window once the adapter is initialised.
  bool bShowUIAtStart = true;
  // The hardware radio switch is off.
  bool m_bHWRadioOff = false;
  // Counter snapshots of the WEP check.
  std::uint64_t m_nOutPackets = 0;
  std::uint32_t m_lRcvOk = 0;
  // The program's message dialog.
  CMessageBoxDlg m_dlgMessage;
  // The configuration window, while it exists.
  std::unique_ptr<ConfigWindow> m_pQeUI;
  // The profile the connection engine works on.
  std::unique_ptr<WLANPROFILE> m_pActionProfile;
  // Hide the configuration window's soft-AP button.
  bool m_bHideAPButton = true;
  // The console session at start and the one seen last.
  std::uint32_t m_dwStartSessionId = 0;
  std::uint32_t m_dwLastSessionId = 0;
  // Rescan once after the next profile connection.
  bool m_bScanAfterAdvanceChange = false;
  // Another user's session is active.
  bool m_bSessionLock = false;
  // Ticks of the generic timer path (see the link check).
  int m_nLinkTicks = 0;
  // The driver reported WEP decryption errors.
  bool G_bWepError = false;
  // SetTimer results of the rescan, connect-previous-profile and reconnect
  // timers; whoever arms them stores the result here.
  std::uintptr_t m_nRescanTimer = 0;
  std::uintptr_t m_nConnectPreProfileTimer = 0;
  std::uintptr_t m_nReconnectTimer = 0;

  // --- Start-up and card initialisation --------------------------------
  int DetectAdapter();
  void InitCard(bool bShowUI);
  void CheckConfigToolForXP();
  void InitCard_SetOidFromReg(bool bSetAdvance, bool bConnect);

  // --- The action queue and connection engine --------------------------
  // Merges an action (with a copy of its record) into the queue; non-zero
  // when the queue may run now.
  int InsertAction(std::int32_t type, const void* parameter);
  int InsertAction(ACTION_DATA action);
  void ActionExec();
  void RescanBssidList();
  void ConnectPreviousProfileSetting();
  void ConnectWpsProfile();
  void ConnectAfterResume();
  // 0: nothing asked, 1: answered, 2: cancelled.
  int PromptUserCredentials();
  int CheckSsoPrompt();
  const ActionQueue& Queue() const { return m_actions; }

  // --- Timers and monitors ---------------------------------------------
  // Stops every agent timer with an id from 0 to 16.
  bool KillAllTimer();
  void ProcDetectHardwareRadioOnOff();
  int ProcDetectDeviceRemoval();
  void ProcDetectWPACapNWindowsUtil();
  void ProcDetectICVError(std::uintptr_t id);
  void UpdateSignalIcon();
  void CheckSessionChange();
  void ProcRescan();
  void ProcConnectPreProfile();
  void ProcWPSRoutineRescan();

  // --- Tray and configuration window -----------------------------------
  bool SetTaskBar();
  bool ModifyTaskBar(int icon);
  void DeleteTaskBar();
  void ShowConfigUI();
  // The configuration window exists (object and window).
  bool HasConfigWindow() const;
  // A page or view of the configuration window while the window exists,
  // else null: WindowPort(&ConfigWindow::SiteSurvey).
  template <typename Port>
  Port* WindowPort(Port* (ConfigWindow::*port)() const) const {
    return HasConfigWindow() ? (m_pQeUI.get()->*port)() : nullptr;
  }

  // --- Who manages the adapter -----------------------------------------
  void OnTraySwitchQeconfig();
  void OnTraySwitchZeroConfig();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;
  void OnTimer(std::uintptr_t id) override;
  bool OnPaint() override;
  void OnDestroy() override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;

 private:
  // Start-up.
  void StartSessionMonitor();
  void RegisterSessionNotification(bool registerIt);
  bool ApplyOperatingMode();
  void ReadActiveProfile();

  // The connection engine.
  bool RunDecision() const;
  // Carries out one action; false when its prompt was cancelled and the
  // run must end.
  bool ExecuteAction(ACTION_DATA& action);
  bool ExecuteProfileAction(WLANPROFILE& profile);
  void ExecuteSsidAction(const QN_802_11_SSID& ssid);
  void ExecuteBssidAction(const BssidBytes& bssid);
  void ConnectNextWpsCredential(const WPS_CREDENTIAL_TABLE& table);
  void SnapshotWepCounters(const WLAN_STATUS& status);
  void TakeWepSnapshot();
  void ArmRetryTimer();
  void OnActionInsertExec(int sender);
  void RetryConnection(const WLAN_STATUS& status);

  // Timers.
  void GenericTick(std::uintptr_t id, const WLAN_STATUS& status);
  void PollInitStateAfterResume();
  void CheckLink(std::uintptr_t id, const WLAN_STATUS& status);
  void PollWpsButton();
  void PollWpsStatus();
  void RotateWpsCredential();
  void OnPowerBroadcast(plat::WParam event);
  void OnResume();
  void SessionBack();
  void SessionAway();
  void ArmTimer(std::uintptr_t id, std::uint32_t periodMs);
  std::uint32_t RetryPeriodMs() const;
  std::uint32_t WpsRotatePeriodMs() const;

  // The library's events.
  void OnLibraryEvents();
  void OnLibraryEvent(LibraryEvent& event);
  void RejectCredentials(int reason);
  void LoadPacFile(LibraryEvent& event);
  void ChangePassword(LibraryEvent& event);
  void StartPostAuthCheck();
  void OnDriverPrivateMessage();
  void OnNdisStatusMediaConnectMessage();
  void AddStatusLine(const char* text);

  // Tray and window.
  void OnTrayLaunch();
  void OnTrayExit();
  void OnTrayNotify(plat::LParam mouseMessage);
  // The tray menu at the cursor; the choice comes back as WM_COMMAND.
  void ShowTrayMenu();
  void OnTrayDiagnostic();
  void OnTurnOnRadio();
  void OnTurnOffRadio();
  // Destroys the configuration window; its object goes now, or once its
  // modal loops have ended.
  void DestroyConfigWindow();
  void FreeClosedConfigWindow();
  // Frees the destroyed windows whose modal loops have ended.
  void FreeEndedWindows();
  void CloseHelpWindows(bool waitForEach);
  // The bar buttons that depend on who manages the adapter.
  void EnableManagerButtons(bool enable);
  void ForwardToPage(plat::Hwnd page, std::uint32_t msg, plat::WParam wParam,
                     plat::LParam lParam);

  ActionQueue m_actions;
  // ActionExec is draining the queue.
  bool m_bActionRunning = false;
  // Configuration windows destroyed while one of their modal loops ran.
  std::vector<std::unique_ptr<ConfigWindow>> m_closedWindows;
  // The records the process-wide pointers point at.
  std::unique_ptr<WLANPROFILE> m_currentProfile;
  std::unique_ptr<WPS_CREDENTIAL> m_wpsCredential;
  // WTSGetActiveConsoleSessionId, looked up at start.
  plat::Library m_hKernelLibrary = nullptr;
  std::uint32_t (*m_pfnGetActiveConsoleSessionId)() = nullptr;
  // InitCard is running (the configuration-tool switch may ask for it).
  bool m_bInitCardRunning = false;
};
