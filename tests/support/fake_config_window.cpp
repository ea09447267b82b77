#include "tests/support/fake_config_window.h"

#include "agent/status_lines.h"
#include "platform/headless/kernel.h"

namespace qe::test {
namespace {

const plat::DialogTemplate kWindowTemplate{102, 529, 320, "Qentra Wireless Utility", "Trebuchet MS",
                                           8, WS_POPUP | WS_CAPTION, {}};
const plat::DialogTemplate kPromptTemplate{434, 200, 100, "", "Trebuchet MS", 8, WS_CHILD, {}};
const plat::DialogTemplate kStatusTemplate{432, 200, 100, "", "Trebuchet MS", 8, WS_CHILD, {}};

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

FakeConfigWindow::FakeConfigWindow(std::shared_ptr<State> state,
                                   std::shared_ptr<std::vector<std::string>> calls)
    : state_(std::move(state)),
      calls_(std::move(calls)),
      window_(std::make_unique<plat::Dialog>(kWindowTemplate)),
      prompt_(std::make_unique<plat::Dialog>(kPromptTemplate)),
      statusView_(std::make_unique<plat::Dialog>(kStatusTemplate)) {
  window_->Create(nullptr);
  prompt_->Create(window_->GetHwnd());
  statusView_->Create(window_->GetHwnd());
  g_AuthStatusLines.AttachView(statusView_->GetHwnd());
  Note("create");
}

FakeConfigWindow::~FakeConfigWindow() {
  g_AuthStatusLines.DetachView(statusView_->GetHwnd());
  Note("delete");
}

void FakeConfigWindow::Install(std::shared_ptr<State> state,
                               std::shared_ptr<std::vector<std::string>> calls) {
  SetConfigWindowFactory([state, calls](CHideDlg&) -> std::unique_ptr<ConfigWindow> {
    return std::make_unique<FakeConfigWindow>(state, calls);
  });
}

void FakeConfigWindow::Note(const std::string& call) const {
  auto lock = headless::Kernel::Get().Acquire();
  calls_->push_back(call);
}

plat::Hwnd FakeConfigWindow::GetHwnd() const { return window_->GetHwnd(); }
bool FakeConfigWindow::InModalLoop() const { return inPrompt_; }
int FakeConfigWindow::CurrentPage() const { return state_->currentPage; }
void FakeConfigWindow::ShowLowerView(int view) { Note("ShowLowerView " + std::to_string(view)); }
void FakeConfigWindow::ShowFolded() { Note("ShowFolded"); }
bool FakeConfigWindow::HasProfilePage() const { return state_->profilePage; }
void FakeConfigWindow::SetActiveProfile(bool active, std::string_view name) {
  state_->activeProfileRow = active;
  Note("SetActiveProfile " + std::to_string(active) + " " + std::string(name));
}
void FakeConfigWindow::ClearActiveProfile() { Note("ClearActiveProfile"); }
bool FakeConfigWindow::ShowsActiveProfileRow() const { return state_->activeProfileRow; }
void FakeConfigWindow::MarkSiteSurveyConnection() { Note("MarkSiteSurveyConnection"); }
void FakeConfigWindow::RefreshProfileList() { Note("RefreshProfileList"); }
void FakeConfigWindow::ReapplyActiveProfile() { Note("ReapplyActiveProfile"); }
bool FakeConfigWindow::HasSiteSurveyPage() const { return state_->siteSurveyPage; }
plat::Hwnd FakeConfigWindow::SiteSurveyPage() const { return window_->GetHwnd(); }
void FakeConfigWindow::ForceUpdateBssidList() { Note("ForceUpdateBssidList"); }
bool FakeConfigWindow::RescanEnabled() const { return state_->rescanEnabled; }
void FakeConfigWindow::ClickRescan() { Note("ClickRescan"); }
void FakeConfigWindow::SiteSurveyMediaConnected() { Note("SiteSurveyMediaConnected"); }
void FakeConfigWindow::ShowScanWaitRows() { Note("ShowScanWaitRows"); }

bool FakeConfigWindow::TakePendingAction(int sender, ACTION_DATA& action) {
  auto it = state_->pending.find(sender);
  if (it == state_->pending.end()) return false;
  action = it->second;
  state_->pending.erase(it);
  return true;
}

bool FakeConfigWindow::HasButton(BarButton) const { return true; }
void FakeConfigWindow::EnableButton(BarButton button, bool enable) {
  Note(std::string("EnableButton ") + ButtonName(button) + " " + std::to_string(enable));
}
void FakeConfigWindow::ClickButton(BarButton button) {
  Note(std::string("ClickButton ") + ButtonName(button));
}
void FakeConfigWindow::SetRadioPicture(int picture) {
  Note("SetRadioPicture " + std::to_string(picture));
}
void FakeConfigWindow::SetRadioState(bool on) { Note("SetRadioState " + std::to_string(on)); }
void FakeConfigWindow::ActionTurnOnOffRadio(bool on) {
  Note("ActionTurnOnOffRadio " + std::to_string(on));
}
void FakeConfigWindow::ShoworHideSTAButton() { Note("ShoworHideSTAButton"); }
void FakeConfigWindow::CheckWmmButton() {}
bool FakeConfigWindow::SoftApPageShown() const { return false; }
void FakeConfigWindow::SetSmallIcon(int) {}
bool FakeConfigWindow::HasCredentialPrompt() const { return state_->credentialPrompt; }
bool FakeConfigWindow::CredentialPromptVisible() const { return state_->promptVisible; }

void FakeConfigWindow::PrepareCredentialPrompt(std::string_view identity, const WLANPROFILE&) {
  Note("PrepareCredentialPrompt " + std::string(identity));
}

int FakeConfigWindow::RunCredentialPrompt() {
  Note("RunCredentialPrompt");
  // The prompt shows while it runs and answers with the state's answer, or,
  // without one, when the test presses a button of it.
  state_->promptVisible = true;
  inPrompt_ = true;
  if (state_->promptResult) {
    plat::PostMessage(prompt_->GetHwnd(), WM_COMMAND,
                      static_cast<plat::WParam>(state_->promptResult), 0);
  }
  const int result = prompt_->RunModalLoop();
  inPrompt_ = false;
  state_->promptVisible = false;
  return result;
}

plat::Hwnd FakeConfigWindow::Prompt() const { return prompt_->GetHwnd(); }

std::string FakeConfigWindow::PromptIdentity() const { return state_->promptIdentity; }
std::string FakeConfigWindow::PromptPassword() const { return state_->promptPassword; }
bool FakeConfigWindow::HasInvalidIdPrompt() const { return state_->invalidIdPrompt; }
void FakeConfigWindow::SetInvalidIdReason(int reason) {
  Note("SetInvalidIdReason " + std::to_string(reason));
}
void FakeConfigWindow::SetInvalidIdProfile(const WLANPROFILE&) { Note("SetInvalidIdProfile"); }
std::string FakeConfigWindow::InvalidIdIdentity() const { return state_->invalidIdIdentity; }
bool FakeConfigWindow::HasWpsPage() const { return state_->wpsPage; }
void FakeConfigWindow::WpsShowProfileIndex(int index) {
  Note("WpsShowProfileIndex " + std::to_string(index));
}
void FakeConfigWindow::WpsUpdateStatus() { Note("WpsUpdateStatus"); }
void FakeConfigWindow::WpsRefreshLists() { Note("WpsRefreshLists"); }
void FakeConfigWindow::WpsRescan() { Note("WpsRescan"); }
void FakeConfigWindow::WpsDisableScanAndConnect() { Note("WpsDisableScanAndConnect"); }
void FakeConfigWindow::WpsMediaConnected(bool credentialsStored) {
  Note("WpsMediaConnected " + std::to_string(credentialsStored));
}
void FakeConfigWindow::SetLinkStatusWepError(bool error) {
  Note("SetLinkStatusWepError " + std::to_string(error));
}
plat::Hwnd FakeConfigWindow::CcxPage() const { return window_->GetHwnd(); }
bool FakeConfigWindow::CcxRotateProfile() const { return state_->ccxRotateProfile; }

}  // namespace qe::test
