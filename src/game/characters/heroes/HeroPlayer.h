#pragma once

#include "game/characters/heroes/HeroBase.h"
#include "game/interface/input/IControllable.h"

namespace grimvale {

class HeroSaveData;

/// The hero whom the player steers. He is made from the save, and made again whenever his equipment or attributes change.
class HeroPlayer : public HeroBase, public IControllable {
 public:
  static void Describe(Schema<HeroPlayer>& schema);

  void Initialize(int lv) override;
  /// Replaces this hero with a new one, who stands where he stood and has his mana.
  void RebuildHero();
  /// Stores his armour, health and mana in the player's record, where the next hero finds them.
  void SaveCondition() const;

  void TakeDamage(AttackMessage* attackMessage) override;
  void KillGameActor(AttackMessage* attackMessage) override;
  void Revive(int ratio) override;

  void InvokeRefreshUniques() override;
  void InvokeRefreshEquipments() override;
  void RefreshEquipments(const GridSaves& saves) override;

  void MouseDown(float time) override;
  void HoldStart() override;
  void MouseUp() override;
  void MouseFree() override;
  void DragStart(Vec3 direction) override;
  void Dragging(Vec3 direction) override;
  /// Gives the gestures back to the present hero, who need not be the one whose skill took them.
  static void ReturnGestures();
  void SetDragDot(Vec3 direction);
  void SetMiniMapRing(float scale);

  /// Empty between the end of one hero and the building of the next.
  static inline Ref<HeroPlayer> instance;
  static inline Event<> OnEquipmentRefreshed, OnHeroTakeDamage, OnHeroRebuilt;

  bool isMouseDown = false;
  /// Whether he keeps facing his target while he walks, once he has the mana to aim.
  bool CanStrafe = false;

 protected:
  void Enabled() override;
  void Destroyed() override;
  void Quitting() override;

 private:
  std::shared_ptr<HeroSaveData> Record() const;
  void SpawnAbilityCardPanel();

  /// Shown while the finger is down, while it is held still, and while it drags.
  Ref<GameObject> mouseDownRing, mouseHoldRing, dragDirectionDot;
  /// His mark on the minimap.
  Ref<GameObject> miniMapRing;
  /// Raised as he comes back to life.
  Event<> ReviveVFX;

  Ref<GameObject> clonedAbilityCardPanel;
};

}  // namespace grimvale
