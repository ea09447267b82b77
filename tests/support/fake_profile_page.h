// A profile page for the agent's tests: records what the agent tells it and
// shows an active profile row once the agent named an active profile.
#pragma once

#include <memory>
#include <string>

#include "agent/ports/profile_page_port.h"
#include "tests/support/call_record.h"

namespace qe::test {

class FakeProfilePage : public ProfilePagePort {
 public:
  struct State {
    bool activeProfileRow = false;
  };

  FakeProfilePage(std::shared_ptr<State> state, CallRecord& calls)
      : state_(std::move(state)), calls_(calls) {}

  void SetActiveProfile(bool active, std::string_view name) override {
    state_->activeProfileRow = active;
    calls_.Note("ProfilePage.SetActiveProfile " + std::to_string(active) + " " +
                std::string(name));
  }
  void ClearActiveProfile() override { calls_.Note("ProfilePage.ClearActiveProfile"); }
  bool ShowsActiveProfileRow() const override { return state_->activeProfileRow; }
  void MarkSiteSurveyConnection() override {
    calls_.Note("ProfilePage.MarkSiteSurveyConnection");
  }
  void RefreshProfileList() override { calls_.Note("ProfilePage.RefreshProfileList"); }
  void ReapplyActiveProfile() override { calls_.Note("ProfilePage.ReapplyActiveProfile"); }

 private:
  std::shared_ptr<State> state_;
  CallRecord& calls_;
};

}  // namespace qe::test
