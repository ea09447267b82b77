#include "ui/controls/virtual_list.h"

#include <algorithm>

#include "platform/layout.h"
#include "platform/messages.h"
#include "platform/painter.h"

namespace {

// The program's strip of list images.
constexpr int IDB_LIST_IMAGES = 258;
constexpr int kListImageWidth = 16;
// No image in a cell (I_IMAGENONE).
constexpr int kNoImage = -2;
// Space around a signal bar inside its cell.
constexpr int kBarMarginX = 2;
constexpr int kBarMarginY = 3;
// Custom draw after a row's cells (CDDS_ITEMPOSTPAINT), asked for with
// CDRF_NOTIFYPOSTPAINT.
constexpr std::uint32_t kItemPostPaint = 0x00010002;
constexpr plat::LResult kNotifyPostPaint = 0x10;
// The alignment bits of a column's format (LVCFMT_JUSTIFYMASK).
constexpr std::uint32_t kAlignMask = 0x3;
// Space before an image, and between an image and its text.
constexpr int kImageMargin = 2;
constexpr int kTextMargin = 4;

void SetStyleBit(plat::Hwnd hwnd, std::uint32_t bit, bool on) {
  const std::uint32_t style = plat::GetStyle(hwnd);
  plat::SetStyle(hwnd, on ? style | bit : style & ~bit);
}

}  // namespace

namespace ui {

plat::ColorRef SignalBarColour(int percent) {
  if (percent > 75) return 0xC87814;
  if (percent > 50) return 0x46F064;
  if (percent > 25) return 0x32E6FA;
  return 0x2828F0;
}

}  // namespace ui

bool CVirtualListCtrl::OnCreate() {
  List().SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_DOUBLEBUFFER);
  return true;
}

void CVirtualListCtrl::SetColumns(std::span<const ui::ListColumn> columns) {
  const plat::ListView list = List();
  for (; !formats_.empty(); formats_.pop_back()) list.DeleteColumn(0);
  // Beside the vertical scroll bar a long list shows, so that the columns
  // need no horizontal one.
  const int width = plat::GetClientRect(GetHwnd()).Width() - plat::VerticalScrollBarWidth();
  for (const ui::ListColumn& column : columns) {
    AddColumn(column.header, static_cast<int>(column.width * width), column.format);
  }
}

void CVirtualListCtrl::AddColumn(const char* header, int width, std::uint32_t format) {
  const int index = static_cast<int>(formats_.size());
  if (List().InsertColumn(index, header, width, static_cast<int>(format)) >= 0) {
    formats_.push_back(format);
  }
}

void CVirtualListCtrl::ShowHeader(bool show) { SetStyleBit(GetHwnd(), LVS_NOCOLUMNHEADER, !show); }

void CVirtualListCtrl::SetSingleSelection(bool single) {
  SetStyleBit(GetHwnd(), LVS_SINGLESEL, single);
}

// The system list is given the images only for its rows' height: it draws
// none of them, and with no images of sub-items it keeps no room for them.
void CVirtualListCtrl::UseListImages() {
  images_ = plat::ImageList(IDB_LIST_IMAGES, kListImageWidth, plat::Rgb(255, 255, 255));
  List().SetImageList(images_);
}

void CVirtualListCtrl::SetRowCount(int count) { List().SetItemCount(count); }

int CVirtualListCtrl::GetRowCount() const { return List().GetItemCount(); }

void CVirtualListCtrl::RedrawVisibleRows() { List().RedrawVisibleItems(); }

int CVirtualListCtrl::GetSelectedRow() const { return List().GetSelectedItem(); }

int CVirtualListCtrl::GetFocusedRow() const { return List().GetFocusedItem(); }

void CVirtualListCtrl::SelectRow(int row) { List().SelectItem(row); }

void CVirtualListCtrl::EnsureVisible(int row) { List().EnsureVisible(row); }

std::optional<plat::LResult> CVirtualListCtrl::OnReflectedNotify(const plat::Notify& notify) {
  switch (notify.code) {
    case LVN_GETDISPINFOA: {
      const plat::CellRequest request(notify);
      const ui::ListCell cell = AskOwner(request.Item(), request.SubItem());
      if (request.WantsText()) request.SetText(cell.text);
      if (request.WantsImage()) request.SetImage(kNoImage);
      return 0;
    }
    case NM_CUSTOMDRAW: {
      plat::CustomDraw draw(notify);
      return CustomDraw(draw);
    }
    default:
      return std::nullopt;
  }
}

ui::ListCell CVirtualListCtrl::AskOwner(int row, int column) const {
  ui::ListCell cell;
  cell.row = row;
  cell.column = column;
  plat::SendMessage(Parent(), MSG_LIST_CELL, static_cast<plat::WParam>(Id()),
                    reinterpret_cast<plat::LParam>(&cell));
  return cell;
}

plat::LResult CVirtualListCtrl::CustomDraw(plat::CustomDraw& draw) {
  switch (draw.Stage()) {
    case CDDS_PREPAINT:
      UpdateFonts();
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      return CDRF_NOTIFYSUBITEMDRAW | (images_.Valid() ? kNotifyPostPaint : 0);
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
      return DrawCell(draw);
    case kItemPostPaint:
      // The system draws the focus with a row's first cell, which a list
      // with images draws itself.
      if (List().GetItemState(draw.Item(), LVIS_FOCUSED) && plat::GetFocus() == GetHwnd()) {
        draw.painter().FocusRect(List().GetSubItemRect(draw.Item(), 0));
      }
      return CDRF_DODEFAULT;
    default:
      return CDRF_DODEFAULT;
  }
}

plat::LResult CVirtualListCtrl::DrawCell(plat::CustomDraw& draw) {
  const ui::ListCell cell = AskOwner(draw.Item(), draw.SubItem());
  const CellColours colours = ColoursOf(draw.Item(), cell);
  if (cell.signalPercent >= 0) {
    DrawSignalBar(draw, cell, colours);
    return CDRF_SKIPDEFAULT;
  }
  // The first column keeps the images' room on every row, which the system
  // leaves white in a selected row.
  if (images_.Valid() && (cell.image >= 0 || draw.SubItem() == 0)) {
    DrawImageCell(draw, cell, colours);
    return CDRF_SKIPDEFAULT;
  }
  // A colour of the list's choosing would hide the selection: a selected
  // row keeps the system's selection colours.
  if (cell.textColor && !List().GetItemState(draw.Item(), LVIS_SELECTED)) {
    draw.SetTextColor(*cell.textColor);
  }
  // The font selected for a cell stays for the next cells of the row: every
  // cell selects its own.
  draw.SetFont(cell.boldRow ? boldFont_ : normalFont_);
  return CDRF_NEWFONT;
}

// A selected row has the system's selection colours: grey while the list
// does not have the focus. The row's state is the list's own: the state that
// comes with a notification need not tell the selection.
CVirtualListCtrl::CellColours CVirtualListCtrl::ColoursOf(int row,
                                                          const ui::ListCell& cell) const {
  if (!List().GetItemState(row, LVIS_SELECTED)) {
    return {plat::SystemColor(COLOR_WINDOW),
            cell.textColor.value_or(plat::SystemColor(COLOR_WINDOWTEXT))};
  }
  if (plat::GetFocus() == GetHwnd()) {
    return {plat::SystemColor(COLOR_HIGHLIGHT), plat::SystemColor(COLOR_HIGHLIGHTTEXT)};
  }
  return {plat::SystemColor(COLOR_BTNFACE), plat::SystemColor(COLOR_BTNTEXT)};
}

plat::Rect CVirtualListCtrl::CellRect(const plat::CustomDraw& draw) const {
  if (draw.SubItem() != 0) return draw.Bounds();
  // The first column's notification carries the whole row; its label ends
  // where the column does, wherever the column was dragged to.
  plat::Rect cell = List().GetSubItemRect(draw.Item(), 0, LVIR_LABEL);
  cell.left = cell.right - List().GetColumnWidth(0);
  return cell;
}

void CVirtualListCtrl::DrawSignalBar(plat::CustomDraw& draw, const ui::ListCell& cell,
                                     const CellColours& colours) {
  const plat::Rect area = CellRect(draw);
  plat::Painter& painter = draw.painter();
  painter.Fill(area, colours.fill);
  const plat::Rect bar = area.Inflate(-kBarMarginX, -kBarMarginY);
  if (bar.Width() < 3 || bar.Height() < 3) return;
  painter.Frame(bar, plat::SystemColor(COLOR_BTNSHADOW));
  const int percent = std::clamp(cell.signalPercent, 0, 100);
  const plat::Rect inside = bar.Inflate(-1, -1);
  painter.Fill(inside, plat::SystemColor(COLOR_WINDOW));
  const int filled = inside.Width() * percent / 100;
  if (filled > 0) {
    painter.Fill({inside.left, inside.top, inside.left + filled, inside.bottom},
                 ui::SignalBarColour(percent));
  }
  if (!cell.text.empty()) {
    namespace tf = plat::text_format;
    painter.Text(bar, cell.text, &normalFont_, plat::SystemColor(COLOR_WINDOWTEXT),
                 tf::kCenter | tf::kVCenter | tf::kSingleLine | tf::kNoPrefix);
  }
}

// The image on the left with the text after it, or alone where the column
// aligns its cells.
void CVirtualListCtrl::DrawImageCell(plat::CustomDraw& draw, const ui::ListCell& cell,
                                     const CellColours& colours) {
  const plat::Rect area = CellRect(draw);
  plat::Painter& painter = draw.painter();
  painter.Fill(area, colours.fill);
  const plat::Size size = images_.ImageSize();
  const auto column = static_cast<std::size_t>(draw.SubItem());
  const std::uint32_t align =
      !cell.text.empty() || column >= formats_.size() ? LVCFMT_LEFT : formats_[column] & kAlignMask;
  const int x = align == LVCFMT_CENTER  ? area.left + (area.Width() - size.cx) / 2
                : align == LVCFMT_RIGHT ? area.right - kImageMargin - size.cx
                                        : area.left + kImageMargin;
  if (cell.image >= 0 && cell.image < images_.Count()) {
    painter.Image(images_, cell.image, {x, area.top + (area.Height() - size.cy) / 2});
  }
  if (cell.text.empty()) return;
  namespace tf = plat::text_format;
  const plat::Rect text{area.left + kImageMargin + size.cx + kTextMargin, area.top,
                        area.right - kTextMargin, area.bottom};
  painter.Text(text, cell.text, cell.boldRow ? &boldFont_ : &normalFont_, colours.text,
               tf::kLeft | tf::kVCenter | tf::kSingleLine | tf::kNoPrefix | tf::kEndEllipsis);
}

void CVirtualListCtrl::UpdateFonts() {
  const plat::FontDescription current = plat::GetWindowFontDescription(GetHwnd());
  if (normalFont_.Valid() && current == fontDescription_) return;
  fontDescription_ = current;
  // Without a font of its own the list draws in the system's.
  plat::FontDescription description = current.height > 0 ? current : plat::FontDescription{};
  normalFont_ = plat::Font(description);
  description.weight = FW_BOLD;
  boldFont_ = plat::Font(description);
}
