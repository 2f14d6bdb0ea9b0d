#pragma once

#include <map>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace grimvale {

class EndGameAreaButton;

/// The map of the landmarks and the paths between them, as they stood when it opened. Time stops while it shows.
class EndGameMapView : public Component {
 public:
  static void Describe(Schema<EndGameMapView>& schema);

  void SpawnPath();
  /// Scrolls to the highest tier that the player has cleared.
  void SetScrollRectPosition();
  static bool AreaIsCleared(const EndGameAreaButton& landmark);
  void CloseView();

 private:
  void Enabled() override { GetTime().scale = 0; }
  void Disabled() override { GetTime().scale = 1; }
  void Start() override;
  void DrawPath(const EndGameAreaButton& from, const EndGameAreaButton& to);

  Ref<Button> closeButton;
  /// The parent of the landmarks.
  Ref<GameObject> endGameAreaIconContainer;
  /// A path along x, anchored as the landmarks are.
  Ref<Image> pathPrefab;
  /// The parent of the paths, which covers the same rectangle as that of the landmarks.
  Ref<GameObject> pathContainer;
  /// The tints of a path that leaves a cleared landmark, of one that does not, and of one that joins two.
  Color pathAvailableColor{0.5f, 0.5f, 0.5f, 1.f}, pathDisabledColor{0.5f, 0.5f, 0.5f, 1.f}, pathClearedColor{1.f};
  /// The width of one tier on the map.
  float rankSpacing = 400;
  Ref<ScrollView> scrollRect;
  Ref<Text> highestTierText;
  std::map<int, Ref<EndGameAreaButton>> EndGameAreaButtons;
};

}  // namespace grimvale
