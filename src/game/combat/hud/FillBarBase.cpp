/*
 * Draws a resource as a filled image whose colour compares the amount with a cost. `SetView` is
 * the way in for each kind of bar, and the one with separators runs the base version first and
 * then fits its marks and width to the maximum. The base colour and the flash share one image, so
 * `flashTween` decides which of them may set it.
 */
#include "game/combat/hud/FillBarBase.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace grimvale {

REGISTER_CLASS(FillBarBase);
REGISTER_CLASS(FillBar_Common);
REGISTER_CLASS(FillBar_Seperator);

void FillBarBase::Describe(Schema<FillBarBase>& schema) {
  schema.Field("fillImage", &FillBarBase::fillImage);
  schema.Field("notEnoughManaColor", &FillBarBase::notEnoughManaColor);
  schema.Field("enoughManaColor", &FillBarBase::enoughManaColor);
  schema.Field("flashColor", &FillBarBase::flashColor);
  schema.Field("flashDuration", &FillBarBase::flashDuration);
}

void FillBarBase::SetView(int current, int max, int requiredAmount) {
  // 150 of 200 fills 0.75. A maximum of 0 or less leaves the bar empty instead of dividing by it.
  fillImage->SetFillAmount(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.f);
  // While a flash runs, the colour belongs to the tween, and setting it here would break the flash
  // up.
  if (!flashTween.IsActive()) fillImage->SetColor(current < requiredAmount ? notEnoughManaColor : enoughManaColor);
  // 200 of 350 flashes, 250 doesn't, and neither does an empty or a full bar.
  if (current != max && current != 0 && current % kSegment == 0) Flash();
}

void FillBarBase::Flash() {
  // Otherwise two tweens would pull at the same colour.
  flashTween.Kill();
  // Two loops of half the duration each: at 0.5 seconds, 0.25 to the flash colour and 0.25 back.
  flashTween = TweenColor(*fillImage, flashColor, flashDuration * 0.5f)
                   .Loops(2, LoopType::Yoyo)
                   .LinkTo(*this)
                   .OnComplete([this] { fillImage->SetColor(enoughManaColor); })
                   .Play();
}

void FillBar_Seperator::Describe(Schema<FillBar_Seperator>& schema) {
  schema.Extends<FillBarBase>();
  schema.Field("separatorPrefab", &FillBar_Seperator::separatorPrefab);
  schema.Field("seperatorContainer", &FillBar_Seperator::seperatorContainer);
  schema.Field("baseBar", &FillBar_Seperator::baseBar);
  schema.Field("maxbarWidth", &FillBar_Seperator::maxbarWidth);
  schema.Field("widthPerCount", &FillBar_Seperator::widthPerCount);
}

void FillBar_Seperator::SetView(int current, int max, int requiredAmount) {
  FillBarBase::SetView(current, max, requiredAmount);
  // Marks stand between segments, so a maximum of 300 needs two. Below 100 the count is -1, which
  // shows none.
  ShowSeparators(clonedSeparators, *separatorPrefab, *seperatorContainer, max / kSegment - 1);
  // With a `widthPerCount` of 2, a maximum of 300 gives a width of 150, unless `maxbarWidth` is
  // smaller. The lower bound is applied last, so it wins if the two conflict.
  baseBar->SetWidth(std::max(widthPerCount, std::min(static_cast<float>(max) / widthPerCount, maxbarWidth)));
}

void ShowSeparators(std::vector<Ref<GameObject>>& clones, const GameObject& prefab, GameObject& container, int count) {
  while (std::ssize(clones) < count) clones.emplace_back(&container.GetScene().Instantiate(prefab, &container));
  // Spare copies are switched off rather than destroyed, so a maximum that falls and rises again
  // creates nothing new.
  for (int i = 0; i < std::ssize(clones); i++) clones[static_cast<size_t>(i)]->SetActive(i < count);
}

}  // namespace grimvale
