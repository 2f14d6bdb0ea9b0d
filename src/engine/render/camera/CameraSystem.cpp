/*
 * Moves the main camera once a frame, in the Cameras phase. The shake advances first, then every
 * virtual camera tracks its target, and the one of highest priority passes on its position,
 * rotation and field of view.
 */
#include "engine/render/camera/CameraSystem.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/scene/Scene.h"

namespace engine {

CameraSystem::CameraSystem(Scene& scene) : scene(scene) { scene.On(Phase::Cameras).Subscribe(this, &CameraSystem::Advance); }

Camera* CameraSystem::Main() const {
  // Cameras are appended as they are enabled, so searching from the back finds the latest.
  const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return camera->DrawsScreen(); });
  return found == cameras.rend() ? nullptr : *found;
}

void CameraSystem::Shake(float amplitude, float realSeconds) {
  if (amplitude > 0 && realSeconds > 0) impulses.push_back({amplitude, realSeconds});
}

void CameraSystem::Advance() {
  const Vec3 shake = AdvanceShake();
  const VirtualCamera* live = nullptr;
  for (VirtualCamera* candidate : virtualCameras) {
    candidate->Track(scene.time.delta);
    // On a tie the one enabled later wins: of priorities 0, 5 and 5, the third is live.
    if (!live || candidate->priority >= live->priority) live = candidate;
  }
  Camera* camera = Main();
  if (!live || !camera) return;
  const Quat rotation = live->Object().Rotation();
  // The shake is turned into the view's own axes and added to the main camera only, so it never
  // builds up in the virtual camera's position.
  camera->Object().SetPosition(live->Position() + rotation * shake);
  camera->Object().SetRotation(rotation);
  camera->fieldOfView = live->fieldOfView;
}

Vec3 CameraSystem::AdvanceShake() {
  shakeTime = impulses.empty() ? 0 : shakeTime + scene.time.unscaledDelta;
  float strength = 0;
  for (Impulse& impulse : impulses) {
    impulse.age += scene.time.unscaledDelta;
    // Fades in a straight line: amplitude 0.2 over 0.2 seconds is 0.15 at age 0.05. Past its
    // duration the value is negative, and the maximum with 0 drops it. Shake admits no duration of
    // 0, which would break the division.
    strength = std::max(strength, impulse.amplitude * (1 - impulse.age / impulse.duration));
  }
  std::erase_if(impulses, [](const Impulse& impulse) { return impulse.age >= impulse.duration; });
  // Two unrelated frequencies look like chance without drawing on the random source.
  return Vec3(std::sin(shakeTime * 83), std::cos(shakeTime * 67), 0) * strength;
}

}  // namespace engine
