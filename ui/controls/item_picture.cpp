/*
 * Packs an item's picture into one integer for the item's data and unpacks it again. It also gives
 * the size pictures take and draws a picture centred in its cell.
 */
#include "ui/controls/item_picture.h"

namespace {

constexpr int kIconSize = 16;

}  // namespace

std::uintptr_t PackPicture(const ItemPicture& picture) {
  // The low bit 1 marks an icon, with its id in the other bits; icon 5 packs to 11. An icon wins
  // over an image.
  if (picture.icon > 0) return (static_cast<std::uintptr_t>(picture.icon) << 1) | 1;
  // The image index is stored plus one, so image 0 packs to 2 and no picture stays 0; image 3
  // packs to 8.
  if (picture.image >= 0) return static_cast<std::uintptr_t>(picture.image + 1) << 1;
  return 0;
}

ItemPicture UnpackPicture(std::uintptr_t data) {
  if (data & 1) return {-1, static_cast<int>(data >> 1)};
  // A 0 unpacks to image -1 and no icon, which is nothing.
  return {static_cast<int>(data >> 1) - 1, 0};
}

plat::Size PictureSize(const plat::ImageList& images) {
  return images.Valid() ? images.ImageSize() : plat::Size{kIconSize, kIconSize};
}

void DrawPicture(plat::Painter& painter, const ItemPicture& picture, const plat::ImageList& images,
                 const plat::Rect& cell) {
  if (picture.icon > 0) {
    // Icons are always drawn at 16 pixels, centred whatever the cell's size.
    const int left = cell.left + (cell.Width() - kIconSize) / 2;
    const int top = cell.top + (cell.Height() - kIconSize) / 2;
    painter.Icon({left, top, left + kIconSize, top + kIconSize}, picture.icon);
  } else if (picture.image >= 0 && images.Valid()) {
    const plat::Size size = images.ImageSize();
    painter.Image(
        images, picture.image,
        {cell.left + (cell.Width() - size.cx) / 2, cell.top + (cell.Height() - size.cy) / 2});
  }
}
