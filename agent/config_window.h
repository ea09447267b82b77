// What the agent asks of the configuration window and its pages. The
// window implements this; the agent holds it while it exists (m_pQeUI)
// and calls it on its own thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "agent/action_queue.h"
#include "driver/records/profile.h"
#include "platform/types.h"

class CHideDlg;

// Buttons of the window's bar that the agent's monitors enable and disable.
enum class BarButton { Profile, SiteSurvey, Advanced, Wmm, Wps, SingleSignOn, Ccx, Radio };

class ConfigWindow {
 public:
  virtual ~ConfigWindow() = default;

  // The window; it may be gone while this object lives on.
  virtual plat::Hwnd GetHwnd() const = 0;
  // True while a modal loop runs on the window or one of its views: the
  // object must not be deleted until it has ended.
  virtual bool InModalLoop() const = 0;
  // The number of the page shown in the upper frame.
  virtual int CurrentPage() const = 0;
  virtual void ShowLowerView(int view) = 0;
  // Folds the lower frame away, sizes the window to the rest and shows it.
  virtual void ShowFolded() = 0;

  // The profile page.
  virtual bool HasProfilePage() const = 0;
  // m_bActiveProfile and m_strProfile.
  virtual void SetActiveProfile(bool active, std::string_view name) = 0;
  virtual void ClearActiveProfile() = 0;
  virtual bool ShowsActiveProfileRow() const = 0;
  // A connection was made from the site survey page.
  virtual void MarkSiteSurveyConnection() = 0;
  virtual void RefreshProfileList() = 0;
  // The page reapplies the active profile's stored settings (SetOidFromReg).
  virtual void ReapplyActiveProfile() = 0;

  // The site survey page.
  virtual bool HasSiteSurveyPage() const = 0;
  virtual plat::Hwnd SiteSurveyPage() const = 0;
  virtual void ForceUpdateBssidList() = 0;
  virtual bool RescanEnabled() const = 0;
  virtual void ClickRescan() = 0;
  // The link came up: the page stops offering scans and updates its state.
  virtual void SiteSurveyMediaConnected() = 0;
  // The radio came on: both network lists wait for the next scan.
  virtual void ShowScanWaitRows() = 0;

  // The action a page asked the agent to queue (ACTION_INSERT_EXEC).
  virtual bool TakePendingAction(int sender, ACTION_DATA& action) = 0;

  // The button bar.
  virtual bool HasButton(BarButton button) const = 0;
  virtual void EnableButton(BarButton button, bool enable) = 0;
  virtual void ClickButton(BarButton button) = 0;
  // The Radio button's picture and the window's radio state (m_bRadio).
  virtual void SetRadioPicture(int picture) = 0;
  virtual void SetRadioState(bool on) = 0;
  virtual void ActionTurnOnOffRadio(bool on) = 0;
  virtual void ShoworHideSTAButton() = 0;
  virtual void CheckWmmButton() = 0;
  virtual bool SoftApPageShown() const = 0;
  virtual void SetSmallIcon(int icon) = 0;

  // The credential prompt (identity and password for an 802.1X run).
  virtual bool HasCredentialPrompt() const = 0;
  virtual bool CredentialPromptVisible() const = 0;
  virtual void PrepareCredentialPrompt(std::string_view identity, const WLANPROFILE& profile) = 0;
  // Runs the prompt modally: 1 (OK) or 2 (cancelled or closed).
  virtual int RunCredentialPrompt() = 0;
  virtual std::string PromptIdentity() const = 0;
  virtual std::string PromptPassword() const = 0;

  // The invalid identity or password prompt.
  virtual bool HasInvalidIdPrompt() const = 0;
  virtual void SetInvalidIdReason(int reason) = 0;
  virtual void SetInvalidIdProfile(const WLANPROFILE& profile) = 0;
  // The identity of the profile the prompt holds; empty when none.
  virtual std::string InvalidIdIdentity() const = 0;

  // The WPS page.
  virtual bool HasWpsPage() const = 0;
  virtual void WpsShowProfileIndex(int index) = 0;
  virtual void WpsUpdateStatus() = 0;
  virtual void WpsRefreshLists() = 0;
  virtual void WpsRescan() = 0;
  virtual void WpsDisableScanAndConnect() = 0;
  // After a media connect: rescan, list again and offer scanning again;
  // connecting only when no credentials are stored.
  virtual void WpsMediaConnected(bool credentialsStored) = 0;

  // The link status page.
  virtual void SetLinkStatusWepError(bool error) = 0;

  // The CCX page.
  virtual plat::Hwnd CcxPage() const = 0;
  virtual bool CcxRotateProfile() const = 0;
};

// Creates the configuration window for the agent, or returns null when
// it cannot be created.
using ConfigWindowFactory = std::function<std::unique_ptr<ConfigWindow>(CHideDlg& agent)>;
void SetConfigWindowFactory(ConfigWindowFactory factory);
std::unique_ptr<ConfigWindow> CreateConfigWindow(CHideDlg& agent);
