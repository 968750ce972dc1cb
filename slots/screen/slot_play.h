#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"
#include "slots/screen/win_schedule.h"

namespace slots {

// The PLAY button and the machine's state, its frame: 0 no bet, 1 bet placed,
// 2 spinning, 3 result shown. A release in 1 spins, a release in 3 collects.
//
// Timers: 0 the click of the turning reels, 1 the spin (the reels change every
// 5 frames, 20 times, then the result), 2 the payout a frame after the result.
class o_SlotPlay : public eng::Instance {
 public:
  static constexpr int kNoBet = 0, kBetPlaced = 1, kSpinning = 2, kResult = 3;
  enum Timer { kClickTimer = 0, kSpinTimer = 1, kPayoutTimer = 2 };

  eng::Id instpos = eng::noone;  // the paying soldier
  double maxRoleTimer = 20;      // reel changes in one spin
  double roleTimer = 20;         // reel changes still to come; 0 once decided
  WinSchedule schedule;          // playedAmt, winPoint, winAmount
  double wonAmount = 0;          // cash paid on the result shown
  double finishedImage_1 = 0, finishedImage_2 = 0, finishedImage_3 = 0;

  int state() const { return static_cast<int>(image_index); }

  void on_create() override;
  void on_release() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;

 private:
  void start_spin();
  void turn_reels();
  void decide_result();
  void pay_out();
  void collect();
};

}  // namespace slots
