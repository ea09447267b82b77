#include "tests/support/fake_credential_prompt.h"

#include "platform/window.h"

namespace qe::test {
namespace {

const plat::DialogTemplate kPromptTemplate{434, 200, 100, "", "Trebuchet MS", 8, WS_CHILD, {}};

}  // namespace

FakeCredentialPrompt::FakeCredentialPrompt(std::shared_ptr<State> state, CallRecord& calls,
                                           plat::Hwnd parent)
    : state_(std::move(state)),
      calls_(calls),
      prompt_(std::make_unique<plat::Dialog>(kPromptTemplate)) {
  prompt_->Create(parent);
}

void FakeCredentialPrompt::Prepare(std::string_view identity, const WLANPROFILE&) {
  calls_.Note("CredentialPrompt.Prepare " + std::string(identity));
}

int FakeCredentialPrompt::Run() {
  calls_.Note("CredentialPrompt.Run");
  // The prompt shows while it runs and answers with the state's answer, or,
  // without one, when the test presses a button of it.
  state_->visible = true;
  running_ = true;
  if (state_->result) {
    plat::PostMessage(prompt_->GetHwnd(), WM_COMMAND, static_cast<plat::WParam>(state_->result),
                      0);
  }
  const int result = prompt_->RunModalLoop();
  running_ = false;
  state_->visible = false;
  return result;
}

}  // namespace qe::test
