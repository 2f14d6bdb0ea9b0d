/*
 * Moves the props of the elevator ride by one shared number, GameMode_AbyssElevator::CollectGears.
 * The wheel draws gears out of that stock and the background scrolls in proportion to it, so
 * feeding the wheel slows the scrolling. The chest and the chest picker stand apart from this: one
 * reacts to the hero's coming and going, the other acts when Set is called.
 */
#include "game/world/modes/ElevatorProps.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/world/modes/GameMode_AbyssElevator.h"
#include "game/world/props/MapPropLabel.h"

namespace grimvale {
namespace {

/// Degrees a second.
constexpr float kTurnPerGear = 10;

}  // namespace

REGISTER_CLASS(MapProp_ElevatorGear);
REGISTER_CLASS(AbyssChest);
REGISTER_CLASS(LoopingBackground);
REGISTER_CLASS(SetRandomTreasureChests);

void MapProp_ElevatorGear::Describe(Schema<MapProp_ElevatorGear>& schema) {
  schema.Extends<MapPropBase>();
  schema.Field("gearAddInterval", &MapProp_ElevatorGear::gearAddInterval);
  schema.Field("gearDeductInterval", &MapProp_ElevatorGear::gearDeductInterval);
  schema.Field("maxGearCount", &MapProp_ElevatorGear::maxGearCount);
  schema.Field("gear", &MapProp_ElevatorGear::gear);
}

// Loads while the hero stands at the wheel and wears down while he is away, never both in one
// frame. With the default intervals ten gears take about 5 seconds to load and about 50 to wear
// out.
void MapProp_ElevatorGear::Update() {
  if (isTriggered) {
    // The last test keeps the wheel from drawing the stock below zero.
    if (Now() > lastAddedGearTime + gearAddInterval && gearCount < maxGearCount && GameMode_AbyssElevator::CollectGears > 0) {
      lastAddedGearTime = Now();
      ChangeGearCount(1);
      // The gear moves from the stock to the wheel, so both counts change together. This call also
      // raises the event that refreshes the counter on screen.
      GameMode_AbyssElevator::ChangeGearsAmount(-1);
    }
  } else if (Now() > lastDeductGearTime + gearDeductInterval && gearCount > 0) {
    lastDeductGearTime = Now();
    ChangeGearCount(-1);
  }
  if (gearCount == 0) return;
  // Three gears turn the wheel 30 degrees a second, which is 0.6 degrees in a frame of 0.02
  // seconds.
  const float degrees = DeltaTime() * static_cast<float>(gearCount) * kTurnPerGear;
  // Multiplying on the right turns the wheel about its own axis, however it is mounted.
  // Normalising keeps rounding errors from building up over many frames.
  gear->SetLocalRotation(glm::normalize(gear->LocalRotation() * glm::angleAxis(glm::radians(degrees), kForward)));
}

void MapProp_ElevatorGear::ChangeGearCount(int change) {
  gearCount += change;
  // The label may not exist, but the count changes all the same.
  if (clonedMapPropLabel) clonedMapPropLabel->SetLabelText(fmt::format("{}/ {}", gearCount, maxGearCount));
}

void AbyssChest::Describe(Schema<AbyssChest>& schema) {
  schema.Extends<MapPropBase>();
  schema.Field("animator", &AbyssChest::animator);
  schema.Field("openPFX", &AbyssChest::openPFX);
}

void AbyssChest::OnPlayerEnter() {
  animator->Play("Open");
  openPFX->Play();
  StartRoutine(DropItemManager::DelayedDropItems(Rng().Range(3, 5), Vec3(0.f)));
}

void AbyssChest::OnPlayerExit() { animator->Play("Close"); }

void LoopingBackground::Describe(Schema<LoopingBackground>& schema) {
  schema.Field("halfMeasure", &LoopingBackground::halfMeasure);
  schema.Field("moveDirection", &LoopingBackground::moveDirection);
  schema.Field("OnLoop", &LoopingBackground::OnLoop);
}

// Places the copy one full length behind: with a halfMeasure of 5 and an upward direction, 10
// below the start.
void LoopingBackground::Start() {
  startPos = Position();
  clonedObject =
      &GetScene().Instantiate(Object(), {Object().Parent(), startPos - moveDirection * halfMeasure * 2.f, kNoRotation});
  // The copy carries this component too. Left enabled, it would make a copy of its own and scroll
  // itself besides being scrolled from here.
  clonedObject->GetComponent<LoopingBackground>()->SetEnabled(false);
}

void LoopingBackground::Update() {
  if (Scroll(Object())) OnLoop.Raise();
  if (clonedObject) Scroll(*clonedObject);
}

// A piece wraps once it is halfMeasure past the start, and goes back to three times that behind
// it. With 5, it runs from -15 to 5 while the other piece stays about 10 away. The direction must
// have length one for the dot product to be a distance. With no gears in stock nothing moves.
bool LoopingBackground::Scroll(GameObject& piece) const {
  const Vec3 moved = piece.Position() + moveDirection * DeltaTime() * static_cast<float>(GameMode_AbyssElevator::CollectGears);
  const bool wraps = glm::dot(moved - startPos, moveDirection) >= halfMeasure;
  piece.SetPosition(wraps ? startPos - moveDirection * halfMeasure * 3.f : moved);
  return wraps;
}

void SetRandomTreasureChests::Describe(Schema<SetRandomTreasureChests>& schema) {
  schema.Field("treasureChests", &SetRandomTreasureChests::treasureChests);
  schema.Operation("Set", &SetRandomTreasureChests::Set);
}

void SetRandomTreasureChests::Set() {
  // Hiding all of them first leaves exactly one chest showing, however often this is called. An
  // empty list is left alone, as there is no index to draw.
  for (GameObject* chest : treasureChests) chest->SetActive(false);
  if (!treasureChests.empty()) treasureChests[Rng().Index(treasureChests.size())]->SetActive(true);
}

}  // namespace grimvale
