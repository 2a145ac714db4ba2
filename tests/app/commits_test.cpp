// The commits each player action makes on a store that counts them, and
// the allocations of a tick that neither creates a clip nor saves.
#include <gtest/gtest.h>

#include "actions.h"
#include "alloc_counter.h"

namespace zuvo {
namespace {

using namespace bench;

TEST(Commits, AnActionIsOneCommitAndALaunchAtMostOne) {
  for (const Action* a : kActions) {
    const Counted c = play(*a);
    // A stage clear or a win saves on several frames: one commit for each, and one for the tap.
    const int most = a->most >= 0 ? a->most : c.savingTicks + 1;
    EXPECT_LE(c.commits, most) << a->name;
  }
  EXPECT_EQ(firstLaunch().commits, 1);
  EXPECT_EQ(warmLaunch().commits, 0);
}

TEST(SteadyTick, AllocatesNothing) {
  for (const Scene* scene : kScenes) {
    Game g(warmStore(scene->seed));
    g.run(scene->road);
    for (int i = 0; i < 20; ++i) g.tick();
    const std::size_t before = allocations();
    for (int i = 0; i < 300; ++i) g.tick();
    EXPECT_EQ(allocations() - before, 0u) << scene->name;
  }
}

// A save of what the store already holds, and the lookup of a class a clip
// is made from: neither copies the shared lists nor builds a string.
TEST(SteadyTick, AnUnchangedSaveAndAClassLookupAllocateNothing) {
  Game g(warmStore(kTownScene.seed));
  g.run(kTownScene.road);
  const std::size_t before = allocations();
  g.game->saveCoin();
  g.game->saveabLv();
  EXPECT_NE(g.library.find("fuel_jem_buy_MC_1090"), nullptr);
  EXPECT_EQ(allocations() - before, 0u);
}

}  // namespace
}  // namespace zuvo
