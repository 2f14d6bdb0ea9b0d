/*
 * Draws the map of one act and starts travel from it. Spawn picks the map's template by act, and
 * SetView lays the paths and then colours each button from the level save for the given tier and
 * act. A button keeps that tier and act, because a later click checks the waypoint against them.
 * An allowed click closes the view and passes the act, the tier and the area to LevelManager,
 * which builds the level.
 */
#include "game/world/maps/AreaView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/interface/UIController.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/interface/text/StringExtension.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

REGISTER_CLASS(AreaSelectButton);
REGISTER_CLASS(AreaView);

void AreaSelectButton::Describe(Schema<AreaSelectButton>& schema) {
  schema.Field("sourceKey", &AreaSelectButton::sourceKey);
  schema.Field("tierText", &AreaSelectButton::tierText);
  schema.Field("actText", &AreaSelectButton::actText);
  schema.Field("nameText", &AreaSelectButton::nameText);
  schema.Field("areaIcon", &AreaSelectButton::areaIcon);
  schema.Field("waypointIcon", &AreaSelectButton::waypointIcon);
  schema.Field("arrow", &AreaSelectButton::arrow);
  schema.Field("button", &AreaSelectButton::button);
  schema.Field("currentAreaColor", &AreaSelectButton::currentAreaColor);
  schema.Field("areaNotFoundColor", &AreaSelectButton::areaNotFoundColor);
  schema.Field("areaNotAtColor", &AreaSelectButton::areaNotAtColor);
  schema.Field("wayPointFoundColor", &AreaSelectButton::wayPointFoundColor);
  schema.Field("wayPointNotFoundColor", &AreaSelectButton::wayPointNotFoundColor);
}

// The key can be checked only once the tables are loaded. Before that a wrong key passes here and
// makes GetAreaData throw later.
void AreaSelectButton::Validate(const Json& fields, Reader&) {
  if (GameDataManager::instance && !FindRow<AreaData>(sourceKey)) fields.Fail(fmt::format("there is no area \"{}\"", sourceKey));
}

const AreaData& AreaSelectButton::GetAreaData() const {
  const AreaData* area = FindRow<AreaData>(sourceKey);
  if (!area) throw DataError(fmt::format("there is no area \"{}\"", sourceKey));
  return *area;
}

void AreaSelectButton::Start() { button->onClick.Subscribe(this, &AreaSelectButton::ButtonClicked); }

void AreaSelectButton::SetView(int tier, int act, const AreaData* current, bool showName) {
  cachedTier = tier;
  cachedAct = act;
  if (tierText) tierText->SetText(std::to_string(tier));
  if (actText) actText->SetText(std::to_string(act));
  // Compares addresses, not keys, so the current area must be a row of the same table that FindRow
  // searches.
  const bool isCurrent = &GetAreaData() == current;
  // Being the current area wins over being in the save, so the found and not found colours apply
  // to the other areas only.
  areaIcon->SetColor(isCurrent                                       ? currentAreaColor
                     : LevelSaveData::HaveArea(tier, act, sourceKey) ? areaNotAtColor
                                                                     : areaNotFoundColor);
  arrow->SetActive(isCurrent);
  waypointIcon->Object().SetActive(GetAreaData().HaveWaypoint);
  waypointIcon->SetColor(LevelSaveData::HaveWaypoint(tier, act, sourceKey) ? wayPointFoundColor : wayPointNotFoundColor);
  const std::string name = StringExtension::TranslateOr("AreaName_" + sourceKey);
  // A missing or blank translation falls back to the raw key, so the label is not left empty.
  nameText->SetText(Trim(name).empty() ? sourceKey : name);
  nameText->Object().SetActive(showName);
}

// Home skips the checks and can be reached from any map. For other areas an area without a
// waypoint ignores the click, and one whose waypoint is not yet found gives a hint.
void AreaSelectButton::ButtonClicked() {
  LevelManager& levels = *LevelManager::instance;
  const AreaData& area = GetAreaData();
  if (!area.IsHome) {
    if (!area.HaveWaypoint) return;
    if (!LevelSaveData::HaveWaypoint(cachedTier, cachedAct, sourceKey)) return HintViewManager::PlayMessage("WaypointNotFound");
    // Comes last among the checks because it takes the stamina: a click refused for its waypoint
    // costs nothing.
    if (!levels.StaminaCheck()) return;
  }
  UIController::PressBack();
  // Act and tier must be set before the build starts, since BuildArea writes both into the new
  // save and ReturnToHome picks the home by the current act.
  levels.SetAct(area.Act);
  levels.SetTier(cachedTier);
  area.IsHome ? levels.ReturnToHome() : levels.BuildArea(area, true);
}

void AreaView::Describe(Schema<AreaView>& schema) {
  schema.Field("pathPrefab", &AreaView::pathPrefab);
  schema.Field("pathContainer", &AreaView::pathContainer);
  schema.Field("pathAvailableColorHex", &AreaView::pathAvailableColorHex);
  schema.Field("pathDisabledColorHex", &AreaView::pathDisabledColorHex);
}

// Gathered once, so a button added below the map later gets neither a view nor a path.
void AreaView::Created() { areaIcons = Object().GetComponentsInChildren<AreaSelectButton>(); }

AreaView& AreaView::Spawn(GameObject& parent, int tier, int act, bool showNames) {
  // Acts count from zero but the templates from one: act 0 loads AreaView_Act1 and act 3 loads
  // AreaView_Act4. Anything above lastActID, such as endGameActID, shares the end game map.
  const std::string name = act > LevelManager::lastActID ? "AreaView_EndGame" : fmt::format("AreaView_Act{}", act + 1);
  const Ref map = parent.GetScene().Instantiate(name, {&parent}).GetComponent<AreaView>();
  map->SetView(tier, act, LevelManager::CurrentArea(), showNames);
  return *map;
}

Color AreaView::ParseHexColor(std::string_view text, Color fallback) {
  // The leading # is optional: 808080FF is parsed as #808080FF. Text that still does not parse
  // gives the fallback.
  return Color::Parse((text.starts_with('#') ? "" : "#") + std::string(text)).value_or(fallback);
}

void AreaView::SetView(int tier, int act, const AreaData* current, bool showNames) {
  SpawnPaths(tier, act);
  for (AreaSelectButton* icon : areaIcons) icon->SetView(tier, act, current, showNames);
}

// Null when the previous area has no button on this map, and SpawnPaths then draws no path for it.
AreaSelectButton* AreaView::GetPreviousAreaButton(const AreaSelectButton& areaButton) const {
  const auto found = std::ranges::find(areaIcons, areaButton.GetAreaData().PreviousAreaData, &AreaSelectButton::sourceKey);
  return found == areaIcons.end() ? nullptr : *found;
}

void AreaView::SpawnPaths(int tier, int act) {
  for (AreaSelectButton* icon : areaIcons) {
    AreaSelectButton* previous = GetPreviousAreaButton(*icon);
    if (!previous) continue;
    const Vec2 from = RectTransform::Of(icon->Object()).AnchoredPosition(),
               to = RectTransform::Of(previous->Object()).AnchoredPosition();
    Image& path = GetScene().Instantiate(*pathPrefab, {pathContainer});
    // The stretch is centred between the two icons, made as long as their distance and turned to
    // their slope. From (0, 0) to (30, 40) it sits at (15, 20), is 50 wide and turns by about 53
    // degrees.
    path.GetRect().SetAnchoredPosition((from + to) * 0.5f);
    path.GetRect().SetWidth(Distance(from, to));
    path.Object().SetLocalRotation(AngleAxis(Degrees(std::atan2(to.y - from.y, to.x - from.x)), kForward));
    // The colour depends on the area that the path leads to, not on the one it comes from.
    const bool reached = LevelSaveData::HaveArea(tier, act, icon->sourceKey);
    path.SetColor(reached ? ParseHexColor(pathAvailableColorHex, kWhite)
                          : ParseHexColor(pathDisabledColorHex, {0.5f, 0.5f, 0.5f}));
  }
}

}  // namespace grimvale
