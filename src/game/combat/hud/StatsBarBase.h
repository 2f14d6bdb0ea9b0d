#pragma once

#include "engine/animation/tween/Tween.h"
#include "game/combat/actors/GameActor.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

/// The health bar of a character. A second fill shows what was just lost, and catches up after a pause.
class StatsBarBase : public Component {
 public:
  static void Describe(Schema<StatsBarBase>& schema);

  /// Binds the bar to an actor, again for each of its lives.
  void Init(GameActor* actor);
  /// Shows the actor's stats as they are now.
  virtual void SetView();
  void RefreshAttackValue();
  void SetVisibility(bool visible);
  void SetHpBarColor(Color color);

 protected:
  void Disabled() override;
  void Destroyed() override { StopWatchingAttack(); }

  Ref<GameActor> m_gameActor;

 private:
  void CatchUp(float share);
  void StopWatchingAttack();

  /// What is shown and hidden.
  Ref<GameObject> hpBarBase;
  Ref<Image> hpBarFill, delayedHpBarFill;
  /// Health, attack, level and a unique character's name. Each may be left out.
  Ref<Text> hpText, damageText, levelText, nameText;
  /// The seconds before the delayed fill moves, and those it takes.
  float delayedStartDelay = 0.25f, delayedCatchupDuration = 0.12f;
  Ease delayedEase = Ease::OutQuad;

  TweenHandle delayedHpTweener;
};

}  // namespace grimvale
