#pragma once

#include "engine/core/Enum.h"
#include "game/data/tables/IGameData.h"

namespace grimvale {

NAMED_ENUM(ElementalType, None, Fire, Ice, Lightning, Physical, Arcane);

/// A skill of a hero, a piece, a pet or an enemy.
struct SkillData : IGameData {
  static void Describe(engine::Schema<SkillData>& schema);

  struct Damage {
    float min = 1, max = 1;
  };

  grimvale::ElementalType GetElementalType() const;
  const engine::Sprite* GetIcon() const;
  /// The range of its attack row. A missing row is logged and gives 1 to 1.
  Damage GetDamage() const;
  /// The text in the colour of its element.
  std::string GetElementValueString(std::string_view value) const;

  /// A sprite in "SkillIcons/".
  std::string IconPath;
  /// The key of the attack row of its hits.
  std::string AttackData;
  /// The template of its controller.
  std::string PrefabPath;
  /// 0 is free.
  int ManaCost = 0;
  /// Unused.
  bool IsChannelingSkill = false;
  int CostPerChannel = 0;
  /// Seconds between casts.
  int Cooldown = 0;
  /// Unused.
  std::string Duration;
  /// Whether it can be cast only with a target.
  bool RequireTarget = false;
  /// An ElementalType, which colours its damage in texts.
  std::string ElementalType;
};

}  // namespace grimvale
