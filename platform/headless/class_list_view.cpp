// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The "SysListView32" class in report style with owner data: the parent
// keeps the rows and the list asks it for each cell (LVN_GETDISPINFOA); the
// list keeps its columns, its row count and which rows are selected and
// focused. Keys and clicks change the selection with the notifications
// Windows sends, and a paint runs the custom-draw cycle for the rows in
// view only, drawing what each cell shows into the display list.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/class_support.h"
#include "platform/headless/graphics.h"
#include "platform/headless/window_classes.h"
#include "platform/headless/window_tree.h"
#include "platform/messages.h"

namespace headless {
namespace {

// LVCOLUMN mask bits.
constexpr std::uint32_t kColumnFormat = 0x1;
constexpr std::uint32_t kColumnWidth = 0x2;
constexpr std::uint32_t kColumnText = 0x4;

constexpr std::uint32_t kRowStates = LVIS_SELECTED | LVIS_FOCUSED;
// Space between a cell's edges and its text.
constexpr int kTextMargin = 4;
// A row is as high as its text and this much more (or as its image); the
// header band more still: about 20 pixels at the system's font.
constexpr int kRowPadding = 4;
constexpr int kHeaderPadding = 7;
constexpr std::size_t kCellTextMax = 260;
// Custom draw after a row's cells, and the answer that asks for it.
constexpr std::uint32_t kItemPostPaint = 0x00010002;
constexpr plat::LResult kNotifyPostPaint = 0x10;

// --- Geometry ---------------------------------------------------------------

// Where a list's parts are, in its client co-ordinates: the header band on
// top, then rows of equal height from the top row down, columns left to
// right in their display order.
struct Layout {
  int width = 0;
  int height = 0;
  int header = 0;
  int rowHeight = 1;
  int count = 0;
  int top = 0;
  // Left and right edge of each column, by column index.
  std::vector<std::pair<int, int>> columns;
  int rowWidth = 0;

  // Rows that fit in the client area whole.
  int PerPage() const { return std::max(0, (height - header) / rowHeight); }
  // One past the last row with any part in view.
  int EndOfView() const {
    const int partly = (std::max(0, height - header) + rowHeight - 1) / rowHeight;
    return std::min(count, top + partly);
  }
  int MaxTop() const { return std::max(0, count - PerPage()); }

  plat::Rect Row(int row) const {
    const int y = header + (row - top) * rowHeight;
    return {0, y, rowWidth, y + rowHeight};
  }
  plat::Rect Cell(int row, int column) const {
    const plat::Rect bounds = Row(row);
    const auto [left, right] = columns[static_cast<std::size_t>(column)];
    return {left, bounds.top, right, bounds.bottom};
  }
  // The column under x, or -1.
  int ColumnAt(int x) const {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (x >= columns[c].first && x < columns[c].second) return static_cast<int>(c);
    }
    return -1;
  }
};

Layout LayoutOf(const WindowNode& node) {
  const ListViewState& list = node.listView;
  const plat::FontDescription font = FontDescriptionOf(node.font).value_or(SystemFontDescription());
  const auto images = ImageListOf(list.images);
  Layout layout;
  layout.width = node.rect.Width();
  layout.height = node.rect.Height();
  layout.header = (node.style & LVS_NOCOLUMNHEADER) ? 0 : font.height + kHeaderPadding;
  layout.rowHeight = std::max(font.height + kRowPadding, images ? images->imageHeight : 0);
  layout.count = list.itemCount;
  layout.top = list.topIndex;
  layout.columns.resize(list.columns.size());
  int x = 0;
  for (int column : list.columnOrder) {
    const int width = list.columns[static_cast<std::size_t>(column)].width;
    layout.columns[static_cast<std::size_t>(column)] = {x, x + width};
    x += width;
  }
  layout.rowWidth = x;
  return layout;
}

// Scrolls so that `item` is in view whole, as little as needed.
void ScrollTo(WindowNode& node, int item) {
  const Layout layout = LayoutOf(node);
  int top = layout.top;
  if (item < top) {
    top = item;
  } else if (item >= top + std::max(1, layout.PerPage())) {
    top = item - std::max(1, layout.PerPage()) + 1;
  }
  node.listView.topIndex = std::clamp(top, 0, layout.MaxTop());
}

// --- Columns -------------------------------------------------------------

plat::LResult InsertColumn(ListViewState& list, int index, const plat::ListColumnRecord* record) {
  if (!record || index < 0) return -1;
  const int at = std::min(index, static_cast<int>(list.columns.size()));
  ListColumn column;
  if ((record->mask & kColumnText) && record->text) column.header = record->text;
  if (record->mask & kColumnWidth) column.width = std::max(0, record->width);
  if (record->mask & kColumnFormat) column.format = record->format;
  list.columns.insert(list.columns.begin() + at, column);
  for (int& each : list.columnOrder) each += each >= at ? 1 : 0;
  const auto position = std::min(static_cast<std::size_t>(at), list.columnOrder.size());
  list.columnOrder.insert(list.columnOrder.begin() + static_cast<std::ptrdiff_t>(position), at);
  return at;
}

bool DeleteColumn(ListViewState& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.columns.size())) return false;
  list.columns.erase(list.columns.begin() + index);
  std::erase(list.columnOrder, index);
  for (int& each : list.columnOrder) each -= each > index ? 1 : 0;
  return true;
}

// --- Row states and the notifications about them ---------------------------

std::uint32_t StateOf(const ListViewState& list, int item) {
  return (list.selected.count(item) ? LVIS_SELECTED : 0u) |
         (list.focused == item ? LVIS_FOCUSED : 0u);
}

bool OthersSelected(const ListViewState& list, int item) {
  return list.selected.size() > (list.selected.count(item) ? 1u : 0u);
}

// A change of state, of one row or of all rows (item -1).
struct Change {
  int item;
  std::uint32_t oldState;
  std::uint32_t newState;
};

// Applies a change to the list's state under the lock, then tells the
// parent (LVN_ITEMCHANGED) when something changed, one change at a time as
// Windows does, so that the parent sees the state each notification names.
template <typename Apply>
void ChangeState(plat::Hwnd hwnd, Apply apply) {
  std::optional<Change> change;
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    if (!node) return;
    change = apply(node->listView);
    if (change) QueuePaint(tree, hwnd);
  }
  if (!change) return;
  plat::ListViewNotifyRecord record{};
  record.item = change->item;
  record.newState = change->newState;
  record.oldState = change->oldState;
  record.changed = LVIF_STATE;
  SendNotify(hwnd, LVN_ITEMCHANGED, record.header);
}

// Deselects every row: one notification for all of them (item -1).
void ClearSelection(plat::Hwnd hwnd) {
  ChangeState(hwnd, [](ListViewState& list) -> std::optional<Change> {
    if (list.selected.empty()) return std::nullopt;
    list.selected.clear();
    return Change{-1, LVIS_SELECTED, 0};
  });
}

void SelectAll(plat::Hwnd hwnd) {
  ChangeState(hwnd, [](ListViewState& list) -> std::optional<Change> {
    if (static_cast<int>(list.selected.size()) == list.itemCount) return std::nullopt;
    for (int item = 0; item < list.itemCount; ++item) {
      list.selected.insert(list.selected.end(), item);
    }
    return Change{-1, 0, LVIS_SELECTED};
  });
}

void SetRowState(plat::Hwnd hwnd, int item, std::uint32_t state, std::uint32_t mask) {
  ChangeState(hwnd, [&](ListViewState& list) -> std::optional<Change> {
    if (item < 0 || item >= list.itemCount) return std::nullopt;
    const std::uint32_t before = StateOf(list, item);
    const std::uint32_t after = (before & ~mask) | (state & mask);
    if (before == after) return std::nullopt;
    if (after & LVIS_SELECTED) {
      list.selected.insert(item);
    } else {
      list.selected.erase(item);
    }
    if (after & LVIS_FOCUSED) {
      list.focused = item;
    } else if (list.focused == item) {
      list.focused = -1;
    }
    return Change{item, before, after};
  });
}

// LVM_SETITEMSTATE: in a single-selection list a row that becomes selected
// deselects the others first, and a row that takes the focus takes it from
// the row that had it.
bool SetItemState(plat::Hwnd hwnd, int item, std::uint32_t state, std::uint32_t mask) {
  mask &= kRowStates;
  bool singleSelection = false;
  bool othersSelected = false;
  int focused = -1;
  int count = 0;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node) return false;
    singleSelection = (node->style & LVS_SINGLESEL) != 0;
    othersSelected = OthersSelected(node->listView, item);
    focused = node->listView.focused;
    count = node->listView.itemCount;
  }
  if (item == -1) {
    if (mask & LVIS_SELECTED) {
      if (!(state & LVIS_SELECTED)) {
        ClearSelection(hwnd);
      } else if (!singleSelection) {
        SelectAll(hwnd);
      }
    }
    if ((mask & LVIS_FOCUSED) && !(state & LVIS_FOCUSED)) {
      SetRowState(hwnd, focused, 0, LVIS_FOCUSED);
    }
    return true;
  }
  if (item < 0 || item >= count) return false;
  if ((mask & state & LVIS_SELECTED) && singleSelection && othersSelected) ClearSelection(hwnd);
  if ((mask & state & LVIS_FOCUSED) && focused >= 0 && focused != item) {
    SetRowState(hwnd, focused, 0, LVIS_FOCUSED);
  }
  SetRowState(hwnd, item, state, mask);
  return true;
}

// What a key or a click does: `item` becomes the only selected row, and the
// focused one, and comes into view.
void SelectOnly(plat::Hwnd hwnd, int item) {
  bool othersSelected = false;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node) return;
    othersSelected = OthersSelected(node->listView, item);
  }
  if (othersSelected) ClearSelection(hwnd);
  SetItemState(hwnd, item, kRowStates, kRowStates);
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  if (WindowNode* node = tree.Find(hwnd)) {
    ScrollTo(*node, item);
    QueuePaint(tree, hwnd);
  }
}

// --- Keyboard and mouse ---------------------------------------------------------

// The row a navigation key moves the focus to, or -1.
int KeyTarget(const Layout& layout, int focused, std::uint32_t key) {
  if (layout.count == 0) return -1;
  const int last = layout.count - 1;
  const int page = std::max(1, layout.PerPage());
  // Page Down goes to the last row in view, and from there a page on;
  // Page Up likewise to the top row.
  const int pageStep = std::max(1, page - 1);
  const int bottom = layout.top + page - 1;
  switch (key) {
    case VK_DOWN:
      return focused < 0 ? 0 : std::min(focused + 1, last);
    case VK_UP:
      return focused < 0 ? 0 : std::max(focused - 1, 0);
    case VK_HOME:
      return 0;
    case VK_END:
      return last;
    case VK_NEXT:
      return std::min(focused >= bottom ? focused + pageStep : bottom, last);
    case VK_PRIOR:
      return std::max(focused >= 0 && focused <= layout.top ? focused - pageStep : layout.top, 0);
    case VK_SPACE:
      return focused;
    default:
      return -1;
  }
}

plat::LResult KeyDown(plat::Hwnd hwnd, std::uint32_t key) {
  plat::ListKeyDownRecord record{};
  record.key = static_cast<std::uint16_t>(key);
  SendNotify(hwnd, LVN_KEYDOWN, record.header);
  int focused = -1;
  int target = -1;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node) return 0;
    focused = node->listView.focused;
    target = KeyTarget(LayoutOf(*node), focused, key);
  }
  if (target >= 0 && (target != focused || key == VK_SPACE)) SelectOnly(hwnd, target);
  return 0;
}

// A press of a mouse button at a point: the row under it (with full-row
// select anywhere in its columns, otherwise on its first column) becomes
// the selected one; a press below the rows or beside the columns clears
// the selection. The list takes the focus, then tells its parent.
plat::LResult MouseDown(plat::Hwnd hwnd, std::uint32_t msg, plat::LParam lParam) {
  const plat::Point at = plat::PointFromLParam(lParam);
  int item = -1;
  int column = -1;
  bool selected = false;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node) return 0;
    const Layout layout = LayoutOf(*node);
    // The header is a window of its own; a press there is not the list's.
    if (at.y < layout.header) return 0;
    column = layout.ColumnAt(at.x);
    const int row = layout.top + (at.y - layout.header) / layout.rowHeight;
    const bool fullRow = (node->listView.extendedStyle & LVS_EX_FULLROWSELECT) != 0;
    if (row < layout.count && column >= 0 && (fullRow || column == 0)) item = row;
    selected = node->listView.selected.count(item) > 0;
  }
  if (item < 0) {
    ClearSelection(hwnd);
  } else if (msg == WM_RBUTTONDOWN && selected) {
    SetItemState(hwnd, item, LVIS_FOCUSED, LVIS_FOCUSED);
  } else {
    SelectOnly(hwnd, item);
  }
  plat::SetFocus(hwnd);
  plat::ItemActivateRecord record{};
  record.item = item;
  record.subItem = column;
  record.action = {at.x, at.y};
  const std::uint32_t code = msg == WM_LBUTTONDOWN     ? NM_CLICK
                             : msg == WM_LBUTTONDBLCLK ? NM_DBLCLK
                                                       : NM_RCLICK;
  SendNotify(hwnd, code, record.header);
  return 0;
}

// --- Cells ----------------------------------------------------------------------

// What the parent answers for a cell.
struct CellContent {
  std::string text;
  int image = -1;
};

CellContent AskCell(plat::Hwnd hwnd, int item, int subItem, bool wantImage) {
  char buffer[kCellTextMax] = {};
  plat::DispInfoRecord info{};
  info.item.mask = LVIF_TEXT | (wantImage ? LVIF_IMAGE : 0u);
  info.item.item = item;
  info.item.subItem = subItem;
  info.item.text = buffer;
  info.item.textMax = static_cast<std::int32_t>(sizeof buffer);
  info.item.image = -1;
  SendNotify(hwnd, LVN_GETDISPINFOA, info.header);
  CellContent cell;
  // The parent may fill the buffer or point at a text of its own.
  if (info.item.text) cell.text.assign(info.item.text, strnlen(info.item.text, kCellTextMax - 1));
  cell.image = wantImage ? info.item.image : -1;
  return cell;
}

plat::LResult GetItemText(plat::Hwnd hwnd, int item, plat::ListItemRecord* request) {
  if (!request || !request->text || request->textMax <= 0) return 0;
  request->text[0] = '\0';
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node || item < 0 || item >= node->listView.itemCount) return 0;
  }
  const CellContent cell = AskCell(hwnd, item, request->subItem, false);
  return CopyText(cell.text, static_cast<plat::WParam>(request->textMax),
                  reinterpret_cast<plat::LParam>(request->text));
}

// --- Painting ---------------------------------------------------------------------

std::uint32_t TextFormat(int columnFormat) {
  namespace tf = plat::text_format;
  const std::uint32_t align = (columnFormat & 0x3) == LVCFMT_RIGHT    ? tf::kRight
                              : (columnFormat & 0x3) == LVCFMT_CENTER ? tf::kCenter
                                                                      : tf::kLeft;
  return align | tf::kVCenter | tf::kSingleLine | tf::kEndEllipsis | tf::kNoPrefix;
}

// What a paint needs of the list, taken under the lock at its start.
struct PaintState {
  Layout layout;
  std::vector<ListColumn> columns;
  std::vector<int> order;
  plat::FontHandle font = nullptr;
  std::optional<ImageListRecord> images;
  bool hasFocus = false;
  bool showSelectionAlways = false;
  bool fullRow = false;
  bool subItemImages = false;
  std::vector<std::uint32_t> rowStates;  // from the top row to the end of the view

  std::uint32_t RowState(int row) const {
    return rowStates[static_cast<std::size_t>(row - layout.top)];
  }
};

std::optional<PaintState> TakePaintState(plat::Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  if (!node) return std::nullopt;
  const ListViewState& list = node->listView;
  PaintState state;
  state.layout = LayoutOf(*node);
  state.columns = list.columns;
  state.order = list.columnOrder;
  state.font = node->font;
  state.images = ImageListOf(list.images);
  state.hasFocus = node->thread->focus == hwnd;
  state.showSelectionAlways = (node->style & LVS_SHOWSELALWAYS) != 0;
  state.fullRow = (list.extendedStyle & LVS_EX_FULLROWSELECT) != 0;
  state.subItemImages = (list.extendedStyle & LVS_EX_SUBITEMIMAGES) != 0;
  for (int row = state.layout.top; row < state.layout.EndOfView(); ++row) {
    state.rowStates.push_back(StateOf(list, row));
  }
  return state;
}

void PaintHeader(const PaintState& state, plat::Painter& painter) {
  const Layout& layout = state.layout;
  if (layout.header == 0) return;
  painter.Fill({0, 0, layout.width, layout.header}, plat::SystemColor(COLOR_BTNFACE));
  for (int column : state.order) {
    const auto [left, right] = layout.columns[static_cast<std::size_t>(column)];
    const ListColumn& each = state.columns[static_cast<std::size_t>(column)];
    painter.Line({right - 1, 0}, {right - 1, layout.header}, plat::SystemColor(COLOR_BTNSHADOW));
    if (each.header.empty()) continue;
    painter.Text({left + kTextMargin, 0, right - kTextMargin, layout.header}, each.header, nullptr,
                 plat::SystemColor(COLOR_BTNTEXT), TextFormat(each.format));
  }
}

// Sends one custom-draw notification and returns the parent's answer; the
// record keeps the colours the parent set.
plat::LResult CustomDrawStage(plat::Hwnd hwnd, plat::CustomDrawRecord& record, std::uint32_t stage,
                              const plat::Rect& rect) {
  record.stage = stage;
  record.rect = plat::ToRecord(rect);
  return SendNotify(hwnd, NM_CUSTOMDRAW, record.header);
}

// The colours of a cell: a selected row's are the system's selection
// colours (while the list has the focus, or always with
// LVS_SHOWSELALWAYS), whatever custom draw chose.
struct CellColours {
  plat::ColorRef fill = 0;
  plat::ColorRef text = 0;
  bool filled = false;
};

CellColours ColoursOf(const PaintState& state, std::uint32_t rowState, int column,
                      const plat::CustomDrawRecord& record) {
  CellColours colours{record.backColor, record.textColor,
                      record.backColor != plat::SystemColor(COLOR_WINDOW)};
  const bool showsSelection = state.hasFocus || state.showSelectionAlways;
  if (!(rowState & LVIS_SELECTED) || !showsSelection || !(state.fullRow || column == 0)) {
    return colours;
  }
  colours.filled = true;
  colours.fill = plat::SystemColor(state.hasFocus ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
  if (state.hasFocus) colours.text = plat::SystemColor(COLOR_HIGHLIGHTTEXT);
  return colours;
}

// Draws one cell as the list does by itself: its background, its image and
// its text in the font selected into the canvas.
void PaintCell(plat::Hwnd hwnd, const PaintState& state, Canvas& canvas, plat::Painter& painter,
               int row, int column, const CellColours& colours) {
  const plat::Rect cell = state.layout.Cell(row, column);
  const bool imageColumn = state.images && (column == 0 || state.subItemImages);
  const CellContent content = AskCell(hwnd, row, column, imageColumn);
  if (colours.filled) painter.Fill(cell, colours.fill);
  int x = cell.left;
  const bool hasImage = imageColumn && content.image >= 0 && content.image < state.images->count;
  if (hasImage) {
    DrawCommand image;
    image.kind = DrawCommand::Kind::Image;
    const int y = cell.top + (cell.Height() - state.images->imageHeight) / 2;
    image.rect = {x, y, x + state.images->imageWidth, y + state.images->imageHeight};
    image.value = static_cast<std::uint32_t>(content.image);
    image.resource = state.images->bitmapId;
    canvas.commands.push_back(std::move(image));
  }
  // The first column keeps room for an image whether a row has one or not.
  if (hasImage || (column == 0 && state.images)) x += state.images->imageWidth;
  if (content.text.empty()) return;
  // The first column is always left-aligned, as on Windows.
  const int format =
      column == 0 ? LVCFMT_LEFT : state.columns[static_cast<std::size_t>(column)].format;
  painter.Text({x + kTextMargin, cell.top, cell.right - kTextMargin, cell.bottom}, content.text,
               nullptr, colours.text, TextFormat(format));
}

void PaintRow(plat::Hwnd hwnd, const PaintState& state, Canvas& canvas, plat::Painter& painter,
              int row, bool notifyItems) {
  const Layout& layout = state.layout;
  const std::uint32_t rowState = state.RowState(row);
  plat::CustomDrawRecord record{};
  record.dc = ToDeviceContext(canvas);
  record.itemSpec = static_cast<std::uintptr_t>(row);
  record.itemState = ((rowState & LVIS_SELECTED) ? CDIS_SELECTED : 0u) |
                     ((rowState & LVIS_FOCUSED) && state.hasFocus ? CDIS_FOCUS : 0u);
  record.textColor = plat::SystemColor(COLOR_WINDOWTEXT);
  record.backColor = plat::SystemColor(COLOR_WINDOW);
  plat::FontHandle rowFont = state.font;
  bool notifyCells = false;
  bool notifyAfter = false;
  if (notifyItems) {
    canvas.font = state.font;
    const plat::LResult answer = CustomDrawStage(hwnd, record, CDDS_ITEMPREPAINT, layout.Row(row));
    if (answer & CDRF_SKIPDEFAULT) return;
    if (answer & CDRF_NEWFONT) rowFont = canvas.font;
    notifyCells = (answer & CDRF_NOTIFYSUBITEMDRAW) != 0;
    notifyAfter = (answer & kNotifyPostPaint) != 0;
  }
  // The focus goes with the row's first cell: a parent that draws that cell
  // draws the focus too.
  bool firstCellDrawn = true;
  const plat::ColorRef rowText = record.textColor;
  const plat::ColorRef rowBack = record.backColor;
  for (int column : state.order) {
    plat::FontHandle font = rowFont;
    record.textColor = rowText;
    record.backColor = rowBack;
    if (notifyCells) {
      canvas.font = rowFont;
      record.subItem = column;
      // As on Windows, the first column's notification carries the whole row.
      const plat::Rect rect = column == 0 ? layout.Row(row) : layout.Cell(row, column);
      const plat::LResult answer =
          CustomDrawStage(hwnd, record, CDDS_ITEMPREPAINT | CDDS_SUBITEM, rect);
      if (answer & CDRF_SKIPDEFAULT) {
        firstCellDrawn = firstCellDrawn && column != 0;
        continue;
      }
      if (answer & CDRF_NEWFONT) font = canvas.font;
    }
    canvas.font = font;
    PaintCell(hwnd, state, canvas, painter, row, column,
              ColoursOf(state, rowState, column, record));
  }
  if ((rowState & LVIS_FOCUSED) && state.hasFocus && firstCellDrawn) {
    painter.FocusRect(state.fullRow || layout.columns.empty() ? layout.Row(row)
                                                              : layout.Cell(row, 0));
  }
  if (notifyAfter) CustomDrawStage(hwnd, record, kItemPostPaint, layout.Row(row));
}

// WM_PAINT: the header, then the custom-draw cycle over the rows in view.
void Paint(plat::Hwnd hwnd) {
  const std::optional<PaintState> state = TakePaintState(hwnd);
  if (!state) return;
  const Layout& layout = state->layout;
  Canvas canvas;
  canvas.font = state->font;
  RecordingPainter painter(canvas);
  painter.Fill({0, 0, layout.width, layout.height}, plat::SystemColor(COLOR_WINDOW));
  PaintHeader(*state, painter);
  plat::CustomDrawRecord record{};
  record.dc = ToDeviceContext(canvas);
  const plat::LResult answer =
      CustomDrawStage(hwnd, record, CDDS_PREPAINT, {0, 0, layout.width, layout.height});
  if (!(answer & CDRF_SKIPDEFAULT)) {
    const bool notifyItems = (answer & CDRF_NOTIFYITEMDRAW) != 0;
    for (int row = layout.top; row < layout.EndOfView(); ++row) {
      PaintRow(hwnd, *state, canvas, painter, row, notifyItems);
    }
  }
  auto lock = Kernel::Get().Acquire();
  if (WindowNode* node = WindowTree::Get().Find(hwnd)) {
    node->displayList = std::move(canvas.commands);
  }
}

// --- Messages that only read or set the list's state -------------------------

std::optional<plat::LResult> StateMessage(WindowTree& tree, WindowNode& node, std::uint32_t msg,
                                          plat::WParam wParam, plat::LParam lParam) {
  ListViewState& list = node.listView;
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  const int columns = static_cast<int>(list.columns.size());
  switch (msg) {
    case LVM_INSERTCOLUMNA: {
      const plat::LResult at =
          InsertColumn(list, index, reinterpret_cast<const plat::ListColumnRecord*>(lParam));
      QueuePaint(tree, node.hwnd);
      return at;
    }
    case LVM_DELETECOLUMN:
      QueuePaint(tree, node.hwnd);
      return DeleteColumn(list, index) ? 1 : 0;
    case LVM_GETCOLUMNWIDTH:
      return index >= 0 && index < columns ? list.columns[static_cast<std::size_t>(index)].width
                                           : 0;
    case LVM_SETCOLUMNWIDTH: {
      const int width = static_cast<std::int16_t>(lParam & 0xFFFF);
      if (index < 0 || index >= columns || width < 0) return 0;
      list.columns[static_cast<std::size_t>(index)].width = width;
      QueuePaint(tree, node.hwnd);
      return 1;
    }
    case LVM_GETCOLUMNORDERARRAY: {
      auto* out = reinterpret_cast<int*>(lParam);
      if (!out || index != columns) return 0;
      std::copy(list.columnOrder.begin(), list.columnOrder.end(), out);
      return 1;
    }
    case LVM_GETHEADER:
      return 0;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      const std::uint32_t previous = list.extendedStyle;
      const auto mask = wParam ? static_cast<std::uint32_t>(wParam) : ~0u;
      list.extendedStyle = (previous & ~mask) | (static_cast<std::uint32_t>(lParam) & mask);
      QueuePaint(tree, node.hwnd);
      return previous;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return list.extendedStyle;
    case LVM_SETIMAGELIST: {
      if (wParam != LVSIL_SMALL) return 0;
      const plat::ImageListHandle previous = list.images;
      list.images = reinterpret_cast<plat::ImageListHandle>(lParam);
      QueuePaint(tree, node.hwnd);
      return reinterpret_cast<plat::LResult>(previous);
    }
    case LVM_SETITEMCOUNT:
    case LVM_DELETEALLITEMS: {
      list.itemCount = msg == LVM_SETITEMCOUNT ? std::max(0, index) : 0;
      list.selected.erase(list.selected.lower_bound(list.itemCount), list.selected.end());
      if (list.focused >= list.itemCount) list.focused = -1;
      list.topIndex = std::min(list.topIndex, LayoutOf(node).MaxTop());
      QueuePaint(tree, node.hwnd);
      return 1;
    }
    case LVM_GETITEMCOUNT:
      return list.itemCount;
    case LVM_GETITEMSTATE:
      return StateOf(list, index) & static_cast<std::uint32_t>(lParam);
    case LVM_GETNEXTITEM: {
      const std::uint32_t wanted = static_cast<std::uint32_t>(lParam) & kRowStates;
      const int from = std::max(index + 1, 0);
      if (wanted & LVIS_FOCUSED) {
        const int focused = list.focused;
        return focused >= from && (StateOf(list, focused) & wanted) == wanted ? focused : -1;
      }
      if (wanted & LVIS_SELECTED) {
        const auto next = list.selected.lower_bound(from);
        return next == list.selected.end() ? -1 : *next;
      }
      return from < list.itemCount ? from : -1;
    }
    case LVM_GETSELECTEDCOUNT:
      return static_cast<plat::LResult>(list.selected.size());
    case LVM_ENSUREVISIBLE:
      if (index < 0 || index >= list.itemCount) return 0;
      ScrollTo(node, index);
      QueuePaint(tree, node.hwnd);
      return 1;
    case LVM_GETTOPINDEX:
      return list.topIndex;
    case LVM_GETCOUNTPERPAGE:
      return LayoutOf(node).PerPage();
    case LVM_REDRAWITEMS:
      QueuePaint(tree, node.hwnd);
      return 1;
    case LVM_GETITEMRECT:
    case LVM_GETSUBITEMRECT: {
      auto* rect = reinterpret_cast<plat::RectRecord*>(lParam);
      if (!rect) return 0;
      const int subItem = msg == LVM_GETSUBITEMRECT ? rect->top : 0;
      if (index < 0 || index >= list.itemCount || subItem < 0 ||
          (subItem > 0 && subItem >= columns))
        return 0;
      const Layout layout = LayoutOf(node);
      // As on Windows, the bounds of the first column are the whole row's;
      // its label leaves room for the image.
      plat::Rect area = layout.Row(index);
      if (subItem > 0) {
        area = layout.Cell(index, subItem);
      } else if (rect->left == LVIR_LABEL && columns > 0) {
        area = layout.Cell(index, 0);
        if (const auto images = ImageListOf(list.images)) area.left += images->imageWidth;
      }
      *rect = plat::ToRecord(area);
      return 1;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return std::nullopt;
  }
}

}  // namespace

plat::LResult ListViewProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                           plat::LParam lParam) {
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  switch (msg) {
    case LVM_SETITEMSTATE: {
      const auto* record = reinterpret_cast<const plat::ListItemRecord*>(lParam);
      return record && SetItemState(hwnd, index, record->state, record->stateMask) ? 1 : 0;
    }
    case LVM_GETITEMTEXTA:
      return GetItemText(hwnd, index, reinterpret_cast<plat::ListItemRecord*>(lParam));
    case WM_KEYDOWN:
      return KeyDown(hwnd, static_cast<std::uint32_t>(wParam));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
      return MouseDown(hwnd, msg, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      Repaint(hwnd);
      plat::NotifyHeader header{};
      SendNotify(hwnd, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS, header);
      return 0;
    }
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    default:
      break;
  }
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    if (!node) return 0;
    if (auto result = StateMessage(tree, *node, msg, wParam, lParam)) return *result;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace headless
