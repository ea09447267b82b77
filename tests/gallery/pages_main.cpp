// The configuration window page by page, as a Windows program run from a
// copy of the installed program folder (the driver library, pages.ini and
// Languages\ beside it):
//
//   pages.exe
//
// See page_shots.h for what it writes and waits for; pages_wine.sh takes
// the screenshots.
#include <string>

#include "app/language_table.h"
#include "driver/binding.h"
#include "platform/debug_output.h"
#include "platform/process.h"
#include "tests/gallery/page_shots.h"

int AppMain() {
  plat::InitControls();
  const std::string program = plat::GetModuleFileName();
  const std::string library = program.substr(0, program.rfind('\\') + 1) + "DaZEDUD.dll";
  if (!BindDriverApi(library.c_str())) {
    plat::OutputDebugText(("pages: cannot load " + library).c_str());
    return 1;
  }
  g_Language.Load();
  CPageShotsDlg shots;
  const int result = shots.DoModal(nullptr);
  UnbindDriverApi();
  return result == 0 ? 0 : 1;
}
