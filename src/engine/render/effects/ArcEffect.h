#pragma once

#include "engine/render/effects/Effect.h"

namespace engine {

/// A ring, or part of one, in its object's x-z plane: a range, a gauge round the feet, a cone of danger.
class ArcEffect : public Effect {
 public:
  static void Describe(Schema<ArcEffect>& schema);

  void Draw(EffectBatch& batch, const Frustum& frustum, bool ground) const override;

  /// To its outer edge. A thickness as great makes a pie.
  float radius = 1, thickness = 0.1f;
  /// In degrees, clockwise from the object's front.
  float startAngle = 0, endAngle = 360;
  Color color;
  /// The alpha at the inner edge, as a share of the outer one's.
  float innerAlpha = 1;
  /// Lies under everything that stands.
  bool ground = true;
  bool additive = false;
};

}  // namespace engine
