/*
 * Answers two game events with effects on the screen: damage to the hero flashes an overlay, and a
 * new level plays sound and particles and restores health. Both views subscribe when they are
 * enabled.
 */
#include "game/characters/heroes/views/HeroEffectViews.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/services/device/PlayOneShotSound.h"

namespace grimvale {

REGISTER_CLASS(HeroHurtView);
REGISTER_CLASS(HeroLevelUpView);

void HeroHurtView::Describe(Schema<HeroHurtView>& schema) { schema.Field("CanvasGroup", &HeroHurtView::CanvasGroup); }

void HeroHurtView::Enabled() { Listen(HeroPlayer::OnHeroTakeDamage, &HeroHurtView::FlashRed); }

void HeroHurtView::FlashRed() {
  // A second hit may come within the half second of a flash. The old tween is stopped first, or
  // both would drive the same alpha.
  flashTween.Kill();
  CanvasGroup->SetAlpha(0);
  flashTween = TweenAlpha(*CanvasGroup, 1, 0.2f).Then(TweenAlpha(*CanvasGroup, 0, 0.3f)).Unscaled().Play();
}

void HeroLevelUpView::Describe(Schema<HeroLevelUpView>& schema) {
  schema.Field("levelUpFX", &HeroLevelUpView::levelUpFX);
  schema.Field("SFX", &HeroLevelUpView::SFX);
}

void HeroLevelUpView::Enabled() { Listen(HeroSaveData::OnLevelUp, &HeroLevelUpView::PlayFX); }

void HeroLevelUpView::PlayFX() {
  SFX->Play();
  // There may be no hero just now; the sound and particles play all the same.
  if (HeroPlayer::instance) HeroPlayer::instance->RestoreHealth(100);
  levelUpFX->Play();
}

}  // namespace grimvale
