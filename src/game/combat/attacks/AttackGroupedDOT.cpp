/*
 * Enters a patch in the AttackManager's group for its row one frame after it is enabled, and takes
 * it out when it is disabled. The patch deals no damage itself: the group's tick calls
 * GetDefenders on each patch with one common list, then hurts whoever is in it.
 */
#include "game/combat/attacks/AttackGroupedDOT.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/attacks/AttackManager.h"
#include "game/combat/attacks/HurtBoxQueries.h"

namespace grimvale {

REGISTER_CLASS(AttackGroupedDOT);

void AttackGroupedDOT::Describe(Schema<AttackGroupedDOT>& schema) {
  schema.Extends<Attack>();
  schema.Field("offset", &AttackGroupedDOT::offset);
  schema.Field("boxSize", &AttackGroupedDOT::boxSize);
  schema.Field("hurtBoxLayer", &AttackGroupedDOT::hurtBoxLayer);
}

void AttackGroupedDOT::Validate(const Json& fields, Reader&) {
  if (hurtBoxLayer == LayerMask() || boxSize == Vec3(0.f)) fields.Fail("it needs a \"hurtBoxLayer\" and a \"boxSize\"");
  const AttackData* row = ValidateRow(fields);
  if (row && (!row->AttackGroup || row->TickRate <= 0)) fields.Fail("its row needs AttackGroup and a TickRate");
}

Routine AttackGroupedDOT::JoinGroup() {
  // A launched patch is given its attacker only after it has been enabled.
  co_await NextFrame{};
  const AttackData* row = GetAttackData();
  // The patch may have been disabled during the wait. Disabled has then already run, so joining
  // now would leave it in the group with nothing to take it out.
  if (!row || !row->AttackGroup || !IsActiveAndEnabled()) co_return;
  AttackManager::instance->AddAttackGroupToProcess(*this);
  AttackManager::instance->SpawnHitBoxGizmo(Position(), Vec3(1.f), kNoRotation);
}

void AttackGroupedDOT::Disabled() {
  if (AttackManager::instance) AttackManager::instance->RemoveAttackGroupToProcess(*this);
}

void AttackGroupedDOT::GetDefenders(std::vector<GameActor*>& defenders) const {
  if (!m_attacker) return;
  const Quat rotation = Object().Rotation();
  // OverlapBox takes half lengths: a boxSize of (4, 2, 4) reaches 2, 1 and 2 from the centre.
  for (const Collider* collider :
       GetScene().Get<Physics>().OverlapBox(Position() + rotation * offset, boxSize / 2.f, rotation, hurtBoxLayer)) {
    GameActor* actor = ActorOf(*collider);
    // The search of the list covers both an actor with several hurt boxes and one whom an
    // overlapping patch has already added.
    if (actor && actor->CampID != m_attacker->CampID && std::ranges::find(defenders, actor) == defenders.end())
      defenders.push_back(actor);
  }
}

}  // namespace grimvale
