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
  for (; columns_ > 0; --columns_) list.DeleteColumn(0);
  // Beside the vertical scroll bar a long list shows, so that the columns
  // need no horizontal one.
  const int width = plat::GetClientRect(GetHwnd()).Width() - plat::VerticalScrollBarWidth();
  for (const ui::ListColumn& column : columns) {
    AddColumn(column.header, static_cast<int>(column.width * width), column.format);
  }
}

void CVirtualListCtrl::AddColumn(const char* header, int width, std::uint32_t format) {
  if (List().InsertColumn(columns_, header, width, static_cast<int>(format)) >= 0) ++columns_;
}

void CVirtualListCtrl::ShowHeader(bool show) { SetStyleBit(GetHwnd(), LVS_NOCOLUMNHEADER, !show); }

void CVirtualListCtrl::SetSingleSelection(bool single) {
  SetStyleBit(GetHwnd(), LVS_SINGLESEL, single);
}

void CVirtualListCtrl::UseListImages() {
  images_ = plat::ImageList(IDB_LIST_IMAGES, kListImageWidth, plat::Rgb(255, 255, 255));
  List().SetImageList(images_);
  List().SetExtendedStyle(List().GetExtendedStyle() | LVS_EX_SUBITEMIMAGES);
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
      if (request.WantsImage()) request.SetImage(cell.image >= 0 ? cell.image : kNoImage);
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
      return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
      return DrawCell(draw);
    default:
      return CDRF_DODEFAULT;
  }
}

plat::LResult CVirtualListCtrl::DrawCell(plat::CustomDraw& draw) {
  const ui::ListCell cell = AskOwner(draw.Item(), draw.SubItem());
  if (cell.signalPercent >= 0) {
    DrawSignalBar(draw, cell);
    return CDRF_SKIPDEFAULT;
  }
  // A colour of the list's choosing would hide the selection: a selected
  // row keeps the system's selection colours.
  if (cell.textColor && !(draw.ItemState() & CDIS_SELECTED)) draw.SetTextColor(*cell.textColor);
  // The font selected for a cell stays for the next cells of the row: every
  // cell selects its own.
  draw.SetFont(cell.boldRow ? boldFont_ : normalFont_);
  return CDRF_NEWFONT;
}

void CVirtualListCtrl::DrawSignalBar(plat::CustomDraw& draw, const ui::ListCell& cell) {
  // The first column's notification carries the whole row.
  const plat::Rect area =
      draw.SubItem() == 0 ? List().GetSubItemRect(draw.Item(), 0, LVIR_LABEL) : draw.Bounds();
  plat::Painter& painter = draw.painter();
  const bool selected = (draw.ItemState() & CDIS_SELECTED) != 0;
  const bool focused = plat::GetFocus() == GetHwnd();
  painter.Fill(area, plat::SystemColor(!selected ? COLOR_WINDOW
                                       : focused ? COLOR_HIGHLIGHT
                                                 : COLOR_BTNFACE));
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
