/*
 * Loads records with extreme or out-of-range values and checks what the game makes of them. Each
 * row gives a stored path, raw JSON, part of the expected warning and a closing check. The test
 * body writes the record, reopens the save, confirms that the stored tree is untouched, compares
 * the log, and runs the check last, since that may change the record. Corrections thus exist only
 * in memory after loading, while values in range must pass without a warning. Many checks go on to
 * apply huge amounts, because a value at its limit must not wrap around.
 */
#include "game/data/DataFixture.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/EndGameSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/saves/TutorialSaveData.h"
#include "game/equipment/inventory/InventoryControllerBase.h"
#include "game/services/clock/GameTimerSaveData.h"

namespace grimvale {
namespace {

using engine::Json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int64_t kMost64 = std::numeric_limits<int64_t>::max();
constexpr int kMost = std::numeric_limits<int>::max();

/// A record as a damaged or doctored save holds it, and what the game makes of it.
struct StoredValue {
  const char* name;
  // The path is the record's folder and key, and the warning must quote it. The JSON holds just
  // the fields a row cares about, so loading has to accept records with the rest left out.
  std::string path, json;
  /// A part of the warning that loading logs; empty when the value is in range.
  std::string warning;
  /// Looks at the loaded record, then changes it as play would.
  std::function<void()> check;
};

void PrintTo(const StoredValue& row, std::ostream* out) { *out << row.name; }

struct SaveRanges : DataFixture, testing::WithParamInterface<StoredValue> {};

TEST_P(SaveRanges, LoadsWithinRangeWarnsWithTheRecordAndWritesNothing) {
  const StoredValue& row = GetParam();
  // Puts the JSON into storage directly, because the game's own operations would not produce most
  // of these values.
  WriteStored(row.path, row.json);
  const Json stored = StoredTree();

  Reopen();
  // Compared before the check runs: a correction written back during loading would show here, and
  // later changes by the row can't disturb the comparison.
  EXPECT_EQ(StoredTree(), stored);
  if (row.warning.empty()) {
    // Demands an empty log, so a row in range fails on a warning about any record, not just its
    // own.
    EXPECT_THAT(log.warnings, IsEmpty());
  } else {
    // One matching warning is enough. Rows with several bad fields name only one of them here and
    // cover the others in their check.
    EXPECT_THAT(log.warnings, Contains(AllOf(HasSubstr(row.path), HasSubstr(row.warning))));
  }
  row.check();
}

std::shared_ptr<PlayerSaveData> Player() { return PlayerSaveData::GetPlayerSaveData(); }
std::shared_ptr<HeroSaveData> Hero() { return HeroSaveData::Find(0); }
// The key is the last part of the path used by the TetrisEquipments rows, so the two must be
// changed together.
std::shared_ptr<TetrisEquipmentSaveData> Worn() { return SaveHandler::Instance()->GetWithKey<TetrisEquipmentSaveData>("worn"); }

INSTANTIATE_TEST_SUITE_P(
    EdgeValues, SaveRanges,
    testing::Values(
        StoredValue{"WalletAtTheTop", "Currency/Gold", R"({"amount": 9223372036854775807})", "",
                    [] {
                      const auto gold = DataFixture::Wallet(CurrencyType::Gold);
                      // There is no room above the largest 64-bit value, so the 250 is dropped.
                      // Taking the same maximum away then lands on exactly 0.
                      gold->ChangeAmount(250);
                      EXPECT_EQ(gold->amount, kMost64);
                      gold->ChangeAmount(-kMost64);
                      EXPECT_EQ(gold->amount, 0);
                    }},
        StoredValue{"WalletBelowTheTop", "Currency/Gem", R"({"amount": 9223372036854775806})", "",
                    [] {
                      const auto gems = DataFixture::Wallet(CurrencyType::Gem);
                      // Only 1 more fits, yet nearly the whole range is added; the amount must
                      // fill up to the limit instead of refusing the change or wrapping.
                      gems->ChangeAmount(kMost64);
                      EXPECT_EQ(gems->amount, kMost64);
                    }},
        StoredValue{"WalletAtTheBottom", "Currency/Gold", R"({"amount": -9223372036854775808})", "amount -9223372036854775808",
                    [] {
                      const auto gold = DataFixture::Wallet(CurrencyType::Gold);
                      EXPECT_EQ(gold->amount, 0);
                      // The lowest 64-bit value has no positive counterpart, so code that negates
                      // the change before comparing would overflow. The wallet has to stay at 0.
                      gold->ChangeAmount(std::numeric_limits<int64_t>::min());
                      EXPECT_EQ(gold->amount, 0);
                    }},
        StoredValue{"NegativeWallet", "Currency/WeaponMaterial", R"({"amount": -40})", "amount -40",
                    [] { EXPECT_EQ(DataFixture::Wallet(CurrencyType::WeaponMaterial)->amount, 0); }},
        StoredValue{"NegativeRuneStack", "Runes/5", R"({"amount": -3})", "amount -3",
                    [] { EXPECT_EQ(RuneSaveData::GetOrCreateRuneSaveData(5)->amount, 0); }},
        StoredValue{"RuneStackAtTheTop", "Runes/5", R"({"amount": 9223372036854775807})", "",
                    [] {
                      const auto stack = RuneSaveData::GetOrCreateRuneSaveData(5);
                      stack->ChangeAmount(kMost);
                      // Deducting a negative amount is an addition, so this path needs the same
                      // upper limit as ChangeAmount.
                      stack->DeductAmountWithNoSave(-kMost);
                      EXPECT_EQ(stack->amount, kMost64);
                    }},
        StoredValue{"BagExtendedPastItsPrice", "PlayerSave/Player", R"({"InventorySpaceLevel": 2147483647})",
                    "InventorySpaceLevel 2147483647",
                    [] {
                      EXPECT_EQ(Player()->InventorySpaceLevel, PlayerSaveData::MaxInventorySpaceLevel);
                      // Already at the highest level, so another extension must change nothing.
                      Player()->AddInventorySpace();
                      EXPECT_EQ(Player()->InventorySpaceLevel, PlayerSaveData::MaxInventorySpaceLevel);
                      // Cost and size are computed from the level; a level that was not cut back
                      // could overflow them into zero or negative results.
                      EXPECT_GT(InventoryControllerBase::GetInventoryPurchaseCost(), 0);
                      EXPECT_GT(InventoryControllerBase::GetTetrisInventorySize(), 0);
                    }},
        StoredValue{"PlayerBelowZero", "PlayerSave/Player",
                    R"({"currentLevel": -3, "currentExperience": -1, "HeroHealth": -5, "SelectedHero": 7, "ReviveCount": -2})",
                    "HeroHealth -5",
                    [] {
                      const auto player = Player();
                      EXPECT_EQ(player->currentLevel, 0);
                      EXPECT_EQ(player->currentExperience, 0);
                      EXPECT_EQ(player->HeroHealth, 0);
                      // An unknown hero becomes the nearest valid one, not hero 0: 7 is cut to
                      // LastHero, while the negative fields of this record rise to 0.
                      EXPECT_EQ(player->SelectedHero, PlayerSaveData::LastHero);
                      EXPECT_EQ(player->ReviveCount, 0);
                    }},
        StoredValue{"PlayerCountersAtTheTop", "PlayerSave/Player",
                    R"({"currentLevel": 2147483647, "currentExperience": 2147483647, "BattlePassExperience": 2147483647,
                        "DailyExperience": 2147483647, "missionLevel": 2147483647, "AreaCompletion": 2147483647})",
                    "",
                    [] {
                      const auto player = Player();
                      // These counters may legally stand at the largest int, so loading keeps
                      // them. Each call below then tries to push one further, and a wrap would
                      // show as a negative number.
                      player->GainExperience(kMost);
                      player->AddBattlePassExperience(kMost);
                      player->AddDailyExperience(kMost);
                      player->MissionComplete();
                      player->AddAreaCompletion();
                      for (const int count : {player->currentLevel, player->BattlePassExperience, player->DailyExperience,
                                              player->missionLevel, player->AreaCompletion})
                        EXPECT_EQ(count, kMost);
                    }},
        StoredValue{"HeroPastTheTable", "HeroSaves/0",
                    R"({"ID": 0, "currentLevel": 2147483647, "currentExperience": 2147483647,
                        "StatSaves": [{"Key": "Agility", "ID": 4, "Level": -6}]})",
                    "currentLevel 2147483647",
                    [] {
                      const auto hero = Hero();
                      EXPECT_EQ(hero->currentLevel, 59);
                      // Level and experience are cut back together: 59 is the last level and
                      // 2,975,000 its full bar, the same figures that ProgressSaves expects from
                      // play.
                      EXPECT_EQ(hero->currentExperience, 2'975'000);
                      // The limits reach into nested records too: the stat's level of -6 is raised
                      // to 0.
                      EXPECT_EQ(hero->StatSaves.at(0).Level, 0);
                      hero->ChangeExperience(kMost);
                      EXPECT_EQ(hero->currentExperience, 2'975'000);
                    }},
        StoredValue{"PieceBeyondItsTier", "TetrisEquipments/worn",
                    R"({"id": 9, "tier": 99, "level": 2147483647, "rarity": -1, "OverEnchantCount": -1,
                        "EnchantPotential": 2147483647, "amount": -1})",
                    "tier 99",
                    [] {
                      const auto piece = Worn();
                      EXPECT_EQ(piece->tier, GameValue::MaxTetrisEquipmentTier);
                      // Compared with the limit that the loaded piece itself reports, after its
                      // tier has been brought back into range.
                      EXPECT_EQ(piece->level, piece->GetCurrentMaxLevel());
                      EXPECT_EQ(piece->rarity, 0);
                      EXPECT_EQ(piece->OverEnchantCount, 0);
                      EXPECT_EQ(piece->amount, 0);
                      // The largest int is a valid potential and loads unchanged, so this addition
                      // of 10 has to stop there.
                      piece->AddEnchantPotential(10);
                      EXPECT_EQ(piece->EnchantPotential, kMost);
                    }},
        StoredValue{"TimerOutOfTime", "GameTimers/Boost", R"({"SavedTime": -9223372036854775808, "CountRemain": -5})",
                    "SavedTime -9223372036854775808",
                    [] {
                      const auto timer = GameTimerSaveData::Find("Boost");
                      // An impossible time falls back to 0, and the negative count is raised to 0
                      // along with it.
                      EXPECT_EQ(timer->SavedTime, 0);
                      EXPECT_EQ(timer->CountRemain, 0);
                    }},
        StoredValue{"HeroKeepsHisSurplus", "HeroSaves/0", R"({"ID": 0, "currentLevel": 1, "currentExperience": 19500})", "",
                    [] {
                      // Far more than level 1 needs, but play can leave such a surplus, so loading
                      // must not trim it or spend it on levels.
                      EXPECT_EQ(Hero()->currentExperience, 19'500);
                      Hero()->ChangeExperience(1);
                      EXPECT_EQ(Hero()->currentLevel, 2);
                      // 19,500 + 1 - 1000 for level 1 = 18,501. The rest would pay for further
                      // levels, but one call gains only one.
                      EXPECT_EQ(Hero()->currentExperience, 18'501);
                    }},
        StoredValue{"HeroUnderAnotherNumber", "HeroSaves/0", R"({"ID": 3})", "ID 3", [] { EXPECT_EQ(Hero()->ID, 0); }},
        StoredValue{"PlayerInTheEndGameOfHell", "PlayerSave/Player",
                    R"({"currentTier": 2, "currentAct": 99, "HighestEndGameTier": 5})", "",
                    [] {
                      EXPECT_EQ(Player()->currentTier, 2);
                      // Act 99 is far above the ordinary act numbers and still valid, so a plain
                      // upper limit on acts would break this row.
                      EXPECT_EQ(Player()->currentAct, 99);
                    }},
        StoredValue{"PlayerPastTheWorld", "PlayerSave/Player",
                    R"({"currentTier": 2147483647, "currentAct": 7, "HighestEndGameTier": 99})", "currentTier 2147483647",
                    [] {
                      EXPECT_EQ(Player()->currentTier, PlayerSaveData::LastTier);
                      // The two fields are corrected differently: the tier is cut to the last one,
                      // but an act that doesn't exist sends the player to act 0, not to the
                      // nearest act.
                      EXPECT_EQ(Player()->currentAct, 0);
                      EXPECT_LT(Player()->HighestEndGameTier, 99);
                    }},
        StoredValue{"UniquePastItsTables", "UniqueEquipments/pet",
                    R"({"id": 500, "tier": 99999, "level": 99999, "RunewordTier": 99999, "RuneSlots": 99999})", "RuneSlots 99999",
                    [] {
                      const auto pet = SaveHandler::Instance()->GetWithKey<UniqueEquipmentSaveData>("pet");
                      EXPECT_EQ(pet->tier, GameValue::MaxTetrisEquipmentTier);
                      // The literal 5, like the 6 for RunewordTier below, is the highest value
                      // loading lets through. ReachedStates plays a pet as far as its tables go
                      // and expects no warning, so these limits must not drop below what play
                      // reaches.
                      EXPECT_EQ(pet->level, 5);
                      EXPECT_EQ(pet->RuneSlots, UniqueEquipmentSaveData::MostRuneSlots);
                      EXPECT_EQ(pet->RunewordTier, 6);
                    }},
        StoredValue{"PieceOfNoRow", "TetrisEquipments/worn", R"({"id": -1})", "id -1, which names no row",
                    [] { EXPECT_EQ(Worn()->id, -1); }},
        StoredValue{"UniqueOfNoRow", "UniqueEquipments/odd", R"({"id": 99999})", "id 99999, which names no row", [] {}},
        StoredValue{"SocketedRuneOfNoRow", "UniqueEquipments/odd", R"({"id": 1, "SocketedRunes": [0, 99999]})",
                    "a socketed rune 99999, which names no row", [] {}},
        StoredValue{"StatOfNoRow", "HeroSaves/0", R"({"ID": 0, "StatSaves": [{"Key": "Charm", "ID": -1, "Level": 2}]})",
                    "a stat's Key Charm, which names no row", [] {}},
        StoredValue{"RuneOfNoRow", "Runes/99999", R"({"amount": 4})", "the key 99999, which names no row", [] {}},
        StoredValue{"CountsBelowNothing", "EndGameSaves/201", R"({"FailCount": -4})", "FailCount -4",
                    [] { EXPECT_EQ(EndGameSaveData::Find(201)->FailCount, 0); }},
        StoredValue{"OnboardingPastItsKills", "TutorialSave/TutorialSave", R"({"KillCount": 2147483647})", "KillCount 2147483647",
                    [] { EXPECT_EQ(TutorialSaveData::Find()->KillCount, TutorialSaveData::LastKill); }},
        StoredValue{"WornKeysRepeated", "HeroSaves/0",
                    R"({"ID": 0, "EquippedEquipmentKeys": ["a", "b", "a", "a"], "EquippedUniqueKeys": ["hat", "hat"]})",
                    "more than once",
                    [] {
                      // The first of each repeated key stays and the order is kept: a, b, a, a
                      // becomes a, b.
                      EXPECT_THAT(Hero()->EquippedEquipmentKeys, ElementsAre("a", "b"));
                      EXPECT_THAT(Hero()->EquippedUniqueKeys, ElementsAre("hat"));
                    }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace grimvale
