/*
 * Adds the card of an elite modifier to the common health bar. SetEliteModifier empties the
 * container, instantiates the card prefab inside it and binds the new card to a row of EliteData,
 * whose icon it then shows.
 */
#include "game/combat/hud/StatsBarEnemy.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/tables/EliteData.h"
#include "game/data/tables/GameDataManager.h"

namespace grimvale {

REGISTER_CLASS(EliteModifierCard);
REGISTER_CLASS(StatsBarEnemy);

void EliteModifierCard::Describe(Schema<EliteModifierCard>& schema) { schema.Field("icon", &EliteModifierCard::icon); }

void EliteModifierCard::Bind(int eliteID) {
  const EliteData* row = FindRow<EliteData>(eliteID);
  // An unknown ID clears the sprite, so the card does not keep the prefab's picture.
  icon->SetSprite(row ? row->GetIconSprite() : nullptr);
}

void StatsBarEnemy::Describe(Schema<StatsBarEnemy>& schema) {
  schema.Extends<StatsBarBase>();
  schema.Field("eliteModifiersContainer", &StatsBarEnemy::eliteModifiersContainer);
  schema.Field("eliteModifierCardPrefab", &StatsBarEnemy::eliteModifierCardPrefab);
}

void StatsBarEnemy::SetEliteModifier(int eliteID) {
  // Clearing first keeps the container at one card when the modifier is set again.
  ClearEliteModifiers();
  GetScene().Instantiate(*eliteModifierCardPrefab, {.parent = eliteModifiersContainer}).Bind(eliteID);
}

}  // namespace grimvale
