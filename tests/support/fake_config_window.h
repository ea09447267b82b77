// A configuration window for the agent's tests: a real (empty) window, so
// that the agent sees it exist, which records what the agent asked of it
// and answers from the state the test gives it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "agent/config_window.h"
#include "platform/dialog.h"

namespace qe::test {

class FakeConfigWindow : public ConfigWindow {
 public:
  // What the test sets up before or while the window exists.
  struct State {
    bool profilePage = true;
    bool activeProfileRow = false;
    bool siteSurveyPage = true;
    bool rescanEnabled = true;
    bool wpsPage = true;
    bool credentialPrompt = true;
    bool promptVisible = false;
    // The credential prompt's answer: 1 OK, 2 cancel, 0 none until the test
    // sends the prompt IDOK or IDCANCEL; and what was typed.
    int promptResult = 1;
    std::string promptIdentity;
    std::string promptPassword;
    bool invalidIdPrompt = true;
    std::string invalidIdIdentity;
    int currentPage = 0;
    bool ccxRotateProfile = false;
    // Pending actions by sender code.
    std::map<int, ACTION_DATA> pending;
  };

  FakeConfigWindow(std::shared_ptr<State> state, std::shared_ptr<std::vector<std::string>> calls);
  ~FakeConfigWindow() override;

  // Installs a factory that creates fake windows sharing `state` and
  // recording into `calls`.
  static void Install(std::shared_ptr<State> state,
                      std::shared_ptr<std::vector<std::string>> calls);

  plat::Hwnd GetHwnd() const override;
  bool InModalLoop() const override;
  int CurrentPage() const override;
  void ShowLowerView(int view) override;
  void ShowFolded() override;
  bool HasProfilePage() const override;
  void SetActiveProfile(bool active, std::string_view name) override;
  void ClearActiveProfile() override;
  bool ShowsActiveProfileRow() const override;
  void MarkSiteSurveyConnection() override;
  void RefreshProfileList() override;
  void ReapplyActiveProfile() override;
  bool HasSiteSurveyPage() const override;
  plat::Hwnd SiteSurveyPage() const override;
  void ForceUpdateBssidList() override;
  bool RescanEnabled() const override;
  void ClickRescan() override;
  void SiteSurveyMediaConnected() override;
  void ShowScanWaitRows() override;
  bool TakePendingAction(int sender, ACTION_DATA& action) override;
  bool HasButton(BarButton button) const override;
  void EnableButton(BarButton button, bool enable) override;
  void ClickButton(BarButton button) override;
  void SetRadioPicture(int picture) override;
  void SetRadioState(bool on) override;
  void ActionTurnOnOffRadio(bool on) override;
  void ShoworHideSTAButton() override;
  void CheckWmmButton() override;
  bool SoftApPageShown() const override;
  void SetSmallIcon(int icon) override;
  bool HasCredentialPrompt() const override;
  bool CredentialPromptVisible() const override;
  void PrepareCredentialPrompt(std::string_view identity, const WLANPROFILE& profile) override;
  int RunCredentialPrompt() override;
  std::string PromptIdentity() const override;
  // The prompt's window, for a test that answers it.
  plat::Hwnd Prompt() const;
  std::string PromptPassword() const override;
  bool HasInvalidIdPrompt() const override;
  void SetInvalidIdReason(int reason) override;
  void SetInvalidIdProfile(const WLANPROFILE& profile) override;
  std::string InvalidIdIdentity() const override;
  bool HasWpsPage() const override;
  void WpsShowProfileIndex(int index) override;
  void WpsUpdateStatus() override;
  void WpsRefreshLists() override;
  void WpsRescan() override;
  void WpsDisableScanAndConnect() override;
  void WpsMediaConnected(bool credentialsStored) override;
  void SetLinkStatusWepError(bool error) override;
  plat::Hwnd CcxPage() const override;
  bool CcxRotateProfile() const override;

 private:
  void Note(const std::string& call) const;

  std::shared_ptr<State> state_;
  std::shared_ptr<std::vector<std::string>> calls_;
  std::unique_ptr<plat::Dialog> window_;
  std::unique_ptr<plat::Dialog> prompt_;
  // The authentication status view, which the status lines go to.
  std::unique_ptr<plat::Dialog> statusView_;
  bool inPrompt_ = false;
};

}  // namespace qe::test
