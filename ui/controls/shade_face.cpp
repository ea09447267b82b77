/*
 * Computes the pixels of each shaded-button face and picks a caption colour to draw over them.
 * ComputeFace first resolves the face's two end colours and edge direction through ShadeOf. It
 * then, for every pixel, mixes those ends by PatternLevel, adds grain and edge lift, rounds to
 * 8-bit levels, blends in the tint and, for the disabled face, fades to grey. Both Noise
 * generators restart from their fixed seeds on each call, so the same style, face and size always
 * give the same image. CaptionColourOver reads a finished image back to choose black or white
 * text.
 */
#include "ui/controls/shade_face.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr plat::ColorRef kWhite = plat::Rgb(255, 255, 255);
constexpr plat::ColorRef kBlack = plat::Rgb(0, 0, 0);
constexpr std::uint32_t kGrainSeed = 0x9E3779B9u;
constexpr std::uint32_t kStreakSeed = 0x7F4A7C15u;
// Side of one cell of the bumps pattern, in pixels.
constexpr int kBumpCell = 8;

// A small generator (xorshift) that gives the same numbers on every build.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}

  // A whole number from -half to half.
  int Within(int half) {
    // A non-positive half returns 0 without stepping the state, so with zero granularity the grain
    // generator never advances.
    if (half <= 0) return 0;
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The remainder takes 2*half+1 values and subtracting half centres them: with half 3,
    // remainders 0..6 become -3..3.
    return static_cast<int>(state_ % (2u * static_cast<std::uint32_t>(half) + 1u)) - half;
  }

 private:
  std::uint32_t state_;
};

struct Colour {
  double red, green, blue;
};

Colour Split(plat::ColorRef c) {
  return {double(plat::RedOf(c)), double(plat::GreenOf(c)), double(plat::BlueOf(c))};
}

// Rounds to nearest and clamps, so sums pushed out of range by grain or edge lift saturate instead
// of wrapping: 270.4 gives 255 and -3 gives 0.
std::uint8_t Level(double value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

plat::ColorRef Join(const Colour& c) {
  return plat::Rgb(Level(c.red), Level(c.green), Level(c.blue));
}

Colour Mix(const Colour& from, const Colour& to, double amount) {
  return {from.red + (to.red - from.red) * amount, from.green + (to.green - from.green) * amount,
          from.blue + (to.blue - from.blue) * amount};
}

// The percent becomes a 0..1 amount. For example, a channel of 100 blended 45 percent toward white
// gives 100 + 155*0.45 = 169.75, stored as 170.
plat::ColorRef Blend(plat::ColorRef from, plat::ColorRef to, int percent) {
  return Join(Mix(Split(from), Split(to), percent / 100.0));
}

ShadeColours Lighter(const ShadeColours& shade, int percent) {
  return {Blend(shade.light, kWhite, percent), Blend(shade.dark, kWhite, percent)};
}

// The shade a face is drawn in, and whether its edge is sunken.
struct FaceShade {
  ShadeColours colours;
  bool sunken = false;
};

FaceShade ShadeOf(const ShadeStyle& style, ButtonFace face, plat::ColorRef buttonFace) {
  const ShadeColours normal = style.shade.value_or(ShadeFrom(buttonFace));
  // Pressed is built from this hover shade, so a custom hover colour also changes the pressed
  // face.
  const ShadeColours hover =
      style.hoverColour ? ShadeFrom(*style.hoverColour) : Lighter(normal, 25);
  switch (face) {
    case ButtonFace::Hover:
      return {hover};
    case ButtonFace::Selected:
      if (style.selectedColour) return {ShadeFrom(*style.selectedColour)};
      // Swapping the ends turns the pattern upside down; under the vertical pattern, the selected
      // face is dark at the top and light at the bottom.
      return {{normal.dark, normal.light}};
    case ButtonFace::Pressed:
      // Pressed under the mouse: the hover shade upside down, a little
      // darker, behind a sunken edge.
      return {{Blend(hover.dark, kBlack, 10), Blend(hover.light, kBlack, 10)}, true};
    case ButtonFace::Normal:
    case ButtonFace::Disabled:
      break;
  }
  return {normal};
}

// How light the pattern is at (x, y), from 0 (the dark colour) to 1 (the
// light one).
double PatternLevel(int pattern, int x, int y, plat::Size size,
                    const std::vector<double>& streaks) {
  // Dividing by size-1 makes the first column 0 and the last exactly 1; the max with 1 keeps a
  // one-pixel face from dividing by zero.
  const double across = double(x) / std::max(size.cx - 1, 1);
  const double down = double(y) / std::max(size.cy - 1, 1);
  switch (pattern) {
    case kShadeNoise:
      return 0.5;
    case kShadeDiagonal:
      return 1.0 - (across + down) / 2.0;
    case kShadeHorizontal:
      return 1.0 - across;
    case kShadeMetal: {
      // The band peaks at 1 where down is 0.3 and fades to 0 about 0.56 away, so the top rows give
      // about 0.78 and the bottom row 0.3. The per-row streak then shifts each row by up to 0.06;
      // y indexes streaks, which has one entry per image row.
      const double band = std::max(0.0, 1.0 - std::abs(down - 0.3) * 1.8);
      return 0.3 + 0.6 * band + streaks[static_cast<std::size_t>(y)];
    }
    case kShadeBumps: {
      const double pi = std::numbers::pi;
      // Each kBumpCell cell gets half a sine period per axis, sampled at pixel centres: offsets 0
      // and 7 give about 0.195, offsets 3 and 4 about 0.98, so levels run from about 0.33 to 0.97.
      const double u = std::sin(pi * ((x % kBumpCell) + 0.5) / kBumpCell);
      const double v = std::sin(pi * ((y % kBumpCell) + 0.5) / kBumpCell);
      return 0.3 + 0.7 * u * v;
    }
    default:
      // Covers kShadeVertical and every unknown pattern number.
      return 1.0 - down;
  }
}

int EdgeLevels(int x, int y, plat::Size size, int highlight, bool sunken) {
  int lift = 0;
  // The top and left test comes first, so the top-right and bottom-left corner pixels count as
  // raised.
  if (x == 0 || y == 0) {
    lift = highlight;
  } else if (x == size.cx - 1 || y == size.cy - 1) {
    lift = -highlight;
  }
  return sunken ? -lift : lift;
}

}  // namespace

const char* FaceLabel(ButtonFace face) {
  switch (face) {
    case ButtonFace::Hover:
      return "face:hover";
    case ButtonFace::Selected:
      return "face:selected";
    case ButtonFace::Pressed:
      return "face:pressed";
    case ButtonFace::Disabled:
      return "face:disabled";
    case ButtonFace::Normal:
      break;
  }
  return "face:normal";
}

ShadeColours ShadeFrom(plat::ColorRef colour) {
  // The light end is 45 percent toward white and the dark end 25 percent toward black: grey 200
  // gives light 225 and dark 150.
  return {Blend(colour, kWhite, 45), Blend(colour, kBlack, 25)};
}

plat::PixelImage ComputeFace(const ShadeStyle& style, ButtonFace face, plat::Size size,
                             plat::ColorRef buttonFace) {
  plat::PixelImage image;
  // Negative sizes clamp to an empty image; the loops below push exactly width*height pixels in
  // row order, matching the reserve.
  image.width = std::max(size.cx, 0);
  image.height = std::max(size.cy, 0);
  image.pixels.reserve(static_cast<std::size_t>(image.width) *
                       static_cast<std::size_t>(image.height));

  const FaceShade shade = ShadeOf(style, face, buttonFace);
  const Colour light = Split(shade.colours.light);
  const Colour dark = Split(shade.colours.dark);
  const Colour tint = Split(style.colouringColour);
  const double tintAmount = std::clamp(style.colouring, 0, 100) / 100.0;
  // Granularity 9 gives a half of 4, so grain moves each pixel by -4..4 levels.
  const int grainHalf = std::max(style.granularity, 0) / 2;

  Noise streakNoise(kStreakSeed);
  std::vector<double> streaks(static_cast<std::size_t>(image.height));
  // The streaks come from their own seed before the grain generator starts, so the grain sequence
  // is the same whatever the pattern.
  for (double& streak : streaks) streak = streakNoise.Within(6) / 100.0;

  Noise grain(kGrainSeed);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      Colour c = Mix(dark, light, PatternLevel(style.pattern, x, y, size, streaks));
      const int lift =
          grain.Within(grainHalf) + EdgeLevels(x, y, size, style.highlight, shade.sunken);
      // The same lift goes to all three channels, shifting brightness without changing hue.
      c = {c.red + lift, c.green + lift, c.blue + lift};
      // The round trip clamps and rounds the lifted colour, so the tint mixes with real 0..255
      // levels.
      c = Split(Join(c));
      c = Mix(c, tint, tintAmount);
      if (face == ButtonFace::Disabled) {
        // Half-way to the button face colour, in greys.
        const Colour faded = Mix(Split(Join(c)), Split(buttonFace), 0.5);
        // Luma weights: a faded (200, 100, 0) becomes grey 60 + 59 + 0 = 119.
        const double grey = 0.30 * faded.red + 0.59 * faded.green + 0.11 * faded.blue;
        c = {grey, grey, grey};
      }
      image.pixels.push_back(Join(c));
    }
  }
  return image;
}

plat::ColorRef CaptionColourOver(const plat::PixelImage& image) {
  double sum = 0;
  int count = 0;
  // Only the middle half in each direction is averaged: in a 40x20 image, x 10..29 and y 5..14.
  for (int y = image.height / 4; y < image.height - image.height / 4; ++y) {
    for (int x = image.width / 4; x < image.width - image.width / 4; ++x) {
      const Colour c = Split(image.At(x, y));
      sum += 0.30 * c.red + 0.59 * c.green + 0.11 * c.blue;
      ++count;
    }
  }
  // An average luma under 128 means a dark face and white text; an empty image samples nothing and
  // gets black.
  return count > 0 && sum / count < 128 ? kWhite : kBlack;
}
