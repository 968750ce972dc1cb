#include "store/basket/basket_buttons.h"

#include "battle/hud/art_hud.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "store/catalogue/product_tiles.h"
#include "store/catalogue/products.h"
#include "store/screen/trade_screen.h"

namespace store {
namespace {

const Product* product_under(eng::World& w, const eng::Instance& button) {
  const ProductTile* tile = w.overlapping<ProductTile>(button);
  return tile ? &tile->product() : nullptr;
}

}  // namespace

// --- + and - ---

void BasketButton::on_release() {
  // A row scrolled out of the column is out of reach.
  if (!in_column(*this)) return;
  eng::World& w = world();
  image_index = 1;
  w.audio().play("snd_bpress01");
  alarm[0] = kLitFrames;
  act(w);
}

void BasketButton::on_alarm(int timer) {
  if (timer == 0) image_index = 0;
}

void BasketButton::on_draw_gui(eng::Draw& d) {
  if (in_column(*this)) TradePart::on_draw_gui(d);
}

void o_tradeadd::act(eng::World& w) {
  object_tradeframe* frame = trade_frame(w);
  const Product* p = product_under(w, *this);
  const battle::object_sol_idle* s = soldier_under_ring(w);
  if (!frame || !p || !s) return;
  const double cost = price(w, *p);
  // Too little cash: the basket stays as it is, and nothing is said.
  if (s->cash < frame->total + cost) return;
  frame->basket(*p) += p->unit;
  frame->total += cost;
}

void o_tradesub::act(eng::World& w) {
  object_tradeframe* frame = trade_frame(w);
  const Product* p = product_under(w, *this);
  if (!frame || !p || frame->basket(*p) == 0) return;
  frame->basket(*p) -= p->unit;
  frame->total -= price(w, *p);
}

void create_basket_buttons(eng::World& w, int c) {
  for (ProductTile* t : tiles_of(w, c)) {
    w.create<o_tradesub>(t->x + o_tradesub::kTileDx, t->y);
    w.create<o_tradeadd>(t->x + o_tradeadd::kTileDx, t->y);
  }
}

// --- BUY ---

void o_buy::on_press() {
  eng::World& w = world();
  image_index = 1;
  object_tradeframe* frame = trade_frame(w);
  battle::object_sol_idle* s = soldier_under_ring(w);
  // The cash is tested again at the till: it may have changed since the
  // basket was filled (a kill's reward, a coin in the slot machine, the ring
  // on another soldier), and a purchase never leaves it below 0. A basket he
  // cannot pay for stays as it is, to be thinned with the - buttons.
  refused = frame && s && s->cash < frame->total ? 1 : 0;
  if (refused == 1) return;
  w.audio().play("snd_cashreg");
  if (!frame || !s) return;
  s->cash -= frame->total;
  for (const Product& p : products()) p.kind->count_of(*s) += frame->basket(p);
}

void o_buy::on_release() {
  image_index = 0;
  if (refused == 1) {
    refused = 0;
    return;
  }
  if (object_tradeframe* frame = trade_frame(world())) frame->empty_basket();
}

void o_buy::on_draw_gui(eng::Draw& d) {
  TradePart::on_draw_gui(d);
  battle::art::hud_caption(d, view_x(), view_y(), "BUY", image_index == 0);
}

void o_buy::fields(eng::FieldVisitor& v) {
  TradePart::fields(v);
  v("refused", refused);
}

void register_basket_buttons() {
  register_basket_art();
  eng::Kinds::add<BasketButton, TradePart>("o_tradebasketbutton", {.depth = kButtonDepth});
  eng::Kinds::add<o_tradeadd, BasketButton>("o_tradeadd",
                                            {.sprite = "s_tradeadd", .depth = kButtonDepth});
  eng::Kinds::add<o_tradesub, BasketButton>("o_tradesub",
                                            {.sprite = "s_tradesub", .depth = kButtonDepth});
  eng::Kinds::add<o_buy, TradePart>("o_buy", {.sprite = "s_buy", .depth = kButtonDepth});
}

}  // namespace store
