// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The windows of all simulated processes: one node per window or control,
// addressed by handle. A node behaves as its window class does on Windows
// (window_classes.h); it keeps the state a Windows control keeps, the
// object that handles its messages and the display list of its last paint.
// Nodes are only touched under the kernel lock; code that dispatches a
// message copies what it needs and lets the lock go first.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dialog.h"
#include "platform/graphics.h"
#include "platform/headless/display_list.h"
#include "platform/headless/kernel.h"
#include "platform/types.h"
#include "platform/window.h"

namespace headless {

struct WindowClass;

// A column of a list view.
struct ListColumn {
  std::string header;
  int width = 0;
  int format = 0;
};

// What a list view with owner data keeps: its columns and of its rows only
// their number and which are selected and focused.
struct ListViewState {
  std::vector<ListColumn> columns;
  // Column indexes from left to right.
  std::vector<int> columnOrder;
  int itemCount = 0;
  std::uint32_t extendedStyle = 0;
  plat::ImageListHandle images = nullptr;
  std::set<int> selected;
  int focused = -1;
  int topIndex = 0;
};

// What progress bars and trackbars keep.

struct RangeState {
  int low = 0;
  int high = 100;
  int position = 0;
  int lineSize = 1;
  int pageSize = 0;
  int ticFrequency = 1;
};

// The balloon tip an edit shows.
struct BalloonTip {
  bool shown = false;
  std::string title;
  std::string text;
  std::uint32_t icon = 0;
};

struct WindowNode {
  plat::Hwnd hwnd = nullptr;
  std::string className;
  const WindowClass* windowClass = nullptr;
  ThreadRecord* thread = nullptr;
  // The object that handles the window's messages (a dialog or window
  // object of the program, or the object of one of its control classes,
  // which the node then owns).
  plat::Window* object = nullptr;
  std::unique_ptr<plat::Window> ownedObject;
  plat::Hwnd parent = nullptr;  // WS_CHILD windows
  plat::Hwnd owner = nullptr;   // pop-ups
  std::vector<plat::Hwnd> children;
  int id = 0;
  std::string text;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  // Child windows: in the parent's client co-ordinates; top level: screen.
  plat::Rect rect;
  // Dialog-unit base of the dialog's font, for the children's rectangles.
  int baseUnitX = 6;
  int baseUnitY = 13;
  plat::FontHandle font = nullptr;
  // The small and big icons of the window (WM_SETICON).
  plat::IconHandle icons[2] = {};
  // A dialog's control that had the focus when the dialog lost it.
  plat::Hwnd savedFocus = nullptr;
  // What the window showed when it was last painted.
  DisplayList displayList;
  bool mouseInside = false;

  // Buttons and statics.
  bool checked = false;
  bool pushed = false;
  plat::IconHandle image = nullptr;
  // Edits.
  int textLimit = 0;
  char passwordChar = 0;
  int selectionStart = 0;
  int selectionEnd = 0;
  BalloonTip balloon;
  // Combo and list boxes.
  std::vector<std::string> items;
  std::vector<std::uintptr_t> itemData;
  int selection = -1;
  // Owner-drawn combo boxes: the heights of the selection field and of the
  // list's items (CB_SETITEMHEIGHT); 0 while they are the font's.
  int fieldHeight = 0;
  int itemHeight = 0;
  // List views, progress bars, trackbars.
  ListViewState listView;
  RangeState range;
  // A dialog's font, made from its template.
  std::unique_ptr<plat::Font> dialogFont;
  // A shown pop-up menu: the menu, the item the keys highlight, and the
  // command chosen (0 while none) once it has ended.
  plat::MenuHandle menu = nullptr;
  int menuHighlight = -1;
  int menuChosen = 0;
  bool menuEnded = false;

  bool Visible() const { return (style & WS_VISIBLE) != 0; }
  bool Enabled() const { return (style & WS_DISABLED) == 0; }
  bool IsChild() const { return (style & WS_CHILD) != 0; }
};

class WindowTree {
 public:
  static WindowTree& Get();

  // All of these need the kernel lock.
  WindowNode* Find(plat::Hwnd hwnd);
  // A new window of `className` (its behaviour follows the class, or the
  // base class of a control class of the program's own).
  WindowNode& Add(const std::string& className, ThreadRecord* thread);
  void Remove(plat::Hwnd hwnd);
  std::vector<plat::Hwnd> TopLevel() const;
  void Clear();

  std::vector<plat::Hwnd> ChildrenOf(plat::Hwnd hwnd);
  // The top-level window that `hwnd` is part of.
  plat::Hwnd Root(plat::Hwnd hwnd);
  // Whether `hwnd` and all its parents are visible.
  bool ShownOnScreen(plat::Hwnd hwnd);

 private:
  std::unordered_map<std::uintptr_t, std::unique_ptr<WindowNode>> nodes_;
  std::vector<plat::Hwnd> order_;
  std::uintptr_t lastHandle_ = 0x10000;
};

// Delivers a message to a window on the calling thread: its object first,
// then the default processing of its class. The lock must not be held.
plat::LResult DispatchToWindow(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                               plat::LParam lParam);

// Default processing of a window's class (DefWindowProc, DefDlgProc and the
// standard controls).
plat::LResult DefaultWindowProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                                plat::LParam lParam);

// Creates a dialog's window and controls from its template and runs its
// WM_INITDIALOG. Returns nullptr when `parent` is needed and invalid.
plat::Hwnd CreateDialogWindow(plat::Dialog& dialog, const plat::DialogTemplate& tpl,
                              plat::Hwnd parent);

// Dispatches one waiting item of the calling thread (a sent message, a
// posted one, a paint, a due timer). Returns false when there was none.
bool DispatchOne();

// Drops a window's timers, posted messages and paints (the lock must be
// held).
void ForgetQueuedFor(ThreadRecord& thread, plat::Hwnd hwnd);

// Called by the modal loops when the calling thread has nothing to do.
bool RunIdleHook();

// Queues a WM_PAINT for `hwnd` and its children that paint (the lock must
// be held).
void QueuePaint(WindowTree& tree, plat::Hwnd hwnd);

// Sends WM_COMMAND with a control's notification code to its parent. The
// lock must not be held.
void NotifyParent(plat::Hwnd control, unsigned code);

// Sends WM_NOTIFY with a record that starts with a NotifyHeader, filling
// the header in. The lock must not be held.
plat::LResult SendNotify(plat::Hwnd control, std::uint32_t code, plat::NotifyHeader& header);

}  // namespace headless
