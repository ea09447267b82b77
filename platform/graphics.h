// Graphic objects of the user interface: fonts, icons, bitmaps made from
// pixels, and image lists from the program's bitmap resources. Each object
// owns its system handle and releases it with itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/win_constants.h"

namespace plat {

struct FontDescription {
  std::string face;
  // Character height in pixels (a negative LOGFONT height).
  int height = 13;
  int weight = FW_NORMAL;
  int charSet = DEFAULT_CHARSET;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

class Font {
 public:
  Font() = default;
  explicit Font(const FontDescription& description);
  ~Font();
  Font(Font&& other) noexcept;
  Font& operator=(Font&& other) noexcept;

  bool Valid() const { return handle_ != nullptr; }
  FontHandle Handle() const { return handle_; }
  const FontDescription& Description() const { return description_; }

 private:
  FontDescription description_;
  FontHandle handle_ = nullptr;
};

// Sets a window's font (WM_SETFONT); the font must outlive the window's use
// of it. The dialog's own font when `font` is invalid.
void SetWindowFont(Hwnd hwnd, const Font& font, bool redraw = true);
// The font a window draws its text with; its face is empty when it uses
// the system font.
FontDescription GetWindowFontDescription(Hwnd hwnd);

// An icon resource of the program at a size in pixels (16, 32, 48); loaded
// once per process and size, never freed. nullptr when there is no such
// icon.
IconHandle LoadIconResource(int iconId, int size);
// The resource number behind an icon handle this process loaded (0 for
// none).
int IconResourceId(IconHandle icon);

// Pixels top row first, each a ColorRef.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<ColorRef> pixels;

  ColorRef At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// A bitmap made from pixels, with a label that names it in display lists
// ("face:selected", say).
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(PixelImage image, std::string label);
  ~Bitmap();
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;

  bool Valid() const { return handle_ != nullptr; }
  BitmapHandle Handle() const { return handle_; }
  const PixelImage& Pixels() const { return image_; }
  const std::string& Label() const { return label_; }
  Size Dimensions() const { return {image_.width, image_.height}; }

 private:
  PixelImage image_;
  std::string label_;
  BitmapHandle handle_ = nullptr;
};

// A row of equal images cut from a bitmap resource, `mask` transparent.
class ImageList {
 public:
  ImageList() = default;
  ImageList(int bitmapId, int imageWidth, ColorRef mask);
  ~ImageList();
  ImageList(ImageList&& other) noexcept;
  ImageList& operator=(ImageList&& other) noexcept;

  bool Valid() const { return handle_ != nullptr; }
  ImageListHandle Handle() const { return handle_; }
  int BitmapId() const { return bitmapId_; }
  int Count() const;
  Size ImageSize() const;

 private:
  int bitmapId_ = 0;
  ImageListHandle handle_ = nullptr;
};

}  // namespace plat
