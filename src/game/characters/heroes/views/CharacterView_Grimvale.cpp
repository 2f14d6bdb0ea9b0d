/*
 * Hangs worn items on fixed points of the hero's model. An item is made a child of its point and
 * its local offset and turn are cleared, so it follows the point from then on.
 */
#include "game/characters/heroes/views/CharacterView_Grimvale.h"

#include "engine/scene/Schema.h"

namespace grimvale {
namespace {

/// The item takes the model's scale.
void Attach(GameObject& item, GameObject& point) {
  item.SetParent(&point, Keep::LocalPose);
  item.SetLocalPosition(Vec3(0));
  item.SetLocalRotation(kNoRotation);
}

}  // namespace

REGISTER_CLASS(CharacterView_Grimvale);

void CharacterView_Grimvale::Describe(Schema<CharacterView_Grimvale>& schema) {
  schema.Extends<CharacterView>();
  schema.Field("Head", &CharacterView_Grimvale::Head);
  schema.Field("MainHand", &CharacterView_Grimvale::MainHand);
  schema.Field("OffHand", &CharacterView_Grimvale::OffHand);
  schema.Field("RightShield", &CharacterView_Grimvale::RightShield);
  schema.Field("LeftShield", &CharacterView_Grimvale::LeftShield);
  schema.Field("defaultHead", &CharacterView_Grimvale::defaultHead);
}

void CharacterView_Grimvale::EquipHeadGear(GameObject& item) {
  defaultHead->SetActive(false);
  Attach(item, *Head);
}

// Whatever the hand already holds stays there, so a caller who swaps items has to take the old one
// away.
void CharacterView_Grimvale::Hold(GameObject& item) { Attach(item, *MainHand); }

}  // namespace grimvale
