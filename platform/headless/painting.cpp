// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// Painting into display lists: the recording painter, paints of windows,
// and the system colours of a default Windows desktop.
#include <algorithm>

#include "platform/headless/display_list.h"
#include "platform/headless/graphics.h"
#include "platform/headless/window_tree.h"
#include "platform/messages.h"
#include "platform/painter.h"

namespace headless {
namespace {

// Looks up the handle's font description and falls back to the system font when the handle has
// none; value_or builds the system description even when the handle's description is found.
plat::FontDescription DescriptionOrSystem(plat::FontHandle handle) {
  return FontDescriptionOf(handle).value_or(SystemFontDescription());
}

}  // namespace

// Estimates the text box from character counts: width is the longest line's length times an
// average character width, and height is the number of lines times the font height. For example,
// height 13 gives an average of 7, so "ab\ncde" (2 lines, longest 3) measures {21, 26}. Empty text
// still counts as one line, so it measures {0, height}. Each char is counted as one character, so
// a multi-byte character adds one per byte.
plat::Size MeasureTextIn(std::string_view text, const plat::FontDescription& font) {
  // An average character is about half as wide as the font is high.
  const int height = std::max(font.height, 1);
  // Halving rounds up (13 becomes 7, 12 becomes 6), and the max keeps the width above zero. Height
  // is first clamped to 1, so a zero or negative font height still gives a nonzero box.
  const int average = std::max((height + 1) / 2, 1);
  int lines = 1;
  int longest = 0;
  int current = 0;
  for (char c : text) {
    if (c == '\n') {
      ++lines;
      longest = std::max(longest, current);
      current = 0;
    } else {
      ++current;
    }
  }
  // The last line has no newline after it, so it is folded in here. A trailing '\n' adds an empty
  // line that counts toward the height.
  longest = std::max(longest, current);
  return {longest * average, lines * height};
}

// None of the RecordingPainter methods draws anything. Each one appends a DrawCommand to
// canvas_.commands, and colors[0] holds the main colour.
void RecordingPainter::Fill(const plat::Rect& rect, plat::ColorRef colour) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Fill;
  command.rect = rect;
  command.colors[0] = colour;
  canvas_.commands.push_back(std::move(command));
}

// Both ends of the gradient go in colors[0] and colors[1], alongside the direction.
void RecordingPainter::Gradient(const plat::Rect& rect, plat::ColorRef from, plat::ColorRef to,
                                plat::GradientDirection direction) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Gradient;
  command.rect = rect;
  command.colors[0] = from;
  command.colors[1] = to;
  command.direction = direction;
  canvas_.commands.push_back(std::move(command));
}

// The rect field carries the endpoints: left and top are `from`, right and bottom are `to`. The
// pen width goes in value.
void RecordingPainter::Line(plat::Point from, plat::Point to, plat::ColorRef colour, int width) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Line;
  command.rect = {from.x, from.y, to.x, to.y};
  command.colors[0] = colour;
  command.value = static_cast<std::uint32_t>(width);
  canvas_.commands.push_back(std::move(command));
}

void RecordingPainter::Frame(const plat::Rect& rect, plat::ColorRef colour) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Frame;
  command.rect = rect;
  command.colors[0] = colour;
  canvas_.commands.push_back(std::move(command));
}

// The shadow and highlight colours are resolved from SystemColor when the edge is recorded. The
// side mask goes in value.
void RecordingPainter::EtchedEdge(const plat::Rect& rect, std::uint32_t sides) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::EtchedEdge;
  command.rect = rect;
  command.colors[0] = plat::SystemColor(COLOR_BTNSHADOW);
  command.colors[1] = plat::SystemColor(COLOR_BTNHIGHLIGHT);
  command.value = sides;
  canvas_.commands.push_back(std::move(command));
}

void RecordingPainter::Text(const plat::Rect& rect, std::string_view text, const plat::Font* font,
                            plat::ColorRef colour, std::uint32_t format) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Text;
  command.rect = rect;
  command.colors[0] = colour;
  command.value = format;
  command.text = std::string(text);
  // The font is chosen in this order: the given font if it is valid, then the canvas's selected
  // font, then the system font.
  command.font = font && font->Valid() ? font->Description() : DescriptionOrSystem(canvas_.font);
  canvas_.commands.push_back(std::move(command));
}

// Uses the same font choice as Text, so a measured string and the recorded text agree.
plat::Size RecordingPainter::MeasureText(std::string_view text, const plat::Font* font) {
  return MeasureTextIn(
      text, font && font->Valid() ? font->Description() : DescriptionOrSystem(canvas_.font));
}

void RecordingPainter::Icon(const plat::Rect& rect, int iconId) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Icon;
  command.rect = rect;
  command.value = static_cast<std::uint32_t>(iconId);
  canvas_.commands.push_back(std::move(command));
}

// The rect has the image list's image size and starts at `at`. Value holds the image index and
// resource holds the list's bitmap id.
void RecordingPainter::Image(const plat::ImageList& images, int index, plat::Point at) {
  const plat::Size size = images.ImageSize();
  DrawCommand command;
  command.kind = DrawCommand::Kind::Image;
  command.rect = {at.x, at.y, at.x + size.cx, at.y + size.cy};
  command.value = static_cast<std::uint32_t>(index);
  command.resource = images.BitmapId();
  canvas_.commands.push_back(std::move(command));
}

void RecordingPainter::DrawBitmap(const plat::Bitmap& bitmap, plat::Point at) {
  const plat::Size size = bitmap.Dimensions();
  DrawCommand command;
  command.kind = DrawCommand::Kind::Bitmap;
  command.rect = {at.x, at.y, at.x + size.cx, at.y + size.cy};
  command.text = bitmap.Label();
  canvas_.commands.push_back(std::move(command));
}

void RecordingPainter::FocusRect(const plat::Rect& rect) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::FocusRect;
  command.rect = rect;
  canvas_.commands.push_back(std::move(command));
}

}  // namespace headless

namespace plat {

using headless::Kernel;
using headless::WindowNode;
using headless::WindowTree;

// Holds the canvas that the painter records into. The scope keeps it behind a unique_ptr, so the
// painter's reference stays valid for the scope's whole life.
struct PaintScope::State {
  Hwnd hwnd = nullptr;
  headless::Canvas canvas;
  std::unique_ptr<headless::RecordingPainter> painter;
};

// The client area is the window's size placed at the origin. If the window is not found, client_
// keeps its default and no font is set. The kernel lock is released before the painter is built.
PaintScope::PaintScope(Hwnd hwnd) : state_(std::make_unique<State>()) {
  state_->hwnd = hwnd;
  {
    auto lock = Kernel::Get().Acquire();
    if (WindowNode* node = WindowTree::Get().Find(hwnd)) {
      client_ = {0, 0, node->rect.Width(), node->rect.Height()};
      state_->canvas.font = node->font;
    }
  }
  state_->painter = std::make_unique<headless::RecordingPainter>(state_->canvas);
  painter_ = state_->painter.get();
}

// Replaces the window's display list with what this scope recorded, rather than appending to it.
// If the window is gone by then, the commands are dropped.
PaintScope::~PaintScope() {
  auto lock = Kernel::Get().Acquire();
  if (WindowNode* node = WindowTree::Get().Find(state_->hwnd)) {
    node->displayList = std::move(state_->canvas.commands);
  }
}

// The erase flag is ignored, and the window is only queued for a paint.
void InvalidateWindow(Hwnd hwnd, bool) {
  auto lock = Kernel::Get().Acquire();
  headless::QueuePaint(WindowTree::Get(), hwnd);
}

// Acts only on a window owned by the calling thread. It takes the window's pending paint off the
// queue and sends WM_PAINT synchronously. The send happens after the lock is released because
// SendMessage takes the kernel lock itself. With no paint pending, nothing happens.
void UpdateWindow(Hwnd hwnd) {
  bool waiting = false;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node || node->thread != &Kernel::Get().Current()) return;
    auto& paints = node->thread->paints;
    const auto it = std::find(paints.begin(), paints.end(), hwnd);
    waiting = it != paints.end();
    if (waiting) paints.erase(it);
  }
  if (waiting) SendMessage(hwnd, WM_PAINT, 0, 0);
}

// Returns fixed default-desktop colours. Any index not listed here yields black.
ColorRef SystemColor(int index) {
  switch (index) {
    case COLOR_WINDOW:
      return Rgb(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_MENUTEXT:
    case COLOR_BTNTEXT:
    case COLOR_INFOTEXT:
      return Rgb(0, 0, 0);
    case COLOR_HIGHLIGHT:
      return Rgb(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_BTNHIGHLIGHT:
      return Rgb(255, 255, 255);
    case COLOR_BTNFACE:
    case COLOR_MENU:
      return Rgb(240, 240, 240);
    case COLOR_BTNSHADOW:
      return Rgb(160, 160, 160);
    case COLOR_GRAYTEXT:
      return Rgb(109, 109, 109);
    case COLOR_3DDKSHADOW:
      return Rgb(105, 105, 105);
    case COLOR_3DLIGHT:
      return Rgb(227, 227, 227);
    case COLOR_INFOBK:
      return Rgb(255, 255, 225);
    default:
      return Rgb(0, 0, 0);
  }
}

// If no valid font is given, the window's own font is used; an unknown window or a window without
// a font falls back to the system font.
Size MeasureWindowText(Hwnd hwnd, std::string_view text, const Font* font) {
  if (font && font->Valid()) return headless::MeasureTextIn(text, font->Description());
  FontHandle own = nullptr;
  {
    auto lock = Kernel::Get().Acquire();
    if (WindowNode* node = WindowTree::Get().Find(hwnd)) own = node->font;
  }
  return headless::MeasureTextIn(text, headless::DescriptionOrSystem(own));
}

// The rect and flag are ignored, and commands are recorded into the canvas behind the device
// context.
std::unique_ptr<Painter> PainterOnDeviceContext(DeviceContext dc, const Rect&, bool) {
  return std::make_unique<headless::RecordingPainter>(headless::FromDeviceContext(dc));
}

// The selected font becomes the default for later Text and MeasureText calls on this canvas that
// pass no valid font.
void SelectFontInto(DeviceContext dc, const Font& font) {
  headless::FromDeviceContext(dc).font = font.Handle();
}

}  // namespace plat
