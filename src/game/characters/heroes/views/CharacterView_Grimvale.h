#pragma once

#include "game/combat/actors/CharacterView.h"

namespace grimvale {

/// The view of a hero: it names the points of his model at which things are worn.
class CharacterView_Grimvale : public CharacterView {
 public:
  static void Describe(Schema<CharacterView_Grimvale>& schema);

  /// Puts the item on his head, in place of his own hat.
  void EquipHeadGear(GameObject& item);
  void UnequipHeadGear() { defaultHead->SetActive(true); }
  /// Puts the item into his main hand.
  void Hold(GameObject& item);

  /// The attachment points.
  Ref<GameObject> Head, MainHand, OffHand, RightShield, LeftShield;
  /// What he wears on his head while he has no headgear.
  Ref<GameObject> defaultHead;
};

}  // namespace grimvale
