#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}

namespace grimvale {

class GameTimerSaveData;
struct GameTimerData;

/// The boost during which drops fly to the hero by themselves, and the day's allowance of free ones.
class MagnetManager : public Component {
 public:
  /// Each is the key of a timer row and of its record.
  static constexpr const char* DAILY_MAGNET_BOOST = "DailyMagnetBoost";
  static constexpr const char* MAGNET_BOOST = "MagnetBoost";
  static void Describe(Schema<MagnetManager>& schema);

  static bool IsMagnetActive();
  /// Starts a boost, or starts the running one over. Its price is taken at the moment that it is stored, so never for nothing.
  static Task<> ActivateMagnet(int gemCost = 0);
  /// The record that counts the free boosts left today.
  static Task<std::shared_ptr<GameTimerSaveData>> GetDailyMagnetBoostSave();
  static const GameTimerData& DailyMagnetGameTimerData();
  static const GameTimerData& MagnetBoostGameTimerData();

 private:
  static int64_t RemainingSeconds(const GameTimerSaveData& boost);
  void Start() override { Begin(); }
  Task<> Begin();
  Task<> Tick();
  void RefreshView();

  /// Shown while a boost runs.
  Ref<GameObject> boostIcon;
  /// The time that remains.
  Ref<Text> magnetTimeBoost;
};

}  // namespace grimvale
