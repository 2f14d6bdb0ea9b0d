#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Gradient.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace grimvale {

class GameItem;
class GetItemView;

enum class CurrencyType;

struct CurrencyIconData {
  static void Describe(Schema<CurrencyIconData>& schema);

  CurrencyType currencyType{};
  const Sprite* sprite = nullptr;
};

/// Owns the numbered layers that every screen is placed on, and the two stacks that the back key empties.
class UIController : public Component {
 public:
  static constexpr float fadeDuration = 0.25f;

  static void Describe(Schema<UIController>& schema);

  /// Makes a pop-up on a layer, optionally fading out the layers below. Nothing when there is no controller.
  static GameObject* PopupUI(const GameObject& prefab, int layer, bool fade = false);
  /// The same for the template of that name; a missing one is an error.
  static GameObject* PopupUI(std::string_view templateName, int layer, bool fade = false);
  /// Activates a view that stays in the scene, so that going back deactivates it.
  static void QueueEnablingUI(GameObject& view);
  /// Closes the newest pop-up, or else the newest view, and brings every layer back.
  static void PressBack();
  /// Whether a view of that name, or a pop-up from the template of that name, is open.
  static bool IsShowing(std::string_view name);

  /// The layer's root, or nothing after logging why.
  static RectTransform* GetRectTransformWithLayer(int layer);
  RectTransform* GetRectTransform(int layer) const;
  static void FadeUI(int layer);
  /// Shows or hides the blocker that swallows input while the game waits.
  static void ShowGeneralBlackScreen(bool show);
  /// Places a template on the reward layer, on no stack.
  GameObject* SpawnRectTrasform(std::string_view path);
  /// The same, for a reward view.
  static GetItemView* SpawnItemView(std::string_view path);

  static void AddUIToDictionary(std::string_view tag, GameObject& object);
  static void SetUIVisibility(std::string_view tag, bool visible);

  static const Gradient& GetTraitFrameColor(int rarity);
  static const Sprite* GetCurrencyIcon(CurrencyType currencyType);
  static const Sprite* GetHeroIcon(int index);

  void Initialize() { instance = this; }

  static inline Ref<UIController> instance;
  /// Carries the opened object's name.
  static inline Event<const std::string&> OnOpenUI;
  static inline Event<> OnPressBack;

 private:
  using Stack = std::vector<Ref<GameObject>>;

  void Created() override { Initialize(); }
  void Enabled() override;
  void SetGetItemView(const std::vector<std::shared_ptr<GameItem>>& items, int viewIndex);
  void Disabled() override { uiStack.clear(); }
  void Update() override;

  static bool CheckInstance();
  bool BackKeyIsHeldOff() const;

  /// The layer roots, from 0. Those with a canvas group take part in fades.
  std::vector<Ref<RectTransform>> uiReferences;
  /// By hero index.
  std::vector<const Sprite*> heroIcons;
  std::vector<CurrencyIconData> currencyIconDatas;
  /// By rarity.
  std::vector<Gradient> traitRarityFrameColor;
  /// The blocker.
  Ref<GameObject> generalBlackScreen;

  Stack uiStack, popupStack;
  static inline StringMap<Stack> UIDictionary;
};

}  // namespace grimvale
