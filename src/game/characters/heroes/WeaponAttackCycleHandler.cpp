/*
 * Fires a group of weapons in turn at the target nearest to the hero. Each unpaused tick first
 * releases the delayed shots that have fallen due; once the cooldown has passed, it strikes with
 * the next weapon and queues the rest of the volley. Adding or removing a weapon recomputes the
 * cooldown.
 */
#include "game/characters/heroes/WeaponAttackCycleHandler.h"

#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/worn/weapons/Weapon.h"

namespace grimvale {
namespace {

void Strike(Weapon& weapon, GameActor& target) {
  weapon.SetTarget(&target);
  weapon.AttackStart(target.Position());
}

}  // namespace

void WeaponAttackCycleHandler::AddWeaponToGroup(Weapon& weapon) {
  if (std::ranges::count(weapons, &weapon, &Ref<Weapon>::Get) == 0) weapons.emplace_back(&weapon);
  RefreshCooldown();
}

void WeaponAttackCycleHandler::RemoveWeaponFromGroup(Weapon& weapon) {
  std::erase_if(weapons, [&](const Ref<Weapon>& member) { return member.Get() == &weapon; });
  // Without this, a weapon that has left the group would still fire its queued shots.
  std::erase_if(pendingAttacks, [&](const PendingAttack& attack) { return attack.weapon.Get() == &weapon; });
  RefreshCooldown();
}

void WeaponAttackCycleHandler::RefreshCooldown() {
  std::vector<const EquipmentSaveData*> saves;
  for (const Ref<Weapon>& weapon : weapons) saves.push_back(weapon->SaveDataBase.get());
  cooldown = GameValue::GetCombinedEquipmentCooldown(saves);
}

int WeaponAttackCycleHandler::GetSimultaneousAttackCount() const {
  if (weapons.empty()) return 0;
  const int threshold = equipmentData->DoubleFiringTreshold;
  // With a threshold of 3, three weapons give 1 + 2 / 3 = 1 shot and four give 1 + 3 / 3 = 2.
  return threshold > 0 ? 1 + (static_cast<int>(weapons.size()) - 1) / threshold : 1;
}

void WeaponAttackCycleHandler::FireDueAttacks(float now) {
  // Runs backwards, so that an erase shifts only entries already visited.
  for (auto i = std::ssize(pendingAttacks) - 1; i >= 0; i--) {
    const auto entry = pendingAttacks.begin() + i;
    if (entry->time > now) continue;
    const PendingAttack attack = std::move(*entry);
    pendingAttacks.erase(entry);
    if (attack.weapon && attack.target) Strike(*attack.weapon, *attack.target);
  }
}

void WeaponAttackCycleHandler::Tick() {
  HeroPlayer* hero = HeroPlayer::instance;
  if (!hero || hero->isPaused) return;
  TimeElapsed += hero->DeltaTime();
  FireDueAttacks(hero->Now());
  if (weapons.empty() || TimeElapsed < cooldown) return;

  const size_t first = index++, count = weapons.size();
  CurrentWeapon = weapons[first % count];
  CurrentWeapon->SetTarget(nullptr);
  GameActor* target = GameActorContainer::GetClosestCharacterActor(hero->Position(), equipmentData->GetAttackRange(), *hero);
  // The elapsed time is not reset here, so the next tick tries again, with the next weapon.
  if (!target) return;
  Strike(*CurrentWeapon, *target);
  const auto volley = static_cast<size_t>(GetSimultaneousAttackCount());
  // Spreads the volley over the group: with 7 weapons, 3 shots and first = 5, the others are (5 +
  // 2) % 7 = 0 and (5 + 4) % 7 = 2, due after 0.12 and 0.24 seconds.
  for (size_t k = 1; k < volley; k++) {
    const float due = hero->Now() + multiWeaponAttackDelayTime * static_cast<float>(k);
    pendingAttacks.push_back({weapons[(first + k * count / volley) % count], target, due});
  }
  TimeElapsed = 0;
}

}  // namespace grimvale
