// WIN32 BACKEND: painting with GDI, double-buffered.
#include "platform/win32/win32.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/graphics.h"
#include "platform/messages.h"
#include "platform/painter.h"

namespace plat {
namespace {

// Paints into a device context. Restores what it selects.
class GdiPainter : public Painter {
 public:
  explicit GdiPainter(HDC dc) : dc_(dc) {}

  void Fill(const Rect& rect, ColorRef colour) override {
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::SetDCBrushColor(dc_, colour);
    ::FillRect(dc_, &r, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
  }

  using Painter::Gradient;
  void Gradient(const Rect& rect, ColorRef from, ColorRef to, GradientDirection direction) override {
    TRIVERTEX corners[2] = {
        {rect.left, rect.top, Channel(RedOf(from)), Channel(GreenOf(from)), Channel(BlueOf(from)), 0},
        {rect.right, rect.bottom, Channel(RedOf(to)), Channel(GreenOf(to)), Channel(BlueOf(to)), 0},
    };
    GRADIENT_RECT span{0, 1};
    // gdi32's own entry: the image library that also exports it stays unloaded.
    ::GdiGradientFill(dc_, corners, 2, &span, 1,
                   direction == GradientDirection::Horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
  }

  void Line(Point from, Point to, ColorRef colour, int width) override {
    HPEN pen = ::CreatePen(PS_SOLID, width, colour);
    HGDIOBJ old = ::SelectObject(dc_, pen);
    ::MoveToEx(dc_, from.x, from.y, nullptr);
    ::LineTo(dc_, to.x, to.y);
    ::SelectObject(dc_, old);
    ::DeleteObject(pen);
  }

  void Frame(const Rect& rect, ColorRef colour) override {
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::SetDCBrushColor(dc_, colour);
    ::FrameRect(dc_, &r, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
  }

  void EtchedEdge(const Rect& rect, std::uint32_t sides) override {
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::DrawEdge(dc_, &r, EDGE_ETCHED, sides);
  }

  void Text(const Rect& rect, std::string_view text, const Font* font, ColorRef colour,
            std::uint32_t format) override {
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    HGDIOBJ old = font && font->Valid() ? ::SelectObject(dc_, reinterpret_cast<HFONT>(font->Handle())) : nullptr;
    const int mode = ::SetBkMode(dc_, TRANSPARENT);
    const COLORREF previous = ::SetTextColor(dc_, colour);
    ::DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &r, format);
    ::SetTextColor(dc_, previous);
    ::SetBkMode(dc_, mode);
    if (old) ::SelectObject(dc_, old);
  }

  Size MeasureText(std::string_view text, const Font* font) override {
    HGDIOBJ old = font && font->Valid() ? ::SelectObject(dc_, reinterpret_cast<HFONT>(font->Handle())) : nullptr;
    RECT r{0, 0, 0, 0};
    ::DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_NOPREFIX);
    if (old) ::SelectObject(dc_, old);
    return {r.right - r.left, r.bottom - r.top};
  }

  void Icon(const Rect& rect, int iconId) override {
    const IconHandle icon = LoadIconResource(iconId, rect.Width());
    if (icon) {
      ::DrawIconEx(dc_, rect.left, rect.top, reinterpret_cast<HICON>(icon), rect.Width(), rect.Height(), 0,
                   nullptr, DI_NORMAL);
    }
  }

  void Image(const ImageList& images, int index, Point at) override {
    if (images.Valid()) {
      ::ImageList_Draw(reinterpret_cast<HIMAGELIST>(images.Handle()), index, dc_, at.x, at.y, ILD_TRANSPARENT);
    }
  }

  void DrawBitmap(const Bitmap& bitmap, Point at) override {
    if (!bitmap.Valid()) return;
    HDC source = ::CreateCompatibleDC(dc_);
    HGDIOBJ old = ::SelectObject(source, reinterpret_cast<HBITMAP>(bitmap.Handle()));
    const Size size = bitmap.Dimensions();
    ::BitBlt(dc_, at.x, at.y, size.cx, size.cy, source, 0, 0, SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
  }

  void FocusRect(const Rect& rect) override {
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::DrawFocusRect(dc_, &r);
  }

 private:
  static COLOR16 Channel(std::uint8_t value) { return static_cast<COLOR16>(value << 8); }

  HDC dc_;
};

// The off-screen bitmap a thread paints into, kept from one paint to the
// next and grown to the largest area asked for: a memory device context and
// a bitmap compatible with the screen, made for every paint, cost more than
// most paints (under Wine each asks the server about the display). It serves
// the small areas that refreshes paint again and again (bars, charts,
// buttons); a whole page, painted when it shows, gets a bitmap of its own
// rather than one the agent would keep all session.
class ThreadBuffer {
 public:
  ThreadBuffer() = default;
  ThreadBuffer(const ThreadBuffer&) = delete;
  ThreadBuffer& operator=(const ThreadBuffer&) = delete;
  ~ThreadBuffer() {
    if (!dc_) return;
    if (bitmap_) ::SelectObject(dc_, original_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(dc_);
  }

  // A context with a bitmap of at least `width` x `height`, or nullptr
  // while a paint on this thread holds it (a paint within a paint) and for
  // an area too large to keep.
  HDC Acquire(HDC target, int width, int height) {
    if (busy_) return nullptr;
    const int newWidth = std::max(width, width_);
    const int newHeight = std::max(height, height_);
    if (static_cast<long long>(newWidth) * newHeight > kMostPixels) return nullptr;
    if (!dc_) dc_ = ::CreateCompatibleDC(target);
    if (!dc_) return nullptr;
    if (width > width_ || height > height_) {
      HBITMAP bitmap = ::CreateCompatibleBitmap(target, newWidth, newHeight);
      if (!bitmap) return nullptr;
      HGDIOBJ previous = ::SelectObject(dc_, bitmap);
      if (bitmap_) {
        ::DeleteObject(bitmap_);
      } else {
        original_ = previous;
      }
      bitmap_ = bitmap;
      width_ = newWidth;
      height_ = newHeight;
    }
    busy_ = true;
    return dc_;
  }

  void Release() { busy_ = false; }

 private:
  static constexpr long long kMostPixels = 128 * 1024;

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ original_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool busy_ = false;
};

thread_local ThreadBuffer t_buffer;

// An off-screen bitmap for an area of a device context, in the target's
// co-ordinates, with `font` for text: the thread's buffer, or one of its
// own during a paint within a paint. The context's state comes back as it
// was when it ends.
struct OffscreenBuffer {
  OffscreenBuffer(HDC targetDc, const Rect& targetArea, HFONT font)
      : target(targetDc), area(targetArea) {
    const int width = std::max(area.Width(), 1);
    const int height = std::max(area.Height(), 1);
    dc = t_buffer.Acquire(target, width, height);
    if (!dc) {
      dc = ::CreateCompatibleDC(target);
      bitmap = ::CreateCompatibleBitmap(target, width, height);
      oldBitmap = ::SelectObject(dc, bitmap);
    }
    saved = ::SaveDC(dc);
    if (font) ::SelectObject(dc, font);
    ::SetViewportOrgEx(dc, -area.left, -area.top, nullptr);
  }
  ~OffscreenBuffer() {
    ::RestoreDC(dc, saved);
    if (!bitmap) {
      t_buffer.Release();
      return;
    }
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
  }
  OffscreenBuffer(const OffscreenBuffer&) = delete;
  OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

  HDC target;
  Rect area;
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ oldBitmap = nullptr;
  int saved = 0;
};

// Draws into an off-screen copy of an area and puts it on the target in one
// piece when it ends, so nothing flickers. The copy starts as what the
// target shows when asked.
class BufferedPainter : private OffscreenBuffer, public GdiPainter {
 public:
  BufferedPainter(HDC targetDc, const Rect& targetArea, HFONT font, bool copyTarget)
      : OffscreenBuffer(targetDc, targetArea, font), GdiPainter(OffscreenBuffer::dc) {
    if (copyTarget) {
      ::BitBlt(dc, area.left, area.top, area.Width(), area.Height(), target, area.left, area.top, SRCCOPY);
    }
  }

  ~BufferedPainter() override {
    ::BitBlt(target, area.left, area.top, area.Width(), area.Height(), dc, area.left, area.top, SRCCOPY);
  }
};

}  // namespace

struct PaintScope::State {
  HWND hwnd = nullptr;
  PAINTSTRUCT paint{};
  std::unique_ptr<BufferedPainter> painter;
};

PaintScope::PaintScope(Hwnd hwnd) : state_(std::make_unique<State>()) {
  state_->hwnd = win32::ToHWND(hwnd);
  HDC dc = ::BeginPaint(state_->hwnd, &state_->paint);
  RECT client{};
  ::GetClientRect(state_->hwnd, &client);
  client_ = {client.left, client.top, client.right, client.bottom};
  // The window's own font is the one text comes in by default.
  const auto font = reinterpret_cast<HFONT>(::SendMessageA(state_->hwnd, WM_GETFONT, 0, 0));
  state_->painter = std::make_unique<BufferedPainter>(dc, client_, font, false);
  state_->painter->Fill(client_, ::GetSysColor(COLOR_BTNFACE));
  painter_ = state_->painter.get();
}

PaintScope::~PaintScope() {
  state_->painter.reset();
  ::EndPaint(state_->hwnd, &state_->paint);
}

void InvalidateWindow(Hwnd hwnd, bool erase) { ::InvalidateRect(win32::ToHWND(hwnd), nullptr, erase); }

void UpdateWindow(Hwnd hwnd) { ::UpdateWindow(win32::ToHWND(hwnd)); }

ColorRef SystemColor(int index) { return ::GetSysColor(index); }

Size MeasureWindowText(Hwnd hwnd, std::string_view text, const Font* font) {
  HWND window = win32::ToHWND(hwnd);
  HDC dc = ::GetDC(window);
  HFONT chosen = font && font->Valid() ? reinterpret_cast<HFONT>(font->Handle()) : nullptr;
  if (!chosen) chosen = reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0));
  HGDIOBJ old = chosen ? ::SelectObject(dc, chosen) : nullptr;
  RECT r{0, 0, 0, 0};
  ::DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
  if (old) ::SelectObject(dc, old);
  ::ReleaseDC(window, dc);
  return {r.right - r.left, r.bottom - r.top};
}

std::unique_ptr<Painter> PainterOnDeviceContext(DeviceContext dc, const Rect& area, bool buffered) {
  HDC hdc = reinterpret_cast<HDC>(dc);
  if (buffered) {
    const auto font = static_cast<HFONT>(::GetCurrentObject(hdc, OBJ_FONT));
    return std::make_unique<BufferedPainter>(hdc, area, font, true);
  }
  return std::make_unique<GdiPainter>(hdc);
}

void SelectFontInto(DeviceContext dc, const Font& font) {
  ::SelectObject(reinterpret_cast<HDC>(dc), reinterpret_cast<HFONT>(font.Handle()));
}

}  // namespace plat
