#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
}

namespace grimvale {

struct UniqueEquipmentData;

/// Starts the pass over at the first launch of each month, and keeps its button's pet and dot up to date.
class BattlePassManager : public Component {
 public:
  static constexpr const char* BATTLEPASS_JOIN_TIME_KEY = "BattlePassJoinTime";
  static void Describe(Schema<BattlePassManager>& schema);

  /// The pet of the clock's month.
  static const UniqueEquipmentData* GetMonthlyPetData();
  Task<> RefreshBattlepassCheck();
  /// Forgets the claims and the experience.
  Task<> ResetBattlepass();
  void InvokeResetBattlepass() { ResetBattlepass(); }
  void SetView();

 private:
  void Enabled() override;
  Task<> CheckAndShow();

  /// Shown while a reward waits.
  Ref<GameObject> notification;
  Ref<Image> petIcon;
};

}  // namespace grimvale
