/*
 * Turns a hint key or a currency into translated text and shows it in a toast made from a
 * template; the static entry points reach the manager through the shared instance that Created
 * sets.
 */
#include "game/interface/hints/HintViewManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/data/saves/CurrencyType.h"
#include "game/interface/hints/HintMessage.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {
namespace {

// Waits in real time, so a pause does not keep the toast alive; 1.5 seconds outlast the one second
// of its animation. The reference is tested after the wait because the toast may have been
// destroyed meanwhile.
Routine DestroyLater(Ref<GameObject> toast) {
  co_await RealSeconds(1.5f);
  if (toast) toast->Destroy();
}

}  // namespace

REGISTER_CLASS(HintViewManager);

void HintViewManager::Describe(Schema<HintViewManager>& schema) {
  schema.Field("hintMessagePrefab", &HintViewManager::hintMessagePrefab);
}

void HintViewManager::PlayMessage(const std::string& key) {
  if (instance) instance->Show(StringExtension::TranslateOr(TranslationHintMessage + key, key));
}

void HintViewManager::PlayNotEnoughCurrency(CurrencyType currencyType) {
  if (!instance) return;
  // No fallback is given here, so a missing translation leaves its half of the sentence empty.
  instance->Show(StringExtension::TranslateOr(std::string(TranslationHintMessage) + "NotEnough") + " " +
                 StringExtension::TranslateOr(GameItemNamePrefix + std::string(EnumName(currencyType))));
}

void HintViewManager::Show(const std::string& text) {
  GameObject& toast = GetScene().Instantiate(hintMessagePrefab->Object(), &Object());
  toast.GetComponent<HintMessage>()->SetMessage(text);
  StartRoutine(DestroyLater(&toast));
}

}  // namespace grimvale
