// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The "ListBox" class: a list of texts with one selected.
#include <algorithm>
#include <cstring>

#include "platform/headless/class_support.h"
#include "platform/headless/window_classes.h"
#include "platform/headless/window_tree.h"

namespace headless {
namespace {

// The height of a row, in pixels, at the dialog font.
constexpr int kRowHeight = 16;

}  // namespace

plat::LResult ListBoxProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                          plat::LParam lParam) {
  // Messages not handled here go to DefWindowProc after the lock is released, and they queue no
  // paint.
  unsigned notification = 0;
  bool byDefault = false;
  plat::LResult result = 0;
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    if (!node) return 0;
    const int count = static_cast<int>(node->items.size());
    // The cast through intptr_t keeps -1 negative. valid is tested once for every message, and
    // `at` is used only where the index is in range.
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    const bool valid = index >= 0 && index < count;
    const auto at = static_cast<std::size_t>(index);
    // Focus, selection and double-click notifications are sent only with LBS_NOTIFY.
    const bool notifies = (node->style & LBS_NOTIFY) != 0;
    int chosen = node->selection;
    bool moved = false;
    switch (msg) {
      case LB_ADDSTRING:
        // The row is appended without sorting, with item data 0. It returns the old count, which
        // is the new row's index.
        node->items.emplace_back(lParam ? reinterpret_cast<const char*>(lParam) : "");
        node->itemData.push_back(0);
        result = count;
        break;
      case LB_INSERTSTRING: {
        // An index that is negative or past the end appends. With 3 rows, -1 or 7 both give 3. A
        // selection at or after the insertion point moves down one row to stay on the same text:
        // selection 2 with an insert at 1 becomes 3.
        const std::size_t where = index < 0 || index > count ? static_cast<std::size_t>(count) : at;
        node->items.insert(node->items.begin() + static_cast<std::ptrdiff_t>(where),
                           lParam ? reinterpret_cast<const char*>(lParam) : "");
        node->itemData.insert(node->itemData.begin() + static_cast<std::ptrdiff_t>(where), 0);
        if (node->selection >= static_cast<int>(where)) ++node->selection;
        result = static_cast<plat::LResult>(where);
        break;
      }
      case LB_DELETESTRING:
        // A deleted selected row leaves no selection, and a selection below it moves up one. The
        // result is the new count.
        if (!valid) return LB_ERR;
        node->items.erase(node->items.begin() + index);
        node->itemData.erase(node->itemData.begin() + index);
        if (node->selection == index) node->selection = -1;
        if (node->selection > index) --node->selection;
        result = count - 1;
        break;
      case LB_RESETCONTENT:
        node->items.clear();
        node->itemData.clear();
        node->selection = -1;
        break;
      case LB_GETCOUNT:
        return count;
      case LB_GETCURSEL:
        return node->selection;
      case LB_SETCURSEL:
        // An index that is out of range, -1 included, clears the selection and returns LB_ERR
        // without notifying.
        node->selection = valid ? index : -1;
        result = valid ? index : LB_ERR;
        break;
      case LB_GETTEXTLEN:
        return valid ? static_cast<plat::LResult>(node->items[at].size()) : LB_ERR;
      case LB_GETTEXT:
        if (!valid || lParam == 0) return LB_ERR;
        // The text and its terminator are copied into the caller's buffer, which must hold
        // LB_GETTEXTLEN plus one bytes.
        std::strcpy(reinterpret_cast<char*>(lParam), node->items[at].c_str());
        return static_cast<plat::LResult>(node->items[at].size());
      case LB_SETITEMDATA:
        if (!valid) return LB_ERR;
        node->itemData[at] = static_cast<std::uintptr_t>(lParam);
        return 0;
      case LB_GETITEMDATA:
        return valid ? static_cast<plat::LResult>(node->itemData[at]) : LB_ERR;
      case LB_FINDSTRINGEXACT:
        return FindExact(node->items, index, reinterpret_cast<const char*>(lParam));
      case LB_GETTOPINDEX:
        // The list never scrolls, so row 0 always starts at y 0.
        return 0;
      case LB_GETITEMRECT: {
        auto* rect = reinterpret_cast<plat::RectRecord*>(lParam);
        if (!valid || !rect) return LB_ERR;
        const int width = node->rect.right - node->rect.left;
        *rect = {0, index * kRowHeight, width, (index + 1) * kRowHeight};
        return 0;
      }
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
      case WM_KEYDOWN:
        // Up and down move the selection, as the user's keys do.
        if (wParam == VK_DOWN) chosen = std::min(node->selection + 1, count - 1);
        if (wParam == VK_UP) chosen = std::max(node->selection - 1, 0);
        moved = wParam == VK_DOWN || wParam == VK_UP;
        break;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        if (notifies) notification = msg == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS;
        break;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        // At y 40 the row is 40 / 16 = 2. A click below the last row keeps the current selection.
        // A double-click only notifies; the button press before it sets the selection.
        chosen = plat::PointFromLParam(lParam).y / kRowHeight;
        if (chosen >= count) chosen = node->selection;
        if (msg == WM_LBUTTONDBLCLK && notifies && chosen >= 0) notification = LBN_DBLCLK;
        moved = msg == WM_LBUTTONDOWN;
        break;
      default:
        byDefault = true;
        break;
    }
    // Windows tells of every click on a row and every arrow key, also when
    // the selection stays where it was.
    if (moved && chosen >= 0) {
      // LBN_SELCHANGE takes the place of any focus or double-click notification gathered above.
      node->selection = chosen;
      if (notifies) notification = LBN_SELCHANGE;
    }
    // Every handled message that did not return early queues a paint, even one that changed
    // nothing.
    if (!byDefault) QueuePaint(tree, hwnd);
  }
  if (byDefault) return DefWindowProc(hwnd, msg, wParam, lParam);
  // A press of the mouse on the list gives it the focus.
  if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) plat::SetFocus(hwnd);
  if (notification) NotifyParent(hwnd, notification);
  return result;
}

}  // namespace headless
