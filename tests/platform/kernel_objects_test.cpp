/*
 * Tests the headless backend's named mutexes and events, zero-length waits on its virtual clock,
 * and its check of security descriptor text, each test on a fresh harness.
 */
#include <gtest/gtest.h>

#include "platform/headless/harness.h"
#include "platform/kernel_objects.h"

namespace {

class KernelObjectsTest : public ::testing::Test {
 protected:
  headless::Harness machine;
};

TEST_F(KernelObjectsTest, ANamedMutexIsSharedUntilItsLastHandleCloses) {
  bool existed = true;
  plat::KernelHandle first = plat::CreateNamedMutex("QNA7", existed);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(existed);
  // A second create of the same name reports that it existed and sets ERROR_ALREADY_EXISTS; once
  // both handles close the name is gone, so a third create makes a fresh mutex.
  plat::KernelHandle second = plat::CreateNamedMutex("QNA7", existed);
  EXPECT_TRUE(existed);
  EXPECT_EQ(plat::LastError(), ERROR_ALREADY_EXISTS);
  plat::CloseKernelHandle(first);
  plat::CloseKernelHandle(second);
  plat::KernelHandle third = plat::CreateNamedMutex("QNA7", existed);
  EXPECT_FALSE(existed);
  plat::CloseKernelHandle(third);
}

TEST_F(KernelObjectsTest, EventsOpenByNameAndResetThemselves) {
  EXPECT_EQ(plat::OpenNamedEvent("ShowUIEvent"), nullptr);
  plat::KernelHandle event = plat::CreateNamedEvent("ShowUIEvent", "D:(A;;GA;;;AU)", false, false);
  ASSERT_NE(event, nullptr);
  plat::KernelHandle opened = plat::OpenNamedEvent("ShowUIEvent");
  ASSERT_NE(opened, nullptr);
  // As created here, the event starts unsignalled; SetEvent through the opened handle signals the
  // same event, and one successful wait clears it again.
  EXPECT_EQ(plat::WaitForObject(event, 0), WAIT_TIMEOUT);
  plat::SetEvent(opened);
  EXPECT_EQ(plat::WaitForObject(event, 0), WAIT_OBJECT_0);
  EXPECT_EQ(plat::WaitForObject(event, 0), WAIT_TIMEOUT);
  plat::SetEvent(opened);
  // ResetEvent clears a signal that no wait has taken yet.
  plat::ResetEvent(event);
  EXPECT_EQ(plat::WaitForObject(event, 0), WAIT_TIMEOUT);
  EXPECT_EQ(plat::WaitForObject(nullptr, 0), WAIT_FAILED);
  EXPECT_TRUE(plat::CloseKernelHandle(opened));
  EXPECT_TRUE(plat::CloseKernelHandle(event));
  // A handle that is already closed cannot be closed twice.
  EXPECT_FALSE(plat::CloseKernelHandle(event));
}

TEST_F(KernelObjectsTest, AnEventWaitTimesOutOnTheVirtualClock) {
  plat::KernelHandle event = plat::CreateNamedEvent(nullptr, nullptr, false, false);
  const std::int64_t start = machine.Now();
  // The test thread itself waits: only a timeout can end it, and the
  // backend moves no clock on its own, so the wait is for 0 ms here.
  EXPECT_EQ(plat::WaitForObject(event, 0), WAIT_TIMEOUT);
  // An unchanged Now shows that a 0 ms timeout does not move the virtual clock.
  EXPECT_EQ(machine.Now(), start);
  plat::CloseKernelHandle(event);
}

TEST_F(KernelObjectsTest, SecurityDescriptorsNeedAText) {
  EXPECT_TRUE(plat::CheckSecurityDescriptor("D:(A;OICI;GA;;;BG)"));
  // An empty text is rejected and the last error set to ERROR_INVALID_PARAMETER.
  EXPECT_FALSE(plat::CheckSecurityDescriptor(""));
  EXPECT_EQ(plat::LastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
