// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// Default processing of dialogs and of the standard controls: the state a
// Windows control keeps, driven by the same messages.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/headless/window_tree.h"

namespace headless {
namespace {

// Compares case-insensitively and requires equal lengths. Each char goes through unsigned char
// before tolower.
bool SameText(const std::string& a, const char* b) {
  const std::size_t length = std::strlen(b);
  return a.size() == length &&
         std::equal(a.begin(), a.end(), b, [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

plat::LResult CopyText(const std::string& text, plat::WParam size, plat::LParam buffer) {
  if (size == 0 || buffer == 0) return 0;
  const std::size_t copied = std::min<std::size_t>(text.size(), size - 1);
  auto* out = reinterpret_cast<char*>(buffer);
  std::memcpy(out, text.data(), copied);
  out[copied] = '\0';
  return static_cast<plat::LResult>(copied);
}

// Unchecks the other radio buttons of `hwnd`'s group (the run of siblings
// that starts at a WS_GROUP control).
void UncheckGroup(WindowTree& tree, WindowNode& node) {
  WindowNode* parent = tree.Find(node.parent);
  if (!parent) return;
  const auto& siblings = parent->children;
  const auto self = std::find(siblings.begin(), siblings.end(), node.hwnd);
  auto first = self;
  while (first != siblings.begin() && !(tree.Find(*first)->style & WS_GROUP)) --first;
  // first has been walked back to the nearest WS_GROUP sibling at or before this one, or to the
  // first child. The loop stops at the next WS_GROUP sibling. With siblings A (WS_GROUP), B, C and
  // D (WS_GROUP), clicking C unchecks A and B and leaves D alone.
  for (auto it = first; it != siblings.end(); ++it) {
    WindowNode* sibling = tree.Find(*it);
    if (it != first && (sibling->style & WS_GROUP)) break;
    if (sibling->cls == NodeClass::RadioButton && sibling != &node) sibling->checked = false;
  }
}

plat::LResult ClickButton(plat::Hwnd hwnd) {
  plat::Hwnd parent = nullptr;
  int id = 0;
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    // A disabled or hidden button does nothing: no state change and no WM_COMMAND.
    if (!node || !node->Enabled() || !node->Visible()) return 0;
    // A check box toggles. A radio button becomes checked and its group-mates are unchecked.
    if (node->cls == NodeClass::CheckBox) node->checked = !node->checked;
    if (node->cls == NodeClass::RadioButton) {
      node->checked = true;
      UncheckGroup(tree, *node);
    }
    parent = node->parent;
    id = node->id;
  }
  // The parent hears BN_CLICKED with the id in the low word, sent after the lock is released.
  plat::SendMessage(parent, WM_COMMAND, plat::MakeWParam(static_cast<unsigned>(id), BN_CLICKED),
                    reinterpret_cast<plat::LParam>(hwnd));
  return 0;
}

plat::LResult ComboMessage(WindowNode& node, std::uint32_t msg, plat::WParam wParam,
                           plat::LParam lParam) {
  const int count = static_cast<int>(node.items.size());
  const int index = static_cast<int>(wParam);
  switch (msg) {
    case CB_ADDSTRING:
      // Items are appended. The return value is the new item's index, which is the count before
      // adding.
      node.items.emplace_back(lParam ? reinterpret_cast<const char*>(lParam) : "");
      return count;
    case CB_RESETCONTENT:
      node.items.clear();
      node.selection = -1;
      return 0;
    case CB_GETCOUNT:
      return count;
    case CB_GETCURSEL:
      return node.selection;
    case CB_SETCURSEL:
      // An index out of range clears the selection and returns CB_ERR. An index of -1 also clears
      // it but returns -1.
      node.selection = index >= 0 && index < count ? index : -1;
      return node.selection == index ? index : CB_ERR;
    case CB_GETLBTEXTLEN:
      return index >= 0 && index < count
                 ? static_cast<plat::LResult>(node.items[static_cast<std::size_t>(index)].size())
                 : CB_ERR;
    case CB_GETLBTEXT:
      if (index < 0 || index >= count || lParam == 0) return CB_ERR;
      std::strcpy(reinterpret_cast<char*>(lParam), node.items[static_cast<std::size_t>(index)].c_str());
      return static_cast<plat::LResult>(node.items[static_cast<std::size_t>(index)].size());
    case CB_FINDSTRINGEXACT: {
      if (lParam == 0 || count == 0) return CB_ERR;
      // The search begins after index and wraps. An index out of range starts at item 0; with 4
      // items and index 2, it checks 3, 0, 1, 2.
      const int start = index < 0 || index >= count ? count - 1 : index;
      for (int step = 1; step <= count; ++step) {
        const int at = (start + step) % count;
        if (SameText(node.items[static_cast<std::size_t>(at)],
                     reinterpret_cast<const char*>(lParam))) {
          return at;
        }
      }
      return CB_ERR;
    }
    default:
      return 0;
  }
}

}  // namespace

plat::LResult DefaultWindowProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                                plat::LParam lParam) {
  // BM_CLICK is handled first because ClickButton takes the lock itself.
  if (msg == BM_CLICK) return ClickButton(hwnd);
  NodeClass cls;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node) return 0;
    cls = node->cls;
    switch (msg) {
      case WM_SETTEXT:
        node->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        // Unlike DefWindowProc, setting text here queues no repaint.
        return 1;
      case WM_GETTEXT:
        return CopyText(node->text, wParam, lParam);
      case WM_GETTEXTLENGTH:
        return static_cast<plat::LResult>(node->text.size());
      case BM_GETCHECK:
        return node->checked ? BST_CHECKED : BST_UNCHECKED;
      case BM_SETCHECK:
        // Any value other than BST_CHECKED unchecks.
        node->checked = wParam == BST_CHECKED;
        return 0;
      case EM_LIMITTEXT:
        node->textLimit = static_cast<int>(wParam);
        return 0;
      case EM_SETREADONLY:
        node->readOnly = wParam != 0;
        return 1;
      case EM_SETPASSWORDCHAR:
        node->passwordChar = static_cast<char>(wParam);
        return 0;
      default:
        break;
    }
    // Combo messages are matched by value range, so only combo boxes reach ComboMessage. A message
    // in that range it doesn't handle returns 0.
    if (node->cls == NodeClass::ComboBox && msg >= CB_ADDSTRING && msg <= CB_FINDSTRINGEXACT) {
      return ComboMessage(*node, msg, wParam, lParam);
    }
  }
  // WM_CLOSE is acted on after the lock is released. A dialog gets IDCANCEL with no control handle
  // in lParam.
  if (msg == WM_CLOSE) {
    // A dialog treats closing as Cancel; any other window goes away.
    if (cls == NodeClass::Dialog) {
      plat::SendMessage(hwnd, WM_COMMAND, plat::MakeWParam(IDCANCEL, BN_CLICKED), 0);
    } else {
      plat::DestroyWindow(hwnd);
    }
  }
  // Any message not handled above returns 0.
  return 0;
}

}  // namespace headless
