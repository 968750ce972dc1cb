/*
 * Carries cash from the soldier picked at creation into the bet and puts PLAY into its bet-placed
 * state. PLAY in turn locks this button for the spin, then readies it and clears the bet on
 * collect. The payer is kept as an id and looked up at each use, so betting stops once that
 * soldier is gone.
 */
#include "slots/screen/slot_coin.h"

#include <string>

#include "battle/squad/soldier.h"
#include "engine/core/world.h"
#include "engine/files/ini.h"
#include "save/save_game.h"
#include "slots/screen/art_slot_screen.h"
#include "slots/screen/slot_play.h"
#include "slots/screen/slot_screen.h"

namespace slots {

void o_SlotInsertCoin::on_create() {
  image_index = kReady;
  image_speed = 0;
  instpos = soldier_under_ring(world());
}

void o_SlotInsertCoin::on_press() {
  eng::World& w = world();
  battle::object_sol_idle* payer = paying_soldier(w, instpos);
  // A refusal says nothing: the coin simply does not go in.
  if (!payer || payer->cash < kCoin || state() != kReady) return;
  image_index = kPressed;
  alarm[0] = kPressedFrames;
  w.audio().play("snd_bpress01");
  payer->cash -= kCoin;
  inserted_Coins += kCoin;
  if (o_SlotPlay* play = w.first<o_SlotPlay>()) play->image_index = o_SlotPlay::kBetPlaced;
  // Runs after the cash has changed, so the save holds the reduced amount.
  save::SaveCashOnly(w);
}

void o_SlotInsertCoin::on_alarm(int which) {
  // A spin that started meanwhile keeps the button locked.
  if (which == 0 && state() == kPressed) image_index = kReady;
}

void o_SlotInsertCoin::on_draw_gui(eng::Draw& d) {
  eng::World& w = world();
  const eng::View& v = w.view();
  draw_in_place(d, *this);
  draw_coin_caption(d, x - v.x, y - v.y, state());
  if (const o_SlotBkg* bkg = w.first<o_SlotBkg>()) {
    const battle::object_sol_idle* payer = paying_soldier(w, instpos);
    const o_SlotPlay* play = w.first<o_SlotPlay>();
    SlotReadouts r;
    r.bet = eng::format_real(inserted_Coins);
    r.cash = payer ? eng::format_real(payer->cash) : "--";
    if (play && play->wonAmount > 0) r.won = eng::format_real(play->wonAmount);
    draw_slot_readouts(d, bkg->x - v.x, bkg->y - v.y, r);
  }
  // The bonus countdown runs here in the draw event, one per call, and stops at 0, which
  // decide_result reads as a bonus due.
  timer = timer > 0 ? timer - 1 : 0;
}

void o_SlotInsertCoin::fields(eng::FieldVisitor& v) {
  Instance::fields(v);
  v("instpos", eng::IdRef{instpos});
  v("inserted_Coins", inserted_Coins);
  v("maxTimer", maxTimer);
  v("timer", timer);
}

}  // namespace slots
