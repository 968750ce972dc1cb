#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The centre of the view, where the screens over the level stand.
inline constexpr double kViewCentreX = 392, kViewCentreY = 256;

// The day card: opens each day at the view's centre. Its frame is its state:
// 0 waiting, 1 ready to be tapped away. Timer 0 makes it ready. From day 2
// on its creation makes the start-of-day save.
class o_dayframe : public eng::Instance {
 public:
  static constexpr int kWaitFrames = 50;

  void on_create() override;
  void on_alarm(int timer) override;
  void on_step() override;
  void on_release() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// The day-end card, shown from the day's last kill: it stops the soldiers and
// closes the open panels; a tap saves and, 30 frames later (timer 0), leads
// to the rewards room.
class o_dayendcont : public eng::Instance {
 public:
  static constexpr int kLeaveFrames = 30;

  void on_create() override;
  void on_step() override;
  void on_release() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// The number the day card shows: the days left, counting the current one, as
// a countdown (-100 on day 1, -1 on day 100).
long day_card_number(double day);

void register_day_cards();

}  // namespace battle
