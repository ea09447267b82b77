// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// The graphic objects of the headless machine: fonts, icons, bitmaps and
// image lists are records behind their handles.
#pragma once

#include <optional>

#include "platform/graphics.h"

namespace headless {

// The font behind a handle, if it is alive.
std::optional<plat::FontDescription> FontDescriptionOf(plat::FontHandle font);
// The system's dialog font, for windows without one of their own.
plat::FontDescription SystemFontDescription();

struct IconRecord {
  int id = 0;
  int size = 0;
};
std::optional<IconRecord> IconOf(plat::IconHandle icon);

struct ImageListRecord {
  int bitmapId = 0;
  int imageWidth = 0;
  int imageHeight = 0;
  int count = 0;
};
std::optional<ImageListRecord> ImageListOf(plat::ImageListHandle images);

}  // namespace headless
