#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace eng {
class World;
}

namespace battle {

// The day-completed rewards room: entering it commits the next day; a cash
// spinner and a gift spinner turn until the player stops them; the take
// button then records the reward in the day cycle and returns to the level,
// where the day cycle grants it. The continue button leaves without one.
inline constexpr const char* kRewardsRoom = "rm_daycompleted";

// The room's controller. Its creation writes the new-day mark and day + 1;
// timer 1 restarts the spinning sound every 10 frames while a spinner turns.
class o_daycomp_controller : public eng::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

// The cash spinner: timer 0 rolls `CashAmount` from the cash table every 3
// frames until its STOP button stops it.
class o_rewardsframe : public eng::Instance {
 public:
  double CashAmount = 0;

  void on_create() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;
};

// The gift spinner: one frame per gift (0 to 12), turning at half a frame a
// game frame; the gift won is the whole frame it stops on.
class o_giftsframe : public eng::Instance {
 public:
  void on_create() override;
  void on_draw(eng::Draw& d) override;
};

// The two STOP buttons: frame 0 before their press, 1 after.
class o_rewardstop : public eng::Instance {
 public:
  void on_create() override;
  void on_press() override;
  void on_draw(eng::Draw& d) override;
};
class o_giftstop : public eng::Instance {
 public:
  void on_create() override;
  void on_press() override;
  void on_draw(eng::Draw& d) override;
};

// The take button: frame 0 inactive, 2 once both spinners stand (collect).
// Timer 0 records the reward, timer 1 leaves for the level.
class o_TakeRewardButton : public eng::Instance {
 public:
  static constexpr double kCollectFrame = 2;

  void on_create() override;
  void on_release() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw& d) override;
};

// The continue button: back to the level without a reward. Removed once both
// spinners stand.
class o_daycomp_cont : public eng::Instance {
 public:
  void on_create() override;
  void on_press() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw& d) override;
};

// The take button turns to its collect state and the continue button goes:
// called by the STOP pressed second.
void scr_ChangeDeliveryButtonImage(eng::World& world);

// The cash prize of a row of the cash table (0 to 36).
double reward_cash_for_row(int row);
inline constexpr int kRewardCashRows = 37;

// The name and amount of a gift (0 to 12) as the gift spinner shows it.
const char* gift_caption(int gift);

void register_rewards_room();

}  // namespace battle
