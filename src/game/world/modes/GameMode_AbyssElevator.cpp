/*
 * Keeps the hero's stock of gears in a static count that the props share, and turns it into depth
 * while the clock runs. Changes go through ChangeGearsAmount, whose event redraws the counter.
 */
#include "game/world/modes/GameMode_AbyssElevator.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {
namespace {

/// Metres a second.
constexpr float kSpeedPerGear = 0.5f;

}  // namespace

REGISTER_CLASS(GameMode_AbyssElevator);

void GameMode_AbyssElevator::Describe(Schema<GameMode_AbyssElevator>& schema) {
  schema.Extends<GameMode_TimerBase>();
  schema.Field("depthText", &GameMode_AbyssElevator::depthText);
  schema.Field("gearCountText", &GameMode_AbyssElevator::gearCountText);
  schema.Operation("ChangeGearsAmount", &GameMode_AbyssElevator::ChangeGearsAmount);
}

void GameMode_AbyssElevator::ChangeGearsAmount(int change) {
  CollectGears += change;
  OnGearAmountChanged.Raise();
}

void GameMode_AbyssElevator::RefreshGearCountText() { gearCountText->SetText(fmt::format("Gears: {}", CollectGears)); }

void GameMode_AbyssElevator::Enabled() {
  // Must precede the base call, which starts the quest and thereby resets the gears; listening
  // later would miss that event.
  Listen(OnGearAmountChanged, &GameMode_AbyssElevator::RefreshGearCountText);
  GameMode_TimerBase::Enabled();
}

void GameMode_AbyssElevator::QuestStart() {
  GameMode_TimerBase::QuestStart();
  // The static count outlives a ride. Taking it from itself gives zero and still raises the event.
  ChangeGearsAmount(-CollectGears);
  SetDepth(0);
}

void GameMode_AbyssElevator::Update() {
  GameMode_TimerBase::Update();
  // Four gears go down 2 metres a second. The base update runs first, so the frame in which time
  // runs out adds no depth.
  if (ClockRuns()) SetDepth(depth + DeltaTime() * static_cast<float>(CollectGears) * kSpeedPerGear);
}

void GameMode_AbyssElevator::SetDepth(float metres) {
  depth = metres;
  depthText->SetText(StringExtension::FixedPoint(depth, 0) + "m");
}

}  // namespace grimvale
