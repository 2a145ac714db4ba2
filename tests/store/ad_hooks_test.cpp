#include <gtest/gtest.h>

#include <map>

#include "world/world.h"
#include "store/ad_hooks.h"

namespace zuvo {
namespace {

// Every hook, called at rest in the town, leaves every field, the store, the
// sounds and the display tree as they were.
TEST(AdHooks, ChangeNothing) {
  test::World rg{test::Start::Town};
  GameRoot& g = rg.g();
  auto snapshot = [&] {
    std::map<std::string, std::string> fields;
    for (const std::string& name : GameRoot::registry().fieldNames()) fields[name] = *g.getField(name);
    return fields;
  };
  const auto before = snapshot();
  const int flushes = rg.si.memoryStore.flushes();
  const std::size_t sounds = rg.si.sound.log().size();
  const std::size_t children = g.children().size();
#define ZUVO_AD_HOOK(name) EXPECT_TRUE(g.callRoutine(#name));
  ZUVO_AD_HOOKS(ZUVO_AD_HOOK)
#undef ZUVO_AD_HOOK
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(rg.si.memoryStore.flushes(), flushes);
  EXPECT_EQ(rg.si.sound.log().size(), sounds);
  EXPECT_EQ(g.children().size(), children);
}

// The gem shop's marker switches itself off as the town shows it, and stays off.
TEST(AdHooks, RewardMarkerIsSwitchedOff) {
  test::World rg{test::Start::Town};
  platform::ClipRef marker = rg.g().stage_t.find("bg.s_j.gm");
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker.currentLabel(), "off");
  EXPECT_FALSE(marker->visible);
  rg.g().gemRewordCheck();
  rg.ticks(5);
  EXPECT_EQ(marker.currentLabel(), "off");
  EXPECT_FALSE(marker->visible);
}

}  // namespace
}  // namespace zuvo
