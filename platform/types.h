// The seam's own value types. Portable code sees only these; each backend
// maps them onto what its operating system (or its in-memory model) uses.
#pragma once

#include <cstdint>

namespace plat {

// A window or control. Opaque: the Win32 backend stores an HWND in it, the
// headless backend a pointer to its own window node.
struct WindowHandleTag;
using Hwnd = WindowHandleTag*;

// Message parameters with the widths Windows gives them on 64-bit builds.
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

struct Point {
  int x = 0;
  int y = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Kernel objects (mutexes, events, threads), registry keys and loaded
// libraries are handed out as opaque pointers; nullptr is "no object".
struct KernelObjectTag;
using KernelHandle = KernelObjectTag*;

struct RegistryKeyTag;
using RegistryKey = RegistryKeyTag*;

struct LibraryTag;
using Library = LibraryTag*;

}  // namespace plat
