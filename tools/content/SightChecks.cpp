#include "content/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/actors/GameActor.h"

namespace grimvale {
namespace {

/// A model this tall covers the hero when it stands in front of him.
constexpr float kCoveringHeight = 1.5f;

const ModelRenderer* WornBy(const ModelRenderer& renderer) {
  const GameObject* parent = renderer.Object().Parent();
  return parent ? parent->GetComponentInParent<ModelRenderer>() : nullptr;
}

bool HasSolidCollider(const GameObject& object) {
  return std::ranges::any_of(object.GetComponents<Collider>(), [](const Collider* collider) { return !collider->IsTrigger(); });
}

}  // namespace

// Merged scenery and models drawn as props are cut away round the hero, and he shows through characters as a silhouette. A model
// drawn as a character that is none is not cut: unless the camera hides it whole, a tall one stands over him.
CONTENT_CHECK(Sight) {
  Assets& assets = scene.GetAssets();
  const Layer foreground = Layer::Named("Foreground"), minimap = Layer::Named("Minimap");
  for (const ContentFile* file : assets.files.Under("templates")) {
    if (file->ReadJson().Find("abstract")) continue;
    const GameObject* original = assets.FindTemplate(file->name);
    if (!original) continue;
    for (const ModelRenderer* renderer : original->GetComponentsInChildren<ModelRenderer>(Inactive::Include)) {
      const GameObject& object = renderer->Object();
      if (object.GetLayer() == foreground && !HasSolidCollider(object)) {
        LogError(
            "{}: {} is on the layer \"Foreground\", which the camera hides only by a solid collider on the object of its "
            "renderer, and it has none",
            file->path, object.PathName());
        continue;
      }
      const Model* model = renderer->GetModel();
      if (!model || WornBy(*renderer) || renderer->keptInSight) continue;
      if (renderer->cutForSight.value_or(renderer->GetStyle() != ModelStyle::Character)) continue;
      if (object.GetLayer() == foreground || object.GetLayer() == minimap) continue;
      if (object.GetComponentInParent<GameActor>() || object.GetComponentInParent<RectTransform>()) continue;
      const float height = model->GetMesh(kPropDetail).bounds.max.y * std::abs(object.WorldScale().y);
      if (height < kCoveringHeight) continue;
      LogError(
          "{}: {} draws a model {:.1f} units tall, as a character, which nothing fades when it stands in front of the hero; "
          "give it \"cutForSight\", or the layer \"Foreground\" and a solid collider",
          file->path, object.PathName(), height);
    }
  }
}

}  // namespace grimvale
