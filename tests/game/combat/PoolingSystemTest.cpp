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

}  // namespace
}  // namespace grimvale
