// WIN32 BACKEND: checks that the records portable code reads and writes
// (platform/messages.h) have the layout of the Windows structures they
// stand for.
#include "platform/win32/win32.h"

#include <commctrl.h>

#include <cstddef>

#include "platform/messages.h"

namespace {

// Breaks the build when a portable record's field does not sit at the same byte offset as the
// named Windows field. The Windows side may be a nested member path such as nmcd.hdc, and both
// names are stringised into the error message.
#define QE_SAME_FIELD(ours, field, theirs, theirField)                      \
  static_assert(offsetof(plat::ours, field) == offsetof(theirs, theirField), \
                #ours "::" #field " is not where " #theirs "::" #theirField " is")

// Breaks the build when the record and the Windows structure differ in total size, trailing
// padding included.
#define QE_SAME_SIZE(ours, theirs) \
  static_assert(sizeof(plat::ours) == sizeof(theirs), #ours " differs in size from " #theirs)

// RECT and POINT are checked only for size, not field by field.
QE_SAME_SIZE(RectRecord, RECT);
QE_SAME_SIZE(PointRecord, POINT);

// NMHDR is mirrored in full: same size and every field at its offset, so a record can be read
// through a pointer to the header of any notification.
QE_SAME_SIZE(NotifyHeader, NMHDR);
QE_SAME_FIELD(NotifyHeader, from, NMHDR, hwndFrom);
QE_SAME_FIELD(NotifyHeader, id, NMHDR, idFrom);
QE_SAME_FIELD(NotifyHeader, code, NMHDR, code);

// ListItemRecord is compared field by field only as far as iIndent; LVITEMA's later members have
// no counterpart in the record.
QE_SAME_FIELD(ListItemRecord, mask, LVITEMA, mask);
QE_SAME_FIELD(ListItemRecord, item, LVITEMA, iItem);
QE_SAME_FIELD(ListItemRecord, subItem, LVITEMA, iSubItem);
QE_SAME_FIELD(ListItemRecord, state, LVITEMA, state);
QE_SAME_FIELD(ListItemRecord, stateMask, LVITEMA, stateMask);
QE_SAME_FIELD(ListItemRecord, text, LVITEMA, pszText);
QE_SAME_FIELD(ListItemRecord, textMax, LVITEMA, cchTextMax);
QE_SAME_FIELD(ListItemRecord, image, LVITEMA, iImage);
QE_SAME_FIELD(ListItemRecord, param, LVITEMA, lParam);
QE_SAME_FIELD(ListItemRecord, indent, LVITEMA, iIndent);
// The record may be shorter than LVITEMA but never longer, so reading it through a pointer to an
// LVITEMA stays inside the Windows structure.
static_assert(sizeof(plat::ListItemRecord) <= sizeof(LVITEMA));

QE_SAME_FIELD(ListColumnRecord, mask, LVCOLUMNA, mask);
QE_SAME_FIELD(ListColumnRecord, format, LVCOLUMNA, fmt);
QE_SAME_FIELD(ListColumnRecord, width, LVCOLUMNA, cx);
QE_SAME_FIELD(ListColumnRecord, text, LVCOLUMNA, pszText);
QE_SAME_FIELD(ListColumnRecord, textMax, LVCOLUMNA, cchTextMax);
QE_SAME_FIELD(ListColumnRecord, subItem, LVCOLUMNA, iSubItem);
QE_SAME_FIELD(ListColumnRecord, image, LVCOLUMNA, iImage);
QE_SAME_FIELD(ListColumnRecord, order, LVCOLUMNA, iOrder);
static_assert(sizeof(plat::ListColumnRecord) <= sizeof(LVCOLUMNA));

// NMLISTVIEW is mirrored in full: same size and each listed field at its offset. This includes
// ptAction, whose POINT size is checked above.
QE_SAME_SIZE(ListViewNotifyRecord, NMLISTVIEW);
QE_SAME_FIELD(ListViewNotifyRecord, item, NMLISTVIEW, iItem);
QE_SAME_FIELD(ListViewNotifyRecord, subItem, NMLISTVIEW, iSubItem);
QE_SAME_FIELD(ListViewNotifyRecord, newState, NMLISTVIEW, uNewState);
QE_SAME_FIELD(ListViewNotifyRecord, oldState, NMLISTVIEW, uOldState);
QE_SAME_FIELD(ListViewNotifyRecord, changed, NMLISTVIEW, uChanged);
QE_SAME_FIELD(ListViewNotifyRecord, action, NMLISTVIEW, ptAction);
QE_SAME_FIELD(ListViewNotifyRecord, param, NMLISTVIEW, lParam);

// NMITEMACTIVATE is mirrored in full, down to uKeyFlags.
QE_SAME_SIZE(ItemActivateRecord, NMITEMACTIVATE);
QE_SAME_FIELD(ItemActivateRecord, item, NMITEMACTIVATE, iItem);
QE_SAME_FIELD(ItemActivateRecord, subItem, NMITEMACTIVATE, iSubItem);
QE_SAME_FIELD(ItemActivateRecord, action, NMITEMACTIVATE, ptAction);
QE_SAME_FIELD(ItemActivateRecord, keyFlags, NMITEMACTIVATE, uKeyFlags);

// Only the offset of the embedded item is checked here; the size of DispInfoRecord is not
// compared.
QE_SAME_FIELD(DispInfoRecord, item, NMLVDISPINFOA, item);

// The key-down record must match NMLVKEYDOWN in size as well as in its two fields.
QE_SAME_SIZE(ListKeyDownRecord, NMLVKEYDOWN);
QE_SAME_FIELD(ListKeyDownRecord, key, NMLVKEYDOWN, wVKey);
QE_SAME_FIELD(ListKeyDownRecord, flags, NMLVKEYDOWN, flags);

// The record flattens the nested NMCUSTOMDRAW header into its own fields. Giving offsetof the
// member path nmcd.dwDrawStage measures from the start of NMLVCUSTOMDRAW, so the record's flat
// fields land where the nested ones are.
QE_SAME_FIELD(CustomDrawRecord, stage, NMLVCUSTOMDRAW, nmcd.dwDrawStage);
QE_SAME_FIELD(CustomDrawRecord, dc, NMLVCUSTOMDRAW, nmcd.hdc);
QE_SAME_FIELD(CustomDrawRecord, rect, NMLVCUSTOMDRAW, nmcd.rc);
QE_SAME_FIELD(CustomDrawRecord, itemSpec, NMLVCUSTOMDRAW, nmcd.dwItemSpec);
QE_SAME_FIELD(CustomDrawRecord, itemState, NMLVCUSTOMDRAW, nmcd.uItemState);
QE_SAME_FIELD(CustomDrawRecord, itemParam, NMLVCUSTOMDRAW, nmcd.lItemlParam);
QE_SAME_FIELD(CustomDrawRecord, textColor, NMLVCUSTOMDRAW, clrText);
QE_SAME_FIELD(CustomDrawRecord, backColor, NMLVCUSTOMDRAW, clrTextBk);
QE_SAME_FIELD(CustomDrawRecord, subItem, NMLVCUSTOMDRAW, iSubItem);
// The record may stop before NMLVCUSTOMDRAW's later members, but must not run past the structure.
static_assert(sizeof(plat::CustomDrawRecord) <= sizeof(NMLVCUSTOMDRAW));

// The plain custom-draw record mirrors NMCUSTOMDRAW in full.
QE_SAME_SIZE(ControlCustomDrawRecord, NMCUSTOMDRAW);
QE_SAME_FIELD(ControlCustomDrawRecord, stage, NMCUSTOMDRAW, dwDrawStage);
QE_SAME_FIELD(ControlCustomDrawRecord, dc, NMCUSTOMDRAW, hdc);
QE_SAME_FIELD(ControlCustomDrawRecord, rect, NMCUSTOMDRAW, rc);
QE_SAME_FIELD(ControlCustomDrawRecord, itemSpec, NMCUSTOMDRAW, dwItemSpec);
QE_SAME_FIELD(ControlCustomDrawRecord, itemState, NMCUSTOMDRAW, uItemState);
QE_SAME_FIELD(ControlCustomDrawRecord, itemParam, NMCUSTOMDRAW, lItemlParam);

// DRAWITEMSTRUCT is mirrored in full, from CtlType through itemData.
QE_SAME_SIZE(DrawItemRecord, DRAWITEMSTRUCT);
QE_SAME_FIELD(DrawItemRecord, type, DRAWITEMSTRUCT, CtlType);
QE_SAME_FIELD(DrawItemRecord, controlId, DRAWITEMSTRUCT, CtlID);
QE_SAME_FIELD(DrawItemRecord, itemId, DRAWITEMSTRUCT, itemID);
QE_SAME_FIELD(DrawItemRecord, action, DRAWITEMSTRUCT, itemAction);
QE_SAME_FIELD(DrawItemRecord, state, DRAWITEMSTRUCT, itemState);
QE_SAME_FIELD(DrawItemRecord, item, DRAWITEMSTRUCT, hwndItem);
QE_SAME_FIELD(DrawItemRecord, dc, DRAWITEMSTRUCT, hDC);
QE_SAME_FIELD(DrawItemRecord, rect, DRAWITEMSTRUCT, rcItem);
QE_SAME_FIELD(DrawItemRecord, itemData, DRAWITEMSTRUCT, itemData);

// MEASUREITEMSTRUCT is mirrored in full, from CtlType through itemData.
QE_SAME_SIZE(MeasureItemRecord, MEASUREITEMSTRUCT);
QE_SAME_FIELD(MeasureItemRecord, type, MEASUREITEMSTRUCT, CtlType);
QE_SAME_FIELD(MeasureItemRecord, controlId, MEASUREITEMSTRUCT, CtlID);
QE_SAME_FIELD(MeasureItemRecord, itemId, MEASUREITEMSTRUCT, itemID);
QE_SAME_FIELD(MeasureItemRecord, width, MEASUREITEMSTRUCT, itemWidth);
QE_SAME_FIELD(MeasureItemRecord, height, MEASUREITEMSTRUCT, itemHeight);
QE_SAME_FIELD(MeasureItemRecord, itemData, MEASUREITEMSTRUCT, itemData);

}  // namespace
