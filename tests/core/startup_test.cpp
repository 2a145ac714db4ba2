/*
 * Launches a whole game world per test and checks where the root comes to rest and what it holds
 * there. A first launch rests at frame 56 with `op` on the root, a stored tutorial flag takes it
 * to the town at 286, and a long enough time away stops it at 54 instead. Stored values are seeded
 * through the World's constructor, while the device language and the run-time fields have to be
 * set before settle() plays the frames that use them.
 */
#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/root_frames.h"
#include "world/world.h"

namespace zuvo {
namespace {

using test::Start;
using test::World;

TEST(Startup, FirstLaunchWritesEveryKeyAndRestsUnderTheOpening) {
  World rg{Start::Launch};
  ASSERT_TRUE(rg.settle());
  GameRoot& g = rg.g();
  EXPECT_EQ(g.currentFrame(), 56);
  EXPECT_TRUE(g.child("op"));
  EXPECT_EQ(g.child("op")->x, 240);
  EXPECT_FALSE(g.tutorialcheck);
  EXPECT_FALSE(g.townHp);
  // 68 saved fields, every one on the device.
  EXPECT_EQ(rg.si.memoryStore.flushedImage().size(), 68u);
  EXPECT_EQ(rg.si.memoryStore.flushedImage().at("s_coin"), platform::StoreValue(2));
  EXPECT_EQ(g.fuelNow, GameRoot::fuelMax);
  EXPECT_EQ(g.supplyMax, 4505000);
  EXPECT_EQ(g.start_point, 240);
  EXPECT_EQ(g.etype, IntList(8, 6));
  EXPECT_EQ(g.skU, TextList(16, ""));
  EXPECT_EQ(g.cC, IntList(5, 0));
  EXPECT_EQ(g.atk_p, "p1");
  EXPECT_EQ(g.atk_k, "k1");
  EXPECT_EQ(g.at_e_num, "p1");
  EXPECT_EQ(g.h_df, "hit");
  EXPECT_EQ(g.sCar, 8);
  EXPECT_EQ(g.cDmg, 2);
  EXPECT_EQ(g.stamina_num, 12);
  EXPECT_EQ(g.bar_size_e, 40);
  EXPECT_EQ(g.ehp.find("hp.bar_e")->width, 40);
  EXPECT_EQ(g.st.child("bar_h")->width, 140);
  EXPECT_TRUE(rg.si.system.ambientAudio());
  EXPECT_TRUE(rg.si.system.storeExcludedFromBackup());
  EXPECT_TRUE(g.timer);
  // Every container stands on the root and its handle reaches it.
  for (const Container& c : kContainers) {
    EXPECT_TRUE(g.child(c.name)) << c.name;
    // Read as a field, a container gives its own name as text rather than a clip.
    EXPECT_EQ(g.getField(c.name), c.name);
  }
}

TEST(Startup, LaterLaunchGoesStraightToTheTown) {
  World rg{Start::Town};
  GameRoot& g = rg.g();
  EXPECT_EQ(g.currentFrame(), 286);
  EXPECT_TRUE(g.townHp);
  EXPECT_FALSE(test::peek(g, "op"));
  EXPECT_EQ(g.stage_t.currentLabel(), "st");
  EXPECT_EQ(g.stw.currentLabel(), "op");
  EXPECT_EQ(g.stageDepth, 0);
}

// The offer needs the invoke notification before frame 54; without it the
// root goes to the town even when the app was away long enough.
TEST(Startup, HpOfferOnlyWithTheTimeAway) {
  // These stored values are enough for the offer, so in the loop below `sthp` alone decides
  // between the two frames.
  const auto away = test::seeded({{"s_tutorial", true}, {"s_appOff", true}, {"s_HpDe", 1000.0}, {"s_nhp_h", 1.0}});
  {
    World rg{Start::Launch, away};
    ASSERT_TRUE(rg.settle());
    EXPECT_EQ(rg.g().currentFrame(), 286);
  }
  // The limit itself does not count as long enough: 150000 goes to the town at 286, 150001 stops
  // at 54.
  for (auto [sthp, frame] : {std::pair{150001.0, 54}, {150000.0, 286}}) {
    World rg{Start::Launch, away};
    // Ten ticks in, the root has not yet made its choice at frame 54, so values put in now still
    // count.
    for (int i = 0; i < 10; ++i) rg.stage.tick();
    rg.g().sthp = sthp;  // what the invoke handler sets
    rg.g().mhp_h = 27;
    ASSERT_TRUE(rg.settle());
    EXPECT_EQ(rg.g().currentFrame(), frame) << sthp;
  }
}

TEST(Startup, StoreLinksFollowTheDeviceLanguage) {
  const Settings s;
  // Plain "en" gives "us", but "en-GB", an unknown code and an empty one fall back to "en". Both
  // Chinese variants share "cn".
  for (auto [lang, country] : {std::pair{"nb", "no"}, {"zh-TW", "cn"}, {"zh-CN", "cn"}, {"en", "us"},
                               {"ja", "jp"}, {"sv", "se"}, {"cs", "cz"}, {"en-GB", "en"}, {"xx", "en"}, {"", "en"}}) {
    EXPECT_EQ(s.countryCode(lang), country) << lang;
  }
  World rg{Start::Launch};
  // Set before settle(), because the root takes the language over on its way. The link then
  // carries the country, "no", and not the language, "nb".
  rg.si.system.settings().language = "nb";
  rg.g().settings.qirnStoreId = "id42";
  ASSERT_TRUE(rg.settle());
  EXPECT_EQ(rg.g().phoneLang, "nb");
  EXPECT_EQ(rg.g().p_lang, "no");
  EXPECT_EQ(rg.g().appURL_qirn, "https://itunes.apple.com/no/app/id42");
  EXPECT_EQ(rg.g().appURL_zuvo_review, "https://play.google.com/store/apps/details?id=com.brelvik.zuvo");
}

}  // namespace
}  // namespace zuvo
