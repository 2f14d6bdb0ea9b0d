#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace grimvale {

struct AreaData;

/// One area on an act's map.
class AreaSelectButton : public Component {
 public:
  static void Describe(Schema<AreaSelectButton>& schema);

  /// Throws when its key names no row.
  const AreaData& GetAreaData() const;
  void SetView(int tier, int act, const AreaData* current, bool showName);
  void ButtonClicked();

  /// The key of its area.
  std::string sourceKey;

 private:
  void Start() override;
  void Validate(const Json& fields, Reader&) override;

  /// The first two are optional.
  Ref<Text> tierText, actText, nameText;
  Ref<Image> areaIcon, waypointIcon;
  /// Marks the current area.
  Ref<GameObject> arrow;
  Ref<Button> button;
  Color currentAreaColor, areaNotFoundColor, areaNotAtColor, wayPointFoundColor, wayPointNotFoundColor;
  int cachedTier = 0, cachedAct = 0;
};

/// The map of one act: its areas, joined by paths.
class AreaView : public Component {
 public:
  static void Describe(Schema<AreaView>& schema);

  /// A copy of that act's map under the parent, drawn for that tier.
  static AreaView& Spawn(GameObject& parent, int tier, int act, bool showNames);
  static Color ParseHexColor(std::string_view text, Color fallback);

  void SetView(int tier, int act, const AreaData* current, bool showNames);

 private:
  void Created() override;
  void SpawnPaths(int tier, int act);
  AreaSelectButton* GetPreviousAreaButton(const AreaSelectButton& areaButton) const;

  /// The template of one stretch of path.
  Ref<Image> pathPrefab;
  Ref<GameObject> pathContainer;
  std::string pathAvailableColorHex = "#FFFFFFFF", pathDisabledColorHex = "#808080FF";
  /// Every button below it.
  std::vector<AreaSelectButton*> areaIcons;
};

}  // namespace grimvale
