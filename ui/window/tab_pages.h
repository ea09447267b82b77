// The tabs of an inner tab host (the network detail view, the profile and security editors, the
// 802.1X and WAPI pages): each tab's button laid on its placeholder of the page that owns the
// tabs, and each tab's page made in the host and registered with its button.
#pragma once

#include <span>
#include <string>

#include "platform/graphics.h"
#include "platform/types.h"
#include "ui/window/page_host_dlg.h"
#include "ui/window/resize_dlg.h"

namespace ui {

struct TabPage {
  int button;       // the button's control id
  int placeholder;  // the owner's control the button lies on
  const std::string* caption;
  CResizeDlg* page;
};

// Makes every tab in order, its button in `buttons`; false, with nothing more made, at the first
// button or page that cannot be made.
bool CreateTabPages(plat::Hwnd owner, CPageHostDlg& host, std::span<const TabPage> tabs,
                    const plat::Font& font, std::span<plat::Hwnd> buttons);

// Takes the tabs down: the buttons, then the pages, then the host.
void DestroyTabPages(std::span<plat::Hwnd> buttons, std::span<CResizeDlg* const> pages,
                     CPageHostDlg* host);

}  // namespace ui
