#pragma once

#include <string>

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace grimvale {

/// One of the hero's figures, which counts up or down when he is rebuilt.
class HeroValueViewBase : public Component {
 public:
  static void Describe(Schema<HeroValueViewBase>& schema);
  void UpdateDPS();

 protected:
  void Enabled() override;
  void Disabled() override;
  virtual float CalculateValue() { return 0; }
  virtual void SetValueText();

  Ref<Text> valueText;
  float currentValue = 0;

 private:
  float countDuration = 0.15f, punchScaleAmount = 0.2f, punchScaleDuration = 0.3f;
  int decimalCount = 0;
  /// One of them shows the direction of the last change.
  Ref<GameObject> improveArrow, disproveArrow;

  TweenHandle countTween;
  bool isBetter = false, isWorst = false;
};

/// The damage that the worn weapons deal in a second.
class HeroValueView_DPS : public HeroValueViewBase {
  float CalculateValue() override;
};

/// The final value of one stat. Armour explains itself when tapped.
class HeroValueView_StatTag : public HeroValueViewBase {
 public:
  static void Describe(Schema<HeroValueView_StatTag>& schema);

 private:
  void Start() override;
  float CalculateValue() override;
  void Explain();

  Ref<Button> button;
  std::string StatTag;
};

}  // namespace grimvale
