// Small components that only templates use.
#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"

namespace grimvale {

/// Keeps a shadow on the ground below something that jumps or flies.
class ShadowOffset : public Component {
 public:
  static void Describe(Schema<ShadowOffset>& schema) { schema.Field("root", &ShadowOffset::root); }

 private:
  static constexpr float kHeight = 0.1f;

  void LateUpdate() override {
    if (root) Object().SetPosition({root->Position().x, kHeight, root->Position().z});
  }

  /// What casts the shadow.
  Ref<GameObject> root;
};
REGISTER_CLASS(ShadowOffset);

/// Initialises the actors that were placed by hand.
class GameActorInitiator : public Component {
 public:
  static void Describe(Schema<GameActorInitiator>& schema) {
    schema.Field("gameActors", &GameActorInitiator::gameActors);
    schema.Field("level", &GameActorInitiator::level);
    schema.Operation("InitAll", &GameActorInitiator::InitAll);
  }

  void InitAll() {
    for (GameActor* actor : gameActors) {
      if (actor) actor->Initialize(level);
    }
  }

 private:
  std::vector<Ref<GameActor>> gameActors;
  int level = 0;
};
REGISTER_CLASS(GameActorInitiator);

}  // namespace grimvale
