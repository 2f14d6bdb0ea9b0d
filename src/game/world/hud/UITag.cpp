#include "game/world/hud/UITag.h"

#include "engine/scene/Schema.h"
#include "game/data/tables/AreaData.h"
#include "game/interface/UIController.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

REGISTER_CLASS(UITag);

void UITag::Describe(Schema<UITag>& schema) { schema.Field("Tag", &UITag::Tag); }

void UITag::Enabled() {
  UIController::AddUIToDictionary(Tag, Object());
  // A view that opens in a dungeon has missed the build that hid the others.
  const AreaData* area = LevelManager::CurrentArea();
  if (Tag == LevelManager::HOME && area && !area->IsHome) Object().SetActive(false);
}

}  // namespace grimvale
