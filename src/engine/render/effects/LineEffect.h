#pragma once

#include <vector>

#include "engine/render/effects/Effect.h"

namespace engine {

/// A band of light through points, or between two ends: an aim line, a laser, a chain, a bolt of lightning.
class LineEffect : public Effect {
 public:
  static void Describe(Schema<LineEffect>& schema);

  /// Runs through these points of the world from now on.
  void SetWorldPoints(std::vector<Vec3> worldPoints);
  /// Runs from its object to a point of the world from now on.
  void SetEnd(Vec3 worldPoint) { end = worldPoint; }

  void Draw(EffectBatch& batch, const Frustum& frustum, bool ground) const override;

  /// In the object's space.
  std::vector<Vec3> points;
  /// Without points it runs between these, following them. `from` is its own object unless given.
  Ref<GameObject> from, to;
  /// Its middle row runs across the line; without one the line has hard edges.
  const Sprite* sprite = nullptr;
  Color color;
  float width = 0.2f;
  /// These multiply the width and the alpha from start to end.
  std::vector<float> taper, fade;
  /// The width of a white centre, as a share of the whole.
  float core = 0;
  /// How far the middle of each stretch bows upward; negative sags.
  float arch = 0;
  /// How far it crackles to the sides.
  float jitter = 0;
  /// Lies on the ground, under everything that stands.
  bool ground = false;
  bool additive = false;

 private:
  std::vector<Vec3> Corners() const;

  std::optional<Vec3> end;
  bool pointsInWorld = false;
};

}  // namespace engine
