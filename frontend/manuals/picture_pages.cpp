/*
 * Draws the two long picture pages and the frame that stands behind or over the contents of a
 * manual room. Each page draws a hint line and then a column of equally tall sections taken from a
 * static table, all placed relative to the page's own x and y, so moving the page moves everything
 * on it. The frame draws at fixed room coordinates and at a lower depth, so in the picture rooms
 * its bands hide the parts of the page that scroll beneath them.
 */
#include "frontend/manuals/picture_pages.h"

#include <string_view>
#include <vector>

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/sprites.h"
#include "frontend/manuals/text_control.h"

namespace frontend {
namespace {

// The bands cover 0 to 44 and 448 to 512, which leaves a window 404 high for the scrolling page.
constexpr double kBandBottom = 44, kFooterTop = 448;
constexpr eng::Colour kBand = eng::make_colour_rgb(28, 38, 30);
constexpr eng::Colour kGold = eng::make_colour_rgb(240, 200, 70);

// One row of a picture page. The scale applies to the picture, its caption and the caption's
// offset, but not to the name and lines beside it.
struct Section {
  std::string_view sprite;
  int frame;
  double scale;
  std::string_view name;
  std::vector<std::string_view> lines;
  // The words that the HUD draws over the picture, right of its centre by
  // caption_dx at full size.
  std::string_view caption = {};
  // Multiplied by scale when drawn: 9 at scale 1.6 puts the caption 14.4 right of the centre.
  double caption_dx = 0;
};

// An empty string among the lines is a blank line: it takes the same 18 of height as a written one
// and counts when the text is centred.
const std::vector<Section>& weapons() {
  static const std::vector<Section> s = {
      {"sprite_knife_switch",
       0,
       3,
       "KNIFE",
       {"Every soldier carries a knife. It needs no", "ammunition, but the zombie must stand right",
        "in front of him.", "", "Select it with the knife switch."}},
      {"sprite_hgun_switch",
       0,
       3,
       "HANDGUN",
       {"A light gun that is always at hand: it fires", "one bullet at a time.", "",
        "Select it with the handgun switch.", "It uses handgun ammo."}},
      {"sprite_weap_switch",
       0,
       3,
       "MACHINE GUN",
       {"Fires fast and far: the main weapon of", "most soldiers.", "",
        "Select it with the weapon switch.", "It uses assault ammo."}},
      {"sprite_weap_switch",
       1,
       3,
       "SHOTGUN",
       {"Fires a spread of pellets that hits hard", "at short range.", "",
        "Select it with the weapon switch.", "It uses shotgun ammo."}},
      {"sprite_weap_switch",
       2,
       3,
       "SNIPER RIFLE",
       {"One strong shot that flies far. Its laser", "sight shows the line it fires along.", "",
        "Select it with the weapon switch.", "It uses sniper ammo."}},
  };
  return s;
}

// Sections appear in table order. Another one makes the page 162 longer, while scroll_reach in
// o_gui_pg is a fixed number that doesn't follow the table.
const std::vector<Section>& hud() {
  static const std::vector<Section> s = {
      {"s_joymove_frame",
       0,
       1,
       "MOVE",
       {"Press and drag the knob the way", "your soldier should walk."}},
      {"s_joyrotate_frame",
       0,
       1,
       "AIM",
       {"Press and drag to turn your soldier", "without shooting."}},
      {"s_rotfireframe",
       0,
       1,
       "FIRE",
       {"Press and drag away from it to shoot", "in that direction. A press on open",
        "ground shoots at that point."}},
      {"s_changesol", 0, 1.3, "SOLDIER SWITCH", {"Selects the next soldier of your squad."}},
      {"sprite_weap_switch",
       0,
       1,
       "WEAPON SWITCHES",
       {"Choose the weapon in your soldier's", "hands: the knife, the handgun or the",
        "main weapon."}},
      {"s_healswitch", 0, 1, "HEAL", {"Uses a health pack on the selected", "soldier."}},
      {"sprite_inv",
       0,
       1.6,
       "INV",
       {"Opens the inventory of the selected", "soldier, to place his items."},
       "INV",
       9},
      {"sprite_compcontrol",
       0,
       1.6,
       "COMMAND",
       {"Gives an order to the whole squad."},
       "COMMAND",
       0},
      {"s_store",
       0,
       1.6,
       "STORE",
       {"Opens the store before the gates open,", "to buy items with the soldier's cash."},
       "STORE",
       9},
      {"s_gui_lock",
       0,
       1.6,
       "LOCK",
       {"Before the gates open, unlock it to drag", "MOVE, AIM and FIRE to new places."}},
      {"sprite_maingateswitch",
       1,
       1,
       "OPEN GATES",
       {"When you are ready, press it to open", "the gates and begin the fight."},
       "OPEN GATES",
       18},
  };
  return s;
}

// One picture with its name and words beside it.
void draw_section(eng::Draw& d, double x, double y, double height, const Section& s) {
  d.set_alpha(1);
  d.set_colour(eng::make_colour_rgb(22, 30, 24));
  // The panel is inset by 6 above and below, so neighbouring sections stand 12 apart.
  d.rectangle(x + 20, y + 6, x + 764, y + height - 6, false);
  d.set_colour(eng::make_colour_rgb(70, 86, 70));
  d.rectangle(x + 20, y + 6, x + 764, y + height - 6, true);
  d.sprite_ext(eng::Sprites::find(s.sprite), s.frame, x + 170, y + height / 2, s.scale, s.scale, 0,
               eng::c_white, 1);
  if (!s.caption.empty()) {
    draw_picture_caption(d, x + 170 + s.caption_dx * s.scale, y + height / 2, s.caption, s.scale);
  }
  // These settings must come after the caption, because draw_picture_caption changes the font,
  // colour and alignment.
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
  d.set_font("fnt_mainmenu");
  d.set_colour(kGold);
  const double text_top = y + height / 2 - 14 - 9.0 * static_cast<double>(s.lines.size());
  d.text(x + 320, text_top, s.name);
  d.set_font("fnt_Tutorial");
  d.set_colour(eng::make_colour_rgb(226, 232, 222));
  for (size_t i = 0; i < s.lines.size(); ++i) {
    d.text(x + 320, text_top + 28 + 18 * static_cast<double>(i), s.lines[i]);
  }
}

// Stacks the sections without gaps and puts the end mark 12 below the last: five sections of 440
// put it at 2212 from the given y.
void draw_sections(eng::Draw& d, double x, double y, double height,
                   const std::vector<Section>& sections) {
  for (size_t i = 0; i < sections.size(); ++i) {
    draw_section(d, x, y + height * static_cast<double>(i), height, sections[i]);
  }
  d.set_font("fnt_Tutorial");
  d.set_colour(eng::make_colour_rgb(140, 150, 140));
  d.set_halign(eng::HAlign::kCenter);
  d.text(x + 392, y + height * static_cast<double>(sections.size()) + 12, "- END OF PAGE -");
  // Left alignment is put back because the pages draw their hint line without setting it.
  d.set_halign(eng::HAlign::kLeft);
}

}  // namespace

void o_weaps_pg::on_draw(eng::Draw& d) {
  d.set_font("fnt_Tutorial");
  d.set_colour(eng::make_colour_rgb(180, 190, 180));
  d.set_alpha(1);
  d.text(x + 30, y + 8, "Drag up and down to see every weapon.");
  // At 440 a section is taller than the open window of 404, so one weapon at a time fills the
  // screen.
  draw_sections(d, x, y + 32, 440, weapons());
}

void o_gui_pg::on_draw(eng::Draw& d) {
  d.set_font("fnt_Tutorial");
  d.set_colour(eng::make_colour_rgb(180, 190, 180));
  d.set_alpha(1);
  d.text(x + 30, y + 8, "Drag up and down to see every part of the HUD.");
  // At 162 the window of 404 shows about two and a half sections at once.
  draw_sections(d, x, y + 32, 162, hud());
}

// The top band is drawn in every manual room. The picture rooms add a footer, behind which the
// page disappears, the link room adds nothing, and the rest get the text panel.
void o_manual_frame::on_draw(eng::Draw& d) {
  const std::string_view room = world().room_name();
  const bool pictures = room == "rm_weapons" || room == "rm_GUI";
  d.set_alpha(1);
  d.set_colour(kBand);
  d.rectangle(0, 0, 784, kBandBottom, false);
  d.set_colour(kGold);
  d.rectangle(0, kBandBottom - 2, 784, kBandBottom, false);
  if (pictures) {
    d.set_colour(kBand);
    d.rectangle(0, kFooterTop, 784, 512, false);
    d.set_colour(kGold);
    d.rectangle(0, kFooterTop, 784, kFooterTop + 2, false);
    return;
  }
  if (room == "rm_Items") return;
  // The page's text stands on a panel right of the buttons.
  d.set_colour(eng::make_colour_rgb(20, 28, 22));
  // The text control stands at 268, 52, so the text begins 10 right of the panel's left edge and 4
  // below its top.
  d.rectangle(258, 48, 778, 506, false);
  d.set_colour(eng::make_colour_rgb(70, 86, 70));
  d.rectangle(258, 48, 778, 506, true);
}

// The greater depth lies further back: the backdrop at 60, the pages at 40, the frame at 20. A
// page depth below 20 would put the pictures over the bands.
void register_picture_pages() {
  using eng::Kinds;
  Kinds::add<o_howtoplay_pg>("o_howtoplay_pg", {.depth = 40});
  Kinds::add<o_weaps_pg>("o_weaps_pg", {.depth = 40});
  Kinds::add<o_gui_pg>("o_gui_pg", {.depth = 40});
  Kinds::add<o_manual_frame>("o_manual_frame", {.depth = 20});
}

}  // namespace frontend
