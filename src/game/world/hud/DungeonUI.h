#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}

namespace grimvale {

/// Tells the player where he is, and carries the interface of the area's game mode.
class DungeonUI : public Component {
 public:
  static constexpr const char *NormalTierColor = "#4f4f4fff", *NightmareTierColor = "#7c006bff", *HellTierColor = "#bb1010ff";

  static void Describe(Schema<DungeonUI>& schema);

  /// Shows the current area and starts its game mode.
  void SetInfo();
  /// Ends the running mode, and starts the one on that template, if any.
  void SetGameMode(const GameObject* gameModeUI);
  void UpdateCompletionText(int done, int total);

  Ref<GameObject> clonedGameModeUI;

 private:
  Ref<Text> tierText, actText, areaLevelText, currentAreaText, previousAreaText, completionText;
  /// The templates of KillAll, SurviveWaves, CaveOfWonders, ClearWaves and TowerDefense. Each carries its mode's component.
  std::vector<Ref<GameObject>> gameModeUIs;
};

}  // namespace grimvale
