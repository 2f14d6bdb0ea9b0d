#include "backend/service/Service.h"

#include <gtest/gtest.h>

#include "backend/store/SqliteStore.h"
#include "common/TempFolder.h"

namespace backend {
namespace {

class ServiceTest : public testing::Test {
 protected:
  Reply Run(const Request& request) { return service.Execute({&request, 1}, 1000).front(); }
  Reply Write(std::string path, std::string json) { return Run({Operation::Write, {"saves", std::move(path)}, std::move(json)}); }
  void Delete(std::string path) { Run({Operation::Delete, {"saves", std::move(path)}}); }
  std::string Read(std::string path, std::string database = "saves") {
    return Run({Operation::Read, {std::move(database), std::move(path)}}).text;
  }

  TempFolder folder;
  Service service{OpenSqliteStore(folder.path / "db"), {}, 1000};
};

TEST_F(ServiceTest, ANewStoreIsOpenForPlayAndAnOldOneIsLeftAsItIs) {
  EXPECT_EQ(Read("", "settings"), R"({"GameVersion":{"Android":"1.0.0"},"ServerStatus":200})");
  Run({Operation::Write, {"settings", "ServerStatus"}, "5"});
  service = Service(OpenSqliteStore(folder.path / "db"), {}, 9000);
  EXPECT_EQ(Read("ServerStatus", "settings"), "5");
  EXPECT_EQ(Read("currentSeason", "leaderboard"), "2592001000");
}

TEST_F(ServiceTest, NodesAreReadReplacedAndDeletedAtAnyLevel) {
  Write("u/a", R"({"gold":9223372036854775807,"bag":{"x":[1,{"y":2}]}})");
  Write("u/ab", "1");
  Write("u/a0", "2");
  EXPECT_EQ(Read("u/a/bag/x/"), R"([1,{"y":2}])");
  EXPECT_EQ(Read("u/a/gold/none"), "null");

  Write("u/a/bag/z/", "true");
  Delete("u/a/gold/none");
  EXPECT_EQ(Read("u/a"), R"({"bag":{"x":[1,{"y":2}],"z":true},"gold":9223372036854775807})");
  Write("u/a/gold/coins", "3");
  Delete("u/a/bag");
  EXPECT_EQ(Read("u/a"), R"({"gold":{"coins":3}})");
  Write("u/a", "{}");
  EXPECT_EQ(Read("u/a"), "{}");
  Delete("u/a/");
  EXPECT_EQ(Read(""), R"({"u":{"a0":2,"ab":1}})");
}

TEST_F(ServiceTest, NamesAreAnyTextInAnOrderThatDoesNotDependOnHowTheyWereWritten) {
  for (const char* name : {"b", "10", "é %_'\"", "2", "0", "A:1.5"}) Write(std::string("c/") + name, "1");
  const std::string listed = R"({"0":1,"2":1,"10":1,"A:1.5":1,"b":1,"é %_'\"":1})";
  EXPECT_EQ(Read("c"), listed);
  Write("copy", R"({"é %_'\"":1,"b":1,"10":1,"A:1.5":1,"2":1,"0":1})");
  EXPECT_EQ(Read("copy"), listed);
}

TEST_F(ServiceTest, ABadRequestIsRefusedAloneAndChangesNothing) {
  Write("a", R"({"b":1})");
  const std::vector<Request> requests = {
      {Operation::Write, {"saves", "a/b"}, "{"},
      {Operation::Write, {"saves", "a/b"}, R"({"x/y":1})"},
      {Operation::Write, {"saves", "a/b"}, std::string(100000, '[') + std::string(100000, ']')},
      {Operation::Write, {"saves", "a/\xff"}, "1"},
      {Operation::Delete, {"saves", "a//"}},
      {Operation::Delete, {"saves", "/"}},
      {Operation::Read, {"service", ""}},
      {Operation::Write, {"saves", "c"}, "2"},
  };
  const std::vector<Reply> replies = service.Execute(requests, 0);
  for (size_t i = 0; i + 1 < replies.size(); i++) EXPECT_EQ(replies[i].status, Status::Refused) << i;
  EXPECT_EQ(Read(""), R"({"a":{"b":1},"c":2})");
}

}  // namespace
}  // namespace backend
