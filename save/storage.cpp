/*
 * Puts the save and day files on disk through the world's data folder and reads them back. Both
 * store functions measure the bytes first and then try the disk; a refusal on either ground ends
 * in report_unsaved and false. The reading side leaves reporting to its caller: fetch_file hands
 * back a result and a reason, and report_unreadable turns a reason into a message.
 */
#include "save/storage.h"

#include "engine/core/world.h"
#include "engine/files/data_dir.h"
#include "save/save_game.h"

namespace save {

namespace {

// A file the loader would refuse as damaged is never written: on disk it
// would end the game at the next load. It is refused like a full disk, and
// the game plays on from its copy in memory.
bool too_large(std::string_view name, std::string_view bytes, std::string& why) {
  // Any name other than kSaveFile gets the day file's limit. A size equal to the limit still
  // passes: a day file of 65,536 bytes goes on to the disk, one of 65,537 does not.
  const std::size_t largest = name == kSaveFile ? kLargestSaveFile : kLargestDayFile;
  if (bytes.size() <= largest) return false;
  why = std::string(name) + " would be larger than the " + std::to_string(largest) +
        " bytes the game reads back";
  return true;
}

}  // namespace

bool store_file(eng::World& world, std::string_view name, std::string_view bytes) {
  std::string why;
  if (too_large(name, bytes, why)) {
    // The disk write is not tried on this path, so the copy in memory has to be made here.
    hold_file(world, name, bytes);
  } else if (world.files().write(name, bytes, &why)) {
    return true;
  }
  report_unsaved(world, why);
  return false;
}

bool store_pair(eng::World& world, std::string_view first, std::string_view first_bytes,
                std::string_view second, std::string_view second_bytes) {
  std::string why;
  // One oversized file holds back both, so the disk never gets half of the pair. When both are too
  // large, `why` names the first.
  if (too_large(first, first_bytes, why) || too_large(second, second_bytes, why)) {
    hold_file(world, first, first_bytes);
    hold_file(world, second, second_bytes);
  } else if (world.files().write_pair(first, first_bytes, second, second_bytes, &why)) {
    return true;
  }
  report_unsaved(world, why);
  return false;
}

void hold_file(eng::World& world, std::string_view name, std::string_view bytes) {
  world.files().keep(name, bytes);
}

void report_unsaved(eng::World& world, std::string_view why) {
  // Once a report has been made, later failures return here silently, whatever their reason.
  if (!world.files().first_report()) return;
  world.message("The game could not be saved in its data folder " + world.files().root().string() +
                " (" + std::string(why) +
                "). The last save there is kept as it was. You can play on, but from now on "
                "this game is not saved.");
}

Fetch fetch_file(const eng::World& world, std::string_view name, std::size_t max_bytes,
                 std::string& bytes, std::string& why) {
  eng::FileRead r = world.files().read(name, max_bytes);
  // Set for every result, so no older text of the caller's survives; `bytes` changes on kOk alone.
  why = r.error;
  switch (r.status) {
    case eng::FileRead::Status::kOk:
      bytes = std::move(r.bytes);
      return Fetch::kOk;
    case eng::FileRead::Status::kMissing:
      return Fetch::kMissing;
    case eng::FileRead::Status::kTooLarge:
      return Fetch::kDamaged;
    case eng::FileRead::Status::kNotAFile:
    case eng::FileRead::Status::kFailed:
      break;
  }
  return Fetch::kUnreadable;
}

void report_unreadable(eng::World& world, std::string_view why) {
  world.message("The game's files in its data folder " + world.files().root().string() +
                " cannot be read (" + std::string(why) + ").");
}

}  // namespace save
