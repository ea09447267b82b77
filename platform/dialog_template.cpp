/*
 * Maps a template row to the window class and full style of its control, taken from kControlKinds,
 * or from the row's ControlClass for Custom rows.
 */
#include "platform/dialog_template.h"

#include "platform/control_class.h"

namespace plat {

// KindInfo indexes kControlKinds by enum value, so a misordered table fails to compile.
static_assert([] {
  for (std::size_t i = 0; i < std::size(kControlKinds); ++i) {
    if (static_cast<std::size_t>(kControlKinds[i].kind) != i) return false;
  }
  return true;
}(), "kControlKinds must list the kinds in the order of ControlKind");

const char* ClassNameOf(const ControlTemplate& row) {
  if (row.kind == ControlKind::Custom) return row.custom ? row.custom->name : "Static";
  return KindInfo(row.kind).className;
}

std::uint32_t StyleOf(const ControlTemplate& row) {
  const std::uint32_t base =
      row.kind == ControlKind::Custom ? (row.custom ? row.custom->baseStyle : 0) : KindInfo(row.kind).style;
  return WS_CHILD | (row.visible ? WS_VISIBLE : 0) | base | row.style;
}

}  // namespace plat
