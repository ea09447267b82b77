// WIN32 BACKEND: the UI driver over real windows on the calling thread.
// Input is posted to the windows and the thread's queue pumped as the
// program's message loop does (IsDialogMessage first). Modal things are
// answered from a thread timer, whose ticks arrive inside every modal loop
// of the thread (dialog, message box, file dialog, menu).
#include <string>
#include <vector>

#include "platform/ui_driver_base.h"
#include "platform/win32/win32.h"

namespace plat {
namespace {

// Period of the thread timer that runs Tick; every modal loop of the thread dispatches its ticks,
// so whatever is shown gets looked at about every 20 ms.
constexpr UINT kAnswerPeriodMs = 20;
constexpr int kNameEdit = 1152;   // edt1 of the file dialogs
constexpr int kNameCombo = 1148;  // cmb13: the name field of the Explorer-style ones
// Control id that IsMessageBox requires and MessageBoxText reads first; a dialog with a child of
// this id is taken for a message box.
constexpr int kMessageBoxText = 0xFFFF;

class Win32UiDriver;
// The driver the static Tick calls into, as a thread timer's callback gets no object; the
// constructor sets it, the destructor clears it, and Tick does nothing while it is null.
Win32UiDriver* current = nullptr;

struct ThreadWindows {
  const char* className;
  std::vector<Hwnd> found;
};

BOOL CALLBACK CollectOfClass(HWND hwnd, LPARAM context) {
  auto* windows = reinterpret_cast<ThreadWindows*>(context);
  char name[64] = {};
  ::GetClassNameA(hwnd, name, sizeof name);
  if (::lstrcmpiA(name, windows->className) == 0) windows->found.push_back(win32::FromHWND(hwnd));
  return TRUE;
}

struct ChildSearch {
  HWND found = nullptr;
};

// Walks all descendants of the dialog and ends the walk at the first visible one whose id is
// either name-field id, so a hidden window with such an id is passed over.
BOOL CALLBACK FindNameField(HWND hwnd, LPARAM context) {
  auto* search = reinterpret_cast<ChildSearch*>(context);
  const int id = ::GetDlgCtrlID(hwnd);
  if ((id == kNameEdit || id == kNameCombo) && ::IsWindowVisible(hwnd)) {
    search->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK FindText(HWND hwnd, LPARAM context) {
  auto* search = reinterpret_cast<ChildSearch*>(context);
  char name[16] = {};
  ::GetClassNameA(hwnd, name, sizeof name);
  if (::lstrcmpiA(name, "Static") == 0 && ::GetWindowTextLengthA(hwnd) > 0) {
    search->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

class Win32UiDriver : public UiDriverBase {
 public:
  Win32UiDriver() { current = this; }
  ~Win32UiDriver() override {
    StopTimer();
    current = nullptr;
  }

  // Drains the queue without blocking. A WM_QUIT is posted again before returning so the program's
  // own loop still sees it and ends; other messages are offered to IsDialogMessage on their
  // top-level window so Tab, Enter and Escape act as in a dialog.
  void RunUntilIdle() override {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        return;
      }
      // The driver posts the characters itself: no TranslateMessage.
      HWND root = ::GetAncestor(msg.hwnd, GA_ROOT);
      if (root && ::IsDialogMessageA(root, &msg)) continue;
      ::DispatchMessageA(&msg);
    }
  }

  // Pumps, sleeps until new input or the deadline, then pumps again; for example Wait(100)
  // starting at tick 5000 returns at the first check at or after 5100.
  void Wait(std::int64_t milliseconds) override {
    const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    for (;;) {
      RunUntilIdle();
      const ULONGLONG now = ::GetTickCount64();
      if (now >= end) return;
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    }
  }

  // Answers whatever is shown now, then kills the timer once AllAnswered holds and no pop-up menu
  // is visible; while a menu is open the ticks go on.
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!current) return;
    current->AnswerShown();
    if (current->AllAnswered() && !current->MenuOpen()) current->StopTimer();
  }

 protected:
  std::vector<Hwnd> TopLevelOfClass(const char* className) const override {
    ThreadWindows windows{className, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectOfClass, reinterpret_cast<LPARAM>(&windows));
    return windows.found;
  }

  // MN_GETHMENU asks the menu window for its menu, and no menu gives no items. Unreadable items
  // are skipped, text past 255 characters is cut, separators get empty text, and a grayed item is
  // reported both grayed and disabled.
  std::vector<MenuItemState> MenuItemsShown(Hwnd menuWindow) const override {
    const auto menu =
        reinterpret_cast<HMENU>(::SendMessageA(win32::ToHWND(menuWindow), MN_GETHMENU, 0, 0));
    std::vector<MenuItemState> items;
    const int count = menu ? ::GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
      char text[256] = {};
      MENUITEMINFOA info{};
      info.cbSize = sizeof info;
      info.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
      info.dwTypeData = text;
      info.cch = sizeof text - 1;
      if (!::GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info)) continue;
      std::uint32_t flags = 0;
      if (info.fState & MFS_GRAYED) flags |= MF_GRAYED | MF_DISABLED;
      if (info.fState & MFS_CHECKED) flags |= MF_CHECKED;
      if (info.fType & MFT_SEPARATOR) flags |= MF_SEPARATOR;
      items.push_back(
          {static_cast<int>(info.wID), (info.fType & MFT_SEPARATOR) ? "" : text, flags});
    }
    return items;
  }

  void DismissMenu(Hwnd) override { ::EndMenu(); }

  // Changes only the thread's key state table, so GetKeyState in a handler sees Shift held; no key
  // message is sent. VK_SHIFT and VK_LSHIFT are set together so both queries agree.
  void HoldShift(bool down) override {
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    keys[VK_LSHIFT] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
  }

  Hwnd FileNameField(Hwnd dialog) const override {
    ChildSearch search;
    ::EnumChildWindows(win32::ToHWND(dialog), FindNameField, reinterpret_cast<LPARAM>(&search));
    return win32::FromHWND(search.found);
  }

  bool IsMessageBox(Hwnd dialog) const override {
    return ::GetDlgItem(win32::ToHWND(dialog), kMessageBoxText) != nullptr;
  }

  // Reads the control with the message-box id, else the first non-empty Static; text past 1023
  // characters is cut, and finding neither gives an empty string.
  std::string MessageBoxText(Hwnd box) const override {
    HWND text = ::GetDlgItem(win32::ToHWND(box), kMessageBoxText);
    if (!text) {
      ChildSearch search;
      ::EnumChildWindows(win32::ToHWND(box), FindText, reinterpret_cast<LPARAM>(&search));
      text = search.found;
    }
    if (!text) return {};
    char buffer[1024] = {};
    ::GetWindowTextA(text, buffer, sizeof buffer);
    return buffer;
  }

  // Starts the timer only when none runs; Tick stops it again once everything is answered.
  void Armed() override {
    if (!timer_) timer_ = ::SetTimer(nullptr, 0, kAnswerPeriodMs, &Tick);
  }

 private:
  bool MenuOpen() const {
    for (const Hwnd menu : TopLevelOfClass("#32768")) {
      if (::IsWindowVisible(win32::ToHWND(menu))) return true;
    }
    return false;
  }

  void StopTimer() {
    if (timer_) ::KillTimer(nullptr, timer_);
    timer_ = 0;
  }

  UINT_PTR timer_ = 0;
};

}  // namespace

std::unique_ptr<UiDriver> MakeUiDriver() { return std::make_unique<Win32UiDriver>(); }

}  // namespace plat
