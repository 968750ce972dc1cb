// The software rasteriser, the sprite canvas, text and PNG output.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/gfx/canvas_impl.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/raster.h"
#include "engine/gfx/sprites.h"
#include "engine/gfx/text.h"

namespace {

using namespace eng;

struct Rgb {
  int r, g, b;
};

// Pixels are four bytes each, row by row, and the alpha byte is left out. In an image 784 wide,
// pixel (10, 20) starts at byte (20 * 784 + 10) * 4 = 62760. The caller must keep x and y inside
// the image.
Rgb at(const Image& img, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(img.width) + x) * 4;
  return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
}

// Compares each channel on its own. The default slack of 2 absorbs rounding in blending; tests
// that need an exact colour pass 0.
bool is(const Rgb& p, int r, int g, int b, int tolerance = 2) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
         std::abs(p.b - b) <= tolerance;
}

std::string str(const Rgb& p) {
  return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

// Columns and rows that hold any pixel other than the background.
struct Ink {
  // The start values lie beyond any image, so the first inked pixel replaces all four. With no
  // ink, right stays -1, which is what any() looks at.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool any() const { return right >= 0; }
  // The + 1 makes it the middle of the covered span: columns 10 to 19 give 15, not 14.5.
  double centre_x() const { return (left + right + 1) / 2.0; }
};

Ink ink(const Image& img, Rgb bg) {
  Ink k;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      // A tolerance of 8 treats the faintest edge pixels as background, so they do not widen the
      // bounds.
      if (is(at(img, x, y), bg.r, bg.g, bg.b, 8)) continue;
      k.left = std::min(k.left, x), k.right = std::max(k.right, x);
      k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
    }
  }
  return k;
}

// Renders a single command on a plain background into a fresh image. Most raster and text tests go
// through here and then probe pixels.
Image draw(const DrawCmd& cmd, double scale = 1, Colour bg = c_black) {
  DisplayList dl;
  dl.background = bg;
  dl.cmds.push_back(cmd);
  Image img;
  rasterise(dl, scale, img);
  return img;
}

TEST(Raster, ImageSizeFollowsScaleAndBackgroundFillsIt) {
  DisplayList dl;
  dl.background = make_colour_rgb(10, 20, 30);
  Image img;
  // The view is 784 x 512, so a scale of 1.5 gives 1176 x 768 pixels.
  rasterise(dl, 1.5, img);
  EXPECT_EQ(img.width, 1176);
  EXPECT_EQ(img.height, 768);
  ASSERT_EQ(img.rgba.size(), 1176u * 768u * 4u);
  EXPECT_TRUE(is(at(img, 0, 0), 10, 20, 30, 0));
  // The opposite corner shows that the fill reaches the last row and column of the scaled image.
  EXPECT_TRUE(is(at(img, 1175, 767), 10, 20, 30, 0));
  EXPECT_EQ(img.rgba[3], 255);
}

// A rectangle covers both corner pixels, at any scale.
TEST(Raster, FilledRectCoversItsCornersInclusively) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    // The coordinates name whole pixels, both ends included. Columns 10 to 19 become 20 to 39 at
    // scale 2, so 39 is still red while 19 and 40 are black.
    const Image img = draw(RectCmd{10, 20, 19, 29, c_red, 1, false}, scale);
    const int s = scale;
    EXPECT_TRUE(is(at(img, 10 * s, 20 * s), 255, 0, 0)) << str(at(img, 10 * s, 20 * s));
    EXPECT_TRUE(is(at(img, 20 * s - 1, 30 * s - 1), 255, 0, 0));
    EXPECT_TRUE(is(at(img, 10 * s - 1, 25 * s), 0, 0, 0));
    EXPECT_TRUE(is(at(img, 20 * s, 25 * s), 0, 0, 0));
    EXPECT_TRUE(is(at(img, 15 * s, 20 * s - 1), 0, 0, 0));
    EXPECT_TRUE(is(at(img, 15 * s, 30 * s), 0, 0, 0));
  }
}

TEST(Raster, OutlineRectLeavesTheInsideAlone) {
  // The last field asks for an outline. Two opposite corners and three edges are probed, and (11,
  // 11) being black shows that the line is one pixel thick.
  const Image img = draw(RectCmd{10, 10, 30, 20, c_lime, 1, true});
  EXPECT_TRUE(is(at(img, 10, 10), 0, 255, 0));
  EXPECT_TRUE(is(at(img, 30, 20), 0, 255, 0));
  EXPECT_TRUE(is(at(img, 20, 10), 0, 255, 0));
  EXPECT_TRUE(is(at(img, 10, 15), 0, 255, 0));
  EXPECT_TRUE(is(at(img, 30, 15), 0, 255, 0));
  EXPECT_TRUE(is(at(img, 20, 15), 0, 0, 0));
  EXPECT_TRUE(is(at(img, 11, 11), 0, 0, 0));
}

TEST(Raster, AlphaBlendsOverWhatIsBelow) {
  DisplayList dl;
  dl.background = c_blue;
  dl.cmds.push_back(RectCmd{0, 0, 99, 99, c_red, 0.5, false});
  dl.cmds.push_back(RectCmd{50, 0, 99, 99, c_white, 0.25, false});
  Image img;
  rasterise(dl, 1, img);
  // Half red over blue gives 127.5 in both channels, which rounds to 128 and 127.
  EXPECT_TRUE(is(at(img, 10, 10), 128, 0, 127)) << str(at(img, 10, 10));
  // This pixel lies under both rectangles, so it also shows the drawing order. A quarter of white
  // is added to three quarters of the first mix: 128 * 0.75 + 64 = 160 for red, and 64 for green.
  EXPECT_TRUE(is(at(img, 60, 10), 160, 64, 159)) << str(at(img, 60, 10));
}

TEST(Raster, OneWideLineOnWholeCoordinatesFillsOneRow) {
  // The line must fill row 50 fully rather than spread at half strength over rows 49 and 50.
  const Image img = draw(LineCmd{10, 50, 60, 50, 1, c_white, 1});
  EXPECT_TRUE(is(at(img, 30, 50), 255, 255, 255)) << str(at(img, 30, 50));
  EXPECT_TRUE(is(at(img, 30, 49), 0, 0, 0));
  EXPECT_TRUE(is(at(img, 30, 51), 0, 0, 0));
  // A width of 5 reaches two rows to each side of the line, 48 to 52.
  const Image thick = draw(LineCmd{10, 50, 60, 50, 5, c_white, 1});
  EXPECT_TRUE(is(at(thick, 30, 48), 255, 255, 255));
  EXPECT_TRUE(is(at(thick, 30, 52), 255, 255, 255));
  EXPECT_TRUE(is(at(thick, 30, 54), 0, 0, 0));
}

TEST(Raster, CircleHasSoftEdgesAndOutlineIsHollow) {
  const Image img = draw(CircleCmd{100, 100, 20, c_white, 1, false});
  EXPECT_TRUE(is(at(img, 100, 100), 255, 255, 255));
  EXPECT_TRUE(is(at(img, 130, 100), 0, 0, 0));
  // Somewhere on the rim a pixel is only partly covered.
  bool partial = false;
  // Row 114 lies 14 below the centre, so the rim of radius 20 crosses it about 14.3 to the right,
  // near x = 114, inside the scanned range.
  for (int x = 105; x < 118; ++x) {
    const int v = at(img, x, 114).r;
    partial |= v > 20 && v < 235;
  }
  EXPECT_TRUE(partial);
  const Image ring = draw(CircleCmd{100, 100, 20, c_white, 1, true});
  EXPECT_TRUE(is(at(ring, 100, 100), 0, 0, 0));
  // The topmost rim pixel may be partly covered, so this asks for clearly lit rather than full
  // white.
  EXPECT_GT(at(ring, 100, 80).r, 100);
}

TEST(Raster, GlowAddsLightFadingOutward) {
  const Colour bg = make_colour_rgb(40, 40, 40);
  const Image img = draw(GlowCmd{200, 200, 30, c_red, 1}, 1, bg);
  // The probes are 0, 15 and 35 pixels from the centre of a glow with radius 30, so the last one
  // is outside it and must be untouched.
  const Rgb centre = at(img, 200, 200), mid = at(img, 215, 200), out = at(img, 235, 200);
  EXPECT_GE(centre.r, 250);
  // Red light is added to the grey, so green keeps its 40 exactly. Ordinary blending would have
  // pulled it down.
  EXPECT_EQ(centre.g, 40);
  EXPECT_GT(mid.r, 40);
  EXPECT_LT(mid.r, centre.r);
  EXPECT_TRUE(is(out, 40, 40, 40, 0));
}

// A 20 x 10 sprite, red on its left half and blue on its right, with the
// origin at the middle of its left edge.
SpriteId half_and_half(const char* name, Rgba left, Rgba right) {
  SpriteDef d;
  d.name = name;
  d.width = 20, d.height = 10;
  d.xorig = 0, d.yorig = 5;
  // The colours are captured by value, because the painter is kept in the sprite definition and
  // can run after this function has returned.
  d.paint = [left, right](Canvas& c, int) {
    c.fill_rect(0, 0, 10, 10, left);
    c.fill_rect(10, 0, 10, 10, right);
  };
  // The name decides the identity: adding the same name again returns the same id, so unrelated
  // tests use different names.
  return Sprites::add(d);
}

TEST(Raster, SpriteOriginScaleAndRotationPlaceItsPixels) {
  const SpriteId s = half_and_half("test_raster_halves", {255, 0, 0, 255}, {0, 0, 255, 255});
  struct Case {
    const char* what;
    double xscale, yscale, angle;
    int red_x, red_y, blue_x, blue_y, empty_x, empty_y;  // view pixels, drawn at (100, 100)
  };
  // Upright, the sprite covers x 100 to 119 and y 95 to 104, red up to x 109. Each row probes one
  // red, one blue and one empty pixel. At twice the size red runs to x 119, so (115, 100) is red
  // where the unscaled sprite would be blue.
  const Case cases[] = {
      {"upright", 1, 1, 0, 104, 100, 114, 97, 96, 100},
      {"turned 90 counter-clockwise points up", 1, 1, 90, 99, 95, 97, 85, 99, 104},
      {"turned 180 points left", 1, 1, 180, 95, 99, 85, 102, 104, 99},
      {"mirrored points left", -1, 1, 0, 95, 100, 85, 97, 104, 100},
      {"twice as large", 2, 2, 0, 115, 100, 125, 92, 96, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (double scale : {1.0, 2.0}) {
      SCOPED_TRACE(scale);
      SpriteCmd cmd;
      cmd.sprite = s, cmd.x = 100, cmd.y = 100;
      cmd.xscale = c.xscale, cmd.yscale = c.yscale, cmd.angle = c.angle;
      const Image img = draw(cmd, scale);
      // The table is in view pixels; multiplying by the scale finds the same place in the larger
      // image.
      auto px = [&](int x, int y) { return at(img, x * scale, y * scale); };
      EXPECT_TRUE(is(px(c.red_x, c.red_y), 255, 0, 0, 4)) << str(px(c.red_x, c.red_y));
      EXPECT_TRUE(is(px(c.blue_x, c.blue_y), 0, 0, 255, 4)) << str(px(c.blue_x, c.blue_y));
      EXPECT_TRUE(is(px(c.empty_x, c.empty_y), 0, 0, 0)) << str(px(c.empty_x, c.empty_y));
    }
  }
}

TEST(Raster, SpriteBlendColourAndAlphaMultiply) {
  const SpriteId s = half_and_half("test_raster_white", {255, 255, 255, 255}, {255, 255, 255, 128});
  SpriteCmd cmd;
  cmd.sprite = s, cmd.x = 100, cmd.y = 100;
  // White times this blend colour is (255, 128, 0). At alpha 0.5 over blue that gives 128, 64 and
  // 127.
  cmd.blend = make_colour_rgb(255, 128, 0);
  cmd.alpha = 0.5;
  const Image img = draw(cmd, 1, c_blue);
  EXPECT_TRUE(is(at(img, 105, 100), 128, 64, 127)) << str(at(img, 105, 100));
  // The half-transparent half lets three quarters of the blue through.
  EXPECT_TRUE(is(at(img, 115, 100), 64, 32, 191, 3)) << str(at(img, 115, 100));
}

TEST(Raster, ReregisteredSpriteIsPaintedAgain) {
  const SpriteId s = half_and_half("test_raster_repaint", {255, 0, 0, 255}, {255, 0, 0, 255});
  SpriteCmd cmd;
  cmd.sprite = s, cmd.x = 100, cmd.y = 100;
  // Drawing once before the change matters: pixels kept from this first paint would show up red in
  // the last check.
  EXPECT_TRUE(is(at(draw(cmd), 105, 100), 255, 0, 0));
  EXPECT_EQ(half_and_half("test_raster_repaint", {0, 255, 0, 255}, {0, 255, 0, 255}), s);
  EXPECT_TRUE(is(at(draw(cmd), 105, 100), 0, 255, 0));
}

TEST(Raster, UnknownSpriteIsSkipped) {
  SpriteCmd cmd;
  // An id far above the few sprites that these tests register.
  cmd.sprite = 1 << 20;
  EXPECT_FALSE(ink(draw(cmd), {0, 0, 0}).any());
}

// --- the canvas that painters draw on ---

int alpha_at(const BitmapCanvas& c, int x, int y) { return pixel_a(c.bitmap().at(x, y)); }

TEST(Canvas, ConcavePolygonFillsOnlyItsInside) {
  BitmapCanvas c(20, 20, 1);
  // An L: the notch at the top right stays empty.
  c.fill_polygon({0, 0, 8, 0, 8, 12, 20, 12, 20, 20, 0, 20}, {255, 255, 255, 255});
  EXPECT_EQ(alpha_at(c, 4, 4), 255);
  EXPECT_EQ(alpha_at(c, 15, 16), 255);
  EXPECT_EQ(alpha_at(c, 15, 4), 0);
  // Close to the inner corner of the L. A fill of the convex outline would cover this pixel, while
  // (15, 4) would stay empty even then.
  EXPECT_EQ(alpha_at(c, 10, 11), 0);
}

TEST(Canvas, SelfCrossingStarIsSolidAndEdgesAreSmooth) {
  // The third argument is bitmap pixels per sprite unit, so 40 units become 80 pixels. Shapes are
  // given in units, but alpha_at reads bitmap pixels.
  BitmapCanvas c(40, 40, 2);
  EXPECT_EQ(c.bitmap().width(), 80);
  std::vector<double> star;
  for (int i = 0; i < 5; ++i) {
    // Each step turns by 144 degrees, so the outline visits every second point of a pentagon and
    // crosses itself. The quarter turn taken off puts the first point at the top.
    const double a = i * 4 * 3.14159265 / 5 - 3.14159265 / 2;
    star.push_back(20 + 18 * std::cos(a));
    star.push_back(20 + 18 * std::sin(a));
  }
  c.fill_polygon(star, {255, 255, 0, 255});
  // An even-odd fill would leave this middle empty, so the fill has to count windings.
  EXPECT_EQ(alpha_at(c, 40, 40), 255);  // the middle, crossed twice
  int partial = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) {
      const int a = alpha_at(c, x, y);
      // Adds 1 for each pixel that is neither empty nor full, which happens along smoothed edges.
      partial += a > 0 && a < 255;
    }
  }
  EXPECT_GT(partial, 40);
}

TEST(Canvas, ShapesLandInSpritePixelsAtAnyResolution) {
  for (int res : {1, 3}) {
    SCOPED_TRACE(res);
    BitmapCanvas c(30, 30, res);
    c.fill_ellipse(15, 15, 10, 4, {0, 0, 255, 255});
    c.ring(15, 15, 12, 2, {255, 0, 0, 255});
    c.line(0, 2, 30, 2, 2, {0, 255, 0, 255});
    // Turns sprite units into a bitmap pixel, so the same probes serve both resolutions.
    auto p = [&](double x, double y) {
      return c.bitmap().at(static_cast<int>(x * res), static_cast<int>(y * res));
    };
    EXPECT_EQ(p(15, 15), pack_pixel(0, 0, 255, 255));
    EXPECT_EQ(p(15, 8.5), 0u);  // above the flat ellipse, inside the ring
    // This lies 11.5 to the right of the centre, beyond the ellipse's radius of 10 and on the
    // ring.
    EXPECT_EQ(p(26.5, 15.5), pack_pixel(255, 0, 0, 255));
    EXPECT_EQ(p(2, 2.4), pack_pixel(0, 255, 0, 255));
    // The line is 2 wide around y = 2, so it ends at y = 3 and leaves this point clear.
    EXPECT_EQ(p(2, 4.5), 0u);
  }
}

TEST(Canvas, TranslucentPaintStaysPremultiplied) {
  BitmapCanvas c(4, 4, 1);
  c.fill_rect(0, 0, 4, 4, {255, 0, 0, 128});
  const Pixel p = c.bitmap().at(1, 1);
  EXPECT_EQ(pixel_a(p), 128);
  // Colours are stored already multiplied by alpha: full red at alpha 128 is kept as 128, not 255.
  EXPECT_EQ(pixel_r(p), 128);
  c.fill_rect(0, 0, 4, 4, {0, 0, 255, 128});
  const Pixel q = c.bitmap().at(1, 1);
  // The second coat lets 127/255 of the first through: alpha is 128 + 64 = 192, red falls from 128
  // to 64, and blue comes in at 128.
  EXPECT_NEAR(pixel_a(q), 192, 1);
  EXPECT_NEAR(pixel_b(q), 128, 1);
  EXPECT_NEAR(pixel_r(q), 64, 1);
}

// --- text ---

bool have_fonts() {
  return std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

// A macro rather than a function, because GTEST_SKIP returns from the function it stands in, and
// that has to be the test itself.
#define REQUIRE_FONTS() \
  if (!have_fonts()) GTEST_SKIP() << "the DejaVu fonts (fonts-dejavu-core) are not installed"

// Builds a command in the default font; tests change single fields of the result before drawing
// it.
TextCmd text_at(std::string s, double x, double y, HAlign h = HAlign::kLeft,
                VAlign v = VAlign::kTop) {
  TextCmd t;
  t.text = std::move(s);
  t.font = Fonts::find("font_default");
  t.x = x, t.y = y;
  t.halign = h, t.valign = v;
  return t;
}

TEST(Text, DrawsInkInTheTextColour) {
  REQUIRE_FONTS();
  TextCmd t = text_at("Hello, colony", 100, 100);
  t.colour = c_yellow;
  const Image img = draw(t);
  const Ink k = ink(img, {0, 0, 0});
  ASSERT_TRUE(k.any());
  // With left and top alignment, the point is the upper left corner of the block, so no ink may
  // lie before it.
  EXPECT_GE(k.left, 100);
  EXPECT_GE(k.top, 100);
  EXPECT_LT(k.bottom, 100 + 20);
  bool yellow = false;
  for (int y = k.top; y <= k.bottom && !yellow; ++y) {
    // Edge pixels mix with the background, so one pixel of exact yellow is enough to prove the
    // colour.
    for (int x = k.left; x <= k.right; ++x) yellow |= is(at(img, x, y), 255, 255, 0, 0);
  }
  EXPECT_TRUE(yellow);
}

TEST(Text, AlignmentPlacesTheBlockAroundThePoint) {
  REQUIRE_FONTS();
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const Ink centre =
        ink(draw(text_at("Centred words", 392, 256, HAlign::kCenter, VAlign::kMiddle), scale),
            {0, 0, 0});
    ASSERT_TRUE(centre.any());
    // Ink is measured in image pixels, and dividing by the scale brings it back to view pixels.
    // The point (392, 256) is the middle of the view.
    EXPECT_NEAR(centre.centre_x() / scale, 392, 2);
    // Looser than the horizontal check, because ink need not fill the height of a line evenly.
    EXPECT_NEAR((centre.top + centre.bottom + 1) / 2.0 / scale, 256, 4);
    const Ink right =
        ink(draw(text_at("Right", 392, 256, HAlign::kRight, VAlign::kBottom), scale), {0, 0, 0});
    EXPECT_LE(right.right / scale, 392);
    // Together with the line above, this keeps the right edge of the ink within 7 view pixels of
    // the point.
    EXPECT_GT(right.right / scale, 385);
    EXPECT_LE(right.bottom / scale, 256);
  }
}

TEST(Text, WrappingAndHashesMakeMoreLines) {
  REQUIRE_FONTS();
  const std::string words = "one two three four five six seven eight nine ten";
  const Ink one = ink(draw(text_at(words, 50, 50)), {0, 0, 0});
  TextCmd wrapped = text_at(words, 50, 50);
  wrapped.width = 80;
  const Ink many = ink(draw(wrapped), {0, 0, 0});
  ASSERT_TRUE(one.any() && many.any());
  // More than three times the ink height of the single line shows that the box of 80 broke the
  // text into several lines.
  EXPECT_GT(many.bottom - many.top, 3 * (one.bottom - one.top));
  EXPECT_LE(many.right - many.left, 80);

  // A word longer than the box is cut, never left sticking out.
  TextCmd long_word = text_at("Supercalifragilistic", 50, 50);
  long_word.width = 40;
  const Ink cut = ink(draw(long_word), {0, 0, 0});
  EXPECT_LE(cut.right - cut.left, 40);
  EXPECT_GT(cut.bottom - cut.top, 2 * (one.bottom - one.top));

  // Wider line separation spreads the same lines further.
  TextCmd spaced = wrapped;
  spaced.sep = 40;
  // The extra distance adds up over every gap between lines, so the last line moves down by much
  // more than a single gap's change.
  EXPECT_GT(ink(draw(spaced), {0, 0, 0}).bottom, many.bottom + 60);
}

TEST(Text, MeasuresInViewPixels) {
  REQUIRE_FONTS();
  const FontId f = Fonts::find("font_default");
  const FontId big = Fonts::find("fnt_mainmenu");
  const double h = text_height(f, "Ab");
  EXPECT_GT(h, 10);
  EXPECT_LT(h, 20);
  // Each "#" starts a new line, so this text is three lines high.
  EXPECT_DOUBLE_EQ(text_height(f, "Ab#cd#ef"), 3 * h);
  // The string holds a backslash before the hash, which makes the hash an ordinary character and
  // keeps the text on one line.
  EXPECT_DOUBLE_EQ(text_height(f, "a\\#b"), h);
  // The width of a block is that of its widest line.
  EXPECT_DOUBLE_EQ(text_width(f, "abc#abcdef"), text_width(f, "abcdef"));
  EXPECT_GT(text_width(f, "abcdef"), text_width(f, "abc"));
  EXPECT_GT(text_width(big, "abc"), text_width(f, "abc"));
  // The escaped hash is measured as part of one line, while the plain one leaves two lines of one
  // letter each.
  EXPECT_GT(text_width(f, "a\\#b"), text_width(f, "a#b"));
  EXPECT_EQ(text_width(f, ""), 0);
}

TEST(Text, ScaledAndTurnedTextStaysReadable) {
  REQUIRE_FONTS();
  TextCmd t = text_at("Wide", 300, 300);
  const Ink plain = ink(draw(t), {0, 0, 0});
  t.xscale = 2;
  const Ink wide = ink(draw(t), {0, 0, 0});
  EXPECT_NEAR(wide.right - wide.left, 2 * (plain.right - plain.left), 4);
  t.xscale = 1;
  t.angle = 90;  // reads upwards from the point
  const Ink up = ink(draw(t), {0, 0, 0});
  // Turned by 90 degrees, the long side of the word runs vertically. It rises from y = 300, so the
  // next check allows no ink below that beyond a pixel of slack.
  EXPECT_GT(up.bottom - up.top, up.right - up.left);
  EXPECT_LE(up.bottom, 301);
}

// --- PNG ---

TEST(Png, WritesWhatLibpngReadsBack) {
  Image img;
  img.width = 3, img.height = 2;
  // The last two pixels have alpha 128 and 0 but keep their own colours, so the comparison fails
  // if the writer multiplies by alpha or clears transparent pixels.
  img.rgba = {255, 0,  0,  255, 0,  255, 0,  255, 0,  0,  255, 255,
              10,  20, 30, 255, 40, 50,  60, 128, 70, 80, 90,  0};
  // The process id in the name keeps test programs that run at the same time from sharing the
  // file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("raster_png_" + std::to_string(getpid()) + ".png"))
          .string();
  std::string why;
  ASSERT_TRUE(write_png(img, path, &why)) << why;

  png_image back;
  // libpng's simplified interface wants the structure zeroed, with the version set, before the
  // first call.
  std::memset(&back, 0, sizeof back);
  back.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&back, path.c_str())) << back.message;
  // Set between the two read calls: the buffer size below is computed from it, and it makes libpng
  // deliver four bytes per pixel.
  back.format = PNG_FORMAT_RGBA;
  EXPECT_EQ(back.width, 3u);
  EXPECT_EQ(back.height, 2u);
  std::vector<std::uint8_t> px(PNG_IMAGE_SIZE(back));
  // A row stride of 0 means tightly packed rows, the same layout as img.rgba.
  ASSERT_TRUE(png_image_finish_read(&back, nullptr, px.data(), 0, nullptr)) << back.message;
  EXPECT_EQ(px, img.rgba);
  std::filesystem::remove(path);
}

TEST(Png, ReportsFailure) {
  Image img;
  img.width = 1, img.height = 1;
  img.rgba = {1, 2, 3, 255};
  std::string why;
  EXPECT_FALSE(write_png(img, "/nonexistent-dir/x.png", &why));
  EXPECT_FALSE(why.empty());
  Image bad;
  // The size promises 64 bytes but the pixel vector is empty, so the writer has to compare the two
  // before it reads any.
  bad.width = 4, bad.height = 4;  // no pixels
  // Cleared so that the text checked below comes from this second failure and not from the first.
  why.clear();
  EXPECT_FALSE(write_png(bad, "/tmp/never-written.png", &why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
