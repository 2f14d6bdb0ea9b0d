/*
 * Checks where floating interface elements land on the screen when the hero, his bars, damage
 * numbers, drop labels and spoken words compete for the same space. The fixture builds a hero
 * under the game camera, and its helpers turn what is drawn into screen rectangles. The tests
 * cause hits, drops or movement, let frames pass so that the layout can follow, and then compare
 * those rectangles for overlap and order.
 */
#include "engine/render/camera/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/hud/CombatMessage.h"
#include "game/combat/hud/StatsBarBase.h"
#include "game/data/tables/DropItemsData.h"
#include "game/interface/anchoring/ScreenSpaceUIElement.h"
#include "game/progression/drops/DropItemLabel.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/world/props/ReturnHomePortal.h"
#include "support/HeroFixture.h"

namespace grimvale {
namespace {

/// The hero, followed by the game's own camera, under a hail of hits.
struct HeroNumbersTest : HeroFixture {
  // The camera and the hero are default-initialised members, so both exist before this body uses
  // them.
  HeroNumbersTest() {
    // Raised before health is restored, so that the restore works against the new maximum. A hail
    // of five hits asks for 5 + 116 + 227 + 338 + 449 = 1135 damage before criticals, and he has
    // to outlive several.
    hero.GetStat(StringConst::MaxHealth).SetBaseValue(100'000);
    hero.RestoreHealth(100);
    CameraController::Instance->SetTarget(&hero.Object());
    RunFor(1);
  }

  /// Where his face is drawn: from the chin to the crown of a head that is half his height, as wide as the head's middle.
  Rect Face() const {
    const GameObject& model = *hero.Object().FindDescendant("Model");
    // At the scale of 1.2 used below for size 1 this gives 2.4, which puts the chin 1.32 and the
    // crown 2.16 above the model's position.
    const float tall = 2 * model.WorldScale().y;
    const Vec2 chin = ScreenSpaceUIElement::ConvertWorldSpaceToScreen(model.Position() + kUp * (tall * 0.55f));
    const Vec2 crown = ScreenSpaceUIElement::ConvertWorldSpaceToScreen(model.Position() + kUp * (tall * 0.9f));
    const float halfWidth = (crown.y - chin.y) * 0.5f;
    // Screen y grows upwards here, so the chin supplies the lower edge and the crown the upper
    // one.
    return {{chin.x - halfWidth, chin.y}, {chin.x + halfWidth, crown.y}};
  }
  Rect Bars() const { return RectTransform::Of(hero.clonedStatsBar->Object()).DrawnScreenRect(); }
  std::vector<Rect> Numbers() const {
    std::vector<Rect> found;
    for (CombatMessage* number : scene.FindComponents<CombatMessage>()) {
      // Inactive messages are left out, which lets the tests compare the count with the number of
      // hits.
      if (number->Object().IsActive()) found.push_back(RectTransform::Of(number->Object()).DrawnScreenRect());
    }
    return found;
  }
  std::vector<Rect> Labels() const {
    std::vector<Rect> found;
    for (DropItemLabel* label : scene.FindComponents<DropItemLabel>()) {
      // The rectangle is that of the inner frame, not of the object holding the component; labels
      // whose frame is missing or hidden are skipped.
      GameObject* frame = label->Object().FindDescendant("Label");
      if (frame && frame->IsActive()) found.push_back(RectTransform::Of(*frame).DrawnScreenRect());
    }
    return found;
  }
  // Strikes one actor repeatedly, three frames apart, so the numbers on screen have different ages
  // when the caller measures them.
  void Hail(int hits, CharacterActor& struck, CharacterActor& by) {
    for (int i = 0; i < hits; i++) {
      // The damage runs 5, 116, 227 and so on, which gives numbers of different widths. The third
      // of every three hits is critical, starting with the 227.
      AttackMessage hit{.damage = 5 + i * 111,
                        .isCritical = i % 3 == 2,
                        .attacker = &by,
                        .defender = &struck,
                        .defenderPosition = struck.Position()};
      struck.TakeDamage(&hit);
      Frames(3);
    }
  }
  void Hail(int hits) { Hail(hits, hero, victim); }

  // Members are initialised in the order they are declared, so the camera is in the scene before
  // the hero is built.
  VirtualCamera& lens = *scene.Instantiate("GameCamera").GetComponentInChildren<VirtualCamera>();
  HeroPlayer& hero = Build();
};

bool Meet(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

TEST_F(HeroNumbersTest, HisOwnNumbersStandBesideHisHeadAndCoverNeitherItNorHisBarsAtAnySizeOrZoom) {
  // The first value multiplies the model's scale of 1.2, so 1.6 gives 1.92. The second is the
  // camera's field of view, where 28 brings him closer than 42 and 60 moves him away.
  const std::tuple<float, float> cases[] = {{1, 42}, {1.6f, 42}, {1, 28}, {1.3f, 60}};
  for (const auto& [size, fieldOfView] : cases) {
    hero.Object().FindDescendant("Model")->SetLocalScale(Vec3(1.2f * size));
    lens.fieldOfView = fieldOfView;
    // The new scale and lens need to reach the drawn layout before the first number is placed.
    Frames(2);
    Hail(5);
    const Rect face = Face(), bars = Bars();
    const std::vector<Rect> numbers = Numbers();
    // Stops the test here on a wrong count, since with an empty list the loops below would pass
    // without checking anything.
    ASSERT_EQ(numbers.size(), 5) << size << " " << fieldOfView;
    for (const Rect& number : numbers) {
      EXPECT_FALSE(Meet(number, face)) << "a number covers his face at size " << size << " and a view of " << fieldOfView;
      EXPECT_FALSE(Meet(number, bars)) << "a number covers his bars at size " << size << " and a view of " << fieldOfView;
      // Not overlapping the face is not enough: the number has to lie wholly to its left or right,
      // so one straight above the head fails.
      EXPECT_TRUE(number.max.x < face.min.x || number.min.x > face.max.x) << "beside him";
      EXPECT_LT(number.min.y, face.max.y + 400) << "near him";
    }
    // Compares each pair once, ten pairs for five numbers. Writing i + 1 < size avoids the
    // wrap-around that size - 1 would have on an empty list.
    for (size_t i = 0; i + 1 < numbers.size(); i++) {
      for (size_t j = i + 1; j < numbers.size(); j++) EXPECT_FALSE(Meet(numbers[i], numbers[j])) << "numbers overlap";
    }
    // Lets this case's numbers run out, because the next case expects exactly five of its own.
    RunFor(1.2f);
  }
}

TEST_F(HeroNumbersTest, WhatRisesFromBehindHimClimbsOverHisHeadAndBars) {
  GameObject& label = Spawn(R"({"RectTransform": {"size": [120, 40]}, "Image": {},
                                "ScreenSpaceUIElement": {"clearance": "Rises", "m_offset": [0, 1.5, 0]}})");
  // The tracked point is half a unit behind him and the label sits 1.5 above it, so without
  // clearance it would be drawn in the area of his head.
  label.GetComponent<ScreenSpaceUIElement>()->SetTrackingPosition(hero.Position() + kForward * 0.5f);
  Frames(2);
  const Rect drawn = RectTransform::Of(label).DrawnScreenRect();
  EXPECT_FALSE(Meet(drawn, Face()));
  EXPECT_GT(drawn.min.y, Bars().max.y);
}

// Loot lies where an enemy fell while he and those beside him are still struck: the numbers rise over the labels, which stay
// where they lie.
TEST_F(HeroNumbersTest, NumbersOfHitsNeverPrintOnTheLabelsOfDropsNorLabelsOnNumbers) {
  Enemy& goblin = Idle("Goblin", 0, 1);
  // The goblin has to survive three rounds without a pause. Each asks for 5 + 116 + 227 + 338 =
  // 686 damage before criticals, 2058 in total.
  goblin.GetStat(StringConst::MaxHealth).SetBaseValue(100'000);
  goblin.RestoreHealth(100);
  const DropItemsData& row = *FindRow<DropItemsData>("Act1Drops");
  for (const ItemType type : {ItemType::SmithingStone, ItemType::Gold, ItemType::DungeonKey})
    DropItemManager::DropItem(type, row, nullptr, goblin.Position(), goblin);
  // The labels must have come to rest before their places are recorded, as the loop below compares
  // them exactly.
  RunFor(1.5f);
  const std::vector<Rect> before = Labels();
  ASSERT_EQ(before.size(), 3);
  for (int round = 0; round < 3; round++) {
    Hail(4, goblin, hero);
    const std::vector<Rect> numbers = Numbers(), labels = Labels();
    // At least four and not exactly four, because the rounds follow one another directly and
    // numbers of the last one may still be showing.
    ASSERT_GE(numbers.size(), 4);
    ASSERT_EQ(labels.size(), before.size());
    for (const Rect& number : numbers) {
      for (const Rect& label : labels) EXPECT_FALSE(Meet(number, label)) << "a number prints on a label";
    }
    // Labels are paired by index, which relies on the scene search returning them in the same
    // order each time.
    for (size_t i = 0; i < labels.size(); i++) EXPECT_EQ(labels[i].min.y, before[i].min.y) << "a label moved for a number";
  }
}

// A townsman's words stand over his head, and a portal's name high over its arch. With the hero in front of the townsman, or
// standing in the portal, they climb over the hero's head and bars, and come down again once he has walked on.
TEST_F(HeroNumbersTest, WordsOverATownsmanOrAPropClimbOverTheHeroBeforeThemAndComeBackWhenHeLeaves) {
  const std::tuple<const char*, Vec3> cases[] = {{"Elder", kForward * 1.5f}, {"EndPortal", Vec3(0.f)}};
  for (const auto& [name, ahead] : cases) {
    SCOPED_TRACE(name);
    // The previous case left him 12 units to the right, so he is brought back before the next
    // thing appears.
    hero.Object().SetPosition(Vec3(0.f));
    GameObject& thing = scene.Instantiate(name, {.position = ahead});
    // The level names a portal's way, which also makes its label.
    if (auto* portal = thing.GetComponent<ReturnHomePortal>()) portal->SetPortalType(PortalType::Act);
    Frames(3);
    ScreenSpaceUIElement* words = nullptr;
    for (ScreenSpaceUIElement* element : scene.FindComponents<ScreenSpaceUIElement>()) {
      // The words are recognised by the object they track, since other elements of the same type,
      // such as those of the hero, can be in the scene.
      if (element->target.Get() == &thing) words = element;
    }
    ASSERT_NE(words, nullptr);
    const Rect drawn = RectTransform::Of(words->Object()).DrawnScreenRect();
    EXPECT_FALSE(Meet(drawn, Face()));
    EXPECT_FALSE(Meet(drawn, Bars()));
    // The lift is how far the words have been raised from their usual place, so it must be
    // positive while he is in the way and exactly 0 after he leaves.
    EXPECT_GT(words->Lift(), 0);

    hero.Object().SetPosition(kRight * 12.f);
    Frames(3);
    EXPECT_EQ(words->Lift(), 0) << "the words stand where they belong again";
    // Removing the thing, with a frame for it to take effect, keeps its words out of the next
    // case.
    thing.Destroy();
    Frames(1);
  }
}

}  // namespace
}  // namespace grimvale
