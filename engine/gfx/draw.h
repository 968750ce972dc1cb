#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/display_list.h"

namespace eng {

struct View;

// A text as the dump reports it: where it was drawn on the view, and what.
struct DrawnText {
  double x = 0, y = 0;
  std::string text;
};

// The drawing functions that draw events use. Inside on_draw coordinates are
// room pixels (the view's corner is subtracted); inside on_draw_gui they are
// view pixels. Font, colour, alpha and alignment are state, as in most 2D
// runtimes, and are reset to defaults at the start of each frame.
class Draw {
 public:
  explicit Draw(DisplayList& out) : out_(out) {}

  void begin_frame(const View& view, Colour background);
  void set_gui(bool gui) { gui_ = gui; }
  bool gui() const { return gui_; }
  // While on, drawing goes to the room's ground layer (see DisplayList):
  // only for what stays put while the room stands.
  void set_ground(bool ground) { ground_ = ground; }

  // --- state ---
  void set_font(FontId f) { font_ = f; }
  void set_font(std::string_view name);
  void set_colour(Colour c) { colour_ = c; }
  void set_alpha(double a) { alpha_ = a; }
  void set_halign(HAlign h) { halign_ = h; }
  void set_valign(VAlign v) { valign_ = v; }
  FontId font() const { return font_; }
  Colour colour() const { return colour_; }
  double alpha() const { return alpha_; }

  // --- sprites ---
  void sprite(SpriteId s, double frame, double x, double y);
  void sprite_ext(SpriteId s, double frame, double x, double y, double xscale, double yscale,
                  double angle, Colour blend, double alpha);
  // The same, with the sprite's frame count known (an instance keeps its
  // sprite's entry at hand).
  void sprite_ext(SpriteId s, int frames, double frame, double x, double y, double xscale,
                  double yscale, double angle, Colour blend, double alpha);

  // --- text ('#' breaks a line) ---
  void text(double x, double y, std::string_view s);
  void text_ext(double x, double y, std::string_view s, double sep, double width);
  void text_transformed(double x, double y, std::string_view s, double xscale, double yscale,
                        double angle);
  void text_ext_transformed(double x, double y, std::string_view s, double sep, double width,
                            double xscale, double yscale, double angle);

  // --- shapes, in the current colour and alpha ---
  void rectangle(double x1, double y1, double x2, double y2, bool outline);
  void line(double x1, double y1, double x2, double y2, double width = 1);
  void circle(double x, double y, double r, bool outline);
  void glow(double x, double y, double r, Colour c, double alpha);

  // Texts drawn so far in this frame, in view coordinates.
  const std::vector<DrawnText>& texts() const { return texts_; }

 private:
  double vx(double x) const { return gui_ || ground_ ? x : x - view_x_; }
  double vy(double y) const { return gui_ || ground_ ? y : y - view_y_; }
  std::vector<DrawCmd>& out() { return ground_ && !gui_ ? out_.ground : out_.cmds; }

  DisplayList& out_;
  std::vector<DrawnText> texts_;
  double view_x_ = 0, view_y_ = 0;
  bool gui_ = false;
  bool ground_ = false;
  FontId font_ = 0;
  Colour colour_ = c_white;
  double alpha_ = 1;
  HAlign halign_ = HAlign::kLeft;
  VAlign valign_ = VAlign::kTop;
};

}  // namespace eng
