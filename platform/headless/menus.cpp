// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// Pop-up menus: records behind menu handles, and Track shown as a window
// of the menu class ("#32768") that keys drive as on Windows: up and down
// move over the items (passing separators), Enter chooses, Escape closes.
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "platform/headless/display_list.h"
#include "platform/headless/menu_records.h"
#include "platform/headless/window_classes.h"
#include "platform/headless/window_tree.h"
#include "platform/menu.h"
#include "platform/message_loop.h"

namespace headless {
namespace {

// `popup` is the handle of a submenu record, which Destroy frees along with this menu.
struct MenuEntry {
  int command = 0;
  std::string text;
  std::uint32_t flags = 0;
  std::uintptr_t itemData = 0;
  plat::MenuHandle popup = nullptr;
};

struct MenuRecord {
  std::vector<MenuEntry> items;
};

// Menu records are guarded by this mutex, not by the kernel lock. Handles start above 0x2000, grow
// by 8 and are never reused.
struct Menus {
  std::mutex mutex;
  std::map<plat::MenuHandle, std::unique_ptr<MenuRecord>> records;
  std::uintptr_t last = 0x2000;
};

Menus& All() {
  static Menus menus;
  return menus;
}

// The caller must hold All().mutex.
MenuRecord* Find(plat::MenuHandle menu) {
  auto it = All().records.find(menu);
  return it == All().records.end() ? nullptr : it->second.get();
}

// Declared ahead because Build and EntryOf call each other for submenus.
plat::MenuHandle Build(std::span<const plat::MenuItem> items);

// A null text becomes an empty string, and item data starts at 0.
MenuEntry EntryOf(const plat::MenuItem& item) {
  MenuEntry entry{item.command, item.text ? item.text : "", item.flags, 0, nullptr};
  if (!item.popup.empty()) entry.popup = Build(item.popup);
  return entry;
}

// Submenus are built before their parent, so they get the smaller handles. For a menu with one
// popup, the popup gets 0x2008 and the outer menu 0x2010. The caller holds the menu mutex.
plat::MenuHandle Build(std::span<const plat::MenuItem> items) {
  auto record = std::make_unique<MenuRecord>();
  for (const plat::MenuItem& item : items) record->items.push_back(EntryOf(item));
  Menus& menus = All();
  menus.last += 8;
  auto handle = reinterpret_cast<plat::MenuHandle>(menus.last);
  menus.records.emplace(handle, std::move(record));
  return handle;
}

// Submenus are freed recursively before the menu itself; an unknown handle is ignored.
void Destroy(plat::MenuHandle menu) {
  MenuRecord* record = Find(menu);
  if (!record) return;
  for (const MenuEntry& entry : record->items) {
    if (entry.popup) Destroy(entry.popup);
  }
  All().records.erase(menu);
}

// The item with `command`, searching submenus.
MenuEntry* EntryWith(plat::MenuHandle menu, int command) {
  // Depth-first in item order, so a match inside a submenu beats any later item of the parent.
  // Popup entries and separators never match themselves.
  MenuRecord* record = Find(menu);
  if (!record) return nullptr;
  for (MenuEntry& entry : record->items) {
    if (entry.popup) {
      if (MenuEntry* inner = EntryWith(entry.popup, command)) return inner;
    } else if (entry.command == command && !(entry.flags & MF_SEPARATOR)) {
      return &entry;
    }
  }
  return nullptr;
}

plat::MenuItemState StateOf(const MenuEntry& entry) {
  // MF_POPUP is reported for every entry with a submenu, whatever its stored flags hold.
  return {entry.command, entry.text, entry.flags | (entry.popup ? MF_POPUP : 0)};
}

bool Choosable(const MenuEntry& entry) {
  return !(entry.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) && !entry.popup;
}

// The keys stop on every item but a separator, greyed ones too, as on
// Windows.
bool Reachable(const MenuEntry& entry) { return !(entry.flags & MF_SEPARATOR); }

// Returns a copy made under the mutex, so callers can use the items after the lock is gone.
std::vector<MenuEntry> ItemsOf(plat::MenuHandle menu) {
  std::lock_guard guard(All().mutex);
  MenuRecord* record = Find(menu);
  return record ? record->items : std::vector<MenuEntry>{};
}

constexpr int kSystemItemHeight = 18;
constexpr int kSystemMenuWidth = 160;

// Lets the owner measure and draw the owner-drawn items into the menu
// window's display list, as Windows does: every item as wide as the widest,
// the highlighted one (a position, or -1) selected. The menu window takes
// the size of its items.
void PaintOwnerDrawnItems(plat::Hwnd menuWindow, plat::Hwnd owner,
                          const std::vector<MenuEntry>& items, int highlight) {
  // Every item starts at the default height, so items that are not owner-drawn still take a row of
  // 18. The owner fills in width and height on WM_MEASUREITEM, and the width never drops below
  // 160.
  std::vector<plat::MeasureItemRecord> sizes(items.size());
  int width = kSystemMenuWidth;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuEntry& entry = items[i];
    sizes[i] = {ODT_MENU, 0, static_cast<std::uint32_t>(entry.command), 0, kSystemItemHeight,
                entry.itemData};
    if (!(entry.flags & MF_OWNERDRAW)) continue;
    // Sent with no lock held; the owner's handler runs before measuring goes on.
    plat::SendMessage(owner, WM_MEASUREITEM, 0, reinterpret_cast<plat::LParam>(&sizes[i]));
    width = std::max(width, static_cast<int>(sizes[i].width));
  }
  Canvas canvas;
  int top = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuEntry& entry = items[i];
    // Items stack from the top. With heights 18 and 24, the rects are 0 to 18 and 18 to 42, and
    // the window ends up 42 high.
    const int height = static_cast<int>(sizes[i].height);
    if (entry.flags & MF_OWNERDRAW) {
      plat::DrawItemRecord draw{};
      draw.type = ODT_MENU;
      draw.itemId = static_cast<std::uint32_t>(entry.command);
      draw.action = ODA_DRAWENTIRE;
      draw.state = (entry.flags & MF_GRAYED ? ODS_GRAYED : 0) | (entry.flags & MF_DISABLED ? ODS_DISABLED : 0) |
                   (entry.flags & MF_CHECKED ? ODS_CHECKED : 0) |
                   (static_cast<int>(i) == highlight ? ODS_SELECTED : 0);
      draw.dc = ToDeviceContext(canvas);
      draw.rect = {0, top, width, top + height};
      draw.itemData = entry.itemData;
      plat::SendMessage(owner, WM_DRAWITEM, 0, reinterpret_cast<plat::LParam>(&draw));
    }
    top += height;
  }
  // The window keeps its position and only its right and bottom edges move. If the window is
  // already gone, the drawing is dropped.
  auto lock = Kernel::Get().Acquire();
  if (WindowNode* node = WindowTree::Get().Find(menuWindow)) {
    node->displayList = std::move(canvas.commands);
    node->rect.right = node->rect.left + width;
    node->rect.bottom = node->rect.top + top;
  }
}

bool HasOwnerDrawnItems(const std::vector<MenuEntry>& items) {
  return std::any_of(items.begin(), items.end(),
                     [](const MenuEntry& e) { return (e.flags & MF_OWNERDRAW) != 0; });
}

// Sets the fields that Track's message loop checks. The caller holds the kernel lock and calls
// WakeReady afterwards.
void EndMenu(WindowNode& node, int command) {
  node.menuChosen = command;
  node.menuEnded = true;
}

}  // namespace

std::vector<plat::MenuItemState> MenuItemsOf(plat::MenuHandle menu) {
  std::vector<plat::MenuItemState> states;
  for (const MenuEntry& entry : ItemsOf(menu)) states.push_back(StateOf(entry));
  return states;
}

// Handles only WM_KEYDOWN. The menu handle is read under the kernel lock, and the items are copied
// under the menu mutex with the kernel lock released. The node is then looked up again, since the
// window may have been destroyed in between.
plat::LResult MenuProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam) {
  if (msg != WM_KEYDOWN) return DefWindowProc(hwnd, msg, wParam, lParam);
  plat::MenuHandle menu = nullptr;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node) return 0;
    menu = node->menu;
  }
  const std::vector<MenuEntry> items = ItemsOf(menu);
  plat::Hwnd owner = nullptr;
  int moved = -1;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node) return 0;
    const int count = static_cast<int>(items.size());
    switch (wParam) {
      case VK_DOWN:
      case VK_UP: {
        // A step of count - 1 modulo count moves back one item: with 4 items, Up from 0 goes to 3.
        // With nothing highlighted, Down starts from the last item so its first step lands on item
        // 0, and Up starts from 0 so it lands on the last item.
        const int step = wParam == VK_DOWN ? 1 : count - 1;
        int at = node->menuHighlight < 0 ? (wParam == VK_DOWN ? count - 1 : 0) : node->menuHighlight;
        // At most `count` tries, so a menu of separators only leaves the highlight as it was. With
        // no items the loop does not run.
        for (int tries = 0; tries < count; ++tries) {
          at = (at + step) % count;
          if (Reachable(items[static_cast<std::size_t>(at)])) {
            // `moved` is set only when the highlight changes, so a key that stays on the same item
            // causes no repaint.
            if (at != node->menuHighlight) moved = at;
            node->menuHighlight = at;
            break;
          }
        }
        break;
      }
      case VK_RETURN:
        // Enter on a greyed item closes the menu with nothing chosen.
        if (node->menuHighlight >= 0) {
          const MenuEntry& entry = items[static_cast<std::size_t>(node->menuHighlight)];
          // Enter on an item that opens a submenu does nothing, and the menu stays open.
          if (!entry.popup) EndMenu(*node, Choosable(entry) ? entry.command : 0);
        }
        break;
      case VK_ESCAPE:
        EndMenu(*node, 0);
        break;
      default:
        break;
    }
    owner = node->owner;
    // Wakes Track's message loop so that it checks `menuEnded` again.
    Kernel::Get().WakeReady();
  }
  // The owner draws the items again with the new one highlighted.
  if (moved >= 0 && HasOwnerDrawnItems(items)) PaintOwnerDrawnItems(hwnd, owner, items, moved);
  return 0;
}

}  // namespace headless

namespace plat {

using headless::Kernel;
using headless::WindowNode;
using headless::WindowTree;

Menu::Menu(std::span<const MenuItem> items) {
  std::lock_guard guard(headless::All().mutex);
  handle_ = headless::Build(items);
}

Menu::~Menu() {
  if (!handle_) return;
  std::lock_guard guard(headless::All().mutex);
  headless::Destroy(handle_);
}

bool Menu::ModifyItem(int command, const char* text, std::uint32_t flags, std::uintptr_t itemData) {
  std::lock_guard guard(headless::All().mutex);
  headless::MenuEntry* entry = headless::EntryWith(handle_, command);
  if (!entry) return false;
  entry->text = text ? text : "";
  // MF_BYPOSITION is never stored in an item's flags.
  entry->flags = flags & ~MF_BYPOSITION;
  entry->itemData = itemData;
  return true;
}

bool Menu::EnableItem(int command, bool enable) {
  std::lock_guard guard(headless::All().mutex);
  headless::MenuEntry* entry = headless::EntryWith(handle_, command);
  if (!entry) return false;
  // Disabling sets both MF_GRAYED and MF_DISABLED; enabling clears both.
  entry->flags = enable ? entry->flags & ~(MF_GRAYED | MF_DISABLED) : entry->flags | MF_GRAYED | MF_DISABLED;
  return true;
}

bool Menu::CheckItem(int command, bool check) {
  std::lock_guard guard(headless::All().mutex);
  headless::MenuEntry* entry = headless::EntryWith(handle_, command);
  if (!entry) return false;
  entry->flags = check ? entry->flags | MF_CHECKED : entry->flags & ~MF_CHECKED;
  return true;
}

void Menu::Append(const MenuItem& item) {
  std::lock_guard guard(headless::All().mutex);
  // The new item goes at the end. A popup in it builds a fresh submenu record.
  if (headless::MenuRecord* record = headless::Find(handle_)) record->items.push_back(headless::EntryOf(item));
}

// Counts top-level items only.
int Menu::ItemCount() const { return static_cast<int>(headless::ItemsOf(handle_).size()); }

std::optional<MenuItemState> Menu::ItemAt(int position) const {
  const auto items = headless::ItemsOf(handle_);
  // A position out of range gives no item.
  if (position < 0 || position >= static_cast<int>(items.size())) return std::nullopt;
  return headless::StateOf(items[static_cast<std::size_t>(position)]);
}

std::optional<MenuItemState> Menu::ItemOf(int command) const {
  std::lock_guard guard(headless::All().mutex);
  const headless::MenuEntry* entry = headless::EntryWith(handle_, command);
  if (!entry) return std::nullopt;
  return headless::StateOf(*entry);
}

// Creates a menu-class window owned by `owner` under the kernel lock, or returns 0 if the owner is
// gone. It then lets the owner paint any owner-drawn items and runs a message loop, in which keys
// reach MenuProc, until the menu ends or either window disappears. With TPM_RETURNCMD it returns
// the chosen command or 0; otherwise it posts WM_COMMAND for a choice and returns 1 or 0.
int Menu::Track(Hwnd owner, Point at, std::uint32_t flags) const {
  Kernel& kernel = Kernel::Get();
  Hwnd window = nullptr;
  const auto items = headless::ItemsOf(handle_);
  {
    auto lock = kernel.Acquire();
    WindowTree& tree = WindowTree::Get();
    if (!tree.Find(owner)) return 0;
    WindowNode& node = tree.Add("#32768", &kernel.Current());
    node.style = WS_POPUP | WS_VISIBLE;
    node.owner = owner;
    node.menu = handle_;
    // Starts 160 wide and 18 per item, so 5 items give a height of 90. PaintOwnerDrawnItems may
    // resize it afterwards.
    node.rect = {at.x, at.y, at.x + headless::kSystemMenuWidth,
                 at.y + headless::kSystemItemHeight * static_cast<int>(items.size())};
    window = node.hwnd;
  }
  if (headless::HasOwnerDrawnItems(items)) headless::PaintOwnerDrawnItems(window, owner, items, -1);
  RunMessageLoop([&] {
    auto lock = kernel.Acquire();
    WindowNode* node = WindowTree::Get().Find(window);
    // Destroying the owner also ends the loop.
    return !node || node->menuEnded || !WindowTree::Get().Find(owner);
  });
  int chosen = 0;
  {
    auto lock = kernel.Acquire();
    // If the menu window is already gone, nothing counts as chosen.
    if (WindowNode* node = WindowTree::Get().Find(window)) chosen = node->menuChosen;
  }
  DestroyWindow(window);
  if (flags & TPM_RETURNCMD) return chosen;
  // Posted, not sent, so the owner handles the command in its own loop after Track returns.
  if (chosen) PostMessage(owner, WM_COMMAND, MakeWParam(static_cast<unsigned>(chosen), 0), 0);
  return chosen != 0;
}

}  // namespace plat
