// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The classes that hold a position in a range: progress bars
// ("msctls_progress32") and trackbars ("msctls_trackbar32").
#include <algorithm>

#include "platform/headless/class_support.h"
#include "platform/headless/window_classes.h"
#include "platform/headless/window_tree.h"

namespace headless {
namespace {

int Clamp(const RangeState& range, int position) {
  return std::clamp(position, range.low, std::max(range.low, range.high));
}

}  // namespace

plat::LResult ProgressProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                           plat::LParam lParam) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  WindowNode* node = tree.Find(hwnd);
  if (!node) return 0;
  RangeState& range = node->range;
  switch (msg) {
    case PBM_SETRANGE32: {
      const plat::LResult previous = plat::MakeLParam(range.low, range.high);
      range.low = static_cast<int>(static_cast<std::intptr_t>(wParam));
      range.high = static_cast<int>(lParam);
      range.position = Clamp(range, range.position);
      QueuePaint(tree, hwnd);
      return previous;
    }
    case PBM_SETPOS: {
      const int previous = range.position;
      range.position = Clamp(range, static_cast<int>(static_cast<std::intptr_t>(wParam)));
      QueuePaint(tree, hwnd);
      return previous;
    }
    case PBM_GETPOS:
      return range.position;
    case PBM_GETRANGE:
      return wParam ? range.low : range.high;
    default:
      break;
  }
  lock.unlock();
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

plat::LResult TrackbarProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                           plat::LParam lParam) {
  std::uint32_t scrollCode = 0;
  plat::Hwnd parent = nullptr;
  bool byDefault = false;
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    if (!node) return 0;
    RangeState& range = node->range;
    switch (msg) {
      case TBM_GETPOS:
        return range.position;
      case TBM_GETRANGEMIN:
        return range.low;
      case TBM_GETRANGEMAX:
        return range.high;
      case TBM_SETPOS:
        range.position = Clamp(range, static_cast<int>(lParam));
        if (wParam) QueuePaint(tree, hwnd);
        return 0;
      case TBM_SETRANGEMIN:
        range.low = static_cast<int>(lParam);
        range.position = Clamp(range, range.position);
        if (wParam) QueuePaint(tree, hwnd);
        return 0;
      case TBM_SETRANGEMAX:
        range.high = static_cast<int>(lParam);
        range.position = Clamp(range, range.position);
        if (wParam) QueuePaint(tree, hwnd);
        return 0;
      case TBM_SETTICFREQ:
        range.ticFrequency = static_cast<int>(wParam);
        return 0;
      case TBM_SETPAGESIZE: {
        const int previous = range.pageSize;
        range.pageSize = static_cast<int>(lParam);
        return previous;
      }
      case TBM_SETLINESIZE: {
        const int previous = range.lineSize;
        range.lineSize = static_cast<int>(lParam);
        return previous;
      }
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
      case WM_KEYDOWN: {
        // The keys move the thumb as on Windows and tell the parent with
        // WM_HSCROLL, then TB_ENDTRACK.
        const int page = range.pageSize > 0 ? range.pageSize : std::max(1, (range.high - range.low) / 5);
        int position = range.position;
        switch (wParam) {
          case VK_RIGHT:
          case VK_DOWN:
            position += range.lineSize;
            scrollCode = TB_LINEDOWN;
            break;
          case VK_LEFT:
          case VK_UP:
            position -= range.lineSize;
            scrollCode = TB_LINEUP;
            break;
          case VK_NEXT:
            position += page;
            scrollCode = TB_PAGEDOWN;
            break;
          case VK_PRIOR:
            position -= page;
            scrollCode = TB_PAGEUP;
            break;
          case VK_HOME:
            position = range.low;
            scrollCode = TB_TOP;
            break;
          case VK_END:
            position = range.high;
            scrollCode = TB_BOTTOM;
            break;
          default:
            return 0;
        }
        range.position = Clamp(range, position);
        parent = node->parent;
        QueuePaint(tree, hwnd);
        break;
      }
      default:
        byDefault = true;
        break;
    }
  }
  if (byDefault) return DefWindowProc(hwnd, msg, wParam, lParam);
  if (parent) {
    const auto position = plat::SendMessage(hwnd, TBM_GETPOS, 0, 0);
    plat::SendMessage(parent, WM_HSCROLL, plat::MakeWParam(scrollCode, static_cast<unsigned>(position)),
                      reinterpret_cast<plat::LParam>(hwnd));
    plat::SendMessage(parent, WM_HSCROLL, TB_ENDTRACK, reinterpret_cast<plat::LParam>(hwnd));
  }
  return 0;
}

}  // namespace headless
