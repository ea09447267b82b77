// A configuration window for the agent's tests: a real (empty) window, so
// that the agent sees it exist, which records what the agent asked of it
// and answers from the state the test gives it. It owns a fake of each page
// and view the test's setup asks for; the others it hands out as null.
#pragma once

#include <map>
#include <memory>

#include "agent/config_window.h"
#include "platform/dialog.h"
#include "tests/support/call_record.h"
#include "tests/support/fake_auth_status_view.h"
#include "tests/support/fake_ccx_page.h"
#include "tests/support/fake_credential_prompt.h"
#include "tests/support/fake_invalid_id_prompt.h"
#include "tests/support/fake_link_status.h"
#include "tests/support/fake_profile_page.h"
#include "tests/support/fake_site_survey.h"
#include "tests/support/fake_wps_page.h"

namespace qe::test {

class FakeConfigWindow : public ConfigWindow {
 public:
  // What the test sets up for every window the agent creates. A page or
  // view whose state is null is absent from the windows created after.
  struct Setup {
    int currentPage = 0;
    // Pending actions by sender code.
    std::map<int, ACTION_DATA> pending;
    std::shared_ptr<FakeProfilePage::State> profilePage =
        std::make_shared<FakeProfilePage::State>();
    std::shared_ptr<FakeSiteSurvey::State> siteSurvey = std::make_shared<FakeSiteSurvey::State>();
    std::shared_ptr<FakeWpsPage::State> wpsPage = std::make_shared<FakeWpsPage::State>();
    std::shared_ptr<FakeCcxPage::State> ccxPage = std::make_shared<FakeCcxPage::State>();
    std::shared_ptr<FakeLinkStatus::State> linkStatus = std::make_shared<FakeLinkStatus::State>();
    std::shared_ptr<FakeCredentialPrompt::State> credentialPrompt =
        std::make_shared<FakeCredentialPrompt::State>();
    std::shared_ptr<FakeInvalidIdPrompt::State> invalidIdPrompt =
        std::make_shared<FakeInvalidIdPrompt::State>();
    std::shared_ptr<FakeAuthStatusView::State> authStatusView =
        std::make_shared<FakeAuthStatusView::State>();
    // What every window and its pages were asked.
    CallRecord calls;
  };

  explicit FakeConfigWindow(std::shared_ptr<Setup> setup);
  ~FakeConfigWindow() override;

  // Installs a factory that creates fake windows from `setup`.
  static void Install(std::shared_ptr<Setup> setup);

  plat::Hwnd GetHwnd() const override;
  bool InModalLoop() const override;
  int CurrentPage() const override;
  void ShowLowerView(int view) override;
  void ShowFolded() override;
  void ShowScanWaitRows() override;
  bool TakePendingAction(int sender, ACTION_DATA& action) override;
  void SetSmallIcon(int icon) override;
  bool HasButton(BarButton button) const override;
  void EnableButton(BarButton button, bool enable) override;
  void ClickButton(BarButton button) override;
  void SetRadioPicture(int picture) override;
  void SetRadioState(bool on) override;
  void ActionTurnOnOffRadio(bool on) override;
  void ShoworHideSTAButton() override;
  void CheckWmmButton() override;
  bool SoftApPageShown() const override;

  ProfilePagePort* ProfilePage() const override { return profilePage_.get(); }
  SiteSurveyPort* SiteSurvey() const override { return siteSurvey_.get(); }
  WpsPagePort* WpsPage() const override { return wpsPage_.get(); }
  CcxPagePort* CcxPage() const override { return ccxPage_.get(); }
  LinkStatusPort* LinkStatus() const override { return linkStatus_.get(); }
  CredentialPromptPort* CredentialPrompt() const override { return credentialPrompt_.get(); }
  InvalidIdPromptPort* InvalidIdPrompt() const override { return invalidIdPrompt_.get(); }
  AuthStatusViewPort* AuthStatusView() const override { return authStatusView_.get(); }

 private:
  std::shared_ptr<Setup> setup_;
  std::unique_ptr<plat::Dialog> window_;
  std::unique_ptr<FakeProfilePage> profilePage_;
  std::unique_ptr<FakeSiteSurvey> siteSurvey_;
  std::unique_ptr<FakeWpsPage> wpsPage_;
  std::unique_ptr<FakeCcxPage> ccxPage_;
  std::unique_ptr<FakeLinkStatus> linkStatus_;
  std::unique_ptr<FakeCredentialPrompt> credentialPrompt_;
  std::unique_ptr<FakeInvalidIdPrompt> invalidIdPrompt_;
  std::unique_ptr<FakeAuthStatusView> authStatusView_;
};

}  // namespace qe::test
