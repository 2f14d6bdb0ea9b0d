#pragma once

#include <deque>

#include "engine/render/effects/Effect.h"

namespace engine {

/// A fading band behind a moving object: a bullet's tail, or the sweep of a blade. It is empty whenever it is enabled.
class TrailEffect : public Effect {
 public:
  static void Describe(Schema<TrailEffect>& schema);

  void Clear() { marks.clear(); }
  void SetEmitting(bool on) { emitting = on; }

  void Draw(EffectBatch& batch, const Frustum& frustum, bool ground) const override;

  /// Whether it is being laid; what is there fades either way.
  bool emitting = true;
  /// How long each part lasts.
  float seconds = 0.2f;
  /// At its head; it narrows to nothing.
  float width = 0.3f;
  /// When given, the trail is the surface swept by the line from the object's origin to this point, in its space.
  Vec3 tip{0};
  /// Its middle row runs across the trail.
  const Sprite* sprite = nullptr;
  Color color;
  bool additive = false;

 private:
  struct Mark {
    Vec3 base, tip;
    float age = 0;
  };

  void Enabled() override;
  void LateUpdate() override;

  /// Newest first.
  std::deque<Mark> marks;
};

}  // namespace engine
