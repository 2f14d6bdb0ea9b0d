/*
 * Runs a pick-up from its appearance to its collection through three flags. A touch, or the magnet
 * after a delay, sets flyToHero, while DropItemLanded sets dropItemLanded. Update moves the drop
 * only once both are set, and calls the virtual Collect when it is close enough. Derived drops
 * extend Initialize and Collect and lean on the base for the label, the flight and the
 * destruction. Enabled drops also stand in one static list, through which ClearAllDropItems
 * removes them together.
 */
#include "game/progression/drops/DropItem.h"

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/progression/drops/DropItemLabel.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/progression/magnet/MagnetManager.h"

namespace grimvale {
namespace {

constexpr float kTouchSpeed = 8, kMagnetSpeed = 12, kAcceleration = 50, kArrivalDistance = 0.2f, kMagnetDelay = 0.8f;

}  // namespace

REGISTER_CLASS(DropItem);

void DropItem::Describe(Schema<DropItem>& schema) {
  schema.Field("dropItemLabelPrefab", &DropItem::dropItemLabelPrefab);
  schema.Field("OnPickUp", &DropItem::OnPickUp);
  schema.Field("canBeMagneted", &DropItem::canBeMagneted);
  schema.Field("textColor", &DropItem::textColor);
  schema.Field("iconSprite", &DropItem::iconSprite);
  schema.Field("yOffset", &DropItem::yOffset);
  schema.Field("iconRectSize", &DropItem::iconRectSize);
  schema.Operation("DropItemLanded", &DropItem::DropItemLanded);
  schema.Operation("SetFlyToActor", &DropItem::SetFlyToActor);
}

// The list is swapped out before the loop, so a Disabled that erases from dropItems meanwhile
// cannot disturb the iteration.
void DropItem::ClearAllDropItems() {
  for (DropItem* drop : std::exchange(dropItems, {})) {
    if (drop) drop->Object().Destroy();
  }
}

void DropItem::Enabled() { dropItems.emplace_back(this); }
void DropItem::Disabled() { std::erase(dropItems, Ref(this)); }

// The label is an object of its own, so it has to be destroyed along with the drop.
void DropItem::Destroyed() {
  if (cloneDropItemLabel) cloneDropItemLabel->Object().Destroy();
  DropItemManager::RemoveFromAllItems(this);
}

void DropItem::Initialize(const std::string& prefix, int amn) {
  if (!cloneDropItemLabel && dropItemLabelPrefab) {
    cloneDropItemLabel = &GetScene().Instantiate(*dropItemLabelPrefab);
    cloneDropItemLabel->SetView(Object(), prefix, amn);
  }
  if (canBeMagneted && MagnetManager::IsMagnetActive()) {
    pickedUpGameActor = HeroPlayer::instance.Get();
    CallLater(kMagnetDelay, [this] { MagnetToActor(); });
  }
  if (!cloneDropItemLabel) return;
  cloneDropItemLabel->SetIconSprite(iconSprite);
  cloneDropItemLabel->SetIconRectSize(iconRectSize);
  cloneDropItemLabel->SetTextColor(textColor);
  cloneDropItemLabel->SetYOffset(yOffset);
}

void DropItem::DropItemLanded() {
  dropItemLanded = true;
  pickUpTriggered = false;
}

void DropItem::SetPickUpActor(GameActor* actor) { pickedUpGameActor = actor; }

// Repeated touches are ignored until landing clears the flag. On a drop that already flies, a
// touch changes the target but not the speed.
void DropItem::PickUpAction(GameActor* pickUpActor) {
  if (std::exchange(pickUpTriggered, true)) return;
  pickedUpGameActor = pickUpActor;
  SetFlyToActor(kTouchSpeed);
}

void DropItem::MagnetToActor() {
  // A target that is gone still counts, because Update then takes the current hero. With no target
  // ever set, the drop stays where it is.
  if (pickedUpGameActor || pickedUpGameActor.IsGone()) SetFlyToActor(kMagnetSpeed);
}

void DropItem::SetFlyToActor(float speed) {
  // The first call wins: a touch at speed 8 is not raised to 12 by a later magnet call.
  if (std::exchange(flyToHero, true)) return;
  if (cloneDropItemLabel) cloneDropItemLabel->SetLabelVisibility(false);
  flySpeed = speed;
}

void DropItem::Update() {
  if (!flyToHero || !dropItemLanded) return;
  // Every change of equipment replaces the hero.
  if (!pickedUpGameActor) pickedUpGameActor = HeroPlayer::instance.Get();
  if (!pickedUpGameActor) return;
  const Vec3 goal = pickedUpGameActor->Position();
  Object().SetPosition(MoveTowards(Position(), goal, flySpeed * DeltaTime()));
  // The speed has no upper limit. After half a second, a touched drop has gone from 8 to 33.
  flySpeed += kAcceleration * DeltaTime();
  if (Distance(Position(), goal) <= kArrivalDistance) Collect();
}

// Overrides read their own members after calling this, so they depend on the object outliving the
// Destroy call until they return.
void DropItem::Collect() {
  DropItemHaptic.Raise(HapticType::Medium);
  OnPickUp.Raise();
  Object().Destroy();
}

void DropItem::ShowPickUpEffect(const GameObject* effect) {
  if (effect) GetScene().Instantiate(*effect, {.position = Position() + kUp}).DestroyAfter(2);
}

}  // namespace grimvale
