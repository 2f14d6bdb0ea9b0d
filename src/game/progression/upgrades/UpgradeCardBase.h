#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

struct HeroStatSaveData;
struct UpgradeData;

/// One upgrade row in the upgrade view, on which the selected hero's points are spent.
class UpgradeCardBase : public Component {
 public:
  static void Describe(Schema<UpgradeCardBase>& schema);

  /// Chooses the row that the next Bind takes.
  void SetIDView(int id);
  virtual void Bind();
  virtual void RefreshView() {}
  virtual void SetToOwned(const HeroStatSaveData& saveData);
  virtual void SetToAvailable();
  virtual void SetToUnAvailable();

  // These change the hero's record without storing it.
  void AddPoint();
  void DeductPoint();

  /// Such as "/10"; empty for a row without a limit.
  static std::string GetMaxLevelString(const UpgradeData& upgradeData);

  static inline Event<> OnUpgradeCardPointAllocated;

 protected:
  /// The hero's entry for the row, if he has spent anything on it.
  const HeroStatSaveData* SaveData() const;

  const UpgradeData* upgradeData = nullptr;
  Ref<Text> nameText;

 private:
  void ShowIcon(Color color, bool colorful);
  void ShowLevel(const std::string& level, bool shown);

  int sourceID = 0;
  Ref<Image> icon;
  /// Both are optional.
  Ref<Text> levelText, idText;
  Event<> OnUpgradePurchased;
  Color skillTreeNameUnavailableColor, skillIconUnAvailableColor, skillIconAvailableColor;
};

}  // namespace grimvale
