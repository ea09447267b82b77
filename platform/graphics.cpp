// What the graphic objects and menus do alike on both backends: moving
// one hands its system object over; the one moved into lets its own go.
#include "platform/graphics.h"

#include <utility>

#include "platform/menu.h"

namespace plat {

// The moved-from font keeps no handle, so its destructor releases nothing.
Font::Font(Font&& other) noexcept
    : description_(std::move(other.description_)),
      handle_(std::exchange(other.handle_, nullptr)) {}

Font& Font::operator=(Font&& other) noexcept {
  if (this != &other) {
    // Moves the old content into a local whose destructor releases the old handle at the end of
    // the block; the self check keeps a self-move from releasing the handle it keeps.
    Font released(std::move(*this));
    description_ = std::move(other.description_);
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : image_(std::move(other.image_)), label_(std::move(other.label_)), handle_(std::exchange(other.handle_, nullptr)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  if (this != &other) {
    Bitmap released(std::move(*this));
    image_ = std::move(other.image_);
    label_ = std::move(other.label_);
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

// The id is an int and is copied; only the handle is taken from the source.
ImageList::ImageList(ImageList&& other) noexcept
    : bitmapId_(other.bitmapId_), handle_(std::exchange(other.handle_, nullptr)) {}

ImageList& ImageList::operator=(ImageList&& other) noexcept {
  if (this != &other) {
    ImageList released(std::move(*this));
    bitmapId_ = other.bitmapId_;
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Menu::Menu(Menu&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Menu& Menu::operator=(Menu&& other) noexcept {
  if (this != &other) {
    // The same release through a local as in Font's assignment.
    Menu released(std::move(*this));
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

}  // namespace plat
