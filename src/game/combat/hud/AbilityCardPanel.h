#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/combat/actors/IOwnerSettable.h"
#include "game/services/Engine.h"

namespace grimvale {

class Ability;
class AbilityCard;

/// Shows a card for each of an actor's active abilities whose row asks for one.
class AbilityCardPanel : public Component, public IOwnerSettable {
 public:
  static void Describe(Schema<AbilityCardPanel>& schema);

  void SetOwner(GameActor* actor) override;

 private:
  void SpawnAbilityCard(Ability* ability);
  void ShowAbilityCard(Ability* ability);
  void RefreshAbilityCard(Ability* ability);
  void HideAbilityCard(Ability* ability);
  void RemoveAbilityCard(Ability* ability);
  AbilityCard* CardOf(const Ability& ability) const;

  /// The card's template, and the layout that the cards go into.
  Ref<AbilityCard> buffViewPrefab;
  Ref<GameObject> cardContainer;
  Ref<GameActor> gameActor;
  /// By ability key.
  std::map<std::string, Ref<AbilityCard>> abilityCardPairs;
};

}  // namespace grimvale
