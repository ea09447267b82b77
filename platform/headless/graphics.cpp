// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// Fonts, icons, bitmaps and image lists as records behind handles. Icons
// and bitmaps resolve the resource numbers the Windows program carries.
#include "platform/headless/graphics.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/headless/window_tree.h"
#include "resources/resources.h"

namespace headless {
namespace {

// One process-wide table guarded by its mutex. Fonts, image lists and bitmaps are keyed by handles
// from NewHandle, while an icon's handle is its index in the vector plus one.
struct Registry {
  std::mutex mutex;
  std::map<plat::FontHandle, plat::FontDescription> fonts;
  std::vector<IconRecord> icons;
  std::map<plat::ImageListHandle, ImageListRecord> imageLists;
  std::map<plat::BitmapHandle, plat::Size> bitmaps;
  std::uintptr_t lastHandle = 0x1000;

  template <typename Handle>
  Handle NewHandle() {
    // Handles step by 8 from 0x1000, so the first is 0x1008. They are never null and never reused
    // within a run. Callers must hold the mutex.
    lastHandle += 8;
    return reinterpret_cast<Handle>(lastHandle);
  }
};

Registry& Objects() {
  // A function-local static is built on first use, and C++ makes that initialisation thread-safe.
  static Registry registry;
  return registry;
}

}  // namespace

std::optional<plat::FontDescription> FontDescriptionOf(plat::FontHandle font) {
  Registry& objects = Objects();
  std::lock_guard guard(objects.mutex);
  auto it = objects.fonts.find(font);
  if (it == objects.fonts.end()) return std::nullopt;
  // A copy is returned so that nothing refers into the map once the lock is released.
  return it->second;
}

plat::FontDescription SystemFontDescription() {
  return {"MS Shell Dlg", 13, FW_NORMAL, DEFAULT_CHARSET};
}

std::optional<IconRecord> IconOf(plat::IconHandle icon) {
  Registry& objects = Objects();
  std::lock_guard guard(objects.mutex);
  const auto index = reinterpret_cast<std::uintptr_t>(icon);
  // Handle 0 and any index past the vector yield no record. Icons are never removed, so a handle
  // stays valid once issued.
  if (index == 0 || index > objects.icons.size()) return std::nullopt;
  return objects.icons[index - 1];
}

std::optional<ImageListRecord> ImageListOf(plat::ImageListHandle images) {
  Registry& objects = Objects();
  std::lock_guard guard(objects.mutex);
  auto it = objects.imageLists.find(images);
  if (it == objects.imageLists.end()) return std::nullopt;
  return it->second;
}

}  // namespace headless

namespace plat {

using headless::Objects;

Font::Font(const FontDescription& description) : description_(description) {
  auto& objects = Objects();
  std::lock_guard guard(objects.mutex);
  handle_ = objects.NewHandle<FontHandle>();
  objects.fonts[handle_] = description;
}

Font::~Font() {
  // A null handle has nothing registered to erase.
  if (!handle_) return;
  auto& objects = Objects();
  std::lock_guard guard(objects.mutex);
  objects.fonts.erase(handle_);
}

void SetWindowFont(Hwnd hwnd, const Font& font, bool redraw) {
  SendMessage(hwnd, WM_SETFONT, reinterpret_cast<WParam>(font.Handle()), redraw ? 1 : 0);
}

FontDescription GetWindowFontDescription(Hwnd hwnd) {
  const auto handle = reinterpret_cast<FontHandle>(SendMessage(hwnd, WM_GETFONT, 0, 0));
  // An unknown handle, including a null WM_GETFONT answer, gives an empty face and size 0.
  return headless::FontDescriptionOf(handle).value_or(FontDescription{"", 0});
}

IconHandle LoadIconResource(int iconId, int size) {
  // An unknown resource returns null and records nothing.
  if (!resources::HasIcon(iconId)) return nullptr;
  auto& objects = Objects();
  std::lock_guard guard(objects.mutex);
  for (std::size_t i = 0; i < objects.icons.size(); ++i) {
    // Icons are shared per (id, size): loading id 5 at 32 twice returns the same handle, while
    // size 16 adds a new record.
    if (objects.icons[i].id == iconId && objects.icons[i].size == size) {
      return reinterpret_cast<IconHandle>(i + 1);
    }
  }
  objects.icons.push_back({iconId, size});
  return reinterpret_cast<IconHandle>(objects.icons.size());
}

int IconResourceId(IconHandle icon) {
  const auto record = headless::IconOf(icon);
  // An unknown handle gives id 0.
  return record ? record->id : 0;
}

Bitmap::Bitmap(PixelImage image, std::string label) : image_(std::move(image)), label_(std::move(label)) {
  auto& objects = Objects();
  std::lock_guard guard(objects.mutex);
  handle_ = objects.NewHandle<BitmapHandle>();
  // Only the bitmap's width and height are recorded against its handle.
  objects.bitmaps[handle_] = {image_.width, image_.height};
}

Bitmap::~Bitmap() {
  if (!handle_) return;
  auto& objects = Objects();
  std::lock_guard guard(objects.mutex);
  objects.bitmaps.erase(handle_);
}

ImageList::ImageList(int bitmapId, int imageWidth, ColorRef) : bitmapId_(bitmapId) {
  const auto strip = resources::BitmapImages(bitmapId);
  // An unknown bitmap resource or a non-positive width registers nothing, so Count and ImageSize
  // find no record.
  if (!strip || imageWidth <= 0) return;
  auto& objects = Objects();
  std::lock_guard guard(objects.mutex);
  handle_ = objects.NewHandle<ImageListHandle>();
  // The count is the strip's total width divided by the requested width, with integer division. A
  // strip of 4 images 16 wide holds 4 images at width 16, and 2 at width 32.
  const int count = strip->imageWidth * strip->imageCount / imageWidth;
  objects.imageLists[handle_] = {bitmapId, imageWidth, strip->imageHeight, count};
}

ImageList::~ImageList() {
  if (!handle_) return;
  auto& objects = Objects();
  std::lock_guard guard(objects.mutex);
  objects.imageLists.erase(handle_);
}

int ImageList::Count() const {
  // Without a record the list counts 0 images and ImageSize is an empty size.
  const auto record = headless::ImageListOf(handle_);
  return record ? record->count : 0;
}

Size ImageList::ImageSize() const {
  const auto record = headless::ImageListOf(handle_);
  return record ? Size{record->imageWidth, record->imageHeight} : Size{};
}

}  // namespace plat
