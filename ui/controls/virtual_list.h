// The report list of every network, profile and station list: the system's
// list view with owner data, so that keyboard use and screen readers come
// from the system, asking its owner for each cell it shows. Cells can be
// signal bars or images, rows can be bold header rows, texts can have a
// colour of their own.
//
// The list draws its images itself, on the cell's own background: the
// system would keep room for an image in every column, and draw it on the
// list's white even in a selected row.
//
// The owner (the list's parent dialog) answers MSG_LIST_CELL: wParam is the
// list's control id, lParam a ui::ListCell* with the row and column asked;
// the owner fills in what the cell shows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/control_class.h"
#include "platform/controls/list_view.h"
#include "platform/graphics.h"

// A virtual list asks its owner for a cell.
constexpr std::uint32_t MSG_LIST_CELL = 3003;

namespace ui {

// One cell of a virtual list, as its owner answers it.
struct ListCell {
  int row = 0;
  int column = 0;
  std::string text;
  // An image of the list's image list, or -1 for none; a text goes after it.
  int image = -1;
  // A signal bar at this percentage (0 to 100) instead of the text, or -1.
  int signalPercent = -1;
  // The row is a header row, drawn bold.
  bool boldRow = false;
  // The text's colour when not the list's own (not while the row is
  // selected); a row in a colour gives it for each of its cells.
  std::optional<plat::ColorRef> textColor;
};

// A column: its header text, its width as a fraction of the list's width
// and its LVCFMT_ alignment.
struct ListColumn {
  const char* header;
  double width;
  std::uint32_t format = LVCFMT_LEFT;
};

// The colour of a signal bar at `percent`: red at 25 and below, yellow to
// 50, green to 75, blue above.
plat::ColorRef SignalBarColour(int percent);

}  // namespace ui

class CVirtualListCtrl : public plat::CustomControl {
 public:
  static constexpr plat::ControlClass kClass = plat::MakeControlClass<CVirtualListCtrl>(
      "QeVirtualList", "SysListView32",
      LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS);

  // Replaces the columns; their widths are fractions of the list's width
  // now, less a vertical scroll bar's.
  void SetColumns(std::span<const ui::ListColumn> columns);
  // Adds a column `width` pixels wide after the others.
  void AddColumn(const char* header, int width, std::uint32_t format = LVCFMT_LEFT);
  void ShowHeader(bool show);
  void SetSingleSelection(bool single);
  // The program's list images (bitmap 258, 16 pixels wide, white
  // transparent), in any column. Only the cells with an image, and the first
  // column, which keeps their room on every row, give them space.
  void UseListImages();

  void SetRowCount(int count);
  int GetRowCount() const;
  void RedrawVisibleRows();
  // The selected and the focused row, -1 for none.
  int GetSelectedRow() const;
  int GetFocusedRow() const;
  // Selects and focuses `row` alone (-1: clears the selection).
  void SelectRow(int row);
  void EnsureVisible(int row);

  // The list view itself, for what the list offers beyond these.
  plat::ListView List() const { return plat::ListView(GetHwnd()); }

 protected:
  bool OnCreate() override;
  std::optional<plat::LResult> OnReflectedNotify(const plat::Notify& notify) override;

 private:
  // The background and text colours of a cell of `row`.
  struct CellColours {
    plat::ColorRef fill;
    plat::ColorRef text;
  };

  ui::ListCell AskOwner(int row, int column) const;
  plat::LResult CustomDraw(plat::CustomDraw& draw);
  plat::LResult DrawCell(plat::CustomDraw& draw);
  CellColours ColoursOf(int row, const ui::ListCell& cell) const;
  // The cell being drawn, in the list's client co-ordinates.
  plat::Rect CellRect(const plat::CustomDraw& draw) const;
  void DrawSignalBar(plat::CustomDraw& draw, const ui::ListCell& cell, const CellColours& colours);
  void DrawImageCell(plat::CustomDraw& draw, const ui::ListCell& cell, const CellColours& colours);
  // Makes the normal and bold fonts of the list's current font.
  void UpdateFonts();

  // The LVCFMT_ alignment of each column.
  std::vector<std::uint32_t> formats_;
  plat::ImageList images_;
  plat::FontDescription fontDescription_;
  plat::Font normalFont_;
  plat::Font boldFont_;
};
