/*
 * Keeps the minimap centred on the hero, uncovers icons as he nears them and switches between the
 * display styles. Each icon joins the manager's list when a level's navmesh is ready, and the
 * manager drops it again once it is revealed. The style is read from the preferences each time it
 * is needed. A toggle reaches the view controller first, which then raises OnSetMiniMap so that
 * the manager can update its arrow.
 */
#include "game/world/maps/MiniMapManager.h"

#include "engine/platform/Preferences.h"
#include "engine/render/effects/WorldSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/text/StringConst.h"
#include "game/services/Stage.h"
#include "game/shell/settings/MiniMapPreference.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

float MapFind() { return static_cast<float>(HeroPlayer::instance->Final(StringConst::MapFind)); }

}  // namespace

REGISTER_CLASS(MinimapIcon);
REGISTER_CLASS(MiniMapManager);
REGISTER_CLASS(MiniMapViewController);

void MinimapIcon::Enabled() { Listen(LevelManager::OnDungeonNavmeshCreated, &MinimapIcon::Set); }
void MinimapIcon::SetToFound() { Ref(GetComponent<WorldSprite>())->SetEnabled(true); }
void MinimapIcon::SetToNotFound() { Ref(GetComponent<WorldSprite>())->SetEnabled(false); }

void MinimapIcon::Set() {
  MiniMapManager::instance->minimapIcons.emplace_back(this);
  // The starting reach is 15 units when MapFind is 0 and 30 when it is 100. A near icon still
  // joins the list, and UpdateMiniMap removes it later.
  const bool isNear =
      HeroPlayer::instance && Distance(Position(), HeroPlayer::instance->Position()) < (MapFind() / 100.f + 1.f) * 15.f;
  isNear ? SetToFound() : SetToNotFound();
}

void MiniMapManager::Describe(Schema<MiniMapManager>& schema) { schema.Field("miniMapArrow", &MiniMapManager::miniMapArrow); }
std::string MiniMapManager::GetMiniMapPreference() {
  return Stage::GetScene().Get<Preferences>().GetString(MINIMAP_PREF_KEY, MODERN);
}

void MiniMapManager::Created() {
  instance = this;
  SetMiniMapArrow();
}

void MiniMapManager::Enabled() {
  Listen(MiniMapViewController::OnSetMiniMap, &MiniMapManager::SetMiniMapArrow);
  // A new hero has not been told his ring's size.
  Listen(LevelManager::OnHeroBuilt, [this] { tempMinimapRingScale = 0; });
}

void MiniMapManager::SetMiniMapArrow() {
  const std::string style = GetMiniMapPreference();
  // A stored style that matches none of the three leaves the arrow as it was.
  if (style == CLASSIC || style == MODERN || style == OFF) miniMapArrow->SetActive(style == MODERN);
}

void MiniMapManager::Update() {
  if (!HeroPlayer::instance) return;
  Object().SetPosition(HeroPlayer::instance->Position());
  miniMapArrow->SetRotation(HeroPlayer::instance->Object().Rotation());
  // Two triggers share the work: the timer catches changes while the hero stands still, and the
  // distance check below catches a fast hero between two ticks.
  if (Now() - lastUpdateTime > 1.f) {
    lastUpdateTime = Now();
    UpdateMiniMap();
  }
  if (Distance(Position(), lastUpdatePosition) > 2.f) {
    lastUpdatePosition = Position();
    UpdateMiniMap();
  }
}

void MiniMapManager::UpdateMiniMap() {
  // MapFind 0 gives a ring of 10 and MapFind 50 gives 30. The hero is told only when the size
  // changes, and a stored size of 0 forces that after a new hero is built.
  const float ring = (MapFind() / 25.f + 1.f) * 10.f;
  if (!Approximately(ring, tempMinimapRingScale)) HeroPlayer::instance->SetMiniMapRing(tempMinimapRingScale = ring);
  // A revealed icon leaves the list and so stays visible when the hero walks away. Icons that no
  // longer exist are dropped in the same pass.
  std::erase_if(minimapIcons, [&](const Ref<MinimapIcon>& icon) {
    const bool found = icon && Distance(icon->Position(), Position()) < ring;
    if (found) icon->SetToFound();
    return found || !icon;
  });
}

void MiniMapViewController::Describe(Schema<MiniMapViewController>& schema) {
  schema.Field("miniMapViews", &MiniMapViewController::miniMapViews);
}
void MiniMapViewController::Enabled() { Listen(MiniMapPreference::OnMiniMapViewToggled, &MiniMapViewController::SetMiniMapView); }

void MiniMapViewController::SetMiniMapView() {
  if (miniMapViews.empty()) return;
  // The index counts down to zero at the chosen view: for Modern it starts at 1, so the second
  // entry is shown. An empty entry still uses up its place, and an unknown style shows the first.
  int index = MiniMapManager::GetIndexForPreference(MiniMapManager::GetMiniMapPreference());
  for (GameObject* view : miniMapViews) {
    if (view) view->SetActive(index == 0);
    index--;
  }
  OnSetMiniMap.Raise();
}

}  // namespace grimvale
