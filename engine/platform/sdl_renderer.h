#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/display_list.h"
#include "engine/gfx/text.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// Draws display lists through an SDL_Renderer (on the GPU where there is
// one): each sprite frame and each line of text becomes a texture once, and
// every command is a textured or plain triangle list placed exactly as the
// software rasteriser places it, with the tint and alpha given to the
// renderer. Coordinates are view pixels: the caller sets the renderer's
// logical size (the letterbox) or a 784 x 512 target.
class SdlPainter {
 public:
  // `scale` is how many output pixels a view pixel covers: sprites and
  // glyphs are painted at that resolution, so they stay sharp.
  SdlPainter(SDL_Renderer* renderer, double scale);
  ~SdlPainter();
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  void set_scale(double scale);
  double scale() const { return scale_; }
  void draw(const DisplayList& frame);

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the bitmap's content box
    long used = 0;
  };
  void command(const DrawCmd& cmd);
  void sprite(const SpriteCmd& c);
  void text(const TextCmd& c);
  void rect(double l, double t, double r, double b, Colour colour, double alpha);
  void line(const LineCmd& c);
  void circle(const CircleCmd& c);
  void glow(const GlowCmd& c);
  Cached& texture_for(std::uint64_t key, const Bitmap& bmp);
  Cached& text_texture(const TextLine& line);
  void textured_quad(const Cached& t, const Affine& a, Colour colour, double alpha);
  void fill(const std::vector<float>& xy, Colour colour, double alpha);
  void drop_unused();
  void clear();

  SDL_Renderer* renderer_;
  double scale_ = 1;
  int res_ = 1;
  long frame_ = 0;
  int sprite_generation_ = -1;
  std::unordered_map<std::uint64_t, Cached> sprites_;
  std::unordered_map<std::string, Cached> texts_;
  SDL_Texture* glow_ = nullptr;
  std::vector<TextLine> lines_;
  std::vector<float> xy_;
};

}  // namespace eng
