/*
 * Tests a condition on its events, once saves finish loading, and at once on subscribing; a test
 * before the saves are ready is skipped.
 */
#include "game/progression/notifications/BadgeCondition.h"

#include "game/shell/GameManager.h"

namespace grimvale {

void BadgeCondition::RefreshOn(std::initializer_list<Event<>*> events) {
  for (Event<>* event : events) Listen(*event, &BadgeCondition::Refresh);
  Listen(GameManager::OnAllSaveLoadedCompleted, &BadgeCondition::Refresh);
  Refresh();
}

void BadgeCondition::Refresh() {
  if (GameManager::Instance && GameManager::Instance->AreSavesReady()) Show(ConditionPass());
}

}  // namespace grimvale
