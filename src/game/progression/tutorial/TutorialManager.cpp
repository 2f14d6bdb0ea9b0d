/*
 * Listens to level, item and inventory events and answers them with hints and a marked exit. Begin
 * guards every step: it passes once, records the step in the save and reports it. The hints that
 * the steps create are kept in three references, through which later events remove them.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/TutorialSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/equipment/inventory/InventoryController_Tetris.h"
#include "game/interface/UIController.h"
#include "game/progression/drops/DropItemEquipment.h"
#include "game/services/TemplateNames.h"
#include "game/services/analytics/GameAnalyticEventHandler.h"
#include "game/services/saves/SaveHandler.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/levels/LevelReferences.h"
#include "game/world/props/AreaSwitcher.h"

namespace grimvale {

/// Leads a new player through four steps, each of them once: moving, the way out of the forest, opening the bag and wearing a
/// piece.
class TutorialManager : public Component {
  void Enabled() override {
    // This handler and the next both hear of every dungeon, and each checks the area's key, so at
    // most one of them acts.
    Listen(LevelManager::OnDungeonCreated, &TutorialManager::HandleForestTutorial);
    Listen(LevelManager::OnDungeonCreated, &TutorialManager::HandleDragToMoveTutorial);
    Listen(LevelManager::OnHeroBuilt, &TutorialManager::WatchHero);
    Listen(DropItem_Equipment::OnEquipmentPickUp, &TutorialManager::HandleEquipmentPickUp);
    Listen(InventoryController_Tetris::OnInventoryViewOpen, &TutorialManager::HandleInventoryViewOpen);
    // Wearing a piece ends the hint just as closing the bag does.
    Listen(TetrisEquipmentSaveData::OnEquipmentEquippped, &TutorialManager::HandleInventoryViewClose);
    // The back key closes the bag without its own closing event.
    Listen(UIController::OnPressBack, [this] {
      if (!UIController::IsShowing("GridInventory")) HandleInventoryViewClose();
    });
  }

  /// Records a step, unless it or the whole onboarding is done.
  static bool Begin(bool TutorialSaveData::* step, const char* designEvent) {
    const auto record = TutorialSaveData::Find();
    // The exchange sets the flag and gives its old value: the first call finds false, stores the
    // record and returns true; a second finds true and stops. It comes last in the condition, so a
    // finished onboarding leaves the flag untouched. A step is thus recorded when it begins.
    if (!record || record->OnboardingCompleted || std::exchange(*record.*step, true)) return false;
    record->Store();
    GameAnalyticEventHandler::SendDesignEvent(designEvent);
    return true;
  }

  // False when the level has no exit to point to.
  static bool GuideToExit() {
    ExitPoint* exit = LevelReferences::instance->exitPoint;
    if (exit) LevelManager::instance->SetGPS(exit->Object());
    return exit;
  }

  GameObject* ShowHint(std::string_view name, int layer) {
    return &GetScene().Instantiate(name, {&UIController::GetRectTransformWithLayer(layer)->Object()});
  }

  static void RemoveHint(GameObject* hint) {
    if (hint) hint->Destroy();
  }

  void HandleForestTutorial() {
    if (LevelManager::CurrentArea()->Key != "Forest1") return;
    if (Begin(&TutorialSaveData::Forest1TutorialCompleted, "Onboarding:Forest1TutorialCompleted")) GuideToExit();
  }

  void HandleDragToMoveTutorial() {
    if (LevelManager::CurrentArea()->Key != "Home_0") return;
    if (!Begin(&TutorialSaveData::DragToMoveCompleted, "Onboarding:DragToMoveStarted") || !GuideToExit()) return;
    clonedTutorial_DragToMove = ShowHint(named::Tutorial_DragToMove, 4);
    // Must be set before WatchHero, which does nothing without it.
    awaitsFirstStep = true;
    WatchHero();
  }

  // Runs again for each hero built, because the subscription belongs to one HeroPlayer and a new
  // one would not have it.
  void WatchHero() {
    if (awaitsFirstStep)
      HeroPlayer::instance->OnStartMoving.SubscribeOnce(this, &TutorialManager::InvokeTutorialDragToMoveCompleted);
  }

  void InvokeTutorialDragToMoveCompleted() {
    // The same hero may have been subscribed to twice, so only the first call gets through.
    if (!std::exchange(awaitsFirstStep, false)) return;
    GameAnalyticEventHandler::SendDesignEvent("Onboarding:DragToMoveCompleted");
    CallLater(1.5f, [this] { RemoveHint(clonedTutorial_DragToMove); });
  }

  /// Play stands still until the bag has been opened and closed.
  void HandleEquipmentPickUp() {
    if (!Begin(&TutorialSaveData::EquipmentPickedUp, "Onboarding:EquipmentPickedUp")) return;
    clonedTutorial_OpenEquipmentBag = ShowHint(named::Tutorial_OpenEquipmentBag, 4);
    GetTime().scale = 0;
  }

  void HandleInventoryViewOpen() {
    RemoveHint(clonedTutorial_OpenEquipmentBag);
    const auto pieces = SaveHandler::Instance()->GetAll<TetrisEquipmentSaveData>();
    // Checked before Begin, so that opening an empty bag does not use up the step.
    if (std::ranges::count(pieces, EquipmentPosition::Bag, &EquipmentSaveData::equipmentPosition) == 0) return;
    if (Begin(&TutorialSaveData::EquipmentEquipped, "Onboarding:EquipmentEquipped")) {
      clonedTutorial_EquipEquipment = ShowHint(named::Tutorial_EquipEquipment, 8);
    }
  }

  // Can run before any hint was shown; RemoveHint passes over an empty reference.
  void HandleInventoryViewClose() { RemoveHint(clonedTutorial_EquipEquipment); }

  Ref<GameObject> clonedTutorial_DragToMove, clonedTutorial_OpenEquipmentBag, clonedTutorial_EquipEquipment;
  bool awaitsFirstStep = false;
};

REGISTER_CLASS(TutorialManager);

}  // namespace grimvale
