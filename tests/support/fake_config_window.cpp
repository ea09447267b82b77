/*
 * Implements the test configuration window. Construction creates a real top-level dialog, builds a
 * fake for each page or view whose state in the shared Setup is non-null, and notes "create";
 * destruction notes "delete". Most methods only note their call as text in the Setup's CallRecord,
 * and the queries answer from the Setup or with fixed values. Install makes the agent's factory
 * build each new window from the same Setup, so all windows share one record and one pending map.
 */
#include "tests/support/fake_config_window.h"

#include <string>

namespace qe::test {
namespace {

const plat::DialogTemplate kWindowTemplate{102, 529, 320, "Qentra Wireless Utility", "Trebuchet MS",
                                           8, WS_POPUP | WS_CAPTION, {}};

// Gives "?" for a value outside the listed buttons.
const char* ButtonName(BarButton button) {
  switch (button) {
    case BarButton::Profile:
      return "Profile";
    case BarButton::SiteSurvey:
      return "SiteSurvey";
    case BarButton::Advanced:
      return "Advanced";
    case BarButton::Wmm:
      return "Wmm";
    case BarButton::Wps:
      return "Wps";
    case BarButton::SingleSignOn:
      return "SingleSignOn";
    case BarButton::Ccx:
      return "Ccx";
    case BarButton::Radio:
      return "Radio";
  }
  return "?";
}

}  // namespace

FakeConfigWindow::FakeConfigWindow(std::shared_ptr<Setup> setup)
    : setup_(std::move(setup)), window_(std::make_unique<plat::Dialog>(kWindowTemplate)) {
  // The dialog has no parent; its handle becomes the window given to the fakes that need one.
  window_->Create(nullptr);
  const plat::Hwnd hwnd = window_->GetHwnd();
  Setup& s = *setup_;
  CallRecord& calls = s.calls;
  // A null state leaves its pointer null, so that page's accessor returns null; every fake built
  // shares the one CallRecord.
  if (s.profilePage) profilePage_ = std::make_unique<FakeProfilePage>(s.profilePage, calls);
  if (s.siteSurvey) siteSurvey_ = std::make_unique<FakeSiteSurvey>(s.siteSurvey, calls, hwnd);
  if (s.wpsPage) wpsPage_ = std::make_unique<FakeWpsPage>(calls);
  if (s.ccxPage) ccxPage_ = std::make_unique<FakeCcxPage>(s.ccxPage, hwnd);
  if (s.linkStatus) linkStatus_ = std::make_unique<FakeLinkStatus>(calls);
  if (s.credentialPrompt) {
    credentialPrompt_ = std::make_unique<FakeCredentialPrompt>(s.credentialPrompt, calls, hwnd);
  }
  if (s.invalidIdPrompt) {
    invalidIdPrompt_ = std::make_unique<FakeInvalidIdPrompt>(s.invalidIdPrompt, calls);
  }
  if (s.authStatusView) authStatusView_ = std::make_unique<FakeAuthStatusView>(hwnd);
  // Noted only after every page and view has been built.
  calls.Note("create");
}

// setup_ is shared, so its record is still alive when the last window goes.
FakeConfigWindow::~FakeConfigWindow() { setup_->calls.Note("delete"); }

void FakeConfigWindow::Install(std::shared_ptr<Setup> setup) {
  // The lambda holds a copy of the shared pointer, keeping the Setup alive for as long as the
  // factory is installed; the CHideDlg argument is not used.
  SetConfigWindowFactory([setup](CHideDlg&) -> std::unique_ptr<ConfigWindow> {
    return std::make_unique<FakeConfigWindow>(setup);
  });
}

plat::Hwnd FakeConfigWindow::GetHwnd() const { return window_->GetHwnd(); }
// Modal only while a credential prompt exists and reports that it is running.
bool FakeConfigWindow::InModalLoop() const {
  return credentialPrompt_ && credentialPrompt_->Running();
}
// Read on each call, so a test can change the page while the window exists.
int FakeConfigWindow::CurrentPage() const { return setup_->currentPage; }
void FakeConfigWindow::ShowLowerView(int view) {
  setup_->calls.Note("ShowLowerView " + std::to_string(view));
}
void FakeConfigWindow::ShowFolded() { setup_->calls.Note("ShowFolded"); }
void FakeConfigWindow::ShowScanWaitRows() { setup_->calls.Note("ShowScanWaitRows"); }

// Each pending action is handed out once: it is copied to the caller and erased; false when the
// sender has none.
bool FakeConfigWindow::TakePendingAction(int sender, ACTION_DATA& action) {
  auto it = setup_->pending.find(sender);
  if (it == setup_->pending.end()) return false;
  action = it->second;
  setup_->pending.erase(it);
  return true;
}

// No-op; every button is reported present.
void FakeConfigWindow::SetSmallIcon(int) {}
bool FakeConfigWindow::HasButton(BarButton) const { return true; }
void FakeConfigWindow::EnableButton(BarButton button, bool enable) {
  // The flag prints as 0 or 1, e.g. "EnableButton Wps 1".
  setup_->calls.Note(std::string("EnableButton ") + ButtonName(button) + " " +
                     std::to_string(enable));
}
void FakeConfigWindow::ClickButton(BarButton button) {
  setup_->calls.Note(std::string("ClickButton ") + ButtonName(button));
}
void FakeConfigWindow::SetRadioPicture(int picture) {
  setup_->calls.Note("SetRadioPicture " + std::to_string(picture));
}
void FakeConfigWindow::SetRadioState(bool on) {
  setup_->calls.Note("SetRadioState " + std::to_string(on));
}
void FakeConfigWindow::ActionTurnOnOffRadio(bool on) {
  setup_->calls.Note("ActionTurnOnOffRadio " + std::to_string(on));
}
void FakeConfigWindow::ShoworHideSTAButton() { setup_->calls.Note("ShoworHideSTAButton"); }
void FakeConfigWindow::CheckWmmButton() {}
// The soft AP page is never reported shown.
bool FakeConfigWindow::SoftApPageShown() const { return false; }

}  // namespace qe::test
