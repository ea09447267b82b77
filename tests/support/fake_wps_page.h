// A WPS page for the agent's tests: records what the agent asks of it.
#pragma once

#include <string>

#include "agent/ports/wps_page_port.h"
#include "tests/support/call_record.h"

namespace qe::test {

class FakeWpsPage : public WpsPagePort {
 public:
  // Nothing to answer: the page is there or not.
  struct State {};

  explicit FakeWpsPage(CallRecord& calls) : calls_(calls) {}

  void ShowProfileIndex(int index) override {
    calls_.Note("WpsPage.ShowProfileIndex " + std::to_string(index));
  }
  void UpdateStatus() override { calls_.Note("WpsPage.UpdateStatus"); }
  void RefreshLists() override { calls_.Note("WpsPage.RefreshLists"); }
  void Rescan() override { calls_.Note("WpsPage.Rescan"); }
  void DisableScanAndConnect() override { calls_.Note("WpsPage.DisableScanAndConnect"); }
  void MediaConnected(bool credentialsStored) override {
    calls_.Note("WpsPage.MediaConnected " + std::to_string(credentialsStored));
  }

 private:
  CallRecord& calls_;
};

}  // namespace qe::test
