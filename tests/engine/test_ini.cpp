/*
 * Pins down how Ini reads, changes and writes its text, mostly by parsing a string, editing the
 * result and comparing text() with the exact bytes expected. Reads take a default that differs
 * from the right answer, so a lost key cannot pass for a found one. Several tests feed the written
 * text back into parse, since what is written must read back the same. Only the file test touches
 * the disk, in a folder of its own that it removes at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "engine/files/atomic_file.h"
#include "engine/files/ini.h"

namespace fs = std::filesystem;
using eng::Ini;

namespace {

// Values are compared exactly, without a tolerance. 0.1 + 0.2 needs all 17 digits, as 0.3 would
// read back as a different double, while 0.1 must not grow any extra digits.
TEST(IniNumbers, WrittenInShortestTextThatReadsBackExactly) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{5, "5"},
                        {0, "0"},
                        {-3, "-3"},
                        {0.1, "0.1"},
                        {123456789.125, "123456789.125"},
                        {0.1 + 0.2, "0.30000000000000004"},
                        {-2.5e-7, "-2.5e-07"},
                        {1e21, "1e+21"}};
  for (const Case& c : cases) {
    Ini ini;
    ini.write_real("s", "k", c.value);
    EXPECT_EQ(ini.text(), std::string("[s]\nk=") + c.text + "\n");
    EXPECT_EQ(Ini::parse(ini.text()).read_real("s", "k", 99), c.value) << c.text;
  }
}

TEST(IniRead, ValuesThatAreNotNumbersReadAsZeroAndMissingKeysAsDefault) {
  const Ini ini = Ini::parse(
      "[s]\nspaced =  +7  \nquoted=\"5\"\nword=abc\nprefix=12abc\nempty=\nhex=0x10\n"
      "text=\"hello\"\n");
  EXPECT_EQ(ini.read_real("s", "spaced", -1), 7);
  EXPECT_EQ(ini.read_real("s", "quoted", -1), 5);
  // The default of -1 tells the two outcomes apart: these keys exist, so they give 0 and not the
  // default. "12abc" is not read as 12, nor "0x10" as 16.
  for (const char* key : {"word", "prefix", "empty", "hex", "text"}) {
    EXPECT_EQ(ini.read_real("s", key, -1), 0) << key;
  }
  EXPECT_EQ(ini.read_real("s", "missing", -1), -1);
  EXPECT_EQ(ini.read_real("nosection", "word", 4.5), 4.5);
  EXPECT_EQ(ini.read_string("s", "missing", "def"), "def");
  EXPECT_EQ(ini.read_string("s", "word"), "abc");
  EXPECT_EQ(ini.read_string("s", "text"), "hello");
  EXPECT_EQ(ini.read_string("s", "spaced"), "+7");
}

TEST(IniRead, NamesAreCaseSensitive) {
  Ini ini;
  ini.write_real("Sec", "Cash", 1);
  ini.write_real("Sec", "cash", 2);
  ini.write_real("sec", "Cash", 3);
  EXPECT_EQ(ini.read_real("Sec", "Cash", 0), 1);
  EXPECT_EQ(ini.read_real("Sec", "cash", 0), 2);
  EXPECT_EQ(ini.read_real("sec", "Cash", 0), 3);
  EXPECT_FALSE(ini.key_exists("SEC", "Cash"));
  EXPECT_FALSE(ini.section_exists("SEC"));
}

// The text starts with a UTF-8 byte order mark, which must not become part of the name "top". Keys
// ahead of any header belong to the section with the empty name. Lines that cannot be understood
// are skipped without ending the current section, so "last" still falls in 10246 although
// "[unclosed" stands before it, and it counts without a final line break.
TEST(IniParse, ToleratesCommonLayouts) {
  const Ini ini = Ini::parse(
      "\xEF\xBB\xBFtop = 1\r\n"
      "; comment\r\n"
      "# another = comment\r\n"
      "\r\n"
      "  [ 10246 ]  \r\n"
      "\t244\t=\t1\r\n"
      "name = \"two words\"   \r\n"
      "bare = two words\r\n"
      "no equals sign here\r\n"
      "[unclosed\r\n"
      "=orphan value\r\n"
      "last=9");
  EXPECT_EQ(ini.read_real("", "top", 0), 1);
  EXPECT_FALSE(ini.key_exists("", "# another"));
  EXPECT_EQ(ini.read_real("10246", "244", 0), 1);
  EXPECT_EQ(ini.read_string("10246", "name"), "two words");
  EXPECT_EQ(ini.read_string("10246", "bare"), "two words");
  EXPECT_EQ(ini.read_real("10246", "last", 0), 9);
  EXPECT_FALSE(ini.section_exists("unclosed"));
  EXPECT_FALSE(ini.key_exists("10246", ""));
}

// The second [b] joins the first, and z takes the value 4 but keeps its place. Overwriting a
// leaves it after z, the new key j goes to the end of [a], and the new section [c] goes last.
TEST(IniWrite, KeepsOrderOfSectionsAndKeysAndOverwritesInPlace) {
  Ini ini = Ini::parse("[b]\nz=1\na=2\n[a]\nk=3\n[b]\nz=4\n");  // repeated key: last value
  ini.write_real("a", "j", 5);
  ini.write_string("c", "s", "x");
  ini.write_real("", "top", 6);  // headerless keys must come first to read back
  ini.write_real("b", "a", 7);
  EXPECT_EQ(ini.text(), "top=6\n[b]\nz=4\na=7\n[a]\nk=3\nj=5\n[c]\ns=\"x\"\n");
  EXPECT_EQ(Ini::parse(ini.text()).text(), ini.text());
}

// Plain parsing trims spaces, strips quotes and ends a value at a line break, so the writer has to
// protect all of these.
TEST(IniWrite, StringsWithAwkwardCharactersReadBackUnchanged) {
  const std::string texts[] = {
      "",        "  padded  ", "say \"hi\"", "back\\slash\\", "two\nlines\r",
      "a=b; #c", "\"",         "caf\xC3\xA9"};
  // All texts go into one section, so a line break or quote that leaked out of one value would
  // also upset its neighbours.
  Ini ini;
  for (size_t i = 0; i < std::size(texts); ++i) ini.write_string("s", std::to_string(i), texts[i]);
  const Ini back = Ini::parse(ini.text());
  for (size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(back.read_string("s", std::to_string(i)), texts[i]) << i;
  }
}

TEST(IniDelete, RemovesKeysAndSectionsAndKeepsTheRestReachable) {
  Ini ini = Ini::parse("[INFODUMP]\n65DUMPALL=1\nDUMPMEMORY897=2\nkeep=3\n[x]\nk=1\n[y]\nk=2\n");
  ini.key_delete("INFODUMP", "65DUMPALL");
  // Deleting a key or section that does not exist changes nothing; the full text at the end
  // confirms it.
  ini.key_delete("INFODUMP", "absent");
  ini.key_delete("absent", "keep");
  EXPECT_FALSE(ini.key_exists("INFODUMP", "65DUMPALL"));
  EXPECT_EQ(ini.read_real("INFODUMP", "DUMPMEMORY897", 0), 2);
  EXPECT_EQ(ini.read_real("INFODUMP", "keep", 0), 3);

  ini.section_delete("x");
  ini.section_delete("absent");
  EXPECT_FALSE(ini.section_exists("x"));
  EXPECT_EQ(ini.read_real("y", "k", 0), 2);
  ini.write_real("INFODUMP", "keep", 4);  // indexes after deletes still point right
  ini.write_real("y", "n", 5);
  EXPECT_EQ(ini.text(), "[INFODUMP]\nDUMPMEMORY897=2\nkeep=4\n[y]\nk=2\nn=5\n");
}

// A section of 20 keys is looked up through its index, which a delete
// must leave pointing at the keys that moved up.
TEST(IniDelete, InALargeSectionEveryOtherKeyKeepsItsValueAndAWriteItsOwnKey) {
  struct Case {
    int deleted, rewritten;
  };
  // The first, a middle and the last key are deleted. After k0 goes, k6 stands at place 5, so a
  // stale index would send its write to k7. Deleting k19 moves nothing.
  const Case cases[] = {{0, 6}, {10, 11}, {19, 18}};
  const auto key = [](int i) { return "k" + std::to_string(i); };
  for (const Case& c : cases) {
    SCOPED_TRACE("deleting " + key(c.deleted));
    Ini ini;
    for (int i = 0; i < 20; ++i) ini.write_real("s", key(i), i);
    ini.key_delete("s", key(c.deleted));
    EXPECT_FALSE(ini.key_exists("s", key(c.deleted)));
    for (int i = 0; i < 20; ++i) {
      if (i == c.deleted) continue;
      EXPECT_EQ(ini.read_real("s", key(i), -1), i) << key(i);
    }
    ini.write_real("s", key(c.rewritten), 100);
    std::string expected = "[s]\n";
    for (int i = 0; i < 20; ++i) {
      if (i != c.deleted)
        expected += key(i) + "=" + (i == c.rewritten ? "100" : std::to_string(i)) + "\n";
    }
    // Comparing the whole text also catches a write that was added as a second key instead of
    // replacing the first.
    EXPECT_EQ(ini.text(), expected);
  }
}

TEST(IniFile, LoadsMissingAsEmptyAndSavesAtomically) {
  // The process id keeps runs at the same time apart, and remove_all clears what an earlier run
  // with the same id may have left.
  const fs::path dir = fs::temp_directory_path() / ("colony_ini_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path p = dir / "QXTutorial.ini";

  Ini missing = Ini::load(p);
  EXPECT_FALSE(missing.existed());
  EXPECT_EQ(missing.text(), "");

  missing.write_real("Tutclose", "Answer", 1);
  ASSERT_TRUE(missing.save(p));
  Ini loaded = Ini::load(p);
  EXPECT_TRUE(loaded.existed());
  EXPECT_EQ(loaded.read_real("Tutclose", "Answer", 0), 1);

  loaded.write_real("Tutclose", "Answer", 2);
  // Makes the save fail at its rename stage, when the new content has not yet replaced the file.
  // The load below must therefore still find 1 and not 2.
  eng::set_atomic_write_fault([](std::string_view stage) { return stage == "rename"; });
  std::string error;
  EXPECT_FALSE(loaded.save(p, &error));
  // The fault must be lifted before the last save, which has to fail because of its missing folder
  // and not because of this hook.
  eng::set_atomic_write_fault({});
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Ini::load(p).read_real("Tutclose", "Answer", 0), 1);
  EXPECT_FALSE(loaded.save(dir / "missing_folder" / "x.ini"));
  fs::remove_all(dir);
}

// Garbage in must never crash, and what comes out must be stable: writing
// the parsed result and parsing it again changes nothing.
TEST(IniParse, ArbitraryBytesParseToAStableResult) {
  // The fixed seed gives the same inputs on every run, so a reported round number can be
  // reproduced.
  std::mt19937 rng(12345);
  static constexpr char kAlphabet[] = "[]=;#\"\\ \t\r\nab5.\0\xff";
  // The length is passed because the alphabet contains a zero byte, at which a plain C string
  // would end; the - 1 drops only the terminator.
  const std::string alphabet(kAlphabet, sizeof kAlphabet - 1);
  for (int round = 0; round < 3000; ++round) {
    std::string input(rng() % 200, '\0');
    for (char& c : input) {
      // Odd rounds use any byte. Even rounds draw from characters that mean something to the
      // parser, which reach its special cases far more often.
      c = round % 2 ? static_cast<char>(rng()) : alphabet[rng() % alphabet.size()];
    }
    const Ini first = Ini::parse(input);
    const std::string once = first.text();
    EXPECT_EQ(Ini::parse(once).text(), once) << "input #" << round;
  }
}

}  // namespace
