/*
 * Runs a round of the machine from bet to collect, with image_index as the state. start_spin arms
 * two timers; the spin timer calls turn_reels until roleTimer reaches 0, then decide_result, which
 * sets the final reels and arms the payout timer. pay_out reads the symbols back from the reels,
 * and collect returns both buttons, the reels and roleTimer to their starting values. The coin
 * button holds the bet and the bonus timer, which this code reads and resets.
 */
#include "slots/screen/slot_play.h"

#include "battle/squad/soldier.h"
#include "engine/core/world.h"
#include "save/save_game.h"
#include "slots/screen/art_slot_screen.h"
#include "slots/screen/slot_coin.h"
#include "slots/screen/slot_screen.h"

namespace slots {
namespace {

constexpr int kFramesPerReelChange = 5;
constexpr int kFramesPerClick = 3;

void set_coin_button(eng::World& w, int frame) {
  if (o_SlotInsertCoin* coin = w.first<o_SlotInsertCoin>()) coin->image_index = frame;
}

}  // namespace

void o_SlotPlay::on_create() {
  image_index = kNoBet;
  image_speed = 0;
  instpos = soldier_under_ring(world());
  schedule.start(world().random());
}

void o_SlotPlay::on_release() {
  if (state() == kBetPlaced) {
    start_spin();
  } else if (state() == kResult) {
    collect();
  }
}

// With 20 changes, the first comes a frame after the release, the last at frame 96, the result at
// 101 and the payout at 102.
void o_SlotPlay::start_spin() {
  image_index = kSpinning;
  set_coin_button(world(), o_SlotInsertCoin::kLocked);
  alarm[kClickTimer] = 1;
  alarm[kSpinTimer] = 1;
}

void o_SlotPlay::on_alarm(int timer) {
  eng::Audio& audio = world().audio();
  switch (timer) {
    case kClickTimer:
      // The click rearms itself while reel changes remain, then ends by leaving its alarm unset.
      if (roleTimer > 0) {
        audio.play("snd_bpress01");
        alarm[kClickTimer] = kFramesPerClick;
      } else if (audio.is_playing("snd_bpress01")) {
        audio.stop("snd_bpress01");
      }
      break;
    case kSpinTimer:
      if (roleTimer > 0) {
        turn_reels();
      } else {
        decide_result();
      }
      break;
    case kPayoutTimer:
      pay_out();
      break;
    default:
      break;
  }
}

void o_SlotPlay::turn_reels() {
  roleTimer -= 1;
  const ReelSymbols s = random_symbols(world().random());
  set_reels(world(), s.reel[0], s.reel[1], s.reel[2]);
  alarm[kSpinTimer] = kFramesPerReelChange;
}

void o_SlotPlay::decide_result() {
  eng::World& w = world();
  alarm[kSpinTimer] = -1;
  const o_SlotInsertCoin* coin = w.first<o_SlotInsertCoin>();
  const bool bonus_due = coin && coin->timer <= 0;
  const double m = schedule.next_spin(w.random(), bonus_due);
  // The schedule gives a multiplier, and show_result turns it into symbols; the multiplier itself
  // is not kept for the payout.
  const ReelSymbols s = show_result(w.random(), m);
  set_reels(w, s.reel[0], s.reel[1], s.reel[2]);
  alarm[kPayoutTimer] = 1;
}

void o_SlotPlay::pay_out() {
  eng::World& w = world();
  const SlotReel* r[3] = {reel(w, 0), reel(w, 1), reel(w, 2)};
  finishedImage_1 = r[0] ? r[0]->image_index : 0;
  finishedImage_2 = r[1] ? r[1]->image_index : 0;
  finishedImage_3 = r[2] ? r[2]->image_index : 0;
  if (w.audio().is_playing("snd_rewardmix")) w.audio().stop("snd_rewardmix");
  image_index = kResult;
  // wonAmount is still 0 here, so a loss shows no win line.
  if (finishedImage_1 != finishedImage_2 || finishedImage_2 != finishedImage_3) return;
  // The reels alone decide the payout, so a loss that happens to line up
  // three symbols pays too. A soldier who is gone is paid nothing.
  battle::object_sol_idle* payer = paying_soldier(w, instpos);
  const o_SlotInsertCoin* coin = w.first<o_SlotInsertCoin>();
  if (!payer || !coin) return;
  // A bet of 30 on a symbol with a multiplier of 2 would pay 60.
  wonAmount = coin->inserted_Coins * multiplier_of(static_cast<int>(finishedImage_1));
  payer->cash += wonAmount;
  w.audio().play("snd_cashreg");
  save::SaveCashOnly(w);
}

void o_SlotPlay::collect() {
  eng::World& w = world();
  w.audio().play("snd_metalsnds");
  image_index = kNoBet;
  finishedImage_1 = finishedImage_2 = finishedImage_3 = 0;
  wonAmount = 0;
  if (o_SlotInsertCoin* coin = w.first<o_SlotInsertCoin>()) {
    coin->image_index = o_SlotInsertCoin::kReady;
    coin->inserted_Coins = 0;
    // A timer still running carries over to the next bet; one that ran out starts again.
    if (coin->timer <= 0) coin->timer = coin->maxTimer;
  }
  set_reels(w, kIdleSymbol, kIdleSymbol, kIdleSymbol);
  // With roleTimer left at 0, the next spin would skip the turning and decide at once.
  roleTimer = maxRoleTimer;
}

void o_SlotPlay::on_draw_gui(eng::Draw& d) {
  draw_in_place(d, *this);
  const eng::View& v = world().view();
  draw_play_caption(d, x - v.x, y - v.y, state());
}

void o_SlotPlay::fields(eng::FieldVisitor& v) {
  Instance::fields(v);
  v("instpos", eng::IdRef{instpos});
  v("maxRoleTimer", maxRoleTimer);
  v("roleTimer", roleTimer);
  v("playedAmt", schedule.playedAmt);
  v("winPoint", schedule.winPoint);
  v("winAmount", schedule.winAmount);
  v("wonAmount", wonAmount);
  v("finishedImage_1", finishedImage_1);
  v("finishedImage_2", finishedImage_2);
  v("finishedImage_3", finishedImage_3);
}

}  // namespace slots
