/*
 * Shows level and experience from the selected hero's save and estimates the gain per second.
 * Experience events redraw the bar, and each redraw also checks whether the current sample is long
 * enough to give a rate. A level-up, a change of hero or enabling discards the sample and starts
 * another.
 */
#include <cmath>

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/combat/attacks/AttackCalculation_ProjectBase.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/interface/text/StringExtension.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// The selected hero's level, his way to the next one, and how fast he is gaining.
class HeroExperienceBar : public Component {
 public:
  static void Describe(Schema<HeroExperienceBar>& schema) {
    schema.Field("fillBar", &HeroExperienceBar::fillBar);
    schema.Field("levelText", &HeroExperienceBar::levelText);
    schema.Field("experienceText", &HeroExperienceBar::experienceText);
    schema.Field("expPerSecoundText", &HeroExperienceBar::expPerSecoundText);
    schema.Field("levelButton", &HeroExperienceBar::levelButton);
  }

 private:
  static constexpr float kSampleSeconds = 10;

  void Enabled() override {
    Listen(HeroSaveData::OnHeroExperienceChanged, &HeroExperienceBar::RefreshExperienceBar);
    Listen(LevelManager::OnHeroBuilt, &HeroExperienceBar::RefreshExperienceBar);
    Listen(HeroSaveData::OnLevelUp, &HeroExperienceBar::StartOver);
    Listen(LevelManager::OnHeroChanged, &HeroExperienceBar::StartOver);
    StartOver();
  }

  void Start() override { levelButton->onClick.Subscribe(this, &HeroExperienceBar::OnLevelButtonClicked); }

  /// Experience counts within one level of one hero, so no sample may span two.
  void StartOver() {
    expPerSecoundText->SetText("--");
    // The sample restarts before the redraw, which ends in SetEXPPerSecound. That then sees almost
    // no time elapsed and returns, so the dashes stay.
    BeginSample();
    RefreshExperienceBar();
  }

  void BeginSample() {
    lastRecordExp = HeroSaveData::Selected()->currentExperience;
    lastUpdateTime = Now();
  }

  void RefreshExperienceBar() {
    const auto hero = HeroSaveData::Selected();
    // At the top level the previous level's need is used and shown as fully met. If level 9 is the
    // top, the need is that of level 8, the bar is full and the text says Lv. 10.
    const int need = HeroSaveData::GetExperienceNeed(hero->currentLevel - (hero->AtMaxLevel() ? 1 : 0));
    const int have = hero->AtMaxLevel() ? need : hero->currentExperience;
    levelText->SetText(fmt::format("Lv. {}", hero->currentLevel + 1));
    experienceText->SetText(fmt::format("{} / {}", have, need));
    fillBar->SetFillAmount(static_cast<float>(have) / static_cast<float>(need));
    SetEXPPerSecound();
  }

  void SetEXPPerSecound() {
    const float seconds = Now() - lastUpdateTime;
    // A short sample is left open to grow. No timer calls this, so a sample may run well past ten
    // seconds and the old rate stays until the next redraw.
    if (seconds < kSampleSeconds) return;
    const int gained = HeroSaveData::Selected()->currentExperience - lastRecordExp;
    // A negative gain means the count has dropped since the sample began, so no rate is shown.
    // Otherwise 230 gained in 10 seconds gives 23 EXP/s.
    expPerSecoundText->SetText(gained < 0 ? "--" : fmt::format("{} EXP/s", std::lrint(static_cast<float>(gained) / seconds)));
    BeginSample();
  }

  void OnLevelButtonClicked() {
    using S = StringExtension;
    const float reduction = AttackCalculation_ProjectBase::GetLevelDifferenceDamageReduction(
        LevelManager::GetCalculatedAreaLevel(), HeroSaveData::Selected()->currentLevel);
    // The reduction is a fraction, so 0.25 is shown as 25%.
    HintViewManager::PlayMessage(S::Format(S::Translate("GameValue_LevelDifferenceDamageReduction"),
                                           {S::ColorChanged(S::FixedPoint(reduction * 100, 0) + "%", S::Yellow)}));
  }

  Ref<Image> fillBar;
  Ref<Text> levelText, experienceText, expPerSecoundText;
  Ref<Button> levelButton;
  int lastRecordExp = 0;
  float lastUpdateTime = -1;
};

REGISTER_CLASS(HeroExperienceBar);

}  // namespace grimvale
