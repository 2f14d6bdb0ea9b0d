#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"

namespace grimvale {

/// Shows a marker for as long as a character is rooted.
class CharacterIsRootDebugger : public Component {
 public:
  static void Describe(Schema<CharacterIsRootDebugger>& schema) {
    schema.Field("debugSphere", &CharacterIsRootDebugger::debugSphere);
    schema.Field("characterActor", &CharacterIsRootDebugger::characterActor);
  }

 private:
  void Update() override { debugSphere->SetActive(characterActor->isRooted); }

  Ref<GameObject> debugSphere;
  Ref<CharacterActor> characterActor;
};

/// Marks where a character's footsteps come from.
class FootSFX : public Component {};

REGISTER_CLASS(CharacterIsRootDebugger);
REGISTER_CLASS(FootSFX);

}  // namespace grimvale
