// The basket: + within the soldier's cash at the rules table's prices, -,
// the purchase units, and BUY, which pays at the till and hands over
// exactly what the basket holds.

#include <cmath>
#include <map>
#include <string>

#include "battle/squad/select_ring.h"
#include "store_fixture.h"

namespace {

using namespace store_test;

TEST_F(Store, With100CashFiveMinesFitAndTheSixthIsRefused) {
  selected()->cash = 100;
  open_store();
  for (int i = 0; i < 5; ++i) add("Mine");
  EXPECT_EQ(basket("Mine"), 5);
  EXPECT_EQ(total(), 100) << "five mines at 20, the rules table's price";

  const long mark = sound_mark();
  add("Mine");
  EXPECT_EQ(sounds_since(mark, "snd_bpress01"), 1) << "a refused + still clicks";
  EXPECT_EQ(basket("Mine"), 5);
  add("MiniMine");  // 100 + 10 is more than 100
  EXPECT_EQ(basket("MiniMine"), 0);
  EXPECT_EQ(total(), 100);
  EXPECT_EQ(battle::first_named(w(), "o_popup"), nullptr) << "a refusal says nothing";

  sub("Mine");
  EXPECT_EQ(basket("Mine"), 4);
  EXPECT_EQ(total(), 80);
  add("MiniMine");
  EXPECT_EQ(basket("MiniMine"), 1);
  EXPECT_EQ(total(), 90);
}

TEST_F(Store, TheBasketChargesWhatTheRulesTableAsks) {
  set_price("mine_cost", 25);
  selected()->cash = 100;
  open_store();
  for (int i = 0; i < 5; ++i) add("Mine");
  EXPECT_EQ(basket("Mine"), 4);
  EXPECT_EQ(total(), 100);
}

TEST_F(Store, MinusOnAnEmptyRowChangesNothingAndTheTotalNeverGoesBelowZero) {
  open_store();
  sub("Mine");
  EXPECT_EQ(basket("Mine"), 0);
  EXPECT_EQ(total(), 0);
  frame()->total = -5;
  step();
  EXPECT_EQ(total(), 0);
}

// Every product: its + puts one purchase unit into its own basket at its own
// price, found on the row the button stands on (scrolled where need be),
// and its - takes it out again.
TEST_F(Store, EveryProductsPlusAndMinusActOnItsOwnRow) {
  const std::map<std::string, double> boxes = {
      {"AssaultAmmo", 50}, {"ShotAmmo", 30}, {"SniperAmmo", 20}, {"HandAmmo", 20}};
  selected()->cash = 1e6;
  open_store();
  for (const store::Product& p : store::products()) {
    const double price = battle::field_or(rules(), p.kind->price_name, -1);
    ASSERT_GT(price, 0) << p.kind->price_name;
    const auto box = boxes.find(p.kind->name);
    const double unit = box == boxes.end() ? 1 : box->second;
    add(p);
    EXPECT_EQ(frame()->basket(p), unit) << p.kind->name;
    EXPECT_EQ(total(), price) << p.kind->name;
    for (const store::Product& other : store::products()) {
      if (&other != &p) {
        ASSERT_EQ(frame()->basket(other), 0) << p.kind->name << " hit " << other.kind->name;
      }
    }
    sub(p);
    EXPECT_EQ(frame()->basket(p), 0) << p.kind->name;
    EXPECT_EQ(total(), 0) << p.kind->name;
  }
}

TEST_F(Store, BuyMovesExactlyTheBasketFromEveryCategory) {
  battle::object_sol_idle& s = *selected();
  s.cash = 500;
  open_store();
  add("Mine");
  add("Mine");
  add("WoodWall");
  add("AssaultAmmo");
  add("Gunpowder");  // the Explosives' last row, scrolled into view
  choose(2);         // paid while TURRETS is open
  ASSERT_EQ(total(), 2 * 20 + 20 + 20 + 10);

  std::map<std::string, double> before;
  for (const store::Product& p : store::products()) before[p.kind->name] = p.kind->count_of(s);
  const long mark = sound_mark();
  buy();
  EXPECT_EQ(sounds_since(mark, "snd_cashreg"), 1);
  EXPECT_EQ(s.cash, 500 - 90);
  const std::map<std::string, double> bought = {
      {"Mine", 2}, {"WoodWall", 1}, {"AssaultAmmo", 50}, {"Gunpowder", 1}};
  for (const store::Product& p : store::products()) {
    const auto b = bought.find(p.kind->name);
    EXPECT_EQ(p.kind->count_of(s), before[p.kind->name] + (b == bought.end() ? 0 : b->second))
        << p.kind->name;
  }
  EXPECT_EQ(total(), 0) << "BUY's release empties the basket";
  EXPECT_EQ(basket("Mine"), 0);
  EXPECT_TRUE(open()) << "the screen stays open after BUY";
  EXPECT_EQ(open_category_now(), 2);

  buy();  // a second BUY with nothing added
  EXPECT_EQ(s.cash, 410);
  EXPECT_EQ(s.mine, before["Mine"] + 2);
}

TEST_F(Store, BuyHeldAndLiftedAwayPaysButKeepsTheBasket) {
  battle::object_sol_idle& s = *selected();
  s.cash = 100;
  const double mines = s.mine;
  open_store();
  add("Mine");
  down(0, kBuyX, kBuyY);
  step();
  move(0, 300, 480);
  step();
  up(0);
  step();
  EXPECT_EQ(s.cash, 80);
  EXPECT_EQ(s.mine, mines + 1);
  EXPECT_EQ(basket("Mine"), 1) << "no release on BUY: the basket stays filled";
  EXPECT_EQ(battle::first_named(w(), "o_buy")->image_index, 1);
  buy();
  EXPECT_EQ(s.cash, 60) << "the next press pays for the same basket again";
  EXPECT_EQ(s.mine, mines + 2);
  EXPECT_EQ(total(), 0);
}

// The cash is tested again when BUY is pressed: what was affordable when
// the basket was filled may not be any more.
TEST_F(Store, BuyRefusesABasketTheSoldierCannotPayForNow) {
  battle::object_sol_idle& s = *selected();
  s.cash = 100;
  const double mines = s.mine;
  open_store();
  for (int i = 0; i < 5; ++i) add("Mine");
  s.cash = 60;
  const long mark = sound_mark();
  buy();
  EXPECT_EQ(s.cash, 60) << "cash never falls below 0 by a purchase, nor is it taken at all";
  EXPECT_EQ(s.mine, mines);
  EXPECT_EQ(sounds_since(mark, "snd_cashreg"), 0);
  EXPECT_EQ(battle::first_named(w(), "o_popup"), nullptr);
  EXPECT_EQ(basket("Mine"), 5) << "the basket is kept, to be thinned";
  sub("Mine");
  sub("Mine");
  buy();
  EXPECT_EQ(s.cash, 0);
  EXPECT_EQ(s.mine, mines + 3);
}

TEST_F(Store, TheSoldierUnderTheRingPaysAndIsTestedWhenTheRingMoves) {
  battle::object_sol_idle& one = *selected();
  battle::object_sol_idle& two = *number(2);
  one.cash = 100;
  two.cash = 30;
  open_store();
  add("Mine");
  add("Mine");  // 40, within soldier 1's cash
  battle::object_selectring& ring = *w().first<battle::object_selectring>();
  ring.move_to(two.x, two.y);
  step();
  ASSERT_EQ(selected(), &two);
  step(5);  // the view goes over to him, and the screen keeps to the view
  EXPECT_EQ(view_x(*frame()), 392);
  EXPECT_EQ(view_y(*frame()), 256);
  const double mines = two.mine;
  buy();
  EXPECT_EQ(two.cash, 30) << "soldier 2 has only 30 for a basket of 40";
  EXPECT_EQ(two.mine, mines);
  EXPECT_EQ(one.cash, 100);
  sub("Mine");
  buy();
  EXPECT_EQ(two.cash, 10);
  EXPECT_EQ(two.mine, mines + 1);
  EXPECT_EQ(one.cash, 100);
}

TEST_F(Store, WithoutASelectRingPlusAddsNothingAndBuyPaysNoOne) {
  battle::object_sol_idle& s = *selected();
  s.cash = 100;
  open_store();
  add("Mine");
  w().each<battle::object_selectring>([](eng::Instance& r) { r.destroy(); });
  add("Mine");
  EXPECT_EQ(basket("Mine"), 1);
  buy();
  EXPECT_EQ(s.cash, 100);
  EXPECT_EQ(total(), 0) << "the release still empties the basket";
}

}  // namespace
