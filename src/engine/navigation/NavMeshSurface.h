#pragma once

#include "engine/navigation/TileBaker.h"
#include "engine/scene/Component.h"

namespace engine {

/// Bakes the mesh of one agent type from the solid colliders on and below its object. Agents and obstacles are left out.
class NavMeshSurface : public Component {
 public:
  static void Describe(Schema<NavMeshSurface>& schema);

  /// Replaces the mesh of its agent type at once. The mesh goes when the surface is disabled.
  void Bake();
  void RemoveData();

  /// Which agents walk on it.
  int agentType = 0;
  /// The body it is baked for: "agentRadius", "agentHeight", "stepHeight" and "maxSlope".
  BakeSettings body;
  /// The tops of these are walked on.
  LayerMask groundLayers = Layer::Named("Navmesh");
  /// These are in the way.
  LayerMask blockingLayers = Layer() | Layer::Named("Wall") | Layer::Named("Foreground");
  /// Bakes whenever it is enabled, for a place that is complete in its template.
  bool bakeOnEnable = false;

 private:
  void Enabled() override;
  void Disabled() override { RemoveData(); }
  void Gather(const GameObject& object, std::vector<BakeSource>& sources) const;
};

}  // namespace engine
