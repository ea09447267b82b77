// A credential prompt for the agent's tests: a real (empty) child window of
// the test window that runs modally, records what the agent asks of it and
// answers as the test says.
#pragma once

#include <memory>
#include <string>

#include "agent/ports/credential_prompt_port.h"
#include "platform/dialog.h"
#include "tests/support/call_record.h"

namespace qe::test {

class FakeCredentialPrompt : public CredentialPromptPort {
 public:
  struct State {
    bool visible = false;
    // The answer: 1 OK, 2 cancel, 0 none until the prompt's window is sent
    // IDOK or IDCANCEL; and what was typed.
    int result = 1;
    std::string identity;
    std::string password;
  };

  FakeCredentialPrompt(std::shared_ptr<State> state, CallRecord& calls, plat::Hwnd parent);

  bool Visible() const override { return state_->visible; }
  void Prepare(std::string_view identity, const WLANPROFILE& profile) override;
  int Run() override;
  std::string Identity() const override { return state_->identity; }
  std::string Password() const override { return state_->password; }

  // A run has not ended yet.
  bool Running() const { return running_; }

 private:
  std::shared_ptr<State> state_;
  CallRecord& calls_;
  std::unique_ptr<plat::Dialog> prompt_;
  bool running_ = false;
};

}  // namespace qe::test
