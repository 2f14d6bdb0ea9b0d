/*
 * Ties the life of each card to the events of its ability. The actor's `OnDoAbility` creates a
 * card, and the ability's own events then show, refresh, hide and remove it. Ending only hides the
 * card, so the same one can appear again until the ability is destroyed. The handlers find their
 * card through `abilityCardPairs`, so an ability's key must stay the same while it has a card.
 */
#include "game/combat/hud/AbilityCardPanel.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/combat/abilities/Ability.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/hud/AbilityCard.h"

namespace grimvale {

REGISTER_CLASS(AbilityCardPanel);

void AbilityCardPanel::Describe(Schema<AbilityCardPanel>& schema) {
  schema.Field("buffViewPrefab", &AbilityCardPanel::buffViewPrefab);
  schema.Field("cardContainer", &AbilityCardPanel::cardContainer);
}

void AbilityCardPanel::SetOwner(GameActor* actor) {
  gameActor = actor;
  // A null actor is stored but nothing is subscribed.
  if (actor) actor->OnDoAbility.SubscribeOnce(this, &AbilityCardPanel::SpawnAbilityCard);
}

void AbilityCardPanel::SpawnAbilityCard(Ability* ability) {
  // The actor may do the same ability again. A second card would replace the first in the map, and
  // the events would be subscribed twice.
  if (!ability->abilityData->ShowBuffView || CardOf(*ability)) return;
  AbilityCard& card = GetScene().Instantiate(*buffViewPrefab, {.parent = cardContainer});
  card.Bind(*ability);
  abilityCardPairs[ability->GetKey()] = &card;
  ability->OnAbilityDoFunction.Subscribe(this, &AbilityCardPanel::ShowAbilityCard);
  ability->OnAbilityTicking.Subscribe(this, &AbilityCardPanel::RefreshAbilityCard);
  ability->OnAbilityEnded.Subscribe(this, &AbilityCardPanel::HideAbilityCard);
  ability->OnAbilityDestroyed.Subscribe(this, &AbilityCardPanel::RemoveAbilityCard);
  // Hidden until `OnAbilityDoFunction` shows it. The subscriptions above are made only once, when
  // the card is created.
  card.Object().SetActive(false);
}

void AbilityCardPanel::ShowAbilityCard(Ability* ability) {
  if (AbilityCard* card = CardOf(*ability)) card->Object().SetActive(true);
}

void AbilityCardPanel::RefreshAbilityCard(Ability* ability) {
  if (AbilityCard* card = CardOf(*ability)) card->RefreshView();
}

void AbilityCardPanel::HideAbilityCard(Ability* ability) {
  AbilityCard* card = CardOf(*ability);
  if (!card) return LogWarning("Unable to hide GameObject for Ability: {}", ability->GetKey());
  card->Object().SetActive(false);
}

void AbilityCardPanel::RemoveAbilityCard(Ability* ability) {
  // `OnAbilityDestroyed` isn't among these, since it is the event that this method answers.
  for (AbilityEvent* event : {&ability->OnAbilityDoFunction, &ability->OnAbilityTicking, &ability->OnAbilityEnded})
    event->UnsubscribeAll(this);
  // Comes before the erase, because `CardOf` finds the card through the map entry.
  if (AbilityCard* card = CardOf(*ability)) card->Object().Destroy();
  abilityCardPairs.erase(ability->GetKey());
}

AbilityCard* AbilityCardPanel::CardOf(const Ability& ability) const {
  const auto found = abilityCardPairs.find(ability.GetKey());
  // Null for an ability without a card, which callers have to check.
  return found != abilityCardPairs.end() ? found->second.Get() : nullptr;
}

}  // namespace grimvale
