/*
 * Implements the out-of-line parts of the message views: copying text into a list view's cell
 * buffer, creating painters on the device context that a custom-draw or draw-item record brings,
 * and splitting a three-colour gradient into two two-colour ones. Each view creates its painter on
 * the first painter() call and keeps it until the view is destroyed.
 */
#include "platform/messages.h"

#include <algorithm>
#include <cstring>

namespace plat {

// Nothing is written when there is no buffer or no room. The text is cut to leave space for the
// terminator: with textMax 5, "abcdefg" becomes "abcd" and a NUL.
void CellRequest::SetText(std::string_view text) const {
  if (!record_.text || record_.textMax <= 0) return;
  const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(record_.textMax - 1));
  std::memcpy(record_.text, text.data(), copied);
  record_.text[copied] = '\0';
}

void CustomDraw::SetFont(const Font& font) const { SelectFontInto(record_.dc, font); }

Painter& CustomDraw::painter() {
  // Unbuffered, so custom drawing lands directly on the list's device context.
  if (!painter_) painter_ = PainterOnDeviceContext(record_.dc, ToRect(record_.rect), false);
  return *painter_;
}

Painter& DrawItem::painter() {
  // Buffered, so the item is composed off-screen within its rectangle.
  if (!painter_) painter_ = PainterOnDeviceContext(record_.dc, ToRect(record_.rect), true);
  return *painter_;
}

void Painter::Gradient(const Rect& rect, ColorRef from, ColorRef middle, ColorRef to,
                       GradientDirection direction) {
  // Splits at the midpoint by integer division: left 0, width 11 gives a seam at 5, so the halves
  // are [0,5) and [5,11), and `middle` sits at the seam.
  Rect first = rect;
  Rect second = rect;
  if (direction == GradientDirection::Horizontal) {
    first.right = second.left = rect.left + rect.Width() / 2;
  } else {
    first.bottom = second.top = rect.top + rect.Height() / 2;
  }
  Gradient(first, from, middle, direction);
  Gradient(second, middle, to, direction);
}

}  // namespace plat
