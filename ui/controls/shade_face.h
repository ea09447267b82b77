// The faces of a shaded button, computed from its shade settings: a pattern
// of light and dark between two colours, a grain of noise, a raised (or,
// pressed, sunken) edge and a tint. The button turns them into bitmaps
// once per size and settings; this file only computes pixels.
#pragma once

#include <optional>

#include "platform/graphics.h"
#include "platform/types.h"

// The shade patterns, by the numbers the pages give. An unknown number
// shades as kShadeVertical.
inline constexpr int kShadeNoise = 0;       // one flat tone; the grain is all the texture
inline constexpr int kShadeDiagonal = 1;    // light top-left corner to dark bottom-right one
inline constexpr int kShadeVertical = 2;    // light top to dark bottom: a raised command button
inline constexpr int kShadeHorizontal = 3;  // light left to dark right
inline constexpr int kShadeMetal = 4;       // brushed metal: a light band with fine streaks
inline constexpr int kShadeBumps = 5;       // a soft grid of round bumps

// The two ends of a shade: what the pattern's light and dark parts take.
struct ShadeColours {
  plat::ColorRef light = 0;
  plat::ColorRef dark = 0;
  friend bool operator==(const ShadeColours&, const ShadeColours&) = default;
};

struct ShadeStyle {
  int pattern = kShadeVertical;
  // Grain: every pixel is lifted or lowered by up to half this many levels
  // (of 255), the same for red, green and blue.
  int granularity = 0;
  // Levels the raised edge adds along the top and left and takes away along
  // the bottom and right (the other way round when pressed).
  int highlight = 10;
  // Percent of `colouringColour` blended into every face.
  int colouring = 0;
  plat::ColorRef colouringColour = 0;
  // The normal face's shade; without it, one made from the system's button
  // face colour.
  std::optional<ShadeColours> shade;
  // The faces under the mouse and of a selected button, each shaded from
  // one colour; without them, the normal shade lightened (hover) or turned
  // upside down (selected).
  std::optional<plat::ColorRef> hoverColour;
  std::optional<plat::ColorRef> selectedColour;
  friend bool operator==(const ShadeStyle&, const ShadeStyle&) = default;
};

enum class ButtonFace { Normal, Hover, Selected, Pressed, Disabled };
inline constexpr int kButtonFaceCount = 5;

// The label a face's bitmap carries ("face:normal", "face:hover", ...).
const char* FaceLabel(ButtonFace face);

// The shade made from one colour: lighter above it, darker below it.
ShadeColours ShadeFrom(plat::ColorRef colour);

// The pixels of one face at `size`. `buttonFace` is the system's button
// face colour. The grain comes from a fixed seed, so every face of every
// button has the same texture and a face never changes between paints.
plat::PixelImage ComputeFace(const ShadeStyle& style, ButtonFace face, plat::Size size,
                             plat::ColorRef buttonFace);

// Black or white, whichever reads better over the middle of `image`.
plat::ColorRef CaptionColourOver(const plat::PixelImage& image);
