#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Gradient.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace grimvale {

enum class CurrencyType;

struct CurrencyIconData {
  static void Describe(engine::Schema<CurrencyIconData>& schema);

  CurrencyType currencyType{};
  engine::Ref<const engine::Sprite> sprite;
};

/// Owns the numbered layers that every screen is placed on, and the two stacks that the back key empties.
class UIController : public engine::Component {
 public:
  static constexpr float fadeDuration = 0.25f;

  static void Describe(engine::Schema<UIController>& schema);

  /// Makes a pop-up on a layer, optionally fading out the layers below. Nothing when there is no controller.
  static engine::Object* PopupUI(const engine::Object& prefab, int layer, bool fade = false);
  /// The same for the template of that name; a missing one is an error.
  static engine::Object* PopupUI(std::string_view templateName, int layer, bool fade = false);
  /// Activates a view that stays in the scene, so that going back deactivates it.
  static void QueueEnablingUI(engine::Object& view);
  /// Closes the newest pop-up, or else the newest view, and brings every layer back.
  static void PressBack();
  /// Whether a view of that name, or a pop-up from the template of that name, is open.
  static bool IsShowing(std::string_view name);

  /// The layer's root, or nothing after logging why.
  static engine::RectTransform* GetRectTransformWithLayer(int layer);
  engine::RectTransform* GetRectTransform(int layer) const;
  static void FadeUI(int layer);
  /// Shows or hides the blocker that swallows input while the game waits.
  static void ShowGeneralBlackScreen(bool show);
  /// Places a template on the reward layer, on no stack.
  engine::Object* SpawnRectTrasform(std::string_view path);

  static void AddUIToDictionary(std::string_view tag, engine::Object& object);
  static void SetUIVisibility(std::string_view tag, bool visible);

  static const engine::Gradient& GetTraitFrameColor(int rarity);
  static const engine::Sprite* GetCurrencyIcon(CurrencyType currencyType);
  static const engine::Sprite* GetHeroIcon(int index);

  void Initialize() { instance = this; }

  static inline engine::Ref<UIController> instance;
  /// Carries the opened object's name.
  static inline engine::Event<const std::string&> OnOpenUI;
  static inline engine::Event<> OnPressBack;

 private:
  using Stack = std::vector<engine::Ref<engine::Object>>;

  void Created() override { Initialize(); }
  void Disabled() override { uiStack.clear(); }
  void Update() override;

  static bool CheckInstance();
  bool BackKeyIsHeldOff() const;

  /// The layer roots, from 0. Those with a canvas group take part in fades.
  std::vector<engine::Ref<engine::RectTransform>> uiReferences;
  /// By hero index.
  std::vector<engine::Ref<const engine::Sprite>> heroIcons;
  std::vector<CurrencyIconData> currencyIconDatas;
  /// By rarity.
  std::vector<engine::Gradient> traitRarityFrameColor;
  /// The blocker.
  engine::Ref<engine::Object> generalBlackScreen;

  Stack uiStack, popupStack;
  static inline engine::StringMap<Stack> UIDictionary;
};

}  // namespace grimvale
