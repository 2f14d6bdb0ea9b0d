/*
 * Drives a statue whose button first unlocks a hero and then, on a later click, changes to him.
 * Ownership and selection are read from the save data on each use, not stored here. Entering the
 * trigger, a change of currency and an unlock all refresh the button, while a newly built hero
 * refreshes the figure. For a login condition the refresh also counts the days, which means
 * waiting for the server's time.
 */
#include "engine/physics/Collider.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/text/StringConst.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/interface/text/StringExtension.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/props/InteractiveButton.h"
#include "game/world/props/InteractiveProp.h"

namespace grimvale {
namespace {

// Indexed by heroID, so the order matters. The names also form text keys and sprite names: ID 2
// gives "InteractiveButton_IceMage" and "Hero_IceMage".
constexpr std::array kHeroNames{"Gunslinger", "Berserker", "IceMage", "Druid", "ShieldHero"};

}  // namespace

NAMED_ENUM(HeroUnlockCondition, None, Gold, Gems, DaysLogin);

/// A hero's statue: unlocks him by its condition, and then changes to him.
class InteractiveProp_ChangeHero : public InteractiveProp {
 public:
  static void Describe(Schema<InteractiveProp_ChangeHero>& schema) {
    schema.Extends<InteractiveProp>();
    schema.Field("heroUnlockCondition", &InteractiveProp_ChangeHero::heroUnlockCondition);
    schema.Field("UnlockValue", &InteractiveProp_ChangeHero::UnlockValue);
    schema.Field("heroID", &InteractiveProp_ChangeHero::heroID);
    schema.Field("heroView", &InteractiveProp_ChangeHero::heroView);
  }

  void TriggerEntered(Collider& other) override {
    // The hero being played gets no offer to change to himself.
    if (!IsSelected()) {
      RefreshInteractiveButton();
      InteractiveProp::TriggerEntered(other);
    }
    auto* button = dynamic_cast<InteractiveButton_ChangeHero*>(clonedInteractiveButton.Get());
    // The preview is for heroes not yet owned. The call also passes the ID that the video click
    // will use.
    if (button && other.Object().tag == "Player") button->SetVideoButtonActive(!IsOwned(), heroID);
  }

 private:
  using enum HeroUnlockCondition;

  // Having a save entry is what makes a hero owned; no separate flag is read.
  bool IsOwned() const { return HeroSaveData::GetHeroSaveData(heroID) != nullptr; }
  bool IsSelected() const { return PlayerSaveData::GetPlayerSaveData()->SelectedHero == heroID; }
  // Text that is not a number counts as 0, which Validate rejects for conditions other than None.
  int Price() const { return ParseInt(UnlockValue).value_or(0); }
  // The timer is keyed by the hero's ID as text, and is null until counting has begun.
  std::shared_ptr<GameTimerSaveData> Days() const { return GameTimerSaveData::Find(std::to_string(heroID)); }
  bool IsNewDay() const {
    // A finished count never has a new day, so it cannot drop below 0 through CountDay.
    return Days() && Days()->CountRemain > 0 && GameTimerManager::Instance->DayHasPassed(Days()->SavedTime);
  }

  void Validate(const Json& fields, Reader&) override {
    // With five names the valid IDs are 0 to 4.
    if (heroID < 0 || heroID >= std::ssize(kHeroNames)) fields.Fail("there is no such hero");
    if (heroUnlockCondition != None && Price() < 1) fields.Fail("UnlockValue must be a whole number of at least 1");
  }

  void Enabled() override {
    Listen(LevelManager::OnHeroBuilt, &InteractiveProp_ChangeHero::RefreshView);
    // Gold gained or spent elsewhere can change the colour of the price.
    Listen(CurrencySaveData::OnAmountChanged, &InteractiveProp_ChangeHero::RefreshInteractiveButton);
  }

  void Start() override {
    InteractiveProp::Start();
    RefreshView();
    RefreshInteractiveButton();
  }

  void RefreshView() { heroView->SetActive(!IsSelected()); }

  // `triggered` is left alone, unlike in the base version, because the statue must work again: one
  // click unlocks the hero and another changes to him.
  void DoInteraction() override {
    if (IsOwned()) {
      clonedInteractiveButton->Object().SetActive(false);
      // The button is hidden first, since the hero is about to be the selected one.
      LevelManager::instance->ChangeHero(heroID);
    } else if (heroUnlockCondition == None ||
               (heroUnlockCondition == Gold && CurrencySaveData::TryPay(CurrencyType::Gold, Price()))) {
      // TryPay stands last in the test above, so gold is taken for the Gold condition alone and
      // the unlock follows at once.
      HeroSaveData::UnlockHero(heroID);
      RefreshInteractiveButton();
    } else if (heroUnlockCondition == DaysLogin && Days() && Days()->CountRemain > 0) {
      HintViewManager::PlayMessage(fmt::format("Login for {} more days.", Days()->CountRemain));
    }
  }

  // Callers start this without waiting for it, so several runs can be under way together.
  Task<> RefreshInteractiveButton() {
    if (!clonedInteractiveButton) co_return;
    clonedInteractiveButton->SetActionText(StringExtension::Translate(fmt::format("InteractiveButton_{}", kHeroNames[heroID])));
    clonedInteractiveButton->SetImage(GetScene().GetAssets().Find<Sprite>(fmt::format("Hero_{}", kHeroNames[heroID])));
    if (!IsOwned() && heroUnlockCondition == DaysLogin) co_await CountDay();
    // The button may be destroyed during the wait, and CountDay may have unlocked the hero, so
    // both are looked up afresh. An owned hero shows no cost.
    if (clonedInteractiveButton) clonedInteractiveButton->SetCost(IsOwned() ? "" : CostText());
  }

  // Refreshes overlap, so whatever was true before a wait is tested again after it.
  Task<> CountDay() {
    // While the counted day still runs there is nothing to do, and the server is not asked for its
    // time.
    if (Days() && !IsNewDay()) co_return;
    const int64_t now = co_await GameTimerManager::GetServerTimestamp();
    if (!Days()) {
      const auto days = std::make_shared<GameTimerSaveData>();
      days->KEY = std::to_string(heroID);
      // With an UnlockValue of 3 the count starts at 3 and goes to 2, 1 and 0 on three later days;
      // the hero unlocks at 0. The first day takes nothing off.
      days->CountRemain = Price();
      days->SetTime(now);
    } else if (IsNewDay()) {
      // Moving the saved time to now means that a gap of several days still takes off one.
      Days()->SetTime(now);
      Days()->ChangeCountAmount(-1);
      if (Days()->CountRemain <= 0) HeroSaveData::UnlockHero(heroID);
    }
  }

  // Gems shows the plain value, and Gold turns red when the player cannot afford it. For days, the
  // text shows what is left in the timer rather than UnlockValue, and is empty before the timer
  // exists or once it has run out.
  std::string CostText() const {
    using Text = StringExtension;
    if (heroUnlockCondition == Gems) return StringConst::GemIcon + UnlockValue;
    if (heroUnlockCondition == Gold) {
      return StringConst::GoldIcon +
             Text::ColorChanged(UnlockValue, CurrencySaveData::CanAfford(CurrencyType::Gold, Price()) ? Text::White : Text::Red);
    }
    if (heroUnlockCondition == None || !Days() || Days()->CountRemain <= 0) return "";
    const std::string days = Text::SizeChange(Text::ColorChanged(std::to_string(Days()->CountRemain), Text::Yellow), 50);
    return Text::Format(Text::Translate("UnlockHero_DaysLogin"), {days});
  }

  /// Gems shows its price but cannot be paid.
  HeroUnlockCondition heroUnlockCondition = None;
  /// The price, or the number of days.
  std::string UnlockValue;
  // Also the key of the hero's save entry and, as text, of his login timer.
  int heroID = 0;
  /// His figure, which is away while he is played.
  Ref<GameObject> heroView;
};

REGISTER_CLASS(InteractiveProp_ChangeHero);

}  // namespace grimvale
