/*
 * Sweeps a sphere from the camera to the hero and turns off the renderers of the scenery that it
 * meets. Each pass compares its hits with those of the pass before, so that only objects that
 * enter or leave the line of sight are switched. What was hidden is kept in
 * `lastFrameBlockingObjects`, the only record of what has to be shown again.
 */
#include "engine/physics/Physics.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// Hides scenery for as long as it stands between the camera and the hero.
class OcclusionController : public Component {
 public:
  static void Describe(Schema<OcclusionController>& schema) {
    schema.Field("foregroundLayerMask", &OcclusionController::foregroundLayerMask);
    schema.Field("sphereCastRadius", &OcclusionController::sphereCastRadius);
  }

 private:
  using Objects = std::vector<Ref<GameObject>>;

  // Also runs as soon as a dungeon's navmesh has been created, besides every frame.
  void Enabled() override { Listen(LevelManager::OnDungeonNavmeshCreated, &OcclusionController::Update); }

  void Update() override {
    const Camera* camera = Camera::Main(GetScene());
    // Without a hero or a camera the list stays as it is, so hidden objects can still be shown by
    // a later pass.
    if (!HeroPlayer::instance || !camera) return;
    const Vec3 eye = camera->Position(), sight = HeroPlayer::instance->Position() - eye;
    const float distance = Length(sight);
    Objects blocking;
    for (const auto& hit : GetScene().Get<Physics>().SphereCastAll(eye, sphereCastRadius, sight, distance, foregroundLayerMask)) {
      // What lies level with the hero or behind him doesn't block the view.
      if (hit.distance < distance) blocking.emplace_back(&hit.collider->Object());
    }
    // If A and B blocked before and B and C do now, this hides C, the next line shows A, and B
    // isn't touched. Both need the old list, so it is replaced last.
    Switch(blocking, lastFrameBlockingObjects, false);
    Switch(lastFrameBlockingObjects, blocking, true);
    lastFrameBlockingObjects = std::move(blocking);
  }

  static void Switch(const Objects& objects, const Objects& except, bool shown) {
    for (const Ref<GameObject>& object : objects) {
      if (!object || std::ranges::any_of(except, [&](const auto& other) { return other == object; })) continue;
      if (auto* renderer = object->GetComponent<ModelRenderer>()) renderer->SetEnabled(shown);
    }
  }

  /// The layers of what may be hidden. Its solid collider and its renderer must share an object.
  LayerMask foregroundLayerMask;
  float sphereCastRadius = 0.5f;

  Objects lastFrameBlockingObjects;
};

REGISTER_CLASS(OcclusionController);

}  // namespace grimvale
