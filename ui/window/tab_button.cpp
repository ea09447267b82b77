/*
 * Builds the metal-shaded buttons of a page's tab bar and passes their clicks on to the window
 * that hosts the bar. CreateTabButton makes a custom shade-button control styled by
 * TabButtonStyle, gives it the page's font and lays it over the rectangle of a placeholder
 * control. ForwardTabClick later resends a command from one of those buttons to the host, with the
 * same id, code and control.
 */
#include "ui/window/tab_button.h"

#include <algorithm>

#include "platform/control_class.h"
#include "platform/dialog_template.h"
#include "platform/layout.h"
#include "platform/window.h"
#include "ui/controls/shade_button.h"

namespace ui {

ShadeStyle TabButtonStyle() {
  ShadeStyle style;
  style.pattern = kShadeMetal;
  style.granularity = 8;
  style.highlight = 40;
  style.colouring = 5;
  style.colouringColour = plat::Rgb(0, 0, 0);
  style.hoverColour = plat::Rgb(0xB4, 0xB4, 0xB4);
  style.selectedColour = plat::Rgb(0, 0xFF, 0);
  return style;
}

plat::Hwnd CreateTabButton(plat::Hwnd page, int id, int placeholder, const char* caption,
                           const plat::Font& font) {
  // The control is created with zero size; its place comes from the placeholder afterwards.
  const plat::ControlTemplate row{id, plat::ControlKind::Custom, 0, 0, 0, 0, caption,
                                  WS_TABSTOP, &CShadeButton::kClass, 0, true};
  const plat::Hwnd button = plat::CreateControl(page, row);
  if (!button) return nullptr;
  if (auto* shaded = plat::ControlObject<CShadeButton>(button)) shaded->SetShade(TabButtonStyle());
  plat::SetWindowFont(button, font, false);
  const plat::Rect place =
      plat::ScreenToClient(page, plat::GetWindowRect(plat::GetDlgItem(page, placeholder)));
  plat::MoveWindow(button, place);
  return button;
}

bool ForwardTabClick(std::span<const plat::Hwnd> buttons, plat::Hwnd host, int id, int code,
                     plat::Hwnd control) {
  // Commands from controls that are not in the list return false, so the page handles them itself.
  if (!control || !host || std::find(buttons.begin(), buttons.end(), control) == buttons.end()) {
    return false;
  }
  plat::SendMessage(host, WM_COMMAND,
                    plat::MakeWParam(static_cast<unsigned>(id), static_cast<unsigned>(code)),
                    reinterpret_cast<plat::LParam>(control));
  return true;
}

}  // namespace ui
