/*
 * Runs a notice's whole life as one tween sequence that starts from zero alpha and ends by
 * destroying the object.
 */
#include "game/interface/widgets/FadeInFadeOut.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace grimvale {

REGISTER_CLASS(FadeInFadeOut);

void FadeInFadeOut::Describe(Schema<FadeInFadeOut>& schema) {
  schema.Field("canvasGroup", &FadeInFadeOut::canvasGroup);
  schema.Field("fadeInTime", &FadeInFadeOut::fadeInTime);
  schema.Field("holdTime", &FadeInFadeOut::holdTime);
  schema.Field("fadeOutTime", &FadeInFadeOut::fadeOutTime);
}

void FadeInFadeOut::Created() { canvasGroup->SetAlpha(0); }

void FadeInFadeOut::Start() {
  // With the default times the notice lasts 3.5 seconds. The completion lambda uses this
  // component, so the sequence is linked to it in case the object is destroyed earlier.
  TweenAlpha(*canvasGroup, 1, fadeInTime)
      .ThenWait(holdTime)
      .Then(TweenAlpha(*canvasGroup, 0, fadeOutTime))
      .OnComplete([this] { Object().Destroy(); })
      .LinkTo(*this)
      .Unscaled()
      .Play();
}

}  // namespace grimvale
