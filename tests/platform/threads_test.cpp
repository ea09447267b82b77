/*
 * Exercises threads, events, processes and busy waits on the harness's virtual clock. Time moves
 * only through AdvanceBy or BusyWaitPause. RunUntilIdle lets threads run until they block, without
 * moving the clock. Sleeps and timed waits end exactly at their deadlines. Messages from a worker
 * thread are handled on the thread that owns the window, and an ending process takes its threads
 * and handles with it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/clock.h"
#include "platform/kernel_objects.h"
#include "platform/thread.h"
#include "platform/window.h"
#include "platform/headless/harness.h"
#include "tests/platform/test_dialog.h"

namespace {

using qe::test::TestDialog;

class ThreadsTest : public ::testing::Test {
 protected:
  headless::Harness machine;
};

TEST_F(ThreadsTest, SleepEndsOnTheVirtualClockOnly) {
  std::atomic<int> step{0};
  plat::KernelHandle thread = plat::StartThread([&] {
    step = 1;
    plat::Sleep(1500);
    step = 2;
  });
  // The thread runs up to its Sleep; the clock has not moved, so it stays asleep.
  machine.RunUntilIdle();
  EXPECT_EQ(step, 1);
  // 1499 ms is one short of the 1500-ms sleep.
  machine.AdvanceBy(1499);
  EXPECT_EQ(step, 1);
  machine.AdvanceBy(1);
  EXPECT_EQ(step, 2);
  // A zero timeout only polls: the thread has ended, so its handle is signalled.
  EXPECT_EQ(plat::WaitForObject(thread, 0), WAIT_OBJECT_0);
  plat::CloseKernelHandle(thread);
}

TEST_F(ThreadsTest, PostedAndSentMessagesRunOnTheWindowsThread) {
  TestDialog dialog;
  ASSERT_TRUE(dialog.Create(nullptr));
  const auto windowThread = std::this_thread::get_id();
  std::vector<std::thread::id> seenOn;
  dialog.onMessage = [&](std::uint32_t msg, plat::WParam w, plat::LParam) -> std::optional<plat::LResult> {
    if (msg != WM_APP + 1) return std::nullopt;
    seenOn.push_back(std::this_thread::get_id());
    // Doubles wParam, so the 21 sent comes back as 42.
    return static_cast<plat::LResult>(w * 2);
  };
  plat::LResult sentResult = 0;
  plat::KernelHandle worker = plat::StartThread([&] {
    // Posted first with 1, then sent with 21. Both calls are handled on the test thread, the one
    // that created the dialog.
    plat::PostMessage(dialog.GetHwnd(), WM_APP + 1, 1, 0);
    sentResult = plat::SendMessage(dialog.GetHwnd(), WM_APP + 1, 21, 0);
  });
  machine.RunUntilIdle();
  EXPECT_EQ(sentResult, 42);
  ASSERT_EQ(seenOn.size(), 2u);
  EXPECT_EQ(seenOn[0], windowThread);
  EXPECT_EQ(seenOn[1], windowThread);
  plat::CloseKernelHandle(worker);
}

TEST_F(ThreadsTest, AThreadWaitingOnAnEventWakesWhenItIsSet) {
  plat::KernelHandle event = plat::CreateNamedEvent("Wake", nullptr, false, false);
  ASSERT_NE(event, nullptr);
  std::atomic<int> wakes{0};
  std::atomic<std::uint32_t> timedOut{0};
  plat::KernelHandle waiter = plat::StartThread([&] {
    plat::KernelHandle own = plat::OpenNamedEvent("Wake");
    // Each wake is counted, and the loop ends after the second. The thread then waits up to 3000
    // ms on an event that is not set again.
    while (plat::WaitForObject(own, INFINITE) == WAIT_OBJECT_0 && ++wakes < 2) {
    }
    timedOut = plat::WaitForObject(own, 3000);
    plat::CloseKernelHandle(own);
  });
  machine.RunUntilIdle();
  EXPECT_EQ(wakes, 0);
  // Each set wakes the waiter once.
  plat::SetEvent(event);
  machine.RunUntilIdle();
  EXPECT_EQ(wakes, 1);
  plat::SetEvent(event);
  machine.RunUntilIdle();
  EXPECT_EQ(wakes, 2);
  machine.AdvanceBy(2999);
  // At 2999 ms the 3000-ms wait is still running, so the thread has not ended.
  EXPECT_EQ(plat::WaitForObject(waiter, 0), WAIT_TIMEOUT);
  machine.AdvanceBy(1);
  EXPECT_EQ(timedOut, WAIT_TIMEOUT);
  EXPECT_EQ(plat::WaitForObject(waiter, 0), WAIT_OBJECT_0);
  plat::CloseKernelHandle(waiter);
  plat::CloseKernelHandle(event);
}

TEST_F(ThreadsTest, AnEndingProcessTakesItsThreadsAndHandlesWithIt) {
  std::atomic<bool> sleeperWoke{false};
  headless::Process first = machine.StartProcess([&] {
    bool existed = true;
    // The first process makes the mutex; existed comes back false, so the process exits with 0.
    plat::CreateNamedMutex("Single", existed);
    plat::StartThread([&] {
      // A second thread whose sleep would far outlast its process.
      plat::Sleep(60000);
      sleeperWoke = true;
    });
    plat::Sleep(1000);
    return existed ? 1 : 0;
  });
  machine.RunUntilIdle();
  // This process runs while the first still sleeps, so the mutex exists and it exits with 1.
  headless::Process second = machine.StartProcess([] {
    bool existed = false;
    plat::KernelHandle mutex = plat::CreateNamedMutex("Single", existed);
    plat::CloseKernelHandle(mutex);
    return existed ? 1 : 0;
  });
  machine.RunUntilIdle();
  EXPECT_TRUE(second.Exited());
  EXPECT_EQ(second.ExitCode(), 1);
  machine.AdvanceBy(1000);
  EXPECT_TRUE(first.Exited());
  EXPECT_EQ(first.ExitCode(), 0);
  machine.AdvanceBy(60000);
  // The sleeper ended with its process and never woke.
  EXPECT_FALSE(sleeperWoke);

  bool existed = true;
  // The first process's mutex handle went with it, so the name is free again.
  plat::KernelHandle fresh = plat::CreateNamedMutex("Single", existed);
  EXPECT_FALSE(existed);
  plat::CloseKernelHandle(fresh);
}

TEST_F(ThreadsTest, BusyWaitsMoveTheClockAndLetSleepersRunInOrder) {
  std::vector<std::int64_t> wokeAt;
  plat::KernelHandle sleeper = plat::StartThread([&] {
    plat::Sleep(20);
    wokeAt.push_back(machine.Now());
  });
  machine.RunUntilIdle();
  const std::int64_t start = machine.Now();
  // Each pause moves the clock 1 ms. The sleeper due at 20 wakes partway through the loop, at
  // exactly that time.
  for (int i = 0; i < 50; ++i) plat::BusyWaitPause();
  EXPECT_EQ(machine.Now() - start, 50);
  ASSERT_EQ(wokeAt.size(), 1u);
  EXPECT_EQ(wokeAt[0] - start, 20);
  plat::CloseKernelHandle(sleeper);
}

}  // namespace
