#include "game/combat/pool/PoolingSystem.h"

#include "support/SceneFixture.h"

namespace grimvale {
namespace {

using PoolingSystemTest = SceneFixture;

TEST_F(PoolingSystemTest, ReusesWhatHasComeBackSkipsTheDeadAndClearsEverything) {
  auto& pool = *Spawn(R"({"PoolingSystem": {}})").GetComponent<PoolingSystem>();
  AddTemplate("Pooled", "{}");
  const auto take = [&] { return Ref(&pool.GetObjectFromPool(*assets.FindTemplate("Pooled"), true)); };
  const Ref<GameObject> dead = take(), returned = take();
  dead->Destroy();
  pool.ReturnObjectToPool(*returned, 0.5f, true);
  RunFor(0.4f);
  const Ref<GameObject> extra = take();
  EXPECT_NE(extra, returned);
  RunFor(0.2f);
  EXPECT_EQ(take(), returned);
  pool.ReturnObjectToPool(*extra, 0.1f, true);
  pool.ClearPool();
  RunFor(0.2f);
  EXPECT_EQ(pool.Object().ChildCount(), 0);
}

// Anything may switch a copy off, and the copies' order decides the course of a fight, so the first free one must come out.
TEST_F(PoolingSystemTest, HandsOutTheFirstFreeCopyHoweverCopiesWereFreed) {
  auto& pool = *Spawn(R"({"PoolingSystem": {}})").GetComponent<PoolingSystem>();
  AddTemplate("Pooled", "{}");
  const auto take = [&] { return Ref(&pool.GetObjectFromPool(*assets.FindTemplate("Pooled"), true)); };
  std::vector<Ref<GameObject>> copies;
  for (int i = 0; i < 70; i++) copies.push_back(take());

  copies[1]->Destroy();
  copies[66]->SetActive(false);
  copies[3]->SetActive(false);
  EXPECT_EQ(take(), copies[3]);
  EXPECT_EQ(take(), copies[66]);
  const Ref<GameObject> made = take();
  EXPECT_EQ(std::ranges::count(copies, made), 0);

  // Gone from the scene, two copies leave places that the later ones move into, the free ones across the 64th place.
  copies[5]->Destroy();
  copies[64]->Destroy();
  Frames(1);
  ASSERT_FALSE(copies[64]);
  for (const int i : {69, 66, 65}) copies[static_cast<size_t>(i)]->SetActive(false);
  for (const int i : {65, 66, 69}) EXPECT_EQ(take(), copies[static_cast<size_t>(i)]) << i;

  GameObject& shelf = scene.CreateObject("Shelf");
  shelf.SetActive(false);
  copies[20]->SetParent(&shelf);
  EXPECT_EQ(take(), copies[20]) << "inactive under its parent";
  shelf.SetActive(true);
  EXPECT_NE(take(), copies[20]);
}

}  // namespace
}  // namespace grimvale
