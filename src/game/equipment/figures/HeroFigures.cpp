/*
 * Reads figures of the hero for display, without storing any. Combat figures come from the hero in
 * the world and his weapon cycles, while the level comes from the selected hero's save.
 */
#include "game/equipment/figures/HeroFigures.h"

#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/worn/weapons/Weapon.h"

namespace grimvale {

int HeroFigures::Final(Symbol statTag) {
  return HeroPlayer::instance ? FinalOrZero(HeroPlayer::instance->GetCombatUnit(), statTag) : 0;
}

int HeroFigures::Level() {
  const auto hero = HeroSaveData::Find(PlayerSaveData::GetPlayerSaveData()->SelectedHero);
  return hero ? hero->currentLevel : 0;
}

// The first cycle whose row key matches answers; a key that is not worn gives 0.
int HeroFigures::SimultaneousAttacks(std::string_view key) {
  if (!HeroPlayer::instance) return 0;
  for (const WeaponAttackCycleHandler& cycle : HeroPlayer::instance->weaponCyclers) {
    if (cycle.GetEquipmentData()->Key == key) return cycle.GetSimultaneousAttackCount();
  }
  return 0;
}

float HeroFigures::DamagePerSecond() {
  if (!HeroPlayer::instance) return 0;
  float total = 0;
  for (const WeaponAttackCycleHandler& cycle : HeroPlayer::instance->weaponCyclers) {
    for (const Weapon* weapon : cycle.GetWeapons()) {
      const float cooldown = weapon ? GameValue::GetEquipmentCooldown(*weapon->SaveDataBase) : 0;
      // Dividing by the cycle's size makes the sum an average: two weapons of 10 damage and
      // cooldown 2 add 2.5 each, 5 together. A cooldown of 0 is skipped, as it cannot divide.
      if (cooldown > 0) total += weapon->GetAverageDPSDamage() / cooldown / static_cast<float>(cycle.GetWeapons().size());
    }
  }
  return total;
}

}  // namespace grimvale
