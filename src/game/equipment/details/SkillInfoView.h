#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace grimvale {

class CombatUnit;
struct SkillData;

/// A skill's name, icon and least damage.
class SkillInfoView : public Component {
 public:
  static void Describe(Schema<SkillInfoView>& schema);
  void Bind(const SkillData& skill, CombatUnit& unit);

 private:
  Ref<Text> skillNameText, damageText;
  Ref<Image> skillIcon;
};

/// An icon beside "Key +value".
class StatPanel : public Component {
 public:
  static void Describe(Schema<StatPanel>& schema);
  void Bind(const Sprite* sprite, const std::string& key, int value);

 private:
  Ref<Image> statIcon;
  Ref<Text> statText;
};

}  // namespace grimvale
