/*
 * Collects the solid colliders of an object and its descendants and hands them to Navigation,
 * which bakes and keeps the mesh. Bake walks the tree through Gather, and runs on request or on
 * enabling. The surface itself holds just the settings.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(NavMeshSurface);

void BakeSettings::Describe(Schema<BakeSettings>& schema) {
  schema.Field("agentRadius", &BakeSettings::agentRadius);
  schema.Field("agentHeight", &BakeSettings::agentHeight);
  schema.Field("stepHeight", &BakeSettings::stepHeight);
  schema.Field("maxSlope", &BakeSettings::maxSlope);
}

void NavMeshSurface::Describe(Schema<NavMeshSurface>& schema) {
  schema.Field("agentType", &NavMeshSurface::agentType);
  schema.Field("body", &NavMeshSurface::body);
  schema.Field("groundLayers", &NavMeshSurface::groundLayers);
  schema.Field("blockingLayers", &NavMeshSurface::blockingLayers);
  schema.Field("bakeOnEnable", &NavMeshSurface::bakeOnEnable);
  schema.Operation("Bake", &NavMeshSurface::Bake);
}

void NavMeshSurface::Bake() {
  std::vector<BakeSource> sources;
  Gather(Object(), sources);
  GetScene().Get<Navigation>().SetMesh(*this, sources);
}

// Navigation looks for the mesh that this surface baked, so nothing happens if another surface has
// since replaced it.
void NavMeshSurface::RemoveData() { GetScene().Get<Navigation>().RemoveMesh(*this); }

void NavMeshSurface::Enabled() {
  if (bakeOnEnable) Bake();
}

void NavMeshSurface::Gather(const GameObject& object, std::vector<BakeSource>& sources) const {
  // Returning here also skips the children, so whatever hangs below an agent, an obstacle or an
  // inactive object stays out of the mesh.
  if (!object.IsActive() || object.GetComponent<NavMeshAgent>() || object.GetComponent<NavMeshObstacle>()) return;
  const bool isGround = groundLayers.Has(object.GetLayer());
  if (isGround || blockingLayers.Has(object.GetLayer())) {
    for (const Collider* collider : object.GetComponents<Collider>()) {
      if (!collider->IsEnabled() || collider->IsTrigger()) continue;
      // A layer in both masks counts as ground, because isGround is tested first.
      sources.push_back({collider->WorldShape(), isGround ? 0 : BakeSource::kBlocked});
    }
  }
  for (int i = 0; i < object.ChildCount(); i++) Gather(object.Child(i), sources);
}

}  // namespace engine
