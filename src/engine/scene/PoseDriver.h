#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// Something that decides where its object stands, as an interface rectangle does. An object has at most one, and keeps it told.
class PoseDriver {
 public:
  /// Comes before the object's position is read.
  virtual void Settle() const = 0;
  /// Comes before the object's local pose is written.
  virtual void BeforeWrite() {}
  /// The object's local position was written, directly or through its world position.
  virtual void PositionWritten(Vec3 localPosition) = 0;
  /// Comes before the write that keeps the world pose.
  virtual void Reparented(GameObject* oldParent) = 0;

 protected:
  ~PoseDriver() = default;
};

}  // namespace engine
