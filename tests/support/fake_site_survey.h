// A site survey page for the agent's tests: records what the agent asks of
// it; its window is the one the test window gives it.
#pragma once

#include <memory>

#include "agent/ports/site_survey_port.h"
#include "tests/support/call_record.h"

namespace qe::test {

class FakeSiteSurvey : public SiteSurveyPort {
 public:
  struct State {
    bool rescanEnabled = true;
  };

  FakeSiteSurvey(std::shared_ptr<State> state, CallRecord& calls, plat::Hwnd window)
      : state_(std::move(state)), calls_(calls), window_(window) {}

  plat::Hwnd GetHwnd() const override { return window_; }
  void ForceUpdateBssidList() override { calls_.Note("SiteSurvey.ForceUpdateBssidList"); }
  bool RescanEnabled() const override { return state_->rescanEnabled; }
  void ClickRescan() override { calls_.Note("SiteSurvey.ClickRescan"); }
  void MediaConnected() override { calls_.Note("SiteSurvey.MediaConnected"); }

 private:
  std::shared_ptr<State> state_;
  CallRecord& calls_;
  plat::Hwnd window_;
};

}  // namespace qe::test
