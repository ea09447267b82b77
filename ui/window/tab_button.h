// The buttons of an inner tab host (the statistics page, the network detail
// view, the profile editor and the WAPI page): shaded buttons with the tabs'
// shade, laid on a hidden placeholder of the page that owns them.
#pragma once

#include <span>

#include "platform/graphics.h"
#include "platform/types.h"
#include "ui/controls/shade_face.h"

namespace ui {

// Metal shade, granularity 8, highlight 40, black colouring 5, grey while
// hovered and green while selected.
ShadeStyle TabButtonStyle();

// Creates tab button `id` with `caption` and `font` on `page`, over the
// page's placeholder control `placeholder`; nullptr when it cannot.
plat::Hwnd CreateTabButton(plat::Hwnd page, int id, int placeholder, const char* caption,
                           const plat::Font& font);

// Tab buttons lie on the page that owns them, above its tab host: a click
// of one of `buttons` goes on to `host`, which shows the button's page.
// False when `control` is none of them.
bool ForwardTabClick(std::span<const plat::Hwnd> buttons, plat::Hwnd host, int id, int code,
                     plat::Hwnd control);

}  // namespace ui
