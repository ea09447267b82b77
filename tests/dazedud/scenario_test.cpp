#include <gtest/gtest.h>

#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;

TEST(Scenario, ProblemsAreReportedWithTheirLine) {
  AppMachine machine;
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"os = 10\n", "line 1: a value before the first [section]"},
      {"[machine\n", "line 1: missing ']'"},
      {"# comment\n[machine]\nos\n", "line 3: missing '='"},
      {"[machine]\n = 3\n", "line 2: a value without a key"},
      {"[machine]\noss = 10\n", "line 2: unknown key 'oss' in [machine]"},
      {"[machine]\nos = ten\n", "line 2: bad value 'ten' for os"},
      {"[machine]\nadmin = maybe\n", "line 2: bad value 'maybe' for admin"},
      {"[planet]\n", "line 1: unknown section [planet]"},
      {"[adapter]\nkind = 1\n", "line 1: an [adapter] needs a name"},
      {"[adapter]\nname = \"open\n", "line 2: the quote is not closed"},
      {"[adapter]\nname = \"a\\q\"\n", "line 2: unknown escape \\q"},
      {"[adapter]\nname = \"a\\x4\"\n", "line 2: \\x needs two hexadecimal digits"},
      {"[adapter]\nname = \"a\" b\n", "line 2: text after the closing quote"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(machine.ScenarioError(c.text), c.error) << c.text;
  }
  EXPECT_EQ(machine.ScenarioError("[adapter]\nname = " + std::string(64, 'n') + "\n"),
            "line 2: bad value '" + std::string(64, 'n') + "' for name");
}

TEST(Scenario, QuotedValuesCarryExactBytesAndCommentsAreSkipped) {
  AppMachine machine;
  EXPECT_EQ(machine.ScenarioError("; a comment\n"
                                  "[machine]   \n"
                                  "os = 12   # the hosted-network generation\n"
                                  "[adapter]\n"
                                  "name = \"Caf\\xC3\\xA9 #1 \\\"card\\\"\"  # quoted\n"),
            "");
}

}  // namespace
