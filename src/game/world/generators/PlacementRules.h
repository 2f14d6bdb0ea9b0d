#pragma once

#include "engine/dungeon/SocketPlacement.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Refuses every socket.
class NotInExitRoomSelectionRule : public Component, public SelectionRule {
 public:
  static void Describe(Schema<NotInExitRoomSelectionRule>& schema) {}

  bool CanSelect(const Socket& socket, const PropPose& pose, const LevelLayout& layout, Random& random) const override;
};

/// Turns a prop at random and moves it by up to a unit each way, differently even for the same seed.
class TransformRuleScatterWithRandomYRot : public Component, public TransformationRule {
 public:
  static void Describe(Schema<TransformRuleScatterWithRandomYRot>& schema);

  PropPose GetTransform(const Socket& socket, const LevelLayout& layout, const PropPose& pose, Random& random) const override;

 private:
  /// The widest turn to either side, in degrees.
  float maxAngle = 360;
};

}  // namespace grimvale
