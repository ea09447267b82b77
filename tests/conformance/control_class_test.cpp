// A control class of our own: created from a template row, its object gets
// the window's messages and tells the parent as a standard control does.
#include "platform/control_class.h"

#include "platform/dialog.h"
#include "platform/window.h"
#include "tests/conformance/conformance.h"
#include "tests/conformance/form.h"

namespace qe::conformance {
namespace {

constexpr int kCounter = 700;
constexpr unsigned kCounted = 1;

// Counts the clicks it gets and tells the parent of each.
class ClickCounter : public plat::CustomControl {
 public:
  static constexpr plat::ControlClass kClass =
      plat::MakeControlClass<ClickCounter>("QeConformanceCounter", nullptr, 0);

  int clicks = 0;
  bool created = false;

 protected:
  bool OnCreate() override {
    created = true;
    return true;
  }
  bool OnLButtonDown(plat::Point) override {
    ++clicks;
    NotifyParent(kCounted);
    return true;
  }
};

const plat::ControlTemplate kControls[] = {
    {kCounter, plat::ControlKind::Custom, 5, 5, 60, 20, "", WS_TABSTOP, &ClickCounter::kClass},
    {IDOK, plat::ControlKind::DefPushButton, 5, 30, 50, 14, "OK"},
};

const plat::DialogTemplate kTemplate{
    1, 120, 60, "Counter host", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, kControls};

using ControlClassTest = Conformance;

TEST_F(ControlClassTest, ARowOfTheClassMakesAnObjectThatGetsTheMessages) {
  Form host(kTemplate);
  ASSERT_TRUE(host.Create(nullptr));
  plat::ShowWindow(host.GetHwnd(), SW_SHOW);
  const plat::Hwnd hwnd = host.Item(kCounter);
  EXPECT_EQ(plat::GetClassName(hwnd), "QeConformanceCounter");
  auto* counter = plat::ControlObject<ClickCounter>(hwnd);
  ASSERT_NE(counter, nullptr);
  EXPECT_TRUE(counter->created);

  ui->Click(hwnd);
  ui->Click(hwnd);
  EXPECT_EQ(counter->clicks, 2);
  EXPECT_EQ(host.HeardFrom(kCounter),
            (std::vector<Heard>{{kCounter, kCounted}, {kCounter, kCounted}}));

  plat::EnableWindow(hwnd, false);
  ui->Click(hwnd);
  EXPECT_EQ(counter->clicks, 2);
}

}  // namespace
}  // namespace qe::conformance
