/*
 * Runs a dialog modally: DoModal creates the window, disables the owner, shows the dialog and runs
 * a message loop until EndModalLoop marks the shared ModalLoop ended, then destroys the window. An
 * EndDialog during creation is kept in endedWhileStarting_ and skips the loop.
 */
#include "platform/dialog.h"

#include "platform/message_loop.h"

namespace plat {

// A loop still running ends, and ownerGone keeps RunModalLoop from writing loop_ back into the
// destroyed object.
Dialog::~Dialog() {
  if (loop_) {
    loop_->ended = true;
    loop_->ownerGone = true;
  }
}

Hwnd Dialog::Item(int id) const { return GetDlgItem(GetHwnd(), id); }

void Dialog::OnOK() { EndDialog(IDOK); }
void Dialog::OnCancel() { EndDialog(IDCANCEL); }

bool Dialog::OnCommand(int id, int, Hwnd) {
  if (id == IDOK) {
    OnOK();
    return true;
  }
  if (id == IDCANCEL) {
    OnCancel();
    return true;
  }
  return false;
}

std::optional<LResult> Dialog::OnMessage(std::uint32_t msg, WParam, LParam) {
  // Destroying the window ends its loop with IDCANCEL.
  if (msg == WM_NCDESTROY) EndModalLoop(IDCANCEL);
  return std::nullopt;
}

int Dialog::DoModal(Hwnd owner) {
  startingModal_ = true;
  endedWhileStarting_.reset();
  const bool created = Create(owner);
  startingModal_ = false;
  if (!created) return -1;
  const Hwnd hwnd = GetHwnd();
  int result = IDCANCEL;
  if (endedWhileStarting_) {
    result = *endedWhileStarting_;
  } else {
    const bool disableOwner = owner != nullptr && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, false);
    ShowWindow(hwnd, SW_SHOW);
    result = RunModalLoop();
    if (disableOwner) EnableWindow(owner, true);
  }
  if (IsWindow(hwnd)) DestroyWindow(hwnd);
  return result;
}

int Dialog::RunModalLoop() {
  if (!HasWindow()) return IDCANCEL;
  auto outer = loop_;
  auto loop = std::make_shared<ModalLoop>();
  loop_ = loop;
  RunMessageLoop([loop] { return loop->ended; });
  // Restores the outer loop after a nested run.
  if (!loop->ownerGone) loop_ = outer;
  return loop->result;
}

void Dialog::EndModalLoop(int result) {
  if (startingModal_ && !loop_) {
    endedWhileStarting_ = result;
    return;
  }
  if (!loop_ || loop_->ended) return;
  loop_->result = result;
  loop_->ended = true;
}

}  // namespace plat
