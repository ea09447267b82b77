// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The "Edit" class: a single-line edit box with a selection, a text limit,
// read-only and digits-only modes, a password character and a balloon tip.
#include <algorithm>
#include <cctype>

#include "platform/headless/class_support.h"
#include "platform/headless/edit_field.h"
#include "platform/headless/window_classes.h"
#include "platform/headless/window_tree.h"

namespace headless {
namespace {

// Read-only boxes ignore the key and keep any balloon. Otherwise the balloon is hidden first, so a
// tip from a refused key goes away at the next key. ES_NUMBER refuses only non-digits from 0x20 to
// 0xFF: 'a' (0x61) is refused, '5' (0x35) is typed, and a control code such as 0x08 goes on to
// TypeIntoField.
Typed TypeCharacter(WindowNode& node, std::uint32_t character) {
  if (node.style & ES_READONLY) return Typed::Nothing;
  node.balloon.shown = false;
  if ((node.style & ES_NUMBER) && character >= 0x20 && character <= 0xFF &&
      !std::isdigit(static_cast<int>(character))) {
    // Windows explains in a balloon why the key did nothing.
    node.balloon = {true, "Unacceptable Character", "You can only type a number here.", TTI_ERROR};
    return Typed::Refused;
  }
  return TypeIntoField(node, character);
}

}  // namespace

plat::LResult EditProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                       plat::LParam lParam) {
  // The notification and result are only gathered while the lock is held. NotifyParent runs after
  // the lock's scope ends, so the parent's handler runs with the lock released.
  unsigned notification = 0;
  plat::LResult result = 0;
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    // A handle not in the tree gets 0 and no default processing.
    if (!node) return 0;
    switch (msg) {
      case WM_SETTEXT:
        // A null text empties the box, and the caret goes back to the start.
        node->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        node->selectionStart = node->selectionEnd = 0;
        QueuePaint(tree, hwnd);
        // Windows tells the parent of every change, also one by program.
        notification = EN_CHANGE;
        result = 1;
        break;
      case WM_CHAR:
        // Full notifies EN_MAXTEXT. Refused and Nothing notify nothing, but a paint is still
        // queued.
        switch (TypeCharacter(*node, static_cast<std::uint32_t>(wParam))) {
          case Typed::Changed:
            notification = EN_CHANGE;
            break;
          case Typed::Full:
            notification = EN_MAXTEXT;
            break;
          default:
            break;
        }
        QueuePaint(tree, hwnd);
        break;
      case WM_KEYDOWN:
        // With no selection, Delete first widens it by one character after the caret. For "abc"
        // with the caret at 1, the selection becomes 1..2 and the text becomes "ac". At the end of
        // the text nothing is removed and nothing is notified. ClampSelection runs first so the
        // comparison uses in-range values.
        if (wParam == VK_DELETE && !(node->style & ES_READONLY)) {
          ClampSelection(*node);
          if (node->selectionStart == node->selectionEnd &&
              node->selectionEnd < static_cast<int>(node->text.size())) {
            ++node->selectionEnd;
          }
          if (node->selectionStart != node->selectionEnd) {
            ReplaceSelection(*node, "");
            notification = EN_CHANGE;
          }
        } else if (wParam == VK_HOME || wParam == VK_END) {
          // Home and End work in read-only boxes too. They collapse the selection without
          // notifying or queueing a paint.
          node->selectionStart = node->selectionEnd = wParam == VK_HOME ? 0 : static_cast<int>(node->text.size());
        }
        break;
      case EM_SETSEL: {
        // wParam goes through intptr_t so that -1 stays negative. A start of -1 collapses the
        // selection to its end. An end of -1 means the end of the text. A reversed pair such as
        // (5, 2) becomes 2..5.
        const int start = static_cast<int>(static_cast<std::intptr_t>(wParam));
        const int end = static_cast<int>(lParam);
        if (start < 0) {
          node->selectionStart = node->selectionEnd;
        } else {
          node->selectionStart = start;
          node->selectionEnd = end < 0 ? static_cast<int>(node->text.size()) : end;
          if (node->selectionEnd < node->selectionStart) std::swap(node->selectionStart, node->selectionEnd);
        }
        ClampSelection(*node);
        return 0;
      }
      case EM_GETSEL:
        if (wParam) *reinterpret_cast<std::uint32_t*>(wParam) = static_cast<std::uint32_t>(node->selectionStart);
        if (lParam) *reinterpret_cast<std::uint32_t*>(lParam) = static_cast<std::uint32_t>(node->selectionEnd);
        // The start and end are written to whichever out pointers are given, and both are also
        // packed into the result.
        return static_cast<plat::LResult>(plat::MakeWParam(static_cast<unsigned>(node->selectionStart),
                                                           static_cast<unsigned>(node->selectionEnd)));
      case EM_REPLACESEL:
        // EN_CHANGE is sent whatever was replaced, and read-only is not checked here.
        ReplaceSelection(*node, lParam ? reinterpret_cast<const char*>(lParam) : "");
        notification = EN_CHANGE;
        QueuePaint(tree, hwnd);
        break;
      case EM_LIMITTEXT:
        // A zero limit is replaced by a fixed large maximum; any other value is taken as is.
        node->textLimit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(wParam);
        return 0;
      case EM_GETLIMITTEXT:
        return Limit(*node);
      case EM_SETREADONLY:
        node->style = wParam ? node->style | ES_READONLY : node->style & ~ES_READONLY;
        QueuePaint(tree, hwnd);
        return 1;
      case EM_SETPASSWORDCHAR:
        // A zero character also clears ES_PASSWORD. The read-back goes through unsigned char so
        // characters above 0x7F come back non-negative.
        node->passwordChar = static_cast<char>(wParam);
        node->style = wParam ? node->style | ES_PASSWORD : node->style & ~ES_PASSWORD;
        return 0;
      case EM_GETPASSWORDCHAR:
        return static_cast<unsigned char>(node->passwordChar);
      case EM_SHOWBALLOONTIP: {
        const auto* balloon = reinterpret_cast<const BalloonRecord*>(lParam);
        if (!balloon) return 0;
        // A null title or text becomes empty; a null record returns 0 and leaves the balloon as it
        // was.
        node->balloon = {true, balloon->title ? balloon->title : "", balloon->text ? balloon->text : "",
                         balloon->icon};
        return 1;
      }
      case EM_HIDEBALLOONTIP:
        node->balloon.shown = false;
        return 1;
      case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      case WM_SETFOCUS:
        notification = EN_SETFOCUS;
        break;
      case WM_KILLFOCUS:
        // Losing the focus hides any balloon.
        node->balloon.shown = false;
        notification = EN_KILLFOCUS;
        break;
      default:
        break;
    }
  }
  // Any message that notifies returns its own result and skips DefWindowProc: 1 for WM_SETTEXT, 0
  // otherwise.
  if (notification) {
    NotifyParent(hwnd, notification);
    return result;
  }
  // These messages are handled here even when they notify nothing, such as a refused key or Home.
  // They return 0 instead of falling through to default processing.
  switch (msg) {
    case WM_CHAR:
    case WM_KEYDOWN:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case EM_REPLACESEL:
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace headless
