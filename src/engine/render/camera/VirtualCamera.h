#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A point of view that trails a target. The enabled one of highest priority lends its pose and lens to the main camera.
/// Its object's rotation is the angle from which it looks.
class VirtualCamera : public Component {
 public:
  static void Describe(Schema<VirtualCamera>& schema);

  /// Moves on by that much game time.
  void Track(float seconds);

  /// It keeps this object in the middle, at `distance`.
  Ref<GameObject> follow;
  /// It turns toward this object.
  Ref<GameObject> lookAt;
  /// From the followed object to the point that is framed, in the world.
  Vec3 offset{0, 0, 2};
  float distance = 31;
  /// Vertical, in degrees.
  float fieldOfView = 42;
  /// The seconds in which it makes up nearly all of a lag.
  float damping = 0.5f;
  /// It cuts to a target that is further away than this, as after a teleport.
  float cutDistance = 12;
  int priority = 0;

 private:
  void Enabled() override;
  void Disabled() override;

  std::optional<Vec3> framed;
  /// The angle from which it follows, while `lookAt` turns its object.
  std::optional<Quat> followRotation;
};

/// Shakes the main camera, in real time.
class ImpulseSource : public Component {
 public:
  static void Describe(Schema<ImpulseSource>& schema);

  /// Starts a shake across the view, of `amplitude` times the velocity's length, that dies away over `duration`.
  void GenerateImpulse(Vec3 velocity);
  void Shake() { GenerateImpulse(kForward); }

  /// In world units.
  float amplitude = 0.2f;
  float duration = 0.2f;
};

}  // namespace engine
