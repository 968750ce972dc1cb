#include "store/screen/trade_screen.h"

#include <cmath>

#include "battle/hud/hud_command.h"
#include "battle/hud/joysticks.h"
#include "battle/hud/popup.h"
#include "battle/hud/press_boxes.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/files/ini.h"
#include "store/basket/basket_buttons.h"
#include "store/catalogue/category_buttons.h"
#include "store/catalogue/product_tiles.h"
#include "store/catalogue/scroll_buttons.h"
#include "store/store_button.h"

namespace store {

// --- the trade frame ---

void object_tradeframe::on_create() {
  image_index = 0;
  image_speed = 0;
  world().each<battle::o_popup>([](eng::Instance& p) { p.destroy(); });
  scroll = 0;
  empty_basket();
}

void object_tradeframe::empty_basket() {
  basket_.fill(0);
  total = 0;
}

void object_tradeframe::on_begin_step() {
  // The screen keeps to the view: when the view moves (the ring goes to
  // another soldier, the soldier switch is used) every part moves with it,
  // so no button slides out of reach, least of all the close button.
  eng::World& w = world();
  const double dx = w.view().x - origin_x(), dy = w.view().y - origin_y();
  if (dx == 0 && dy == 0) return;
  move_to(x + dx, y + dy);
  w.each<TradePart>([dx, dy](TradePart& p) { p.move_to(p.x + dx, p.y + dy); });
}

void object_tradeframe::on_step() {
  eng::World& w = world();
  // The soldier must not walk off while his player shops.
  w.each<battle::object_sol_idle>([](battle::object_sol_idle& s) { s.set_speed(0); });
  if (total <= 0) total = 0;
  const int open = open_category(w);
  w.each<ProductTile>([open](ProductTile& t) {
    if (t.product().category != open) t.destroy();
  });
}

void object_tradeframe::on_draw_gui(eng::Draw& d) {
  eng::World& w = world();
  d.sprite(sprite_index(), image_index, x - w.view().x, y - w.view().y);
  d.set_font("font_ammo");
  d.set_colour(eng::c_white);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kLeft);
  const battle::object_sol_idle* s = soldier_under_ring(w);
  if (s && s->selected == 1) {
    d.text(610, 25, eng::format_real(s->cash));
    d.text(610, 44, eng::format_real(total));
  }
  const int open = open_category(w);
  if (open < 0) return;
  d.set_halign(eng::HAlign::kCenter);
  d.text(125, 15, category(open).title);
  for (const Product* p : category_products(open)) {
    // Two lines to a row: 15 apart, so both fit the 30-pixel pitch.
    d.text_ext(125, 50 + 30 * (p->list_row - 1), price_row(w, *p), 15, -1);
  }
  d.set_halign(eng::HAlign::kLeft);
}

void object_tradeframe::fields(eng::FieldVisitor& v) {
  battle::TradeScreen::fields(v);
  v("scroll", scroll);
  v("total", total);
  for (const Product& p : products()) v(p.kind->basket, basket(p));
}

object_tradeframe* trade_frame(eng::World& w) { return w.first<object_tradeframe>(); }

// --- the backdrop and the close button ---

void o_tradebkg::on_step() { image_index = world().exists<o_tradeadd>() ? 1 : 0; }

void object_tradecancel::on_release() { close_trade_screen(world()); }

// --- opening and closing ---

void open_trade_screen(eng::World& w) {
  const double ox = w.view().x, oy = w.view().y;
  w.create<object_tradeframe>(ox + object_tradeframe::kViewX, oy + object_tradeframe::kViewY);
  w.create<o_tradebkg>(ox + o_tradebkg::kViewX, oy + o_tradebkg::kViewY);
  w.create<object_tradecancel>(ox + object_tradecancel::kViewX, oy + object_tradecancel::kViewY);
  w.create<o_tradeup>(ox + o_tradeup::kViewX, oy + o_tradeup::kViewY);
  w.create<o_tradedown>(ox + o_tradedown::kViewX, oy + o_tradedown::kViewY);
  create_category_buttons(w, ox, oy);
  w.create<o_buy>(ox + o_buy::kViewX, oy + o_buy::kViewY);
}

void close_trade_screen(eng::World& w) {
  const auto gone = [](eng::Instance& i) { i.destroy(); };
  w.each<CategoryButton>(gone);
  w.each<o_buy>(gone);
  w.each<TradeScroll>(gone);
  w.each<object_tradeframe>(gone);
  w.each<o_tradebkg>(gone);
  w.each<object_tradecancel>(gone);
  w.each<BasketButton>(gone);
  w.each<ProductTile>(gone);
  // A finger still held on the screen must lift and touch again to steer.
  w.each<battle::object_pressbox>(gone);
  w.each<battle::o_joyrothandle>(gone);
  w.each<battle::o_joymovehandle>(gone);
  w.audio().play("snd_bpress01");
  w.each<o_store>([](o_store& s) { s.image_index = 0; });
  w.each<battle::object_compcontrol>([](battle::object_compcontrol& c) { c.image_index = 0; });
}

void register_trade_screen() {
  register_trade_screen_art();
  eng::Kinds::add<TradePart>("o_tradepart", {.depth = kButtonDepth});
  eng::Kinds::add<object_tradeframe>(
      "object_tradeframe", {.sprite = "s_tradeframe", .depth = kFrameDepth, .takes_presses = true});
  eng::Kinds::bind<battle::TradeScreen, object_tradeframe>();
  eng::Kinds::add<o_tradebkg, TradePart>("o_tradebkg",
                                         {.sprite = "s_tradebkg", .depth = kBackgroundDepth});
  eng::Kinds::add<object_tradecancel, TradePart>(
      "object_tradecancel", {.sprite = "s_tradecancel", .depth = kButtonDepth});
}

}  // namespace store
