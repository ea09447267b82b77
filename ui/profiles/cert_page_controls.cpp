/*
 * Builds the control table the two certificate pages share and gives its controls one font.
 */
#include "ui/profiles/cert_page_controls.h"

#include "app/language_table.h"
#include "platform/window.h"
#include "ui/controls/shade_button.h"

namespace cert_page {

std::array<plat::ControlTemplate, 9> Controls(int headingId, const std::string* heading) {
  using K = plat::ControlKind;
  const LanguageTable& L = g_Language;
  // Labels in one column, values after them, one row each 14 units.
  constexpr int kLabelX = 10, kLabelW = 80, kValueX = 94, kValueW = 378;
  // Row(n) is 8 + 14n, so the path row sits at y 22; the value rows add 4, putting expiration at
  // Row(4) + 4 = 68.
  constexpr auto Row = [](int n) { return 8 + 14 * n; };
  return {{
      // id                   kind       x        y           cx       cy  text, style, class
      {headingId,             K::Static, kLabelX, Row(0) + 2, 300,     9,  heading},
      {IDC_PATH,              K::Edit,   kLabelX, Row(1),     386,     12, "", WS_DISABLED},
      {IDC_BROWSE,            K::Custom, 406,     Row(1),     66,      13, &L.IDS_BTN_BROWSER,
       WS_TABSTOP, &CShadeButton::kClass},
      {IDC_ISSUED_TO_LABEL,   K::Static, kLabelX, Row(2) + 4, kLabelW, 9,  &L.IDS_ISSUETO},
      {IDC_ISSUED_TO,         K::Static, kValueX, Row(2) + 4, kValueW, 9},
      {IDC_ISSUED_BY_LABEL,   K::Static, kLabelX, Row(3) + 4, kLabelW, 9,  &L.IDS_ISSUEBY},
      {IDC_ISSUED_BY,         K::Static, kValueX, Row(3) + 4, kValueW, 9},
      {IDC_EXPIRATION_LABEL,  K::Static, kLabelX, Row(4) + 4, kLabelW, 9,  &L.IDS_EXPIREON},
      {IDC_EXPIRATION,        K::Static, kValueX, Row(4) + 4, kValueW, 9},
  }};
}

void SetFont(plat::Hwnd page, const std::array<plat::ControlTemplate, 9>& controls,
             plat::Font& font) {
  constexpr int kFontHeight = 16;
  // The new font is assigned into the caller's `font` before any control gets it, so it lasts as
  // long as the caller keeps that object.
  font = plat::Font({g_Language.strFaceName, kFontHeight, FW_NORMAL, g_Language.nCharSet});
  for (const plat::ControlTemplate& control : controls) {
    plat::SetWindowFont(plat::GetDlgItem(page, control.id), font, false);
  }
}

}  // namespace cert_page
