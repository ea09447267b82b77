// The gallery as a Windows program:
//
//   gallery.exe [menu] [SECONDS]
//
// shows the gallery, with the menu button's menu open when "menu" is
// given, writes "gallery: ready WxH+X+Y" (its client area) to the debug
// output once it has drawn, and ends when closed (WM_CLOSE) or after
// SECONDS.
#include "platform/debug_output.h"
#include "platform/process.h"
#include "tests/gallery/gallery.h"

int AppMain() {
  plat::InitControls();
  const auto options = CGalleryDlg::ParseArguments(plat::GetCommandArguments().c_str());
  if (!options) {
    plat::OutputDebugText("gallery: usage: gallery.exe [menu] [SECONDS]");
    return 2;
  }
  CGalleryDlg gallery(*options);
  return gallery.DoModal(nullptr) == -1 ? 1 : 0;
}
