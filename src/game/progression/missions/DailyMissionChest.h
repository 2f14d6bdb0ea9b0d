#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace grimvale {

class DailyMissionChestSaveData;

/// A chest that can be opened once a day, when the day's missions have given enough experience.
class DailyMissionChest : public Component {
 public:
  static void Describe(Schema<DailyMissionChest>& schema);

  void RefreshView();
  void ClaimChest();

 private:
  void Enabled() override;
  void Start() override;
  bool NeedIsMet() const;
  std::shared_ptr<DailyMissionChestSaveData> CreateChestSave() const;

  /// The key of its record: no two chests share one.
  int ID = 0;
  /// The key of its GetItemsData row.
  std::string GetItemKey;
  int dailyExperienceNeed = 0;
  Ref<Image> chestIcon;
  /// The icon's tint until the need is met.
  Color lockColor;
  Ref<Button> button;
  Ref<Text> experienceNeedText;
  /// Shown once it is claimed; shown while it can be.
  Ref<GameObject> checkIcon, collectNotification;
};

}  // namespace grimvale
