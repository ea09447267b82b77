// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// DefWindowProc, the dialog class (DefDlgProc) and owner drawing, which
// several classes share.
#include <algorithm>
#include <cstring>

#include "platform/headless/class_support.h"
#include "platform/headless/window_classes.h"
#include "platform/headless/window_tree.h"

namespace headless {

// size counts the terminator: copying "hello" into 4 bytes writes "hel" and a NUL, then returns 3.
// A zero size or a null buffer writes nothing and returns 0.
plat::LResult CopyText(const std::string& text, plat::WParam size, plat::LParam buffer) {
  if (size == 0 || buffer == 0) return 0;
  const std::size_t copied = std::min<std::size_t>(text.size(), size - 1);
  auto* out = reinterpret_cast<char*>(buffer);
  std::memcpy(out, text.data(), copied);
  out[copied] = '\0';
  return static_cast<plat::LResult>(copied);
}

void PaintOwnerDrawn(plat::Hwnd hwnd, std::uint32_t type, std::uint32_t itemId, std::uint32_t state,
                     std::uintptr_t itemData, const plat::Rect* area) {
  Canvas canvas;
  plat::DrawItemRecord record{};
  plat::Hwnd parent = nullptr;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    // Only child windows are owner-drawn, since WM_DRAWITEM goes to the parent.
    if (!node || !node->IsChild()) return;
    parent = node->parent;
    canvas.font = node->font;
    record.type = type;
    record.controlId = static_cast<std::uint32_t>(node->id);
    record.itemId = itemId;
    record.action = ODA_DRAWENTIRE;
    // The caller's state gains ODS_DISABLED and ODS_FOCUS from the window's current state.
    record.state = state | (node->Enabled() ? 0 : ODS_DISABLED) |
                   (node->thread->focus == hwnd ? ODS_FOCUS : 0);
    record.item = hwnd;
    record.dc = ToDeviceContext(canvas);
    // The item rectangle is client-relative: either the given area, or 0,0 to the window's width
    // and height.
    record.rect = area ? plat::ToRecord(*area)
                       : plat::RectRecord{0, 0, node->rect.Width(), node->rect.Height()};
    record.itemData = itemData;
  }
  // Sent without the lock. The parent draws through record.dc into this canvas, whose commands
  // become the display list if the window still exists afterwards.
  plat::SendMessage(parent, WM_DRAWITEM, static_cast<plat::WParam>(record.controlId),
                    reinterpret_cast<plat::LParam>(&record));
  auto lock = Kernel::Get().Acquire();
  if (WindowNode* node = WindowTree::Get().Find(hwnd)) node->displayList = std::move(canvas.commands);
}

// Takes the kernel lock itself and calls WakeReady after queueing. Procedures that already hold
// the lock call the bare QueuePaint instead.
void Repaint(plat::Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  QueuePaint(WindowTree::Get(), hwnd);
  Kernel::Get().WakeReady();
}

plat::LResult DefWindowProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                            plat::LParam lParam) {
  // WM_CLOSE is handled before the lock is taken, so DestroyWindow runs without it.
  if (msg == WM_CLOSE) {
    plat::DestroyWindow(hwnd);
    return 0;
  }
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  WindowNode* node = tree.Find(hwnd);
  if (!node) return 0;
  switch (msg) {
    case WM_SETTEXT:
      // A null text pointer sets empty text. WM_SETTEXT always reports success and queues a
      // repaint.
      node->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      QueuePaint(tree, hwnd);
      return 1;
    case WM_GETTEXT:
      return CopyText(node->text, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return static_cast<plat::LResult>(node->text.size());
    case WM_SETFONT:
      node->font = reinterpret_cast<plat::FontHandle>(wParam);
      // lParam is the redraw flag.
      if (lParam) QueuePaint(tree, hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<plat::LResult>(node->font);
    case WM_SETICON: {
      // Slot 1 holds the ICON_BIG icon and slot 0 every other kind. Setting an icon returns the
      // one it replaced.
      auto& slot = node->icons[wParam == ICON_BIG ? 1 : 0];
      const plat::IconHandle previous = slot;
      slot = reinterpret_cast<plat::IconHandle>(lParam);
      return reinterpret_cast<plat::LResult>(previous);
    }
    case WM_GETICON:
      return reinterpret_cast<plat::LResult>(node->icons[wParam == ICON_BIG ? 1 : 0]);
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_CANCELMODE:
      // Closes the menu the window shows, if any, with nothing chosen.
      for (plat::Hwnd each : tree.TopLevel()) {
        WindowNode* shown = tree.Find(each);
        // A top-level window counts as this window's open menu when it has a menu, is owned by
        // hwnd and has not ended. Ending it with menuChosen 0 reports no choice, and WakeReady is
        // called for each menu ended.
        if (shown->menu && shown->owner == hwnd && !shown->menuEnded) {
          shown->menuChosen = 0;
          shown->menuEnded = true;
          Kernel::Get().WakeReady();
        }
      }
      return 0;
    default:
      return 0;
  }
}

namespace {

// The id of the dialog's default push button (DM_GETDEFID), if any.
plat::LResult DefaultButtonId(WindowTree& tree, WindowNode& dialog) {
  // Returns the first child, in child order, that is a button with BS_DEFPUSHBUTTON style. Its id
  // goes in the low word and DC_HASDEFID in the high word; the result is 0 when there is none.
  for (plat::Hwnd child : dialog.children) {
    const WindowNode* each = tree.Find(child);
    if (each->windowClass->proc == ButtonProc && (each->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      return static_cast<plat::LResult>(plat::MakeWParam(static_cast<unsigned>(each->id), DC_HASDEFID));
    }
  }
  return 0;
}

}  // namespace

plat::LResult DialogProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                         plat::LParam lParam) {
  switch (msg) {
    case WM_CLOSE:
      // A dialog treats closing as Cancel.
      plat::SendMessage(hwnd, WM_COMMAND, plat::MakeWParam(IDCANCEL, BN_CLICKED),
                        reinterpret_cast<plat::LParam>(plat::GetDlgItem(hwnd, IDCANCEL)));
      return 0;
    case DM_GETDEFID: {
      auto lock = Kernel::Get().Acquire();
      WindowTree& tree = WindowTree::Get();
      WindowNode* node = tree.Find(hwnd);
      return node ? DefaultButtonId(tree, *node) : 0;
    }
    case WM_SETFOCUS: {
      // The dialog hands the focus on to the control that last had it, or
      // to its first control that Tab reaches.
      plat::Hwnd target = nullptr;
      {
        auto lock = Kernel::Get().Acquire();
        WindowTree& tree = WindowTree::Get();
        WindowNode* node = tree.Find(hwnd);
        // The saved focus is used only if that window still exists in the tree.
        if (node && tree.Find(node->savedFocus)) target = node->savedFocus;
      }
      // Otherwise GetNextDlgTabItem from nullptr supplies the first tab stop. With neither, the
      // focus stays on the dialog.
      if (!target) target = plat::GetNextDlgTabItem(hwnd, nullptr, false);
      if (target) plat::SetFocus(target);
      return 0;
    }
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

plat::LResult StaticProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                         plat::LParam lParam) {
  switch (msg) {
    case WM_PAINT: {
      bool ownerDrawn = false;
      {
        auto lock = Kernel::Get().Acquire();
        WindowNode* node = WindowTree::Get().Find(hwnd);
        // Only SS_OWNERDRAW statics paint; other styles leave their display list as it is.
        ownerDrawn = node && (node->style & SS_TYPEMASK) == SS_OWNERDRAW;
      }
      if (ownerDrawn) PaintOwnerDrawn(hwnd, ODT_STATIC, 0, 0, 0);
      return 0;
    }
    case STM_SETICON:
    case STM_GETICON: {
      auto lock = Kernel::Get().Acquire();
      WindowNode* node = WindowTree::Get().Find(hwnd);
      if (!node) return 0;
      // Both messages return the image held before; only STM_SETICON replaces it, taking the new
      // image from wParam.
      const plat::IconHandle previous = node->image;
      if (msg == STM_SETICON) node->image = reinterpret_cast<plat::IconHandle>(wParam);
      return reinterpret_cast<plat::LResult>(previous);
    }
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_NCHITTEST: {
      auto lock = Kernel::Get().Acquire();
      WindowNode* node = WindowTree::Get().Find(hwnd);
      // Without SS_NOTIFY a static is transparent to hit testing.
      return node && (node->style & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    }
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace headless
