// HEADLESS BACKEND: no Windows headers, no operating-system services.
#include "platform/headless/ui_driver.h"

#include <thread>

#include "platform/ui_driver_base.h"
#include "platform/window.h"

namespace headless {
namespace {

constexpr int kNameField = 1152;
constexpr int kMessageBoxText = 0xFFFF;

class HeadlessUiDriver : public plat::UiDriverBase {
 public:
  HeadlessUiDriver(std::unique_ptr<Harness> owned, Harness& machine)
      : owned_(std::move(owned)), machine_(machine) {
    machine_.SetModalIdleHook([this] { return AnswerShown(); });
  }
  ~HeadlessUiDriver() override { machine_.SetModalIdleHook({}); }

  // Inside a modal loop of a program's own thread (an answer armed for a
  // dialog a started program shows) the driver must not wait for the other
  // threads, the test's among them: that loop runs what the answer posted.
  void RunUntilIdle() override {
    if (std::this_thread::get_id() == tester_) machine_.RunUntilIdle();
  }
  void Wait(std::int64_t milliseconds) override { machine_.AdvanceBy(milliseconds); }

 protected:
  std::vector<plat::Hwnd> TopLevelOfClass(const char* className) const override {
    return machine_.WindowsOfClass(className);
  }
  std::vector<plat::MenuItemState> MenuItemsShown(plat::Hwnd menuWindow) const override {
    return machine_.MenuItems(menuWindow);
  }
  void DismissMenu(plat::Hwnd menuWindow) override {
    plat::PostMessage(menuWindow, WM_KEYDOWN, VK_ESCAPE, 1);
  }
  void HoldShift(bool down) override { machine_.HoldKey(VK_SHIFT, down); }
  plat::Hwnd FileNameField(plat::Hwnd dialog) const override {
    return plat::GetDlgItem(dialog, kNameField);
  }
  bool IsMessageBox(plat::Hwnd dialog) const override {
    return plat::GetDlgItem(dialog, kMessageBoxText) != nullptr;
  }
  std::string MessageBoxText(plat::Hwnd box) const override {
    return plat::GetWindowText(plat::GetDlgItem(box, kMessageBoxText));
  }

 private:
  std::unique_ptr<Harness> owned_;
  Harness& machine_;
  std::thread::id tester_ = std::this_thread::get_id();
};

}  // namespace

std::unique_ptr<plat::UiDriver> MakeUiDriver(Harness& machine) {
  return std::make_unique<HeadlessUiDriver>(nullptr, machine);
}

}  // namespace headless

namespace plat {

std::unique_ptr<UiDriver> MakeUiDriver() {
  auto machine = std::make_unique<headless::Harness>();
  headless::Harness& each = *machine;
  return std::make_unique<headless::HeadlessUiDriver>(std::move(machine), each);
}

}  // namespace plat
