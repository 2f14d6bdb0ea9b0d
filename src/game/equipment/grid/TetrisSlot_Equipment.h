#pragma once

#include "game/equipment/grid/TetrisSlotBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace grimvale {

/// A cell of the heroes' grid. Below the third row it must be bought, once for all heroes.
class TetrisSlot_Equipment : public TetrisSlotBase {
 public:
  static void Describe(Schema<TetrisSlot_Equipment>& schema);
  /// In gold. It depends only on how many cells were bought before.
  static int GetUnlockCost();

  void Init(int position) override;
  void Refresh(int heroID) override;
  bool IsLocked() const override { return lockerRoot->IsActiveSelf(); }
  void LockButtonPressed();
  /// Paying is the confirmation's business.
  void UnlockSlot();
  void RefreshLockView();
  void SetUnlockCost();
  /// For a grid that is only looked at.
  void SetToOnlyShowLockIcon();

  static inline Event<> OnSlotUnlocked;

 private:
  void Enabled() override;
  void Start() override;

  /// Shown while it is locked.
  Ref<GameObject> lockerRoot;
  Ref<Text> costText;
  Ref<Button> lockButton;
  Event<> OnSlotUnlock;
  /// What the confirmation shows.
  Ref<GameObject> tetrisSlotItemCard;
};

}  // namespace grimvale
