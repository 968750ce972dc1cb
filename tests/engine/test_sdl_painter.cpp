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
  double far = 0;   // share of pixels off by more than 64 in some channel
};

Difference compare(const Image& a, const Image& b) {
  Difference d;
  if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return {255, 1};
  double sum = 0;
  long far = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) {
      const int e = std::abs(a.rgba[i + c] - b.rgba[i + c]);
      sum += e;
      worst = std::max(worst, e);
    }
    far += worst > 64;
  }
  const double pixels = static_cast<double>(a.rgba.size() / 4);
  d.mean = sum / (pixels * 3);
  d.far = static_cast<double>(far) / pixels;
  return d;
}

TEST(SdlPainter, DrawsTheLevelAsTheSoftwareRasteriserDoes) {
  const fs::path dir = fs::temp_directory_path() / ("colony-painter-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::unique_ptr<World> w = game::make_world();
  w->set_data_dir(DataDir(dir));
  w->random().set_fixed_seed(3);
  w->start(Rooms::find("rm_level01"));
  w->run_frame();
  // Zombies in the yard, bitten soldiers, blood: rotated, tinted, fading sprites.
  const double cx = w->view().x + 392, cy = w->view().y + 256;
  for (int i = 0; i < 12; ++i) {
    w->create(Kinds::find("o_z01_idle"), cx + 150 + 9 * i, cy - 120 + 23 * i);
  }
  for (int i = 0; i < 30; ++i) {
    Instance* b = w->create(Kinds::find("o_ranblood01"), cx - 200 + 13 * i, cy + 40 + 5 * (i % 7));
    b->image_angle = 37.0 * i;
    b->image_xscale = 1 + 0.05 * i;
  }
  for (int frame = 1; frame <= 240; ++frame) {
    w->run_frame();
    if (frame % 80 != 0) continue;
    for (const double scale : {1.0, 2.0}) {
      SCOPED_TRACE("frame " + std::to_string(frame) + " at scale " + std::to_string(scale));
      Image soft;
      rasterise(w->display_list(), scale, soft);
      const Image gpu = through_renderer(w->display_list(), scale);
      const Difference d = compare(soft, gpu);
      EXPECT_LT(d.mean, 3.0);
      EXPECT_LT(d.far, 0.02);
    }
  }
  w.reset();
  fs::remove_all(dir);
}

}  // namespace
