// The controls the two WAPI certificate pages share: a heading, the certificate file's path
// (read only) with Browse beside it, and the issued-to, issued-by and expiration lines under
// them. Only the heading differs between the pages.
#pragma once

#include <array>
#include <string>

#include "platform/dialog_template.h"
#include "platform/graphics.h"
#include "platform/types.h"

namespace cert_page {

enum {
  IDC_PATH = 1245,
  IDC_BROWSE = 1444,
  IDC_ISSUED_TO_LABEL = 1449,
  IDC_ISSUED_TO = 1445,
  IDC_ISSUED_BY_LABEL = 1450,
  IDC_ISSUED_BY = 1446,
  IDC_EXPIRATION_LABEL = 1451,
  IDC_EXPIRATION = 1447,
};

// The page's size in dialog units: the WAPI page's sub-page area.
inline constexpr int kWidth = 482, kHeight = 87;

// The page's controls under the heading `headingId` with the text `heading`.
std::array<plat::ControlTemplate, 9> Controls(int headingId, const std::string* heading);

// Makes `font` the pages' font (16 pixels, the language's face and character set) and gives it
// to each of `controls` on `page`.
void SetFont(plat::Hwnd page, const std::array<plat::ControlTemplate, 9>& controls,
             plat::Font& font);

}  // namespace cert_page
