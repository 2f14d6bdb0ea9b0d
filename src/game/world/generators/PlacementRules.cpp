/*
 * Supplies two rules for placing props on sockets. One logs the type of the socket it is asked
 * about and turns it down, and the other ignores the pose it is given and answers with a random
 * turn and offset.
 */
#include "game/world/generators/PlacementRules.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(NotInExitRoomSelectionRule);
REGISTER_CLASS(TransformRuleScatterWithRandomYRot);

bool NotInExitRoomSelectionRule::CanSelect(const Socket& socket, const PropPose&, const LevelLayout&, Random&) const {
  LogInfo("Checking selection for socket: {}", EnumName(socket.type));
  return false;
}

void TransformRuleScatterWithRandomYRot::Describe(Schema<TransformRuleScatterWithRandomYRot>& schema) {
  schema.Field("maxAngle", &TransformRuleScatterWithRandomYRot::maxAngle);
}

PropPose TransformRuleScatterWithRandomYRot::GetTransform(const Socket&, const LevelLayout&, const PropPose&, Random&) const {
  PropPose scatter;
  scatter.rotation = Yaw(Rng().Range(-maxAngle, maxAngle));
  // The height stays 0, so a prop slides across the floor but is not lifted.
  scatter.position = {Rng().Range(-1.f, 1.f), 0.f, Rng().Range(-1.f, 1.f)};
  return scatter;
}

}  // namespace grimvale
