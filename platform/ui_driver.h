// Acting as the user, for tests: clicks, keys and typing go to the windows
// as input would, and what the user sees is read back. Each backend has its
// driver (headless: the simulated machine; Win32: real messages pumped on
// the calling thread), so one test runs on both. Test-only: the program
// never links it.
//
// Every action lets the thread's messages run until it is idle before it
// returns. Modal things (message boxes, file dialogs, pop-up menus, the
// program's own modal dialogs) block the thread that opens them, so they
// are answered by arming the answer before the action that opens them; the
// answers are taken in the order they were armed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/menu.h"
#include "platform/types.h"

namespace plat {

// A message box the driver answered.
struct MessageBoxSeen {
  std::string caption;
  std::string text;
};

class UiDriver {
 public:
  virtual ~UiDriver() = default;

  // --- Acting ---------------------------------------------------------------
  // A click of the left mouse button at the control's centre. Nothing
  // happens when the control or a window it lies on is hidden or disabled.
  virtual void Click(Hwnd control) = 0;
  // Focuses the edit (or editable combo box) and types `text` character by
  // character (WM_CHAR), so that text limits, read-only and digit-only
  // filters apply and EN_CHANGE (CBN_EDITCHANGE) comes.
  virtual void TypeText(Hwnd edit, std::string_view text) = 0;
  // A key (VK_TAB, VK_RETURN, VK_ESCAPE, VK_UP, ...) pressed in `window`:
  // it goes to the focus window when that lies in `window`, else to
  // `window`, through the dialog's keyboard handling. `shift` holds Shift.
  virtual void PressKey(Hwnd window, std::uint32_t key, bool shift = false) = 0;
  // Clicks a check box when its state differs from `checked`.
  virtual void SetChecked(Hwnd box, bool checked) = 0;
  // Chooses an item of a combo box or a list box, or a row of a list view,
  // as a user would; the parent gets the notifications it would get.
  virtual void ChooseItem(Hwnd control, int index) = 0;

  // --- Reading --------------------------------------------------------------
  virtual std::string Text(Hwnd hwnd) const = 0;
  virtual bool Visible(Hwnd hwnd) const = 0;
  virtual bool Enabled(Hwnd hwnd) const = 0;
  virtual bool Checked(Hwnd hwnd) const = 0;
  // The selected item (-1 for none) and the items of a combo box or a list
  // box; the selected row (-1 for none) and the row count of a list view.
  virtual int Selection(Hwnd control) const = 0;
  virtual std::vector<std::string> Items(Hwnd control) const = 0;
  virtual int RowCount(Hwnd listView) const = 0;
  // A list view cell as shown (asked of the parent for owner data).
  virtual std::string Cell(Hwnd listView, int row, int column) const = 0;
  // The window with the keyboard focus on this thread.
  virtual Hwnd Focus() const = 0;

  // --- Modal things ---------------------------------------------------------
  // The next message box is answered with `button` (IDOK, IDYES, ...).
  virtual void AnswerMessageBox(int button) = 0;
  // The next file dialog is answered with `path` in its name field and OK,
  // or cancelled when there is none.
  virtual void AnswerFileDialog(std::optional<std::string> path) = 0;
  // The next pop-up menu: the item with `command` is chosen with the keys
  // (a greyed one is not taken), or the menu is dismissed for 0.
  virtual void AnswerMenu(int command) = 0;
  // Runs `action` once a visible top-level window titled `caption` exists,
  // inside the modal loop that shows it (a dialog run with DoModal).
  virtual void WhenShown(std::string caption, std::function<void()> action) = 0;
  // What the answered message boxes showed and what the answered menus
  // held, in order.
  virtual const std::vector<MessageBoxSeen>& MessageBoxes() const = 0;
  virtual const std::vector<std::vector<MenuItemState>>& MenusShown() const = 0;
  // True when every armed answer was used.
  virtual bool AllAnswered() const = 0;

  // --- Time -----------------------------------------------------------------
  virtual void RunUntilIdle() = 0;
  // Lets `milliseconds` pass (headless: on the virtual clock; Win32: real
  // time while the messages are pumped).
  virtual void Wait(std::int64_t milliseconds) = 0;
};

// The driver of this build's backend. The headless one starts a simulated
// machine of its own (one at a time; see platform/headless/ui_driver.h to
// drive an existing one).
std::unique_ptr<UiDriver> MakeUiDriver();

}  // namespace plat
