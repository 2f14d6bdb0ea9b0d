#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace grimvale {

/// The button that steps through the minimap's styles: "Classic", "Modern" and "Off".
class MiniMapPreference : public Component {
 public:
  static void Describe(Schema<MiniMapPreference>& schema);

  static constexpr const char* kKey = "MiniMapPreference";

  void Toggle();

  static inline Event<> OnMiniMapViewToggled;

 private:
  void Start() override;
  std::string LoadPreference() const;
  void UpdateUI(const std::string& style);

  Ref<Text> miniMapPrefText;
  Ref<Button> toggleButton;
};

}  // namespace grimvale
