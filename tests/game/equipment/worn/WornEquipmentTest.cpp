/*
 * Checks what worn items do for a living hero in combat. Wear adds a piece to the record, Build
 * makes the hero from it, and RunUntil lets the game run until something happens or the given
 * seconds are over. Pieces add up, so loops call Undress before dressing the hero for the next
 * case. Stats and affixes have to be set before the Build that should reflect them, except where a
 * test refreshes the living hero on purpose.
 */
#include "engine/animation/Animator.h"
#include "engine/render/effects/TrailEffect.h"
#include "game/combat/abilities/AbilityManager.h"
#include "game/combat/bullets/Bullet.h"
#include "game/data/tables/AttackData.h"
#include "game/equipment/worn/pets/SupportingPets.h"
#include "game/equipment/worn/weapons/Weapon.h"
#include "support/HeroFixture.h"

namespace grimvale {
namespace {

using WornEquipmentTest = HeroFixture;

TEST_F(WornEquipmentTest, EveryShippedWeaponWoundsAndComesBackToTheCircle) {
  // Twenty points in each attribute meet the demands of the weapons; a piece that asks for too
  // much would be left off and fail the count below.
  record->StatSaves = {{"Strength", 1, 20}, {"Dexterity", 2, 20}, {"Intelligence", 3, 20}, {"Agility", 4, 20}};
  for (const TetrisEquipmentData* row : AllRows<TetrisEquipmentData>()) {
    if (row->GetEquipmentGroup() != EquipmentGroup::Weapon) continue;
    SCOPED_TRACE(row->Key);
    Undress();
    Wear(row->Key);
    HeroPlayer& hero = Build();
    ASSERT_EQ(hero.activeEquipments.size(), 1u);
    // A blade lays its trail through the swing only.
    const TrailEffect* trail = hero.activeEquipments[0]->IsMeleeWeapon()
                                   ? hero.activeEquipments[0]->Object().GetComponentInChildren<TrailEffect>()
                                   : nullptr;
    // Holds in both directions: a melee weapon must have a trail, and for other weapons the
    // pointer stays null.
    EXPECT_EQ(trail != nullptr, hero.activeEquipments[0]->IsMeleeWeapon());
    EXPECT_TRUE(RunUntil([&] { return Wounds() > 0; }, 4));
    // Checked at the very moment of the first wound, which falls within the swing.
    if (trail) EXPECT_TRUE(trail->emitting);
    hero.SetPauseState(true);
    RunFor(0.5f);
    // After the pause the weapon has half a second to return to its resting place, 2 units from
    // the hero.
    EXPECT_NEAR(Distance(hero.activeEquipments[0]->Position(), hero.Position()), 2, 0.01f);
    if (trail) EXPECT_FALSE(trail->emitting);
  }
}

TEST_F(WornEquipmentTest, CopiesFireInAStaggeredVolley) {
  for (int copy = 0; copy < 3; copy++) Wear("Revolver");
  HeroPlayer& hero = Build();
  // Equal weapons share one cycler, which is what spaces out their shots.
  ASSERT_EQ(hero.weaponCyclers.size(), 1u);
  std::vector<float> starts;
  for (const Ref<Weapon>& weapon : hero.weaponCyclers[0].GetWeapons()) {
    // Waiting for the weapons one after another returns at the start of each attack, so the clock
    // then gives its start time. The steps are 0.12 seconds, so the third follows the first by
    // 0.24.
    ASSERT_TRUE(RunUntil([&] { return weapon->isAttacking; }, 1));
    starts.push_back(hero.Now());
  }
  EXPECT_NEAR(starts[1] - starts[0], 0.12f, 0.02f);
  EXPECT_NEAR(starts[2] - starts[0], 0.24f, 0.02f);
}

TEST_F(WornEquipmentTest, TheHammerWaitsUntilHeStandsStill) {
  Wear("Blessed Hammer");
  HeroPlayer& hero = Build();
  // Dragging keeps the hero moving. Two seconds without a bullet, and then one within two seconds
  // of letting go, show that movement was what held the hammer back.
  hero.Dragging(kRight);
  EXPECT_FALSE(RunUntil([&] { return scene.FindComponent<Bullet>(); }, 2));
  hero.MouseUp();
  EXPECT_TRUE(RunUntil([&] { return scene.FindComponent<Bullet>(); }, 2));
}

TEST_F(WornEquipmentTest, PiecesCastTheirSkills) {
  record->StatSaves = {{"Strength", 1, 20}};
  Wear("Thunder Mace");
  Build();
  EXPECT_TRUE(RunUntil([&] { return scene.FindObject("ThunderclapFX(Clone)"); }, 1));

  Undress();
  Wear("Ember Idol");
  HeroPlayer& hero = Build();
  AttackMessage kill{.attacker = &hero, .defender = &victim, .attackData = FindRow<AttackData>("GunShot")};
  // The kill is only announced and the victim stays alive, so it can still take the wound that the
  // piece's skill has to deal.
  hero.OnKillTarget.Raise(&kill);
  EXPECT_TRUE(RunUntil([&] { return Wounds() > 0; }, 1));
}

// Items whose affix calls for their template's action: the moment that the affix's ability waits for makes them wound.
// Lightning picks its first victim among the enemies only.
TEST_F(WornEquipmentTest, ItemsAnswerTheMomentsOfTheirAffixes) {
  record->StatSaves = {{"Strength", 1, 20}};
  // The two messages are shared by all cases. The hero's side is filled in by the helpers below,
  // because each case builds the hero anew.
  AttackMessage blow{.damage = 1, .attacker = &victim, .attackData = FindRow<AttackData>("GunShot")};
  AttackMessage kill{.defender = &victim, .attackData = blow.attackData};
  const auto killed = [&](HeroPlayer& hero) {
    kill.attacker = &hero;
    hero.OnKillTarget.Raise(&kill);
  };
  const auto hurt = [&](HeroPlayer& hero) {
    blow.defender = &hero;
    // Goes through real damage, whereas the other helpers raise the event directly.
    hero.TakeDamage(&blow);
  };
  const auto blocked = [&](HeroPlayer& hero) {
    blow.defender = &hero;
    hero.OnBlock.Raise(&blow);
  };
  const auto dodged = [&](HeroPlayer& hero) {
    blow.defender = &hero;
    hero.OnDodged.Raise(&blow);
  };
  const auto pickedUpGold = [](HeroPlayer& hero) { hero.OnGoldPickUp.Raise(); };
  // Without a slot the item is worn as a piece on the grid. With strikesEnemiesOnly the usual
  // victim is not a possible target, so the case needs an enemy of its own.
  struct Case {
    const char* key;
    std::optional<EquipmentPosition> slot;
    std::function<void(HeroPlayer&)> moment;
    bool strikesEnemiesOnly = false;
  };
  for (const auto& [key, slot, moment, strikesEnemiesOnly] :
       std::initializer_list<Case>{{"Frost Sigil", {}, killed},
                                   {"Void Skull", {}, killed},
                                   {"Storm Totem", {}, hurt, true},
                                   {"Gilded Idol", {}, pickedUpGold, true},
                                   {"Aegis", {}, blocked},
                                   {"Hammerfall Plate", EquipmentPosition::Body, blocked},
                                   {"Frostwalkers", EquipmentPosition::Feet, dodged},
                                   {"Storm Locket", EquipmentPosition::Necklace, hurt, true},
                                   {"Gravebloom Gloves", EquipmentPosition::Hands, killed},
                                   {"Bruin", EquipmentPosition::Pet, killed}}) {
    SCOPED_TRACE(key);
    Undress();
    if (slot) {
      Wear(key, *slot);
    } else {
      Wear(key);
    }
    HeroPlayer& hero = Build();
    Enemy* enemy = strikesEnemiesOnly ? &Idle("Dummy", 0, 1) : nullptr;
    // The dummy could not be hurt otherwise. Its health is read before the moment comes, so any
    // loss afterwards is the item's doing.
    if (enemy) enemy->SetUntouchable(false);
    const int enemyHealth = enemy ? enemy->Final(StringConst::Health) : 0;
    moment(hero);
    EXPECT_TRUE(RunUntil([&] { return enemy ? enemy->Final(StringConst::Health) < enemyHealth : Wounds() > 0; }, 2));
    // Removed so that the next case does not start with an additional target.
    if (enemy) enemy->Object().Destroy();
  }
}

TEST_F(WornEquipmentTest, NothingCountsTwiceAfterARevive) {
  for (const char* key : {"Troll Belt", "Chain Mail", "Kite Shield"}) Wear(key);
  Wear("Warden Plate", EquipmentPosition::Body);
  Wear("Lucky Bunny", EquipmentPosition::Pet);
  HeroPlayer& hero = Build();
  const auto stats = [&] {
    using S = StringConst;
    return std::array{hero.Final(S::MaxHealth), hero.Final(S::Defence), hero.Final(S::MaxArmor), hero.Final(S::DivineProtection)};
  };
  const auto before = stats();
  // Makes sure that the items have taken effect at all; otherwise equal values before and after
  // would prove nothing.
  EXPECT_THAT(before, testing::ElementsAre(testing::Gt(245), testing::Ge(68), testing::Gt(0), 1));
  hero.KillGameActor(nullptr);
  hero.Revive(100);
  EXPECT_EQ(stats(), before);
  // Reviving with 100 restores the full maximum, the first entry of the array.
  EXPECT_EQ(hero.Final(StringConst::Health), before[0]);
}

TEST_F(WornEquipmentTest, BrokenAndTooDemandingPiecesAreNotWorn) {
  // Two reasons for being left off: the sword is broken, and the axe demands more than a hero
  // without spent points has.
  Wear("Sword")->MarkBroken();
  Wear("Battle Axe");
  EXPECT_THAT(Build().equipments, testing::IsEmpty());
}

// For the Gunslinger a point of Strength gives a point of MaxArmor, from wherever the point comes.
TEST_F(WornEquipmentTest, AttributesFromPiecesGiveWhatSpentPointsGive) {
  using S = StringConst;
  const auto strengthAndArmor = [](const HeroPlayer& hero) {
    return std::pair{hero.Final(S::Strength), hero.Final(S::MaxArmor)};
  };
  // The bare values come from a first build without the piece; the later expectations are
  // differences from them.
  const auto [bareStrength, bareArmor] = strengthAndArmor(Build());
  Wear("Lucky Coin")->SavedAffixes.push_back({.Key = "Strength_0", .rolledValue = 100, .AffixSaveType = AffixSaveType::Explicit});
  // Measured and not assumed, since the affix value depends on its row. If it gave 5 Strength,
  // armor would have to rise by 5 as well, and by 8 after three more spent points.
  const int fromPiece = Build().Final(S::Strength) - bareStrength;
  ASSERT_GT(fromPiece, 0);
  EXPECT_EQ(strengthAndArmor(*HeroPlayer::instance), std::pair(bareStrength + fromPiece, bareArmor + fromPiece));
  record->StatSaves = {{"Strength", 1, 3}};
  EXPECT_EQ(strengthAndArmor(Build()), std::pair(bareStrength + fromPiece + 3, bareArmor + fromPiece + 3));
}

TEST_F(WornEquipmentTest, AnItemThatRaisesHisMostHealthKeepsHisShareOfIt) {
  const auto plate = Wear("Warden Plate", EquipmentPosition::Body);
  HeroPlayer& hero = Build();
  const int most = hero.Final(StringConst::MaxHealth);
  // Leaves him a third of his health, so that keeping the share differs from keeping the number or
  // filling up.
  hero.GetStat(StringConst::Health).SetBaseValue(most / 3);
  plate->SavedAffixes.push_back({.Key = "MaxHealth_0", .rolledValue = 100, .AffixSaveType = AffixSaveType::Explicit});
  // Refreshes the living hero instead of building a new one, which is the case where the current
  // health has to be adapted.
  hero.InvokeRefreshUniques();
  ASSERT_GT(hero.Final(StringConst::MaxHealth), most);
  // With a maximum of 300 he has 100 left; if it rises to 360, he has to have 360 * 100 / 300 =
  // 120. The result is rounded down.
  EXPECT_EQ(hero.Final(StringConst::Health),
            FloorToInt(hero.Final(StringConst::MaxHealth) * (most / 3) / static_cast<float>(most)));
}

TEST_F(WornEquipmentTest, HeadgearReplacesHisHat) {
  Wear("Raider Helm", EquipmentPosition::Head);
  HeroPlayer& hero = Build();
  const GameObject& hat = *hero.Object().FindDescendant("DefaultHead");
  EXPECT_FALSE(hat.IsActive());
  // The helm hangs under the same parent as the hat, so it follows the head in the same way.
  EXPECT_EQ(hero.uniqueEquipments[0]->Object().Parent(), hat.Parent());
  // Refreshing with an empty list takes the helm off, and the hat has to come back.
  hero.RefreshUniques({});
  EXPECT_TRUE(hat.IsActive());
}

TEST_F(WornEquipmentTest, FightingPetsWound) {
  const std::map<std::string, std::string> statusOfBite = {
      {"Winter Wolf", "Chill"}, {"Clover", "Poison"}, {"Pinch", "Bleed"}, {"Rattles", "Ignite"}};
  // Lets abilities run, which the status effects and their ticks below depend on.
  AbilityManager::Instance->Resume();
  for (const UniqueEquipmentData* row : AllRows<UniqueEquipmentData>()) {
    // An attack range of 0 marks a pet that does not fight; the Wisp is the exception and is
    // tested in spite of it.
    if (row->GetEquipmentGroup() != EquipmentGroup::Pets || (row->AttackRange == 0 && row->Key != "Wisp")) continue;
    SCOPED_TRACE(row->Key);
    Undress();
    Wear(row->Key, EquipmentPosition::Pet);
    AttackMessage blow{.damage = 1, .attacker = &victim, .defender = &Build(), .attackData = FindRow<AttackData>("GunShot")};
    blow.defender->TakeDamage(&blow);
    EXPECT_TRUE(RunUntil([&] { return Wounds() > 0; }, 3));
    // Only the pets listed above have to leave a status; for the others the wound is enough.
    if (const auto status = statusOfBite.find(row->Key); status != statusOfBite.end()) {
      EXPECT_TRUE(victim.HasAbility(status->second)) << status->second;
      // Long enough for its ticks, which a pet must be able to deal.
      RunFor(1.5f);
    }
  }
}

TEST_F(WornEquipmentTest, TheWispFollowsWithAnAttackOfItsOwn) {
  Wear("Wisp", EquipmentPosition::Pet);
  HeroPlayer& hero = Build();
  const auto* wisp = scene.FindComponent<Pet_FollowHero>();
  ASSERT_TRUE(wisp);
  // The Wisp takes its attack from the MaxValue cell of its row, not from the hero.
  EXPECT_EQ(wisp->GetStat(StringConst::Attack).GetBaseValue(), FindRow<UniqueEquipmentData>("Wisp")->MaxValue);
  hero.WarpTo(home + kRight * 12.f);
  EXPECT_TRUE(RunUntil([&] { return Distance(wisp->Position(), hero.Position()) <= 5; }, 4));
}

TEST_F(WornEquipmentTest, TheShamanBuffsPlantsTotemsAndStaysNear) {
  Wear("Little Shaman", EquipmentPosition::Pet);
  // Builds the hero a second time, and the single pet counted below shows that the first one was
  // not left behind.
  Build().RebuildHero();
  Frames(1);
  // Fetched after the rebuild, because a reference from the first Build might point to the hero
  // that was replaced.
  HeroPlayer& hero = *HeroPlayer::instance;
  ASSERT_EQ(scene.FindComponents<Pet>().size(), 1u);
  const auto gap = [&] { return Distance(scene.FindComponent<Pet>()->Position(), hero.Position()); };
  EXPECT_LT(gap(), 2);
  EXPECT_EQ(hero.Final(StringConst::ShamanBuff), 100);

  // At 12 units he is well outside the pet's usual distance, so coming back to 3.5 requires it to
  // move.
  hero.WarpTo(home + kForward * 12.f);
  EXPECT_TRUE(RunUntil([&] { return gap() <= 3.5f; }, 3));
  ASSERT_TRUE(RunUntil([&] { return scene.FindComponent<Bullet>(); }, 7));
  // The totem has to stand about 7 units away from the hero, with roughly one unit of play either
  // way.
  EXPECT_NEAR(Distance(scene.FindComponent<Bullet>()->Position(), hero.Position()), 7, 1.01f);
}

}  // namespace
}  // namespace grimvale
