/*
 * Gives data tests direct access to the tables, the texts and the save, so that a test can replace
 * rows and then create the saved items that refer to them. Items made here are stored at once,
 * which means that the save handler finds them and that they can be looked up again after a
 * reload.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/text/Translations.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/services/Stage.h"
#include "support/GameFixture.h"

namespace grimvale {

using testing::ElementsAre;
using testing::FieldsAre;

/// The shipped tables and an empty save, with short ways to change the one and fill the other.
struct DataFixture : GameFixture {
  static GameDataManager& Tables() { return *GameDataManager::instance; }
  template <class T>
  static void Rows(std::string_view rows) {
    // Takes the place of the type's current rows, so a test that wants to keep them has to use
    // AddRows on the tables.
    Tables().SetRows<T>(rows);
  }
  /// Replaces all the texts.
  static void Texts(std::string_view terms) {
    (Stage::GetAssets().Shared<engine::Translations>() = {}).Add(engine::Json::Parse(terms));
  }

  template <class T>
  static std::vector<std::shared_ptr<T>> All() {
    return SaveHandler::Instance()->GetAll<T>();
  }
  static auto Wallet(CurrencyType type) { return CurrencySaveData::GetCurrencySave(type); }

  template <class T>
  static std::shared_ptr<T> Own(int id, int rarity, int tier) {
    const auto item = std::make_shared<T>();
    // A fresh key keeps items made from the same row apart, since they share the id.
    item->KEY = engine::Rng().Guid();
    item->id = id;
    item->rarity = rarity;
    item->tier = tier;
    // Stored after its fields are set, so it enters the save complete.
    item->Store();
    return item;
  }
  static auto Piece(int id, int rarity = 0, int tier = 0) { return Own<TetrisEquipmentSaveData>(id, rarity, tier); }
  // The rarity is fixed at 4, outside the 0 to 3 that the tests use for pieces.
  static auto Unique(int id) { return Own<UniqueEquipmentSaveData>(id, 4, 0); }
};

}  // namespace grimvale
