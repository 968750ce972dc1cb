/*
 * Records drawing calls as commands in a DisplayList; no pixel is painted here. begin_frame
 * empties the list and resets the state, so it has to come before a frame's first drawing call.
 * The state that a call uses is copied into its command, which later setters then cannot change.
 * vx, vy and out() decide for each call whether the view's corner is subtracted and which of the
 * two lists receives the command.
 */
#include "engine/gfx/draw.h"

#include "engine/core/world.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/sprites.h"

#include <cmath>

namespace eng {

void Draw::begin_frame(const View& view, Colour background) {
  // Empties the ground list too, so the ground has to be recorded again in each frame; the room's
  // size is left as it was.
  out_.clear();
  out_.background = background;
  texts_.clear();
  view_x_ = view.x;
  view_y_ = view.y;
  out_.view_x = view.x;
  out_.view_y = view.y;
  gui_ = false;
  ground_ = false;
  font_ = 0;
  colour_ = c_white;
  alpha_ = 1;
  halign_ = HAlign::kLeft;
  valign_ = VAlign::kTop;
}

void Draw::set_font(std::string_view name) { font_ = Fonts::require(name); }

void Draw::sprite(SpriteId s, double frame, double x, double y) {
  sprite_ext(s, frame, x, y, 1, 1, 0, c_white, alpha_);
}

void Draw::sprite_ext(SpriteId s, double frame, double x, double y, double xscale, double yscale,
                      double angle, Colour blend, double alpha) {
  if (s == kNoSprite) return;
  sprite_ext(s, Sprites::get(s).frames, frame, x, y, xscale, yscale, angle, blend, alpha);
}

void Draw::sprite_ext(SpriteId s, int frames, double frame, double x, double y, double xscale,
                      double yscale, double angle, Colour blend, double alpha) {
  if (s == kNoSprite || alpha <= 0) return;
  int f;
  // NaN fails both comparisons and so takes the other branch, where it becomes frame 0.
  if (frame >= 0 && frame < frames) {
    f = static_cast<int>(frame);  // already in range: what the wrapping below gives
  } else {
    // Wrapped as a real first: a frame far out of range must not overflow an int.
    double wrapped = std::isfinite(frame) ? std::fmod(std::floor(frame), frames) : 0.0;
    // fmod keeps the sign of its first operand: with 4 frames, 9.7 gives 1 directly, while -0.5
    // floors to -1 and needs 4 added to become 3.
    if (wrapped < 0) wrapped += frames;
    f = static_cast<int>(wrapped);
  }
  out().emplace_back(std::in_place_type<SpriteCmd>,
                     SpriteCmd{s, f, vx(x), vy(y), xscale, yscale, angle, blend, alpha});
}

void Draw::text(double x, double y, std::string_view s) {
  text_ext_transformed(x, y, s, -1, -1, 1, 1, 0);
}

void Draw::text_ext(double x, double y, std::string_view s, double sep, double width) {
  text_ext_transformed(x, y, s, sep, width, 1, 1, 0);
}

void Draw::text_transformed(double x, double y, std::string_view s, double xscale, double yscale,
                            double angle) {
  text_ext_transformed(x, y, s, -1, -1, xscale, yscale, angle);
}

void Draw::text_ext_transformed(double x, double y, std::string_view s, double sep, double width,
                                double xscale, double yscale, double angle) {
  TextCmd t;
  t.text = std::string(s);
  t.font = font_;
  t.x = vx(x);
  t.y = vy(y);
  t.halign = halign_;
  t.valign = valign_;
  t.colour = colour_;
  t.alpha = alpha_;
  t.xscale = xscale;
  t.yscale = yscale;
  t.angle = angle;
  t.sep = sep;
  t.width = width;
  // The copy for texts_ has to be taken before the next statement moves t away.
  texts_.push_back(DrawnText{t.x, t.y, t.text});
  out().push_back(std::move(t));
}

void Draw::rectangle(double x1, double y1, double x2, double y2, bool outline) {
  out().push_back(RectCmd{vx(x1), vy(y1), vx(x2), vy(y2), colour_, alpha_, outline});
}

void Draw::line(double x1, double y1, double x2, double y2, double width) {
  out().push_back(LineCmd{vx(x1), vy(y1), vx(x2), vy(y2), width, colour_, alpha_});
}

void Draw::circle(double x, double y, double r, bool outline) {
  out().push_back(CircleCmd{vx(x), vy(y), r, colour_, alpha_, outline});
}

void Draw::glow(double x, double y, double r, Colour c, double alpha) {
  out().push_back(GlowCmd{vx(x), vy(y), r, c, alpha});
}

}  // namespace eng
