/*
 * Offers three ways to choose who is hit, each ending in AttackHit. AttackAOE searches a shape
 * when InitAttack is called, AttackOnTriggerEnter waits for a collider to come in, and
 * AttackSingleTarget uses the defender already stored. None of them hits anyone without
 * m_attacker.
 */
#include "game/combat/attacks/AttackShapes.h"

#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/attacks/AttackManager.h"
#include "game/combat/attacks/HurtBoxQueries.h"
#include "game/combat/bullets/Bullet.h"

namespace grimvale {

REGISTER_CLASS(AttackAOE);
REGISTER_CLASS(AttackOnTriggerEnter);
REGISTER_CLASS(AttackSingleTarget);

void AttackAOE::Describe(Schema<AttackAOE>& schema) {
  schema.Extends<Attack>();
  schema.Field("friendlyFire", &AttackAOE::friendlyFire);
  schema.Field("colliderType", &AttackAOE::colliderType);
  schema.Field("sphereRadius", &AttackAOE::sphereRadius);
  schema.Field("boxSize", &AttackAOE::boxSize);
  schema.Field("offset", &AttackAOE::offset);
  schema.Field("AttackInfoHitEvent", &AttackAOE::AttackInfoHitEvent);
}

void AttackAOE::Validate(const Json& fields, Reader& reader) {
  Attack::Validate(fields, reader);
  // Only the sphere is checked, since sphereRadius starts at 0 while boxSize starts at 1 a side.
  if (colliderType == AttackCollider::Sphere && sphereRadius <= 0) fields.Fail("a sphere needs a \"sphereRadius\"");
}

void AttackAOE::InitAttack() {
  Attack::InitAttack();
  GameActor* attacker = m_attacker;
  if (!attacker) return LogInfo("Attacker is Null");

  const Quat rotation = Object().Rotation();
  const Vec3 centre = Position() + rotation * offset;
  const bool isBox = colliderType == AttackCollider::Box;
  // The box shape takes half lengths, so a boxSize of (2, 2, 6) becomes (1, 1, 3); the gizmo below
  // takes the whole size.
  const Shape shape = isBox ? Shape::Box(centre, boxSize / 2.f, rotation) : Shape::Sphere(centre, sphereRadius);
  const std::vector<GameActor*> defenders = FindDefenders(GetScene(), shape, friendlyFire ? nullptr : attacker);
  if (AttackManager* manager = AttackManager::instance) {
    isBox ? manager->SpawnHitBoxGizmo(centre, boxSize, rotation) : manager->SpawnHitSphereGizmo(centre, sphereRadius);
  }
  // A strike that finds nobody raises neither event, though its gizmo has been shown.
  if (defenders.empty()) return;

  std::optional<AttackMessage> last;
  // The attack point is the object's position, not centre: offset changes who is hit, but not
  // where knock-back pushes from.
  for (GameActor* defender : defenders) last = AttackHit(*attacker, *defender, Position());
  OnAttackHitEvent.Raise();
  if (last) AttackInfoHitEvent.Raise(&*last);
}

void AttackOnTriggerEnter::Describe(Schema<AttackOnTriggerEnter>& schema) {
  schema.Extends<Attack>();
  schema.Field("cachedBullet", &AttackOnTriggerEnter::cachedBullet);
}

void AttackOnTriggerEnter::Validate(const Json& fields, Reader&) { ValidateTrigger(fields, cachedBullet); }

void AttackOnTriggerEnter::TriggerEntered(Collider& other) {
  GameActor* defender = ActorOf(other);
  // These tests come before InitAttack, so a friend or a corpse in the trigger does not start an
  // attack.
  if (!m_attacker || !defender || defender->IsDead || defender->CampID == m_attacker->CampID) return;
  Attack::InitAttack();
  DoAttackHit(*defender);
}

// A subclass can replace the hit and keep the filter in TriggerEntered. Other callers must choose
// a fitting target themselves, as only the attacker is tested here.
void AttackOnTriggerEnter::DoAttackHit(GameActor& otherGameActor) {
  OnAttackHitEvent.Raise();
  if (m_attacker) AttackHit(*m_attacker, otherGameActor, Position(), cachedBullet);
}

void AttackSingleTarget::InitAttack() {
  Attack::InitAttack();
  if (m_attacker && m_defender) AttackHit(*m_attacker, *m_defender, Position());
  // Raised even when there was nobody to hit, unlike in AttackAOE.
  OnAttackHitEvent.Raise();
}

}  // namespace grimvale
