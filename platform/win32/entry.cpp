// WIN32 BACKEND: the process entry of the Windows program.
#include "platform/win32/win32.h"

#include "platform/process.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int) {
  plat::win32::SetStartup(instance, arguments);
  return AppMain();
}
