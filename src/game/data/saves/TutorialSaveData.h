#pragma once

#include <memory>
#include <string>

#include "game/data/EngineTypes.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

/// How far the player has come in the onboarding.
class TutorialSaveData : public SaveRecord {
 public:
  static void Describe(engine::Schema<TutorialSaveData>& schema);
  std::string GetCategoryName() const override { return "TutorialSave/"; }

  static constexpr const char* keyRef = "TutorialSave";

  TutorialSaveData() { KEY = "Tutorial"; }
  /// Nothing until one of the next two has run.
  static std::shared_ptr<TutorialSaveData> Find();
  // A record that exists already wins over both.
  static void CreateNewSave() { CreateOnce(false); }
  static void SkipOnboarding() { CreateOnce(true); }

  /// Stops at LastKill, which marks the end of the onboarding kills.
  void AddKillCount();
  static constexpr int LastKill = 21;
  /// The kill count read from the store lies where AddKillCount can take it.
  void Settle() override;

  bool OnboardingCompleted = false;
  bool EquipmentPickedUp = false;
  bool EquipmentEquipped = false;
  bool DragToMoveCompleted = false;
  bool Forest1TutorialCompleted = false;
  int KillCount = 0;

 private:
  static void CreateOnce(bool completed);
};

}  // namespace grimvale
