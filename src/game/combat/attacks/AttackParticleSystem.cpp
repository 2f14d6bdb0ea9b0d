/*
 * Turns particles that enter the hero's hurt box into hits on him. AimAtHero tells the particle
 * system which collider to watch, and the system reports back to ParticlesEntered, which lets
 * through one report per tick.
 */
#include "game/combat/attacks/AttackParticleSystem.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/actors/HurtBox.h"
#include "game/combat/attacks/HurtBoxQueries.h"
#include "game/combat/bullets/Bullet.h"

namespace grimvale {

REGISTER_CLASS(AttackParticleSystem);

void AttackParticleSystem::Describe(Schema<AttackParticleSystem>& schema) {
  schema.Extends<Attack>();
  schema.Field("cachedBullet", &AttackParticleSystem::cachedBullet);
  schema.Field("useParticlePositionAsAttackPoint", &AttackParticleSystem::useParticlePositionAsAttackPoint);
  schema.Field("hitEachEnteringParticle", &AttackParticleSystem::hitEachEnteringParticle);
}

void AttackParticleSystem::Validate(const Json& fields, Reader&) {
  ValidateRide(fields, cachedBullet);
  if (!GetComponent<ParticleSystem>()) fields.Fail("it needs a ParticleSystem on its own object");
}

void AttackParticleSystem::Created() {
  ps = GetComponent<ParticleSystem>();
  if (ps) ps->OnParticlesEnter.Subscribe(this, &AttackParticleSystem::ParticlesEntered);
}

void AttackParticleSystem::AimAtHero() {
  // Runs every frame but stops at the first test while aim lives. When the old hurt box is gone,
  // the next Update finds the new one and watches that.
  if (aim || !ps || !HeroPlayer::instance || !HeroPlayer::instance->hurtBox) return;
  aim = HeroPlayer::instance->hurtBox->GetComponent<Collider>();
  ps->WatchCollider(aim);
}

void AttackParticleSystem::ParticlesEntered(const std::vector<Vec3>& particles) {
  GameActor* attacker = m_attacker;
  const AttackData* row = GetAttackData();
  // Particles that enter before the tick is due are dropped, not saved for later.
  if (!attacker || !aim || !row || Now() < lastAttackedTime + row->GetTickRate()) return;
  // The clock moves before the hero is checked, so a report that finds him dead uses up the tick
  // as well.
  lastAttackedTime = Now();

  GameActor* hero = ActorOf(*aim);
  if (!hero || hero->IsDead || hero->CampID == attacker->CampID) return;
  // By index, because a hit may switch the effect off.
  for (size_t i = 0; i < particles.size() && (i == 0 || hitEachEnteringParticle); i++) {
    // If three particles enter together, this body runs three times within the one tick when
    // hitEachEnteringParticle is set, and otherwise once, for particles[0].
    const Vec3 attackPoint = useParticlePositionAsAttackPoint ? particles[i] : hero->Position();
    AttackInitEvents.Raise();
    OnAttackHitEvent.Raise();
    AttackHit(*attacker, *hero, attackPoint, cachedBullet);
  }
}

}  // namespace grimvale
