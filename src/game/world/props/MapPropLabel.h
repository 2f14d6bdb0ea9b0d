#pragma once

#include <string>

#include "game/interface/anchoring/ScreenSpaceUIElement.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

/// The words that float over a prop.
class MapPropLabel : public ScreenSpaceUIElement {
 public:
  static void Describe(Schema<MapPropLabel>& schema);

  void SetLabelText(std::string text);
  virtual void Bind(GameObject& prop) { SetTarget(&prop); }

 private:
  Ref<Text> labelText;
};

/// Names the area behind a switcher.
class MapPropLabel_AreaSwitcher : public MapPropLabel {
 public:
  static void Describe(Schema<MapPropLabel_AreaSwitcher>& schema);

  void SetText(std::string text) { SetLabelText(std::move(text)); }
};

/// Also shows how long the hero has stood in a timed prop.
class MapPropLabel_TimedAction : public MapPropLabel {
 public:
  static void Describe(Schema<MapPropLabel_TimedAction>& schema);

  void SetProgressBar(float fill);

 private:
  Ref<Image> fillBar;
};

}  // namespace grimvale
