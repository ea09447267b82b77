// WIN32 BACKEND: fonts, icons, bitmaps from pixels and image lists.
#include "platform/win32/win32.h"

#include <commctrl.h>

#include <map>
#include <mutex>
#include <utility>

#include "platform/graphics.h"

namespace plat {
namespace {

// Icons keyed by resource id and pixel size. Nothing here destroys them, so the handles last for
// the process.
struct IconCache {
  std::mutex mutex;
  std::map<std::pair<int, int>, HICON> icons;
};

IconCache& Icons() {
  static IconCache cache;
  return cache;
}

// Makes a 32-bit DIB section and copies the pixels in order. When the bitmap or its bits cannot be
// had, the result, possibly null, is returned uncopied.
HBITMAP MakeDib(const PixelImage& image) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
  // A negative height makes the DIB top-down, so pixel 0 is the top-left one.
  info.bmiHeader.biHeight = -image.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return bitmap;
  auto* out = static_cast<std::uint32_t*>(bits);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const ColorRef c = image.pixels[i];
    // A DIB pixel is blue, green, red in memory order: 0x00RRGGBB.
    out[i] = (static_cast<std::uint32_t>(RedOf(c)) << 16) | (static_cast<std::uint32_t>(GreenOf(c)) << 8) |
             BlueOf(c);
  }
  return bitmap;
}

}  // namespace

Font::Font(const FontDescription& description) : description_(description) {
  // A negative height asks for that character height rather than a cell height.
  handle_ = reinterpret_cast<FontHandle>(
      ::CreateFontA(-description.height, 0, 0, 0, description.weight, description.italic,
                    description.underline, FALSE, static_cast<DWORD>(description.charSet),
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, description.face.c_str()));
}

Font::~Font() {
  if (handle_) ::DeleteObject(reinterpret_cast<HFONT>(handle_));
}

void SetWindowFont(Hwnd hwnd, const Font& font, bool redraw) {
  ::SendMessageA(win32::ToHWND(hwnd), WM_SETFONT, reinterpret_cast<WPARAM>(font.Handle()), redraw);
}

FontDescription GetWindowFontDescription(Hwnd hwnd) {
  auto font = reinterpret_cast<HFONT>(::SendMessageA(win32::ToHWND(hwnd), WM_GETFONT, 0, 0));
  LOGFONTA logical{};
  // A window without a set font, or a failed query, gives an empty face with height 0.
  if (!font || !::GetObjectA(font, sizeof logical, &logical)) return {"", 0};
  // lfHeight may be negative, for character height; the absolute value is returned either way.
  return {logical.lfFaceName, logical.lfHeight < 0 ? -logical.lfHeight : logical.lfHeight,
          static_cast<int>(logical.lfWeight), logical.lfCharSet, logical.lfItalic != 0,
          logical.lfUnderline != 0};
}

// The same id at two sizes gives two cached handles. operator[] inserts a null entry first. If
// LoadImageA fails, the entry stays null and the next call tries again.
IconHandle LoadIconResource(int iconId, int size) {
  IconCache& cache = Icons();
  std::lock_guard guard(cache.mutex);
  auto& icon = cache.icons[{iconId, size}];
  if (!icon) {
    icon = static_cast<HICON>(::LoadImageA(win32::Instance(), MAKEINTRESOURCEA(iconId), IMAGE_ICON, size, size,
                                           LR_DEFAULTCOLOR));
  }
  return reinterpret_cast<IconHandle>(icon);
}

// Reverse lookup by a linear scan of the cache; 0 for null or for any handle this cache did not
// load.
int IconResourceId(IconHandle icon) {
  if (!icon) return 0;
  IconCache& cache = Icons();
  std::lock_guard guard(cache.mutex);
  for (const auto& [key, handle] : cache.icons) {
    if (reinterpret_cast<IconHandle>(handle) == icon) return key.first;
  }
  return 0;
}

// Keeps its pixel image beside the bitmap handle, which is made from the stored copy.
Bitmap::Bitmap(PixelImage image, std::string label) : image_(std::move(image)), label_(std::move(label)) {
  handle_ = reinterpret_cast<BitmapHandle>(MakeDib(image_));
}

Bitmap::~Bitmap() {
  if (handle_) ::DeleteObject(reinterpret_cast<HBITMAP>(handle_));
}

ImageList::ImageList(int bitmapId, int imageWidth, ColorRef mask) : bitmapId_(bitmapId) {
  // imageWidth cuts the bitmap strip into images. cGrow is 0, and pixels of `mask` colour become
  // transparent.
  handle_ = reinterpret_cast<ImageListHandle>(::ImageList_LoadImageA(
      win32::Instance(), MAKEINTRESOURCEA(bitmapId), imageWidth, 0, mask, IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

ImageList::~ImageList() {
  if (handle_) ::ImageList_Destroy(reinterpret_cast<HIMAGELIST>(handle_));
}

int ImageList::Count() const {
  // A list that failed to load reports 0 images.
  return handle_ ? ::ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(handle_)) : 0;
}

Size ImageList::ImageSize() const {
  int cx = 0;
  int cy = 0;
  if (handle_) ::ImageList_GetIconSize(reinterpret_cast<HIMAGELIST>(handle_), &cx, &cy);
  return {cx, cy};
}

}  // namespace plat
