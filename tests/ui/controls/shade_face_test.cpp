/*
 * Tests the pure function that computes a button face as a pixel image from a shade style, a face
 * state, a size and the system button colour, and the helper that picks a caption colour for a
 * face. A table of single-pixel cases on a 4 by 5 face covers each shade direction, the raised
 * edge, tinting, and the selected and hover colours. Other tests check the sunken pressed edge, a
 * grain that stays within bounds and comes out the same each time, the grey disabled face, and
 * caption contrast.
 */
#include "ui/controls/shade_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr plat::ColorRef kWhite = plat::Rgb(255, 255, 255);
constexpr plat::ColorRef kBlack = plat::Rgb(0, 0, 0);
constexpr plat::ColorRef kButtonFace = plat::Rgb(240, 240, 240);

// Builds a style with only the pattern, the highlight and the end colours set. Every other field
// stays at ShadeStyle's defaults.
ShadeStyle Plain(int pattern, ShadeColours shade, int highlight = 0) {
  ShadeStyle style;
  style.pattern = pattern;
  style.highlight = highlight;
  style.shade = shade;
  return style;
}

TEST(ShadeFace, PixelsOfFaces) {
  const ShadeColours blackAndWhite{kWhite, kBlack};
  const ShadeColours grey100{plat::Rgb(100, 100, 100), plat::Rgb(100, 100, 100)};
  ShadeStyle tinted = Plain(kShadeNoise, {kWhite, kWhite});
  tinted.colouring = 50;
  tinted.colouringColour = kBlack;
  ShadeStyle green = Plain(kShadeNoise, grey100);
  green.selectedColour = plat::Rgb(0, 255, 0);
  ShadeStyle greyHover = Plain(kShadeNoise, grey100);
  greyHover.hoverColour = 0xB4B4B4;

  struct Case {
    const char* what;
    ShadeStyle style;
    ButtonFace face;
    int x, y;
    plat::ColorRef expected;
  };
  // Faces of 4 x 5 pixels.
  const Case cases[] = {
      {"vertical: light top", Plain(kShadeVertical, blackAndWhite), ButtonFace::Normal, 1, 0,
       kWhite},
      {"vertical: dark bottom", Plain(kShadeVertical, blackAndWhite), ButtonFace::Normal, 1, 4,
       kBlack},
      {"vertical: half-way", Plain(kShadeVertical, blackAndWhite), ButtonFace::Normal, 1, 2,
       plat::Rgb(128, 128, 128)},
      {"an unknown pattern shades as vertical", Plain(99, blackAndWhite), ButtonFace::Normal, 1, 4,
       kBlack},
      {"horizontal: light left", Plain(kShadeHorizontal, blackAndWhite), ButtonFace::Normal, 0, 2,
       kWhite},
      {"horizontal: dark right", Plain(kShadeHorizontal, blackAndWhite), ButtonFace::Normal, 3, 2,
       kBlack},
      {"diagonal: dark far corner", Plain(kShadeDiagonal, blackAndWhite), ButtonFace::Normal, 3, 4,
       kBlack},
      {"selected without a colour: upside down", Plain(kShadeVertical, blackAndWhite),
       ButtonFace::Selected, 1, 0, kBlack},
      {"raised edge: top lifted", Plain(kShadeNoise, grey100, 20), ButtonFace::Normal, 2, 0,
       plat::Rgb(120, 120, 120)},
      {"raised edge: left lifted", Plain(kShadeNoise, grey100, 20), ButtonFace::Normal, 0, 2,
       plat::Rgb(120, 120, 120)},
      {"raised edge: inside untouched", Plain(kShadeNoise, grey100, 20), ButtonFace::Normal, 1, 2,
       plat::Rgb(100, 100, 100)},
      {"raised edge: right lowered", Plain(kShadeNoise, grey100, 20), ButtonFace::Normal, 3, 2,
       plat::Rgb(80, 80, 80)},
      {"raised edge: bottom lowered", Plain(kShadeNoise, grey100, 20), ButtonFace::Normal, 2, 4,
       plat::Rgb(80, 80, 80)},
      {"colouring 50 of black", tinted, ButtonFace::Normal, 1, 2, plat::Rgb(128, 128, 128)},
      // The shade of one colour: 45% lighter above it, 25% darker below it.
      {"selected colour green", green, ButtonFace::Selected, 1, 2, plat::Rgb(58, 223, 58)},
      {"hover colour grey", greyHover, ButtonFace::Hover, 1, 2, plat::Rgb(175, 175, 175)},
  };
  for (const Case& c : cases) {
    const plat::PixelImage face = ComputeFace(c.style, c.face, {4, 5}, kButtonFace);
    // Every face must hold exactly width × height pixels, 4 × 5 = 20, before a pixel is read.
    ASSERT_EQ(face.pixels.size(), 20u) << c.what;
    EXPECT_EQ(face.At(c.x, c.y), c.expected) << c.what;
  }
}

TEST(ShadeFace, PressedEdgeIsSunken) {
  const plat::PixelImage face =
      ComputeFace(Plain(kShadeNoise, {plat::Rgb(100, 100, 100), plat::Rgb(100, 100, 100)}, 20),
                  ButtonFace::Pressed, {4, 5}, kButtonFace);
  const int inside = plat::RedOf(face.At(1, 2));
  EXPECT_EQ(plat::RedOf(face.At(2, 0)), inside - 20);
  // When pressed the edge is reversed: the top is 20 darker and the bottom 20 lighter than the
  // inside.
  EXPECT_EQ(plat::RedOf(face.At(2, 4)), inside + 20);
}

TEST(ShadeFace, GrainIsBoundedAndTheSameAtEveryComputation) {
  ShadeStyle style = Plain(kShadeNoise, {plat::Rgb(128, 128, 128), plat::Rgb(128, 128, 128)});
  // A granularity of 33 is expected to keep the grain within 16 either side of the base 128, while
  // spreading more than 16 overall.
  style.granularity = 33;
  const plat::PixelImage first = ComputeFace(style, ButtonFace::Normal, {40, 20}, kButtonFace);
  const plat::PixelImage second = ComputeFace(style, ButtonFace::Normal, {40, 20}, kButtonFace);
  // Two computations with the same inputs must give identical pixels, so the grain does not change
  // between repaints.
  EXPECT_EQ(first.pixels, second.pixels);
  int lowest = 255;
  int highest = 0;
  for (plat::ColorRef pixel : first.pixels) {
    ASSERT_EQ(plat::RedOf(pixel), plat::GreenOf(pixel)) << "grain is grey";
    ASSERT_EQ(plat::RedOf(pixel), plat::BlueOf(pixel)) << "grain is grey";
    lowest = std::min<int>(lowest, plat::RedOf(pixel));
    highest = std::max<int>(highest, plat::RedOf(pixel));
  }
  EXPECT_GE(lowest, 128 - 16);
  EXPECT_LE(highest, 128 + 16);
  EXPECT_GT(highest - lowest, 16) << "the grain shows";
}

TEST(ShadeFace, DisabledFaceIsGreyAndCaptionsReadOverTheirFace) {
  // The bar's purple shade.
  ShadeStyle bar = Plain(kShadeVertical, {0xE68CA0, 0xA01E3C}, 10);
  bar.granularity = 33;
  const plat::PixelImage disabled = ComputeFace(bar, ButtonFace::Disabled, {60, 30}, kButtonFace);
  for (plat::ColorRef pixel : disabled.pixels) {
    // Every disabled pixel must have equal red, green and blue.
    ASSERT_TRUE(plat::RedOf(pixel) == plat::GreenOf(pixel) &&
                plat::GreenOf(pixel) == plat::BlueOf(pixel));
  }
  // Over the dark purple face the caption is white. Over a face shaded from the button colour it
  // is black.
  EXPECT_EQ(CaptionColourOver(ComputeFace(bar, ButtonFace::Normal, {60, 30}, kButtonFace)), kWhite);
  const ShadeStyle command = Plain(kShadeVertical, ShadeFrom(kButtonFace), 10);
  EXPECT_EQ(CaptionColourOver(ComputeFace(command, ButtonFace::Normal, {60, 30}, kButtonFace)),
            kBlack);
}

}  // namespace
