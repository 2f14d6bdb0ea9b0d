#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class BoxCollider;
class Camera;
class ImpulseSource;
class VirtualCamera;
class WorldSprite;
}  // namespace engine

namespace grimvale {

/// Fits the camera rig to the screen, points it at the hero, and shakes it on hits.
class CameraController : public Component {
 public:
  static void Describe(Schema<CameraController>& schema);

  void SetTarget(GameObject* t) { ChangeFollowTarget(t); }
  void ChangeFollowTarget(GameObject* newTarget);
  void ChangeLookAtTarget(GameObject* newTarget);
  /// Lasts that long in real time.
  void ShakeCamera(float amplitude, float duration) { StartRoutine(Shake(amplitude, duration)); }
  /// Goes to that field of view and back, in game time.
  void LerpCameraFOV(float targetFOV, float duration);
  void SetFakeFogColor(Color color);
  /// Whether the middle half of the box is at least partly in view.
  static bool IsObjectVisible(const BoxCollider& box);

  static inline Ref<CameraController> Instance;

  Event<> OnFOVLerpEvents;

 private:
  void Created() override;
  void Enabled() override;
  void Disabled() override { StopAllRoutines(); }
  Routine Shake(float amplitude, float duration);
  Routine Pulse(float targetFOV, float duration);

  Ref<ImpulseSource> impulseSource;
  /// The one whose distance and field of view are driven.
  Ref<VirtualCamera> virtualCamera;
  /// Those that follow the target.
  std::vector<Ref<VirtualCamera>> virtualCameras;
  Ref<Camera> mainCamera;
  Ref<WorldSprite> fakeFog;
  /// Width over height of a tall screen. Between it and 9:16 the two distances are blended.
  float aspectRatioThreshold = 207.f / 448.f;
  float distanceAtAspectRatioThreshold = 30, distanceAt1080x1920 = 30;
};

/// A preset shake, for bindings and clips to call.
class CameraShakeHandler : public Component {
 public:
  static void Describe(Schema<CameraShakeHandler>& schema);

  void ShakeCamera() const { CameraController::Instance->ShakeCamera(amplitude, duration); }

 private:
  /// World units, and real seconds.
  float amplitude = 0, duration = 0;
};

}  // namespace grimvale
