/*
 * Declares the types through which skill and upgrade records from older saves can still be read,
 * each filed under its own category.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/data/EngineTypes.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

// Nothing creates these two any more, but older saves can hold them.

class SkillSaveData : public SaveRecord {
 public:
  static void Describe(engine::Schema<SkillSaveData>& schema);
  std::string GetCategoryName() const override { return "SkillSaves/"; }

  void SetToEquip();
  void SetToUnEquip();

  // Static, so one event serves all skill records and does not tell which one changed. Of the two
  // setters, only SetToEquip raises it.
  static inline engine::Event<> OnSaveDataChanged;

  int id = 0;
  bool equipped = false;
};

class UpgradeSaveData : public SaveRecord {
 public:
  static void Describe(engine::Schema<UpgradeSaveData>& schema);
  std::string GetCategoryName() const override { return "UpgradeSaves/"; }

  int id = 0;
  int level = 0;
};

}  // namespace grimvale
