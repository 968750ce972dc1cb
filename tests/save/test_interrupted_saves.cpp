// Saves cut short at every stage of every file write leave the files of the
// last good save whole (and loadable); the writers that only mark or rewrite
// the save file never make one where there is none.

#include "battle/day/day_cards.h"
#include "colony.h"
#include "engine/files/atomic_file.h"

namespace {

using namespace battle;
using namespace save_test;

// Fails the `call`-th file write (counting from 1) at `stage`.
class InjectedFault {
 public:
  InjectedFault(int call, std::string stage) {
    eng::set_atomic_write_fault([this, call, stage](std::string_view at) {
      if (at == "open") ++calls_;
      return calls_ == call && at == stage;
    });
  }
  ~InjectedFault() { eng::set_atomic_write_fault({}); }
  int calls() const { return calls_; }

 private:
  int calls_ = 0;
};

std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

enum class File { kSave, kDay };

struct Writer {
  const char* name;
  std::vector<File> writes;  // in the order it writes them
  void (*run)(eng::World&);
};

const Writer kWriters[] = {
    {"scr_save", {File::kSave, File::kDay}, [](eng::World& w) { save::scr_save(w); }},
    {"SaveCashOnly", {File::kSave}, [](eng::World& w) { save::SaveCashOnly(w); }},
    {"mark_new_day", {File::kSave}, [](eng::World& w) { save::mark_new_day(w); }},
    {"start_next_day",
     {File::kSave, File::kDay},
     [](eng::World& w) { save::start_next_day(w, 5); }},
};

TEST(InterruptedSave, EveryFailurePointLeavesTheLastSaveWhole) {
  for (const Writer& writer : kWriters) {
    for (size_t call = 1; call <= writer.writes.size(); ++call) {
      for (const char* stage : {"open", "write", "flush", "rename"}) {
        SCOPED_TRACE(std::string(writer.name) + " write " + std::to_string(call) + " at " + stage);
        Folder folder;
        auto w = enter_level(folder.dir());
        w->run_frame();
        populate(*w);
        save::scr_save(*w);
        const std::string old_save = *bytes_of(folder.save_file());
        const std::string old_day = *bytes_of(folder.day_file());
        const auto old_names = names_in(folder.dir());

        // Something to save that differs from the last save.
        w->first<object_sol_idle>()->cash += 40;
        w->first<o_z01_idle>()->destroy();
        w->first<o_daysystem>()->day = 2;
        {
          InjectedFault fault(static_cast<int>(call), stage);
          writer.run(*w);
        }
        EXPECT_EQ(names_in(folder.dir()), old_names) << "no temporary is left behind";
        // The interrupted file is the old one, whole, and nothing is written
        // after it, so the files on disk never mix two saves.
        for (size_t j = call - 1; j < writer.writes.size(); ++j) {
          if (writer.writes[j] == File::kSave) {
            EXPECT_EQ(bytes_of(folder.save_file()), old_save);
          } else {
            EXPECT_EQ(bytes_of(folder.day_file()), old_day);
          }
        }

        auto again = enter_level(folder.dir());
        again->run_frame();
        EXPECT_FALSE(again->ended()) << "the files on disk load";
        EXPECT_EQ(again->count<object_sol_idle>(), 4);
        EXPECT_EQ(again->count<o_z01_idle>(), 11);
      }
    }
  }
}

TEST(InterruptedSave, TheFaultHookSeesEveryWriteOfAFullSave) {
  Folder folder;
  auto w = enter_level(folder.dir());
  w->run_frame();
  InjectedFault count_only(0, "");
  save::scr_save(*w);
  EXPECT_EQ(count_only.calls(), 2) << "the save file and the day file";
}

TEST(MarkersAndCashSave, MakeNoFileWhereThereIsNone) {
  Folder folder;
  auto w = enter_level(folder.dir());
  w->run_frame();
  save::SaveCashOnly(*w);
  save::mark_new_day(*w);
  EXPECT_FALSE(fs::exists(folder.save_file()));
  save::start_next_day(*w, 2);
  EXPECT_FALSE(fs::exists(folder.save_file()));
  EXPECT_TRUE(fs::exists(folder.day_file())) << "the next day's number is still kept";
}

TEST(MarkersAndCashSave, TheNewDayMarkChangesOnlyItsKeys) {
  Folder folder;
  auto w = enter_level(folder.dir());
  w->run_frame();
  populate(*w);
  battle::count_down_zombie(*w);  // not the day's end yet: fullz was 0
  w->first<o_daysystem>()->fullz = 1;
  battle::count_down_zombie(*w);  // the day's last kill: the day-end card
  ASSERT_TRUE(w->exists<battle::o_dayendcont>());
  save::scr_save(*w);
  const std::string before = *bytes_of(folder.save_file());
  ASSERT_NE(before.find("[10246]\n244=0\n"), std::string::npos);
  ASSERT_NE(before.find("[INFODUMP]\n65DUMPALL="), std::string::npos);

  save::mark_new_day(*w);
  std::string want = before;
  want.replace(want.find("[10246]\n244=0\n"), 14, "[10246]\n244=1\n");
  const size_t card = want.find("[INFODUMP]\n");
  want.erase(card + 11, want.find('\n', want.find("DUMPMEMORY897=", card)) + 1 - (card + 11));
  EXPECT_EQ(bytes_of(folder.save_file()), want);
}

TEST(MarkersAndCashSave, TheCashSaveDropsTheSectionsOfASoldierWhoIsGone) {
  Folder folder;
  auto w = enter_level(folder.dir());
  w->run_frame();
  populate(*w);
  save::scr_save(*w);
  const std::string full = *bytes_of(folder.save_file());

  // Two soldiers lost while the slot machine was open; the others' cash moved.
  w->all<object_sol_idle>()[1]->destroy();
  w->all<object_sol_idle>()[2]->destroy();
  for (object_sol_idle* s : w->all<object_sol_idle>()) s->cash += 30;
  const ColonyRecords now = colony_records(*w);
  save::SaveCashOnly(*w);
  const std::string text = *bytes_of(folder.save_file());
  for (const char* gone : {"[GARBAGEDUMP000000000230000091HG2]", "[GARBAGEDUMP0091HG3]",
                           "[GARBAGEDUMP0000000230000091HG2]"}) {
    EXPECT_NE(full.find(gone), std::string::npos);
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  }
  // Everything but the soldiers is as the full save wrote it.
  auto not_soldier = [](const std::string& t) {
    std::vector<IniLine> out;
    for (IniLine& l : ini_lines(t)) {
      if (l.section.rfind("GARBAGEDUMP", 0) != 0) out.push_back(l);
    }
    return out;
  };
  const auto a = not_soldier(full), b = not_soldier(text);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].section + a[i].key + "=" + a[i].value,
              b[i].section + b[i].key + "=" + b[i].value);
  }

  auto loaded = enter_level(folder.dir());
  save::scr_load(*loaded);
  ASSERT_FALSE(loaded->ended());
  EXPECT_EQ(colony_records(*loaded).soldiers, reversed(now).soldiers);
}

}  // namespace
