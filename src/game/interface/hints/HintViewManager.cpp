#include "game/interface/hints/HintViewManager.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/text/Translations.h"
#include "game/data/saves/CurrencyType.h"
#include "game/interface/hints/HintMessage.h"

namespace grimvale {
namespace {

std::string TranslationOr(const engine::Component& asker, const std::string& term, const std::string& fallback) {
  const std::string* text = asker.GetScene().GetAssets().GetTranslations().Find(term);
  return text ? *text : fallback;
}

engine::Routine DestroyLater(engine::Ref<engine::Object> toast) {
  co_await engine::RealSeconds(1.5f);
  if (toast) toast->Destroy();
}

}  // namespace

REGISTER_COMPONENT(HintViewManager);

void HintViewManager::Describe(engine::Schema<HintViewManager>& schema) {
  schema.Field("hintMessagePrefab", &HintViewManager::hintMessagePrefab);
}

void HintViewManager::PlayMessage(const std::string& key) {
  if (instance) instance->Show(TranslationOr(*instance, TranslationHintMessage + key, key));
}

void HintViewManager::PlayNotEnoughCurrency(CurrencyType currencyType) {
  if (!instance) return;
  instance->Show(TranslationOr(*instance, std::string(TranslationHintMessage) + "NotEnough", "") + " " +
                 TranslationOr(*instance, GameItemNamePrefix + engine::EnumName(currencyType), ""));
}

void HintViewManager::Show(const std::string& text) {
  engine::Object& toast = GetScene().Instantiate(hintMessagePrefab->GetObject(), &GetObject());
  toast.GetComponent<HintMessage>()->SetMessage(text);
  StartRoutine(DestroyLater(&toast));
}

}  // namespace grimvale
