/*
 * Gathers the damage boxes into one group per row and lets each group tick on its own clock from
 * Update. A tick first collects the defenders of all its boxes, then sends each a message through
 * TakeDamage. Groups stay when their last box leaves, and keep their clock. The gizmo methods do
 * nothing unless debugging is set.
 */
#include "game/combat/attacks/AttackManager.h"

#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/attacks/AttackGroupedDOT.h"
#include "game/combat/attacks/HitGizmos.h"

namespace grimvale {
namespace {

constexpr float kGizmoSeconds = 0.3f;

}  // namespace

REGISTER_CLASS(AttackManager);

AttackGroup::AttackGroup(const AttackData& row, GameActor* attacker) : row(row), attacker(attacker) {}

void AttackGroup::AddAttack(AttackGroupedDOT& attack) {
  if (std::ranges::count(attacks, &attack, &Ref<AttackGroupedDOT>::Get) == 0) attacks.emplace_back(&attack);
}

void AttackGroup::RemoveAttack(AttackGroupedDOT& attack) { std::erase(attacks, Ref<AttackGroupedDOT>(&attack)); }

void AttackGroup::DoAttack(float now) {
  // Groups without boxes tick too, so a new box waits for the running tick. With a tick of 0.5 and
  // the last at 10.0, a box that joins at 10.1 first hurts after 10.5.
  if (now <= lastAttackedTime + row.GetTickRate()) return;
  lastAttackedTime = now;

  std::vector<GameActor*> defenders;
  for (const AttackGroupedDOT* attack : attacks) {
    // GetDefenders adds nobody for a box without an attacker, so a list with anyone in it means
    // that this line has found one.
    if (!attacker) attacker = attack->m_attacker;
    attack->GetDefenders(defenders);
  }
  // Damage waits until the loop over the boxes is done, because a hit may disable a box and so
  // change attacks.
  for (GameActor* defender : defenders) {
    if (auto message = Attack::CreateAttackMessage(*attacker, *defender, row, attacker->Position()))
      defender->TakeDamage(&*message);
  }
}

void AttackManager::Describe(Schema<AttackManager>& schema) {
  schema.Field("debugging", &AttackManager::debugging);
  schema.Field("debugHitBoxColor", &AttackManager::debugHitBoxColor);
}

void AttackManager::AddAttackGroupToProcess(AttackGroupedDOT& attack) {
  const AttackData* row = attack.GetAttackData();
  // Rows are matched by address, not by content. The attack must have a row, as JoinGroup makes
  // sure; an existing group keeps the attacker that it has.
  const auto group = std::ranges::find_if(AttackGroups, [&](const AttackGroup& each) { return &each.row == row; });
  (group != AttackGroups.end() ? *group : AttackGroups.emplace_back(*row, attack.m_attacker)).AddAttack(attack);
}

void AttackManager::RemoveAttackGroupToProcess(AttackGroupedDOT& attack) {
  for (AttackGroup& group : AttackGroups) group.RemoveAttack(attack);
}

void AttackManager::Update() {
  for (AttackGroup& group : AttackGroups) group.DoAttack(Now());
}

void AttackManager::SpawnHitBoxGizmo(Vec3 pos, Vec3 size, Quat rotation) const {
  if (debugging)
    CreateHitGizmo(GetScene(), AttackCollider::Box, {nullptr, pos, rotation}, size, debugHitBoxColor).DestroyAfter(kGizmoSeconds);
}

void AttackManager::SpawnHitSphereGizmo(Vec3 pos, float radius) const {
  // The gizmo is sized by its diameter: a radius of 1.5 gives 3 on each axis.
  if (debugging)
    CreateHitGizmo(GetScene(), AttackCollider::Sphere, {nullptr, pos}, Vec3(2.f * radius), debugHitBoxColor)
        .DestroyAfter(kGizmoSeconds);
}

}  // namespace grimvale
