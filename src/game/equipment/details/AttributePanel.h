#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}

namespace grimvale {

/// One of the hero's attributes, and what it does for an item.
class AttributePanel : public Component {
 public:
  static void Describe(Schema<AttributePanel>& schema);

  /// The colour is hexadecimal, without "#"; none is white.
  void SetText(const std::string& text, const std::string& color = {});
  void SetSecoundText(const std::string& text);

 private:
  Ref<Text> valueText, secoundaryText;
};

}  // namespace grimvale
