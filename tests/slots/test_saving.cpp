// What the machine writes: the whole game when it opens, then after every
// coin and every payout the soldiers' sections with their new cash and fresh
// check copies, and nothing else.

#include <map>
#include <string>
#include <vector>

#include "save/save_harness.h"
#include "slot_fixture.h"

namespace {

using namespace slots_test;

// The soldiers' sections are the ones the machine rewrites; every other
// section and the top-level keys must stay as the opening save wrote them.
bool soldier_section(const std::string& name) { return name.rfind("GARBAGEDUMP", 0) == 0; }

std::map<std::string, std::string> other_than_soldiers(const std::string& text) {
  std::map<std::string, std::string> out;
  for (const save_test::IniLine& l : save_test::ini_lines(text)) {
    if (!soldier_section(l.section)) out[l.section + "/" + l.key] = l.value;
  }
  return out;
}

// The soldiers a fresh game reads back from `text`, by number, with their
// named values; empty when the file is refused.
struct ReadBack {
  bool refused = false;
  std::map<double, std::map<std::string, double>> soldiers;
};

ReadBack read_back(const std::string& text) {
  save_test::Folder folder("read");
  save_test::write_bytes(folder.save_file(), text);
  std::ofstream(folder.dir() / "QXTutorial.ini") << "[Tutclose]\nAnswer=1\n";
  auto w = save_test::enter_level(folder.dir());
  w->run_frame();
  ReadBack out;
  out.refused = w->ended() || !w->journal().messages.empty();
  for (battle::object_sol_idle* s : w->all<battle::object_sol_idle>()) {
    save_test::NumberFields f;
    s->fields(f);
    for (const auto& [name, v] : f.fields) out.soldiers[s->solnum][name] = *v;
  }
  return out;
}

std::map<double, std::map<std::string, double>> live_soldiers(eng::World& w) {
  std::map<double, std::map<std::string, double>> out;
  for (battle::object_sol_idle* s : w.all<battle::object_sol_idle>()) {
    save_test::NumberFields f;
    s->fields(f);
    for (const auto& [name, v] : f.fields) out[s->solnum][name] = *v;
  }
  return out;
}

class Saving : public Slots {
 protected:
  // The file holds every soldier as he stands now, checks that pass, and
  // the rest exactly as `opening` had it.
  void expect_cash_only_since(const std::string& opening) {
    const std::string now = save_text();
    EXPECT_EQ(other_than_soldiers(now), other_than_soldiers(opening));
    const ReadBack back = read_back(now);
    ASSERT_FALSE(back.refused) << "the check copies match";
    const auto live = live_soldiers(w());
    ASSERT_EQ(back.soldiers.size(), live.size());
    for (const auto& [number, values] : live) {
      for (const char* name : {"cash", "life", "mine", "minimine", "machineammo", "solnum"}) {
        EXPECT_EQ(back.soldiers.at(number).at(name), values.at(name))
            << "soldier " << number << " " << name;
      }
    }
  }
};

TEST_F(Saving, ACoinRewritesTheSoldiersWithTheNewCashAndNothingElse) {
  open_machine();
  const std::string opening = save_text();
  const double cash = selected()->cash, other = number(2)->cash;
  insert_coin();
  ASSERT_EQ(selected()->cash, cash - 10);
  ASSERT_NE(save_text(), opening);
  expect_cash_only_since(opening);
  EXPECT_EQ(read_back(save_text()).soldiers.at(1).at("cash"), cash - 10);
  EXPECT_EQ(read_back(save_text()).soldiers.at(2).at("cash"), other);
}

TEST_F(Saving, APayoutRewritesTheSoldiersWithTheWinAndALossWritesNothing) {
  open_machine();
  const std::string opening = save_text();
  play()->schedule.winPoint = 2;  // the first spin loses, the second wins
  insert_coin();
  insert_coin();
  const std::string after_coins = save_text();
  spin();
  const int s = static_cast<int>(slots::reel(w(), 0)->image_index);
  const bool chance_triple =
      s == slots::reel(w(), 1)->image_index && s == slots::reel(w(), 2)->image_index;
  if (!chance_triple) {
    EXPECT_EQ(save_text(), after_coins) << "a loss saves nothing";
  }
  collect();
  insert_coin();
  const double cash_at_spin = selected()->cash;
  spin();
  ASSERT_GT(play()->wonAmount, 0);
  EXPECT_EQ(selected()->cash, cash_at_spin + play()->wonAmount);
  expect_cash_only_since(opening);
  EXPECT_EQ(read_back(save_text()).soldiers.at(1).at("cash"), cash_at_spin + play()->wonAmount);
}

TEST_F(Saving, ASoldierLostWhileTheMachineIsOpenIsNotWrittenBackByTheNextCoin) {
  open_machine();
  number(2)->destroy();
  step();
  insert_coin();
  const ReadBack back = read_back(save_text());
  ASSERT_FALSE(back.refused);
  EXPECT_EQ(back.soldiers.size(), 1u);
}

}  // namespace
