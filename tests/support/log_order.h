// Checks that lines appear in the debug log in a given order (other lines
// may come between them).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qe::test {

inline ::testing::AssertionResult LinesInOrder(const std::vector<std::string>& log,
                                               const std::vector<std::string>& expected) {
  std::size_t at = 0;
  for (const std::string& line : expected) {
    while (at < log.size() && log[at] != line) ++at;
    if (at == log.size()) {
      std::string text;
      for (const std::string& each : log) text += "  " + each + (each.ends_with('\n') ? "" : "\n");
      return ::testing::AssertionFailure() << "missing, or out of order: \"" << line
                                           << "\"\nthe log:\n" << text;
    }
    ++at;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace qe::test
