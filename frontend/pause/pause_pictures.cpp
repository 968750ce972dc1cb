/*
 * Shows the two guide pictures over the pause menu and removes them again. A menu button creates
 * the picture together with a close button, provided nothing else is open. Drawing lays the
 * numbers and the legend over the painted sprite, both from the same list of marks, so they cannot
 * disagree. The close button waits on its alarm, then removes the picture and itself.
 */
#include "frontend/pause/pause_pictures.h"

#include <string>

#include "engine/core/kinds.h"
#include "frontend/pause/art_pause.h"
#include "frontend/pause/pause_menu.h"

namespace frontend {
namespace {

constexpr int kCloseDelay = 2;

template <class Picture>
void open_picture(MenuPart& button) {
  eng::World& w = button.world();
  if (pause_picture_open(w) || pause_question_open(w)) return;
  create_on_view<Picture>(w, 392, 256);
  // The picture spans 8 to 776 across and 24 to 488 down. This button, 120 by 36, reaches 770 and
  // 474, so it stays inside the lower right corner.
  create_on_view<o_CloseBtn>(w, 710, 456);
  w.audio().play("snd_Wrench");
}

// The picture, its title, a number on each marked thing and the legend.
void draw_picture(const eng::Instance& picture, eng::Draw& d, std::string_view title,
                  std::span<const GuideMark> marks) {
  const double vx = picture.x - picture.world().view().x;
  const double vy = picture.y - picture.world().view().y;
  d.sprite_ext(picture.sprite_index(), 0, vx, vy, 1, 1, 0, eng::c_white, 1);
  // The sprite is placed by its middle, while the guide constants count from its top-left corner.
  const double left = vx - kGuideWidth / 2, top = vy - kGuideHeight / 2;
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.set_font("fnt_mainmenu");
  d.set_colour(eng::make_colour_rgb(250, 214, 70));
  d.text(vx, top + 30, title);
  // Shares the legend's height evenly: 464 - 60 - 60 = 344 pixels give 34.4 each for ten marks and
  // about 49 for seven. An empty list leaves the step unused, as the loop does not run.
  const double legend_step =
      (kGuideHeight - kGuideLegendTop - 60) / static_cast<double>(marks.size());
  for (size_t k = 0; k < marks.size(); ++k) {
    const std::string number = std::to_string(k + 1);
    // Font, colour and alignment are set again in each round because the legend text below changes
    // them.
    d.set_font("fnt_mainmenu");
    d.set_halign(eng::HAlign::kCenter);
    d.set_colour(eng::make_colour_rgb(250, 214, 70));
    d.set_valign(eng::VAlign::kMiddle);
    const GuideMark& m = marks[k];
    // The same mapping as map_x and map_y in the art. The label offset is in view units too, so
    // -34 lifts a number by 15.3 pixels.
    d.text(left + kGuideMapLeft + (m.view_x + m.label_dx) * kGuideMapScale,
           top + kGuideMapTop + (m.view_y + m.label_dy) * kGuideMapScale, number);
    const double ly = top + kGuideLegendTop + 4 + legend_step * static_cast<double>(k);
    d.set_valign(eng::VAlign::kTop);
    d.text(left + kGuideLegendLeft + 8, ly, number);
    d.set_halign(eng::HAlign::kLeft);
    d.set_font("font_default");
    d.set_colour(eng::make_colour_rgb(235, 240, 245));
    d.text_ext(left + kGuideLegendLeft + 24, ly, marks[k].text, 14,
               kGuideWidth - kGuideLegendLeft - 40);
  }
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

}  // namespace

void o_gui_map_btn::on_press() { open_picture<o_gui_map>(*this); }

void o_store_map_btn::on_press() { open_picture<o_store_map>(*this); }

void o_gui_map::on_draw_gui(eng::Draw& d) { draw_picture(*this, d, "THE HUD", hud_guide_marks()); }

void o_store_map::on_draw_gui(eng::Draw& d) {
  draw_picture(*this, d, "THE STORE", store_guide_marks());
}

// Until the alarm fires the picture still exists, so the menu's buttons go on refusing. Another
// release in that time starts the count again.
void o_CloseBtn::on_release() { alarm[0] = kCloseDelay; }

void o_CloseBtn::on_alarm(int) {
  eng::World& w = world();
  // Naming both kinds spares the button from knowing which picture it belongs to.
  remove_all<o_gui_map, o_store_map>(w);
  w.audio().play("snd_Wrench");
  destroy();
}

void register_pause_pictures() {
  using eng::Kinds;
  const eng::KindDefaults button{.sprite = "s_menu_button", .depth = -2001};
  Kinds::add<o_gui_map_btn>("o_gui_map_btn", button);
  Kinds::add<o_store_map_btn>("o_store_map_btn", button);
  Kinds::add<o_gui_map>("o_gui_map", {.sprite = "s_gui_map", .depth = -2004});
  Kinds::add<o_store_map>("o_store_map", {.sprite = "s_store_map", .depth = -2004});
  Kinds::add<o_CloseBtn>("o_CloseBtn", {.sprite = "s_picture_close", .depth = -2005});
}

}  // namespace frontend
