/*
 * Turns a frame's commands into SDL render calls and keeps the textures they need from one frame
 * to the next. SdlPainter::draw counts the frame, empties the caches when the sprite generation
 * has changed, paints the background and hands each command to command(), which picks the drawer
 * for its type. The drawers end in a filled rectangle, a textured quad or a plain triangle list.
 * Sprites, text and glows are placed in output pixels, and textured_quad divides by the scale to
 * return to view pixels. The cached textures belong to the renderer, so the painter must be
 * destroyed first.
 */
#include "engine/platform/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"
#include "engine/gfx/raster.h"
#include "engine/gfx/sprites.h"

namespace eng {
namespace {

// Side of the glow texture in texels. One texture is stretched to the diameter of each glow, so
// this sets its smoothness and not its size on screen.
constexpr int kGlowSize = 64;
constexpr long kKeepUnusedFrames = 90;  // a text not drawn for 3 s loses its texture

SDL_Color colour_of(Colour c, double alpha) {
  const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return SDL_Color{static_cast<Uint8>(colour_red(c)), static_cast<Uint8>(colour_green(c)),
                   static_cast<Uint8>(colour_blue(c)), a};
}

// A texture of the bitmap's content box, its premultiplied pixels turned
// back to straight alpha, which every SDL renderer blends alike.
SDL_Texture* upload(SDL_Renderer* r, const Bitmap& bmp, const Bitmap::Box& box) {
  // The box's far edges are exclusive, hence no + 1. An empty box yields a null texture, which the
  // callers cache like any other and textured_quad skips.
  const int w = box.x1 - box.x0, h = box.y1 - box.y0;
  if (w <= 0 || h <= 0) return nullptr;
  std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  std::uint8_t* o = rgba.data();
  for (int y = box.y0; y < box.y1; ++y) {
    const Pixel* row = bmp.row(y);
    for (int x = box.x0; x < box.x1; ++x, o += 4) {
      const Pixel p = row[x];
      const int a = pixel_a(p);
      // A fully transparent pixel has no colour to recover, and the divisions below would divide
      // by zero.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      // Adding a / 2 rounds to the nearest value: red 64 at alpha 128 gives (16320 + 64) / 128 =
      // 128. The min keeps a channel that exceeds its alpha from wrapping past 255.
      o[0] = static_cast<std::uint8_t>(std::min(255, (pixel_r(p) * 255 + a / 2) / a));
      o[1] = static_cast<std::uint8_t>(std::min(255, (pixel_g(p) * 255 + a / 2) / a));
      o[2] = static_cast<std::uint8_t>(std::min(255, (pixel_b(p) * 255 + a / 2) / a));
      o[3] = static_cast<std::uint8_t>(a);
    }
  }
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, double scale) : renderer_(renderer) {
  set_scale(scale);
}

// The renderer is borrowed and is not destroyed here, but it must still exist, since its textures
// are freed through it.
SdlPainter::~SdlPainter() {
  clear();
  if (glow_) SDL_DestroyTexture(glow_);
}

// Frees the sprite and text textures before dropping the entries that hold the only pointers to
// them. The glow texture stays, because it depends on neither the sprites nor the scale.
void SdlPainter::clear() {
  for (auto& [k, c] : sprites_) SDL_DestroyTexture(c.texture);
  for (auto& [k, c] : texts_) SDL_DestroyTexture(c.texture);
  sprites_.clear();
  texts_.clear();
}

void SdlPainter::set_scale(double scale) {
  // Written as !(scale > 0) so that NaN is caught along with zero and negatives. textured_quad
  // later divides by the scale, so it has to be positive and finite.
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  scale = std::min(scale, 16.0);
  if (scale == scale_ && !sprites_.empty()) return;
  // Sprite keys do not include the resolution, so textures painted at another one would be found
  // and drawn with the wrong size. A scale change that keeps the same resolution keeps the caches.
  if (sprite_resolution(scale) != res_) clear();
  scale_ = scale;
  res_ = sprite_resolution(scale);
}

void SdlPainter::draw(const DisplayList& frame) {
  ++frame_;
  // Cached textures are keyed by sprite number and frame, which may stand for other pictures once
  // the generation moves on.
  if (sprite_generation_ != Sprites::generation()) {
    clear();
    sprite_generation_ = Sprites::generation();
  }
  trim_text_cache();
  // The background replaces whatever is in the target, so blending is off for it and switched on
  // again before any command is drawn.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Color bg = colour_of(frame.background, 1);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  const SDL_FRect all{0, 0, kViewWidth, kViewHeight};
  SDL_RenderFillRectF(renderer_, &all);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Ground commands are moved by the view's origin on their way out, while the others are drawn at
  // the coordinates they carry. The ground goes first and so lies beneath them.
  for (const DrawCmd& cmd : frame.ground) command(shifted(cmd, -frame.view_x, -frame.view_y));
  for (const DrawCmd& cmd : frame.cmds) command(cmd);
  // Runs after the drawing, when every text of this frame carries the current frame number. With a
  // check each 30 frames, a text goes 91 to 120 frames after its last use.
  if (frame_ % 30 == 0) drop_unused();
}

void SdlPainter::command(const DrawCmd& cmd) {
  {
    if (const auto* s = std::get_if<SpriteCmd>(&cmd)) {
      sprite(*s);
    } else if (const auto* tx = text_of(cmd)) {
      text(*tx);
    } else if (const auto* r = std::get_if<RectCmd>(&cmd)) {
      // Corners are pixels: a rectangle from (x1, y1) to (x2, y2) covers both.
      const double l = std::min(r->x1, r->x2), rt = std::max(r->x1, r->x2) + 1;
      const double t = std::min(r->y1, r->y2), b = std::max(r->y1, r->y2) + 1;
      // With two pixels or fewer in either direction an outline has no inside, so it is filled
      // whole. Corners (2, 2) and (5, 4) cover 4 by 3 pixels and leave a hole of 2 by 1.
      if (!r->outline || rt - l <= 2 || b - t <= 2) {
        rect(l, t, rt, b, r->colour, r->alpha);
      } else {
        rect(l, t, rt, t + 1, r->colour, r->alpha);
        rect(l, b - 1, rt, b, r->colour, r->alpha);
        // The side strips stop short of the top and bottom ones: a corner painted twice would come
        // out darker in a translucent outline.
        rect(l, t + 1, l + 1, b - 1, r->colour, r->alpha);
        rect(rt - 1, t + 1, rt, b - 1, r->colour, r->alpha);
      }
    } else if (const auto* l = std::get_if<LineCmd>(&cmd)) {
      line(*l);
    } else if (const auto* c = std::get_if<CircleCmd>(&cmd)) {
      circle(*c);
    } else if (const auto* g = std::get_if<GlowCmd>(&cmd)) {
      glow(*g);
    }
  }
}

SdlPainter::Cached& SdlPainter::texture_for(std::uint64_t key, const Bitmap& bmp) {
  auto it = sprites_.find(key);
  if (it != sprites_.end()) return it->second;
  Cached c;
  const Bitmap::Box& box = bmp.content();
  c.x0 = box.x0, c.y0 = box.y0, c.x1 = box.x1, c.y1 = box.y1;
  c.texture = upload(renderer_, bmp, box);
  // A failed upload is stored too, so it is not tried again until the cache is cleared.
  return sprites_.emplace(key, c).first->second;
}

void SdlPainter::sprite(const SpriteCmd& c) {
  int frame = 0;
  Affine a;
  if (!place_sprite(c, scale_, res_, frame, a)) return;
  // Sprite in the high half, frame in the low: sprite 3, frame 2 is 0x0000000300000002. Going
  // through uint32_t first stops a negative frame from spreading its sign bits over the sprite
  // half.
  const std::uint64_t key = (static_cast<std::uint64_t>(c.sprite) << 32) |
                            static_cast<std::uint64_t>(static_cast<std::uint32_t>(frame));
  // Looked up here as well as in texture_for, because the bitmap argument would otherwise be
  // fetched even when the texture is already cached.
  auto it = sprites_.find(key);
  const Cached& t =
      it != sprites_.end() ? it->second : texture_for(key, sprite_bitmap(c.sprite, frame, res_));
  textured_quad(t, a, c.blend, c.alpha);
}

SdlPainter::Cached& SdlPainter::text_texture(const TextLine& line) {
  auto it = texts_.find(line.key);
  if (it == texts_.end()) {
    Cached c;
    const Bitmap::Box& box = line.bitmap->content();
    c.x0 = box.x0, c.y0 = box.y0, c.x1 = box.x1, c.y1 = box.y1;
    c.texture = upload(renderer_, *line.bitmap, box);
    it = texts_.emplace(line.key, c).first;
  }
  // Marks the text as used in this frame, which is what drop_unused goes by. The returned
  // reference stays good when later insertions rehash the map.
  it->second.used = frame_;
  return it->second;
}

void SdlPainter::text(const TextCmd& c) {
  lay_out_text(c, scale_, lines_);
  for (const TextLine& l : lines_) textured_quad(text_texture(l), l.transform, c.colour, c.alpha);
}

// The bitmap's content box through the transform (frame pixels), back in view
// pixels for the renderer's logical size.
void SdlPainter::textured_quad(const Cached& t, const Affine& a, Colour colour, double alpha) {
  if (!t.texture || alpha <= 0) return;
  // At scale 2, a corner that the transform puts at output pixel 110 is sent as view pixel 55.
  const double k = 1 / scale_;
  const SDL_Color col = colour_of(colour, alpha);
  const double us[4] = {static_cast<double>(t.x0), static_cast<double>(t.x1),
                        static_cast<double>(t.x1), static_cast<double>(t.x0)};
  const double vs[4] = {static_cast<double>(t.y0), static_cast<double>(t.y0),
                        static_cast<double>(t.y1), static_cast<double>(t.y1)};
  // The texture holds the content box alone, so its corners are 0 and 1 whatever the box's offset
  // in the bitmap; that offset is in us and vs.
  const float tu[4] = {0, 1, 1, 0}, tv[4] = {0, 0, 1, 1};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position.x = static_cast<float>(k * (a.a * us[i] + a.b * vs[i] + a.tx));
    v[i].position.y = static_cast<float>(k * (a.c * us[i] + a.d * vs[i] + a.ty));
    v[i].color = col;
    v[i].tex_coord.x = tu[i], v[i].tex_coord.y = tv[i];
  }
  // Corners run round the quad, and the two triangles share the diagonal from 0 to 2.
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, t.texture, v, 4, kQuad, 6);
}

void SdlPainter::rect(double l, double t, double r, double b, Colour colour, double alpha) {
  if (alpha <= 0 || r <= l || b <= t) return;
  const SDL_Color c = colour_of(colour, alpha);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect f{static_cast<float>(l), static_cast<float>(t), static_cast<float>(r - l),
                    static_cast<float>(b - t)};
  SDL_RenderFillRectF(renderer_, &f);
}

// Triangles given as x, y pairs, three points each, in one colour.
void SdlPainter::fill(const std::vector<float>& xy, Colour colour, double alpha) {
  if (alpha <= 0 || xy.size() < 6) return;
  const SDL_Color c = colour_of(colour, alpha);
  const int n = static_cast<int>(xy.size() / 2);
  // A colour stride of 0 makes every vertex read the same colour, and without indices each three
  // vertices in turn form a triangle.
  SDL_RenderGeometryRaw(renderer_, nullptr, xy.data(), 2 * sizeof(float), &c, 0, nullptr, 0, n,
                        nullptr, 0, 0);
}

// Line ends are pixel centres, as in the software rasteriser.
void SdlPainter::line(const LineCmd& c) {
  const double x1 = c.x1 + 0.5, y1 = c.y1 + 0.5, x2 = c.x2 + 0.5, y2 = c.y2 + 0.5;
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (!(len > 0) || !(c.width > 0)) return;
  // The normal, scaled to half the width, pushes both ends out to each side. A line from (0, 0) to
  // (10, 0) of width 2 covers y from -0.5 to 1.5.
  const double nx = -(y2 - y1) / len * c.width / 2, ny = (x2 - x1) / len * c.width / 2;
  const auto f = [](double v) { return static_cast<float>(v); };
  xy_ = {f(x1 + nx), f(y1 + ny), f(x2 + nx), f(y2 + ny), f(x2 - nx), f(y2 - ny),
         f(x1 + nx), f(y1 + ny), f(x2 - nx), f(y2 - ny), f(x1 - nx), f(y1 - ny)};
  fill(xy_, c.colour, c.alpha);
}

void SdlPainter::circle(const CircleCmd& c) {
  if (!(c.r > 0)) return;
  // An outline is a ring one view pixel wide, centred on the radius. A filled circle has inner
  // radius 0, so its inner points all fall on the centre.
  const double inner = c.outline ? std::max(0.0, c.r - 0.5) : 0,
               outer = c.outline ? c.r + 0.5 : c.r;
  // About one segment per output pixel of radius: radius 10 at scale 2 gives 20. The limits keep
  // tiny circles round and large ones cheap.
  const int n = std::clamp(static_cast<int>(outer * scale_), 12, 128);
  xy_.clear();
  const auto at = [&](double r, int i, double& x, double& y) {
    const double t = 2 * kPi * i / n;
    x = c.x + r * std::cos(t), y = c.y + r * std::sin(t);
  };
  for (int i = 0; i < n; ++i) {
    double ox0, oy0, ox1, oy1, ix0, iy0, ix1, iy1;
    at(outer, i, ox0, oy0);
    at(outer, i + 1, ox1, oy1);
    at(inner, i, ix0, iy0);
    at(inner, i + 1, ix1, iy1);
    for (double v : {ix0, iy0, ox0, oy0, ox1, oy1}) xy_.push_back(static_cast<float>(v));
    // A ring segment has four corners and needs a second triangle. In a filled circle that
    // triangle would have no area.
    if (inner > 0) {
      for (double v : {ix0, iy0, ox1, oy1, ix1, iy1}) xy_.push_back(static_cast<float>(v));
    }
  }
  fill(xy_, c.colour, c.alpha);
}

// A white disc whose alpha falls as the software glow does; added on top,
// tinted by the vertex colour.
void SdlPainter::glow(const GlowCmd& c) {
  if (!(c.r > 0) || c.alpha <= 0) return;
  // Built at the first glow and kept until the painter goes. If SDL cannot create it, this glow is
  // skipped and the next one tries again.
  if (!glow_) {
    std::vector<std::uint8_t> px(kGlowSize * kGlowSize * 4);
    for (int y = 0; y < kGlowSize; ++y) {
      for (int x = 0; x < kGlowSize; ++x) {
        const double dx = (x + 0.5) / kGlowSize * 2 - 1, dy = (y + 0.5) / kGlowSize * 2 - 1;
        // Squared distance from the centre, with 1 at the rim. Halfway out, t is 0.75 and the
        // alpha 0.5625 * 255, rounded to 143; the corners clamp to 0.
        const double t = std::max(0.0, 1 - (dx * dx + dy * dy));
        std::uint8_t* o = &px[static_cast<size_t>((y * kGlowSize + x) * 4)];
        o[0] = o[1] = o[2] = 255;
        o[3] = static_cast<std::uint8_t>(std::lround(t * t * 255));
      }
    }
    glow_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              kGlowSize, kGlowSize);
    if (!glow_) return;
    SDL_UpdateTexture(glow_, nullptr, px.data(), kGlowSize * 4);
    SDL_SetTextureBlendMode(glow_, SDL_BLENDMODE_ADD);
    SDL_SetTextureScaleMode(glow_, SDL_ScaleModeLinear);
  }
  Cached t;
  t.texture = glow_;
  // A unit box, so the transform alone gives size and place. Radius 20 around x = 100 at scale 2
  // spans 160 to 240 in output pixels, which textured_quad turns into 80 to 120.
  t.x1 = t.y1 = 1;
  Affine a;
  a.a = a.d = 2 * c.r * scale_;
  a.tx = (c.x - c.r) * scale_, a.ty = (c.y - c.r) * scale_;
  textured_quad(t, a, c.colour, c.alpha);
}

void SdlPainter::drop_unused() {
  std::erase_if(texts_, [this](auto& kv) {
    if (frame_ - kv.second.used <= kKeepUnusedFrames) return false;
    SDL_DestroyTexture(kv.second.texture);
    return true;
  });
}

}  // namespace eng
