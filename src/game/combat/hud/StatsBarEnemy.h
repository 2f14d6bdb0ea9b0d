#pragma once

#include "game/combat/hud/StatsBarBase.h"

namespace grimvale {

/// The icon of an elite's modifier, on its bar.
class EliteModifierCard : public Component {
 public:
  static void Describe(Schema<EliteModifierCard>& schema);

  /// Shows the icon of that EliteData row.
  void Bind(int eliteID);

 private:
  Ref<Image> icon;
};

/// An enemy's health bar, with room for the card of an elite's modifier.
class StatsBarEnemy : public StatsBarBase {
 public:
  static void Describe(Schema<StatsBarEnemy>& schema);

  void ClearEliteModifiers() { eliteModifiersContainer->DestroyChildren(); }
  /// Replaces the card that it shows.
  void SetEliteModifier(int eliteID);

 private:
  Ref<GameObject> eliteModifiersContainer;
  Ref<EliteModifierCard> eliteModifierCardPrefab;
};

}  // namespace grimvale
