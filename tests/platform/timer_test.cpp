/*
 * Tests window timers. Each tick reaches the dialog created in SetUp and is recorded in ticks. A
 * test moves the clock with AdvanceBy and then counts the ids received, since RunUntilIdle alone
 * never moves the clock. Covered here: deadlines, rearming, the minimum period, the order of
 * timers due together, ticks during a nested modal loop, and how missed ticks are folded.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/headless/harness.h"
#include "platform/window.h"
#include "tests/platform/test_dialog.h"

namespace {

using qe::test::TestDialog;

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dialog.Create(nullptr)); }

  headless::Harness machine;
  TestDialog dialog;
};

TEST_F(TimerTest, FiresAtItsDeadlineAndNotAMillisecondBefore) {
  plat::SetTimer(dialog.GetHwnd(), 7, 1000);
  machine.AdvanceBy(999);
  EXPECT_TRUE(dialog.ticks.empty());
  machine.AdvanceBy(1);
  // The next tick is due one full period later, at 2000.
  EXPECT_EQ(dialog.ticks, std::vector<std::uintptr_t>{7});
  machine.AdvanceBy(999);
  EXPECT_EQ(dialog.ticks.size(), 1u);
  machine.AdvanceBy(1);
  EXPECT_EQ(dialog.ticks.size(), 2u);
}

TEST_F(TimerTest, RearmingRestartsThePeriodAndKillingAnUnarmedIdIsHarmless) {
  const plat::Hwnd hwnd = dialog.GetHwnd();
  EXPECT_EQ(plat::SetTimer(hwnd, 3, 1000), 3u);
  machine.AdvanceBy(600);
  // Rearming at 600 restarts the period, so the tick moves from 1000 to 1600.
  plat::SetTimer(hwnd, 3, 1000);
  machine.AdvanceBy(600);
  EXPECT_TRUE(dialog.ticks.empty());
  machine.AdvanceBy(400);
  EXPECT_EQ(dialog.ticks.size(), 1u);

  EXPECT_TRUE(plat::KillTimer(hwnd, 3));
  // Killing the same id again, or an id never armed, returns false.
  EXPECT_FALSE(plat::KillTimer(hwnd, 3));
  EXPECT_FALSE(plat::KillTimer(hwnd, 12));
  machine.AdvanceBy(5000);
  EXPECT_EQ(dialog.ticks.size(), 1u);
}

TEST_F(TimerTest, PeriodsBelowTheMinimumRunAtTenMilliseconds) {
  // A period of 0 runs at 10 ms. The first tick comes at 10, then one every 10 ms, so 100 ms more
  // gives 11 in all.
  plat::SetTimer(dialog.GetHwnd(), 1, 0);
  machine.AdvanceBy(9);
  EXPECT_TRUE(dialog.ticks.empty());
  machine.AdvanceBy(1);
  EXPECT_EQ(dialog.ticks.size(), 1u);
  machine.AdvanceBy(100);
  EXPECT_EQ(dialog.ticks.size(), 11u);
}

TEST_F(TimerTest, TimersDueTogetherFireInTheOrderTheyWereArmed) {
  const plat::Hwnd hwnd = dialog.GetHwnd();
  plat::SetTimer(hwnd, 9, 500);
  plat::SetTimer(hwnd, 4, 500);
  plat::SetTimer(hwnd, 6, 250);
  machine.AdvanceBy(500);
  // At 250 only timer 6 fires. At 500 all three are due, and they fire in arming order: 9, 4, 6.
  EXPECT_EQ(dialog.ticks, (std::vector<std::uintptr_t>{6, 9, 4, 6}));
}

TEST_F(TimerTest, RunUntilIdleNeverSpinsOnARepeatingTimer) {
  plat::SetTimer(dialog.GetHwnd(), 1, 10);
  machine.RunUntilIdle();
  // The clock has not moved, so the 10-ms timer is not yet due.
  EXPECT_TRUE(dialog.ticks.empty());
  machine.AdvanceBy(10);
  machine.RunUntilIdle();
  EXPECT_EQ(dialog.ticks.size(), 1u);
}

TEST_F(TimerTest, KeepFiringInsideANestedModalLoop) {
  const plat::Hwnd hwnd = dialog.GetHwnd();
  plat::SetTimer(hwnd, 5, 1000);
  TestDialog inner;
  // The modal run answers itself once the outer window has ticked three
  // times; until then its idle hook moves the clock.
  machine.SetModalIdleHook([&] {
    if (dialog.ticks.size() >= 3) {
      machine.Click(machine.Item(inner.GetHwnd(), IDOK));
    } else {
      machine.AdvanceBy(1000);
    }
    return true;
  });
  // The outer timer kept firing during the modal loop, and the owner is left enabled once DoModal
  // returns.
  EXPECT_EQ(inner.DoModal(hwnd), IDOK);
  EXPECT_EQ(dialog.ticks.size(), 3u);
  EXPECT_TRUE(plat::IsWindowEnabled(hwnd));
}

TEST_F(TimerTest, TicksMissedWhileBusyFoldIntoOne) {
  const plat::Hwnd hwnd = dialog.GetHwnd();
  plat::SetTimer(hwnd, 2, 100);
  // Only the first tick is busy.
  dialog.onTimer = [&](std::uintptr_t) {
    if (dialog.ticks.size() == 1) {
      // A busy wait of 350 ms on the window's thread.
      for (int i = 0; i < 350; ++i) plat::BusyWaitPause();
    }
  };
  machine.AdvanceBy(100);
  // 100 ms to the first tick, plus 350 ms of busy waiting.
  EXPECT_EQ(machine.Now() % 1000, 450);
  machine.RunUntilIdle();
  // The ticks due at 200, 300 and 400 arrive as one.
  EXPECT_EQ(dialog.ticks.size(), 2u);
  // The timer keeps its 100-ms grid: the next tick is due at 500, not 100 ms after the folded
  // tick.
  machine.AdvanceBy(49);
  EXPECT_EQ(dialog.ticks.size(), 2u);
  machine.AdvanceBy(1);
  EXPECT_EQ(dialog.ticks.size(), 3u);
}

}  // namespace
