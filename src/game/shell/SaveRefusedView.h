#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"
#include "game/services/saves/SaveHandler.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace grimvale {

/// Says, over everything, why the player's save is not played, and what can be done: quit and try again later, or, for a save
/// that is damaged or from a newer game, start over, which keeps the old save beside the new one.
class SaveRefusedView : public Component {
 public:
  static void Describe(Schema<SaveRefusedView>& schema);

  /// Stops the game and shows the view. Only the first refusal of a run is shown.
  static void Refuse(const SaveRefusal& refusal);

  static inline Ref<SaveRefusedView> instance;

 private:
  void Created() override { instance = this; }
  void Start() override;
  void Show(const SaveRefusal& refusal);
  void StartOver();

  /// Holds the rest, and is hidden until a refusal.
  Ref<GameObject> window;
  Ref<Text> titleText, messageText, detailText;
  Ref<Button> quitButton, startOverButton;
  bool shown = false;
};

}  // namespace grimvale
