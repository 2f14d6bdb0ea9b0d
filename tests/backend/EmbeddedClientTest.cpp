/*
 * Checks a game client that keeps its store in a local SQLite file, from plain reads and writes to
 * killed processes, full disks and damaged files. The fixture owns one folder and at most one open
 * client on it. Requests go out through Send and their answers collect in `heard` as Frames ends
 * and pumps frames, while Stored asks the client directly. Tests that need a closed store reset
 * the client first, then look at the bytes of the file or open it anew through OpeningError.
 */
#include "backend/client/EmbeddedClient.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "backend/Patience.h"
#include "common/TempFolder.h"

namespace backend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EmbeddedClientTest : public testing::Test {
 protected:
  void Open(std::optional<int64_t> startTime = 5000) {
    client.reset();
    client.emplace(EmbeddedSettings{folder.path, startTime});
  }
  // Opens a second client on the folder and closes it at once, so a success still leaves a store
  // file behind. An empty result means it opened; `fault` is set only on failure and otherwise
  // keeps its former value.
  std::string OpeningError(bool holdsSave = false) {
    try {
      const EmbeddedClient other({.folder = folder.path, .holdsSave = holdsSave});
    } catch (const StoreError& error) {
      fault = error.fault;
      return error.what();
    }
    return "";
  }
  // A frame lasts a sixtieth of a second of the client's time, so 60 of them make one second
  // without any real waiting.
  void Frames(int count) {
    for (int i = 0; i < count; i++) {
      client->EndFrame(1.0 / 60);
      client->Pump();
    }
  }
  void Send(Operation operation, std::string path = "", std::string json = "") {
    client->Send({operation, {"saves", std::move(path)}, std::move(json)},
                 [this](const Reply& reply) { heard.push_back(reply.Ok() ? reply.text : "failed"); });
  }
  std::string Stored(std::string path) { return client->Operate({Operation::Read, {"saves", std::move(path)}}); }
  std::string FileBytes() const { return (std::stringstream() << std::ifstream(file).rdbuf()).str(); }

  TempFolder folder;
  const std::filesystem::path file = folder.path / EmbeddedClient::fileName;
  std::optional<EmbeddedClient> client;
  std::vector<std::string> heard;
  StoreFault fault = StoreFault::Unusable;
};

// The clock starts at 5000 ms; 60 frames add 1000 and the skipped hour 3,600,000, which makes the
// 3606000 expected below. Pump without EndFrame delivers nothing.
TEST_F(EmbeddedClientTest, AnswersComeInOrderInTheNextFrameAndTimeFollowsTheFrames) {
  Open();
  Frames(59);
  client->SkipTime(std::chrono::hours(1));
  Send(Operation::Write, "a", "1");
  Send(Operation::Read, "a");
  Send(Operation::Time);
  client->Pump();
  EXPECT_TRUE(heard.empty());
  Frames(1);
  EXPECT_THAT(heard, ElementsAre("null", "1", "3606000"));

  Send(Operation::Write, "a", "2");
  // No frame has ended since the last write, so the closing client itself must bring it to the
  // file.
  Open();
  EXPECT_EQ(Stored("a"), "2");
}

TEST_F(EmbeddedClientTest, WritesWaitOutAnOutageInOrderWhileReadsFail) {
  Open();
  client->SetReachable(false);
  Send(Operation::Write, "a", "1");
  Send(Operation::Read, "a");
  Frames(40);
  Send(Operation::Write, "a", "2");
  // The read sent during the outage has failed by now, but the write sent before it has no answer
  // yet: it is still waiting.
  EXPECT_FALSE(client->Flush());
  EXPECT_FALSE(client->IsConnected());
  EXPECT_THAT(heard, ElementsAre("failed"));
  EXPECT_EQ(Stored("a"), "null");

  // Nothing goes out until the pause after the last failed try has passed, and each failure makes it longer.
  client->SetReachable(true);
  Frames(60 * 9);
  EXPECT_FALSE(client->IsConnected());
  Frames(60 * 2);
  EXPECT_TRUE(client->IsConnected());
  EXPECT_THAT(heard, ElementsAre("failed", "null", "null"));
  EXPECT_EQ(Stored("a"), "2");
}

// Each frame writes `gold` first and then an item of the same number. If frames land whole and in
// order, a store whose gold is n holds exactly the items 1 to n, wherever the kill falls.
TEST_F(EmbeddedClientTest, AKilledProcessLeavesWholeFramesInOrder) {
  for (const int killAfter : {1, 150, 700}) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    if (child == 0) {
      Open(std::nullopt);
      // The rounds share one folder, so the child clears what the round before left.
      client->Operate({Operation::Delete, {"saves", ""}});
      for (int frame = 1;; frame++) {
        Send(Operation::Write, "gold", std::to_string(frame));
        usleep(20);
        client->Send({Operation::Write, {"saves", fmt::format("items/{}", frame)}, "0"}, [&, frame](const Reply&) {
          // The answer to this write shows that the frame has landed. Closing the pipe tells the
          // parent, which is why gold must be at least `killAfter`.
          if (frame == killAfter) close(channel[1]);
        });
        Frames(1);
      }
    }
    // The read below sees the end of the pipe only once no write end is open, so the parent must
    // give up its own copy or it would block for ever.
    close(channel[1]);
    char none = 0;
    EXPECT_EQ(read(channel[0], &none, 1), 0);
    close(channel[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Open();
    const int frames = std::stoi(Stored("gold"));
    EXPECT_GE(frames, killAfter);
    std::string items;
    // Three frames give {"1":0,"2":0,"3":0}. The names are expected in numeric order, with 10
    // after 9 and not after 1.
    for (int frame = 1; frame <= frames; frame++) items += fmt::format("{}\"{}\":0", frame == 1 ? '{' : ',', frame);
    EXPECT_EQ(Stored("items"), items + "}");
    // The next round forks again, and an open SQLite connection must not be carried across a fork.
    client.reset();
  }
}

TEST_F(EmbeddedClientTest, AFullDiskHoldsFramesBackUntilThereIsRoom) {
  Open();
  Send(Operation::Write, "gold", "1");
  Frames(1);

  // A limit on file size fails writes as a full disk does.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops, so it can be raised again afterwards. The item of 400,002 bytes
  // cannot fit under 200,000, and gold 2 shares its frame, so neither may show while the limit
  // holds.
  const rlimit tight{200'000, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
  Send(Operation::Write, "gold", "2");
  Send(Operation::Write, "item", '"' + std::string(400'000, 'x') + '"');
  Frames(1);
  Send(Operation::Write, "gold", "3");
  Frames(40);
  const std::string outage = client->Outage(), meanwhile = Stored("");
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_THAT(outage, HasSubstr("the disk is full"));
  EXPECT_EQ(meanwhile, R"({"gold":1})");
  // The longest pause between tries.
  Frames(60 * 11);
  EXPECT_TRUE(client->IsConnected());
  EXPECT_EQ(Stored("gold"), "3");
  EXPECT_EQ(Stored("item").size(), 400'002u);
}

TEST_F(EmbeddedClientTest, ASecondGameOnTheFolderIsTurnedAway) {
  Open();
  EXPECT_THAT(OpeningError(), HasSubstr("already running"));
  client.reset();
  EXPECT_EQ(OpeningError(), "");
}

TEST_F(EmbeddedClientTest, AFileThatIsNotOursIsLeftAlone) {
  const auto expectUntouched = [this] {
    const std::string before = FileBytes();
    EXPECT_THAT(OpeningError(), HasSubstr("not a Grimvale database"));
    EXPECT_EQ(FileBytes(), before);
  };
  sqlite3* foreign = nullptr;
  sqlite3_open(file.c_str(), &foreign);
  sqlite3_exec(foreign, "CREATE TABLE recipes (name)", nullptr, nullptr, nullptr);
  sqlite3_close(foreign);
  expectUntouched();
  // Opening the stream empties the file, so the text replaces the database; the temporary closes
  // at the end of the statement, before the bytes are compared.
  std::ofstream(file) << "Dear diary, today I went down into the crypt.";
  expectUntouched();
}

TEST_F(EmbeddedClientTest, AFileOfTheFirstFormatIsReadAsItIsAndGainsItsSumsWithItsFirstChange) {
  sqlite3* old = nullptr;
  sqlite3_open(file.c_str(), &old);
  sqlite3_exec(
      old,
      "CREATE TABLE entries (space TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (space, key)) WITHOUT ROWID;"
      "INSERT INTO entries VALUES ('service', 'created', '1'), ('saves', '/gold', '7'), ('settings', '/ServerStatus', '200'),"
      "('settings', '/GameVersion/Android', '\"1.0.0\"'), ('leaderboard', '/currentSeason', '9000');"
      "PRAGMA application_id = 1198680429; PRAGMA user_version = 1; PRAGMA journal_mode = WAL;",
      nullptr, nullptr, nullptr);
  sqlite3_close(old);
  const std::string before = FileBytes();
  Open();
  EXPECT_EQ(Stored("gold"), "7");
  client.reset();
  EXPECT_TRUE(FileBytes() == before);

  Open();
  // The change is to another entry, yet gold must have its sum afterwards too, or the altered byte
  // below would go unnoticed.
  Send(Operation::Write, "gems", "2");
  client.reset();
  std::string bytes = FileBytes();
  // Key and value lie side by side in the row, so "/gold7" can be found in the raw bytes; offset 5
  // is the 7, which becomes 8.
  bytes[bytes.rfind("/gold7") + 5] = '8';
  std::ofstream(file) << bytes;
  EXPECT_THAT(OpeningError(), HasSubstr("damaged at saves/gold"));
  EXPECT_EQ(fault, StoreFault::Damaged);
}

TEST_F(EmbeddedClientTest, AStoreThatMustHoldASaveIsNeverMadeAfresh) {
  EXPECT_THAT(OpeningError(true), HasSubstr("it is missing"));
  EXPECT_FALSE(std::filesystem::exists(file));
  // The braces matter: with parentheses this would declare a new stream named `file` instead of
  // creating the empty file.
  std::ofstream{file};
  EXPECT_THAT(OpeningError(true), HasSubstr("it is empty"));
  EXPECT_EQ(fault, StoreFault::Damaged);
  EXPECT_EQ(FileBytes(), "");
  EXPECT_EQ(OpeningError(false), "");

  const auto kept = EmbeddedClient::SetAside(folder.path);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->filename(), "grimvale-1.damaged.db");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(EmbeddedClient::SetAside(folder.path), std::nullopt);
}

TEST_F(EmbeddedClientTest, AReadOnlyFolderIsReported) {
  ASSERT_EQ(OpeningError(), "");
  const std::string before = FileBytes();
  std::filesystem::permissions(folder.path, std::filesystem::perms(0555));
  // Root ignores permission bits, so the check gives up root first. EXPECT_EXIT runs it in a child
  // process, and the test itself keeps its user.
  const auto openUnprivileged = [this] {
    if (getuid() == 0 && setuid(65534) != 0) _exit(1);
    fmt::print(stderr, "{}", OpeningError());
    _exit(0);
  };
  EXPECT_EXIT(openUnprivileged(), testing::ExitedWithCode(0), "Cannot write to the data folder");
  std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all);
  EXPECT_EQ(FileBytes(), before);
}

// A store that fails each try in the same way must not be taken for one that may come right, or the game would wait for ever.
TEST_F(EmbeddedClientTest, AStoreThatCanBeReadButNotWrittenFailsAsDamagedAndNotAsAPassingFault) {
  // The first sabotage changes the version number in the file; the second leaves the entries
  // readable but makes inserts and updates abort.
  for (const char* sabotage : {"PRAGMA user_version = 1",
                               "CREATE TRIGGER no_insert BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END;"
                               "CREATE TRIGGER no_update BEFORE UPDATE ON entries BEGIN SELECT RAISE(ABORT, 'no'); END"}) {
    SCOPED_TRACE(sabotage);
    client.reset();
    std::filesystem::remove(file);
    Open();
    Send(Operation::Write, "gold", "7");
    client.reset();
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    EXPECT_EQ(sqlite3_exec(other, sabotage, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    sqlite3_close(other);

    // The store may find it as it opens; if not, the first write meets it.
    std::optional<StoreFault> found;
    if (OpeningError().empty()) {
      Open();
      EXPECT_EQ(Stored("gold"), "7");
      Send(Operation::Write, "gold", "8");
      Frames(1);
      found = client->OutageFault();
    } else {
      found = fault;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, StoreFault::Damaged);
    EXPECT_FALSE(PassesWithTime(*found));
  }
}

}  // namespace
}  // namespace backend
