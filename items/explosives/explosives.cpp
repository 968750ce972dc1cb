/*
 * Gives each placed explosive its placement settings and its named fields, and registers these
 * kinds with the engine, together with what they spawn and the buttons that work them. Each
 * placement() builds one constant Placement on its first call and returns a reference to it from
 * then on, so the instances of a kind share it. Each fields() override visits the base's fields
 * before its own. register_explosives() ties every class to a name, a sprite and a depth, and
 * finishes by calling register_timer_panel().
 */
#include "items/explosives/explosives.h"

#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/depths.h"
#include "items/explosives/timer_panel.h"

namespace items {
namespace {

constexpr int kStickBombDepth = -1;  // until a zombie carries it
// The C4 button and the timer panel stand among the HUD's buttons.
constexpr int kHudButtonDepth = -104;

// Covers the kinds that differ only in their flag and, at times, their install: the ring offset is
// 50 and whatever is not named here keeps Placement's default. A kind that needs another offset,
// touch rule or blocking set writes out its own Placement instead.
constexpr Placement charge(const char* flag, Install install = Install::kStandard) {
  return Placement{.install_flag = flag, .ring_offset = 50, .install = install};
}

}  // namespace

const Placement& object_it_gas::placement() const {
  // Written out because charge() has no way to pass the 47 offset, the touch distance or the gas
  // blocking set. Being static, it outlives the call, which the returned reference depends on.
  static const Placement p{.install_flag = "deductgas",
                           .ring_offset = 47,
                           .touch_distance = 20,
                           .blocking = BlockingSet::kGas};
  return p;
}
void object_it_gas::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  // The string is the name the visitor is given, separate from the C++ member, so renaming one
  // does not rename the other.
  v("life", life);
}

const Placement& object_it_C4::placement() const {
  static const Placement p = charge("deductC4");
  return p;
}
void object_it_C4::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v("C4_number", C4_number);
}

const Placement& object_it_TimerC4::placement() const {
  static const Placement p = charge("deductTimerC4");
  return p;
}
void object_it_TimerC4::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  // The limit and the step are held by each charge, not by the panel: the plus and minus buttons
  // read them from the charge they act on, so two charges can count differently.
  v("TimerAmount", TimerAmount);
  v("timerLimit", timerLimit);
  v("add_Sub_Amount", add_Sub_Amount);
  v("TimerStarted", TimerStarted);
}
const Placement& object_it_DominoC4::placement() const {
  static const Placement p = charge("deductDominoC4");
  return p;
}
void object_it_DominoC4::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v("Number", Number);
}

const Placement& object_it_ExpShooter::placement() const {
  static const Placement p = charge("deductExpShooter");
  return p;
}
void object_it_ExpShooter::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v("life", life);
  // Fired is the lock between volleys: firing sets it to 1 and an alarm puts it back to 0 after 50
  // frames.
  v("Fired", Fired);
}

const Placement& object_it_StickBomb::placement() const {
  static const Placement p = charge("deductStickbomb");
  return p;
}
void object_it_StickBomb::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  // The target is the id of another instance, so it goes to the visitor wrapped as an IdRef and
  // not as a plain number.
  v("target", eng::IdRef{target});
}

const Placement& object_it_FireRocket::placement() const {
  static const Placement p = charge("deductFireRocket", Install::kDustGears);
  return p;
}
const Placement& object_it_DemoStick::placement() const {
  static const Placement p = charge("deductDemoStick", Install::kGearsOnly);
  return p;
}

const Placement& object_it_DemoDetonator::placement() const {
  // The touch rule is what keeps this one from using charge(); offset and install could have gone
  // through it.
  static const Placement p{.install_flag = "deductDemoDetonator",
                           .ring_offset = 50,
                           .touch = TouchRule::kRingOverlapAny,
                           .install = Install::kGearsOnly};
  return p;
}
void object_it_DemoDetonator::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v("life", life);
}

const Placement& object_it_DemoWire::placement() const {
  // Blocking is kNone here, where charge() would leave the default set.
  static const Placement p{.install_flag = "deductDemoWire",
                           .ring_offset = 50,
                           .blocking = BlockingSet::kNone,
                           .install = Install::kGearsOnly};
  return p;
}
const Placement& object_it_GunPowder::placement() const {
  static const Placement p = charge("deductGunPowder", Install::kDustOnly);
  return p;
}

void register_explosives() {
  using battle::o_itemscollision;
  using battle::o_smallcollision;
  using eng::Kinds;
  // The second type is the collision class the kind is registered under; overlap tests for
  // o_itemscollision, such as those of the rocket and the thrown bombs, look for placed items
  // through it. The wire and the gunpowder go under o_smallcollision instead, matching their
  // PlacedItem base.
  Kinds::add<object_it_gas, o_itemscollision>("object_it_gas", standing("s_it_gas"));
  Kinds::add<object_it_C4, o_itemscollision>("object_it_C4", on_floor("s_it_C4"));
  Kinds::add<object_it_TimerC4, o_itemscollision>("object_it_TimerC4", on_floor("s_it_TimerC4"));
  Kinds::add<object_it_DominoC4, o_itemscollision>("object_it_DominoC4", on_floor("s_it_DominoC4"));
  Kinds::add<object_it_ExpShooter, o_itemscollision>("object_it_ExpShooter",
                                                     standing("s_it_ExpShooter"));
  // The zombie pass finds the sticky bomb through its stand-in.
  Kinds::add<object_it_StickBomb, o_itemscollision>(
      "object_it_StickBomb", {.sprite = "s_it_StickBomb", .depth = kStickBombDepth});
  Kinds::bind<battle::StickBomb, object_it_StickBomb>();
  Kinds::add<object_it_FireRocket, o_itemscollision>("object_it_FireRocket",
                                                     standing("s_it_FireRocket"));
  Kinds::add<object_it_DemoStick, o_itemscollision>("object_it_DemoStick",
                                                    on_floor("s_it_DemoStick"));
  Kinds::add<object_it_DemoDetonator, o_itemscollision>("object_it_DemoDetonator",
                                                        standing("s_it_DemoDetonator"));
  Kinds::add<object_it_DemoWire, o_smallcollision>("object_it_DemoWire", on_floor("s_it_DemoWire"));
  Kinds::add<object_it_GunPowder, o_smallcollision>("object_it_GunPowder",
                                                    on_floor("s_it_GunPowder"));

  // What the explosives make of their own: the gas flash, the shooter's
  // balls, the burnt wire, the detonator's circle and the two buttons.
  Kinds::add<o_gasflash>("o_gasflash", standing("s_gasflash"));
  // The ball, the detonator's circle and the domino button take 8, 9 and 10 off the standing
  // depth, so each has a level of its own.
  Kinds::add<o_ExploBall>("o_ExploBall", {.sprite = "s_ExploBall", .depth = kStandingDepth - 8});
  Kinds::add<o_Used_DemoWire>("o_Used_DemoWire", on_floor("s_Used_DemoWire"));
  Kinds::add<o_DetonatorCircle>("o_DetonatorCircle",
                                {.sprite = "s_DetonatorCircle", .depth = kStandingDepth - 9});
  Kinds::add<o_C4_Button>("o_C4_Button", {.sprite = "s_C4_Button", .depth = kHudButtonDepth});
  Kinds::add<o_Domino_C4_Button>("o_Domino_C4_Button",
                                 {.sprite = "s_Domino_C4_Button", .depth = kStandingDepth - 10});
  register_timer_panel();
}

// Already called by register_explosives(), so a separate call would register the panel's four
// kinds a second time.
void register_timer_panel() {
  using eng::Kinds;
  Kinds::add<o_TimerC4Base>(
      "o_TimerC4Base",
      {.sprite = "s_TimerC4Base", .depth = kHudButtonDepth, .takes_presses = true});
  // The three buttons sit one level from the base, at -105 against its -104.
  Kinds::add<o_Timer_LeftBtn>("o_Timer_LeftBtn",
                              {.sprite = "s_Timer_LeftBtn", .depth = kHudButtonDepth - 1});
  Kinds::add<o_Timer_RightBtn>("o_Timer_RightBtn",
                               {.sprite = "s_Timer_RightBtn", .depth = kHudButtonDepth - 1});
  Kinds::add<o_c4Timer_StartBtn>("o_c4Timer_StartBtn",
                                 {.sprite = "s_c4Timer_StartBtn", .depth = kHudButtonDepth - 1});
}

}  // namespace items
