#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace grimvale {

class ScreenSpaceUIElement;

/// What it takes to put an interface element over something in the world.
class ScreenSpaceUIReferences : public Component {
 public:
  static void Describe(Schema<ScreenSpaceUIReferences>& schema);

  /// Nothing, after logging an error, when there is no such layer.
  GameObject* GetLayer(int index) const;
  /// The camera that shows the world. While there is none, elements stay where they are.
  const Camera* WorldCamera() const;
  /// An element that rises or holds its place takes part in sharing the screen while it is enabled.
  void Join(ScreenSpaceUIElement& element) { sharing.push_back(&element); }
  void Leave(ScreenSpaceUIElement& element) { std::erase(sharing, &element); }

  int LayerCount() const { return static_cast<int>(uiLayers.size()); }
  const std::vector<std::vector<int>>& KeepsClearOf() const { return keepsClearOf; }

  static inline Ref<ScreenSpaceUIReferences> instance;
  Ref<RectTransform> mainCanvas;
  /// Where rewards fly to: gold, gems and other items, stamina, weapon material, experience.
  std::vector<Ref<RectTransform>> FlyDestinations;

 private:
  void Created() override { instance = this; }
  /// After every element has followed its anchor, those that rise move out of each other's way.
  void LateUpdate() override;

  /// Unless given, the camera that draws the screen.
  Ref<Camera> mainCam;
  /// The parents of anchored elements, centred on the canvas.
  std::vector<Ref<GameObject>> uiLayers;
  /// For each layer in turn, the other layers whose rising elements its own rise clear of, as numbers do of drop labels. A
  /// layer should name only layers before it, which settle first; those it leaves out may overlap it.
  std::vector<std::vector<int>> keepsClearOf;
  /// Units between a risen element and the one it stands on.
  float clearanceGap = 4;
  /// Each leaves before it goes, so none of these is ever gone.
  std::vector<ScreenSpaceUIElement*> sharing;
};

}  // namespace grimvale
