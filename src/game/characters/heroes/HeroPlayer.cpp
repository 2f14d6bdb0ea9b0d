/*
 * Makes a hero the one whom the player steers, saves and loses. Initialize publishes him as
 * instance, builds him through HeroBase and then lays the saved mana, health and armour over the
 * result. Enabled ties changes of equipment and attributes to RebuildHero, which has a new hero
 * built and puts him where the old one stood. Gestures arrive as a press, hold, drag and release:
 * dragging moves him, and releasing stops him and casts his skill. Death opens the game-over view
 * and deactivates him, until Revive activates and refits him.
 */
#include "game/characters/heroes/HeroPlayer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/skills/SkillControllerBase.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/text/GameDataValue.h"
#include "game/equipment/details/TetrisEquipmentCard_DetailView_Inventory.h"
#include "game/equipment/inventory/InventoryController_Tetris.h"
#include "game/equipment/uniques/InventoryController_Unique.h"
#include "game/interface/UIController.h"
#include "game/interface/input/InputManager.h"
#include "game/progression/upgrades/UpgradeView.h"
#include "game/services/TemplateNames.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

constexpr int kAbilityCardLayer = 5;
constexpr float kDragDotReach = 1.5f, kDragDotHeight = 0.15f;

int PercentOf(int whole, int percent) {
  // The product is formed in 64 bits, where two ints cannot overflow it, then clamped to the range
  // from 0 to the largest int. 40 percent of 250 gives 100; fractions are cut off.
  return static_cast<int>(std::clamp<int64_t>(int64_t{whole} * percent / 100, 0, std::numeric_limits<int>::max()));
}

}  // namespace

REGISTER_CLASS(HeroPlayer);

void HeroPlayer::Describe(Schema<HeroPlayer>& schema) {
  schema.Extends<HeroBase>();
  schema.Field("mouseDownRing", &HeroPlayer::mouseDownRing);
  schema.Field("mouseHoldRing", &HeroPlayer::mouseHoldRing);
  schema.Field("dragDirectionDot", &HeroPlayer::dragDirectionDot);
  schema.Field("miniMapRing", &HeroPlayer::miniMapRing);
  schema.Field("CanStrafe", &HeroPlayer::CanStrafe);
  schema.Field("ReviveVFX", &HeroPlayer::ReviveVFX);
}

void HeroPlayer::Initialize(int lv) {
  // Set first, so code reached during the setup finds this hero. The card panel follows before the
  // base setup, which may already add an ability.
  instance = this;
  SpawnAbilityCardPanel();
  HeroBase::Initialize(lv);
  // Texts and ability values that name the hero's stats read them here; setting the mana below brings them up to date.
  GameDataValue::heroUnit = GetCombatUnit();
  const auto player = PlayerSaveData::GetPlayerSaveData();
  if (!player) return;
  // These replace what HeroBase::Initialize filled in. Mana is kept in points, health and armour
  // in percent, which are applied only now that the maxima include his equipment.
  GetStat(StringConst::Mana).SetBaseValue(player->HeroMana);
  GetStat(StringConst::Health).SetBaseValue(PercentOf(Final(StringConst::MaxHealth), player->HeroHealth));
  GetStat(StringConst::Armor).SetBaseValue(PercentOf(Final(StringConst::MaxArmor), player->HeroArmor));
  RefreshStatsBar();
}

void HeroPlayer::SpawnAbilityCardPanel() {
  const GameObject* prefab = GetScene().GetAssets().FindTemplate(named::AbilityCardPanel_Hero);
  RectTransform* layer = prefab && UIController::instance ? UIController::GetRectTransformWithLayer(kAbilityCardLayer) : nullptr;
  if (!layer) return;
  // The panel's parent is the interface layer and not the hero, so it does not go with him;
  // Destroyed removes it.
  clonedAbilityCardPanel = &GetScene().Instantiate(*prefab, &layer->Object());
  if (auto* panel = clonedAbilityCardPanel->GetComponent<IOwnerSettable>()) panel->SetOwner(this);
}

void HeroPlayer::Enabled() {
  HeroBase::Enabled();
  // Whichever of these events comes, the hero is rebuilt as a whole instead of being patched.
  for (Event<>* change : {&TetrisEquipmentSaveData::OnSaveDataChanged, &UpgradeView::OnAttributeUpgradeViewClosed,
                          &UniqueEquipmentSaveData::OnEquipPositionChanged, &UniqueEquipmentSaveData::OnSaveDataChanged,
                          &InventoryController_Tetris::OnEquipmentCollectionChanged, &InventoryController_Tetris::OnViewClose,
                          &TetrisEquipmentCard_DetailView_Inventory::OnItemSold, &InventoryController_Unique::OnUnEquipAll}) {
    Listen(*change, &HeroPlayer::RebuildHero);
  }
}

void HeroPlayer::Destroyed() {
  HeroBase::Destroyed();
  if (clonedAbilityCardPanel) clonedAbilityCardPanel->Destroy();
}

void HeroPlayer::Quitting() {
  // Another hero may have taken over as instance; only the current one may write his condition to
  // the save.
  if (instance.Get() == this) SaveCondition();
}

void HeroPlayer::SaveCondition() const {
  const auto player = PlayerSaveData::GetPlayerSaveData();
  if (!player) return;
  player->SaveCurrentArmor(GetArmorRemainRatio());
  player->SaveCurrentHealth(GetHealthRemainRatio());
  player->SaveCurrentMana(GetCurrentMana());
}

void HeroPlayer::RebuildHero() {
  // The new hero reads his mana from the save in Initialize, so the present amount must be stored
  // before he is built.
  if (const auto player = PlayerSaveData::GetPlayerSaveData()) player->SaveCurrentMana(GetCurrentMana());
  const Vec3 position = Position();
  const Quat rotation = Object().Rotation();
  LevelManager::BuildHero();
  // BuildHero may have put another object in this one's place, so the stored position and rotation
  // go to instance rather than to this.
  instance->WarpTo(position);
  instance->Object().SetRotation(rotation);
  OnHeroRebuilt.Raise();
}

std::shared_ptr<HeroSaveData> HeroPlayer::Record() const { return HeroSaveData::GetHeroSaveData(GetCharacterData()->ID); }

void HeroPlayer::InvokeRefreshUniques() {
  if (const auto record = Record()) RefreshUniques(record->GetEquippedUniques());
}

void HeroPlayer::InvokeRefreshEquipments() {
  if (const auto record = Record()) RefreshEquipments(record->GetEquippedTetrisEquipments());
}

void HeroPlayer::RefreshEquipments(const GridSaves& saves) {
  HeroBase::RefreshEquipments(saves);
  // Raised after the base call, so listeners find the new pieces in place.
  OnEquipmentRefreshed.Raise();
}

void HeroPlayer::TakeDamage(AttackMessage* attackMessage) {
  HeroBase::TakeDamage(attackMessage);
  OnHeroTakeDamage.Raise();
}

void HeroPlayer::KillGameActor(AttackMessage* attackMessage) {
  // Tested before the base call, so a further deadly blow to a dead hero opens no second view. The
  // revive is offered only with a save whose ReviveCount is 0.
  if (!IsDead) {
    const auto player = PlayerSaveData::GetPlayerSaveData();
    if (LevelManager::instance) LevelManager::instance->ShowGameOverView(player && player->ReviveCount == 0);
    Object().SetActive(false);
  }
  HeroBase::KillGameActor(attackMessage);
  if (ultimateSkillController) ultimateSkillController->EndSkill();
}

void HeroPlayer::Revive(int ratio) {
  StopMovement();
  // Active first: his new equipment starts routines, and effects play only on an active object.
  Object().SetActive(true);
  InvokeRefreshStats();
  InvokeRefreshEquipments();
  InvokeRefreshUniques();
  ReviveVFX.Raise();
  // The base revival comes last, when points, equipment and uniques are applied again and the
  // maxima are settled.
  HeroBase::Revive(ratio);
}

void HeroPlayer::ReturnGestures() {
  if (instance && InputManager::instance) InputManager::instance->SetIControllable(&instance->Object());
}

void HeroPlayer::MouseDown(float time) {
  isMouseDown = true;
  mouseDownRing->SetActive(true);
}

void HeroPlayer::HoldStart() { mouseHoldRing->SetActive(true); }

void HeroPlayer::DragStart(Vec3 direction) {
  animator->Play(ANIMSTATENAME_DEFAULT, 0);
  animator->Play(ANIMSTATENAME_DEFAULT, 1);
  // The default state has just replaced whatever was playing on both animator layers, so the
  // action flags are cleared by hand. If isAttacking stayed true, CanAttack would go on refusing.
  isAttacking = IsDashing = IsBlocking = IsParrying = false;
  mouseHoldRing->SetActive(false);
  dragDirectionDot->SetActive(true);
}

void HeroPlayer::Dragging(Vec3 direction) {
  // Off the navigation mesh or rooted, he neither moves nor turns the dot.
  if (!GetAgent()->IsOnNavMesh() || isRooted) return;
  // The exchange raises OnStartMoving on the first dragged step only, until isStanding is set
  // again.
  if (std::exchange(isStanding, false)) {
    isMoving = true;
    OnStartMoving.Raise();
  }
  // Strafing needs a target and enough mana to aim: with 99 he walks normally, with 100 he
  // strafes.
  if (CanStrafe && Target && HaveMana(kAimingMana)) {
    Strafe(direction, 1);
  } else {
    MoveAgent(direction, 1, true);
  }
  SetDragDot(direction);
}

void HeroPlayer::SetDragDot(Vec3 direction) {
  // The drag is pitched with the camera, so its height tells how far up the screen it points.
  dragDirectionDot->SetPosition(Position() + Vec3(kDragDotReach * direction.x, kDragDotHeight, -kDragDotReach * direction.y));
}

void HeroPlayer::MouseUp() {
  isMouseDown = false;
  for (GameObject* mark : {mouseDownRing.Get(), mouseHoldRing.Get(), dragDirectionDot.Get()}) mark->SetActive(false);
  StopMovement();
  // Releasing is what triggers the ultimate. It follows the stop, and CastSkill itself checks the
  // map, the skill and the target.
  CastSkill();
}

void HeroPlayer::MouseFree() {
  if (Target && !IsExhausted) LookDirection(Target->Position() - Position(), 1);
}

void HeroPlayer::SetMiniMapRing(float scale) { miniMapRing->SetLocalScale(Vec3(scale)); }

}  // namespace grimvale
