#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace grimvale {

struct AreaData;

/// Pays what the hero carried out of the cave, and then takes him home. It does not pause the game.
class KeyDungeonCompleteView : public Component {
 public:
  static void Describe(Schema<KeyDungeonCompleteView>& schema);

  void Bind(const AreaData& area, std::string message);
  void Continue();

 private:
  void Start() override;

  Ref<Text> dungeonNameText, messageText;
  Ref<Button> continueButton;
};

class KeyDungeonCompleteView_GoldDungeon : public KeyDungeonCompleteView {};

}  // namespace grimvale
