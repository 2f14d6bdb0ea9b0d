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

namespace grimvale {

using engine::Object;
using engine::RectTransform;

namespace {

constexpr int kRewardLayer = 8;
/// Closing one of these would leave the player with no way on.
constexpr std::string_view kStayOnBackKey[] = {"SplashScreen", "GameOverView", "KeyDungeonCompleteView"};

std::string CloneName(std::string_view name) { return std::string(name) + "(Clone)"; }

bool IsAlive(const Object* object) { return object && !object->IsDestroyed(); }

void Fade(RectTransform* root, float alpha) {
  auto* group = root ? root->GetObject().GetComponent<engine::CanvasGroup>() : nullptr;
  if (!group) return;
  KillTweens(*group);
  TweenAlpha(*group, alpha, UIController::fadeDuration).Unscaled().Play();
}

/// Takes the newest living object off a stack.
Object* Pop(std::vector<engine::Ref<Object>>& stack) {
  std::erase_if(stack, [](const Object* object) { return !IsAlive(object); });
  if (stack.empty()) return nullptr;
  Object* top = stack.back();
  stack.pop_back();
  return top;
}

}  // namespace

REGISTER_COMPONENT(UIController);

void CurrencyIconData::Describe(engine::Schema<CurrencyIconData>& schema) {
  schema.Field("currencyType", &CurrencyIconData::currencyType);
  schema.Field("sprite", &CurrencyIconData::sprite);
}

void UIController::Describe(engine::Schema<UIController>& schema) {
  schema.Field("uiReferences", &UIController::uiReferences);
  schema.Field("heroIcons", &UIController::heroIcons);
  schema.Field("currencyIconDatas", &UIController::currencyIconDatas);
  schema.Field("traitRarityFrameColor", &UIController::traitRarityFrameColor);
  schema.Field("generalBlackScreen", &UIController::generalBlackScreen);
  schema.Operation("PressBack", &UIController::PressBack);
  schema.Operation("QueueEnablingUI", &UIController::QueueEnablingUI);
  schema.Operation("ShowGeneralBlackScreen", &UIController::ShowGeneralBlackScreen);
}

bool UIController::CheckInstance() {
  if (!instance) engine::LogError("UIReferences instance is null.");
  return instance;
}

Object* UIController::PopupUI(const Object& prefab, int layer, bool fade) {
  if (!CheckInstance()) return nullptr;
  RectTransform* root = GetRectTransformWithLayer(layer);
  for (int below = 0; fade && below < layer; below++) FadeUI(below);
  Object& popup = instance->GetScene().Instantiate(prefab, root ? &root->GetObject() : nullptr);
  instance->popupStack.emplace_back(&popup);
  OnOpenUI.Raise(popup.Name());
  return &popup;
}

Object* UIController::PopupUI(std::string_view templateName, int layer, bool fade) {
  if (!CheckInstance()) return nullptr;
  if (const Object* prefab = instance->GetScene().GetAssets().FindTemplate(templateName)) return PopupUI(*prefab, layer, fade);
  engine::LogError("There is no pop-up template \"{}\".", templateName);
  return nullptr;
}

void UIController::QueueEnablingUI(Object& view) {
  if (!CheckInstance()) return;
  if (std::ranges::count(instance->uiStack, &view, &engine::Ref<Object>::Get) > 0) {
    return engine::LogError("UIReferences QueueEnablingUI already contains {}", view.Name());
  }
  instance->uiStack.emplace_back(&view);
  view.SetActive(true);
  OnOpenUI.Raise(view.Name());
}

void UIController::PressBack() {
  if (!CheckInstance()) return;
  if (Object* popup = Pop(instance->popupStack)) {
    popup->Destroy();
  } else if (Object* view = Pop(instance->uiStack)) {
    view->SetActive(false);
  }
  for (RectTransform* root : instance->uiReferences) Fade(root, 1);
  OnPressBack.Raise();
}

bool UIController::IsShowing(std::string_view name) {
  const auto holds = [](const Stack& stack, std::string_view wanted) {
    return std::ranges::any_of(stack, [&](const Object* object) { return IsAlive(object) && object->Name() == wanted; });
  };
  return CheckInstance() && (holds(instance->uiStack, name) || holds(instance->popupStack, CloneName(name)));
}

void UIController::Update() {
  if (GetScene().Get<engine::Input>().WasKeyReleased(engine::Key::Escape) && !BackKeyIsHeldOff()) PressBack();
}

bool UIController::BackKeyIsHeldOff() const {
  if (generalBlackScreen && generalBlackScreen->IsActive()) return true;
  const auto top = std::find_if(popupStack.rbegin(), popupStack.rend(), IsAlive);
  return top != popupStack.rend() && std::ranges::count(kStayOnBackKey, (*top)->Name(), CloneName) > 0;
}

RectTransform* UIController::GetRectTransformWithLayer(int layer) {
  if (!CheckInstance()) return nullptr;
  if (layer < 0 || layer >= std::ssize(instance->uiReferences)) {
    engine::LogError("Invalid layer index: {}", layer);
    return nullptr;
  }
  RectTransform* root = instance->GetRectTransform(layer);
  if (!root) engine::LogError("RectTransform at index {} is missing.", layer);
  return root;
}

RectTransform* UIController::GetRectTransform(int layer) const { return uiReferences.at(layer); }

void UIController::FadeUI(int layer) { Fade(GetRectTransformWithLayer(layer), 0); }

void UIController::ShowGeneralBlackScreen(bool show) {
  if (CheckInstance() && instance->generalBlackScreen) instance->generalBlackScreen->SetActive(show);
}

Object* UIController::SpawnRectTrasform(std::string_view path) {
  const Object* prefab = GetScene().GetAssets().FindTemplate(path);
  if (!prefab) throw std::runtime_error(fmt::format("There is no template \"{}\".", path));
  Object& view = GetScene().Instantiate(*prefab, &GetRectTransform(kRewardLayer)->GetObject());
  view.SetLocalScale(engine::Vec3(1.f));
  return &view;
}

void UIController::AddUIToDictionary(std::string_view tag, Object& object) {
  Stack& tagged = UIDictionary[std::string(tag)];
  std::erase_if(tagged, [](const Object* entry) { return !entry; });
  if (std::ranges::count(tagged, &object, &engine::Ref<Object>::Get) == 0) tagged.emplace_back(&object);
}

void UIController::SetUIVisibility(std::string_view tag, bool visible) {
  const auto found = UIDictionary.find(tag);
  if (found == UIDictionary.end()) return;
  // A copy, because an object tags itself again when it is enabled.
  for (Object* object : Stack(found->second)) {
    if (object) object->SetActive(visible);
  }
}

const engine::Gradient& UIController::GetTraitFrameColor(int rarity) { return instance->traitRarityFrameColor.at(rarity); }

const engine::Sprite* UIController::GetCurrencyIcon(CurrencyType currencyType) {
  const auto found = std::ranges::find(instance->currencyIconDatas, currencyType, &CurrencyIconData::currencyType);
  return found != instance->currencyIconDatas.end() ? found->sprite.Get() : nullptr;
}

const engine::Sprite* UIController::GetHeroIcon(int index) {
  return instance && index >= 0 && index < std::ssize(instance->heroIcons) ? instance->heroIcons[index].Get() : nullptr;
}

}  // namespace grimvale
