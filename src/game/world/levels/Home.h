#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class GameActor;

/// The root of a home town.
class Home : public Component {
 public:
  static void Describe(Schema<Home>& schema);

 private:
  void Start() override;

  /// Those who stand in the town, such as the training dummy. They begin their lives at level 0.
  std::vector<Ref<GameActor>> gameActors;
};

}  // namespace grimvale
