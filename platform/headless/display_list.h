// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// What a window drew at its last paint, command by command, in its client
// co-ordinates: the headless stand-in for pixels. Tests read it to check a
// bar's colour and width, a selected face or a chart's scale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/painter.h"
#include "platform/types.h"

namespace headless {

struct DrawCommand {
  enum class Kind { Fill, Gradient, Line, Frame, EtchedEdge, Text, Icon, Image, Bitmap, FocusRect };

  Kind kind = Kind::Fill;
  plat::Rect rect;
  // Fill, Frame, Text and Line: colors[0]; Gradient: from, to, and for a
  // three-colour gradient the middle one between them is drawn as two.
  plat::ColorRef colors[2] = {};
  plat::GradientDirection direction = plat::GradientDirection::Horizontal;
  // Line: width; EtchedEdge: sides; Text: format; Icon: resource id;
  // Image: index.
  std::uint32_t value = 0;
  std::string text;      // Text; Bitmap: its label
  plat::FontDescription font;   // Text
  int resource = 0;      // Image: the image list's bitmap resource
};

using DisplayList = std::vector<DrawCommand>;

// Where a headless paint goes: the list being drawn and the offset of the
// area painted (owner-drawn items and list cells are drawn in their
// window's co-ordinates).
struct Canvas {
  DisplayList commands;
  plat::FontHandle font = nullptr;
};

// A painter that appends to a canvas.
class RecordingPainter : public plat::Painter {
 public:
  explicit RecordingPainter(Canvas& canvas) : canvas_(canvas) {}

  void Fill(const plat::Rect& rect, plat::ColorRef colour) override;
  using plat::Painter::Gradient;
  void Gradient(const plat::Rect& rect, plat::ColorRef from, plat::ColorRef to,
                plat::GradientDirection direction) override;
  void Line(plat::Point from, plat::Point to, plat::ColorRef colour, int width) override;
  void Frame(const plat::Rect& rect, plat::ColorRef colour) override;
  void EtchedEdge(const plat::Rect& rect, std::uint32_t sides) override;
  void Text(const plat::Rect& rect, std::string_view text, const plat::Font* font,
            plat::ColorRef colour, std::uint32_t format) override;
  plat::Size MeasureText(std::string_view text, const plat::Font* font) override;
  void Icon(const plat::Rect& rect, int iconId) override;
  void Image(const plat::ImageList& images, int index, plat::Point at) override;
  void DrawBitmap(const plat::Bitmap& bitmap, plat::Point at) override;
  void FocusRect(const plat::Rect& rect) override;

 private:
  Canvas& canvas_;
};

// The size of a text in a font, as the headless machine measures it: the
// font's average character width per character and its height per line.
plat::Size MeasureTextIn(std::string_view text, const plat::FontDescription& font);

inline plat::DeviceContext ToDeviceContext(Canvas& canvas) {
  return reinterpret_cast<plat::DeviceContext>(&canvas);
}
inline Canvas& FromDeviceContext(plat::DeviceContext dc) { return *reinterpret_cast<Canvas*>(dc); }

}  // namespace headless
