/*
 * Drives the game clock through ticks, absences, outages and restarts, and checks that elapsed
 * periods are credited once. Timers live in saves that hold a start time and a remaining count,
 * and controllers spawned into the scene turn elapsed time into stamina or uses. After a credit
 * the timer is stamped anew through the server, whose answer may come late or fail, and several
 * tests aim at that gap. Times are in milliseconds, while table periods and the remaining-time
 * calls use seconds.
 */
#include "game/data/saves/CurrencySaveData.h"
#include "game/services/clock/GameTimeUtlity.h"
#include "game/services/clock/GameTimerData.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "game/services/clock/RoutineManager.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

using namespace std::chrono_literals;

struct Clock : GameFixture {
  Clock() {
    tables.SetRows<GameTimerData>(
        R"([{"Key": "Stamina", "Seconds": 10, "CustomCondition": true}, {"Key": "Uses", "Seconds": 10, "MaxCount": 4},
                                      {"Key": "Daily", "Seconds": 10, "MaxCount": 4, "RefillCountToMax": true}])");
  }
  static auto Stamina() { return CurrencySaveData::GetCurrencySave(CurrencyType::Stamina); }
  GameObject& StartRefill() { return Spawn(R"({"CurrencyRefillController": {"KEY": "Stamina", "currencyType": "Stamina"}})"); }

  // As a member initializer this starts the clock before the constructor body fills the timer
  // table.
  GameTimerManager& clock = StartClock();
};

TEST_F(Clock, KeepsPaceWithRealTimeAndKnowsTheCalendar) {
  // Stops scene time, so the 100 seconds below must reach the clock from real time.
  scene.time.scale = 0;
  RunFor(100);
  EXPECT_NEAR(clock.LocalTimeTick(), Server().Now(), 60);
  // The start is noon on January 14th: 12 hours to midnight, four and a half days to the week's
  // end and seventeen and a half to the month's, each less the 100 seconds just run.
  EXPECT_NEAR(clock.SecondsToNextDay(), 12 * 3600 - 100, 1);
  EXPECT_NEAR(clock.SecondsToNextWeek(), 108 * 3600 - 100, 1);
  EXPECT_NEAR(clock.SecondsToNextMonth(), (17 * 24 + 12) * 3600 - 100, 1);
  StayAway(13h);
  EXPECT_NEAR(clock.SecondsToNextDay(), 23 * 3600 - 100, 1);
  EXPECT_TRUE(clock.DayHasPassed(kStartTime));
  EXPECT_FALSE(clock.WeekHasPassed(kStartTime) || clock.MonthHasPassed(kStartTime));

  EXPECT_EQ(clock.GetTimeInDateTimeFormat(0), "January 1st, 00:00:00");
  EXPECT_EQ(clock.GetTimeInDateTimeFormat(kStartTime - 2 * 86'400'000), "January 12th, 12:00:00");
  // At most two units are shown, beginning with the largest, so 90061 seconds lose their minute
  // and second. A zero second part is dropped after minutes, but a zero minute part is kept after
  // hours.
  for (const auto& [seconds, text] :
       {std::pair(-3, "-3s"), {60, "1m "}, {90, "1m 30s"}, {3601, "1h 0m "}, {86400, "1d "}, {90061, "1d 1h "}}) {
    EXPECT_EQ(GameTimeUtlity::SecondToTimeSpanString(seconds), text);
  }
}

TEST_F(Clock, StaminaRefillsAcrossTicksAResumeAndARestart) {
  GameObject& refill = StartRefill();
  Frames(1);
  Stamina()->ChangeAmount(-10);
  RunFor(11.5f);
  // Spending 10 leaves 15, and 11.5 seconds hold one period. With the 35 seconds away, 46.5 have
  // passed, which makes four periods and 19.
  EXPECT_EQ(Stamina()->amount, 16);
  StayAway(35s);
  EXPECT_EQ(Stamina()->amount, 19);

  refill.Destroy();
  Reopen();
  StayAway(1h);
  StartRefill();
  RunFor(0.2f);
  // An hour is worth 360 periods, but the refill stops at the maximum and then removes its timer.
  EXPECT_EQ(Stamina()->amount, CurrencySaveData::StaminaMaxAmount);
  EXPECT_FALSE(GameTimerSaveData::Find("Stamina"));
}

TEST_F(Clock, AFailingRestampPaysItsPeriodOnce) {
  StartRefill();
  Frames(1);
  Stamina()->ChangeAmount(-10);
  RunFor(1);
  Server().SetReachable(false);
  RunFor(16);
  EXPECT_EQ(Stamina()->amount, 16);
  Server().SetReachable(true);
  RunFor(3);
  // About 20 seconds have passed since the spending, yet the period credited during the outage
  // must not be paid again while its new stamp is outstanding.
  EXPECT_EQ(Stamina()->amount, 16);
  // Back in touch at the next try, a few seconds on.
  RunFor(20);
  EXPECT_EQ(Stamina()->amount, 17);
  EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(Clock, ALateRestampPaysItsPeriodsOnce) {
  StartRefill();
  Frames(1);
  Stamina()->ChangeAmount(-10);
  RunFor(1);
  // Ticks and a resume come before the server has answered.
  GameTimerSaveData::Find("Stamina")->SetTime(clock.LocalTimeTick() - 25'000);
  // The timer was set back 25 seconds, which hold two full periods. Two ticks in a row may credit
  // one of them, 15 to 16, and everything that follows may bring the total to 17 but no further.
  clock.OnTicked.Raise();
  clock.OnTicked.Raise();
  EXPECT_EQ(Stamina()->amount, 16);
  clock.OnApplicationResumed.Raise();
  clock.OnTicked.Raise();
  RunFor(3);
  EXPECT_EQ(Stamina()->amount, 17);
}

TEST_F(Clock, UsesComeBackOneAPeriodOrAllAtOnce) {
  for (const char* key : {"Uses", "Daily"}) {
    Finish(clock.CreateNewGameTimerKey(key, FindRow<GameTimerData>(key)));
    GameTimerSaveData::Find(key)->ChangeCountAmount(-3);
    Spawn(fmt::format(R"({{"GameTimerControllerBase": {{"KEY": "{}"}}}})", key));
  }
  RunFor(15);
  // One period has passed: the first timer regains a single use, from 0 to 1, while the second
  // refills completely and is removed. After 37 seconds the first has had three periods and stands
  // at 3.
  EXPECT_EQ(GameTimerSaveData::Find("Uses")->CountRemain, 1);
  EXPECT_FALSE(GameTimerSaveData::Find("Daily"));
  StayAway(20s);
  RunFor(2);
  EXPECT_EQ(GameTimerSaveData::Find("Uses")->CountRemain, 3);
  Reopen();
  Spawn(R"({"GameTimerControllerBase": {"KEY": "Uses"}})");
  Frames(2);
  EXPECT_EQ(GameTimerSaveData::Find("Uses")->CountRemain, 3) << "a restart credited its periods again";

  const Task<> restamp = clock.CreateNewGameTimerKey("Uses", nullptr);
  // The timer is removed while its new stamp is still on the way, and the late answer must not
  // bring it back.
  GameTimerSaveData::Find("Uses")->RemoveTimer();
  Finish(restamp);
  EXPECT_FALSE(GameTimerSaveData::Find("Uses"));
}

TEST_F(Clock, EachRolloverIsAnnouncedOnceEvenWhenItsRestampIsLate) {
  Finish(scene.CreateObject("Routines").AddComponent<RoutineManager>().Initialize());
  Tracked listener;
  std::string heard;
  RoutineManager::OnDayPassed.Subscribe(&listener, [&] {
    heard += "day ";
    // Ticks again from inside the announcement, when the rollover may not be stamped yet. The day
    // must not be announced a second time.
    clock.OnTicked.Raise();
  });
  RoutineManager::OnWeekPassed.Subscribe(&listener, [&] { heard += "week "; });
  RoutineManager::OnMonthPassed.Subscribe(&listener, [&] { heard += "month "; });
  // One hour from noon crosses no midnight. The 72 hours cross three but give one "day", and the
  // twenty days end in February and give one each of day, week and month.
  for (const auto away : {1h, 72h, 24h * 20}) {
    StayAway(away);
    RunFor(3);
  }
  EXPECT_EQ(heard, "day day week month ");
}

}  // namespace
}  // namespace grimvale
