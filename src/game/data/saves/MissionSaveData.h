#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/data/EngineTypes.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

struct MissionData;

/// The progress of one mission. One whose row has left the table makes none.
class MissionSaveData : public SaveRecord {
 public:
  static void Describe(engine::Schema<MissionSaveData>& schema);
  std::string GetCategoryName() const override { return "MissionSave/"; }

  MissionSaveData() { KEY = "Mission"; }
  const MissionData* GetMissionData() const;

  /// Starts counting the event that its objective asks for.
  void SubscribeToTriggers();
  /// Lets a game event advance the mission, in place of any earlier one, until its objective is reached.
  template <class... Args, class Handler>
  void ListenTo(engine::Event<Args...>& event, Handler handler) {
    UnsubscribeToAllTriggers();
    if (ObjectiveReached || !GetMissionData()) return;
    event.Subscribe(this, std::move(handler));
    trigger = &event;
  }
  void UnsubscribeToAllTriggers();

  void AddMissionValue(int progress);
  virtual void SetToObjectiveReached();
  /// The reward has been claimed.
  virtual void MissionComplete() {}

  template <class Owner, class Method>
  void Register(Owner* owner, Method method) {
    OnMissionProgressChanged.Subscribe(owner, method);
  }
  void UnRegisterAll() { OnMissionProgressChanged.Clear(); }
  void ForceInvoke() { OnMissionProgressChanged.Raise(*this); }

  engine::Event<MissionSaveData&> OnMissionProgressChanged;

  /// The id of its MissionData row.
  int ID = 0;
  int CurrentValue = 0;
  bool ObjectiveReached = false;
  bool Completed = false;

 protected:
  /// Follows every gain, and reaching the objective.
  virtual void Progressed() {}

 private:
  /// A static event, which outlives the record.
  engine::EventBase* trigger = nullptr;
};

/// One of the day's missions. Its key is its row's id.
class DailyMissionSaveData : public MissionSaveData {
 public:
  static void Describe(engine::Schema<DailyMissionSaveData>& schema);
  std::string GetCategoryName() const override { return "DailyMissionSave/"; }

  /// Replaces whatever was stored for that row.
  static std::shared_ptr<DailyMissionSaveData> CreateNewDailyMissionSave(int rowID);
  void MissionComplete() override;

 private:
  void Progressed() override { Store(); }
};

/// The one record that walks the main line, row by row.
class MainMissionSaveData : public MissionSaveData {
 public:
  static void Describe(engine::Schema<MainMissionSaveData>& schema);
  std::string GetCategoryName() const override { return "MainMissionSave/"; }

  static constexpr const char* keyRef = "MainMission";

  MainMissionSaveData() { KEY = keyRef; }
  /// Starts the line when there is no record yet.
  static std::shared_ptr<MainMissionSaveData> GetSave();
  void SetToObjectiveReached() override;
  void MissionComplete() override;

  static inline engine::Event<> OnMainMissionProgressChanged;

 private:
  void Progressed() override;
  void Report(const char* step) const;
};

}  // namespace grimvale
