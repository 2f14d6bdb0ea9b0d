#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace grimvale {

class DailyMissionSaveData;
struct MissionData;

/// One daily mission. A tap collects its experience once the objective is reached.
class DailyMissionCard : public Component {
 public:
  static void Describe(Schema<DailyMissionCard>& schema);

  void Bind(std::shared_ptr<DailyMissionSaveData> saveData, const MissionData& data);
  void ButtonClick();

  static inline Event<int> OnCollectExperience;

 private:
  void Start() override;
  void PlayCollectExperience();
  void SetViewToReached();
  void SetViewToComplete();

  /// Turns grey once the mission is collected.
  Ref<Image> icon;
  Ref<Text> objectiveText, progressionText, rewardValueText;
  Ref<Button> button;
  Ref<ParticleSystem> missionComplete;
  /// Shown while there is experience to collect.
  Ref<GameObject> checkIcon;
  std::shared_ptr<DailyMissionSaveData> DailyMissionSave;
  const MissionData* cachedMissionData = nullptr;
};

}  // namespace grimvale
