/*
 * Resolves a hit from its row to its effects. AttackHit raises the feedback, has the message
 * worked out, and then tries in turn whether the defender dodges, is warded, blocks or evades;
 * only a hit that passes all of these reaches Land, which takes it from the shield or the health.
 * One message goes through the whole chain by pointer, so a listener can change what later steps
 * read. The remaining functions are the damage factors that the calculation calls, and the shape
 * queries that find defenders.
 */
#include "game/combat/attacks/Attack.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/attacks/AttackCalculation_ProjectBase.h"
#include "game/combat/attacks/HitEffects.h"
#include "game/combat/attacks/HurtBoxQueries.h"
#include "game/combat/bullets/BulletProjectile.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/device/HapticPreference.h"

namespace grimvale {
namespace {

constexpr float kHitEffectSeconds = 0.5f;

Vec3 Above(const GameActor& actor) { return actor.Position() + kUp; }
Vec3 FlatDirection(const GameActor& from, const GameActor& to) { return Normalized(Flat(to.Position() - from.Position())); }
// The scale differs by stat: a chance of 50 is 5 % out of 1000, but 50 % out of 100.
bool Roll(int chance, float outOf) { return Rng().Value() < static_cast<float>(chance) / outOf; }

void RaiseFeedback(const AttackData& row) {
  // The row holds thousandths: an amplitude of 1500 is raised as 1.5, and a duration of 250 as
  // 0.25 seconds.
  Attack::CameraShake.Raise(static_cast<float>(row.CameraShakeAmplitude) / 1000.f,
                            static_cast<float>(row.CameraShakeDuration) / 1000.f);
  const HapticType haptic = row.GetHapticType();
  if (haptic != HapticType::None && HapticPreference::AreHapticsEnabled()) Attack::AttackHaptic.Raise(haptic);
}

void ShowElements(GameActor& attacker, const GameActor& defender) {
  // Each element is tested by itself, so one hit can show all three effects. They don't touch the
  // damage.
  if (attacker.Final(StringConst::FireDamage) > 0) ShowEffect(FireAttackFX, Above(defender));
  if (attacker.Final(StringConst::IceDamage) > 0) ShowEffect(IceAttackFX, Above(defender));
  if (attacker.Final(StringConst::LightningDamage) > 0) ShowEffect(LightningAttackFX, Above(defender));
}

/// A crushing blow takes a share of the health that is left, even where the plain hit would have taken more.
void RollCrushingBlow(GameActor& attacker, GameActor& defender, AttackMessage& message) {
  if (!attacker.IsMeleeWeapon() || message.isMaxImpact) return;
  const float chance = static_cast<float>(attacker.Final(StringConst::CrushingBlow)) / 100.f;
  if (Rng().Value() > chance) return;
  message.isCrushingBlow = true;
  // This replaces the damage worked out before: with 1001 health left, a boss loses 101 and anyone
  // else 201.
  message.damage = CeilToInt(static_cast<float>(defender.Final(StringConst::Health)) / (defender.IsBoss() ? 10.f : 5.f));
  message.isCritical = false;
}

}  // namespace

REGISTER_CLASS(Attack);

void Attack::Describe(Schema<Attack>& schema) {
  schema.Field("sourceKey", &Attack::sourceKey);
  schema.Field("AttackInitEvents", &Attack::AttackInitEvents);
  schema.Field("OnAttackHitEvent", &Attack::OnAttackHitEvent);
  schema.Field("Attack_OnAttackBeforeHit", &Attack::Attack_OnAttackBeforeHit);
  schema.Field("AttackHitEvents", &Attack::AttackHitEvents);
  schema.Operation("InitAttack", &Attack::InitAttack);
}

void Attack::SetOwner(GameActor* gameActor) { m_attacker = gameActor; }

void Attack::SetDefender(GameActor* defender) { m_defender = defender; }

const AttackData* Attack::GetAttackData() const {
  // Only a row that was found is kept. A failed search is repeated at the next call, while a new
  // key has no effect once a row is cached.
  if (!attackData) attackData = FindRow<AttackData>(sourceKey);
  return attackData;
}

std::optional<AttackMessage> Attack::AttackHit(GameActor& attacker, GameActor& defender, Vec3 attackPoint, Bullet* bullet) {
  const AttackData* row = GetAttackData();
  if (!row) {
    LogError("{}: there is no attack row \"{}\"", Object().PathName(), sourceKey);
    return {};
  }
  // Raised before any roll, so a dodged or blocked hit shakes the camera too.
  RaiseFeedback(*row);
  // Must come before the message is created, so that listeners can still change the stats it is
  // worked out from.
  attacker.OnBeforeAttackMessageCreated.Raise(&attacker, &defender);
  if (attacker.owner) attacker.owner->OnBeforeAttackMessageCreated.Raise(&attacker, &defender);

  std::optional<AttackMessage> message = CreateAttackMessage(attacker, defender, *row, attackPoint, bullet);
  if (!message) return message;
  // A dodge ends the matter here: neither TakeHit nor AttackHitEvents follows.
  if (Roll(defender.Final(StringConst::DodgeChance), 1000.f)) {
    message->isDodge = true;
    defender.Dodge(&*message);
    return message;
  }

  defender.TakeHit(&*message);
  // Each roll is made only when the one before has failed. With a divine protection of 100 (10 %)
  // and a block chance of 20 (20 %), a hit is blocked in 18 % of cases.
  if (Roll(defender.Final(StringConst::DivineProtection), 1000.f)) {
    ShowEffect(DivineProtectionFX, defender.Position());
  } else if (Roll(defender.Final(StringConst::BlockChance), 100.f)) {
    ShowEffect(BlockFX, Above(defender) + FlatDirection(defender, attacker) * 0.5f);
    defender.OnBlock.Raise(&*message);
  } else if (defender.IsDashInvincible) {
    ShowEffect(EvadeFX, Above(defender));
    return message;
  } else {
    Land(attacker, defender, *message);
  }
  // Warded and blocked hits get here as well, and their message can still carry damage, so a
  // listener must not take that number for health lost.
  AttackHitEvents.Raise(&*message);
  return message;
}

void Attack::Land(GameActor& attacker, GameActor& defender, AttackMessage& message) {
  // All three events come before the damage is dealt, so a change that a listener makes to the
  // message still counts, unless a crushing blow overwrites it.
  Attack_OnAttackBeforeHit.Raise(&message);
  if (attacker.owner) attacker.owner->OnAttackBeforeHit.Raise(&message);
  attacker.OnAttackBeforeHit.Raise(&message);
  // The heal is a fixed amount for each landed hit, whatever the damage, and is given even when a
  // shield takes the blow. Only an attacker with an owner leeches.
  if (CharacterActor* leecher = attacker.owner ? attacker.owner->AsCharacter() : nullptr)
    leecher->Heal(attacker.FinalWithOwner(StringConst::LifeLeech));

  // Any shield left takes the whole hit, without elements, crushing blow or the row's hit effect.
  if (defender.Final(StringConst::Shield) <= 0) {
    ShowElements(attacker, defender);
    RollCrushingBlow(attacker, defender, message);
    defender.TakeDamage(&message);
    SpawnHitFX(&defender, *message.attackData);
  } else {
    GameObject* effect = ShowEffect(ShieldFX, Above(defender));
    defender.TakeShieldDamage(&message);
    if (effect) effect->SetRotation(LookRotation(attacker.Position() - defender.Position()));
  }

  if (attacker.owner) attacker.owner->OnAttackAfterHit.Raise(&message);
  attacker.OnAttackAfterHit.Raise(&message);
}

void Attack::SpawnHitFX(const GameActor* defender, const AttackData& row) const {
  if (defender && !defender->IsBlocking && !row.HitFXPrefab.empty())
    ShowEffect(row.HitFXPrefab, Above(*defender), kHitEffectSeconds);
}

std::optional<AttackMessage> Attack::CreateAttackMessage(GameActor& attacker, GameActor& defender, const AttackData& row,
                                                         Vec3 attackPoint, Bullet* bullet) {
  return AttackCalculation_ProjectBase::GetAttackMessage(attacker, defender, row, attackPoint, bullet);
}

float Attack::GetPointBlankMultiplier(const Bullet* bullet, const AttackMessage& attackMessage) {
  constexpr float kNear = 1.5f, kFar = 3.f;
  // A null bullet, or one of another class, also ends up with the neutral factor of 1.
  const auto* projectile = dynamic_cast<const BulletProjectile*>(bullet);
  if (!projectile) return 1.f;
  const int bonus = bullet->m_owner ? bullet->m_owner->FinalWithOwner(StringConst::PointBlank) : 0;
  const float multiplier = 1.f + static_cast<float>(bonus) / 100.f, distance = projectile->DistanceTraveled();
  if (distance >= kNear) {
    // With a bonus of 50 the factor is 1.5 below a distance of 1.5, drops to 0.75 there, reaches
    // 0.45 at 2.25 and stays at 0.15 from 3 on.
    const float falloff = distance < kFar ? 0.5f + 0.4f * ((distance - kNear) / (kFar - kNear)) : 0.9f;
    return multiplier * (1.f - falloff);
  }
  const GameActor &attacker = *attackMessage.attacker, &defender = *attackMessage.defender;
  // A weapon's owner is the shooter, so the effect is turned toward him and not toward the weapon.
  const Vec3 toShooter = FlatDirection(defender, attacker.owner ? *attacker.owner : attacker);
  if (GameObject* effect = ShowEffect(PointBlankFX, Above(defender) + toShooter * 0.5f))
    effect->SetRotation(LookRotation(toShooter));
  return multiplier;
}

bool Attack::RollCriticalChance(GameActor& attacker) {
  return Roll(attacker.FinalWithOwner(StringConst::CriticalChance), 1000.f);
}

float Attack::ApplyMutiplier(const std::vector<Symbol>& damageMutliplierGroup, GameActor& attacker) {
  float multiplier = 1.f;
  // The percentages are added up, not multiplied: 20 and 30 give 1.5. An empty group gives 1.
  for (const Symbol tag : damageMutliplierGroup) multiplier += static_cast<float>(attacker.FinalWithOwner(tag)) / 100.f;
  return multiplier;
}

bool Attack::IsAttackerBehindDefender(const GameObject& attacker, const GameObject& defender) {
  // Seen from the defender, whose forward is positive z; an attacker exactly beside him is not
  // behind.
  return defender.InverseTransformPoint(attacker.Position()).z < 0;
}

std::vector<GameActor*> Attack::BoxCastAttackHit(Vec3 attackPoint, GameActor& attacker, Vec3 boxSize, Vec3 offsetWithRotation) {
  // The offset is added as it stands, so the caller must already have turned it with the attacker.
  // The size is the full one and is halved here.
  return FindDefenders(attacker.GetScene(),
                       Shape::Box(attackPoint + offsetWithRotation, boxSize / 2.f, attacker.Object().Rotation()), &attacker);
}

std::vector<GameActor*> Attack::SphereCastAttackHit(GameActor& attacker, Vec3 attackPoint, float radius) {
  return FindDefenders(attacker.GetScene(), Shape::Sphere(attackPoint, radius), &attacker);
}

}  // namespace grimvale
