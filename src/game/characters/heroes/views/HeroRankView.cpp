/*
 * Shows a hero's model chosen by id, as a fresh copy of its template.
 */
#include "game/characters/heroes/views/HeroRankView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(HeroRankView);

void HeroRankView::Describe(Schema<HeroRankView>& schema) {
  schema.Extends<HeroBase>();
  schema.Field("heroView", &HeroRankView::heroView);
}

void HeroRankView::SpawnHeroView(int heroID) {
  // An id outside the list makes at() throw, a negative one too, as the cast turns it into a huge
  // index. Models spawned earlier stay under the root.
  GameObject& view = GetScene().Instantiate(*heroView.at(static_cast<size_t>(heroID)), root.Get());
  view.SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
  if (auto* viewAnimator = view.GetComponentInChildren<Animator>()) viewAnimator->unscaled = true;
}

}  // namespace grimvale
