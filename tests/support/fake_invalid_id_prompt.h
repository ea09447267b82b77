// An invalid identity or password prompt for the agent's tests: records
// what the agent hands it and holds the identity the test gives it.
#pragma once

#include <memory>
#include <string>

#include "agent/ports/invalid_id_prompt_port.h"
#include "tests/support/call_record.h"

namespace qe::test {

class FakeInvalidIdPrompt : public InvalidIdPromptPort {
 public:
  struct State {
    std::string identity;
  };

  FakeInvalidIdPrompt(std::shared_ptr<State> state, CallRecord& calls)
      : state_(std::move(state)), calls_(calls) {}

  void SetReason(int reason) override {
    calls_.Note("InvalidIdPrompt.SetReason " + std::to_string(reason));
  }
  void SetProfile(const WLANPROFILE&) override { calls_.Note("InvalidIdPrompt.SetProfile"); }
  std::string Identity() const override { return state_->identity; }

 private:
  std::shared_ptr<State> state_;
  CallRecord& calls_;
};

}  // namespace qe::test
