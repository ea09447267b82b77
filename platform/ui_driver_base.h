// What both backends' UI drivers share: the input messages of each action,
// the reads through the seam, and the queue of armed modal answers. A
// backend adds pumping, the Shift key's state and the windows of the modal
// things.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui_driver.h"

namespace plat {

class UiDriverBase : public UiDriver {
 public:
  void Click(Hwnd control) override;
  void TypeText(Hwnd edit, std::string_view text) override;
  void PressKey(Hwnd window, std::uint32_t key, bool shift) override;
  void SetChecked(Hwnd box, bool checked) override;
  void ChooseItem(Hwnd control, int index) override;

  std::string Text(Hwnd hwnd) const override;
  bool Visible(Hwnd hwnd) const override;
  bool Enabled(Hwnd hwnd) const override;
  bool Checked(Hwnd hwnd) const override;
  int Selection(Hwnd control) const override;
  std::vector<std::string> Items(Hwnd control) const override;
  int RowCount(Hwnd listView) const override;
  std::string Cell(Hwnd listView, int row, int column) const override;
  Hwnd Focus() const override;

  void AnswerMessageBox(int button) override;
  void AnswerFileDialog(std::optional<std::string> path) override;
  void AnswerMenu(int command) override;
  void WhenShown(std::string caption, std::function<void()> action) override;
  const std::vector<MessageBoxSeen>& MessageBoxes() const override { return boxes_; }
  const std::vector<std::vector<MenuItemState>>& MenusShown() const override { return menus_; }
  bool AllAnswered() const override { return answers_.empty(); }

 protected:
  // The backend's top-level windows of a class ("#32770" for dialogs and
  // message boxes, "#32768" for shown menus) on the calling thread.
  virtual std::vector<Hwnd> TopLevelOfClass(const char* className) const = 0;
  virtual std::vector<MenuItemState> MenuItemsShown(Hwnd menuWindow) const = 0;
  // Closes a shown menu with nothing chosen.
  virtual void DismissMenu(Hwnd menuWindow) = 0;
  virtual void HoldShift(bool down) = 0;
  // The name field of a file dialog (nullptr for other dialogs), whether a
  // dialog is a message box, and the text a message box shows.
  virtual Hwnd FileNameField(Hwnd dialog) const = 0;
  virtual bool IsMessageBox(Hwnd dialog) const = 0;
  virtual std::string MessageBoxText(Hwnd box) const = 0;
  // A modal answer was armed (the backend starts looking for its window).
  virtual void Armed() {}

  // Answers the first armed modal thing whose window is shown; true when
  // it did something. Backends call it while a modal loop waits.
  bool AnswerShown();

 private:
  enum class Kind { MessageBox, FileDialog, Menu, Shown };
  struct Answer {
    Kind kind = Kind::Shown;
    int value = 0;
    std::optional<std::string> path;
    std::string caption;
    std::function<void()> action;
    // The dialogs that existed when the answer was armed.
    std::vector<Hwnd> before;
  };

  void ClickAt(Hwnd control, Point at);
  void ChooseFromMenu(Hwnd menu, int command);
  void Arm(Answer answer);
  std::optional<Hwnd> NewDialog(const Answer& answer, bool fileDialog) const;

  std::deque<Answer> answers_;
  std::vector<MessageBoxSeen> boxes_;
  std::vector<std::vector<MenuItemState>> menus_;
  // The menu window the keys went to, still open when a greyed item was
  // taken.
  Hwnd keyedMenu_ = nullptr;
};

}  // namespace plat
