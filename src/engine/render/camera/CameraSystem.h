#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Scene;
class VirtualCamera;

/// Knows a scene's cameras, and moves the main one to the live virtual camera in every frame.
class CameraSystem : public Tracked {
 public:
  explicit CameraSystem(Scene& scene);

  Camera* Main() const;
  /// The strongest of overlapping shakes counts; they do not add up.
  void Shake(float amplitude, float realSeconds);

  /// The size of the 3D image beside the screen's. A software rasteriser never goes above 1.
  float renderScale = 1;
  /// Seconds that a frame may take. While frames come slower, the 3D image is drawn smaller than `renderScale` asks, down to
  /// `FramePace::kLeast` of it; 0 keeps it whole.
  double frameBudget = 0;
  /// The enabled ones.
  std::vector<Camera*> cameras;
  std::vector<VirtualCamera*> virtualCameras;

 private:
  struct Impulse {
    float amplitude, duration, age = 0;
  };

  void Advance();
  Vec3 AdvanceShake();

  Scene& scene;
  std::vector<Impulse> impulses;
  float shakeTime = 0;
};

}  // namespace engine
