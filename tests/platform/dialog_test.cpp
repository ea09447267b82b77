// Modal loops on windows that exist already; the dialog behaviour seen by
// the user is in tests/conformance.
#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "platform/headless/harness.h"
#include "tests/platform/test_dialog.h"

namespace {

using qe::test::TestDialog;

class DialogTest : public ::testing::Test {
 protected:
  headless::Harness machine;
};

TEST_F(DialogTest, ModalLoopOnAnExistingWindow) {
  TestDialog owner;
  ASSERT_TRUE(owner.Create(nullptr));
  TestDialog view;
  ASSERT_TRUE(view.Create(owner.GetHwnd()));
  machine.SetModalIdleHook([&] {
    view.EndModalLoop(7);
    return true;
  });
  EXPECT_EQ(view.RunModalLoop(), 7);
  EXPECT_TRUE(view.HasWindow());

  machine.SetModalIdleHook([&] {
    plat::DestroyWindow(view.GetHwnd());
    return true;
  });
  EXPECT_EQ(view.RunModalLoop(), IDCANCEL);
  EXPECT_FALSE(view.InModalLoop());
}

}  // namespace
