#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/window.h"

namespace {

class Recorder : public plat::Window {
 public:
  bool create = true;
  std::vector<std::uintptr_t> ticks;
  bool destroyed = false;

 protected:
  bool OnCreate() override { return create; }
  void OnTimer(std::uintptr_t id) override { ticks.push_back(id); }
  void OnDestroy() override { destroyed = true; }
};

// A control of our own built on a standard class only works when that
// class still sees these messages after the object's handlers: it sets
// itself up at WM_CREATE, runs its own timers and frees itself at
// WM_DESTROY.
TEST(WindowDispatch, CreateTimerAndDestroyGoOnToDefaultProcessing) {
  Recorder window;
  EXPECT_EQ(window.Dispatch(WM_CREATE, 0, 0), std::nullopt);
  EXPECT_EQ(window.Dispatch(WM_TIMER, 7, 0), std::nullopt);
  EXPECT_EQ(window.ticks, std::vector<std::uintptr_t>{7});
  EXPECT_EQ(window.Dispatch(WM_DESTROY, 0, 0), std::nullopt);
  EXPECT_TRUE(window.destroyed);

  window.create = false;
  EXPECT_EQ(window.Dispatch(WM_CREATE, 0, 0), plat::LResult{-1}) << "creation refused";
}

}  // namespace
