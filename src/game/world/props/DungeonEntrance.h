#pragma once

#include "game/world/props/AreaSwitcher.h"

namespace grimvale {

class InteractiveButton;

/// Leads to a side dungeon: at once, or for keys, which are paid on its button or in the entrance view.
class DungeonEntrance : public AreaSwitcher {
 public:
  static void Describe(Schema<DungeonEntrance>& schema);

  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  /// Enters the dungeon without asking for anything.
  virtual void DoInteraction();

 private:
  void Destroyed() override;
  void ShowKeyButton();

  /// Optional: the button of a dungeon that costs keys. It takes them itself.
  Ref<InteractiveButton> interactiveButtonPrefab;
  Ref<InteractiveButton> clonedInteractiveButton;
};

}  // namespace grimvale
