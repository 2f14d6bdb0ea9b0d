/*
 * Shows granted items as cards, one at a time on the chest view or all at once on the quick view.
 * On the chest view Bind stores the items and Play shows the one at index; each press calls Play
 * again until index reaches the end, and the next press starts RotateResultCard. With three items,
 * Bind shows the first, two presses show the others and the third press lays out the row. Closing
 * raises OnClose, for which GetItemHandler waits.
 */
#include "game/progression/rewards/GetItemView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/interface/text/StringExtension.h"
#include "game/progression/rewards/GetItemCard.h"

namespace grimvale {
namespace {

constexpr Vec2 kCardStart{0, -600}, kCardRest{0, 315};

// Sets the start angle at once and returns a tween that is not yet playing, so the caller must
// call Play. A card set to -35 turns by 35 and ends at 0.
Tween TurnToFront(GetItemCard& card, float fromYaw, float seconds, Ease ease) {
  card.Object().SetLocalRotation(Yaw(fromYaw));
  return TweenTurn(card.Object(), {0, -fromYaw, 0}, seconds).WithEase(ease).Unscaled();
}

}  // namespace

REGISTER_CLASS(LuckyChestView);
REGISTER_CLASS(GetItemView_Chest);
REGISTER_CLASS(GetItemView_Quick);

void GetItemView::Describe(Schema<GetItemView>& schema) {
  schema.Field("getItemCardPrefab", &GetItemView::getItemCardPrefab);
  schema.Field("getItemCardContainer", &GetItemView::getItemCardContainer);
}

GetItemCard& GetItemView::AddCard(const GetItemCard& prefab, GameObject& container, std::shared_ptr<GameItem> item) {
  GetItemCard& card = GetScene().Instantiate(prefab, {&container});
  card.Bind(std::move(item));
  return card;
}

void LuckyChestView::Describe(Schema<LuckyChestView>& schema) {
  schema.Field("animator", &LuckyChestView::animator);
  schema.Field("OnOpen", &LuckyChestView::OnOpen);
  schema.Operation("HandleChestOpenedEvent", &LuckyChestView::HandleChestOpenedEvent);
}

void LuckyChestView::OpenChest(std::function<void()> onChestOpened) {
  // Stored before the clip starts, since the clip's event reads it; a later call replaces it.
  onChestOpenedCallback = std::move(onChestOpened);
  animator->Play("Open", 0, 0.f);
  OnOpen.Raise();
}

void LuckyChestView::HandleChestOpenedEvent() {
  if (onChestOpenedCallback) onChestOpenedCallback();
}

void GetItemView_Chest::Describe(Schema<GetItemView_Chest>& schema) {
  schema.Extends<GetItemView>();
  schema.Field("getUniqueCard", &GetItemView_Chest::getUniqueCard);
  schema.Field("itemCardRT", &GetItemView_Chest::itemCardRT);
  schema.Field("luckyChest", &GetItemView_Chest::luckyChest);
  schema.Field("itemNameCanvasGroup", &GetItemView_Chest::itemNameCanvasGroup);
  schema.Field("itemNameText", &GetItemView_Chest::itemNameText);
  schema.Field("closeButton", &GetItemView_Chest::closeButton);
  schema.Field("getItemResultContainer", &GetItemView_Chest::getItemResultContainer);
}

void GetItemView_Chest::Start() { closeButton->onClick.Subscribe(this, &GetItemView_Chest::CloseView); }

void GetItemView_Chest::Bind(GameItems granted) {
  getItemResultContainer->DestroyChildren();
  index = 0;
  items = std::move(granted);
  ended = false;
  // With nothing to show the view can be closed at once; otherwise the button waits for the last
  // card.
  closeButton->Object().SetActive(items.empty());
  if (!items.empty()) Play();
}

const GetItemCard& GetItemView_Chest::CardFor(const GameItem& item) const {
  return dynamic_cast<const UniqueEquipmentSaveData*>(&item) ? *getUniqueCard : *getItemCardPrefab;
}

void GetItemView_Chest::Play() {
  getItemCardContainer->DestroyChildren();
  // A fade still running from the last card would raise the alpha again after it is set to 0.
  infoTween.Kill();
  itemNameCanvasGroup->SetAlpha(0);
  const bool fromChest = luckyChest->Object().IsActiveSelf();
  if (fromChest) luckyChest->OpenChest([this] { ShowInfo(); });

  // A quick press must not leave the last card's motion running.
  KillTweens(*itemCardRT);
  // The move is tied to the rect transform and the scaling to its object, so each needs its own
  // kill.
  KillTweens(itemCardRT->Object());
  itemCardRT->Object().SetLocalScale(Vec3(0.f));
  itemCardRT->SetAnchoredPosition(kCardStart);
  // The chest gets 0.4 s to open. The card is then full size at 0.6 s and at rest at 0.8 s;
  // without a chest, at 0.2 s and 0.4 s.
  const float delay = fromChest ? 0.4f : 0.f;
  TweenAnchoredPosition(*itemCardRT, kCardRest, 0.4f).WithEase(Ease::OutSine).Delay(delay).Unscaled().Play();
  const auto arrived = [this] {
    itemNameText->Object().SetActive(true);
    // A single item has no row after it, so its button comes here; for more, RotateResultCard
    // shows it.
    if (items.size() == 1) ShowCloseButton();
  };
  TweenScale(itemCardRT->Object(), 1.f, 0.2f).Delay(delay).Unscaled().OnComplete(arrived).Play();

  // Needs index below the item count; Bind and PointerDown both check this before they call Play.
  const auto& item = items[index++];
  itemNameText->SetText(item->GetItemName());
  itemNameText->Object().SetActive(false);
  AddCard(CardFor(*item), *getItemCardContainer, item);
}

void GetItemView_Chest::PointerDown(const PointerEvent&) {
  if (items.size() < 2) return;
  if (index < items.size()) return Play();
  // Further presses during or after the row do nothing, so the routine starts once per Bind.
  if (std::exchange(ended, true)) return;
  getItemCardContainer->DestroyChildren();
  getItemResultContainer->DestroyChildren();
  StartRoutine(RotateResultCard());
}

Routine GetItemView_Chest::RotateResultCard() {
  itemNameText->SetText("");
  for (size_t i = 0; i < items.size(); i++) {
    Tween turn = TurnToFront(AddCard(CardFor(*items[i]), *getItemResultContainer, items[i]), -15, 0.1f, Ease::Linear);
    const bool isLast = i + 1 == items.size();
    // The button stays hidden until the last card has turned: with three cards, after about 0.3 s.
    std::move(turn).OnComplete([this, isLast] { closeButton->Object().SetActive(isLast); }).Play();
    co_await RealSeconds{0.1f};
  }
}

void GetItemView_Chest::ShowInfo() { infoTween = TweenAlpha(*itemNameCanvasGroup, 1, 1.2f).Unscaled().Play(); }
void GetItemView_Chest::ShowCloseButton() { closeButton->Object().SetActive(true); }
void GetItemView_Chest::SetItemName(const std::string& name) {
  itemNameText->SetText(StringExtension::TranslateOr("Equipment/" + name + "_Name"));
}

void GetItemView_Chest::CloseView() {
  OnClose.Raise();
  Object().Destroy();
}

void GetItemView_Quick::Bind(GameItems granted) {
  LogInfo("BIND NIW{}", granted.size());
  getItemCardContainer->DestroyChildren();
  for (const auto& item : granted)
    TurnToFront(AddCard(*getItemCardPrefab, *getItemCardContainer, item), -35, 0.2f, Ease::OutBack).Play();
  // The view is only switched off, not destroyed, so cards of the last showing remain until Bind
  // clears them.
  TweenWait(*this, 1).Unscaled().OnComplete([this] { InvokeCloseView(); }).Play();
}

}  // namespace grimvale
