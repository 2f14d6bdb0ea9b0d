/*
 * Counts the time a hero stands in a prop, shows it on the prop's label as a share of
 * actionTimeNeed and runs DoAction once the need is met. Entering starts the count and Update
 * carries it on, until leaving or losing the hero sets it back to zero.
 */
#include "game/world/props/MapProp_TimedAction.h"

#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/world/props/MapPropLabel.h"

namespace grimvale {

REGISTER_CLASS(MapProp_TimedAction);

void MapProp_TimedAction::Describe(Schema<MapProp_TimedAction>& schema) {
  schema.Extends<MapPropBase>();
  schema.Field("actionTimeNeed", &MapProp_TimedAction::actionTimeNeed);
}

void MapProp_TimedAction::OnPlayerEnter() {
  playerTriggered = true;
  visitor = HeroPlayer::instance;
  SetProgressBar();
}

void MapProp_TimedAction::OnPlayerExit() {
  playerTriggered = false;
  progress = 0;
  SetProgressBar();
}

void MapProp_TimedAction::Update() {
  if (!playerTriggered) return;
  // A hero who dies, or is replaced, in here never walks out.
  if (!visitor || visitor->IsDead || !visitor->Object().IsActive()) return OnPlayerExit();
  // Fifty units a second make the default need of 100 last two seconds, whatever the frame rate.
  progress += DeltaTime() * 50.f;
  SetProgressBar();
  if (progress >= actionTimeNeed) DoAction();
}

void MapProp_TimedAction::SetProgressBar() {
  if (!clonedMapPropLabel) return;
  if (auto* label = clonedMapPropLabel->GetComponent<MapPropLabel_TimedAction>())
    label->SetProgressBar(progress / actionTimeNeed);
}

}  // namespace grimvale
