#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "backend/client/EmbeddedClient.h"
#include "common/TempFolder.h"

namespace backend {
namespace {

using testing::HasSubstr;

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr const char* kParts[] = {"", "-wal", "-shm", "-journal"};

std::string Bytes(const fs::path& file) { return (std::stringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str(); }
void Replace(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

/// The store and what lies beside it, by the part that its name adds.
Files Snapshot(const fs::path& folder, const std::string& name = EmbeddedClient::fileName) {
  Files files;
  for (const char* part : kParts)
    if (fs::exists(folder / (name + part))) files[part] = Bytes(folder / (name + part));
  return files;
}
void Restore(const fs::path& folder, const Files& files) {
  for (const char* part : kParts) fs::remove(folder / (std::string(EmbeddedClient::fileName) + part));
  for (const auto& [part, bytes] : files) Replace(folder / (std::string(EmbeddedClient::fileName) + part), bytes);
}

/// How a store that a player has played fares after some damage: its saves as they read, or the refusal.
struct Outcome {
  std::string saves, refusal;
  StoreFault fault = StoreFault::Unusable;
};

/// A store of a few pages, as the game leaves it, with the log and journal that a crash can leave beside it.
class StoreDamage : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    made = new TempFolder;
    {
      EmbeddedClient client({.folder = made->path, .startTime = 5000});
      for (int i = 0; i < 60; i++)
        client.Operate({Operation::Write,
                        {"saves", fmt::format("users/abc/Items/{}", i)},
                        fmt::format(R"({{"id":{0},"notes":"{1}"}})", i, std::string(90, 'a' + i % 26))});
    }
    whole = new Files(Snapshot(made->path));
  }
  static void TearDownTestSuite() {
    delete made;
    delete whole;
  }

  /// Opens the folder as a game that has played it would, and reads everything; whenever that is refused, every file must be
  /// as it was.
  Outcome Open(bool holdsSave = true) {
    const Files before = Snapshot(folder.path);
    Outcome outcome;
    try {
      EmbeddedClient client({.folder = folder.path, .holdsSave = holdsSave});
      outcome.saves = client.Operate({Operation::Read, {"saves", ""}});
    } catch (const StoreError& error) {
      outcome.refusal = error.what();
      outcome.fault = error.fault;
      EXPECT_TRUE(Snapshot(folder.path) == before) << "a refused store changed: " << error.what();
    }
    return outcome;
  }
  std::string Saves(const Files& files) {
    Restore(folder.path, files);
    const Outcome outcome = Open();
    EXPECT_EQ(outcome.refusal, "");
    return outcome.saves;
  }

  /// Flips bytes of one part at random, each time as another byte, and expects each flip to leave one of the states or be
  /// refused with every file as it lay. Gives how many were refused.
  int Flip(const Files& files, const std::string& part, size_t from, size_t to, unsigned seed, int times,
           const std::vector<std::string>& states) {
    std::mt19937 chance(seed);
    int refused = 0;
    for (int flip = 0; flip < times; flip++) {
      Files flipped = files;
      const size_t at = std::uniform_int_distribution<size_t>(from, std::min(to, files.at(part).size()) - 1)(chance);
      flipped[part][at] = static_cast<char>(flipped[part][at] ^ std::uniform_int_distribution<int>(1, 255)(chance));
      refused += !Expect(flipped, states, fmt::format("a flip at {} of {}", at, part));
    }
    return refused;
  }

  /// Expects the damaged files to read as one of the states or to be refused, with every file as it lay, for a reason that
  /// no retry mends. Gives whether they were read.
  bool Expect(const Files& damaged, const std::vector<std::string>& states, const std::string& what) {
    Restore(folder.path, damaged);
    const Outcome outcome = Open();
    if (outcome.refusal.empty()) {
      EXPECT_THAT(states, testing::Contains(outcome.saves)) << what << " lost rows";
      return true;
    }
    EXPECT_NE(outcome.fault, StoreFault::Unusable) << what << " would be tried for ever: " << outcome.refusal;
    return false;
  }

  static inline TempFolder* made = nullptr;
  static inline Files* whole = nullptr;
  TempFolder folder;
};

TEST_F(StoreDamage, AStoreCutAnywhereIsRefusedAsItLies) {
  const std::string& bytes = whole->at("");
  ASSERT_THAT(Saves(*whole), HasSubstr(R"("59":{"id":59)"));
  std::vector<size_t> sizes;
  for (size_t size = 1; size < 128; size++) sizes.push_back(size);
  for (size_t size = 128; size < bytes.size(); size += 173) sizes.push_back(size);
  for (size_t page = 4096; page < bytes.size(); page += 4096) sizes.insert(sizes.end(), {page - 1, page, page + 1});
  for (const size_t size : sizes) {
    Restore(folder.path, {{"", bytes.substr(0, size)}});
    const Outcome outcome = Open();
    EXPECT_EQ(outcome.fault, StoreFault::Damaged) << "cut at " << size << ": " << outcome.refusal;
  }
}

TEST_F(StoreDamage, AHeaderThatDisagreesWithTheFileIsRefused) {
  const auto poke = [](size_t at, std::string to) { return [at, to](std::string& bytes) { bytes.replace(at, to.size(), to); }; };
  const auto swap = [](int a, int b) {
    return [a, b](std::string& bytes) {
      std::swap_ranges(bytes.begin() + a * 4096, bytes.begin() + (a + 1) * 4096, bytes.begin() + b * 4096);
    };
  };
  const std::vector<std::tuple<const char*, std::function<void(std::string&)>, const char*>> cases = {
      {"the first page lists no table", poke(103, std::string("\0\0", 2)), "lists no table"},
      {"format 0", poke(60, std::string("\0\0\0\0", 4)), "format 0"},
      {"format 1 with sums", poke(60, std::string("\0\0\0\1", 4)), "format 1"},
      {"a newer format", poke(60, std::string("\0\0\0\3", 4)), "newer version"},
      {"pages of 1000 bytes", poke(16, std::string("\x03\xe8", 2)), "pages of 1000 bytes"},
      {"pages of 8 KiB", poke(16, std::string("\x20\x00", 2)), "cut short"},
      {"more pages than the file", poke(31, "\x30"), "cut short"},
      {"another program's", poke(68, "X"), "not a Grimvale database"},
      {"text read as UTF-16", poke(59, "\2"), "damaged"},
      {"two pages swapped", swap(1, 2), "damaged"},
      {"a page zeroed", [](std::string& bytes) { std::fill_n(bytes.begin() + 4096, 4096, '\0'); }, "damaged"},
  };
  for (const auto& [name, damage, named] : cases) {
    SCOPED_TRACE(name);
    std::string bytes = whole->at("");
    damage(bytes);
    Restore(folder.path, {{"", bytes}});
    EXPECT_THAT(Open().refusal, HasSubstr(named));
  }

  // Nor does a device that has lost the player's identifier take such a store for a new one.
  for (const size_t size : {1, 60}) {
    Restore(folder.path, {{"", whole->at("").substr(0, size)}});
    EXPECT_THAT(Open(false).refusal, HasSubstr("cut short"));
  }
  // A folder where the store belongs is not a store that was never made.
  Restore(folder.path, {});
  fs::create_directory(folder.path / EmbeddedClient::fileName);
  for (const bool holdsSave : {true, false}) {
    const Outcome outcome = Open(holdsSave);
    EXPECT_EQ(outcome.fault, StoreFault::Damaged);
    EXPECT_THAT(outcome.refusal, HasSubstr("a folder, not a file"));
  }
  ASSERT_TRUE(EmbeddedClient::SetAside(folder.path));
  EXPECT_TRUE(fs::is_directory(folder.path / "grimvale-1.damaged.db"));
  std::string unlisted = whole->at("");
  unlisted[104] = 0;
  Restore(folder.path, {{"", unlisted}});
  EXPECT_THAT(Open(false).refusal, HasSubstr("lists no table"));
}

TEST_F(StoreDamage, NoFlipOfTheStoreOrItsHeaderLosesARowSilently) {
  const std::vector<std::string> intact = {Saves(*whole)};
  EXPECT_GT(Flip(*whole, "", 0, SIZE_MAX, 23, 200, intact), 0);
  EXPECT_GT(Flip(*whole, "", 0, 100, 29, 150, intact), 0);

  const std::string& bytes = whole->at("");
  for (size_t page = 0; page < bytes.size() / 4096; page++) {
    Files zeroed = *whole, swapped = *whole;
    std::fill_n(zeroed[""].begin() + page * 4096, 4096, '\0');
    Expect(zeroed, intact, fmt::format("page {} zeroed", page));
    if (page + 1 >= bytes.size() / 4096) continue;
    std::swap_ranges(swapped[""].begin() + page * 4096, swapped[""].begin() + (page + 1) * 4096,
                     swapped[""].begin() + (page + 1) * 4096);
    Expect(swapped, intact, fmt::format("pages {} and {} swapped", page, page + 1));
  }
}

TEST_F(StoreDamage, AStoreWithFreedPagesLosesNoRowWhereverItsFreeListIsDamaged) {
  Restore(folder.path, *whole);
  {
    EmbeddedClient client({.folder = folder.path, .holdsSave = true});
    for (int i = 0; i < 45; i++) client.Operate({Operation::Delete, {"saves", fmt::format("users/abc/Items/{}", i)}});
  }
  const Files freed = Snapshot(folder.path);
  const std::vector<std::string> intact = {Saves(freed)};
  const std::string& bytes = freed.at("");
  const auto number = [&bytes](size_t at) {
    return uint32_t{uint8_t(bytes[at])} << 24 | uint32_t{uint8_t(bytes[at + 1])} << 16 | uint32_t{uint8_t(bytes[at + 2])} << 8 |
           uint8_t(bytes[at + 3]);
  };
  const size_t trunk = number(32);
  ASSERT_GT(trunk, 0u);
  ASSERT_GT(number(36), 0u);
  // The trunk's own count and first leaves, then anywhere in it.
  EXPECT_GT(Flip(freed, "", (trunk - 1) * 4096, (trunk - 1) * 4096 + 16, 41, 50, intact), 0);
  Flip(freed, "", (trunk - 1) * 4096, trunk * 4096, 43, 50, intact);
  // The header's first trunk and count of free pages.
  for (size_t at = 32; at < 40; at++)
    for (const int to : {0, 1, 2, 0xff}) {
      Files changed = freed;
      if (std::exchange(changed[""][at], static_cast<char>(to)) == static_cast<char>(to)) continue;
      Expect(changed, intact, fmt::format("header byte {} as {}", at, to));
    }
  for (size_t page = 0; page < bytes.size() / 4096; page++) {
    Files zeroed = freed;
    std::fill_n(zeroed[""].begin() + page * 4096, 4096, '\0');
    Expect(zeroed, intact, fmt::format("page {} zeroed", page));
  }
}

/// The store as a game that is killed in play leaves it: its latest changes in its log, and the states that the log holds, from
/// the oldest.
std::vector<std::string> Logged(const fs::path& folder, Files& files) {
  std::vector<std::string> states;
  EmbeddedClient client({.folder = folder, .holdsSave = true});
  states.push_back(client.Operate({Operation::Read, {"saves", ""}}));
  for (int i = 0; i < 6; i++) {
    client.Operate(
        {Operation::Write, {"saves", fmt::format("users/abc/Items/{}/notes", i * 7)}, fmt::format("\"changed {}\"", i)});
    states.push_back(client.Operate({Operation::Read, {"saves", ""}}));
  }
  files = Snapshot(folder);
  return states;
}

TEST_F(StoreDamage, AStoreWithItsLogIsReadWholeAndNoFlipOfTheLogLosesMoreThanItsLatestFrames) {
  Restore(folder.path, *whole);
  Files logged;
  const std::vector<std::string> states = Logged(folder.path, logged);
  ASSERT_TRUE(logged.contains("-wal"));
  ASSERT_FALSE(logged.contains("-shm"));
  EXPECT_EQ(Saves(logged), states.back());
  // A flip in a frame ends the log at the frame before it, as the log is meant to.
  Flip(logged, "-wal", 0, SIZE_MAX, 31, 100, states);

  // A store cut short with its log beside it: the log need not hold what the cut took.
  for (size_t size = 1; size < logged.at("").size(); size += size < 128 ? 1 : 509) {
    Files cut = logged;
    cut[""].resize(size);
    Expect(cut, {states.back()}, fmt::format("a cut at {} with the log", size));
  }

  // Every byte of the header, as three other values, with the log beside the store and without it.
  for (const Files& files : {*whole, logged})
    for (size_t at = 0; at < 100; at++)
      for (const int to : {0, 1, 0xff}) {
        Files changed = files;
        if (std::exchange(changed[""][at], static_cast<char>(to)) == static_cast<char>(to)) continue;
        Expect(changed, {files.contains("-wal") ? states.back() : states.front()},
               fmt::format("header byte {} as {} {}", at, to, files.contains("-wal") ? "with the log" : "alone"));
      }
}

TEST_F(StoreDamage, ARefusedStoreLeavesItsLogAndIndexAsTheyLayAndIsSetAsideWithThem) {
  Restore(folder.path, *whole);
  Files logged;
  Logged(folder.path, logged);
  // An index left by a game of another build, which kept it in a file.
  logged["-shm"] = std::string(32768, '\x5a');
  logged[""][103] = logged[""][104] = 0;
  Restore(folder.path, logged);
  EXPECT_THAT(Open().refusal, HasSubstr("lists no table"));
  EXPECT_TRUE(Snapshot(folder.path) == logged);

  const auto kept = EmbeddedClient::SetAside(folder.path);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(Snapshot(folder.path, kept->filename().string()) == logged);
  EXPECT_TRUE(Snapshot(folder.path).empty());

  // A store that the folder holds through a link has its log beside the file that the link names.
  {
    const TempFolder elsewhere;
    Restore(elsewhere.path, logged);
    Restore(folder.path, {});
    fs::create_symlink(elsewhere.path / EmbeddedClient::fileName, folder.path / EmbeddedClient::fileName);
    EXPECT_THAT(Open().refusal, HasSubstr("lists no table"));
    EXPECT_TRUE(Snapshot(elsewhere.path) == logged);
    fs::remove(folder.path / EmbeddedClient::fileName);
  }

  // A log whose store is lost or empty holds what was written last, and making a store beside it would delete it: it is
  // refused, also by a device that has lost the player's identifier.
  for (const Files& lost : {Files{{"-wal", logged.at("-wal")}}, Files{{"", ""}, {"-wal", logged.at("-wal")}}})
    for (const bool holdsSave : {true, false}) {
      SCOPED_TRACE(fmt::format("{} store, {}", lost.contains("") ? "an empty" : "no", holdsSave ? "played" : "forgotten"));
      Restore(folder.path, lost);
      const Outcome outcome = Open(holdsSave);
      EXPECT_EQ(outcome.fault, StoreFault::Damaged);
      EXPECT_THAT(outcome.refusal, HasSubstr("its log lies beside it"));
    }
  // A log whose store is lost would be deleted as the next store is made, so it goes too.
  Restore(folder.path, {{"-wal", logged.at("-wal")}});
  EXPECT_EQ(EmbeddedClient::SetAside(folder.path), folder.path / "grimvale-2.damaged.db-wal");
  EXPECT_TRUE(Snapshot(folder.path).empty());
  EXPECT_EQ(Bytes(folder.path / "grimvale-2.damaged.db-wal"), logged.at("-wal"));
}

/// A copy of the store with a journal beside it, as a program that changed the store in the older way and was cut off in a
/// change leaves it: half of the change in the file, and what it overwrote in the journal.
Files Journaled(const fs::path& folder) {
  sqlite3* db = nullptr;
  const std::string file = (folder / EmbeddedClient::fileName).string();
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(
      sqlite3_exec(db, "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN; UPDATE entries SET value = value || ' '",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  Files files = Snapshot(folder);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return files;
}

TEST_F(StoreDamage, AJournalIsPlayedBackOnlyWhenThatLeavesASoundStore) {
  Restore(folder.path, *whole);
  const std::vector<std::string> intact = {Saves(*whole)};
  const Files journaled = Journaled(folder.path);
  ASSERT_TRUE(journaled.contains("-journal"));
  ASSERT_NE(journaled.at(""), whole->at(""));
  EXPECT_EQ(Saves(journaled), intact.front());
  EXPECT_FALSE(fs::exists(folder.path / (std::string(EmbeddedClient::fileName) + "-journal")));

  EXPECT_GT(Flip(journaled, "-journal", 0, SIZE_MAX, 37, 100, intact), 0);
  Files lost = journaled;
  lost.erase("-journal");
  Restore(folder.path, lost);
  EXPECT_EQ(Open().fault, StoreFault::Damaged);
}

}  // namespace
}  // namespace backend
