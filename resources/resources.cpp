/*
 * Builds a constant table of icons and bitmaps by expanding resource_list.inc through the QE_ICON
 * and QE_BITMAP macros, and answers every lookup by a linear search on kind and id. Icons get zero
 * image width, height and count. A lookup that matches nothing yields null, false or an empty
 * optional.
 */
#include "resources/resources.h"

#include <algorithm>

namespace resources {

namespace {

constexpr Resource kResources[] = {
#define QE_ICON(id, name, source) {Kind::Icon, id, #name, source, 0, 0, 0},
#define QE_BITMAP(id, name, source, width, height, count) \
  {Kind::Bitmap, id, #name, source, width, height, count},
#include "resources/resource_list.inc"
#undef QE_ICON
#undef QE_BITMAP
};

const Resource* Find(Kind kind, int id) {
  const auto it = std::find_if(std::begin(kResources), std::end(kResources),
                               [&](const Resource& r) { return r.kind == kind && r.id == id; });
  // If the list holds the same kind and id twice, the first entry in list order wins.
  return it == std::end(kResources) ? nullptr : it;
}

}  // namespace

std::span<const Resource> All() { return kResources; }

bool HasIcon(int id) { return Find(Kind::Icon, id) != nullptr; }

bool HasBitmap(int id) { return Find(Kind::Bitmap, id) != nullptr; }

std::optional<ImageStrip> BitmapImages(int id) {
  const Resource* bitmap = Find(Kind::Bitmap, id);
  if (!bitmap) return std::nullopt;
  return ImageStrip{bitmap->imageWidth, bitmap->imageHeight, bitmap->imageCount};
}

}  // namespace resources
