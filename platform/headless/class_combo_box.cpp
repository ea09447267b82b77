// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The "ComboBox" class as a drop-down list (CBS_DROPDOWNLIST), with its
// owner-drawn form (CBS_OWNERDRAWFIXED) that its parent draws, and as an
// edit field with a drop-down list (CBS_DROPDOWN): the field keeps its text
// in the node as an edit does, and a chosen item's text replaces it.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/headless/class_support.h"
#include "platform/headless/edit_field.h"
#include "platform/headless/graphics.h"
#include "platform/headless/window_classes.h"
#include "platform/headless/window_tree.h"

namespace headless {

// Lengths must match first, so a prefix never matches; bytes are compared through tolower as
// unsigned values.
bool SameTextIgnoringCase(const std::string& a, const char* b) {
  const std::size_t length = std::strlen(b);
  return a.size() == length &&
         std::equal(a.begin(), a.end(), b, [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// Checks every item once, starting just after `after` and wrapping round; an out-of-range `after`
// such as -1 starts at item 0. Example: 4 items and after 2 check 3, 0, 1, 2. Returns -1 for a
// null text or an empty list.
int FindExact(const std::vector<std::string>& items, int after, const char* text) {
  const int count = static_cast<int>(items.size());
  if (!text || count == 0) return -1;
  const int start = after < 0 || after >= count ? count - 1 : after;
  for (int step = 1; step <= count; ++step) {
    const int at = (start + step) % count;
    if (SameTextIgnoringCase(items[static_cast<std::size_t>(at)], text)) return at;
  }
  return -1;
}

namespace {

// With this bit the parent draws the chosen item during WM_PAINT.
bool OwnerDrawn(const WindowNode& node) { return (node.style & CBS_OWNERDRAWFIXED) != 0; }

// The type is the low bits under the CBS_DROPDOWNLIST mask; only a CBS_DROPDOWN box, which has an
// edit field, counts as editable, while a drop-down list, whose bits include CBS_DROPDOWN's, does
// not.
bool Editable(const WindowNode& node) {
  return (node.style & CBS_DROPDOWNLIST) == CBS_DROPDOWN;
}

// The edit field shows the chosen item, all of it selected, or nothing.
void ShowChosenItem(WindowNode& node) {
  // With no item chosen the field is emptied; the selection then spans the whole text, from 0 to
  // its length.
  node.text = node.selection >= 0 ? node.items[static_cast<std::size_t>(node.selection)] : "";
  node.selectionStart = 0;
  node.selectionEnd = static_cast<int>(node.text.size());
}

// The 3-D edge the box draws round itself and the width of its drop-down
// button.
constexpr int kEdge = 3;
constexpr int kButtonWidth = 17;

int FontHeight(const WindowNode& node) {
  return FontDescriptionOf(node.font).value_or(SystemFontDescription()).height;
}

// Where the box shows the chosen item: inside its edge, left of the button.
plat::Rect SelectionField(const WindowNode& node) {
  // A height set with CB_SETITEMHEIGHT(-1) wins over the font's. Example: a box 120 wide with a
  // 13-pixel font gives {3, 3, 100, 16}; the right edge never falls left of 3.
  const int height = node.fieldHeight > 0 ? node.fieldHeight : FontHeight(node);
  return {kEdge, kEdge, std::max(kEdge, node.rect.Width() - kEdge - kButtonWidth), kEdge + height};
}

plat::LResult ItemHeightMessage(WindowNode& node, std::uint32_t msg, plat::WParam wParam,
                                plat::LParam lParam) {
  // wParam -1 addresses the selection field; any other value sets the one height shared by all
  // list items.
  const bool field = static_cast<std::intptr_t>(wParam) == -1;
  int& height = field ? node.fieldHeight : node.itemHeight;
  // A height never set (0) reads back as the font's height.
  if (msg == CB_GETITEMHEIGHT) return height > 0 ? height : FontHeight(node);
  // Only heights from 1 to 255 are accepted; others return CB_ERR and leave the stored height
  // unchanged.
  if (lParam <= 0 || lParam > 255) return CB_ERR;
  height = static_cast<int>(lParam);
  return 0;
}

// For most messages wParam is an item index; items and itemData are kept the same length, one data
// value per item.
plat::LResult ItemMessage(WindowNode& node, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam) {
  const int count = static_cast<int>(node.items.size());
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  const bool valid = index >= 0 && index < count;
  const auto at = static_cast<std::size_t>(index);
  switch (msg) {
    case CB_ADDSTRING:
      node.items.emplace_back(lParam ? reinterpret_cast<const char*>(lParam) : "");
      node.itemData.push_back(0);
      // Appends without sorting and returns the new index, which is the count before adding.
      return count;
    case CB_INSERTSTRING: {
      // An index of -1 or past the end appends. The selection moves up when the insert lands at or
      // before it: with a, b, c and c chosen (2), inserting at 1 makes it 3, still c.
      const std::size_t where = index < 0 || index > count ? static_cast<std::size_t>(count) : at;
      node.items.insert(node.items.begin() + static_cast<std::ptrdiff_t>(where),
                        lParam ? reinterpret_cast<const char*>(lParam) : "");
      node.itemData.insert(node.itemData.begin() + static_cast<std::ptrdiff_t>(where), 0);
      if (node.selection >= static_cast<int>(where)) ++node.selection;
      return static_cast<plat::LResult>(where);
    }
    case CB_DELETESTRING:
      if (!valid) return CB_ERR;
      node.items.erase(node.items.begin() + index);
      node.itemData.erase(node.itemData.begin() + index);
      // Deleting the chosen item leaves none chosen; deleting one before it shifts the selection
      // down by one. Returns the count left.
      if (node.selection == index) node.selection = -1;
      if (node.selection > index) --node.selection;
      return count - 1;
    case CB_RESETCONTENT:
      node.items.clear();
      node.itemData.clear();
      node.selection = -1;
      return 0;
    case CB_GETCOUNT:
      return count;
    case CB_GETCURSEL:
      return node.selection;
    case CB_SETCURSEL:
      // An index out of range, such as -1, clears the choice and returns CB_ERR.
      node.selection = valid ? index : -1;
      return valid ? index : CB_ERR;
    case CB_GETLBTEXTLEN:
      return valid ? static_cast<plat::LResult>(node.items[at].size()) : CB_ERR;
    case CB_GETLBTEXT:
      if (!valid || lParam == 0) return CB_ERR;
      // Copies the text and its terminator, so the caller's buffer must hold CB_GETLBTEXTLEN + 1
      // bytes.
      std::strcpy(reinterpret_cast<char*>(lParam), node.items[at].c_str());
      return static_cast<plat::LResult>(node.items[at].size());
    case CB_SETITEMDATA:
      if (!valid) return CB_ERR;
      node.itemData[at] = static_cast<std::uintptr_t>(lParam);
      return 0;
    case CB_GETITEMDATA:
      return valid ? static_cast<plat::LResult>(node.itemData[at]) : CB_ERR;
    case CB_FINDSTRINGEXACT:
      // Here wParam is the index to search after, not an item to read.
      return FindExact(node.items, index, reinterpret_cast<const char*>(lParam));
    default:
      return 0;
  }
}

bool IsItemMessage(std::uint32_t msg) {
  switch (msg) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_DELETESTRING:
    case CB_RESETCONTENT:
    case CB_GETCOUNT:
    case CB_GETCURSEL:
    case CB_SETCURSEL:
    case CB_GETLBTEXTLEN:
    case CB_GETLBTEXT:
    case CB_SETITEMDATA:
    case CB_GETITEMDATA:
    case CB_FINDSTRINGEXACT:
      return true;
    default:
      return false;
  }
}

// The messages that change what the box holds or shows; only these queue a paint.
bool ChangesItems(std::uint32_t msg) {
  switch (msg) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_DELETESTRING:
    case CB_RESETCONTENT:
    case CB_SETCURSEL:
    case CB_SETITEMDATA:
      return true;
    default:
      return false;
  }
}

}  // namespace

plat::LResult ComboBoxProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                           plat::LParam lParam) {
  // The kernel lock is held only in the block below; notices, painting and the default procedure
  // run after it ends, steered by these flags.
  bool selectionChanged = false;
  bool textChanged = false;
  bool byDefault = false;
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    if (!node) return 0;
    if (IsItemMessage(msg)) {
      const plat::LResult result = ItemMessage(*node, msg, wParam, lParam);
      // In an editable box a new choice or an emptied list rewrites the field; adding or deleting
      // items leaves the typed text as it is.
      if (Editable(*node) && (msg == CB_SETCURSEL || msg == CB_RESETCONTENT)) {
        ShowChosenItem(*node);
      }
      // Only a change shows; a question (which an owner that draws the
      // items asks while drawing) must not ask for another paint.
      if (ChangesItems(msg)) QueuePaint(tree, hwnd);
      return result;
    }
    if (msg == CB_SETITEMHEIGHT || msg == CB_GETITEMHEIGHT) {
      const plat::LResult result = ItemHeightMessage(*node, msg, wParam, lParam);
      if (msg == CB_SETITEMHEIGHT) QueuePaint(tree, hwnd);
      return result;
    }
    const bool editable = Editable(*node);
    // An editable box reports its field text; a drop-down list reports the chosen item's text, or
    // an empty string.
    const std::string shown =
        editable ? node->text
        : node->selection >= 0 ? node->items[static_cast<std::size_t>(node->selection)]
                               : "";
    switch (msg) {
      case WM_GETTEXT:
        return CopyText(shown, wParam, lParam);
      case WM_GETTEXTLENGTH:
        return static_cast<plat::LResult>(shown.size());
      case WM_GETDLGCODE:
        // DLGC_HASSETSEL is given only by the editable type, which has a text selection.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (editable ? DLGC_HASSETSEL : 0);
      case WM_SETTEXT:
        // A drop-down list has no field text of its own, so WM_SETTEXT goes to DefWindowProc.
        if (!editable) {
          byDefault = true;
          break;
        }
        node->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        // New text leaves the caret at the start with nothing selected.
        node->selectionStart = node->selectionEnd = 0;
        textChanged = true;
        QueuePaint(tree, hwnd);
        break;
      case WM_CHAR:
        // Typing changes the field and leaves no item chosen.
        if (!editable) {
          byDefault = true;
        } else if (TypeIntoField(*node, static_cast<std::uint32_t>(wParam)) == Typed::Changed) {
          node->selection = -1;
          textChanged = true;
          QueuePaint(tree, hwnd);
        }
        break;
      case CB_LIMITTEXT:
        // A limit of 0 is stored as 0x7FFFFFFE; any other value is stored as given.
        node->textLimit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(wParam);
        return 1;
      case WM_KEYDOWN: {
        // Up and down choose the previous and next item without opening the
        // list.
        const int count = static_cast<int>(node->items.size());
        int next = node->selection;
        // Down stops at the last item, and with an empty list it gives -1, which the check below
        // ignores. Up from no choice goes to item 0 and otherwise stops at 0. Example: 3 items
        // with 2 chosen, Down keeps 2, so nothing changes or notifies.
        if (wParam == VK_DOWN) next = std::min(node->selection + 1, count - 1);
        if (wParam == VK_UP) next = node->selection < 0 ? 0 : std::max(node->selection - 1, 0);
        if (next != node->selection && next >= 0) {
          node->selection = next;
          if (editable) ShowChosenItem(*node);
          selectionChanged = true;
          QueuePaint(tree, hwnd);
        }
        break;
      }
      case WM_PAINT:
        // Painting happens below, after the lock is released.
        break;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        // A focused box shows its item highlighted.
        QueuePaint(tree, hwnd);
        break;
      default:
        byDefault = true;
        break;
    }
  }
  if (byDefault) return DefWindowProc(hwnd, msg, wParam, lParam);
  // CBN_SELCHANGE comes here only from the arrow keys; CB_SETCURSEL returned above without a
  // notice.
  if (selectionChanged) NotifyParent(hwnd, CBN_SELCHANGE);
  // Before the new text shows and after.
  if (textChanged) {
    NotifyParent(hwnd, CBN_EDITUPDATE);
    NotifyParent(hwnd, CBN_EDITCHANGE);
  }
  // WM_SETTEXT on an editable box reports success with 1; a drop-down list's went to DefWindowProc
  // above.
  if (msg == WM_SETTEXT) return 1;
  if (msg == WM_PAINT) {
    int selection = -1;
    std::uintptr_t data = 0;
    bool ownerDrawn = false;
    // ODS_COMBOBOXEDIT tells the owner it draws the box's field rather than an item of an open
    // list.
    std::uint32_t state = ODS_COMBOBOXEDIT;
    plat::Rect field;
    {
      auto lock = Kernel::Get().Acquire();
      WindowNode* node = WindowTree::Get().Find(hwnd);
      if (!node) return 0;
      ownerDrawn = OwnerDrawn(*node);
      selection = node->selection;
      // The selection indexes itemData, so the data is read while the lock still holds both.
      if (selection >= 0) data = node->itemData[static_cast<std::size_t>(selection)];
      if (node->thread->focus == hwnd) state |= ODS_SELECTED;
      field = SelectionField(*node);
    }
    // The parent draws the chosen item in the box (an item id of -1 when
    // nothing is chosen), highlighted while the box has the focus.
    if (ownerDrawn) {
      // A box that is not owner-drawn paints nothing in this procedure.
      PaintOwnerDrawn(hwnd, ODT_COMBOBOX, static_cast<std::uint32_t>(selection), state, data,
                      &field);
    }
  }
  return 0;
}

}  // namespace headless
