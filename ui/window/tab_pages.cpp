/*
 * Builds and takes down the tabs of an inner tab host: each tab gets a button on the owning page
 * and a page inside the host, and the two are registered together under the tab's index. Teardown
 * destroys the buttons, then the pages, then the host.
 */
#include "ui/window/tab_pages.h"

#include "platform/window.h"
#include "ui/window/tab_button.h"

namespace ui {

bool CreateTabPages(plat::Hwnd owner, CPageHostDlg& host, std::span<const TabPage> tabs,
                    const plat::Font& font, std::span<plat::Hwnd> buttons) {
  // Runs only over the shorter of the two spans, so a tab without a button slot is never made.
  for (std::size_t tab = 0; tab < tabs.size() && tab < buttons.size(); ++tab) {
    const TabPage& info = tabs[tab];
    const plat::Hwnd button =
        CreateTabButton(owner, info.button, info.placeholder, info.caption->c_str(), font);
    if (!button || !info.page->CreatePage(host.GetHwnd())) return false;
    buttons[tab] = button;
    host.AddPage(*info.page, button, static_cast<int>(tab));
  }
  return true;
}

void DestroyTabPages(std::span<plat::Hwnd> buttons, std::span<CResizeDlg* const> pages,
                     CPageHostDlg* host) {
  for (plat::Hwnd& button : buttons) {
    if (button) plat::DestroyWindow(button);
    button = nullptr;
  }
  for (CResizeDlg* page : pages) {
    if (page && page->GetHwnd()) plat::DestroyWindow(page->GetHwnd());
  }
  if (host && host->GetHwnd()) plat::DestroyWindow(host->GetHwnd());
}

}  // namespace ui
