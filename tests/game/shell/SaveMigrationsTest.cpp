/*
 * Writes a save in an old shape, runs the migrations on it and compares the stored tree with
 * results worked out by hand. A second run, after reopening the migrated save, must leave the tree
 * identical.
 */
#include "game/shell/SaveMigrations.h"

#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

using SaveMigrations = GameFixture;

TEST_F(SaveMigrations, AnOldSaveGoesThroughAllFiveAndASecondRunChangesNothing) {
  tables.AddRows<UniqueEquipmentData>(R"([{"ID": 990, "Key": "Cat", "EquipmentGroup": "Pets"}])");
  Json affixes{Json::Array()};
  for (int i = 0; i < 8; i++) {
    // Entry a0 has type 1 and the other seven have type 2; a7 alone is locked, and must still be
    // the last after migrating.
    affixes.Items().push_back(
        Json::Parse(fmt::format(R"({{"Key": "a{}", "AffixSaveType": {}, "isLocked": {}}})", i, i ? 2 : 1, i == 7)));
  }
  WriteStored("",
              R"({"PlayerSave": {"Player": {"UpgradeLevel": 3}}, "Currency": {"Gold": {"amount": 1000}, "Shard": {"amount": 50}},
    "UpgradeSaves": {"0": {"Level": 1}}, "MissionSave": {"0": {"ID": 1}}, "TetrisEquipments": {"p": {"rarity": 1}},
    "UniqueEquipments": {"a": {"id": 990, "amount": 1}, "b": {"id": 990, "amount": 0}, "c": {"id": 990, "amount": 4}, "d": {"id": 991}},
    "HeroSaves": {"0": {"currentLevel": 4, "StatSaves": [{"Level": 13}]}, "1": {"ID": 1, "currentLevel": 4, "StatSaves": [{"Level": 12}]}}})");
  WriteStored("TetrisEquipments/p/SavedAffixes", affixes.Dump());
  Reopen();

  GameSaveChangesDueToGameDesignChanged();
  const auto piece = SaveHandler::Instance()->GetWithKey<TetrisEquipmentSaveData>("p");
  EXPECT_EQ(std::ssize(piece->SavedAffixes), 1 + piece->GetMaxAffixCount());
  EXPECT_EQ(piece->SavedAffixes.front().Key + piece->SavedAffixes.back().Key, "a0a7");
  // The total is 110, so the old 1000 gold is not carried over; the 50 equals the save's shards.
  EXPECT_EQ(StoredTree("Currency/Gold/amount"), Json(50 + 10 + 20 + 30));
  EXPECT_TRUE(StoredTree("UpgradeSaves").IsNull() && StoredTree("MissionSave").IsNull());
  EXPECT_EQ(StoredTree("UniqueEquipments").Members().size(), 2u);
  // Entries a, b and c share id 990 and merge into a. An amount of 0 counts as one: 1 + 1 + 4 = 6.
  EXPECT_EQ(StoredTree("UniqueEquipments/a/amount"), Json(6));
  // Both heroes are at level 4: a stat at 13 is removed, one at 12 stays.
  EXPECT_TRUE(StoredTree("HeroSaves/0/StatSaves/0").IsNull());
  EXPECT_EQ(StoredTree("HeroSaves/1/StatSaves").Items().size(), 1u);

  const Json migrated = StoredTree();
  Reopen();
  GameSaveChangesDueToGameDesignChanged();
  EXPECT_EQ(StoredTree().Dump(), migrated.Dump());
}

}  // namespace
}  // namespace grimvale
