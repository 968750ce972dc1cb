#include "frontend/story/drag_scroll.h"

#include <array>
#include <cmath>

#include "battle/hud/press_boxes.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "frontend/pause/pause_menu.h"

namespace frontend {
namespace {

constexpr double kChaserSpeed = 10;
constexpr double kSame = 1e-6;  // the one tolerance for comparing positions

// The pages the backdrop moves, in the order it handles them.
constexpr std::array kPageKinds = {"o_storypage", "o_howtoplay_pg", "o_weaps_pg", "o_gui_pg"};

bool differ(double a, double b) { return std::abs(a - b) > kSame; }

}  // namespace

bool finger_inside(const eng::Instance& in, const eng::Finger& f) {
  const eng::Box b = in.bbox();
  return f.x >= b.left && f.x <= b.right && f.y >= b.top && f.y <= b.bottom;
}

void o_menu_blkbkg::on_step() {
  start_drag();
  scroll_pages();
  if (world().exists<o_ingame_des>()) keep_press_box();
}

// The press box stays where finger 0 went down (or, with an in-game marker,
// where it stood at the end of the last step), so a drag begins once the
// finger has left the press box's box; a tap that does not move begins none.
void o_menu_blkbkg::start_drag() {
  eng::World& w = world();
  const eng::Finger& f = w.input().finger(0);
  battle::object_pressbox* box = w.first<battle::object_pressbox>();
  if (!box || w.exists<o_mbox>() || !f.down) return;
  if (w.overlapping<o_menu_blkbkg>(*box) && !finger_inside(*box, f)) {
    w.create<o_mbox>(box->x, box->y);
  }
}

// The chaser moves only after the step, so at most one way acts in a step.
void o_menu_blkbkg::scroll_pages() {
  eng::World& w = world();
  const eng::Finger& f = w.input().finger(0);
  for (const char* name : kPageKinds) {
    const eng::KindId kind = eng::Kinds::find(name);
    if (kind == eng::kNoKind) continue;
    for (eng::Instance* in : std::vector<eng::Instance*>(w.list(kind))) {
      o_mbox* chaser = w.first<o_mbox>();
      if (!chaser || !differ(f.y, chaser->y)) continue;
      auto& page = static_cast<ScrollPage&>(*in);
      if (chaser->start == 1) {
        chaser->motion_set(eng::point_direction(chaser->x, chaser->y, f.x, f.y), kChaserSpeed);
        if (f.y < chaser->y) {
          if (page.y > y - page.scroll_reach()) page.y -= ScrollPage::kStep;
        } else if (differ(page.y, page.ystart)) {
          page.y += ScrollPage::kStep;
        }
      }
    }
  }
}

// Outside the menus no controller keeps a press box, so the backdrop keeps
// one under finger 0 itself, and none over a close button.
void o_menu_blkbkg::keep_press_box() {
  eng::World& w = world();
  const eng::Finger& f = w.input().finger(0);
  if (f.down && !w.exists<battle::object_pressbox>()) w.create<battle::object_pressbox>(f.x, f.y);
  if (f.down) {
    w.each<battle::object_pressbox>([&f](eng::Instance& b) { b.move_to(f.x, f.y); });
  } else {
    w.each<battle::object_pressbox>([](eng::Instance& b) { b.destroy(); });
  }
  w.each<battle::object_pressbox>([&w](eng::Instance& b) {
    if (w.overlapping<o_menu_close>(b)) b.destroy();
  });
}

void o_mbox::on_step() {
  eng::World& w = world();
  const bool inside = finger_inside(*this, w.input().finger(0));
  start = inside ? 0 : 1;
  if (inside) set_speed(0);
  if (!w.exists<battle::object_pressbox>()) destroy();
}

void o_mbox::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("start", start);
}

void register_drag_scroll() {
  using eng::Kinds;
  Kinds::add<o_menu_blkbkg>("o_menu_blkbkg",
                            {.sprite = "s_menu_blkbkg", .depth = -50, .takes_presses = true});
  Kinds::add<o_mbox>("o_mbox", {.sprite = "s_mbox", .visible = false});
  Kinds::add<o_ingame_des>("o_ingame_des", {.visible = false});
}

}  // namespace frontend
