#include "engine/scene/Schema.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// Lets a level's template bind what happens once the level is ready, such as aiming a guide.
class LevelEvents : public Component {
 public:
  static void Describe(Schema<LevelEvents>& schema) { schema.Field("OnReady", &LevelEvents::OnReady); }

 private:
  void Enabled() override {
    Listen(LevelManager::OnDungeonCreated, [this] { OnReady.Raise(); });
  }

  Event<> OnReady;
};

REGISTER_CLASS(LevelEvents);

}  // namespace grimvale
