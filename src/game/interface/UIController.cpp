/*
 * Opens and closes screens on numbered layers. Pop-ups are made from templates and go on
 * popupStack; views that live in the scene go on uiStack and are only switched on and off.
 * PressBack takes from popupStack first, so a view stays until the pop-ups are gone, and then
 * fades every layer in again. Static calls such as PopupUI work through instance, and only log an
 * error while it is null. OnOpenUI and OnPressBack tell listeners of the change.
 */
#include "game/interface/UIController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/input/Input.h"
#include "game/data/saves/CurrencyType.h"
#include "game/services/TemplateNames.h"

namespace grimvale {

namespace {

constexpr int kRewardLayer = 8;
/// Closing one of these would leave the player with no way on.
constexpr std::string_view kStayOnBackKey[] = {"SplashScreen", named::GameOverView, named::KeyDungeonCompleteView};

// The form in which pop-ups are looked up: "SplashScreen" becomes "SplashScreen(Clone)".
std::string CloneName(std::string_view name) { return std::string(name) + "(Clone)"; }

bool IsAlive(const GameObject* object) { return object && !object->IsDestroyed(); }

void Fade(RectTransform* root, float alpha) {
  // A missing root, or one without a canvas group, is left as it is.
  auto* group = root ? root->Object().GetComponent<CanvasGroup>() : nullptr;
  if (!group) return;
  // An older fade must stop first, or two tweens would pull the same alpha different ways.
  KillTweens(*group);
  // Unscaled, because a pausing pop-up sets the time scale to 0 and the fade would stand still.
  TweenAlpha(*group, alpha, UIController::fadeDuration).Unscaled().Play();
}

/// Takes the newest living object off a stack.
GameObject* Pop(std::vector<Ref<GameObject>>& stack) {
  // Objects destroyed by other code are dropped first, so a press of back is not spent on them.
  // With A below a destroyed B, A is returned.
  std::erase_if(stack, [](const GameObject* object) { return !IsAlive(object); });
  if (stack.empty()) return nullptr;
  GameObject* top = stack.back();
  stack.pop_back();
  return top;
}

}  // namespace

REGISTER_CLASS(UIController);

void CurrencyIconData::Describe(Schema<CurrencyIconData>& schema) {
  schema.Field("currencyType", &CurrencyIconData::currencyType);
  schema.Field("sprite", &CurrencyIconData::sprite);
}

void UIController::Describe(Schema<UIController>& schema) {
  schema.Field("uiReferences", &UIController::uiReferences);
  schema.Field("heroIcons", &UIController::heroIcons);
  schema.Field("currencyIconDatas", &UIController::currencyIconDatas);
  schema.Field("traitRarityFrameColor", &UIController::traitRarityFrameColor);
  schema.Field("generalBlackScreen", &UIController::generalBlackScreen);
  schema.Instance(instance);
  schema.Operation("PressBack", &UIController::PressBack);
  schema.Operation("QueueEnablingUI", &UIController::QueueEnablingUI);
  schema.Operation("ShowGeneralBlackScreen", &UIController::ShowGeneralBlackScreen);
}

bool UIController::CheckInstance() {
  if (!instance) LogError("UIReferences instance is null.");
  return instance;
}

GameObject* UIController::PopupUI(const GameObject& prefab, int layer, bool fade) {
  if (!CheckInstance()) return nullptr;
  RectTransform* root = GetRectTransformWithLayer(layer);
  // Opening on layer 3 with fade set fades layers 0, 1 and 2.
  for (int below = 0; fade && below < layer; below++) FadeUI(below);
  // An invalid layer is logged, and the pop-up is made without a parent.
  GameObject& popup = instance->GetScene().Instantiate(prefab, root ? &root->Object() : nullptr);
  instance->popupStack.emplace_back(&popup);
  OnOpenUI.Raise(popup.name);
  return &popup;
}

GameObject* UIController::PopupUI(std::string_view templateName, int layer, bool fade) {
  if (!CheckInstance()) return nullptr;
  if (const GameObject* prefab = instance->GetScene().GetAssets().FindTemplate(templateName))
    return PopupUI(*prefab, layer, fade);
  LogError("There is no pop-up template \"{}\".", templateName);
  return nullptr;
}

void UIController::QueueEnablingUI(GameObject& view) {
  if (!CheckInstance()) return;
  // A view may be on the stack only once; a second request is logged and does not activate it.
  if (std::ranges::count(instance->uiStack, &view, &Ref<GameObject>::Get) > 0) {
    return LogError("UIReferences QueueEnablingUI already contains {}", view.name);
  }
  instance->uiStack.emplace_back(&view);
  view.SetActive(true);
  OnOpenUI.Raise(view.name);
}

void UIController::PressBack() {
  if (!CheckInstance()) return;
  if (GameObject* popup = Pop(instance->popupStack)) {
    popup->Destroy();
  } else if (GameObject* view = Pop(instance->uiStack)) {
    view->SetActive(false);
  }
  // Runs for every layer, also those that were not faded, and also when nothing was open.
  for (RectTransform* root : instance->uiReferences) Fade(root, 1);
  OnPressBack.Raise();
}

bool UIController::IsShowing(std::string_view name) {
  const auto holds = [](const Stack& stack, std::string_view wanted) {
    return std::ranges::any_of(stack, [&](const GameObject* object) { return IsAlive(object) && object->name == wanted; });
  };
  // Views are searched by their plain name, pop-ups by the clone form.
  return CheckInstance() && (holds(instance->uiStack, name) || holds(instance->popupStack, CloneName(name)));
}

void UIController::Update() {
  if (GetScene().Get<Input>().WasKeyReleased(Key::Escape) && !BackKeyIsHeldOff()) PressBack();
}

bool UIController::BackKeyIsHeldOff() const {
  // Only the Escape key is held off; a direct PressBack still closes the top pop-up.
  if (generalBlackScreen && generalBlackScreen->IsActiveSelf()) return true;
  const auto top = std::find_if(popupStack.rbegin(), popupStack.rend(), IsAlive);
  return top != popupStack.rend() && std::ranges::count(kStayOnBackKey, (*top)->name, CloneName) > 0;
}

RectTransform* UIController::GetRectTransformWithLayer(int layer) {
  if (!CheckInstance()) return nullptr;
  if (layer < 0 || layer >= std::ssize(instance->uiReferences)) {
    LogError("Invalid layer index: {}", layer);
    return nullptr;
  }
  RectTransform* root = instance->GetRectTransform(layer);
  if (!root) LogError("RectTransform at index {} is missing.", layer);
  return root;
}

// Throws for an index out of range, unlike GetRectTransformWithLayer, which logs and returns null.
RectTransform* UIController::GetRectTransform(int layer) const { return uiReferences.at(layer); }

void UIController::FadeUI(int layer) { Fade(GetRectTransformWithLayer(layer), 0); }

void UIController::ShowGeneralBlackScreen(bool show) {
  if (CheckInstance() && instance->generalBlackScreen) instance->generalBlackScreen->SetActive(show);
}

GameObject* UIController::SpawnRectTrasform(std::string_view path) {
  const GameObject* prefab = GetScene().GetAssets().FindTemplate(path);
  if (!prefab) throw std::runtime_error(fmt::format("There is no template \"{}\".", path));
  // Needs at least nine layer roots, because kRewardLayer is 8.
  GameObject& view = GetScene().Instantiate(*prefab, &GetRectTransform(kRewardLayer)->Object());
  view.SetLocalScale(Vec3(1.f));
  return &view;
}

void UIController::AddUIToDictionary(std::string_view tag, GameObject& object) {
  Stack& tagged = UIDictionary[std::string(tag)];
  // The dictionary is static and outlasts a controller, so entries whose object is gone are
  // cleared here.
  std::erase_if(tagged, [](const GameObject* entry) { return !entry; });
  if (std::ranges::count(tagged, &object, &Ref<GameObject>::Get) == 0) tagged.emplace_back(&object);
}

void UIController::SetUIVisibility(std::string_view tag, bool visible) {
  const auto found = UIDictionary.find(tag);
  if (found == UIDictionary.end()) return;
  // A copy, because an object tags itself again when it is enabled.
  for (GameObject* object : Stack(found->second)) {
    if (object) object->SetActive(visible);
  }
}

// Needs a controller and a rarity within the list; at throws for one outside.
const Gradient& UIController::GetTraitFrameColor(int rarity) { return instance->traitRarityFrameColor.at(rarity); }

const Sprite* UIController::GetCurrencyIcon(CurrencyType currencyType) {
  const auto found = std::ranges::find(instance->currencyIconDatas, currencyType, &CurrencyIconData::currencyType);
  // Null for a currency without an entry; the first match wins.
  return found != instance->currencyIconDatas.end() ? found->sprite : nullptr;
}

const Sprite* UIController::GetHeroIcon(int index) {
  return instance && index >= 0 && index < std::ssize(instance->heroIcons) ? instance->heroIcons[index] : nullptr;
}

}  // namespace grimvale
