// Timers fire while the thread's messages run, and stop when killed.
#include "platform/window.h"
#include "tests/conformance/conformance.h"
#include "tests/conformance/form.h"

namespace qe::conformance {
namespace {

using TimerTest = Conformance;

TEST_F(TimerTest, ATimerFiresUntilKilled) {
  Form form;
  ASSERT_TRUE(form.Create(nullptr));
  EXPECT_EQ(plat::SetTimer(form.GetHwnd(), 7, 30), 7u);
  ui->Wait(200);
  ASSERT_FALSE(form.ticks.empty());
  EXPECT_EQ(form.ticks.front(), 7u);

  EXPECT_TRUE(plat::KillTimer(form.GetHwnd(), 7));
  EXPECT_FALSE(plat::KillTimer(form.GetHwnd(), 7));
  const std::size_t fired = form.ticks.size();
  ui->Wait(200);
  EXPECT_EQ(form.ticks.size(), fired);
}

}  // namespace
}  // namespace qe::conformance
