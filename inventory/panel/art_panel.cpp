// The open inventory's look: a dark translucent column with one slot per row
// of the page and a coloured edge per page; arrow plates for paging and
// scrolling; plates for CANCEL, PLACE and the strip between them.

#include "inventory/panel/art_panel.h"

#include <array>

#include "battle/hud/art_hud.h"
#include "inventory/kinds/item_kinds.h"
#include "inventory/panel/inv_cell.h"

namespace inventory {
namespace {

using battle::art::faded;
using battle::art::rgb;
using eng::Canvas;
using eng::Rgba;

constexpr int kColumnW = 64, kColumnH = 790;
constexpr double kColumnOriginY = 405;  // the panel's position within its picture

void paint_column(Canvas& c, int page) {
  namespace art = battle::art;
  // Clearing first leaves the area outside the rounded corners transparent.
  c.clear(art::kClear);
  const Rgba accent = page_accent(page);
  art::rounded_rect(c, 1, 1, kColumnW - 2, kColumnH - 2, 10, art::kPlate);
  art::rounded_rect(c, 3, 3, 4, kColumnH - 6, 2, faded(accent, 220));
  art::rounded_rect(c, kColumnW - 7, 3, 4, kColumnH - 6, 2, faded(accent, 220));
  for (const ItemKind* k : page_kinds(page)) {
    // Row offsets are relative to the panel's position, so they are shifted by the origin: a row
    // at offset 0 gets a slot from y 375 to 435. Only rows holding a kind of this page receive
    // one.
    const double cy = kColumnOriginY + row_offset(k->row);
    art::rounded_rect(c, 6, cy - 30, kColumnW - 12, 60, 8, faded(accent, 40));
  }
}

// An arrow plate pointing along (dx, dy).
void paint_arrow(Canvas& c, int w, int h, double dx, double dy, bool lit) {
  namespace art = battle::art;
  art::hud_plate(c, w, h, art::kAccentInv, lit);
  const Rgba ink = lit ? rgb(40, 24, 6) : art::kAccentInv;
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.3;
  // (px, py) is the direction turned by 90 degrees and spreads the two back corners. On a 44 by 34
  // plate r is 10.2, so pointing right puts the tip at (32.2, 17) and the corners at (11.8, 27.2)
  // and (11.8, 6.8). The direction must have length 1, or the arrow's size changes.
  const double px = -dy, py = dx;
  c.fill_polygon({cx + dx * r, cy + dy * r, cx - dx * r + px * r, cy - dy * r + py * r,
                  cx - dx * r - px * r, cy - dy * r - py * r},
                 ink);
}

}  // namespace

eng::Rgba page_accent(int page) {
  static constexpr std::array<Rgba, kPageCount> kAccents = {
      rgb(235, 90, 70),   rgb(200, 150, 90), rgb(120, 190, 255), rgb(255, 140, 40),
      rgb(150, 230, 120), rgb(240, 210, 90), rgb(200, 200, 210)};
  // Pages past the end wrap round, kPageCount giving the first colour again. Negatives are caught
  // before the remainder, which would keep their sign and become a huge index in the cast.
  return kAccents[static_cast<size_t>(page < 0 ? 0 : page % kPageCount)];
}

void register_panel_art() {
  namespace art = battle::art;
  // One frame per page: the frame number reaches paint_column as the page, so a frame is chosen by
  // page number.
  art::sprite("sprite_inv_frame", kColumnW, kColumnH, kColumnW / 2.0, kColumnOriginY, kPageCount,
              paint_column);
  // Each size appears in both the sprite and its painter and the origin is half of it; the three
  // must change together.
  art::sprite("sprite_inv_scrollright", 44, 34, 22, 17, 2,
              [](Canvas& c, int f) { paint_arrow(c, 44, 34, 1, 0, f == 1); });
  art::sprite("sprite_inv_scrollleft", 44, 34, 22, 17, 2,
              [](Canvas& c, int f) { paint_arrow(c, 44, 34, -1, 0, f == 1); });
  art::sprite("sprite_inv_scrollup", 40, 50, 20, 25, 2,
              [](Canvas& c, int f) { paint_arrow(c, 40, 50, 0, -1, f == 1); });
  art::sprite("sprite_inv_scrolldown", 40, 50, 20, 25, 2,
              [](Canvas& c, int f) { paint_arrow(c, 40, 50, 0, 1, f == 1); });
  art::sprite("s_cancelitem", 88, 56, 44, 28, 2,
              [](Canvas& c, int f) { art::hud_plate(c, 88, 56, art::kAccentFire, f == 1); });
  art::sprite("sprite_placebtn", 88, 56, 44, 28, 2,
              [](Canvas& c, int f) { art::hud_plate(c, 88, 56, art::kAccentStore, f == 1); });
  // A single frame, so the painter ignores its number; both strips are centred on x = 20, the
  // origin.
  art::sprite("s_plcenter", 40, 74, 20, 37, 1, [](Canvas& c, int) {
    c.clear(art::kClear);
    art::rounded_rect(c, 12, 0, 16, 74, 6, art::kPlate);
    art::rounded_rect(c, 17, 4, 6, 66, 3, faded(art::kAccentInv, 160));
  });
}

}  // namespace inventory
