/*
 * Keeps a shared list of live canvas helpers and fits the canvases to the screen as its pixel size
 * or safe area changes. Each helper joins the list in Created and leaves it in Destroyed. The last
 * seen resolution, safe area and orientation are static, so the first helper in the list watches
 * for changes on behalf of the rest and raises the events.
 */
#include "game/interface/canvas/CanvasHelper.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace grimvale {

REGISTER_CLASS(CanvasHelper);

void CanvasHelper::SetAllReferenceResolutions(Vec2 resolution) {
  // The exchange stores the new value and hands back the old one, so a repeated call with the same
  // resolution stops here. Helpers created later pick up the stored value in Created.
  if (std::exchange(wantedReferenceResolution, resolution) == resolution) return;
  for (CanvasHelper* helper : helpers) helper->GetScene().Get<Screen>().SetReferenceResolution(resolution);
}

Vec2 CanvasHelper::CanvasSize() { return helpers.empty() ? wantedReferenceResolution : helpers.front()->rectTransform->Size(); }

Vec2 CanvasHelper::SafeAreaSize() {
  for (const CanvasHelper* helper : helpers) {
    if (helper->safeAreaTransform) return helper->safeAreaTransform->Size();
  }
  return CanvasSize();
}

void CanvasHelper::SetCanvasRatio(float width, float height) {
  // A width to height ratio of 0.5625, as 1080 by 1920, gives 0, and 0.74 gives 1. A 3 to 4 screen
  // gives 0.1875 / 0.1775, slightly more than 1.
  GetScene().Get<Screen>().SetMatch((width / height - 0.5625f) / 0.1775f);
}

void CanvasHelper::Created() {
  auto& screen = GetScene().Get<Screen>();
  // Only the first helper records the starting size. If later ones did too, they could overwrite a
  // change that Update has yet to notice.
  if (helpers.empty()) {
    lastResolution = screen.PixelSize();
    lastSafeArea = screen.SafeArea().Size();
  }
  helpers.emplace_back(this);
  rectTransform = &RectTransform::Of(Object());
  if (GameObject* child = Object().FindChild("SafetyArea")) safeAreaTransform = &RectTransform::Of(*child);
  screen.SetReferenceResolution(wantedReferenceResolution);
  SetCanvasRatio(screen.PixelSize().x, screen.PixelSize().y);
}

void CanvasHelper::Destroyed() {
  std::erase_if(helpers, [&](const CanvasHelper* helper) { return !helper || helper == this; });
}

void CanvasHelper::ApplySafeArea() {
  if (!safeAreaTransform) return;
  const auto& screen = GetScene().Get<Screen>();
  const Vec2 pixels = screen.PixelSize();
  // Anchors are fractions of the screen: with 1920 pixels of height, a safe area that starts at 96
  // gives a lower anchor of 0.05.
  safeAreaTransform->SetAnchor({screen.SafeArea().min / pixels, screen.SafeArea().max / pixels});
}

void CanvasHelper::Update() {
  // The exchanges below overwrite the shared values, so a second helper that compared them would
  // find no change.
  if (helpers.front().Get() != this) return;
  const auto& screen = GetScene().Get<Screen>();
  const bool resized = std::exchange(lastResolution, screen.PixelSize()) != screen.PixelSize();
  const bool safeAreaChanged = std::exchange(lastSafeArea, screen.SafeArea().Size()) != screen.SafeArea().Size();
  if (resized || safeAreaChanged) {
    for (CanvasHelper* helper : helpers) helper->ApplySafeArea();
  }
  if (!resized) return;
  SetCanvasRatio(lastResolution.x, lastResolution.y);
  const bool landscape = lastResolution.x > lastResolution.y;
  // A square screen counts as portrait. Orientation listeners hear of a turn before the resolution
  // listeners do, and by then the ratio and the safe areas have been updated.
  if (std::exchange(isLandscape, landscape) != landscape) onOrientationChange.Raise();
  onResolutionChange.Raise();
}

}  // namespace grimvale
