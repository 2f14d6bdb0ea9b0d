/*
 * Sets the camera's distance from the shape of the screen, and runs its shakes and zooms as
 * routines. `Created` publishes `Instance`, which the static visibility test and
 * `CameraShakeHandler` go through, so neither can be used before it. Hits arrive through
 * `Attack::CameraShake`, presets through the handler, and both end in `Shake`. Shakes run on
 * unscaled time, while `Pulse` runs on game time.
 */
#include "game/combat/camera/CameraController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/effects/WorldSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Screen.h"
#include "game/combat/attacks/Attack.h"

namespace grimvale {
namespace {

// Width over height, 0.5625.
constexpr float kReferenceAspect = 1080.f / 1920.f;
// Real seconds between two impulses of one shake.
constexpr float kImpulseInterval = 0.1f;

}  // namespace

REGISTER_CLASS(CameraController);
REGISTER_CLASS(CameraShakeHandler);

void CameraController::Describe(Schema<CameraController>& schema) {
  schema.Instance(Instance);
  schema.Field("impulseSource", &CameraController::impulseSource);
  schema.Field("virtualCamera", &CameraController::virtualCamera);
  schema.Field("virtualCameras", &CameraController::virtualCameras);
  schema.Field("mainCamera", &CameraController::mainCamera);
  schema.Field("fakeFog", &CameraController::fakeFog);
  schema.Field("aspectRatioThreshold", &CameraController::aspectRatioThreshold);
  schema.Field("distanceAtAspectRatioThreshold", &CameraController::distanceAtAspectRatioThreshold);
  schema.Field("distanceAt1080x1920", &CameraController::distanceAt1080x1920);
  schema.Field("OnFOVLerpEvents", &CameraController::OnFOVLerpEvents);
  schema.Operation("ChangeFollowTarget", &CameraController::ChangeFollowTarget);
  schema.Operation("ChangeLookAtTarget", &CameraController::ChangeLookAtTarget);
  schema.Operation("SetFakeFogColor", &CameraController::SetFakeFogColor);
}

void CameraController::ChangeFollowTarget(GameObject* newTarget) {
  // `virtualCamera` is moved to the new target only if it is in this list as well.
  for (const auto& camera : virtualCameras) camera->follow = newTarget;
}

void CameraController::ChangeLookAtTarget(GameObject* newTarget) {
  for (const auto& camera : virtualCameras) camera->lookAt = newTarget;
}

void CameraController::LerpCameraFOV(float targetFOV, float duration) {
  StartRoutine(Pulse(targetFOV, duration));
  // Raised as the zoom starts, not when it is over.
  OnFOVLerpEvents.Raise();
}

void CameraController::SetFakeFogColor(Color color) {
  if (fakeFog) fakeFog->color = color;
}

bool CameraController::IsObjectVisible(const BoxCollider& box) {
  const WorldBounds bounds = box.GetBounds();
  return Instance->mainCamera->Sees(Bounds::Around(bounds.Center(), bounds.Size() * 0.5f));
}

void CameraController::Created() {
  Instance = this;
  const Vec2 screen(GetScene().Get<Screen>().PixelSize());
  // 0 on a 9:16 screen and 1 at the threshold. With the default threshold of about 0.462, a screen
  // of 0.512 gives about 0.5, so distances of 30 and 34 blend to 32. The screen is measured only
  // here, so a later change of its size doesn't alter the distance.
  const float tallness = InverseLerp(kReferenceAspect, aspectRatioThreshold, screen.x / screen.y);
  virtualCamera->distance = Lerp(distanceAt1080x1920, distanceAtAspectRatioThreshold, tallness);
}

void CameraController::Enabled() { Listen(Attack::CameraShake, &CameraController::ShakeCamera); }

Routine CameraController::Shake(float amplitude, float duration) {
  // Unscaled, so that slowed or stopped game time doesn't stretch the shake.
  const double end = GetTime().unscaledElapsed + duration;
  // Varies each shake by up to a tenth either way: 2 becomes something from 1.8 to 2.2.
  impulseSource->amplitude = amplitude * Rng().Range(0.9f, 1.1f);
  impulseSource->duration = duration;
  while (GetTime().unscaledElapsed < end) {
    // Looked up anew for each impulse, so the push follows the current view, and a moment without
    // a main camera merely skips one.
    if (const Camera* camera = Camera::Main(GetScene())) impulseSource->GenerateImpulse(camera->Object().Forward());
    co_await RealSeconds{kImpulseInterval};
  }
  impulseSource->GenerateImpulse(Vec3(0.f));
}

Routine CameraController::Pulse(float targetFOV, float duration) {
  const float start = virtualCamera->fieldOfView, half = duration * 0.5f;
  for (float time = 0; time < duration;) {
    // From 60 to 50 over one second, the view is at 55 after 0.25 s, at 50 after 0.5 s and at 55
    // again after 0.75 s. A duration of 0 never enters the loop, so `half` is not divided by when
    // it is 0.
    virtualCamera->fieldOfView = time < half ? Lerp(start, targetFOV, time / half) : Lerp(targetFOV, start, (time - half) / half);
    time += DeltaTime();
    co_await NextFrame{};
  }
  // The last frame of the loop stops short of the end, so the starting value is put back exactly.
  virtualCamera->fieldOfView = start;
}

void CameraShakeHandler::Describe(Schema<CameraShakeHandler>& schema) {
  schema.Field("amplitude", &CameraShakeHandler::amplitude);
  schema.Field("duration", &CameraShakeHandler::duration);
  schema.Operation("ShakeCamera", &CameraShakeHandler::ShakeCamera);
}

}  // namespace grimvale
