#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// A ring of markers round a disc that its user fills, as a fuse burns down.
class DynamicAttackIndicataor_Sphere : public Component {
 public:
  static void Describe(Schema<DynamicAttackIndicataor_Sphere>& schema);

  void SetFill(float newFill) { fill = Clamp01(newFill); }

  float radius = 0;

 private:
  void Update() override;
  void RebuildRing();

  /// One marker. It is tipped forward by 90 degrees, so its y axis points at the centre.
  Ref<GameObject> edgeInciatorPrefab;
  /// The way round the ring from one marker to the next.
  float gap = 1;
  /// The outline and the disc, each 1 across.
  Ref<GameObject> baseCircle, fillCircle;
  /// From 0 to 1.
  float fill = 0;
  /// How far the full disc stays inside the ring.
  float fillCircleOffset = 0.1f;

  float lastRadius = -1, lastFill = -1;
  std::vector<Ref<GameObject>> clonedEdgeIndicators;
};

}  // namespace grimvale
