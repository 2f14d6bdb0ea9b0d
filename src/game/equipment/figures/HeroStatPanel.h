#pragma once

#include <vector>

#include "game/equipment/figures/HeroValueView.h"

namespace engine {
class Image;
}

namespace grimvale {

/// One of the hero's stats by name, as it was when it was bound. It hides unless that is above 0.
class HeroStatPanel : public HeroValueViewBase {
 public:
  static void Describe(Schema<HeroStatPanel>& schema);
  void Bind(const std::string& tag);

 private:
  void Enabled() override {}
  void Disabled() override {}
  float CalculateValue() override;
  void SetValueText() override;

  /// Takes the sprite that is named like the stat.
  Ref<Image> icon;
  std::string suffix;

  std::string statTag;
};

/// Lists every stat of the hero that is above 0.
class HeroStatView : public Component {
 public:
  static void Describe(Schema<HeroStatView>& schema);
  void RefreshView();

 private:
  void Enabled() override;

  Ref<HeroStatPanel> statPanelPrefab;
  Ref<GameObject> statPanelContainer;
  /// Stats that are never listed.
  std::vector<std::string> ignoreStatList;
};

}  // namespace grimvale
