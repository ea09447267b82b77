// A list view in report style.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/control.h"
#include "platform/messages.h"

namespace plat {

class ListView : public Control {
 public:
  using Control::Control;

  // LVS_EX_ styles (full-row select, draggable headers, double buffer).
  void SetExtendedStyle(std::uint32_t style) const {
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, style, static_cast<LParam>(style));
  }
  std::uint32_t GetExtendedStyle() const {
    return static_cast<std::uint32_t>(Send(LVM_GETEXTENDEDLISTVIEWSTYLE));
  }
  // Adds a column with its header text, width in pixels and LVCFMT_
  // alignment; returns its index (-1 on failure).
  int InsertColumn(int index, const char* header, int width, int format = LVCFMT_LEFT) const {
    ListColumnRecord column{};
    column.mask = 0x1 | 0x2 | 0x4 | 0x8;  // LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM
    column.format = format;
    column.width = width;
    column.text = const_cast<char*>(header);
    column.subItem = index;
    return static_cast<int>(Send(LVM_INSERTCOLUMNA, static_cast<WParam>(index),
                                 reinterpret_cast<LParam>(&column)));
  }
  bool DeleteColumn(int column) const {
    return Send(LVM_DELETECOLUMN, static_cast<WParam>(column)) != 0;
  }
  int GetColumnWidth(int column) const {
    return static_cast<int>(Send(LVM_GETCOLUMNWIDTH, static_cast<WParam>(column)));
  }
  void SetColumnWidth(int column, int width) const {
    Send(LVM_SETCOLUMNWIDTH, static_cast<WParam>(column), width);
  }
  void SetImageList(const ImageList& images) const {
    Send(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LParam>(images.Handle()));
  }
  // Owner data: the list has `count` rows and asks its owner for each cell.
  void SetItemCount(int count) const { Send(LVM_SETITEMCOUNT, static_cast<WParam>(count)); }
  int GetItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
  void DeleteAllItems() const { Send(LVM_DELETEALLITEMS); }
  // The text of a cell as the list shows it (asked of the owner for owner
  // data).
  std::string GetItemText(int item, int subItem) const {
    std::string text(kTextMax, '\0');
    ListItemRecord record{};
    record.subItem = subItem;
    record.text = text.data();
    record.textMax = static_cast<std::int32_t>(text.size());
    const auto length = Send(LVM_GETITEMTEXTA, static_cast<WParam>(item), reinterpret_cast<LParam>(&record));
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
  }
  static constexpr std::size_t kTextMax = 260;
  // The first row after `start` (-1: from the top) with the LVNI_ state.
  int GetNextItem(int start, std::uint32_t flags) const {
    return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WParam>(start), static_cast<LParam>(flags)));
  }
  int GetSelectedItem() const { return GetNextItem(-1, LVNI_SELECTED); }
  int GetFocusedItem() const { return GetNextItem(-1, LVNI_FOCUSED); }
  int GetSelectedCount() const { return static_cast<int>(Send(LVM_GETSELECTEDCOUNT)); }
  std::uint32_t GetItemState(int item, std::uint32_t mask) const {
    return static_cast<std::uint32_t>(Send(LVM_GETITEMSTATE, static_cast<WParam>(item), static_cast<LParam>(mask)));
  }
  // Sets LVIS_ state bits of a row (-1: every row).
  void SetItemState(int item, std::uint32_t state, std::uint32_t mask) const {
    ListItemRecord record{};
    record.state = state;
    record.stateMask = mask;
    Send(LVM_SETITEMSTATE, static_cast<WParam>(item), reinterpret_cast<LParam>(&record));
  }
  // Selects and focuses one row, clearing the selection of the others.
  void SelectItem(int item) const {
    SetItemState(-1, 0, LVIS_SELECTED);
    if (item >= 0) SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  void EnsureVisible(int item) const { Send(LVM_ENSUREVISIBLE, static_cast<WParam>(item), 0); }
  // Repaints rows [first, last].
  void RedrawItems(int first, int last) const {
    Send(LVM_REDRAWITEMS, static_cast<WParam>(first), last);
    UpdateWindow(GetHwnd());
  }
  int GetTopIndex() const { return static_cast<int>(Send(LVM_GETTOPINDEX)); }
  int GetCountPerPage() const { return static_cast<int>(Send(LVM_GETCOUNTPERPAGE)); }
  // Repaints the rows that are in view.
  void RedrawVisibleItems() const {
    const int top = GetTopIndex();
    RedrawItems(top, top + GetCountPerPage());
  }
  // A cell's rectangle in the list's client co-ordinates. For column 0 the
  // bounds (LVIR_BOUNDS) are the whole row's and the label (LVIR_LABEL)
  // is the cell without its image.
  Rect GetSubItemRect(int item, int subItem, std::uint32_t part = LVIR_BOUNDS) const {
    RectRecord rect{static_cast<std::int32_t>(part), subItem, 0, 0};
    Send(LVM_GETSUBITEMRECT, static_cast<WParam>(item), reinterpret_cast<LParam>(&rect));
    return ToRect(rect);
  }
  // The order in which the columns are shown (after the user dragged
  // headers).
  std::vector<int> GetColumnOrder(int columns) const {
    std::vector<int> order(static_cast<std::size_t>(columns));
    Send(LVM_GETCOLUMNORDERARRAY, static_cast<WParam>(columns), reinterpret_cast<LParam>(order.data()));
    return order;
  }
};

}  // namespace plat
