/*
 * Makes, finds and draws the rows of the open category. A product's index chooses its tile class
 * at compile time, and a table of makers turns that back into a choice at run time. Each tile
 * lights itself from the trade frame's basket, while the category's first tile draws the icons and
 * counts for all rows in the column. The basket buttons share in_column and tiles_of, so they
 * appear and react exactly where the rows do.
 */
#include "store/catalogue/product_tiles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/sprites.h"
#include "store/catalogue/category_buttons.h"
#include "store/screen/trade_screen.h"

namespace store {
namespace {

// The icon of a product is its kind's inventory cell picture, so a kind
// looks the same in the store as in the soldier's pack.
eng::SpriteId icon_of(const Product& p) {
  // kNoSprite is a valid answer, for a kind without a cell, so the value one below it marks an
  // icon not looked up yet. The first answer is kept for the whole run.
  static std::array<eng::SpriteId, kProductCount> ids = [] {
    std::array<eng::SpriteId, kProductCount> a;
    a.fill(eng::kNoSprite - 1);
    return a;
  }();
  eng::SpriteId& id = ids[static_cast<size_t>(p.index)];
  if (id == eng::kNoSprite - 1) {
    const eng::KindId cell = p.kind->cell_kind();
    id = cell == eng::kNoKind ? eng::kNoSprite
                              : eng::Sprites::find(eng::Kinds::get(cell).defaults.sprite);
  }
  return id;
}

}  // namespace

const Product& ProductTile::product() const { return products()[0]; }

// Turns a part's height into a row number: 73 below the origin is row 1 and shown, one pitch
// higher is row 0 and hidden. The half-row margins keep a fractional position from flickering at
// the limits.
bool in_column(const eng::Instance& part) {
  const object_tradeframe* frame = part.world().first<object_tradeframe>();
  const double oy = frame ? frame->origin_y() : part.world().view().y;
  const double row = (part.y - oy) / ProductTile::kRowPitch;
  return row > 0.5 && row < kShownRows + 0.5;
}

// Reading the basket every step means +, - and BUY need not tell the tile about a change.
void ProductTile::on_step() {
  object_tradeframe* frame = trade_frame(world());
  image_index = frame && frame->basket(product()) > 0 ? 1 : 0;
}

void ProductTile::on_draw_gui(eng::Draw& d) {
  eng::World& w = world();
  if (in_column(*this)) {
    TradePart::on_draw_gui(d);
    d.set_font("font_default");
    d.set_colour(eng::make_colour_rgb(235, 240, 245));
    d.set_alpha(1);
    d.set_halign(eng::HAlign::kCenter);
    d.text(view_x() + 50, view_y() + 15, short_name(product()));
    d.set_halign(eng::HAlign::kLeft);
  }
  // This stands outside the test above because the first tile must go on drawing the other rows
  // after it has itself scrolled out.
  if (product().tile_row != 1 || open_category(w) != product().category) return;
  object_tradeframe* frame = trade_frame(w);
  d.set_font("font_ammo");
  d.set_colour(eng::c_white);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kLeft);
  for (ProductTile* t : tiles_of(w, product().category)) {
    if (!in_column(*t)) continue;
    const Product& p = t->product();
    const double tx = t->view_x(), ty = t->view_y();
    if (const eng::SpriteId icon = icon_of(p); icon != eng::kNoSprite)
      d.sprite(icon, 0, tx - 60, ty);
    const double count = frame ? frame->basket(p) : 0;
    d.text(tx - 94, ty - 32, std::to_string(std::lround(count)));
  }
}

std::vector<ProductTile*> tiles_of(eng::World& w, int c) {
  std::vector<ProductTile*> out;
  for (ProductTile* t : w.all<ProductTile>()) {
    if (t->product().category == c) out.push_back(t);
  }
  // The order instances are listed in need not be row order, so it is set here.
  std::stable_sort(out.begin(), out.end(), [](const ProductTile* a, const ProductTile* b) {
    return a->product().tile_row < b->product().tile_row;
  });
  return out;
}

namespace {

using Maker = eng::Instance* (*)(eng::World&, double, double);

// Gives every tile class a plain function of one signature, so that they fit in one array.
template <int I>
eng::Instance* make_tile(eng::World& w, double px, double py) {
  return w.create<ProductTileOf<I>>(px, py);
}

template <int... I>
constexpr std::array<Maker, sizeof...(I)> makers(std::integer_sequence<int, I...>) {
  return {&make_tile<I>...};
}

// The names and rows come from products(), so registering builds the catalogue and needs the item
// kinds to be available by then.
template <int... I>
void add_tiles(std::integer_sequence<int, I...>) {
  (eng::Kinds::add<ProductTileOf<I>, ProductTile>(
       products()[I].kind->store_tile,
       {.sprite = "s_tradetile",
        .depth = products()[I].tile_row == 1 ? kFirstTileDepth : kTileDepth}),
   ...);
}

}  // namespace

// An unknown category has no products and creates nothing. Row 5 lands at oy + 365.
void create_tiles(eng::World& w, int c, double ox, double oy) {
  static constexpr auto kMakers = makers(std::make_integer_sequence<int, kProductCount>{});
  for (const Product* p : category_products(c)) {
    kMakers[static_cast<size_t>(p->index)](w, ox + ProductTile::kViewX,
                                           oy + ProductTile::kRowPitch * p->tile_row);
  }
}

void register_product_tiles() {
  eng::Kinds::add<ProductTile, TradePart>("o_tradetile",
                                          {.sprite = "s_tradetile", .depth = kTileDepth});
  add_tiles(std::make_integer_sequence<int, kProductCount>{});
}

}  // namespace store
