/*
 * Turns a piece's id, sent by a pick-up or a shop purchase, into a short flight of its icon. The
 * icon grows from nothing where the template places it under this object, then travels to flyTo,
 * where OnFlyArrived is raised and the icon destroyed. Every call makes its own icon, so several
 * may be in flight at once.
 */
#include "game/equipment/inventory/EquipmentPickUpResponse.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/details/TetrisEquipmentCard_DetailView_Shop.h"
#include "game/progression/drops/DropItemEquipment.h"

namespace grimvale {

REGISTER_CLASS(EquipmentPickUpResponse);

void EquipmentPickUpResponse::Describe(Schema<EquipmentPickUpResponse>& schema) {
  schema.Field("flyTo", &EquipmentPickUpResponse::flyTo);
  schema.Field("spritePrefab", &EquipmentPickUpResponse::spritePrefab);
  schema.Field("burstEaseType", &EquipmentPickUpResponse::burstEaseType);
  schema.Field("flyToEaseType", &EquipmentPickUpResponse::flyToEaseType);
  schema.Field("burstDuration", &EquipmentPickUpResponse::burstDuration);
  schema.Field("flyDuration", &EquipmentPickUpResponse::flyDuration);
  schema.Field("OnFlyArrived", &EquipmentPickUpResponse::OnFlyArrived);
}

void EquipmentPickUpResponse::Enabled() {
  Listen(DropItem_Equipment::OnEquipmentPickUp, &EquipmentPickUpResponse::PlayEquipmentPickUpResponse);
  Listen(TetrisEquipmentCard_DetailView_Shop::OnBuyItemSuccess, &EquipmentPickUpResponse::PlayEquipmentPickUpResponse);
}

void EquipmentPickUpResponse::PlayEquipmentPickUpResponse(int id) {
  const TetrisEquipmentData* row = FindRow<TetrisEquipmentData>(id);
  // An id without a table row shows no icon and raises no OnFlyArrived.
  if (!row) return;
  Image& image = GetScene().Instantiate(*spritePrefab, {&Object()});
  image.SetSprite(row->GetIcon());
  GameObject& icon = image.Object();
  icon.SetActive(true);
  // Starts from zero, so that the tween up to 1 reads as a burst.
  icon.SetLocalScale(Vec3(0));
  TweenScale(icon, 1, burstDuration).WithEase(burstEaseType).Unscaled().OnComplete([this, &icon] { Fly(icon); }).Play();
}

void EquipmentPickUpResponse::Fly(GameObject& icon) {
  const auto arrive = [this, &icon] {
    OnFlyArrived.Raise();
    icon.Destroy();
  };
  // The target's position is read once, as the flight begins. Should flyTo move meanwhile, the
  // icon still lands at the old place.
  TweenPosition(icon, flyTo->Position(), flyDuration).WithEase(flyToEaseType).Unscaled().OnComplete(arrive).Play();
}

}  // namespace grimvale
