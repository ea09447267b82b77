// WIN32 BACKEND: the only place in the project where <windows.h> and the
// other Windows headers are included. Every file of this backend includes
// this header first.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
// Windows Sockets 2 must come before <windows.h>, which would otherwise
// bring in the old Windows Sockets header.
#include <winsock2.h>
#include <windows.h>
// The common controls' numbers are part of what the seam copies
// (win_constants.h), so every file of this backend sees them.
#include <commctrl.h>

// The seam has functions of these names; the Windows macros that map them
// to their ANSI variants would rename ours.
#undef GetClassName
#undef GetModuleFileName
#undef GetProfileString
#undef GetWindowText
#undef OpenService
#undef PostMessage
#undef RegOpenKey
#undef RegQueryValue
#undef RegSetValue
#undef SendMessage
#undef SetWindowText
#undef StartService

#include "platform/types.h"

namespace plat::win32 {

inline HWND ToHWND(Hwnd hwnd) { return reinterpret_cast<HWND>(hwnd); }
inline Hwnd FromHWND(HWND hwnd) { return reinterpret_cast<Hwnd>(hwnd); }

// The program's module and argument string, kept by the entry point.
HINSTANCE Instance();
void SetStartup(HINSTANCE instance, const char* arguments);

}  // namespace plat::win32
