/*
 * Draws an owner-drawn button from a set of face bitmaps made from its shade style, one per
 * ButtonFace. Its icon and caption go on top. MakeFaces computes the faces, and the caption colour
 * that suits each, only when the style or the size has changed. FaceFor picks a face from the
 * item's state and the selected and hover flags. DrawContent lays out the icon and caption with
 * LayOut, shrinking the caption's font when the caption is too wide. A mouse move sets the hover
 * flag and asks to be told when the mouse leaves, which clears it.
 */
#include "ui/controls/shade_button.h"

#include <algorithm>
#include <string>

#include "platform/painter.h"

namespace {

constexpr int kMargin = 2;
// Room a caption keeps from the button's sides, so that a long one cut with
// an ellipsis does not run into the edges.
constexpr int kCaptionPadding = 3;
constexpr int kIconGap = 4;
constexpr int kFocusInset = 3;
// A caption wider than the button is drawn in a smaller font, down to this
// height in pixels; what still does not fit ends with an ellipsis.
constexpr int kSmallestCaptionHeight = 10;

// The largest icon size that fits in `room` pixels; 0 when none does.
int IconSizeFor(int room) {
  // Sizes are tried largest first: room 30 gives 24, and room 12 gives 0.
  for (int size : {32, 24, 16}) {
    if (room >= size) return size;
  }
  return 0;
}

struct ContentLayout {
  plat::Rect icon;
  plat::Rect caption;
  std::uint32_t captionFormat = 0;
};

// The icon above the caption when the button is tall enough for both,
// otherwise left of it; icon and caption centred together.
ContentLayout LayOut(const plat::Rect& bounds, plat::Size textSize, bool hasIcon,
                     bool hasCaption) {
  using namespace plat::text_format;
  const plat::Rect inner = bounds.Inflate(-kMargin, -kMargin);
  const int centreX = inner.left + inner.Width() / 2;
  const plat::Rect text = inner.Inflate(-kCaptionPadding, 0);
  ContentLayout layout;
  layout.caption = text;
  layout.captionFormat = kCenter | kVCenter | kSingleLine | kNoPrefix | kEndEllipsis;
  // Without an icon, the caption takes the whole padded inner rectangle.
  if (!hasIcon) return layout;
  if (!hasCaption) {
    // An icon alone gets the largest size that fits the shorter side. Under 16 the size is 0, the
    // rectangle is empty and DrawContent draws no icon.
    const int size = IconSizeFor(std::min(inner.Width(), inner.Height()));
    const int top = inner.top + (inner.Height() - size) / 2;
    layout.icon = {centreX - size / 2, top, centreX - size / 2 + size, top + size};
    return layout;
  }
  // The icon is stacked above the text when a size fits the height the text leaves. For example,
  // inner 40 tall and text 14 leave 26 pixels, which gives a 24-pixel icon at inner.top + 1.
  if (const int size = IconSizeFor(inner.Height() - textSize.cy)) {
    const int top = inner.top + (inner.Height() - size - textSize.cy) / 2;
    layout.icon = {centreX - size / 2, top, centreX - size / 2 + size, top + size};
    layout.caption = {text.left, top + size, text.right, top + size + textSize.cy};
    return layout;
  }
  // Side by side, the icon takes the largest fitting size, or else the inner height up to 16.
  // Inner 12 tall gives a 12-pixel icon.
  const int size = std::max(IconSizeFor(inner.Height()), std::min(inner.Height(), 16));
  const int textWidth = std::min(textSize.cx, inner.Width() - size - kIconGap);
  // Icon, gap and text are centred together. The max keeps the icon from starting left of the
  // inner rectangle when the pair is wider.
  const int left =
      std::max(inner.left, inner.left + (inner.Width() - size - kIconGap - textWidth) / 2);
  const int top = inner.top + (inner.Height() - size) / 2;
  layout.icon = {left, top, left + size, top + size};
  // The caption is left-aligned after the icon and runs to the padded right edge, where it can end
  // with an ellipsis.
  layout.caption = {left + size + kIconGap, inner.top, text.right, inner.bottom};
  layout.captionFormat = kLeft | kVCenter | kSingleLine | kNoPrefix | kEndEllipsis;
  return layout;
}

}  // namespace

void CShadeButton::SetShade(const ShadeStyle& style) {
  if (style == m_style) return;
  m_style = style;
  // The faces are made again at the next paint.
  m_bFacesStale = true;
  if (HasWindow()) plat::InvalidateWindow(GetHwnd(), false);
}

void CShadeButton::SetSelected(bool selected) {
  if (selected == m_bSelected) return;
  m_bSelected = selected;
  if (HasWindow()) plat::InvalidateWindow(GetHwnd(), false);
}

ButtonFace CShadeButton::FaceFor(const plat::DrawItem& item) const {
  if (item.Disabled()) return ButtonFace::Disabled;
  // ODS_SELECTED is the system's "held down".
  if (item.Selected()) return ButtonFace::Pressed;
  // A press comes before the selected state, and the selected state comes before hover.
  if (m_bSelected) return ButtonFace::Selected;
  if (m_bHover) return ButtonFace::Hover;
  return ButtonFace::Normal;
}

void CShadeButton::MakeFaces(plat::Size size) {
  // Checks only the first face's size, since all faces are always made together.
  if (!m_bFacesStale && m_faces[0].Dimensions() == size) return;
  const plat::ColorRef buttonFace = plat::SystemColor(COLOR_BTNFACE);
  for (int i = 0; i < kButtonFaceCount; ++i) {
    const auto face = static_cast<ButtonFace>(i);
    plat::PixelImage pixels = ComputeFace(m_style, face, size, buttonFace);
    // The caption colour is read from each face's own pixels, so the text stands out on every
    // face.
    m_captionColours[static_cast<std::size_t>(i)] = CaptionColourOver(pixels);
    m_faces[static_cast<std::size_t>(i)] = plat::Bitmap(std::move(pixels), FaceLabel(face));
  }
  m_bFacesStale = false;
}

const plat::Font* CShadeButton::CaptionFont(plat::Painter& painter, const std::string& caption,
                                           int width, plat::Size& size) {
  size = caption.empty() ? plat::Size{} : painter.MeasureText(caption, nullptr);
  const int room = width - 2 * (kMargin + kCaptionPadding);
  // A caption that fits, or a button with no room at all, keeps the window's font.
  if (size.cx <= room || room <= 0) return nullptr;
  plat::FontDescription smaller = plat::GetWindowFontDescription(GetHwnd());
  // A font with no face name, or already at the smallest height, is not shrunk; the caption then
  // ends with an ellipsis.
  if (smaller.face.empty() || smaller.height <= kSmallestCaptionHeight) return nullptr;
  // The height shrinks in proportion to the overflow. Height 16, room 80 and caption 120 give 16 *
  // 80 / 120 = 10.
  smaller.height = std::max(kSmallestCaptionHeight, smaller.height * room / size.cx);
  // The font is reused while its description is the same, so a repaint does not make a new font.
  if (!m_fitFont.Valid() || !(m_fitFont.Description() == smaller)) {
    m_fitFont = plat::Font(smaller);
  }
  // The caption is measured again in the smaller font, so LayOut works with the size that is
  // drawn.
  size = painter.MeasureText(caption, &m_fitFont);
  return &m_fitFont;
}

void CShadeButton::DrawContent(plat::Painter& painter, const plat::Rect& bounds, ButtonFace face) {
  const std::string caption = plat::GetWindowText(GetHwnd());
  plat::Size text;
  const plat::Font* font = CaptionFont(painter, caption, bounds.Width(), text);
  // What is held down moves a pixel down and right.
  const plat::Rect area = face == ButtonFace::Pressed ? bounds.Offset(1, 1) : bounds;
  const ContentLayout layout = LayOut(area, text, m_nIcon != 0, !caption.empty());
  // The icon rectangle is empty when no icon size fits.
  if (m_nIcon && !layout.icon.Empty()) painter.Icon(layout.icon, m_nIcon);
  if (caption.empty()) return;
  const plat::ColorRef colour = face == ButtonFace::Disabled
                                    ? plat::SystemColor(COLOR_GRAYTEXT)
                                    : m_captionColours[static_cast<std::size_t>(face)];
  painter.Text(layout.caption, caption, font, colour, layout.captionFormat);
}

bool CShadeButton::OnReflectedDrawItem(plat::DrawItem& item) {
  if (item.Type() != ODT_BUTTON) return false;
  const plat::Rect bounds = item.Bounds();
  // The faces must match the current size before one is picked and drawn.
  MakeFaces({bounds.Width(), bounds.Height()});
  const ButtonFace face = FaceFor(item);
  plat::Painter& painter = item.painter();
  painter.DrawBitmap(m_faces[static_cast<std::size_t>(face)], {bounds.left, bounds.top});
  DrawContent(painter, bounds, face);
  // No focus rectangle is drawn when the system asks for none, or on a disabled button.
  if (item.Focused() && !(item.State() & ODS_NOFOCUSRECT) && face != ButtonFace::Disabled) {
    painter.FocusRect(bounds.Inflate(-kFocusInset, -kFocusInset));
  }
  return true;
}

bool CShadeButton::OnMouseMove(plat::Point) {
  if (!m_bHover) {
    m_bHover = true;
    // The leave notice is asked for only on the first move, and OnMouseLeave clears the flag.
    plat::TrackMouseLeave(GetHwnd());
    plat::InvalidateWindow(GetHwnd(), false);
  }
  // Returning false lets the system's own handling of the move go on.
  return false;
}

void CShadeButton::OnMouseLeave() {
  m_bHover = false;
  plat::InvalidateWindow(GetHwnd(), false);
}

bool CShadeButton::OnLButtonDblClk(plat::Point at) {
  // An owner-drawn button turns a quick second click into a double click;
  // here it is a press like the first, so no click is lost.
  plat::SendMessage(GetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, plat::MakeLParam(at.x, at.y));
  return true;
}

std::optional<plat::LResult> CShadeButton::OnMessage(std::uint32_t msg, plat::WParam wParam,
                                                     plat::LParam lParam) {
  if (msg == BM_SETIMAGE && wParam == IMAGE_ICON) {
    // Only the icon's resource id is kept for drawing. Returning nullopt lets the system handle
    // the message too.
    m_nIcon = plat::IconResourceId(reinterpret_cast<plat::IconHandle>(lParam));
    plat::InvalidateWindow(GetHwnd(), false);
  }
  return std::nullopt;
}
