/*
 * Turns the hero's step into a trigger into the building of another area. BindAreaData has to
 * supply the destination first; entering then runs SwitchArea, which asks LevelManager to build
 * it. The `triggered` flag blocks a second switch until the hero steps out.
 */
#include "game/world/props/AreaSwitcher.h"

#include "engine/scene/Schema.h"
#include "game/data/tables/AreaData.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/levels/LevelReferences.h"
#include "game/world/props/MapPropLabel.h"

namespace grimvale {

REGISTER_CLASS(AreaSwitcher);
REGISTER_CLASS(StartPoint);
REGISTER_CLASS(ExitPoint);

void AreaSwitcher::Describe(Schema<AreaSwitcher>& schema) {
  schema.Extends<MapPropBase>();
  schema.Field("spawnPoint", &AreaSwitcher::spawnPoint);
}

void AreaSwitcher::BindAreaData(const grimvale::AreaData* area) {
  // Start is empty in this class, so the label is made here. Binding again reuses it and changes
  // its text.
  CreateLabel();
  AreaData = area;
  if (clonedMapPropLabel) clonedMapPropLabel->SetLabelText(area ? area->Key : "Coming Soon");
}

void AreaSwitcher::OnPlayerEnter() {
  // The flag is set before the attempt and stays set if that fails, so another try needs an exit
  // first.
  if (std::exchange(triggered, true)) return;
  try {
    SwitchArea();
  } catch (const std::exception& failure) {
    LogError("[AreaSwitcher] Error during area switch: {}", failure.what());
  }
}

// Outside a home neither stamina nor the view hold is looked at. In a home the hold is tested
// first, so a hero who lingers at the rim is not asked for stamina again.
void AreaSwitcher::SwitchArea() {
  LevelManager* levels = LevelManager::instance;
  if (!levels) return LogError("[AreaSwitcher] LevelManager.instance is null");
  if (!AreaData) return LogError("[AreaSwitcher] AreaData is null");
  const grimvale::AreaData* here = levels->CurrentAreaData;
  if (!here) return LogError("[AreaSwitcher] CurrentAreaData is null");

  // A failed check shows the stamina view.
  if (here->IsHome && (!MayOpenView(ClearDistance()) || !levels->StaminaCheck())) return;
  LogInfo("[AreaSwitcher] Switching to area: {} from {}", AreaData->Key, here->IsHome ? "home" : here->Key);
  levels->BuildArea(*AreaData, true);
}

void StartPoint::Describe(Schema<StartPoint>& schema) { schema.Extends<AreaSwitcher>(); }

void ExitPoint::Describe(Schema<ExitPoint>& schema) { schema.Extends<AreaSwitcher>(); }

void ExitPoint::Start() {
  // Level code finds the exit through LevelReferences; a scene without one simply has no exit
  // registered.
  if (LevelReferences::instance) LevelReferences::instance->SetExitPoint(*this);
}

}  // namespace grimvale
