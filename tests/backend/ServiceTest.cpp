/*
 * Drives Service against each kind of store, from the defaults a new store gets to two servers
 * that close a season at the same moment. Requests go in through Execute or Operate with a time
 * the test chooses, and the texts and statuses of the replies are compared. Where requests cannot
 * bring about a state, a test opens the same store again and changes its rows in a transaction.
 * GetParam() names the kind of store, for the tests that hold for one kind alone.
 */
#include "backend/service/Service.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cstdlib>
#include <thread>

#include "backend/Secrets.h"
#include "backend/StoreFixture.h"

namespace backend {
namespace {

class ServiceTest : public StoreFixture {
 protected:
  // Time stands at 1000, far before the first season's end, so no request sent this way closes a
  // season.
  Reply Run(const Request& request) { return service.Execute({&request, 1}, 1000).front(); }
  Reply Write(std::string path, std::string json) { return Run({Operation::Write, {"saves", std::move(path)}, std::move(json)}); }
  void Delete(std::string path) { Run({Operation::Delete, {"saves", std::move(path)}}); }
  std::string Read(std::string path, std::string database = "saves") {
    return Run({Operation::Read, {std::move(database), std::move(path)}}).text;
  }

  // Built before each test body, so the store already holds its defaults by then, with a season
  // that ends at 1000 + 2592000000 = 2592001000.
  Service service{Open(), {}, 1000};
};
ON_EVERY_STORE(ServiceTest);

TEST_P(ServiceTest, ANewStoreIsOpenForPlayAndAnOldOneIsLeftAsItIs) {
  EXPECT_EQ(Read("", "settings"), R"({"GameVersion":{"Android":"1.0.0"},"ServerStatus":200})");
  Run({Operation::Write, {"settings", "ServerStatus"}, "5"});
  // A start that overwrote what it found would bring back status 200 and move the season's end to
  // 2592009000.
  const Service later(Open(), {}, 9000);
  EXPECT_EQ(Read("ServerStatus", "settings"), "5");
  EXPECT_EQ(Read("currentSeason", "leaderboard"), "2592001000");
}

TEST_P(ServiceTest, AStoreThatLostItsSettingsGetsThemBackAsANewOneHasThem) {
  Run({Operation::Delete, {"settings", ""}});
  Run({Operation::Delete, {"leaderboard", "currentSeason"}});
  // An entry of the running season survives the loss of currentSeason: the later start adds the
  // missing end, 9000 + 2592000000, and leaves CurrentInfo alone.
  Run({Operation::Write, {"leaderboard", "CurrentInfo/abc"}, R"("3:100")"});
  const Service later(Open(), {.requiredVersion = "1.2.0"}, 9000);
  EXPECT_EQ(Read("", "settings"), R"({"GameVersion":{"Android":"1.2.0"},"ServerStatus":200})");
  EXPECT_EQ(Read("", "leaderboard"), R"({"CurrentInfo":{"abc":"3:100"},"currentSeason":2592009000})");
}

TEST_P(ServiceTest, NodesAreReadReplacedAndDeletedAtAnyLevel) {
  // The number is the largest signed 64-bit integer; a detour through a double would round it.
  Write("u/a", R"({"gold":9223372036854775807,"bag":{"x":[1,{"y":2}]}})");
  Write("u/ab", "1");
  // "0" is the character right after "/", so /u/a0 sorts just behind the rows below /u/a. With
  // "ab" it shows that reads and deletes of "a" stop at its own rows.
  Write("u/a0", "2");
  EXPECT_EQ(Read("u/a/bag/x/"), R"([1,{"y":2}])");
  EXPECT_EQ(Read("u/a/gold/none"), "null");

  Write("u/a/bag/z/", "true");
  Delete("u/a/gold/none");
  EXPECT_EQ(Read("u/a"), R"({"bag":{"x":[1,{"y":2}],"z":true},"gold":9223372036854775807})");
  // A write below a number turns the number into an object: gold becomes {"coins":3}.
  Write("u/a/gold/coins", "3");
  Delete("u/a/bag");
  EXPECT_EQ(Read("u/a"), R"({"gold":{"coins":3}})");
  Write("u/a", "{}");
  EXPECT_EQ(Read("u/a"), "{}");
  Delete("u/a/");
  EXPECT_EQ(Read(""), R"({"u":{"a0":2,"ab":1}})");
}

TEST_P(ServiceTest, ADamagedRowIsRefusedByItsKeyAndNeverReadAsMissing) {
  Write("u/a/gold", "1");
  // Puts a row straight into the store, past the checks that a Write request goes through.
  const auto plant = [this](const std::string& key, const std::string& value) {
    Open()->Transact(Store::Access::ReadWrite, [&](Transaction& rows) { rows.Put("saves", key, value); });
  };
  plant("/u/a/gems", "{\"amount\":");
  const Reply reply = Run({Operation::Read, {"saves", "u/a"}});
  EXPECT_EQ(reply.status, Status::Refused);
  EXPECT_EQ(reply.text, "The value stored at /u/a/gems is damaged.");
  // A key that is no UTF-8, as a damaged file may hold; PostgreSQL would not store it.
  if (GetParam() == "Postgres") return;
  plant("/u/a/gems", "2");
  // The byte C3 opens a two-byte sequence that "(" cannot complete. The damage is confined to
  // /u/b, so /u/a still reads normally.
  plant("/u/b/\xC3(", "3");
  EXPECT_EQ(Read("u/a"), R"({"gems":2,"gold":1})");
  EXPECT_EQ(Read("u/b"), "The rows at /u/b are damaged: a name in them is not UTF-8.");
}

TEST_P(ServiceTest, ARowAboveOthersIsRefusedRatherThanHidingThem) {
  Write("u/a/gold", R"({"amount":1})");
  Write("u/a/gems", "2");
  const auto plant = [this](const std::string& key, const std::string& value) {
    Open()->Transact(Store::Access::ReadWrite, [&](Transaction& rows) { rows.Put("saves", key, value); });
  };
  // Above the node that is read, at it, and among the rows that make it up.
  plant("/u/a", "{}");
  // All three reads must name /u/a, the row that lies too high, whichever path was asked for.
  for (const char* path : {"u/a/gold/amount", "u/a", "u"})
    EXPECT_EQ(Read(path), "The rows at /u/a are damaged: a row there lies above others.") << path;
  Open()->Transact(Store::Access::ReadWrite, [&](Transaction& rows) { rows.Erase("saves", "/u/a"); });
  EXPECT_EQ(Read("u/a"), R"({"gems":2,"gold":{"amount":1}})");
  // Here the row above is the stored value itself: /u/a/gold holds {"amount":1}, and the new row
  // lies below it. Answering from either one would hide the other.
  plant("/u/a/gold/amount/x", "3");
  for (const char* path : {"u/a/gold/amount", "u"})
    EXPECT_EQ(Read(path), "The rows at /u/a/gold are damaged: a row there lies above others.") << path;
}

TEST_P(ServiceTest, NamesAreAnyTextInAnOrderThatDoesNotDependOnHowTheyWereWritten) {
  // The names hold characters with a meaning in SQL patterns, quoted texts and array literals,
  // which must reach the store as plain text.
  for (const char* name : {"b", "10", "é %_'\"", "2", "0", "A:1.5", "\\,{}"}) Write(std::string("c/") + name, "1");
  // Whole numbers come first by value, 2 before 10, and the other names follow in byte order: A,
  // backslash, b, é.
  const std::string listed = R"({"0":1,"2":1,"10":1,"A:1.5":1,"\\,{}":1,"b":1,"é %_'\"":1})";
  EXPECT_EQ(Read("c"), listed);
  EXPECT_EQ(Read("c/\\,{}"), "1");
  Write("copy", R"({"é %_'\"":1,"b":1,"\\,{}":1,"10":1,"A:1.5":1,"2":1,"0":1})");
  EXPECT_EQ(Read("copy"), listed);
}

TEST_P(ServiceTest, AWriteDeepInsideAStoredValueSplitsEachLevelOnTheWay) {
  const std::string stored = R"({"a":{"b":{"c":1,"d":2},"e":3},"f":4})";
  Write("u", stored);
  // Nothing lies at this path, so the delete must leave the stored value as it was.
  Delete("u/a/b/none/x");
  EXPECT_EQ(Read("u"), stored);
  // The number at c gives way to an object, while d, e and f, stored in the same value, keep
  // theirs.
  Write("u/a/b/c/g", "5");
  EXPECT_EQ(Read("u"), R"({"a":{"b":{"c":{"g":5},"d":2},"e":3},"f":4})");
  EXPECT_EQ(Read("u/a/e"), "3");
  Delete("u/a/b");
  EXPECT_EQ(Read("u"), R"({"a":{"e":3},"f":4})");
}

TEST_P(ServiceTest, ABadRequestIsRefusedAloneAndChangesNothing) {
  Write("a", R"({"b":1})");
  // Lengths count for the whole key: "/a/" and 1000 letters fit, but "/" and 30 more make 1034,
  // past the bound of 1024. The last request is valid and must take effect although the eleven
  // before it are refused.
  const std::vector<Request> requests = {
      {Operation::Write, {"saves", "a/b"}, "{"},
      {Operation::Write, {"saves", "a/b"}, R"({"x/y":1})"},
      {Operation::Write, {"saves", "a/b"}, std::string(100000, '[') + std::string(100000, ']')},
      // Never closed: refused for its depth as it is read, not once millions of nodes have been built.
      {Operation::Write, {"saves", "a/b"}, std::string(1 << 20, '[')},
      {Operation::Write, {"saves", "a/\xff"}, "1"},
      {Operation::Delete, {"saves", "a//"}},
      {Operation::Delete, {"saves", "/"}},
      {Operation::Read, {"service", ""}},
      {Operation::Write, {"saves", "a/" + std::string(1100, 'n')}, "1"},
      {Operation::Write, {"saves", "a/b"}, fmt::format(R"({{"{}":1}})", RandomHex(1500))},
      {Operation::Write, {"saves", "a/" + std::string(1000, 'n')}, fmt::format(R"({{"{}":1}})", std::string(30, 'n'))},
      {Operation::Write, {"saves", "c"}, "2"},
  };
  const std::vector<Reply> replies = service.Execute(requests, 0);
  for (size_t i = 0; i + 1 < replies.size(); i++) EXPECT_EQ(replies[i].status, Status::Refused) << i;
  EXPECT_THAT(replies[3].text, testing::HasSubstr("nested too deeply"));
  EXPECT_EQ(Read(""), R"({"a":{"b":1},"c":2})");
}

TEST_P(ServiceTest, TheDepthBoundCountsNodesNotBracketsInTexts) {
  // "a" and 31 objects around a number make 32 levels, the most allowed; an empty object is one level less than its brackets.
  const auto nested = [](int objects, std::string_view inner) {
    std::string json;
    for (int i = 0; i < objects; i++) json += R"({"n":)";
    return json + std::string(inner) + std::string(objects, '}');
  };
  EXPECT_TRUE(Write("a", nested(31, "1")).Ok());
  EXPECT_EQ(Write("a", nested(32, "1")).status, Status::Refused);
  // So no path of more names can find anything, and each name would cost a look-up of the store.
  std::string deepest = "a";
  for (int i = 0; i < 31; i++) deepest += "/n";
  EXPECT_EQ(Read(deepest), "1");
  EXPECT_EQ(Read(deepest + "/n"), "The path is nested too deeply.");
  // Here 32 pairs of brackets pass, since the innermost object is empty and has no node below it.
  EXPECT_TRUE(Write("a", nested(31, "{}")).Ok());
  // The text holds 5000 brackets and an escaped quote with a brace behind it. Counting brackets in
  // texts, or taking that quote for the end, would misjudge the depth.
  const std::string brackets = '"' + std::string(5000, '[') + R"(\"{)" + '"';
  EXPECT_TRUE(Write("b", brackets).Ok());
  EXPECT_EQ(Read("b"), brackets);
  // A long array of objects is read in one pass: the parser's callbacks made it cost the square of its length.
  std::string objects = "[";
  for (int i = 0; i < 200000; i++) objects += R"({"k":1},)";
  objects.back() = ']';
  EXPECT_TRUE(Write("c", objects).Ok());
}

TEST_P(ServiceTest, ANodeAsLongAsAllowedIsStoredAndSplitOnEveryStore) {
  // With "/a/" in front, the key is exactly 1024 bytes long. An object below it would need "/b" as
  // well, 1026 bytes, and is refused even though the value is written at the short path "a".
  const std::string longest(1024 - std::string("/a/").size(), 'n');
  EXPECT_EQ(Write("a", fmt::format(R"({{"{}":{{"b":1}}}})", longest)).status, Status::Refused);
  EXPECT_TRUE(Write("a", fmt::format(R"({{"{}":1,"b":1}})", longest)).Ok());
  // Splits the value at "a", so the longest key must now serve as the key of a row.
  EXPECT_TRUE(Write("a/b", "2").Ok());
  EXPECT_EQ(Read("a/" + longest), "1");
}

TEST_P(ServiceTest, ATransactionThatFailsLeavesNothingAndALostConnectionIsMadeAgain) {
  const auto failHalfWay = [](Transaction& rows) {
    rows.Put("saves", "/a", "1");
    throw StoreError("half way");
  };
  const auto store = Open();
  EXPECT_THROW(store->Transact(Store::Access::ReadWrite, failHalfWay), StoreError);
  // Ends the user's other connections to the database and waits up to five seconds for each to be
  // gone, so the read below meets a lost connection.
  RunOnPostgres(
      "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE usename = user AND pid <> pg_backend_pid() AND datname "
      "IS NOT NULL");
  EXPECT_EQ(Read("a"), "null");
}

TEST_P(ServiceTest, AChangeThatTheDatabaseRefusesFailsItsTransactionAndTheNextOneWorks) {
  if (GetParam() != "Postgres") GTEST_SKIP() << "SQLite indexes a key of any length";
  const auto store = Open();
  // Changes go out before their answers are read, so the refusal is heard at the commit. The erase behind it is the first of
  // its kind on this connection, so the database skips preparing it too.
  const auto refused = [](Transaction& rows) {
    rows.Put("saves", "/a", "1");
    // Random digits hardly compress, so the key stays too long for an index entry in PostgreSQL.
    rows.Put("saves", "/" + RandomHex(4000), "1");
    rows.Erase("saves", "/b");
  };
  EXPECT_THROW(store->Transact(Store::Access::ReadWrite, refused), StoreError);
  store->Transact(Store::Access::ReadWrite, [](Transaction& rows) {
    // The same kind of erase as the one skipped above: a store that believed it prepared would
    // fail here, on the same connection.
    rows.Erase("saves", "/c");
    rows.Put("saves", "/b", "2");
  });
  EXPECT_EQ(Read(""), R"({"b":2})");

  // A batch can also give up for its own reasons while a change that the database refused is still unheard; the rollback
  // must still end the transaction, or the next one finds it open and failed.
  const auto givenUp = [](Transaction& rows) {
    rows.Put("saves", "/" + RandomHex(4000), "1");
    throw std::runtime_error("given up");
  };
  EXPECT_THROW(store->Transact(Store::Access::ReadWrite, givenUp), std::runtime_error);
  store->Transact(Store::Access::ReadWrite, [](Transaction& rows) { rows.Put("saves", "/d", "3"); });
  EXPECT_EQ(Read(""), R"({"b":2,"d":3})");
}

TEST_P(ServiceTest, TheFirstRequestAfterTheDatabaseRestartedSucceeds) {
  // A shell command that restarts the database server; it must exit with 0, and the test is
  // skipped without it.
  const char* restart = std::getenv("GRIMVALE_TEST_POSTGRES_RESTART");
  if (GetParam() != "Postgres" || !restart) GTEST_SKIP() << "only a database server restarts";
  ASSERT_TRUE(Write("a", "1").Ok());
  ASSERT_EQ(std::system(restart), 0);
  EXPECT_EQ(Read("a"), "1");
  // The second restart makes a write the first request to meet the lost connection, as the read
  // was before.
  ASSERT_EQ(std::system(restart), 0);
  EXPECT_TRUE(Write("a", "2").Ok());
}

TEST_P(ServiceTest, TwoServersCloseASeasonOnce) {
  // The time is two whole seasons and 5 milliseconds past the end, so the next end is the first
  // one after it: 2592001000 + 3 * 2592000000 = 10368001000.
  constexpr int64_t end = 2592001000, length = 2592000000, late = end + 2 * length + 5;
  Run({Operation::Write, {"leaderboard", "CurrentInfo/é"}, R"("3:7")"});
  Service other(Open(), {}, 1000);
  {
    // Either server may come first. The threads are joined where the block ends, so the read below
    // sees both done.
    const std::jthread first([&] { service.Operate({Operation::Ready}, late); });
    const std::jthread second([&] { other.Operate({Operation::Write, {"leaderboard", "CurrentInfo/b"}, R"("1:9")"}, late); });
  }
  // The old entry is filed once under the end of its season, the seasons nobody played leave no
  // node, and b counts for the new season whichever server closed the old one.
  EXPECT_EQ(Read("", "leaderboard"), R"({"2592001000":{"é":"3:7"},"CurrentInfo":{"b":"1:9"},"currentSeason":10368001000})");
}

}  // namespace
}  // namespace backend
