// The configuration window shown page by page for screenshots: a dialog
// titled kTitle, off the screen, makes the window on its own (no agent),
// opens its lower frame (More), selects each page by its bar button and
// then shows each lower view. After each step has drawn it writes
//
//   pages: shot NAME WxH+X+Y
//
// (the window's client area on the screen, as ImageMagick takes a crop)
// to the debug output and waits for kNextMessage; after the last it writes
// kDoneLine and ends with 0. It ends with 1 when the window cannot be made
// or no kNextMessage comes within the wait.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"

class CQeUI2008Dlg;

class CPageShotsDlg : public plat::Dialog {
 public:
  static constexpr const char* kTitle = "Page Shots";
  static constexpr const char* kShotLine = "pages: shot";
  static constexpr const char* kDoneLine = "pages: done";
  // Posted by whoever took the screenshot: go on with the next step.
  static constexpr std::uint32_t kNextMessage = 0x0500;

  CPageShotsDlg();
  ~CPageShotsDlg() override;

 protected:
  bool OnInitDialog() override;
  void OnTimer(std::uintptr_t id) override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;

 private:
  struct Step {
    std::string name;
    // The bar button to click and the lower view to show; -1: none.
    int page;
    int view;
  };
  void PlanSteps();
  void TakeStep();
  bool SelectPage(int number);
  void Fail(const std::string& why);

  std::unique_ptr<CQeUI2008Dlg> window_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};
