// The records that messages carry (WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM)
// with the layout Windows gives them, so that both backends read and write
// the same bytes (the Windows build checks each layout against the system
// headers), and the typed views that Window::Dispatch hands to handlers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/graphics.h"
#include "platform/painter.h"
#include "platform/types.h"

namespace plat {

// --- Records ------------------------------------------------------------

struct RectRecord {  // RECT
  std::int32_t left, top, right, bottom;
};

struct PointRecord {  // POINT
  std::int32_t x, y;
};

struct NotifyHeader {  // NMHDR
  Hwnd from;
  std::uintptr_t id;
  std::uint32_t code;
};

struct ListItemRecord {  // LVITEMA, the fields every version has
  std::uint32_t mask;
  std::int32_t item;
  std::int32_t subItem;
  std::uint32_t state;
  std::uint32_t stateMask;
  char* text;
  std::int32_t textMax;
  std::int32_t image;
  LParam param;
  std::int32_t indent;
};

struct ListColumnRecord {  // LVCOLUMNA, the fields every version has
  std::uint32_t mask;
  std::int32_t format;
  std::int32_t width;
  char* text;
  std::int32_t textMax;
  std::int32_t subItem;
  std::int32_t image;
  std::int32_t order;
};

struct ListViewNotifyRecord {  // NMLISTVIEW
  NotifyHeader header;
  std::int32_t item;
  std::int32_t subItem;
  std::uint32_t newState;
  std::uint32_t oldState;
  std::uint32_t changed;
  PointRecord action;
  LParam param;
};

struct ItemActivateRecord {  // NMITEMACTIVATE
  NotifyHeader header;
  std::int32_t item;
  std::int32_t subItem;
  std::uint32_t newState;
  std::uint32_t oldState;
  std::uint32_t changed;
  PointRecord action;
  LParam param;
  std::uint32_t keyFlags;
};

struct DispInfoRecord {  // NMLVDISPINFOA
  NotifyHeader header;
  ListItemRecord item;
};

#pragma pack(push, 1)
struct ListKeyDownRecord {  // NMLVKEYDOWN (packed, as Windows declares it)
  NotifyHeader header;
  std::uint16_t key;
  std::uint32_t flags;
};
#pragma pack(pop)

struct CustomDrawRecord {  // NMLVCUSTOMDRAW, the fields every version has
  NotifyHeader header;
  std::uint32_t stage;
  DeviceContext dc;
  RectRecord rect;
  std::uintptr_t itemSpec;
  std::uint32_t itemState;
  LParam itemParam;
  ColorRef textColor;
  ColorRef backColor;
  std::int32_t subItem;
};

// The custom draw of the other common controls (trackbars): the part of
// NMLVCUSTOMDRAW that every control sends.
struct ControlCustomDrawRecord {  // NMCUSTOMDRAW
  NotifyHeader header;
  std::uint32_t stage;
  DeviceContext dc;
  RectRecord rect;
  std::uintptr_t itemSpec;
  std::uint32_t itemState;
  LParam itemParam;
};

struct DrawItemRecord {  // DRAWITEMSTRUCT
  std::uint32_t type;
  std::uint32_t controlId;
  std::uint32_t itemId;
  std::uint32_t action;
  std::uint32_t state;
  Hwnd item;
  DeviceContext dc;
  RectRecord rect;
  std::uintptr_t itemData;
};

struct MeasureItemRecord {  // MEASUREITEMSTRUCT
  std::uint32_t type;
  std::uint32_t controlId;
  std::uint32_t itemId;
  std::uint32_t width;
  std::uint32_t height;
  std::uintptr_t itemData;
};

constexpr Rect ToRect(const RectRecord& r) { return {r.left, r.top, r.right, r.bottom}; }
constexpr RectRecord ToRecord(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// A painter on a device context that a record brought, for the area given
// (double-buffered there when `buffered`).
std::unique_ptr<Painter> PainterOnDeviceContext(DeviceContext dc, const Rect& area, bool buffered);
// Selects a font into a device context for what its owner draws next.
void SelectFontInto(DeviceContext dc, const Font& font);

// --- Typed views ----------------------------------------------------------

// A WM_NOTIFY notification: who sent it and what it says. The typed views
// below read the record that comes with a code; use the one the code names.
struct Notify {
  Notify(WParam, LParam lParam)
      : header(*reinterpret_cast<const NotifyHeader*>(lParam)),
        from(header.from),
        id(static_cast<int>(header.id)),
        code(header.code),
        record(lParam) {}

  const NotifyHeader& header;
  Hwnd from;
  int id;
  std::uint32_t code;
  LParam record;

  template <typename Record>
  Record& As() const {
    return *reinterpret_cast<Record*>(record);
  }
};

// LVN_GETDISPINFO: the list asks for a cell of a row it does not keep.
class CellRequest {
 public:
  explicit CellRequest(const Notify& notify) : record_(notify.As<DispInfoRecord>().item) {}

  int Item() const { return record_.item; }
  int SubItem() const { return record_.subItem; }
  bool WantsText() const { return record_.mask & LVIF_TEXT; }
  bool WantsImage() const { return record_.mask & LVIF_IMAGE; }
  // Copies the text into the list's buffer, cut to fit.
  void SetText(std::string_view text) const;
  void SetImage(int image) const { record_.image = image; }

 private:
  ListItemRecord& record_;
};

// NM_CUSTOMDRAW from a list view: a stage of painting the list, a row or a
// cell. The answer is a CDRF_ code; a handler that paints a cell itself
// draws with painter() and answers CDRF_SKIPDEFAULT.
class CustomDraw {
 public:
  explicit CustomDraw(const Notify& notify) : record_(notify.As<CustomDrawRecord>()) {}

  std::uint32_t Stage() const { return record_.stage; }
  int Item() const { return static_cast<int>(record_.itemSpec); }
  int SubItem() const { return record_.subItem; }
  std::uint32_t ItemState() const { return record_.itemState; }
  Rect Bounds() const { return ToRect(record_.rect); }
  void SetTextColor(ColorRef colour) const { record_.textColor = colour; }
  void SetBackColor(ColorRef colour) const { record_.backColor = colour; }
  // Selects `font` for the rest of this row's drawing; answer CDRF_NEWFONT.
  void SetFont(const Font& font) const;
  // Paints into the list, in the list's client co-ordinates.
  Painter& painter();

 private:
  CustomDrawRecord& record_;
  std::unique_ptr<Painter> painter_;
};

// WM_DRAWITEM: draw an owner-drawn control (or menu item), double-buffered
// within its rectangle.
class DrawItem {
 public:
  explicit DrawItem(LParam lParam) : record_(*reinterpret_cast<DrawItemRecord*>(lParam)) {}

  std::uint32_t Type() const { return record_.type; }
  int ControlId() const { return static_cast<int>(record_.controlId); }
  std::uint32_t ItemId() const { return record_.itemId; }
  std::uint32_t State() const { return record_.state; }
  Hwnd Control() const { return record_.item; }
  Rect Bounds() const { return ToRect(record_.rect); }
  std::uintptr_t ItemData() const { return record_.itemData; }
  bool Selected() const { return record_.state & ODS_SELECTED; }
  bool Disabled() const { return record_.state & ODS_DISABLED; }
  bool Focused() const { return record_.state & ODS_FOCUS; }
  Painter& painter();

 private:
  DrawItemRecord& record_;
  std::unique_ptr<Painter> painter_;
};

// WM_MEASUREITEM: the size of an owner-drawn item, asked before drawing it.
class MeasureItem {
 public:
  explicit MeasureItem(LParam lParam) : record_(*reinterpret_cast<MeasureItemRecord*>(lParam)) {}

  std::uint32_t Type() const { return record_.type; }
  int ControlId() const { return static_cast<int>(record_.controlId); }
  std::uint32_t ItemId() const { return record_.itemId; }
  std::uintptr_t ItemData() const { return record_.itemData; }
  void SetSize(int width, int height) const {
    record_.width = static_cast<std::uint32_t>(width);
    record_.height = static_cast<std::uint32_t>(height);
  }

 private:
  MeasureItemRecord& record_;
};

// WM_HSCROLL from a trackbar: which one moved and how (TB_ codes).
struct Scroll {
  Scroll(WParam wParam, LParam lParam)
      : control(reinterpret_cast<Hwnd>(lParam)), code(static_cast<std::uint32_t>(wParam & 0xFFFF)) {}

  Hwnd control;
  std::uint32_t code;
};

}  // namespace plat
