/*
 * Builds a hero from stored data and worn equipment, then checks his stats, mana, aiming,
 * ultimate, hurt display and the views that show him. Save records and equipment have to be set up
 * before Build, because the hero takes his starting values from them. Stats changed afterwards go
 * straight to the live hero. Mana grows by about ten a second as time runs, and several expected
 * numbers rest on that.
 */
#include "engine/animation/Animator.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/heroes/views/CharacterView_SkinnedEquipment.h"
#include "game/characters/heroes/views/HeroRankView.h"
#include "game/characters/heroes/views/StatsBarEquipment.h"
#include "game/characters/skills/SkillControllerBase.h"
#include "game/data/tables/AttackData.h"
#include "support/HeroFixture.h"

namespace grimvale {
namespace {

using HeroTest = HeroFixture;

TEST_F(HeroTest, HeStartsWithWhatWasStoredAndHisAttributes) {
  record->StatSaves = {{"Vitality", 0, 3}};
  player->HeroHealth = 33;
  player->HeroMana = 70;
  HeroPlayer& hero = Build();
  EXPECT_EQ(hero.Final(StringConst::MaxHealth), 316);
  // Stored health is a percentage: 33 percent of 316 is 104.28, which becomes 104.
  EXPECT_EQ(hero.Final(StringConst::Health), 104);
  RunFor(1.05f);
  hero.RebuildHero();
  // Mana rose from 70 to 80 in the second before the rebuild and must survive it. From here on the
  // checks go through HeroPlayer::instance, since `hero` was taken before the rebuild.
  EXPECT_EQ(HeroPlayer::instance->GetCurrentMana(), 80);
  EXPECT_LT(Distance(HeroPlayer::instance->Position(), home), 0.2f);
  HeroSaveData::OnLevelUp.Raise();
  EXPECT_EQ(HeroPlayer::instance->Final(StringConst::Health), 316);
}

TEST_F(HeroTest, ArmourReturnsAtOnceAndTheShieldAfterFourCalmSeconds) {
  Wear("Ward Charm");
  Wear("Iron Helm");
  HeroPlayer& hero = Build();
  ASSERT_EQ(hero.Final(StringConst::Shield), 1);
  ASSERT_EQ(hero.Final(StringConst::Armor), 0);
  hero.TakeShieldDamage(nullptr);
  // At 3.9 seconds the shield is still down, just short of its four calm seconds, while the armour
  // is already back at 3. The further 1.3 seconds bring the total to 5.2, past the limit.
  RunFor(3.9f);
  EXPECT_EQ(hero.Final(StringConst::Shield), 0);
  EXPECT_EQ(hero.Final(StringConst::Armor), 3);
  RunFor(1.3f);
  EXPECT_EQ(hero.Final(StringConst::Shield), 1);
}

TEST_F(HeroTest, AtAHundredManaHeAimsAndStrafes) {
  Wear("Peacekeeper", EquipmentPosition::MainHand);
  player->HeroMana = 95;
  HeroPlayer& hero = Build();
  const GameObject& aimLine = *hero.Object().FindDescendant("AimLine");
  Frames(2);
  hero.Dragging(kRight);
  EXPECT_FALSE(aimLine.IsActive());
  EXPECT_GT(hero.Object().Forward().x, 0.99f);
  // 95 mana plus about 6 in 0.6 seconds passes 100. The same drag to the right turned him along x
  // before; now he keeps facing along z while he moves sideways.
  RunFor(0.6f);
  hero.Dragging(kRight);
  EXPECT_TRUE(aimLine.IsActive());
  EXPECT_GT(hero.Object().Forward().z, 0.99f);
}

TEST_F(HeroTest, TheUltimateIsPaidAtItsActionPointAndADragCancelsItForFree) {
  Wear("Peacekeeper", EquipmentPosition::MainHand);
  player->HeroMana = 150;
  HeroPlayer& hero = Build();
  Frames(2);
  hero.ultimateSkillController->InitSkill();
  Frames(4);
  // Four frames in, the skill has begun but has not reached its action point, so the drag ends it
  // unpaid: mana grows from 150 to 160 and nobody is hurt.
  hero.DragStart(kRight);
  RunFor(1);
  EXPECT_GE(hero.GetCurrentMana(), 160);
  EXPECT_EQ(Wounds(), 0);

  hero.ultimateSkillController->InitSkill();
  RunFor(1);
  // About 160 before the cast, less the cost of 100, plus 10 for the second that passes, leaves
  // 70. The tolerance covers the few extra frames.
  EXPECT_NEAR(hero.GetCurrentMana(), 70, 2);
  EXPECT_GE(Wounds(), 3 * 14);
}

TEST_F(HeroTest, ARankViewMovesInAPauseAndChargesNothing) {
  AddTemplate("Statuette", R"({"ModelRenderer": {"model": "Gunslinger"}, "Animator": {"controller": "Hero"}})");
  auto& view = *Spawn(R"({"HeroRankView": {"sourceKey": "Hero_Gunslinger", "root": ".", "heroView": ["@Statuette"]}})")
                    .GetComponent<HeroRankView>();
  view.Initialize(0);
  view.SpawnHeroView(0);
  RunFor(1);
  // An unscaled animator runs on real time, which is what keeps the view moving in a pause. A hero
  // in play would have gained about ten mana in this second; the view must stay at 0.
  EXPECT_TRUE(view.Object().GetComponentInChildren<Animator>()->unscaled);
  EXPECT_EQ(view.GetCurrentMana(), 0);
}

TEST_F(HeroTest, AGarmentTakesTheBonesThatTheSkeletonHas) {
  GameObject& body = Spawn(R"({"ModelRenderer": {"model": "Gunslinger"}})");
  GameObject& pelt = Spawn(R"({"ModelRenderer": {"model": "Wolf"}})");
  const ModelRenderer &skeleton = *body.GetComponent<ModelRenderer>(), &garment = *pelt.GetComponent<ModelRenderer>();
  // Bones are matched by name. Afterwards the garment's Head is the very bone of the body's
  // skeleton, and a bone the body lacks, here the wolf's Tail, gives a warning instead of stopping
  // the rest.
  CharacterView_SkinnedEquipment::SetBone(pelt, body, skeleton);
  EXPECT_EQ(garment.FindBone("Head"), skeleton.FindBone("Head"));
  EXPECT_THAT(log.warnings, testing::Contains("Bone 'Tail' not found in target skeleton!"));
}

TEST_F(HeroTest, AnEquipmentBarShowsItsCooldown) {
  GameObject& bar = Spawn(R"({"RectTransform": {}, "Image": {}, "StatsBarEquipment": {"cooldownFill": "."}})");
  bar.GetComponent<StatsBarEquipment>()->SetFillBar(0.25f);
  EXPECT_EQ(bar.GetComponent<Image>()->FillAmount(), 0.25f);
}

TEST_F(HeroTest, AHitFlashesRedAndShowsItsNumberAndSoDoesADodge) {
  HeroPlayer& hero = Build();
  const auto shows = [&](std::string_view words) {
    return std::ranges::any_of(scene.FindComponents<Text>(), [&](const Text* text) { return text->GetText() == words; });
  };
  // The overlay must exist before the hit, or there would be nothing to flash. It is nearly opaque
  // after 0.2 seconds and fully clear by 0.6.
  GameObject& overlay = scene.Instantiate("HeroHurtView");
  const CanvasGroup& red = *overlay.GetComponentInChildren<CanvasGroup>();
  AttackMessage hit{.damage = 37, .attacker = &victim, .defender = &hero};
  hero.TakeDamage(&hit);
  RunFor(0.2f);
  EXPECT_TRUE(shows("37"));
  EXPECT_GT(red.Alpha(), 0.9f);
  RunFor(0.4f);
  EXPECT_EQ(red.Alpha(), 0);

  hit.isDodge = true;
  hero.Dodge(&hit);
  EXPECT_TRUE(shows("Dodge"));
}

TEST_F(HeroTest, SimplicityGivesDamageForTheManaThatHeHolds) {
  Wear("Lucky Coin")->SavedAffixes.push_back({"Simplicity_0", 100, false, AffixSaveType::Explicit});
  player->HeroMana = 0;
  HeroPlayer& hero = Build();
  const int plain = hero.Final(StringConst::Damage);
  // Every full ten mana gives 2 damage: 57 counts as five tens and adds 10, while 9 adds nothing.
  // No time runs in between, so the mana stays exactly as set.
  hero.GetStat(StringConst::Mana).SetBaseValue(57);
  EXPECT_EQ(hero.Final(StringConst::Damage), plain + 5 * 2);
  hero.GetStat(StringConst::Mana).SetBaseValue(9);
  EXPECT_EQ(hero.Final(StringConst::Damage), plain);
}

TEST_F(HeroTest, DeathDefianceRaisesHimOnceUntilHeGoesHome) {
  Wear("Leather Vest")->SavedAffixes.push_back({"DeathDefiance_0", 100, false, AffixSaveType::Explicit});
  const auto deadly = [&](HeroPlayer& hero) {
    AttackMessage hit{.damage = 100000, .attacker = &victim, .defender = &hero, .attackData = FindRow<AttackData>("Goblin_Club")};
    hero.TakeDamage(&hit);
    return hero.IsDead;
  };
  HeroPlayer& hero = Build();
  EXPECT_FALSE(deadly(hero));
  // He is left with 15 percent of his maximum, rounded up, so a maximum of 110 would leave 17.
  EXPECT_EQ(hero.Final(StringConst::Health), CeilToInt(0.15f * static_cast<float>(hero.Final(StringConst::MaxHealth))));
  EXPECT_TRUE(player->DeathDefianceUsed && hero.HasAbility("DeathDefianceUsed"));
  EXPECT_TRUE(deadly(hero));

  // The used mark sits on `player`, which outlives the hero that Build makes. Clearing it is what
  // lets the next hero be saved again.
  player->ResetDeathSave();
  EXPECT_FALSE(deadly(Build()));
}

}  // namespace
}  // namespace grimvale
