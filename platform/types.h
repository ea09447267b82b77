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
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Rect Inflate(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A colour as Windows stores it: 0x00BBGGRR.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<ColorRef>(red) | (static_cast<ColorRef>(green) << 8) |
         (static_cast<ColorRef>(blue) << 16);
}
constexpr std::uint8_t RedOf(ColorRef colour) { return static_cast<std::uint8_t>(colour); }
constexpr std::uint8_t GreenOf(ColorRef colour) { return static_cast<std::uint8_t>(colour >> 8); }
constexpr std::uint8_t BlueOf(ColorRef colour) { return static_cast<std::uint8_t>(colour >> 16); }

// Kernel objects (mutexes, events, threads), registry keys and loaded
// libraries are handed out as opaque pointers; nullptr is "no object".
struct KernelObjectTag;
using KernelHandle = KernelObjectTag*;

struct RegistryKeyTag;
using RegistryKey = RegistryKeyTag*;

struct LibraryTag;
using Library = LibraryTag*;

// Fonts, icons, bitmaps, image lists and menus of the user interface.
struct FontTag;
using FontHandle = FontTag*;

struct IconTag;
using IconHandle = IconTag*;

struct BitmapTag;
using BitmapHandle = BitmapTag*;

struct ImageListTag;
using ImageListHandle = ImageListTag*;

struct MenuTag;
using MenuHandle = MenuTag*;

// Where a paint goes (an HDC in the Win32 backend, a display list in the
// headless one).
struct DeviceContextTag;
using DeviceContext = DeviceContextTag*;

}  // namespace plat
