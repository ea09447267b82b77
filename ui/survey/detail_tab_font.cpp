/*
 * Builds the detail tabs' font from the language's face and character set, 13 units high, at
 * normal weight.
 */
#include "ui/survey/detail_tab_font.h"

#include "app/language_table.h"

namespace ui {

plat::Font MakeDetailTabFont() {
  static constexpr int kCharacterHeight = 13;
  return plat::Font({g_Language.strFaceName, kCharacterHeight, FW_NORMAL, g_Language.nCharSet});
}

}  // namespace ui
