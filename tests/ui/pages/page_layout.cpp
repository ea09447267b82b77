/*
 * Checks a created page's controls against its dialog template. Each control's template rectangle
 * must fit the page, its window must fit the client area, ids must be unique, and no two shown
 * controls may overlap. Combo boxes are measured at a capped closed height and skipped in the
 * on-screen check. Group boxes and hidden controls are left out of the overlap check.
 */
#include "tests/ui/pages/page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qe::test {
namespace {

bool IsCombo(const plat::ControlTemplate& row) {
  return row.kind == plat::ControlKind::ComboDropList || row.kind == plat::ControlKind::ComboEdit;
}

// The height a combo box takes on the page while it is closed, at most.
constexpr int kClosedComboHeight = 14;

plat::Rect Bounds(const plat::ControlTemplate& row) {
  // A combo 100 units tall counts as 14; one 12 tall stays 12.
  const int cy = IsCombo(row) ? std::min(row.cy, kClosedComboHeight) : row.cy;
  return {row.x, row.y, row.x + row.cx, row.y + cy};
}

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
  // Strict comparisons, so controls that only touch along an edge do not overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Shown(const plat::ControlTemplate& row) {
  return row.visible && row.kind != plat::ControlKind::GroupBox;
}

}  // namespace

void ExpectLayoutKept(const CResizeDlg& page) {
  const plat::DialogTemplate& tpl = page.Template();
  const plat::Rect client = plat::GetClientRect(page.GetHwnd());
  std::set<int> ids;
  for (std::size_t i = 0; i < tpl.controls.size(); ++i) {
    const plat::ControlTemplate& row = tpl.controls[i];
    SCOPED_TRACE("control " + std::to_string(row.id));
    const plat::Rect r = Bounds(row);
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= tpl.cx && r.bottom <= tpl.cy)
        << "outside the page";
    // Rows with id -1 skip the duplicate and on-screen checks.
    if (row.id != -1) {
      EXPECT_TRUE(ids.insert(row.id).second) << "id used twice";
    }
    // A combo box's window reaches down over its open list.
    if (row.id != -1 && !IsCombo(row)) {
      const plat::Rect at =
          plat::ScreenToClient(page.GetHwnd(), plat::GetWindowRect(page.Item(row.id)));
      EXPECT_TRUE(at.left >= 0 && at.top >= 0 && at.right <= client.right &&
                  at.bottom <= client.bottom)
          << "outside the page on screen";
    }
    if (!Shown(row)) continue;
    // Each pair is tried once, the later control against the earlier one.
    for (std::size_t j = i + 1; j < tpl.controls.size(); ++j) {
      const plat::ControlTemplate& other = tpl.controls[j];
      EXPECT_FALSE(Shown(other) && Overlap(r, Bounds(other))) << "overlaps " << other.id;
    }
  }
}

}  // namespace qe::test
