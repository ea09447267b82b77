// Painting: one small interface that owner-drawn controls and pages draw
// through. The Win32 backend paints into a device context, double-buffered;
// the headless backend records a display list that tests read (what was
// drawn, where, in which colour).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/types.h"

namespace plat {

// How Text places its text in its rectangle (the DT_ numbers of Windows).
namespace text_format {
inline constexpr std::uint32_t kLeft = 0x0000;
inline constexpr std::uint32_t kCenter = 0x0001;
inline constexpr std::uint32_t kRight = 0x0002;
inline constexpr std::uint32_t kVCenter = 0x0004;
inline constexpr std::uint32_t kBottom = 0x0008;
inline constexpr std::uint32_t kWordBreak = 0x0010;
inline constexpr std::uint32_t kSingleLine = 0x0020;
inline constexpr std::uint32_t kNoPrefix = 0x0800;
inline constexpr std::uint32_t kEndEllipsis = 0x8000;
}  // namespace text_format

enum class GradientDirection { Horizontal, Vertical };

// Sides of a rectangle (the BF_ numbers of Windows).
namespace edge {
inline constexpr std::uint32_t kLeft = 0x1;
inline constexpr std::uint32_t kTop = 0x2;
inline constexpr std::uint32_t kRight = 0x4;
inline constexpr std::uint32_t kBottom = 0x8;
inline constexpr std::uint32_t kAll = 0xF;
}  // namespace edge

class Painter {
 public:
  virtual ~Painter() = default;

  virtual void Fill(const Rect& rect, ColorRef colour) = 0;
  // A linear blend from `from` to `to`, left to right or top to bottom.
  virtual void Gradient(const Rect& rect, ColorRef from, ColorRef to,
                        GradientDirection direction) = 0;
  // Three colours: `from` to `middle` over the first half, then to `to`.
  void Gradient(const Rect& rect, ColorRef from, ColorRef middle, ColorRef to,
                GradientDirection direction);
  // A line of `width` pixels from `from` up to, not including, `to`.
  virtual void Line(Point from, Point to, ColorRef colour, int width = 1) = 0;
  // A one-pixel outline just inside `rect`.
  virtual void Frame(const Rect& rect, ColorRef colour) = 0;
  // The etched edge of a 3-D frame on the given sides: the system's shadow
  // colour outside, its highlight colour inside.
  virtual void EtchedEdge(const Rect& rect, std::uint32_t sides) = 0;
  // Text in `font` (nullptr: the system's dialog font) and `colour`, placed
  // and clipped in `rect` (text_format flags), on a transparent background.
  virtual void Text(const Rect& rect, std::string_view text, const Font* font, ColorRef colour,
                    std::uint32_t format) = 0;
  virtual Size MeasureText(std::string_view text, const Font* font) = 0;
  // An icon resource of the program, drawn at the rectangle's size.
  virtual void Icon(const Rect& rect, int iconId) = 0;
  // One image of an image list at `at`, its mask colour transparent.
  virtual void Image(const ImageList& images, int index, Point at) = 0;
  // A bitmap at `at`, unscaled, clipped to the painted area.
  virtual void DrawBitmap(const Bitmap& bitmap, Point at) = 0;
  // The dotted rectangle of keyboard focus.
  virtual void FocusRect(const Rect& rect) = 0;
};

// Paints a window in answer to WM_PAINT: opens the paint on construction
// and shows what was drawn when it ends (Win32: BeginPaint into an
// off-screen bitmap, copied to the window at once; headless: the window's
// new display list).
class PaintScope {
 public:
  explicit PaintScope(Hwnd hwnd);
  ~PaintScope();
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  Painter& painter() { return *painter_; }
  // The window's client rectangle.
  const Rect& Client() const { return client_; }

  struct State;

 private:
  std::unique_ptr<State> state_;
  Painter* painter_ = nullptr;
  Rect client_;
};

// Asks for a repaint of the whole window (InvalidateRect); the paint comes
// as WM_PAINT once the window's thread has nothing else to do, or at once
// with UpdateWindow.
void InvalidateWindow(Hwnd hwnd, bool erase = true);
void UpdateWindow(Hwnd hwnd);

// A system colour (COLOR_ numbers of Windows).
ColorRef SystemColor(int index);

// The size of a one-line text as `hwnd` draws it: in `font`, or in the
// window's own font when `font` is nullptr. For sizes asked outside a paint
// (WM_MEASUREITEM).
Size MeasureWindowText(Hwnd hwnd, std::string_view text, const Font* font = nullptr);

}  // namespace plat
