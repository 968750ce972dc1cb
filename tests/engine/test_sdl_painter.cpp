// The window's renderer and the software rasteriser draw the same display
// list: frames of the level, drawn both ways, must look alike, so the two
// cannot drift apart. SDL's software renderer stands in for a GPU here: it
// takes the same textures and triangles, and needs no display.

#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "app/game/game.h"
#include "engine/core/world.h"
#include "engine/gfx/raster.h"
#include "engine/platform/sdl_renderer.h"

namespace {

namespace fs = std::filesystem;
using namespace eng;

// The display list drawn through an SDL renderer onto a surface of the
// frame's size, read back as RGBA.
Image through_renderer(const DisplayList& dl, double scale) {
  const int w = static_cast<int>(std::lround(kViewWidth * scale));
  const int h = static_cast<int>(std::lround(kViewHeight * scale));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  EXPECT_NE(surface, nullptr) << SDL_GetError();
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  EXPECT_NE(r, nullptr) << SDL_GetError();
  Image img;
  if (!surface || !r) return img;
  SDL_RenderSetLogicalSize(r, kViewWidth, kViewHeight);
  {
    SdlPainter painter(r, scale);
    painter.draw(dl);
    SDL_RenderPresent(r);
  }
  img.width = w, img.height = h;
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::copy(row, row + w * 4, img.rgba.begin() + static_cast<std::ptrdiff_t>(y) * w * 4);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return img;
}

struct Difference {
  double mean = 0;  // per channel, 0..255
  double far = 0;   // share of blocks off by more than 32 in some channel
};

// A box of view pixels.
struct Area {
  int x0 = 0, y0 = 0, x1 = kViewWidth, y1 = kViewHeight;
};

// The two pictures compared by the mean colour of each view pixel's block of
// frame pixels, two view pixels square: SDL's software renderer samples
// textures by nearest texel, so the single pixels along every sprite's edge
// differ from our filtered ones, but a wrong tint, fade or turn shifts the
// blocks' colours too.
Difference compare(const Image& a, const Image& b, Area area = {}) {
  if (a.rgba.size() != b.rgba.size() || a.rgba.empty() || a.width != b.width) return {255, 1};
  const int k = 2 * a.width / kViewWidth;  // frame pixels per block side
  double sum = 0;
  long far = 0, blocks = 0;
  for (int by = area.y0 * k / 2; by + k <= area.y1 * k / 2; by += k) {
    for (int bx = area.x0 * k / 2; bx + k <= area.x1 * k / 2; bx += k, ++blocks) {
      int worst = 0;
      for (size_t c = 0; c < 3; ++c) {
        int sa = 0, sb = 0;
        for (int y = by; y < by + k; ++y) {
          for (int x = bx; x < bx + k; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(a.width) + x) * 4 + c;
            sa += a.rgba[i], sb += b.rgba[i];
          }
        }
        const double e = std::abs(sa - sb) / static_cast<double>(k * k);
        sum += e;
        worst = std::max(worst, static_cast<int>(e));
      }
      far += worst > 32;
    }
  }
  return {sum / (static_cast<double>(blocks) * 3), static_cast<double>(far) / blocks};
}

// The middle of the view, which no part of the HUD covers once the day card
// and the first day's help are gone: the fight's leavings are laid out here,
// each kind in a part of its own so that a fault in one shows in its part.
struct Part {
  const char* what;
  Area area;
};
constexpr Area kYard{230, 150, 570, 450};
constexpr Part kParts[] = {{"the whole frame", {}},
                           {"the stains and the zombies", {240, 150, 560, 290}},
                           {"the text", {310, 280, 490, 330}},
                           {"the pools and the bodies", {230, 330, 570, 450}}};

// Stains at every turn, scale and stage of fading, spreading pools, bodies
// (some tinted), and zombies walking in, half of them faded or tinted.
void lay_out_fight(World& w) {
  for (const char* card : {"o_dayframe", "o_tutorialController"}) {
    for (Instance* i : w.list(Kinds::find(card))) w.destroy(*i);
  }
  const double vx = w.view().x, vy = w.view().y;
  for (int i = 0; i < 40; ++i) {
    Instance* b =
        w.create(Kinds::find("o_ranblood01"), vx + 250 + 40 * (i % 8), vy + 170 + 30 * (i / 8));
    b->image_angle = 37.0 * i;
    b->image_xscale = 0.8 + 0.04 * i;
    b->image_yscale = 1.4 - 0.02 * i;
    b->image_alpha = 1 - 0.015 * i;
  }
  for (int i = 0; i < 4; ++i) {
    w.create(Kinds::find("o_blspill01"), vx + 280 + 80 * i, vy + 340 + 10 * (i % 2));
  }
  const Colour tints[] = {c_white, make_colour_rgb(90, 200, 255), make_colour_rgb(255, 210, 60)};
  for (int i = 0; i < 6; ++i) {
    Instance* body = w.create(Kinds::find("o_z01_died01"), vx + 260 + 55 * i, vy + 410);
    body->image_angle = 60.0 * i + 15;
    body->image_blend = tints[i % 3];
  }
  for (int i = 0; i < 6; ++i) {
    Instance* z = w.create(Kinds::find("o_z01_idle"), vx + 250 + 60 * i, vy + 160 + 45 * (i % 3));
    z->image_alpha = i % 2 ? 0.6 : 1;
    z->image_blend = tints[i % 3];
  }
}

// A line of text turned, scaled, tinted and faded, on top of the frame.
DisplayList with_text(const DisplayList& dl) {
  DisplayList out = dl;
  TextCmd t;
  t.text = "HOLD THE GATE";
  t.x = 400, t.y = 305;
  t.halign = HAlign::kCenter;
  t.valign = VAlign::kMiddle;
  t.colour = make_colour_rgb(255, 220, 60);
  t.alpha = 0.8;
  t.xscale = t.yscale = 1.5;
  t.angle = 8;
  out.cmds.push_back(t);
  return out;
}

TEST(SdlPainter, DrawsTheLevelAsTheSoftwareRasteriserDoes) {
  const fs::path dir = fs::temp_directory_path() / ("colony-painter-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::unique_ptr<World> w = game::make_world();
  w->set_data_dir(DataDir(dir));
  w->random().set_fixed_seed(3);
  w->start(Rooms::find("rm_level01"));
  w->run_frame();
  Image bare;
  rasterise(w->display_list(), 1, bare);
  lay_out_fight(*w);
  for (int frame = 1; frame <= 120; ++frame) {
    w->run_frame();
    if (frame % 40 != 0) continue;
    const DisplayList dl = with_text(w->display_list());
    for (const double scale : {1.0, 2.0}) {
      SCOPED_TRACE("frame " + std::to_string(frame) + " at scale " + std::to_string(scale));
      Image soft;
      rasterise(dl, scale, soft);
      const Image gpu = through_renderer(dl, scale);
      if (scale == 1) {
        // The scene is there to be compared: the yard is not the bare ground.
        EXPECT_GT(compare(soft, bare, kYard).mean, 12.0);
      }
      for (const Part& part : kParts) {
        SCOPED_TRACE(part.what);
        const Difference d = compare(soft, gpu, part.area);
        // Measured: at most 4.6 and 0.055 (the text at scale 1); a sprite
        // drawn untinted, unfaded or turned the wrong way gives 8 to 30 and
        // 0.09 to 0.86 in its part, plain white text 0.10 in the text's.
        EXPECT_LT(d.mean, 5.5);
        EXPECT_LT(d.far, 0.08);
      }
    }
  }
  w.reset();
  fs::remove_all(dir);
}

}  // namespace
