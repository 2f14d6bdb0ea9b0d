#pragma once

#include "engine/core/Math.h"

namespace engine {

class Object;

/// Something that decides where its object stands, as an interface rectangle does. An object has at most one, and keeps it told.
class Placement {
 public:
  /// Comes before the position of the object, or of one below it, is read or written.
  virtual void Settle() const = 0;
  /// The object's local position was written, directly or through its world position.
  virtual void Moved(Vec3 localPosition) = 0;
  /// Comes before any Moved that keeps the world pose.
  virtual void Reparented(Object* oldParent) = 0;
  /// The object's place among its siblings changed.
  virtual void Reordered() = 0;

 protected:
  ~Placement() = default;
};

}  // namespace engine
