// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The classes that hold a position in a range: progress bars
// ("msctls_progress32") and trackbars ("msctls_trackbar32"). A trackbar
// paints through custom draw as on Windows: its parent hears NM_CUSTOMDRAW
// for the whole control and, when it asks, for the channel, the tics and
// the thumb, and may draw any of them itself.
#include <algorithm>
#include <vector>

#include "platform/headless/class_support.h"
#include "platform/headless/display_list.h"
#include "platform/headless/window_classes.h"
#include "platform/headless/window_tree.h"
#include "platform/messages.h"

namespace headless {
namespace {

// Keeps a position inside low..high. When high is below low, the upper bound becomes low, so with
// low 10 and high 5 every position is pinned to 10. With low 0 and high 100, a position of 150
// becomes 100.
int Clamp(const RangeState& range, int position) {
  return std::clamp(position, range.low, std::max(range.low, range.high));
}

// Where a horizontal trackbar's parts are, in its client co-ordinates: the
// channel the thumb runs along, the thumb, and the band of tic marks under
// them.
struct TrackbarLayout {
  plat::Rect client;
  plat::Rect channel;
  plat::Rect thumb;
  plat::Rect tics;
  // The x of each tic mark, in order from low to high. It is empty under TBS_NOTICKS.
  std::vector<int> ticXs;
};

constexpr int kChannelInset = 8;
constexpr int kThumbWidth = 11;
constexpr int kTicLength = 3;

// Maps a value linearly onto the channel width. It multiplies in long long before dividing, so
// wide ranges don't overflow int. For example, with channel 8..192 (width 184), range 0..100 and
// value 50, the result is 8 + 50*184/100 = 100. An empty or inverted range puts every value at the
// channel's left edge.
int XOfValue(const RangeState& range, const plat::Rect& channel, int value) {
  const int span = range.high - range.low;
  if (span <= 0) return channel.left;
  const long long offset = static_cast<long long>(value - range.low) * channel.Width() / span;
  return channel.left + static_cast<int>(offset);
}

TrackbarLayout LayOutTrackbar(const WindowNode& node) {
  TrackbarLayout layout;
  const RangeState& range = node.range;
  const int width = node.rect.Width();
  const int height = node.rect.Height();
  layout.client = {0, 0, width, height};
  // The thumb height is the control height less 10, kept within 6..20. A control 30 pixels high
  // gives 20, so the thumb spans y 2..22, the 4-pixel channel starts at 2 + 10 - 2 = 10, and the
  // tics occupy 23..26.
  const int thumbHeight = std::clamp(height - 10, 6, 20);
  const int thumbTop = 2;
  const int channelTop = thumbTop + thumbHeight / 2 - 2;
  // On a control narrower than 16 pixels, the right edge is held at the inset. This leaves a
  // zero-width channel rather than an inverted one.
  layout.channel = {kChannelInset, channelTop, std::max(kChannelInset, width - kChannelInset),
                    channelTop + 4};
  const int centre = XOfValue(range, layout.channel, range.position);
  // The thumb is kThumbWidth pixels wide and centred on the position's x: 5 columns left, the
  // centre column, and 5 columns right.
  layout.thumb = {centre - kThumbWidth / 2, thumbTop, centre + kThumbWidth / 2 + 1,
                  thumbTop + thumbHeight};
  layout.tics = {layout.channel.left, layout.thumb.bottom + 1, layout.channel.right,
                 layout.thumb.bottom + 1 + kTicLength};
  if (node.style & TBS_NOTICKS) return layout;
  // Automatic tics every `ticFrequency` values; otherwise only the ends.
  const int step = (node.style & TBS_AUTOTICKS) ? std::max(range.ticFrequency, 1)
                                                 : std::max(range.high - range.low, 1);
  // With TBS_AUTOTICKS and a frequency of 10 on 0..100, the loop records 0, 10, ..., 90, and the
  // push below adds 100, giving eleven tics. Without TBS_AUTOTICKS the step is the whole span, so
  // only the two ends get tics. A frequency of 0 or less is treated as 1.
  for (int value = range.low; value < range.high; value += step) {
    layout.ticXs.push_back(XOfValue(range, layout.channel, value));
  }
  // The high end always gets a tic, even when the step doesn't land on it. On an empty range this
  // is the only tic, at the channel's left.
  layout.ticXs.push_back(XOfValue(range, layout.channel, range.high));
  return layout;
}

// Draws the default look of one custom-draw part. Any part other than the channel or the tics,
// TBCD_THUMB included, draws the thumb.
void DrawDefaultPart(RecordingPainter& painter, const TrackbarLayout& layout, std::uint32_t part) {
  switch (part) {
    case TBCD_CHANNEL:
      painter.Fill(layout.channel, plat::SystemColor(COLOR_WINDOW));
      painter.Frame(layout.channel, plat::SystemColor(COLOR_BTNSHADOW));
      break;
    case TBCD_TICS:
      for (int x : layout.ticXs) {
        painter.Line({x, layout.tics.top}, {x, layout.tics.bottom},
                     plat::SystemColor(COLOR_WINDOWTEXT), 1);
      }
      break;
    default:
      painter.Fill(layout.thumb, plat::SystemColor(COLOR_BTNFACE));
      painter.Frame(layout.thumb, plat::SystemColor(COLOR_3DDKSHADOW));
      break;
  }
}

// Paints a trackbar: the background, then the custom-draw stages, each
// part drawn by default unless the parent drew it.
void PaintTrackbar(plat::Hwnd hwnd) {
  // Layout, font and focus are copied out under the lock, so the drawing and the parent's
  // NM_CUSTOMDRAW handlers below run with the lock released.
  Canvas canvas;
  TrackbarLayout layout;
  bool focused = false;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node) return;
    canvas.font = node->font;
    layout = LayOutTrackbar(*node);
    focused = node->thread->focus == hwnd;
  }
  RecordingPainter painter(canvas);
  painter.Fill(layout.client, plat::SystemColor(COLOR_BTNFACE));
  // One record is reused for every notification; only stage, itemSpec and rect change between
  // sends.
  plat::ControlCustomDrawRecord record{};
  record.dc = ToDeviceContext(canvas);
  record.stage = CDDS_PREPAINT;
  record.rect = plat::ToRecord(layout.client);
  const plat::LResult answer = SendNotify(hwnd, NM_CUSTOMDRAW, record.header);
  // If the prepaint answer has CDRF_SKIPDEFAULT, only the background fill remains: no part and no
  // focus rectangle is drawn.
  if (!(answer & CDRF_SKIPDEFAULT)) {
    // Parts go channel, tics, thumb, so the thumb is painted over the channel.
    const std::pair<std::uint32_t, plat::Rect> parts[] = {
        {TBCD_CHANNEL, layout.channel}, {TBCD_TICS, layout.tics}, {TBCD_THUMB, layout.thumb}};
    for (const auto& [part, rect] : parts) {
      bool byDefault = true;
      // Per-part notifications are sent only when the prepaint answer asked for them with
      // CDRF_NOTIFYITEMDRAW. Otherwise every part takes its default look.
      if (answer & CDRF_NOTIFYITEMDRAW) {
        record.stage = CDDS_ITEMPREPAINT;
        record.itemSpec = part;
        record.rect = plat::ToRecord(rect);
        byDefault = !(SendNotify(hwnd, NM_CUSTOMDRAW, record.header) & CDRF_SKIPDEFAULT);
      }
      if (byDefault) DrawDefaultPart(painter, layout, part);
    }
    if (focused) painter.FocusRect(layout.client);
  }
  // The window may have been destroyed while the parent was notified. It is therefore looked up
  // again before it takes the recorded commands.
  auto lock = Kernel::Get().Acquire();
  if (WindowNode* node = WindowTree::Get().Find(hwnd)) {
    node->displayList = std::move(canvas.commands);
  }
}

}  // namespace

// Progress bar messages run entirely under the kernel lock. Each setter clamps the position into
// the range and queues a repaint.
plat::LResult ProgressProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                           plat::LParam lParam) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  WindowNode* node = tree.Find(hwnd);
  if (!node) return 0;
  RangeState& range = node->range;
  switch (msg) {
    case PBM_SETRANGE32: {
      // The old range is returned packed with MakeLParam, low bound first.
      const plat::LResult previous = plat::MakeLParam(range.low, range.high);
      range.low = static_cast<int>(static_cast<std::intptr_t>(wParam));
      range.high = static_cast<int>(lParam);
      range.position = Clamp(range, range.position);
      QueuePaint(tree, hwnd);
      return previous;
    }
    case PBM_SETPOS: {
      const int previous = range.position;
      range.position = Clamp(range, static_cast<int>(static_cast<std::intptr_t>(wParam)));
      QueuePaint(tree, hwnd);
      return previous;
    }
    case PBM_GETPOS:
      return range.position;
    case PBM_GETRANGE:
      // A nonzero wParam asks for the low bound and zero asks for the high one, so each call
      // returns only one bound.
      return wParam ? range.low : range.high;
    default:
      break;
  }
  // DefWindowProc takes the kernel lock itself, so this lock is released first.
  lock.unlock();
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

plat::LResult TrackbarProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                           plat::LParam lParam) {
  // These carry the locked block's decisions out of it: the scroll code and parent to notify after
  // a key, and whether to fall through to DefWindowProc.
  std::uint32_t scrollCode = 0;
  plat::Hwnd parent = nullptr;
  bool byDefault = false;
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    if (!node) return 0;
    RangeState& range = node->range;
    switch (msg) {
      case TBM_GETPOS:
        return range.position;
      case TBM_GETRANGEMIN:
        return range.low;
      case TBM_GETRANGEMAX:
        return range.high;
      case TBM_SETPOS:
        // wParam is the redraw flag here. The position is set and clamped whether or not a paint
        // is queued.
        range.position = Clamp(range, static_cast<int>(lParam));
        if (wParam) QueuePaint(tree, hwnd);
        return 0;
      // Moving either bound re-clamps the current position. For example, lowering high from 100 to
      // 40 moves a position of 70 to 40.
      case TBM_SETRANGEMIN:
        range.low = static_cast<int>(lParam);
        range.position = Clamp(range, range.position);
        if (wParam) QueuePaint(tree, hwnd);
        return 0;
      case TBM_SETRANGEMAX:
        range.high = static_cast<int>(lParam);
        range.position = Clamp(range, range.position);
        if (wParam) QueuePaint(tree, hwnd);
        return 0;
      case TBM_SETTICFREQ:
        range.ticFrequency = static_cast<int>(wParam);
        QueuePaint(tree, hwnd);
        return 0;
      case TBM_GETTHUMBRECT:
        if (lParam) {
          // The rectangle is computed from the current layout on demand and written into the
          // caller's RectRecord. A zero lParam writes nothing.
          const plat::Rect thumb = LayOutTrackbar(*node).thumb;
          *reinterpret_cast<plat::RectRecord*>(lParam) = plat::ToRecord(thumb);
        }
        return 0;
      // Page and line sizes only matter to the keyboard handling below. Setting them queues no
      // repaint and returns the old value.
      case TBM_SETPAGESIZE: {
        const int previous = range.pageSize;
        range.pageSize = static_cast<int>(lParam);
        return previous;
      }
      case TBM_SETLINESIZE: {
        const int previous = range.lineSize;
        range.lineSize = static_cast<int>(lParam);
        return previous;
      }
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
      case WM_KEYDOWN: {
        // The keys move the thumb as on Windows and tell the parent with
        // WM_HSCROLL, then TB_ENDTRACK.
        const int page = range.pageSize > 0 ? range.pageSize : std::max(1, (range.high - range.low) / 5);
        // With no page size set, a page is a fifth of the span and at least 1, so 0..100 pages by
        // 20. Arrow keys move by lineSize as stored.
        int position = range.position;
        switch (wParam) {
          case VK_RIGHT:
          case VK_DOWN:
            position += range.lineSize;
            scrollCode = TB_LINEDOWN;
            break;
          case VK_LEFT:
          case VK_UP:
            position -= range.lineSize;
            scrollCode = TB_LINEUP;
            break;
          case VK_NEXT:
            position += page;
            scrollCode = TB_PAGEDOWN;
            break;
          case VK_PRIOR:
            position -= page;
            scrollCode = TB_PAGEUP;
            break;
          case VK_HOME:
            position = range.low;
            scrollCode = TB_TOP;
            break;
          case VK_END:
            position = range.high;
            scrollCode = TB_BOTTOM;
            break;
          default:
            // Any other key changes nothing and notifies nobody.
            return 0;
        }
        // The new position is clamped, so Page Down at 90 on 0..100 with a page of 20 lands on
        // 100. Setting parent here is what triggers the notifications once the lock is released.
        range.position = Clamp(range, position);
        parent = node->parent;
        QueuePaint(tree, hwnd);
        break;
      }
      default:
        byDefault = true;
        break;
    }
  }
  // WM_PAINT arrives here through the default branch and is painted without calling DefWindowProc.
  if (msg == WM_PAINT) {
    PaintTrackbar(hwnd);
    return 0;
  }
  // Focus changes queue a repaint so the focus rectangle appears or goes, then still reach
  // DefWindowProc. Repaint takes the lock itself, which is no longer held here.
  if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS) Repaint(hwnd);
  if (byDefault) return DefWindowProc(hwnd, msg, wParam, lParam);
  if (parent) {
    // The position is read back with TBM_GETPOS because the lock is no longer held. It goes in the
    // high word beside the scroll code, and TB_ENDTRACK follows as a second WM_HSCROLL.
    const auto position = plat::SendMessage(hwnd, TBM_GETPOS, 0, 0);
    plat::SendMessage(parent, WM_HSCROLL, plat::MakeWParam(scrollCode, static_cast<unsigned>(position)),
                      reinterpret_cast<plat::LParam>(hwnd));
    plat::SendMessage(parent, WM_HSCROLL, TB_ENDTRACK, reinterpret_cast<plat::LParam>(hwnd));
  }
  return 0;
}

}  // namespace headless
