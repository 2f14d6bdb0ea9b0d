/*
 * Builds the end-game map once, at start: it sets up the landmarks, joins each to its
 * prerequisites, scrolls to the player's tier and opens the season-end view if the season is over.
 * The order matters, because the paths need the table of landmarks, and their tints need the
 * records that Init loads.
 */
#include "game/world/endgame/EndGameMapView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/data/saves/EndGameSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/interface/UIController.h"
#include "game/services/TemplateNames.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/world/endgame/EndGameAreaButton.h"
#include "game/world/endgame/EndGameProgress.h"

namespace grimvale {

namespace {

constexpr int kSeasonEndLayer = 9;

int HighestTier() { return PlayerSaveData::GetPlayerSaveData()->HighestEndGameTier; }

}  // namespace

REGISTER_CLASS(EndGameMapView);

void EndGameMapView::Describe(Schema<EndGameMapView>& schema) {
  schema.Field("closeButton", &EndGameMapView::closeButton);
  schema.Field("endGameAreaIconContainer", &EndGameMapView::endGameAreaIconContainer);
  schema.Field("pathPrefab", &EndGameMapView::pathPrefab);
  schema.Field("pathContainer", &EndGameMapView::pathContainer);
  schema.Field("pathAvailableColor", &EndGameMapView::pathAvailableColor);
  schema.Field("pathDisabledColor", &EndGameMapView::pathDisabledColor);
  schema.Field("pathClearedColor", &EndGameMapView::pathClearedColor);
  schema.Field("rankSpacing", &EndGameMapView::rankSpacing);
  schema.Field("scrollRect", &EndGameMapView::scrollRect);
  schema.Field("highestTierText", &EndGameMapView::highestTierText);
}

void EndGameMapView::Start() {
  closeButton->onClick.Subscribe(this, &EndGameMapView::CloseView);
  for (EndGameAreaButton* landmark : endGameAreaIconContainer->GetComponentsInChildren<EndGameAreaButton>()) {
    landmark->Init();
    // A landmark whose id names no row is left out, which lets SpawnPath use AreaData without a
    // check. If two landmarks share an ID, the later one takes the entry.
    if (landmark->AreaData) EndGameAreaButtons[landmark->AreaData->ID] = landmark;
  }
  SpawnPath();
  SetScrollRectPosition();
  highestTierText->SetText(fmt::format("Highest Tier: {}", HighestTier()));
  if (GameTimerManager::SeasonEnded()) UIController::PopupUI(named::SeasonEndView, kSeasonEndLayer);
}

void EndGameMapView::SpawnPath() {
  for (const auto& [id, landmark] : EndGameAreaButtons) {
    // An area with the prerequisites "3;5" gets two paths, both ending at it. One without a
    // landmark here costs a warning, and the rest are still drawn.
    for (const int before : EndGameProgress::PrerequisitesOf(*landmark->AreaData)) {
      if (const auto found = EndGameAreaButtons.find(before); found != EndGameAreaButtons.end()) {
        DrawPath(*found->second, *landmark);
      } else {
        LogWarning("Prerequisite ID {} not found in EndGameAreaButtons!", before);
      }
    }
  }
}

void EndGameMapView::DrawPath(const EndGameAreaButton& from, const EndGameAreaButton& to) {
  const Vec2 start = RectTransform::Of(from.Object()).AnchoredPosition();
  // The image is put halfway, made as wide as the distance and turned to match. From (100, 0) to
  // (400, 400) the way is (300, 400), so the path sits at (250, 200), is 500 wide and turns by
  // about 53 degrees.
  const Vec2 way = RectTransform::Of(to.Object()).AnchoredPosition() - start;
  Image& path = GetScene().Instantiate(*pathPrefab, {pathContainer});
  path.GetRect().SetAnchoredPosition(start + way * 0.5f);
  path.GetRect().SetWidth(glm::length(way));
  path.Object().SetLocalRotation(glm::angleAxis(std::atan2(way.y, way.x), kForward));
  // The far end must be cleared and not failed out, while for the near end a clear is enough. The
  // choice below is stricter: a near end that has failed out gives the disabled tint.
  if (to.IsAreaCleared() && AreaIsCleared(from)) return path.SetColor(pathClearedColor);
  path.SetColor(from.IsAreaCleared() ? pathAvailableColor : pathDisabledColor);
}

void EndGameMapView::SetScrollRectPosition() {
  const float reached = rankSpacing * static_cast<float>(HighestTier());
  // At 400 a tier, tier 3 on content 4000 wide gives 1200 / 4000 = 0.3. The clamp holds tiers
  // beyond the content at 1.
  scrollRect->SetNormalizedPosition({Clamp01(reached / scrollRect->Content()->Size().x), 0.f});
}

bool EndGameMapView::AreaIsCleared(const EndGameAreaButton& landmark) { return landmark.SaveData && landmark.SaveData->Cleared; }

void EndGameMapView::CloseView() { UIController::PressBack(); }

}  // namespace grimvale
