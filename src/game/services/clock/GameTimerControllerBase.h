#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}

namespace grimvale {

struct GameTimerData;
class GameTimerSaveData;

/// Runs one timer row against the clock: catches up on start and on resume, pays each period and shows what remains.
/// The clock must be running when it starts, and it stops for good when disabled.
class GameTimerControllerBase : public Component {
 public:
  static void Describe(Schema<GameTimerControllerBase>& schema);

  /// The key of its row and of its record.
  std::string KEY = "Default";
  /// Optional labels for the uses and for the time that remain.
  Ref<Text> counterText, timerText;

 protected:
  void Start() override;
  void Disabled() override;
  virtual void DoTimeCompleteAction() {}
  /// Whether a timer without a record should start, and one with a custom condition go on.
  virtual bool StartTimerConditionMeet() { return false; }
  virtual void RefreshUIs();

  /// Throws when the key has no row.
  const GameTimerData& GetGameTimerData();
  std::shared_ptr<GameTimerSaveData> Record() const;
  int64_t RemainingSeconds(const GameTimerSaveData& record);
  /// Starts, restarts or removes the record, as its row asks.
  Task<> TimerSaveCheck();
  void InvokeTimerCheck() { TimerSaveCheck(); }

 private:
  Task<> Resume();
  Task<> Tick();
  void CatchUp(GameTimerSaveData& record);
  void AddTimerCount();
  void PayPeriods(const GameTimerSaveData& record, int64_t periods);
  void CreditUses(GameTimerSaveData& record, int uses);

  const GameTimerData* gametimerData = nullptr;
  /// How many periods since which stamp were paid, so that a re-stamp that is late or fails pays none of them twice.
  int64_t paidStamp = 0, paidPeriods = 0;
};

}  // namespace grimvale
