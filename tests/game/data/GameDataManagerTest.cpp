/*
 * Runs GameDataManager on tables written by each test, into packaged files or a temporary folder.
 * The manager prefers a packaged table, falls back on the folder, and keeps what it loaded until a
 * load is forced. Lookups by ID or Key then read the loaded rows, and problems surface as lines in
 * the captured log.
 */
#include "game/data/tables/GameDataManager.h"

#include <gmock/gmock.h>

#include "common/TempFolder.h"
#include "engine/core/Log.h"
#include "game/data/tables/CharacterData.h"

namespace grimvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct GameDataManagerTest : testing::Test {
  void Write(const std::string& name, const std::string& text) { packaged.AddFile("tables/" + name, text); }
  size_t Load(bool force = false) { return tables.LoadGameData<CharacterData>("CharacterData", force).size(); }

  TempFolder folder;
  engine::ContentFiles packaged;
  // Members are built in declaration order, so the folder and the packaged files must stay above
  // the manager constructed from them.
  GameDataManager tables{packaged, folder.path};
  engine::LogCapture log;
};

TEST_F(GameDataManagerTest, JoinsAFolderInNameOrderAndTheFirstRowWins) {
  // b.json is added before a.json, so a Health of 1 below proves sorting by name, not by order of
  // adding.
  Write("CharacterData/b.json", R"([{"ID": 1, "Key": "Rat", "Health": 2}, {"ID": 7}])");
  Write("CharacterData/a.json", R"([{"ID": 1, "Key": "Rat", "Health": 1, "Smell": "bad"}])");
  // The repeated Rat row still counts, 1 + 2 = 3; only the lookups pass over it.
  EXPECT_EQ(Load(), 3u);
  EXPECT_EQ(tables.GetGameDataWithID<CharacterData>(1)->Health, 1);
  EXPECT_EQ(tables.GetGameDataWithKey<CharacterData>("Rat")->Health, 1);
  EXPECT_TRUE(tables.GetGameDataWithID<CharacterData>(7));
  EXPECT_FALSE(tables.GetGameDataWithKey<CharacterData>("rat"));
  EXPECT_FALSE(tables.GetGameDataWithKey<CharacterData>(""));
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(GameDataManagerTest, FallsBackOnTheDataFolderAndReloadsOnlyWhenForced) {
  std::filesystem::create_directories(tables.GetDefaultDataFolderPath());
  engine::ReplaceFile(folder.path / "Resources/Datas/CharacterData.txt", R"([{"Key": "Rat"}])");
  EXPECT_EQ(Load(), 1u);
  const CharacterData* rat = tables.GetGameDataWithKey<CharacterData>("Rat");
  Write("CharacterData.json", "[]");
  EXPECT_EQ(Load(), 1u);
  EXPECT_EQ(Load(true), 0u);
  // This pointer was taken before the forced reload, so a reload must not destroy rows already
  // handed out.
  EXPECT_EQ(rat->Key, "Rat");
}

TEST_F(GameDataManagerTest, AMissingOrMalformedTableStaysUnloaded) {
  Load();
  Write("CharacterData.json", "[1]");
  Load();
  tables.GetGameDataWithID<CharacterData>(0);
  // One error for each step. The second load is not forced yet reads the new file, because a
  // failed load is not remembered as loaded.
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Can't find json file at CharacterData or "), HasSubstr("CharacterData.json"),
                                      "CharacterData can't be found, use LoadGameData first"));
}

TEST_F(GameDataManagerTest, AWrongCellNamesFileRowAndColumn) {
  Write("CharacterData.json", "[\n{\"Health\": \"lots\", \"Key\": \"Rat\"}]");
  Load();
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("CharacterData.json:2: row Rat, column Health: \"lots\" is not a whole number")));
}

TEST_F(GameDataManagerTest, WritesReadsAndDeletesOneRow) {
  CharacterData rat;
  rat.Health = 4;
  tables.SaveData<CharacterData>({&rat});
  EXPECT_EQ(tables.LoadJsonData<CharacterData>()->Health, 4);
  EXPECT_TRUE(tables.DeleteJsonData<CharacterData>());
  EXPECT_FALSE(tables.LoadJsonData<CharacterData>());
}

}  // namespace
}  // namespace grimvale
