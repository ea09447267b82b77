// The shaded push button of the button bar, the inner tabs and most
// command buttons: an owner-drawn "Button" (so keyboard use, BN_CLICKED and
// what screen readers read come from the system) whose faces are bitmaps
// computed from its shade settings (shade_face.h).
//
// It draws its caption (the window text, in the window's font) and, when
// it has one (plat::Button::SetIcon, BM_SETIMAGE), an icon above the
// caption or, in a low button, left of it; a caption too wide for the
// button is drawn in a smaller font. Its faces: normal; hover while
// the mouse is over it; selected while the page host marks it as the
// current page's button; pressed while the mouse or the space bar holds it
// down; disabled, with a greyed caption. The focus rectangle shows while
// it has the keyboard focus.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/control_class.h"
#include "platform/graphics.h"
#include "ui/controls/shade_face.h"

class CShadeButton : public plat::CustomControl {
 public:
  static constexpr plat::ControlClass kClass =
      plat::MakeControlClass<CShadeButton>("QeShadeButton", "Button", BS_OWNERDRAW);

  void SetShade(const ShadeStyle& style);

  // Marks the button as the one of the page shown (drawn with its selected
  // face until cleared).
  void SetSelected(bool selected);
  bool IsSelected() const { return m_bSelected; }

 protected:
  bool OnReflectedDrawItem(plat::DrawItem& item) override;
  bool OnMouseMove(plat::Point at) override;
  void OnMouseLeave() override;
  bool OnLButtonDblClk(plat::Point at) override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;

 private:
  ButtonFace FaceFor(const plat::DrawItem& item) const;
  // Builds the faces for `size` unless they are already of that size and
  // of the present settings.
  void MakeFaces(plat::Size size);
  void DrawContent(plat::Painter& painter, const plat::Rect& bounds, ButtonFace face);
  // The font for a caption on a button `width` pixels wide: nullptr for the
  // window's own when the caption fits, else a smaller one. `size` gets the
  // caption's size in that font.
  const plat::Font* CaptionFont(plat::Painter& painter, const std::string& caption, int width,
                                plat::Size& size);

  ShadeStyle m_style;
  bool m_bSelected = false;
  bool m_bHover = false;
  // The icon resource shown, 0 for none.
  int m_nIcon = 0;
  // The smaller font of a caption too wide for the button.
  plat::Font m_fitFont;
  std::array<plat::Bitmap, kButtonFaceCount> m_faces;
  std::array<plat::ColorRef, kButtonFaceCount> m_captionColours{};
  // Faces must be rebuilt before the next paint.
  bool m_bFacesStale = true;
};
