/*
 * Runs a pooled bullet from launch to return. Init resets the flight and sets `active`, Process
 * checks the end rules while that flag holds, and EndBullet clears it and sets `returnTime`.
 * Update must go on running after the end, because it is what sees that time pass and calls
 * DestroyBullet. Trigger counts and pierce rolls arrive through operations instead of being
 * checked each frame.
 */
#include "game/combat/bullets/Bullet.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/attacks/HitGizmos.h"
#include "game/combat/pool/PoolingSystem.h"

namespace grimvale {
namespace {

constexpr float kLingerSeconds = 1;

}  // namespace

REGISTER_CLASS(Bullet);

void EndConditions::Describe(Schema<EndConditions>& schema) {
  schema.Field("endCondition", &EndConditions::endCondition);
  schema.Field("endEvents", &EndConditions::endEvents);
  schema.Field("value", &EndConditions::value);
}

void Bullet::Describe(Schema<Bullet>& schema) {
  schema.Field("root", &Bullet::root);
  schema.Field("initSpeed", &Bullet::initSpeed);
  schema.Field("acceleration", &Bullet::acceleration);
  schema.Field("followOwner", &Bullet::followOwner);
  schema.Field("endConditions", &Bullet::endConditions);
  schema.Field("StartEvents", &Bullet::StartEvents);
  schema.Field("EndEvents", &Bullet::EndEvents);
  schema.Field("attackRange", &Bullet::attackRange);
  schema.Field("hitBox", &Bullet::hitBox);
  schema.Operation("EndBullet", &Bullet::EndBullet);
  schema.Operation("AddTriggerCount", &Bullet::AddTriggerCount);
  schema.Operation("RollPierceChance", &Bullet::RollPierceChance);
}

void Bullet::Validate(const Json& fields, Reader&) {
  if (root.Get() == &Object()) fields.Fail("\"root\" must be a child, since it is hidden at the end");
  if (std::ranges::count(endConditions, EndCondition::LifeTime, &EndConditions::endCondition) == 0) {
    fields.Fail("every bullet needs a LifeTime rule, or one that misses flies for ever");
  }
  // Searches the whole text of the events, so the name is found however deep it is nested.
  const Json* start = fields.Find("StartEvents");
  if (start && start->Dump().find("InitAttack") != std::string::npos)
    fields.Fail("at \"StartEvents\" an attack has no attacker yet");
}

void Bullet::Created() {
  for (Component* component : Object().GetComponentsInChildren<Component>(Inactive::Include)) {
    // Both pointers are kept: the Ref can show that the component is gone, which the raw interface
    // pointer cannot.
    if (auto* settable = dynamic_cast<IOwnerSettable*>(component)) riders.push_back({component, settable});
  }
}

void Bullet::Init(GameActor* owner, GameObject* target, Vec3 spawnPos) {
  if (!owner) return DestroyBullet();
  m_owner = owner;
  m_target = target;
  initTime = Now();
  // Drops a return still pending from an earlier end, which would send the relaunched bullet back
  // in mid-flight.
  returnTime = kInfinity;
  triggerCount = 0;
  castYposition = owner->Position().y;
  // Set before StartEvents, since EndBullet does nothing on an inactive bullet.
  active = true;
  if (root) root->SetActive(true);
  StartEvents.Raise();
  spawnPosition = spawnPos;
  speed = initSpeed;
  // Comes last, so a subclass can read or replace anything set above.
  Launched();
}

void Bullet::ShareOwner() {
  for (const Rider& rider : riders) {
    if (rider.component && rider.component->Object().IsActive()) rider.settable->SetOwner(m_owner);
  }
}

void Bullet::Update() {
  if (followOwner) {
    if (const GameObject* owner = OwnerOrEnd()) Object().SetPosition(owner->Position());
  }
  Process();
  if (Now() >= returnTime) DestroyBullet();
}

const GameObject* Bullet::OwnerOrEnd() {
  if (m_owner) return &m_owner->Object();
  EndBullet();
  return nullptr;
}

void Bullet::Process() {
  if (!active) return;
  // The loop goes on after a rule is met. Two rules met in the same pass both raise their own
  // events, but EndBullet acts once.
  for (const EndConditions& rule : endConditions) {
    if (IsMet(rule)) EndBy(rule);
  }
}

bool Bullet::IsMet(const EndConditions& rule) const {
  const auto value = static_cast<float>(rule.value);
  switch (rule.endCondition) {
    case EndCondition::LifeTime: return Now() - initTime >= value;
    case EndCondition::DistanceTraveled: return Distance(Position(), spawnPosition) >= value;
    case EndCondition::AttackRange: return Distance(Position(), spawnPosition) >= attackRange;
    // The ground is the owner's height at launch, so a bullet that starts level with him meets
    // this at the first check.
    case EndCondition::HitGround: return Position().y <= castYposition;
    // OnTriggerCount lands here too; AddTriggerCount handles it.
    default: return false;
  }
}

void Bullet::EndBy(const EndConditions& rule) {
  rule.endEvents.Raise();
  EndBullet();
}

void Bullet::EndBullet() {
  // Clears the flag before any event is raised, so a listener that calls EndBullet again changes
  // nothing.
  if (!std::exchange(active, false)) return;
  returnTime = Now() + kLingerSeconds;
  if (root) root->SetActive(false);
  EndEvents.Raise();
}

void Bullet::DestroyBullet() {
  // Keeps the next Update from returning the same object twice.
  returnTime = kInfinity;
  PoolingSystem::instance->ReturnObjectToPool(Object(), 0, true);
}

void Bullet::AddTriggerCount() {
  triggerCount++;
  for (const EndConditions& rule : endConditions) {
    // With a value of 3 the third call ends the bullet.
    if (rule.endCondition == EndCondition::OnTriggerCount && rule.value <= triggerCount) EndBy(rule);
  }
}

void Bullet::RollPierceChance() {
  const int chance = m_owner ? m_owner->FinalWithOwner(StringConst::PierceChance) : 0;
  // A chance of 30 carries the bullet on when the roll is at most 0.3. Without an owner the chance
  // is 0.
  if (Rng().Value() > static_cast<float>(chance) / 100.f) EndBullet();
}

void Bullet::OnParried(GameActor& parrier) {
  // The arguments are read before Init replaces the owner, so the old owner becomes the target.
  // Init also starts the lifetime and trigger count afresh.
  Init(&parrier, m_owner ? &m_owner->Object() : nullptr, Position());
  LogInfo("{}GO PARRIED", Object().name);
}

void Bullet::SpawnDebugGizmo(Color color) {
  if (!hitBox) return;
  if (const auto* box = hitBox->GetComponent<BoxCollider>()) SpawnBoxGizmo(box->Size(), color);
  if (const auto* sphere = hitBox->GetComponent<SphereCollider>()) SpawnSphereGizmo(sphere->Radius(), color);
}

void Bullet::SpawnBoxGizmo(Vec3 size, Color color) {
  if (!debugGizmo)
    debugGizmo = &CreateHitGizmo(GetScene(), AttackCollider::Box, {hitBox ? hitBox.Get() : &Object()}, size, color);
}

void Bullet::SpawnSphereGizmo(float radius, Color color) {
  // The size is a diameter: a radius of 0.5 gives a scale of 1.
  if (!debugGizmo)
    debugGizmo =
        &CreateHitGizmo(GetScene(), AttackCollider::Sphere, {hitBox ? hitBox.Get() : &Object()}, Vec3(2.f * radius), color);
}

}  // namespace grimvale
