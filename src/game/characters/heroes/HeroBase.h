#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/characters/heroes/WeaponAttackCycleHandler.h"
#include "game/combat/actors/CharacterActor.h"

namespace engine {
class ParticleSystem;
}

namespace grimvale {

class ActiveEquipment;
class PlayOneShotSound;
class SkillControllerBase;
class StatModifier;
class StatsBarHero;
class TetrisEquipment;
class TetrisEquipmentSaveData;
class UniqueEquipment;
class UniqueEquipmentSaveData;
struct HeroStatSaveData;
struct TetrisEquipmentData;
struct UniqueEquipmentData;

/// A hero: a character with mana, shield and armour, who wears equipment and casts the skill of his unique weapon.
class HeroBase : public CharacterActor {
 public:
  using GridSaves = std::vector<std::shared_ptr<TetrisEquipmentSaveData>>;
  using UniqueSaves = std::vector<std::shared_ptr<UniqueEquipmentSaveData>>;

  /// The mana from which a hero aims his ultimate.
  static constexpr int kAimingMana = 100;
  /// He picks a target within the first distance, and drops it beyond the second.
  static constexpr float kTargetSearchRange = 8, kTargetHoldRange = 15;

  static void Describe(Schema<HeroBase>& schema);

  void Initialize(int lv) override;

  // Mana, shield and armour
  int GetCurrentMana() const { return Final(StringConst::Mana); }
  bool HaveMana(int cost) const { return combatUnit && GetCurrentMana() >= cost; }
  void SetMana(int amount) override;
  /// Adds the amount.
  void SetShield(int amount);
  void RestoreToFullMana();
  void RestoreToFullShield();
  void RecoverMana(int amount) override;
  void RecoverHealth(int amount) override;
  void RecoverStamina(int amount) override;
  void SetHealthToRatio(float ratio);
  void RefreshManaView();
  void RefreshShieldView();
  void RefreshArmorView();
  void RefreshPickUpRadius();

  // Fighting
  /// Lets each group of weapons take its turn.
  void Attack() override;
  bool CanAttack() const { return !isAttacking && !IsExhausted && !isCastingSkill && Target; }
  void ReleaseAttackState() { isAttacking = false; }
  void BindSkillController(SkillControllerBase* controller);
  /// Casts the ultimate, once the area is ready and he has the target that it needs.
  virtual void CastSkill();
  virtual void EndSkill() {}
  /// Gives the skill to the hero, and its attacks to the equipment.
  void SetSkillControllerOwner(SkillControllerBase& controller, GameActor* equipment);
  void Dodge(AttackMessage* attackMessage) override;
  void TakeDamage(AttackMessage* attackMessage) override;
  void TakeShieldDamage(AttackMessage* attackMessage) override;
  void WarpTo(Vec3 destination) override;
  static Vec3 GetRandomDirection();

  // What he wears. Each refresh replaces what the last one made.
  virtual void InvokeRefreshUniques() {}
  virtual void RefreshUniques(const UniqueSaves& saves);
  virtual void InvokeRefreshEquipments() {}
  virtual void RefreshEquipments(const GridSaves& saves);
  /// Applies the attribute points of the selected hero.
  virtual void InvokeRefreshStats();
  void InvokeRefreshUpgrades() { InvokeRefreshStats(); }
  void RefreshStats(const std::vector<HeroStatSaveData>& statSaves);
  // These two give nothing when the row's template is missing.
  TetrisEquipment* SpawnTetrisEquipment(std::shared_ptr<TetrisEquipmentSaveData> save, const TetrisEquipmentData& data);
  UniqueEquipment* SpawnUnique(std::shared_ptr<UniqueEquipmentSaveData> save, const UniqueEquipmentData& data);
  GameObject* GetWeaponContainer() const { return weaponContainer; }

  /// One for each kind of weapon, in the order of wearing.
  std::deque<WeaponAttackCycleHandler> weaponCyclers;
  std::vector<Ref<TetrisEquipment>> equipments;
  /// The weapons and shields among them.
  std::vector<Ref<ActiveEquipment>> activeEquipments;
  std::vector<Ref<UniqueEquipment>> uniqueEquipments;
  Ref<SkillControllerBase> ultimateSkillController;
  /// The parent of skill objects.
  Ref<GameObject> skillsContainer;
  Event<> OnMaxManaReached, On100ManaCharged;
  /// A cast of the ultimate began; or it was refused for want of an enemy in reach, while enemies were in sight.
  Event<> OnSkillCast, OnSkillRefused;
  static constexpr const char* NoTargetInReach = "NoTargetInReach";
  bool isMaxMana = false, isCastingSkill = false;

 protected:
  void Update() override;
  void LateUpdate() override;
  void Destroyed() override;
  void ArrangeWeaponsInCircle();

 private:
  void ChargeMana();
  void Regenerate();
  void RefuseSkill();
  void NoteHit();
  Routine ResumeWalkSmoke();
  void GainFromAttribute(std::string_view attribute, int points);
  void UnEquipPieces();
  void UnEquipUniques();
  WeaponAttackCycleHandler& CycleOf(const TetrisEquipmentData& data);

  /// The parents of the pieces that circle him, and of the others.
  Ref<GameObject> weaponContainer, equipmentContainer;
  float weaponCircleRadius = 1.5f;
  /// The area in which he collects drops; the "PickUpRadius" stat scales it.
  Ref<GameObject> pickUpRadius;
  /// Shown while mana charges below 100, while it charges from there on, and while it is full.
  Ref<ParticleSystem> weakChargingPFX, chargingPFX, maxManaPFX;
  /// Played when he regains mana, health or stamina.
  Ref<ParticleSystem> manaLeechPFX, lifeLeechPFX, recoverStaminaFX;
  Ref<PlayOneShotSound> recoverStaminaSFX;
  /// The dust that he leaves behind.
  Ref<ParticleSystem> walkSmoke;
  /// Game time before which a refused cast says nothing again.
  float nextRefusal = 0;

  Ref<StatsBarHero> clonedStatsBarHero;
  std::vector<std::shared_ptr<StatModifier>> upgradeModifiers;
  float lastSecound = 0, damageTakenTime = 0, manaAccumulator = 0;
};

/// Marks the ice mage's template.
class HeroIceMage : public Component {};

}  // namespace grimvale
