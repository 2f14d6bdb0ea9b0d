#pragma once

#include <vector>

#include "game/combat/hud/StatsBarBase.h"

namespace engine {
class RectTransform;
}

namespace grimvale {

class FillBar_Seperator;

/// The bar over the hero: health, mana, and shield and armour while he has any.
class StatsBarHero : public StatsBarBase {
 public:
  static void Describe(Schema<StatsBarHero>& schema);

  void SetManaView(int castCost);
  void SetShieldView();
  void SetArmorView();
  void SetMainWeaponBar(bool shown);

 private:
  Ref<FillBar_Seperator> manaBar;
  /// The shield gauge, which widens with its maximum.
  Ref<RectTransform> m_shieldBase;
  Ref<Image> shieldFill;
  Ref<Text> shieldText;
  /// The template of the mark between two shield points, and the layout that spreads the marks.
  Ref<GameObject> separatorPrefab, seperatorContainer;
  Ref<GameObject> armorBarPanel;
  Ref<Image> armorBarFill;
  Ref<Text> armorText;
  /// It may be left out.
  Ref<GameObject> mainWeaponBar;

  std::vector<Ref<GameObject>> clonedSeparators;
};

}  // namespace grimvale
