// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The windows of all simulated processes: one node per window or control,
// addressed by handle. Nodes are only touched under the kernel lock; code
// that dispatches a message copies what it needs and lets the lock go first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dialog.h"
#include "platform/headless/kernel.h"
#include "platform/types.h"
#include "platform/window.h"

namespace headless {

enum class NodeClass {
  Dialog,
  Static,
  Icon,
  PushButton,
  CheckBox,
  RadioButton,
  GroupBox,
  Edit,
  ComboBox,
};

struct WindowNode {
  plat::Hwnd hwnd = nullptr;
  NodeClass cls = NodeClass::Dialog;
  ThreadRecord* thread = nullptr;
  plat::Window* object = nullptr;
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

  // Control state.
  bool checked = false;
  std::vector<std::string> items;
  int selection = -1;
  int textLimit = 0;
  bool readOnly = false;
  char passwordChar = 0;

  bool Visible() const { return (style & WS_VISIBLE) != 0; }
  bool Enabled() const { return (style & WS_DISABLED) == 0; }
  bool IsChild() const { return (style & WS_CHILD) != 0; }
};

class WindowTree {
 public:
  static WindowTree& Get();

  // All of these need the kernel lock.
  WindowNode* Find(plat::Hwnd hwnd);
  WindowNode& Add(NodeClass cls, ThreadRecord* thread);
  void Remove(plat::Hwnd hwnd);
  std::vector<plat::Hwnd> TopLevel() const;
  void Clear();

  std::vector<plat::Hwnd> ChildrenOf(plat::Hwnd hwnd);

 private:
  std::unordered_map<std::uintptr_t, std::unique_ptr<WindowNode>> nodes_;
  std::vector<plat::Hwnd> order_;
  std::uintptr_t lastHandle_ = 0x10000;
};

// Delivers a message to a window on the calling thread: its object first,
// then the default processing of its class. The lock must not be held.
plat::LResult DispatchToWindow(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                               plat::LParam lParam);

// Default processing of the standard control classes and of dialogs.
plat::LResult DefaultWindowProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                                plat::LParam lParam);

// Creates a dialog's window and controls from its template and runs its
// WM_INITDIALOG. Returns nullptr when `parent` is needed and invalid.
plat::Hwnd CreateDialogWindow(plat::Dialog& dialog, const plat::DialogTemplate& tpl,
                              plat::Hwnd parent);

// Dispatches one waiting item of the calling thread (a sent message, a
// posted one, a paint, a due timer). Returns false when there was none.
bool DispatchOne();

// Called by the modal loops when the calling thread has nothing to do.
bool RunIdleHook();

}  // namespace headless
