#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/actors/IOwnerSettable.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/data/tables/AttackData.h"

namespace grimvale {

NAMED_ENUM(AttackCollider, Sphere, Box);

/// One kind of blow, by its row. Subclasses decide whom it hits; every hit goes through AttackHit.
class Attack : public Component, public IOwnerSettable {
 public:
  static void Describe(Schema<Attack>& schema);

  static constexpr const char* HurtBoxLayer = "HurtBox";

  void SetOwner(GameActor* gameActor) final;
  /// Whom a single-target attack hits.
  void SetDefender(GameActor* defender);
  /// Strikes now.
  virtual void InitAttack() { AttackInitEvents.Raise(); }
  /// Resolves one hit: dodged, warded off, blocked, evaded, shielded or wounding. Gives nothing when no damage can be worked out.
  std::optional<AttackMessage> AttackHit(GameActor& attacker, GameActor& defender, Vec3 attackPoint, Bullet* bullet = nullptr);
  void SpawnHitFX(const GameActor* defender, const AttackData& row) const;
  /// The row of `sourceKey`, or nothing.
  const AttackData* GetAttackData() const;

  static std::optional<AttackMessage> CreateAttackMessage(GameActor& attacker, GameActor& defender, const AttackData& row,
                                                          Vec3 attackPoint, Bullet* bullet = nullptr);
  /// A firearm's damage factor by the distance that its bullet flew. Shows the effect of a close hit.
  static float GetPointBlankMultiplier(const Bullet* bullet, const AttackMessage& attackMessage);
  static bool RollCriticalChance(GameActor& attacker);
  /// 1 plus those stats of the attacker and his owner, as percent.
  static float ApplyMutiplier(const std::vector<Symbol>& damageMutliplierGroup, GameActor& attacker);
  static bool IsAttackerBehindDefender(const GameObject& attacker, const GameObject& defender);

  // The living actors of other camps inside a shape, once for each hurt box. The box turns with the attacker.
  static std::vector<GameActor*> BoxCastAttackHit(Vec3 attackPoint, GameActor& attacker, Vec3 boxSize, Vec3 offsetWithRotation);
  static std::vector<GameActor*> SphereCastAttackHit(GameActor& attacker, Vec3 attackPoint, float radius);

  /// Amplitude and seconds.
  static inline Event<float, float> CameraShake;
  static inline Event<HapticType> AttackHaptic;

  /// The key of its AttackData row.
  std::string sourceKey = "Default";
  Ref<GameActor> m_attacker, m_defender;
  /// Raised as it strikes, hit or miss.
  Event<> AttackInitEvents;
  /// Raised by the shapes when they strike someone, whatever comes of it.
  Event<> OnAttackHitEvent;
  /// Raised when a hit is about to land.
  Event<AttackMessage*> Attack_OnAttackBeforeHit;
  /// Raised after each hit that was neither dodged nor evaded.
  Event<AttackMessage*> AttackHitEvents;

 protected:
  void Validate(const Json& fields, Reader& reader) override;
  // The parts of a template's check, each of which includes the one before.
  /// Gives the row, unless the tables are still to be loaded.
  const AttackData* ValidateRow(const Json& fields) const;
  void ValidateRide(const Json& fields, const Bullet* cachedBullet) const;
  /// For attacks that hit what enters their trigger.
  void ValidateTrigger(const Json& fields, const Bullet* cachedBullet) const;

 private:
  void Land(GameActor& attacker, GameActor& defender, AttackMessage& message);

  mutable const AttackData* attackData = nullptr;
};

}  // namespace grimvale
