#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box that closes the ground under it while it is enabled. Each change bakes the tiles there anew, so it is for gates and
/// cages, not for things that keep moving.
class NavMeshObstacle : public Component {
 public:
  static void Describe(Schema<NavMeshObstacle>& schema);

  Shape WorldShape() const;

 private:
  void Enabled() override;
  void Disabled() override;
  void Moved() override;

  /// In the object's own space.
  Vec3 center{0.f};
  /// The whole length of each side.
  Vec3 size{1.f};

  ListSlot slot;
};

}  // namespace engine
