#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/data/saves/GameItem.h"
#include "game/data/saves/NumberedRecord.h"

namespace grimvale {

/// The stack of one rune, whose id is its key.
class RuneSaveData : public NumberedRecord<RuneSaveData>, public GameItem, public IMergeable {
 public:
  static void Describe(engine::Schema<RuneSaveData>& schema);
  std::string GetCategoryName() const override { return "Runes/"; }

  /// The stored stack, or else an empty one that is stored by its first change.
  static std::shared_ptr<RuneSaveData> GetOrCreateRuneSaveData(int id) { return FindOrMake(id); }
  static bool HaveRuneSaveData(int id) { return Find(id) != nullptr; }
  /// Writes the stacks that DeductAmountWithNoSave has changed.
  static void SaveAllRuneSaveDatas();

  std::string GetItemName() const override;
  const engine::Sprite* GetSpriteIcon() const override;
  int GetMergeTier() const override { return GetID(); }
  int GetMaxTier() const override;

  /// A stack read from the store is never below 0.
  void Settle() override;
  /// A stack stops at 0 and at the top of its range, so it is the same after a restart as before it.
  void ChangeAmount(int change);
  void SetAmountWithSave(int64_t count);
  void DeductAmountWithNoSave(int count);

  static inline engine::Event<> OnAmountChanged;
};

}  // namespace grimvale
