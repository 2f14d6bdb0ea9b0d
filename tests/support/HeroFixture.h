#pragma once

#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/progression/items/ItemSystem.h"
#include "game/world/levels/LevelManager.h"
#include "support/EnemyFixture.h"

namespace grimvale {

/// The shipped Gunslinger in the yard. Dress him, then `Build` him; he stands 3 units south of the victim, who is his enemy.
class HeroFixture : public EnemyFixture {
 protected:
  HeroFixture() {
    player->Store();
    victim.SetCampID(1);
  }

  std::shared_ptr<TetrisEquipmentSaveData> Wear(std::string_view key) {
    const auto piece = ItemSystem::GetNewEquipment(FindRow<TetrisEquipmentData>(key)->ID, 0, 0, 1, false, false);
    piece->EquipToGrid(0, 0, 0);
    return piece;
  }

  std::shared_ptr<UniqueEquipmentSaveData> Wear(std::string_view key, EquipmentPosition slot) {
    const auto item = ItemSystem::GetNewUniqueEquipment(FindRow<UniqueEquipmentData>(key)->ID, 0, false, false);
    item->SetToEquip(slot, 0);
    return item;
  }

  /// Takes the hero away, with all that he wears.
  void Undress() {
    if (HeroPlayer::instance) HeroPlayer::instance->Object().Destroy();
    record->EquippedEquipmentKeys.clear();
    record->EquippedUniqueKeys.clear();
    PoolingSystem::instance->ClearPool();
    Frames(1);
    victim.RemoveAllAbility();
    victim.RestoreHealth(100);
    victim.WarpTo(home + kForward * 3.f);
  }

  HeroPlayer& Build() {
    LevelManager::BuildHero();
    HeroPlayer::instance->WarpTo(home);
    HeroPlayer::OnHeroRebuilt.Raise();
    return *HeroPlayer::instance;
  }

  std::shared_ptr<PlayerSaveData> player = PlayerSaveData::NewSave();
  std::shared_ptr<HeroSaveData> record = HeroSaveData::GetHeroSaveData(0);
  const Vec3 home = victim.Position() - kForward * 3.f;
};

}  // namespace grimvale
