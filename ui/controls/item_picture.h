// The picture an item of a list or menu shows before its text: an image of
// an image list, an icon resource, or nothing.
#pragma once

#include <cstdint>

#include "platform/graphics.h"
#include "platform/painter.h"
#include "platform/types.h"

struct ItemPicture {
  int image = -1;  // index in an image list
  int icon = 0;    // icon resource, drawn at the small-icon size

  friend bool operator==(const ItemPicture&, const ItemPicture&) = default;
};

// A picture kept in an item's data (CB_SETITEMDATA), so that it stays with
// the item however the list changes; 0 is no picture.
std::uintptr_t PackPicture(const ItemPicture& picture);
ItemPicture UnpackPicture(std::uintptr_t data);

// The size pictures take: that of the images, or of a small icon when there
// is no image list.
plat::Size PictureSize(const plat::ImageList& images);

// Draws a picture centred in `cell`.
void DrawPicture(plat::Painter& painter, const ItemPicture& picture, const plat::ImageList& images,
                 const plat::Rect& cell);
