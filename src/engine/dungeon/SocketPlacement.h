#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/dungeon/layout/LevelLayout.h"

namespace engine {

class GameObject;
class Random;

/// Where a placed thing stands, in the level's space.
struct PropPose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
};

/// A plug-in that may veto a placement at a socket.
class SelectionRule {
 public:
  virtual ~SelectionRule() = default;
  virtual bool CanSelect(const Socket& socket, const PropPose& pose, const LevelLayout& layout, Random& random) const = 0;
};

/// A plug-in that gives an offset, a turn and a scale, which are applied on top of a placement's own.
class TransformationRule {
 public:
  virtual ~TransformationRule() = default;
  virtual PropPose GetTransform(const Socket& socket, const LevelLayout& layout, const PropPose& pose, Random& random) const = 0;
};

/// What a theme puts at the sockets of one type.
struct SocketPlacement {
  static void Describe(Schema<SocketPlacement>& schema);

  /// With None it is placed once, at `offset` from the origin.
  SocketType socket = SocketType::None;
  /// From 0 to 1, drawn for each socket.
  float chance = 1;
  /// A model that is merged into the scenery.
  std::string model;
  /// A template that becomes an object.
  Ref<GameObject> spawn;
  /// In the socket's own frame.
  Vec3 offset{0};
  /// Whether there is a second one, at the opposite x.
  bool mirror = false;
  /// A model faces the camera at 180.
  float yaw = 0, scale = 1;
  /// The radius that blocks walkers. Where that would narrow a road, nothing is placed.
  float solid = 0;
  /// The radius of the flagstones round it.
  float paving = 0;
  /// Components of the template in which the placement is written.
  Ref<SelectionRule> selectionRule;
  Ref<TransformationRule> transformationRule;
};

}  // namespace engine
