// A link status page for the agent's tests: records what the agent tells it.
#pragma once

#include <string>

#include "agent/ports/link_status_port.h"
#include "tests/support/call_record.h"

namespace qe::test {

class FakeLinkStatus : public LinkStatusPort {
 public:
  // Nothing to answer: the page is there or not.
  struct State {};

  explicit FakeLinkStatus(CallRecord& calls) : calls_(calls) {}

  void SetWepError(bool error) override {
    calls_.Note("LinkStatus.SetWepError " + std::to_string(error));
  }

 private:
  CallRecord& calls_;
};

}  // namespace qe::test
