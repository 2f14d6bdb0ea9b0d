#pragma once

#include "engine/animation/tween/Tweens.h"
#include "engine/ui/input/PointerEvent.h"
#include "game/progression/rewards/GetItemHandler.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace grimvale {

class GetItemCard;

/// Shows what was granted. All its motion runs on real time.
class GetItemView : public Component {
 public:
  static void Describe(Schema<GetItemView>& schema);

  virtual void Bind(GameItems granted) = 0;

 protected:
  GetItemCard& AddCard(const GetItemCard& prefab, GameObject& container, std::shared_ptr<GameItem> item);

  Ref<GetItemCard> getItemCardPrefab;
  Ref<GameObject> getItemCardContainer;
};

/// The chest from which the cards jump.
class LuckyChestView : public Component {
 public:
  static void Describe(Schema<LuckyChestView>& schema);

  void OpenChest(std::function<void()> onChestOpened);
  /// The "Open" clip calls this.
  void HandleChestOpenedEvent();

 private:
  Ref<Animator> animator;
  Event<> OnOpen;
  std::function<void()> onChestOpenedCallback;
};

/// One large card at each press, then all of them in a row, and only then the close button.
class GetItemView_Chest : public GetItemView, public IPointerHandler {
 public:
  static void Describe(Schema<GetItemView_Chest>& schema);

  static inline Event<> OnClose;

  void Bind(GameItems granted) override;
  /// Shows the translation of "Equipment/<name>_Name".
  void SetItemName(const std::string& name);
  void CloseView();

 private:
  void Start() override;
  void PointerDown(const PointerEvent& event) override;
  void Play();
  void ShowInfo();
  void ShowCloseButton();
  Routine RotateResultCard();
  const GetItemCard& CardFor(const GameItem& item) const;

  Ref<GetItemCard> getUniqueCard;
  /// Holds the large card, and moves.
  Ref<RectTransform> itemCardRT;
  /// Used while its object is active.
  Ref<LuckyChestView> luckyChest;
  Ref<CanvasGroup> itemNameCanvasGroup;
  Ref<Text> itemNameText;
  Ref<Button> closeButton;
  Ref<GameObject> getItemResultContainer;

  GameItems items;
  size_t index = 0;
  bool ended = false;
  TweenHandle infoTween;
};

/// All cards at once, for a second.
class GetItemView_Quick : public GetItemView {
 public:
  void Bind(GameItems granted) override;
  void InvokeCloseView() { Object().SetActive(false); }
};

}  // namespace grimvale
