/*
 * Plays parts of the save to their extremes through the game's own operations, then restarts and
 * requires that nothing changed. Every row carries one function that plays and one that describes
 * the outcome. The shared test body describes the state, copies the stored tree, reopens the save
 * and compares both. A warning during loading also fails the row, so the limits applied on load
 * may not be tighter than what play can reach.
 */
#include <fmt/format.h>

#include "game/data/DataFixture.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/saves/TutorialSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/RunewordData.h"
#include "game/world/endgame/EndGameProgress.h"

namespace grimvale {
namespace {

using testing::IsEmpty;

constexpr int kMost = std::numeric_limits<int>::max();

/// The farthest that play can take some part of the save, made through the game's own operations, and what shows it.
struct ReachedState {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Returns void because ASSERT macros, which a row may use, leave the enclosing function with a
  // plain return.
  std::function<void()> play;
  // Looks its record up on each call. It runs before and after the restart, so holding on to an
  // object from the first run would compare old memory with itself.
  std::function<std::string()> shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name; otherwise it would
// dump the bytes of the struct.
void PrintTo(const ReachedState& row, std::ostream* out) { *out << row.name; }

struct ReachedStates : DataFixture, testing::WithParamInterface<ReachedState> {};

TEST_P(ReachedStates, AreTheSameAfterARestart) {
  const ReachedState& row = GetParam();
  // A failed ASSERT in here ends only the row's function; the steps below still run.
  row.play();
  const std::string reached = row.shown();
  const Json stored = StoredTree();
  // Clears what play itself may have logged, so that the check below judges only the reload.
  log.warnings.clear();

  Reopen();
  EXPECT_EQ(row.shown(), reached);
  EXPECT_THAT(log.warnings, IsEmpty());
  // Loading must not write corrections back: matching descriptions alone would miss a changed
  // field that the row does not show.
  EXPECT_EQ(StoredTree(), stored);
}

std::shared_ptr<HeroSaveData> Hero() { return HeroSaveData::GetHeroSaveData(0); }
std::string HeroShown() { return fmt::format("level {} with {}", Hero()->currentLevel, Hero()->currentExperience); }

/// A boss's award at its most: the highest bio-mass, tripled for a gap of 20 levels or more, and ten times over in Hell.
int HighestAward() {
  int bioMass = 0;
  for (const CharacterData* row : AllRows<CharacterData>()) bioMass = std::max(bioMass, row->BioMass);
  // The factors are 3 for the level gap and 10 for Hell; a highest BioMass of 1080 gives 3 x 1080
  // x 10 = 32,400.
  return 3 * bioMass * 10;
}

// Takes the first record, which is enough because every test starts with its own fixture and the
// row makes a single pet.
std::shared_ptr<UniqueEquipmentSaveData> Pet() { return DataFixture::All<UniqueEquipmentSaveData>().at(0); }
std::shared_ptr<TetrisEquipmentSaveData> Piece() { return DataFixture::All<TetrisEquipmentSaveData>().at(0); }
std::shared_ptr<PlayerSaveData> Player() { return PlayerSaveData::GetPlayerSaveData(); }

INSTANTIATE_TEST_SUITE_P(
    Extremes, ReachedStates,
    testing::Values(
        ReachedState{"SurplusOfOneBigAward", [] { Hero()->ChangeExperience(20'000); }, HeroShown},
        // Each award gains one level and keeps the rest, so a run of them piles the surplus up while the needs are small.
        ReachedState{"SurplusPiledUpByBossesInHell",
                     [] {
                       // Pins the award that the table currently yields. If the highest BioMass
                       // changes, this fails first and shows that the run below starts from other
                       // numbers.
                       ASSERT_EQ(HighestAward(), 32'400);
                       for (int kill = 0; kill < 12; kill++) Hero()->ChangeExperience(HighestAward());
                       // Makes sure that the row really reaches a surplus larger than the next
                       // level's need; without it, twelve awards might be spent and the row would
                       // prove nothing.
                       EXPECT_GT(Hero()->currentExperience, HeroSaveData::GetExperienceNeed(Hero()->currentLevel));
                     },
                     HeroShown},
        ReachedState{"HeroAtTheLastLevel",
                     [] {
                       while (!Hero()->AtMaxLevel()) Hero()->ChangeExperience(HighestAward());
                       // One more award after the loop, so the experience kept at the last level
                       // is covered as well as the level itself.
                       Hero()->ChangeExperience(HighestAward());
                       Hero()->LevelUpStat("Vitality", 0);
                     },
                     HeroShown},
        ReachedState{"PieceAtItsMost",
                     [] {
                       // The qualified call makes a new piece; the plain Piece() above only
                       // fetches the stored one.
                       const auto piece = DataFixture::Piece(9, 3);
                       while (piece->CanTierUp()) piece->TierUp();
                       while (piece->CanLevelUp()) piece->LevelUp();
                       while (!piece->IsAtMaxOverEnchant()) piece->IncrementOverEnchant();
                       // Adds the largest int to whatever potential the piece has, so the sum has
                       // to stop at the limit instead of wrapping.
                       piece->AddEnchantPotential(kMost);
                     },
                     [] {
                       const auto piece = Piece();
                       return fmt::format("tier {} level {} over-enchanted {} potential {}", piece->tier, piece->level,
                                          piece->OverEnchantCount, piece->EnchantPotential);
                     }},
        ReachedState{
            "PetAtItsMost",
            [] {
              const auto pet = DataFixture::Unique(500);
              while (pet->RuneSlots < UniqueEquipmentSaveData::MostRuneSlots) pet->AddSocket();
              while (pet->level + 1 < std::ssize(UniqueEquipmentData::LevelUpCost)) pet->LevelUp();
              // Starts from the first row and replaces it only for a strictly higher Tier, so
              // among equals the earliest stays. An empty table would throw at this line.
              const RunewordData* highest = AllRows<RunewordData>().at(0);
              for (const RunewordData* word : AllRows<RunewordData>())
                if (word->Tier > highest->Tier) highest = word;
              pet->RollRunewordAffix(*highest);
            },
            [] { return fmt::format("level {} sockets {} word tier {}", Pet()->level, Pet()->RuneSlots, Pet()->RunewordTier); }},
        ReachedState{"RuneStackSpentPastNothing",
                     [] {
                       const auto stack = RuneSaveData::GetOrCreateRuneSaveData(5);
                       stack->ChangeAmount(2);
                       // 2 - 3 must end at 0. A stored -1 would draw a warning on loading and fail
                       // the row.
                       stack->ChangeAmount(-3);
                     },
                     [] { return std::to_string(RuneSaveData::GetOrCreateRuneSaveData(5)->amount); }},
        ReachedState{"RuneStackAtTheTop",
                     [] {
                       const auto stack = RuneSaveData::GetOrCreateRuneSaveData(5);
                       stack->SetAmountWithSave(std::numeric_limits<int64_t>::max());
                       // One past the largest 64-bit value: a wrapped sum would turn negative, and
                       // be noticed on loading in the same way.
                       stack->ChangeAmount(1);
                     },
                     [] { return std::to_string(RuneSaveData::GetOrCreateRuneSaveData(5)->amount); }},
        ReachedState{"HealthPastFullFromARevive",
                     [] {
                       PlayerSaveData::NewSave()->Store();
                       // Health above 1 is a state that play can reach, so loading may not cut it
                       // back to full.
                       Player()->SaveCurrentHealth(2.5f);
                     },
                     [] { return std::to_string(Player()->HeroHealth); }},
        ReachedState{"PlayerAtTheFarthestPlace",
                     [] {
                       PlayerSaveData::NewSave()->Store();
                       for (const AreaData* area : AllRows<AreaData>()) {
                         // Keeps the deepest value over all areas, whatever order the rows come
                         // in. The location below is different: the last area of act 99 wins.
                         Player()->HighestEndGameTier = std::max(Player()->HighestEndGameTier, EndGameProgress::DepthOf(*area));
                         if (area->Act == 99) Player()->SaveCurrentLocation(*area, PlayerSaveData::LastTier);
                       }
                       while (Player()->InventorySpaceLevel < PlayerSaveData::MaxInventorySpaceLevel)
                         Player()->AddInventorySpace();
                       TutorialSaveData::CreateNewSave();
                       // 30 kills run past the point where the tutorial's counter stops, so the
                       // stored count is at its limit.
                       for (int kill = 0; kill < 30; kill++) TutorialSaveData::Find()->AddKillCount();
                     },
                     [] {
                       return fmt::format("tier {} act {} end-game tier {} bag {} kills {}", Player()->currentTier,
                                          Player()->currentAct, Player()->HighestEndGameTier, Player()->InventorySpaceLevel,
                                          TutorialSaveData::Find()->KillCount);
                     }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace grimvale
