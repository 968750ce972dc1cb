/*
 * Runs the room between two days, from the turning spinners to the return to the level. The
 * controller commits the next day as soon as it is created, so both ways out only have to prepare
 * the reload and change rooms. Each STOP freezes its own spinner, and the one pressed second arms
 * the take button and removes the continue button. The take button copies the frozen results into
 * o_daysystem, which is still used after the room change, and leaves 10 frames later. A timer
 * value of -1 means idle, and the guards against repeated presses rest on that.
 */
#include "battle/day/rewards_room.h"

#include <array>
#include <cmath>
#include <string>

#include "battle/day/day_system.h"
#include "battle/day/green_glows.h"
#include "battle/rules/outer_services.h"
#include "engine/core/kinds.h"
#include "engine/core/rooms.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr const char* kLevelRoom = "rm_level01";
constexpr int kFirstRollFrames = 5;
constexpr int kRollFrames = 3;
constexpr int kSpinSoundFrames = 10;
constexpr int kLeaveFrames = 10;
constexpr int kGrantFrames = 30;  // the day cycle's reward grant, after the level is entered
// Half a sprite frame per game frame shows each gift for 2 frames, so all 13 pass in 26.
constexpr double kGiftSpin = 0.5;

// Every row equally likely; small prizes fill most rows.
constexpr std::array<double, kRewardCashRows> kCashTable = {
    50,  50,  50, 50, 50,  50,  70,  70,  70,  80,  80,  80,  80,  80,  100, 100, 100, 200,  50,
    200, 200, 50, 50, 300, 300, 300, 400, 200, 400, 500, 200, 500, 600, 700, 800, 900, 1000,
};

// The index is the gift's sprite frame and also the number stored in the day system, so the order
// here has to match both.
constexpr std::array<const char*, 13> kGiftCaptions = {
    "10 MINES",         "20 MINI MINES",    "100 RIFLE ROUNDS", "2 DROID BUGS", "5 BARBED FENCES",
    "2 WIRE FENCES",    "50 PISTOL ROUNDS", "1 HEALTH PACK",    "1 MINI NUKE",  "30 SHOTGUN SHELLS",
    "10 SNIPER ROUNDS", "2 CLAYMORES",      "1 WRENCH",
};

// The room's layout on its one screen.
constexpr double kCashX = 220, kGiftX = 564, kSpinnerY = 228, kStopY = 366;
constexpr double kTakeX = 392, kTakeY = 458, kContX = 692, kContY = 470;
constexpr double kTitleX = 392, kTitleY = 25;
constexpr double kHeadingDy = -100;

constexpr eng::Colour kDimText = eng::make_colour_rgb(150, 170, 150);
constexpr eng::Colour kGoldText = eng::make_colour_rgb(240, 200, 70);

// Stopped means an image_speed of exactly 0, which the STOP buttons set. A missing spinner counts
// as stopped, so it can't hold up the silence.
bool both_spinners_stopped(const eng::World& w) {
  const o_rewardsframe* cash = w.first<o_rewardsframe>();
  const o_giftsframe* gift = w.first<o_giftsframe>();
  return (!cash || cash->image_speed == 0) && (!gift || gift->image_speed == 0);
}

void silence_when_both_stopped(eng::World& w) {
  if (both_spinners_stopped(w)) w.audio().stop("snd_rewardmix");
}

// The day cycle loads the save again on the next entry of the level, which
// must then begin the new day: the save file is marked once more.
void prepare_return(eng::World& w) {
  w.audio().play("snd_cashreg");
  if (o_daysystem* days = w.first<o_daysystem>()) {
    days->saveloaded = 0;
    days->autoplayerselect = 0;
  }
  mark_new_day(w);
}

void remove_glows(eng::World& w) {
  w.each<o_greenlight01>([](o_greenlight01& g) { g.destroy(); });
}

// Centres the text on the point, then puts the alignment back to left and top; the cash amount is
// drawn without setting its vertical alignment and depends on that. Font, colour and alpha stay
// changed.
void label(eng::Draw& d, double lx, double ly, std::string_view text, eng::Colour colour,
           std::string_view font = "font_ammo", double scale = 1) {
  d.set_font(font);
  d.set_colour(colour);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text_transformed(lx, ly, text, scale, scale, 0);
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

}  // namespace

// Rows outside 0 to 36 give 0. Row 20 gives 200 and only row 36 gives 1000, while 50 fills 9 of
// the 37 rows and so comes up about 24% of the time.
double reward_cash_for_row(int row) {
  if (row < 0 || row >= kRewardCashRows) return 0;
  return kCashTable[static_cast<size_t>(row)];
}

const char* gift_caption(int gift) {
  if (gift < 0 || gift >= static_cast<int>(kGiftCaptions.size())) return "";
  return kGiftCaptions[static_cast<size_t>(gift)];
}

// --- controller ---

void o_daycomp_controller::on_create() {
  image_index = 0;
  image_speed = 0;
  // The next day is committed on entering: a game closed here goes on with
  // the next day, without the reward. The save file is marked before the day
  // file moves on, so a crash between the two repeats a day, never skips one.
  eng::World& w = world();
  // Day 4 becomes day 5 here, before either spinner has stopped. Without a day system nothing is
  // committed.
  if (const o_daysystem* days = w.first<o_daysystem>()) start_next_day(w, days->day + 1);
}

void o_daycomp_controller::on_step() {
  const eng::World& w = world();
  // The timer is set only when idle. Setting it in every step would keep pushing it back and the
  // sound would never play; once it has fired, the next step sets it again while a spinner turns.
  if (w.exists<o_rewardsframe>() && !both_spinners_stopped(w) && alarm[1] == -1) {
    alarm[1] = kSpinSoundFrames;
  }
}

void o_daycomp_controller::on_alarm(int timer) {
  if (timer == 1) world().audio().play("snd_rewardmix");
}

// --- spinners ---

void o_rewardsframe::on_create() {
  CashAmount = 0;
  image_speed = 1;
  // The amount stays at 0 for the first 5 frames, then changes every 3.
  alarm[0] = kFirstRollFrames;
}

void o_rewardsframe::on_alarm(int timer) {
  if (timer != 0) return;
  const auto row = world().random().integer(0, kRewardCashRows - 1);
  CashAmount = reward_cash_for_row(static_cast<int>(row));
  // Setting itself again keeps the roll going; the STOP button ends it by putting this timer to
  // -1.
  alarm[0] = kRollFrames;
}

void o_rewardsframe::on_draw(eng::Draw& d) {
  draw_self(d);
  d.set_font("font_Acme");
  d.set_colour(eng::c_lime);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.text_ext_transformed(x, y - 50, std::to_string(static_cast<long>(CashAmount)), 10, 300, 2, 2,
                         0);
  d.set_halign(eng::HAlign::kLeft);
  label(d, x, y + kHeadingDy, "CASH PRIZE", kGoldText);
}

void o_rewardsframe::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("CashAmount", CashAmount);
}

void o_giftsframe::on_create() {
  image_index = 0;
  image_speed = kGiftSpin;
}

void o_giftsframe::on_draw(eng::Draw& d) {
  draw_self(d);
  label(d, x, y + kHeadingDy, "GIFT", kGoldText);
  // The index is fractional while the spinner turns, so it is rounded down: 3.5 shows entry 3, the
  // 2 DROID BUGS.
  label(d, x, y + 56, gift_caption(static_cast<int>(std::floor(image_index))),
        image_speed == 0 ? eng::c_lime : kDimText);
}

// --- STOP buttons ---

void o_rewardstop::on_create() {
  image_index = 0;
  image_speed = 0;
}

void o_rewardstop::on_press() {
  eng::World& w = world();
  // Only the first press acts on the spinner. Frame 1 then doubles as the record by which the
  // other STOP knows that it came second.
  if (image_index == 0) {
    image_index = 1;
    w.each<o_rewardsframe>([&w](o_rewardsframe& cash) {
      w.audio().play("snd_fusion1");
      cash.image_speed = 0;
      cash.alarm[0] = -1;  // the amount shown is the prize
      w.create<o_greenlight01>(cash.x, cash.y);
    });
    const o_giftstop* other = w.first<o_giftstop>();
    if (other && other->image_index == 1) scr_ChangeDeliveryButtonImage(w);
  }
  silence_when_both_stopped(w);
}

void o_rewardstop::on_draw(eng::Draw& d) {
  draw_self(d);
  label(d, x, y, image_index == 0 ? "STOP" : "STOPPED", image_index == 0 ? eng::c_white : kDimText,
        "font_Acme", 0.8);
}

void o_giftstop::on_create() {
  image_index = 0;
  image_speed = 0;
}

void o_giftstop::on_press() {
  eng::World& w = world();
  if (image_index == 0) {
    image_index = 1;
    w.each<o_giftsframe>([&w](o_giftsframe& gift) {
      w.audio().play("snd_fusion1");
      gift.image_speed = 0;
      // Drops the half frame so that picture, caption and recorded gift agree: 7.5 becomes 7, the
      // health pack.
      gift.image_index = std::floor(gift.image_index);
      w.create<o_greenlight01>(gift.x, gift.y);
    });
    const o_rewardstop* other = w.first<o_rewardstop>();
    if (other && other->image_index == 1) scr_ChangeDeliveryButtonImage(w);
  }
  silence_when_both_stopped(w);
}

void o_giftstop::on_draw(eng::Draw& d) {
  draw_self(d);
  label(d, x, y, image_index == 0 ? "STOP" : "STOPPED", image_index == 0 ? eng::c_white : kDimText,
        "font_Acme", 0.8);
}

// Reached once per pair of buttons, since a STOP calls it only on its own first press and only
// when the other is already pressed.
void scr_ChangeDeliveryButtonImage(eng::World& world) {
  o_TakeRewardButton* take = world.first<o_TakeRewardButton>();
  if (take) take->image_index = o_TakeRewardButton::kCollectFrame;
  world.each<o_daycomp_cont>([](o_daycomp_cont& c) { c.destroy(); });
  if (take) world.create<o_greenLightEffect>(take->x, take->y);
}

// --- take and continue ---

void o_TakeRewardButton::on_create() {
  image_index = 0;
  image_speed = 0;
}

void o_TakeRewardButton::on_release() {
  if (image_index != kCollectFrame || alarm[0] != -1) return;
  alarm[0] = 1;
  world().audio().play("snd_Wrench");
}

void o_TakeRewardButton::on_alarm(int timer) {
  eng::World& w = world();
  if (timer == 0) {
    remove_glows(w);
    if (o_daysystem* days = w.first<o_daysystem>()) {
      const o_rewardsframe* cash = w.first<o_rewardsframe>();
      const o_giftsframe* gift = w.first<o_giftsframe>();
      days->rew = cash ? cash->CashAmount : 0;
      days->gift = gift ? std::floor(gift->image_index) : 0;
      days->rewtaken = 1;
      days->gifttaken = 1;
    }
    prepare_return(w);
    // A second release during the wait runs this branch again with the same values, as both
    // spinners stand still, but the guard keeps the leave timer from starting over.
    if (alarm[1] == -1) alarm[1] = kLeaveFrames;
  } else if (timer == 1) {
    w.goto_room(kLevelRoom);
    // Only the take button starts this timer; leaving by the continue button sets neither it nor
    // the taken flags.
    if (o_daysystem* days = w.first<o_daysystem>()) days->alarm[0] = kGrantFrames;
  }
}

void o_TakeRewardButton::on_draw(eng::Draw& d) {
  draw_self(d);
  const bool ready = image_index == kCollectFrame;
  label(d, x, y, "TAKE REWARD", ready ? eng::c_white : kDimText, "font_Acme", 0.85);
}

void o_daycomp_cont::on_create() {
  image_index = 0;
  image_speed = 0;
}

void o_daycomp_cont::on_press() {
  world().audio().play("snd_Wrench");
  if (alarm[0] == -1) alarm[0] = 1;
}

void o_daycomp_cont::on_alarm(int timer) {
  eng::World& w = world();
  if (timer == 0) {
    remove_glows(w);
    // Here the check comes before prepare_return, so a repeated press during the wait does not
    // mark the new day again.
    if (alarm[1] != -1) return;
    alarm[1] = kLeaveFrames;
    prepare_return(w);
  } else if (timer == 1) {
    w.goto_room(kLevelRoom);
  }
}

void o_daycomp_cont::on_draw(eng::Draw& d) {
  draw_self(d);
  label(d, x, y, "CONTINUE", kDimText);
}

// --- the room ---

void register_rewards_room() {
  using eng::Kinds;
  // Lower depths lie in front: the background at 100, the spinners at -900, the buttons at -910.
  // The glow at -890 therefore shows from behind a spinner.
  Kinds::add<o_daycomp_controller>("o_daycomp_controller",
                                   {.sprite = "s_daycomp_bkg", .depth = 100});
  Kinds::add<o_rewardsframe>("o_rewardsframe", {.sprite = "s_rewardsframe", .depth = -900});
  Kinds::add<o_giftsframe>("o_giftsframe", {.sprite = "s_giftsframe", .depth = -900});
  Kinds::add<o_rewardstop>("o_rewardstop", {.sprite = "s_rewardstop", .depth = -910});
  Kinds::add<o_giftstop>("o_giftstop", {.sprite = "s_rewardstop", .depth = -910});
  Kinds::add<o_TakeRewardButton>("o_TakeRewardButton",
                                 {.sprite = "s_TakeRewardButton", .depth = -910});
  Kinds::add<o_daycomp_cont>("o_daycomp_cont", {.sprite = "s_daycomp_cont", .depth = -910});

  eng::RoomDef room;
  room.name = kRewardsRoom;
  room.background = eng::make_colour_rgb(16, 22, 18);
  room.build = [](eng::World& w) {
    // Created first, so the next day is committed before there is a button to press.
    w.create<o_daycomp_controller>(0, 0);
    // The title comes with the front end's title text, which knows this room.
    if (const eng::KindId title = Kinds::find("o_Inst_TitleControl"); title != eng::kNoKind) {
      w.create(title, kTitleX, kTitleY);
    }
    w.create<o_rewardsframe>(kCashX, kSpinnerY);
    w.create<o_giftsframe>(kGiftX, kSpinnerY);
    w.create<o_rewardstop>(kCashX, kStopY);
    w.create<o_giftstop>(kGiftX, kStopY);
    w.create<o_TakeRewardButton>(kTakeX, kTakeY);
    w.create<o_daycomp_cont>(kContX, kContY);
  };
  eng::Rooms::add(std::move(room));
}

}  // namespace battle
