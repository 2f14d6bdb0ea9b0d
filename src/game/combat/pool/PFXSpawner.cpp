#include "engine/scene/Schema.h"
#include "game/combat/pool/PoolingSystem.h"

namespace grimvale {

/// Drops a pooled effect where it stands, when a clip or an event calls for it.
class PFXSpawner : public Component {
 public:
  static void Describe(Schema<PFXSpawner>& schema) {
    schema.Field("pfxPrefab", &PFXSpawner::pfxPrefab);
    schema.Field("returnDelay", &PFXSpawner::returnDelay);
    schema.Operation("SpawnPFX", &PFXSpawner::SpawnPFX);
  }

  void SpawnPFX() {
    GameObject& effect = PoolingSystem::instance->GetObjectFromPool(*pfxPrefab, true);
    effect.SetPosition(Position());
    effect.SetRotation(Object().Rotation());
    PoolingSystem::instance->ReturnObjectToPool(effect, returnDelay, true);
  }

 private:
  /// The effect's template.
  Ref<GameObject> pfxPrefab;
  /// The seconds that it lives.
  float returnDelay = 1;
};
REGISTER_CLASS(PFXSpawner);

}  // namespace grimvale
