#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "backend/StoreFixture.h"
#include "backend/service/Service.h"

namespace backend {
namespace {

using enum Operation;
using nlohmann::json;
using testing::UnorderedElementsAre;

/// Reads of a node's names and of a node a page at a time, which a client asks for a branch too large to send whole.
class NamesAndPagesTest : public StoreFixture {
 protected:
  NamesAndPagesTest() { EXPECT_TRUE(Ask({.operation = Claim, .identifier = player}).Ok()); }

  Reply Ask(Request request) {
    request.credential = secret;
    return service.Execute({&request, 1}, now, Sender::Remote).front();
  }
  /// Rows as a season's close leaves them, one for each entry, put straight into the store.
  void PutEntries(const std::string& branch, int count, const std::string& value = R"("1:1700000000000")") {
    Open()->Transact(Store::Access::ReadWrite, [&](Transaction& rows) {
      for (int i = 0; i < count; i++)
        rows.Put("leaderboard", fmt::format("/{}/{:08}-0000-4000-8000-000000000000", branch, i), value);
    });
  }
  std::vector<std::string> Names(const std::string& database, const std::string& path) {
    const Reply reply = Ask({.operation = ReadNames, .address = {database, path}});
    EXPECT_TRUE(reply.Ok()) << reply.text;
    return reply.Ok() ? json::parse(reply.text).get<std::vector<std::string>>() : std::vector<std::string>{};
  }
  /// All pages of a node, merged, and how many there were.
  std::pair<json, int> ReadByPages(const std::string& database, const std::string& path) {
    json whole = json::object();
    int pages = 0;
    for (std::string after;; pages++) {
      const Reply reply = Ask({.operation = ReadPage, .address = {database, path}, .after = after});
      if (!reply.Ok()) return {reply.text, pages};
      const json page = json::parse(reply.text);
      if (!page["value"].is_object()) return {page["value"], pages + 1};
      whole.merge_patch(page["value"]);
      if (page["next"].is_null()) return {whole, pages + 1};
      after = page["next"];
    }
  }

  const std::string player = "aaaaaaaa-0000-4000-8000-000000000000", secret = std::string(32, 'a');
  const std::string saves = "users/" + player;
  int64_t now = 1000;
  Service service{Open(), {}, now};
};
ON_EVERY_STORE(NamesAndPagesTest);

TEST_P(NamesAndPagesTest, NamesListEachChildOnceWhereverItsRowsLie) {
  // "a.b" sorts between the row of "a" and the rows below it; "c" lies inside one stored row.
  for (const char* path : {"a/x", "a/y/z", "a.b", "a0", "a-"}) ASSERT_TRUE(Ask({Write, {"saves", saves + "/" + path}, "1"}).Ok());
  ASSERT_TRUE(Ask({Write, {"saves", saves + "/c"}, R"({"d":1,"e":{"f":2}})"}).Ok());
  EXPECT_THAT(Names("saves", saves), UnorderedElementsAre("a", "a.b", "a0", "a-", "c"));
  EXPECT_THAT(Names("saves", saves + "/a"), UnorderedElementsAre("x", "y"));
  EXPECT_THAT(Names("saves", saves + "/c"), UnorderedElementsAre("d", "e"));
  EXPECT_THAT(Names("saves", saves + "/c/e/f"), testing::IsEmpty());
  EXPECT_THAT(Names("saves", saves + "/none"), testing::IsEmpty());
}

TEST_P(NamesAndPagesTest, TheSeasonsAreNamedWithoutReadingTheirEntriesAndTheNamesAreBounded) {
  // More than one batch may read: the whole leaderboard is refused, its names are not.
  const std::string large = fmt::format(R"("1:{}")", std::string(4 << 20, '0'));
  for (int season = 0; season < 6; season++) PutEntries(fmt::format("16{:02}000000000", season), 1, large);
  EXPECT_THROW(Ask({Read, {"leaderboard", ""}}), TooMuchAsked);
  EXPECT_THAT(Names("leaderboard", ""), testing::Contains("1605000000000"));
  EXPECT_THAT(Names("leaderboard", ""), testing::Contains("currentSeason"));

  PutEntries("CurrentInfo", 1025);
  EXPECT_EQ(Ask({.operation = ReadNames, .address = {"leaderboard", "CurrentInfo"}}).status, Status::Refused);
  const Request all{.operation = ReadNames, .address = {"leaderboard", "CurrentInfo"}};
  EXPECT_EQ(json::parse(service.Execute({&all, 1}, now).front().text).size(), 1025u) << "the game's own store lists them all";
  // Each name is a question of the store, so a batch's reads of names share the bound.
  const Request seasons{.operation = ReadNames, .address = {"leaderboard", ""}, .credential = secret};
  EXPECT_THROW(service.Execute(std::vector<Request>(1024 / 8 + 1, seasons), now, Sender::Remote), TooMuchAsked);
}

TEST_P(NamesAndPagesTest, ABranchLargerThanOneAnswerIsReadWholeInSmallPages) {
  // 260,000 entries pass the bound of one answer.
  PutEntries("CurrentInfo", 260000);
  EXPECT_THROW(Ask({Read, {"leaderboard", "CurrentInfo"}}), TooMuchAsked);
  const auto [entries, pages] = ReadByPages("leaderboard", "CurrentInfo");
  ASSERT_TRUE(entries.is_object()) << entries;
  EXPECT_EQ(entries.size(), 260000u);
  EXPECT_EQ(entries["00259999-0000-4000-8000-000000000000"], "1:1700000000000");
  EXPECT_GE(pages, 33) << "each page holds at most half a mebibyte";
}

TEST_P(NamesAndPagesTest, PagesEndWithTheNodeAndHoldWhatLiesInOneRowWhole) {
  ASSERT_TRUE(Ask({Write, {"saves", saves + "/a"}, R"({"b":{"c":1}})"}).Ok());
  ASSERT_TRUE(Ask({Write, {"saves", saves + "/a/b/d"}, "2"}).Ok());
  ASSERT_TRUE(Ask({Write, {"saves", saves + "/a.z"}, "3"}).Ok()) << "a sibling whose rows lie between the node's";
  const std::string big = fmt::format(R"("{}")", std::string(300 << 10, 'x'));
  for (const char* name : {"big1", "big2", "big3"}) ASSERT_TRUE(Ask({Write, {"saves", saves + "/a/" + name}, big}).Ok());
  const auto [node, pages] = ReadByPages("saves", saves + "/a");
  EXPECT_EQ(node.size(), 4u);
  EXPECT_EQ(node["b"], json::parse(R"({"c":1,"d":2})"));
  EXPECT_FALSE(node.contains("z"));
  EXPECT_EQ(pages, 3) << "a page holds about half a mebibyte, and at least one row";

  const auto [within, one] = ReadByPages("saves", saves + "/a/b/c");
  EXPECT_EQ(within, 1);
  EXPECT_EQ(one, 1);
  const Reply past = Ask({.operation = ReadPage, .address = {"saves", saves + "/a"}, .after = "big3"});
  EXPECT_EQ(past.text, R"({"value":null,"next":null})");
  // The cursor is a path like any other.
  EXPECT_EQ(Ask({.operation = ReadPage, .address = {"saves", saves + "/a"}, .after = "b//"}).status, Status::Refused);
}

TEST_P(NamesAndPagesTest, AnotherPlayersSavesShowNeitherNamesNorPages) {
  const std::string other = "users/bbbbbbbb-0000-4000-8000-000000000000/PlayerSave/";
  for (const Operation operation : {ReadNames, ReadPage})
    EXPECT_EQ(Ask({.operation = operation, .address = {"saves", other}}).status, Status::Forbidden);
  EXPECT_EQ(Ask({.operation = ReadNames, .address = {"settings", ""}}).status, Status::Forbidden);
}

}  // namespace
}  // namespace backend
