// The calls the agent made on a test's configuration windows and their
// pages, in order: "create" and "delete" for each window, then each call as
// its name with its arguments (a page's calls as "Page.Method").
#pragma once

#include <string>
#include <vector>

#include "platform/headless/kernel.h"

namespace qe::test {

class CallRecord {
 public:
  void Note(std::string call) {
    auto lock = headless::Kernel::Get().Acquire();
    calls_.push_back(std::move(call));
  }

  std::vector<std::string> Calls() const {
    auto lock = headless::Kernel::Get().Acquire();
    return calls_;
  }

 private:
  std::vector<std::string> calls_;
};

}  // namespace qe::test
