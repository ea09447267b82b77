// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The window classes the headless machine knows and what each does with a
// message that the window's object left: the default processing of
// Windows' own classes, by class name as Windows keys them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace headless {

struct WindowNode;

using ClassProc = plat::LResult (*)(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                                    plat::LParam lParam);

struct WindowClass {
  const char* name;
  ClassProc proc;
  // Whether the class draws itself (so its windows are queued for WM_PAINT).
  bool paints;
};

// The class of a name (case does not matter), or the generic window class
// (DefWindowProc only) for an unknown one.
const WindowClass& FindWindowClass(const std::string& name);
// The classes of the program's own control classes build on a standard
// class; the headless machine registers them under their own names.
void RegisterWindowClass(const std::string& name, const WindowClass& base);

// Default processing of each class; each falls back to DefWindowProc.
plat::LResult DefWindowProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);
plat::LResult DialogProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);
plat::LResult StaticProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);
plat::LResult ButtonProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);
plat::LResult EditProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);
plat::LResult ComboBoxProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);
plat::LResult ListBoxProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);
plat::LResult ListViewProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);
plat::LResult ProgressProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);
plat::LResult TrackbarProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);
plat::LResult MenuProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);

}  // namespace headless
