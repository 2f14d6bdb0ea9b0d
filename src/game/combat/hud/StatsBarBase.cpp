/*
 * Shows one actor's health, attack, level and name. Init binds the actor and subscribes to its
 * attack stat, so the attack number follows that stat by itself, while health waits for the next
 * SetView. SetView moves the main fill at once and leaves the second fill to a delayed tween. That
 * tween's handle is kept between calls, so that later health changes can redirect it and death or
 * disabling can stop it.
 */
#include "game/combat/hud/StatsBarBase.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/data/tables/CharacterData.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {
namespace {

void ShowNumber(Text* text, int number) {
  if (text) text->SetText(std::to_string(number));
}

}  // namespace

REGISTER_CLASS(StatsBarBase);

void StatsBarBase::Describe(Schema<StatsBarBase>& schema) {
  schema.Field("hpBarBase", &StatsBarBase::hpBarBase);
  schema.Field("hpBarFill", &StatsBarBase::hpBarFill);
  schema.Field("delayedHpBarFill", &StatsBarBase::delayedHpBarFill);
  schema.Field("hpText", &StatsBarBase::hpText);
  schema.Field("damageText", &StatsBarBase::damageText);
  schema.Field("levelText", &StatsBarBase::levelText);
  schema.Field("nameText", &StatsBarBase::nameText);
  schema.Field("delayedStartDelay", &StatsBarBase::delayedStartDelay);
  schema.Field("delayedCatchupDuration", &StatsBarBase::delayedCatchupDuration);
  schema.Field("delayedEase", &StatsBarBase::delayedEase);
  schema.Operation("SetVisibility", &StatsBarBase::SetVisibility);
}

void StatsBarBase::Init(GameActor* actor) {
  // Has to run before m_gameActor is replaced, because it unregisters from the actor still held
  // there. Otherwise the previous actor's attack would go on driving this bar.
  StopWatchingAttack();
  m_gameActor = actor;
  actor->GetStat(StringConst::Attack).Register(this, &StatsBarBase::RefreshAttackValue);
  const CharacterActor* character = actor->AsCharacter();
  const CharacterData* row = character ? character->GetCharacterData() : nullptr;
  if (row && row->Unique && nameText) {
    nameText->Object().SetActive(true);
    nameText->SetText(StringExtension::Translate("Character/" + row->Key));
  }
  ShowNumber(levelText, actor->level);
}

void StatsBarBase::SetView() {
  if (!m_gameActor) return;
  const int health = m_gameActor->Final(StringConst::Health), most = m_gameActor->Final(StringConst::MaxHealth);
  // Health 30 of 120 gives 0.25. A maximum of 0 gives an empty bar instead of a division by zero.
  const float share = most > 0 ? static_cast<float>(health) / static_cast<float>(most) : 0.f;
  RefreshAttackValue();
  ShowNumber(hpText, std::max(health, 0));
  ShowNumber(levelText, m_gameActor->level);
  hpBarFill->SetFillAmount(share);
  // At zero health the second fill empties without the pause. The tween is killed first, or it
  // would write its own value over the 0.
  if (health <= 0) {
    delayedHpTweener.Kill();
    delayedHpBarFill->SetFillAmount(0);
  } else if (m_gameActor->Object().IsActive() && Object().IsActive()) {
    CatchUp(share);
  }
}

void StatsBarBase::CatchUp(float share) {
  // A tween that is still active only gets a new end value, so two tweens never compete for the
  // same fill.
  if (delayedHpTweener.IsActive()) return delayedHpTweener.ChangeEndValue(share);
  delayedHpTweener =
      TweenFill(*delayedHpBarFill, share, delayedCatchupDuration).Delay(delayedStartDelay).WithEase(delayedEase).Play();
}

void StatsBarBase::RefreshAttackValue() {
  if (m_gameActor) ShowNumber(damageText, m_gameActor->Final(StringConst::Attack));
}

void StatsBarBase::SetVisibility(bool visible) { hpBarBase->SetActive(visible); }
void StatsBarBase::SetHpBarColor(Color color) { hpBarFill->SetColor(color); }
void StatsBarBase::Disabled() { delayedHpTweener.Kill(); }

void StatsBarBase::StopWatchingAttack() {
  if (!m_gameActor || !m_gameActor->GetCombatUnit()) return;
  m_gameActor->GetStat(StringConst::Attack).UnRegister(this, &StatsBarBase::RefreshAttackValue);
}

}  // namespace grimvale
