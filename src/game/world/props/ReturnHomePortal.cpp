/*
 * Labels a portal by its type and, once the hero has stood in it long enough, sends him home
 * through the level manager. SetPortalType settles both the text and what DoAction will do.
 */
#include "game/world/props/ReturnHomePortal.h"

#include "engine/scene/Schema.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/props/MapPropLabel.h"

namespace grimvale {

REGISTER_CLASS(ReturnHomePortal);

void ReturnHomePortal::Describe(Schema<ReturnHomePortal>& schema) { schema.Extends<MapProp_TimedAction>(); }

void ReturnHomePortal::SetPortalType(PortalType type) {
  static constexpr std::array kLabels{"Return Home", "Go to Next Act", "Go to Next Tier"};
  CreateLabel();
  portalType = type;
  // The type is the index into kLabels, so the labels must keep the order of the enum.
  if (clonedMapPropLabel) clonedMapPropLabel->SetLabelText(kLabels[static_cast<size_t>(type)]);
}

void ReturnHomePortal::DoAction() {
  LevelManager& levels = *LevelManager::instance;
  // The tier or act is raised before the return, so that the return leads to the new one's home.
  if (portalType == PortalType::End) levels.AddTier();
  if (portalType == PortalType::Act) levels.AddAct();
  levels.ReturnToHome();
  Object().Destroy();
}

}  // namespace grimvale
