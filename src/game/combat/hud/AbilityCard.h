#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

class Ability;

/// Shows one ability: its icon, draining with its time, its stacks and its value.
class AbilityCard : public Component {
 public:
  static void Describe(Schema<AbilityCard>& schema);

  void Bind(Ability& shown);
  void RefreshView();

 private:
  /// The dim icon, and the bright one that drains over it.
  Ref<Image> icon, iconFill;
  Ref<Text> stackCount, duration, specialValue, idText;
  Ref<Ability> ability;
};

}  // namespace grimvale
