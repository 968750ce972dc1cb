/*
 * Paints the slot screen's sprites in code and draws the changing words and numbers over them.
 * register_slot_screen_art hands over one painter for each sprite, and for reels and buttons the
 * painter's frame number is the symbol or the button state. The draw functions run later, with
 * positions on the view. Both halves share the layout constants, which are offsets from the
 * background's centre: painting adds them to kBkgCx and kBkgCy, drawing adds them to cx and cy.
 */
#include "slots/screen/art_slot_screen.h"

#include <array>
#include <string_view>

#include "battle/art/art.h"
#include "engine/gfx/draw.h"
#include "slots/screen/win_schedule.h"

namespace slots {
namespace {

using battle::art::faded;
using battle::art::rgb;
using battle::art::rounded_rect;
using eng::Canvas;
using eng::Rgba;

constexpr Rgba kInk = rgb(30, 18, 14);
constexpr Rgba kCabinet = rgb(150, 22, 32);
constexpr Rgba kCabinetDark = rgb(88, 10, 18);
constexpr Rgba kGold = rgb(240, 192, 64);
constexpr Rgba kGoldDark = rgb(160, 112, 24);
constexpr Rgba kPanel = rgb(36, 14, 18);
constexpr Rgba kLcd = rgb(222, 234, 170);
constexpr Rgba kChrome = rgb(196, 204, 214);

// The background's size and its centre, where its origin is.
constexpr double kBkgW = 680, kBkgH = 492, kBkgCx = 340, kBkgCy = 240;
// The painters and the sprite registration share these sizes, and the origins are half of them, so
// a resized picture stays centred.
constexpr double kReelW = 118, kReelH = 150;
constexpr double kPlayW = 136, kPlayH = 92, kCoinW = 116, kCoinH = 92;

// Readout boxes and the pay table, from the background's centre.
constexpr double kBoxHalfW = 84, kBoxH = 34, kBetTop = 80, kCashTop = 160;
// Index 0 is the left column and 1 the right. Rows are 70 apart and plates 58 tall, which leaves
// 12 pixels between them before their rims.
constexpr double kTableX[2] = {-272, 272}, kTableY[3] = {-100, -30, 40};
constexpr double kTableW = 104, kTableH = 58;

// The pay table: symbols 0 to 2 on the left, 3 to 5 on the right.
constexpr double table_symbol_x(int side) { return kTableX[side] - 24; }
constexpr double table_label_x(int side) { return kTableX[side] + 24; }

// Stacks three rounded rectangles from the largest down, each covering the middle of the one
// before. x, y, w and h describe the body; rim and ink add edge + 2 on all sides. For the cabinet
// 6 - 4 - 2 = 0 and 668 + 12 = 680, so its ink just fills the picture's width.
void framed_rect(Canvas& c, double x, double y, double w, double h, double r, double edge, Rgba rim,
                 Rgba body) {
  rounded_rect(c, x - edge - 2, y - edge - 2, w + 2 * edge + 4, h + 2 * edge + 4, r + edge + 2,
               kInk);
  rounded_rect(c, x - edge, y - edge, w + 2 * edge, h + 2 * edge, r + edge, rim);
  rounded_rect(c, x, y, w, h, r, body);
}

// Puts the first bulb at x0 and the last at x1. The step divides by count - 1, so count must be at
// least 2. The marquee's 26 bulbs over 508 pixels stand 20.32 apart.
void bulbs(Canvas& c, double x0, double x1, double y, int count) {
  for (int k = 0; k < count; ++k) {
    const double bx = x0 + (x1 - x0) * k / (count - 1);
    c.fill_circle(bx, y, 5, kInk);
    c.fill_circle(bx, y, 3.6, k % 2 ? rgb(255, 250, 210) : rgb(255, 200, 60));
  }
}

void paint_background(Canvas& c) {
  c.clear(battle::art::kClear);
  const double L = kBkgCx, T = kBkgCy;  // the centre, in the picture
  // Cabinet and its gold trim.
  framed_rect(c, 6, 6, kBkgW - 12, kBkgH - 12, 26, 4, kGold, kCabinet);
  rounded_rect(c, 14, 14, kBkgW - 28, kBkgH - 28, 20, kCabinetDark);
  rounded_rect(c, 18, 18, kBkgW - 36, kBkgH - 36, 18, kCabinet);
  // Marquee with its bulbs; the close button sits in the corner beside it.
  framed_rect(c, L - 272, 18, 528, 52, 14, 3, kGold, rgb(60, 8, 16));
  bulbs(c, L - 262, L + 246, 24, 26);
  bulbs(c, L - 262, L + 246, 64, 26);
  // Reel window, payline and its markers.
  framed_rect(c, L - 206, T - 114, 412, 178, 12, 5, kChrome, rgb(20, 16, 22));
  for (double rx : {-135.0, 0.0, 135.0}) {
    rounded_rect(c, L + rx - kReelW / 2 - 4, T - 25 - kReelH / 2 - 4, kReelW + 8, kReelH + 8, 8,
                 rgb(90, 96, 108));
  }
  // The line is 4 tall from T - 27, so its middle is T - 25, level with the centres of the reel
  // plates and the tips of the markers.
  c.fill_rect(L - 206, T - 27, 412, 4, rgb(255, 60, 60));
  for (int side : {-1, 1}) {
    // Multiplying by side mirrors the marker. The tip is nearer the centre than the back, so both
    // point inward.
    const double tip = L + side * 200, back = L + side * 222;
    c.fill_polygon({back, T - 39, tip, T - 25, back, T - 11}, kInk);
    c.fill_polygon({back, T - 35, tip + side * 4, T - 25, back, T - 15}, rgb(255, 60, 60));
  }
  // Pay table plates, each with its symbol.
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < 3; ++row) {
      const double px = L + kTableX[side] - kTableW / 2, py = T + kTableY[row] - kTableH / 2;
      framed_rect(c, px, py, kTableW, kTableH, 10, 2, kGoldDark, kPanel);
      // draw_slot_screen_captions repeats this side * 3 + row, so a plate's picture and multiplier
      // stay paired; the bottom right plate is 1 * 3 + 2 = 5.
      paint_symbol(c, side * 3 + row, L + table_symbol_x(side), T + kTableY[row], 40);
    }
  }
  // Lower panel with the bet and cash readouts.
  framed_rect(c, 30, T + 74, kBkgW - 60, 164, 14, 3, kGoldDark, kPanel);
  for (double top : {kBetTop, kCashTop}) {
    framed_rect(c, L - kBoxHalfW, T + top - 4, 2 * kBoxHalfW, kBoxH, 6, 3, kChrome, kLcd);
    c.fill_rect(L - kBoxHalfW + 4, T + top - 1, 2 * kBoxHalfW - 8, 4,
                faded(rgb(255, 255, 255), 90));
  }
}

// A reel frame: its symbol in the middle with the neighbours above and below
// half out of sight, shaded like a turning drum.
void paint_reel(Canvas& c, int symbol) {
  c.clear(battle::art::kClear);
  rounded_rect(c, 0, 0, kReelW, kReelH, 8, kInk);
  constexpr int kBands = 15;
  for (int k = 0; k < kBands; ++k) {
    // The light falls off with the square of the distance from the middle: band 7 has t = 0.5 and
    // v = 255, band 0 has t = 0.033, light = 0.477 and v = 200.
    const double t = (k + 0.5) / kBands, light = 1 - 2.4 * (t - 0.5) * (t - 0.5);
    const int v = static_cast<int>(150 + 105 * light);
    c.fill_rect(3, 3 + (kReelH - 6) * k / kBands, kReelW - 6, (kReelH - 6) / kBands + 1,
                rgb(v, v, v - 8));
  }
  paint_symbol(c, (symbol + 1) % kSymbols, kReelW / 2, -22, 76);
  // Adding kSymbols before the subtraction keeps the remainder from going negative: below symbol 0
  // comes kSymbols - 1.
  paint_symbol(c, (symbol + kSymbols - 1) % kSymbols, kReelW / 2, kReelH + 22, 76);
  c.fill_rect(3, 3, kReelW - 6, 22, faded(kInk, 110));
  c.fill_rect(3, kReelH - 25, kReelW - 6, 22, faded(kInk, 110));
  // Painted after the shading strips, so the symbol on the payline is not darkened.
  paint_symbol(c, symbol, kReelW / 2, kReelH / 2, 86);
}

// The PLAY button by state: dim without a bet, green to spin, amber while
// spinning, gold to collect.
void paint_play(Canvas& c, int state) {
  // Indexed by state, which must therefore be 0 to 3, the frames of o_SlotPlay.
  static constexpr std::array<Rgba, 4> kFill = {rgb(70, 92, 74), rgb(40, 190, 70),
                                                rgb(150, 110, 40), rgb(245, 190, 40)};
  c.clear(battle::art::kClear);
  const Rgba fill = kFill[static_cast<size_t>(state)];
  const bool lit = state == 1 || state == 3;
  rounded_rect(c, 0, 0, kPlayW, kPlayH, 20, kInk);
  rounded_rect(c, 3, 3, kPlayW - 6, kPlayH - 6, 17, rgb(fill.r / 2, fill.g / 2, fill.b / 2));
  // This face is 7 pixels shorter than the half-bright copy under it, which leaves a dark lip
  // along the bottom.
  rounded_rect(c, 3, 3, kPlayW - 6, kPlayH - 13, 17, fill);
  if (lit) rounded_rect(c, 12, 7, kPlayW - 24, 10, 5, faded(rgb(255, 255, 255), 90));
}

// The coin button: a gold coin over the slot; pressed it sinks, locked it
// greys out.
void paint_coin(Canvas& c, int state) {
  c.clear(battle::art::kClear);
  const bool locked = state == 2, pressed = state == 1;
  // Pressing moves the face down 4, so the 7 pixel lip shrinks to 3. draw_coin_caption repeats
  // this 4 to make its text sink with the coin.
  const double sink = pressed ? 4 : 0;
  const Rgba plate = locked ? rgb(80, 80, 84) : rgb(120, 30, 36);
  rounded_rect(c, 0, 0, kCoinW, kCoinH, 16, kInk);
  rounded_rect(c, 3, 3, kCoinW - 6, kCoinH - 6, 13, rgb(plate.r / 2, plate.g / 2, plate.b / 2));
  rounded_rect(c, 3, 3 + sink, kCoinW - 6, kCoinH - 13, 13, plate);
  c.fill_rect(kCoinW / 2 - 30, 10 + sink, 60, 6, kInk);
  const Rgba face = locked ? rgb(150, 150, 150) : pressed ? rgb(255, 226, 120) : kGold;
  const Rgba rim = locked ? rgb(100, 100, 100) : kGoldDark;
  c.fill_circle(kCoinW / 2, 36 + sink, 25, kInk);
  c.fill_circle(kCoinW / 2, 36 + sink, 23, rim);
  c.fill_circle(kCoinW / 2, 36 + sink, 19, face);
  c.ring(kCoinW / 2, 36 + sink, 15, 2, rim);
}

void paint_close(Canvas& c) {
  c.clear(battle::art::kClear);
  c.fill_circle(26, 26, 25, kInk);
  c.fill_circle(26, 26, 22, kGold);
  c.fill_circle(26, 26, 19, rgb(200, 30, 40));
  c.line(17, 17, 35, 35, 6, rgb(255, 255, 255));
  c.line(35, 17, 17, 35, 6, rgb(255, 255, 255));
}

void paint_green_arrow(Canvas& c) {
  c.clear(battle::art::kClear);
  c.fill_polygon({4, 0, 32, 0, 32, 4, 18, 20, 4, 4}, kInk);
  c.fill_polygon({7, 2, 29, 2, 18, 16}, rgb(60, 230, 80));
}

// Text centred on (x, y) horizontally, its top at y.
void centred_text(eng::Draw& d, double x, double y, std::string_view text, std::string_view font,
                  eng::Colour colour, eng::VAlign valign = eng::VAlign::kTop) {
  // The alignments go back to left and top at the end because the BET and CASH labels rely on left
  // alignment without setting it.
  d.set_font(font);
  d.set_colour(colour);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(valign);
  d.text(x, y, text);
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

constexpr eng::Colour kGoldText = eng::make_colour_rgb(255, 214, 80);
constexpr eng::Colour kWhite = eng::make_colour_rgb(250, 246, 236);
constexpr eng::Colour kDarkText = eng::make_colour_rgb(60, 44, 30);

}  // namespace

void draw_slot_screen_captions(eng::Draw& d, double cx, double cy) {
  centred_text(d, cx - 8, cy - 196, "COLONY  SLOTS", "font_Acme", kGoldText, eng::VAlign::kMiddle);
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < 3; ++row) {
      // The cast to int keeps decimals out of the label: 5 gives x5, not x5.000000.
      const std::string label =
          "x" + std::to_string(static_cast<int>(multiplier_of(side * 3 + row)));
      centred_text(d, cx + table_label_x(side), cy + kTableY[row], label, "font_Slots", kWhite,
                   eng::VAlign::kMiddle);
    }
  }
  for (const auto& [top, label] : {std::pair{kBetTop, "BET"}, std::pair{kCashTop, "CASH"}}) {
    d.set_font("font_default");
    d.set_colour(kDarkText);
    d.set_valign(eng::VAlign::kMiddle);
    d.text(cx - kBoxHalfW + 8, cy + top + kBoxH / 2 - 4, label);
    d.set_valign(eng::VAlign::kTop);
  }
}

// The painted face spans 3 to 82 of the 92 pixel picture, so its middle is 3.5 above the button's
// centre; y - 4 puts the words there.
void draw_play_caption(eng::Draw& d, double x, double y, int state) {
  switch (state) {
    case 0:
      centred_text(d, x, y - 4, "PLAY", "font_Acme", eng::make_colour_rgb(150, 164, 150),
                   eng::VAlign::kMiddle);
      break;
    case 1:
      centred_text(d, x, y - 4, "PLAY", "font_Acme", kWhite, eng::VAlign::kMiddle);
      break;
    case 2:
      centred_text(d, x, y - 4, "SPINNING", "font_Slots", eng::make_colour_rgb(240, 214, 160),
                   eng::VAlign::kMiddle);
      break;
    default:
      centred_text(d, x, y - 4, "COLLECT", "font_Slots", eng::make_colour_rgb(70, 36, 6),
                   eng::VAlign::kMiddle);
      break;
  }
}

void draw_coin_caption(eng::Draw& d, double x, double y, int state) {
  const double sink = state == 1 ? 4 : 0;
  const bool locked = state == 2;
  // The coin's centre is at 36 in a picture centred on 46, hence y - 10. The text 10 is written
  // out apart from o_SlotInsertCoin::kCoin, so a new coin value must be changed in both.
  centred_text(d, x, y - 10 + sink, "10", "font_ammo",
               locked ? eng::make_colour_rgb(90, 90, 90) : kDarkText, eng::VAlign::kMiddle);
  centred_text(d, x, y + 28 + sink, "INSERT COIN", "font_ammo",
               locked ? eng::make_colour_rgb(170, 170, 170) : kWhite, eng::VAlign::kMiddle);
}

void draw_slot_readouts(eng::Draw& d, double cx, double cy, const SlotReadouts& r) {
  // 85 and 165 are kBetTop + 5 and kCashTop + 5 written out, so the numbers have to be moved along
  // with the boxes.
  centred_text(d, cx, cy + 85, r.bet, "font_Slots", eng::c_black);
  centred_text(d, cx, cy + 165, r.cash, "font_Slots", eng::c_black);
  if (r.won.empty()) return;
  d.sprite(eng::Sprites::find("s_GreenArrow"), 0, cx, cy + 140);
  centred_text(d, cx, cy + 210, "!!! WON: " + r.won + " CASH !!!", "font_Slots",
               eng::make_colour_rgb(70, 240, 90));
}

void register_slot_screen_art() {
  using battle::art::sprite;
  sprite("s_SlotBkg", static_cast<int>(kBkgW), static_cast<int>(kBkgH), kBkgCx, kBkgCy, 1,
         [](Canvas& c, int) { paint_background(c); });
  sprite("s_SlotDisplay", static_cast<int>(kReelW), static_cast<int>(kReelH), kReelW / 2,
         kReelH / 2, kSymbols, [](Canvas& c, int f) { paint_reel(c, f); });
  // The four frames here and the three of the coin button match the state constants of o_SlotPlay
  // and o_SlotInsertCoin, whose code writes states straight into image_index.
  sprite("s_SlotPlay", static_cast<int>(kPlayW), static_cast<int>(kPlayH), kPlayW / 2, kPlayH / 2,
         4, [](Canvas& c, int f) { paint_play(c, f); });
  sprite("s_SlotInsertCoin", static_cast<int>(kCoinW), static_cast<int>(kCoinH), kCoinW / 2,
         kCoinH / 2, 3, [](Canvas& c, int f) { paint_coin(c, f); });
  sprite(
      "s_SlotClose", 52, 52, 26, 26, 1, [](Canvas& c, int) { paint_close(c); },
      eng::Mask::circle(26, 26, 26));
  // The origin is the middle of the top edge, so the arrow hangs down from the point it is drawn
  // at, between the two boxes.
  sprite("s_GreenArrow", 36, 22, 18, 0, 1, [](Canvas& c, int) { paint_green_arrow(c); });
}

}  // namespace slots
