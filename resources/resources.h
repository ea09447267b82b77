// Which icons and bitmaps the program carries (resources/resource_list.inc),
// for code that must know before it asks the system for one.
#pragma once

#include <optional>
#include <span>

namespace resources {

enum class Kind { Icon, Bitmap };

struct Resource {
  Kind kind;
  int id;
  const char* name;
  // The drawing it is made from, relative to the resources folder.
  const char* source;
  // A bitmap's images; 0 for an icon.
  int imageWidth;
  int imageHeight;
  int imageCount;
};

// An image strip of a bitmap resource.
struct ImageStrip {
  int imageWidth;
  int imageHeight;
  int imageCount;
};

// Every resource, in the order of the list.
std::span<const Resource> All();

bool HasIcon(int id);
bool HasBitmap(int id);

// The images of bitmap `id`; nothing when there is no such bitmap.
std::optional<ImageStrip> BitmapImages(int id);

}  // namespace resources
