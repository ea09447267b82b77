// Looking things up in what a window drew (headless display lists).
#pragma once

#include <string_view>
#include <vector>

#include "platform/headless/display_list.h"

namespace qe::test {

using Kind = headless::DrawCommand::Kind;

// The commands of one kind, in the order drawn.
inline std::vector<headless::DrawCommand> CommandsOf(const headless::DisplayList& list, Kind kind) {
  std::vector<headless::DrawCommand> found;
  for (const headless::DrawCommand& each : list) {
    if (each.kind == kind) found.push_back(each);
  }
  return found;
}

// The text command that drew `text`; a default command (no text) when
// none did.
inline headless::DrawCommand TextDrawn(const headless::DisplayList& list, std::string_view text) {
  for (const headless::DrawCommand& each : list) {
    if (each.kind == Kind::Text && each.text == text) return each;
  }
  return {};
}

// Whether `inner` lies within `outer`.
inline bool Inside(const plat::Rect& inner, const plat::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

}  // namespace qe::test
