#pragma once

#include <vector>

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace grimvale {

/// A resource bar. Its colour says whether a cost is covered, and it flashes at each full hundred.
class FillBarBase : public Component {
 public:
  /// The amount between two flashes, and between two separators.
  static constexpr int kSegment = 100;

  static void Describe(Schema<FillBarBase>& schema);

  virtual void SetView(int current, int max, int requiredAmount);

 private:
  void Flash();

  Ref<Image> fillImage;
  Color notEnoughManaColor, enoughManaColor, flashColor;
  /// There and back, in seconds.
  float flashDuration = 0.5f;

  TweenHandle flashTween;
};

/// The plain resource bar.
class FillBar_Common : public FillBarBase {};

/// A resource bar with a mark at each hundred, which widens with its maximum.
class FillBar_Seperator : public FillBarBase {
 public:
  static void Describe(Schema<FillBar_Seperator>& schema);

  void SetView(int current, int max, int requiredAmount) override;

 private:
  /// The template of a mark, and the layout that spreads the marks.
  Ref<GameObject> separatorPrefab, seperatorContainer;
  /// Its width is the maximum divided by `widthPerCount`, kept between `widthPerCount` and `maxbarWidth`.
  Ref<RectTransform> baseBar;
  float maxbarWidth = 0, widthPerCount = 1;

  std::vector<Ref<GameObject>> clonedSeparators;
};

/// Shows exactly `count` copies of a mark in the container, reusing those in `clones`.
void ShowSeparators(std::vector<Ref<GameObject>>& clones, const GameObject& prefab, GameObject& container, int count);

}  // namespace grimvale
