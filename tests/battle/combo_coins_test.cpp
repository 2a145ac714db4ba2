/*
 * Checks what a fight adds outside plain damage: combo coins, ability levels and the opponent's
 * colour tints. setBash works out the coin amounts from cash, so cash is set first, and the cob
 * routines then pay, show and save them. The abAtk routines add nowStage points to an entry of
 * abP, and reaching the threshold in abUp raises abLv. The colour routines write the same offsets
 * to the opponent's clip and to colorE.
 */
#include <gtest/gtest.h>

#include <functional>

#include "world/world.h"

namespace zuvo {
namespace {

struct ComboCoins : ::testing::Test {
  test::World b{test::Start::Fight};
  GameRoot& g = *b.root;
};

TEST_F(ComboCoins, StepsFiveToElevenPayTheirShareShownAndSaved) {
  g.cash = 100;
  g.setBash();
  g.coin = 1000;
  struct Step {
    void (GameRoot::*routine)();
    const char* banner;
    const char* sound;
    std::int32_t pays;
  };
  // The last routine runs twice, as the combo goes past its tenth step, and pays its full 10
  // again. In all 3 + 3 + 4 + 4 + 5 + 10 + 10 = 39 coins turn 1000 into 1039.
  const Step steps[] = {
      {&GameRoot::cob5, "gb5", "ccoin5", 3},   {&GameRoot::cob6, "gb6", "ccoin6", 3},
      {&GameRoot::cob7, "gb7", "ccoin7", 4},   {&GameRoot::cob8, "gb8", "ccoin8", 4},
      {&GameRoot::cob9, "gb9", "ccoin9", 5},   {&GameRoot::cob10, "gb10", "ccoin10", 10},
      {&GameRoot::cob10, "gb10", "ccoin10", 10},
  };
  std::int32_t coin = 1000;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.banner);
    const int sounds = b.si.sound.effectsPlayed(s.sound);
    std::invoke(s.routine, g);
    coin += s.pays;
    EXPECT_EQ(g.coin, coin);
    EXPECT_EQ(g.nowbash, static_cast<std::uint32_t>(s.pays));
    EXPECT_EQ(b.si.sound.effectsPlayed(s.sound), sounds + 1);
    // The banner first, the number above it.
    const auto& kids = g.children();
    // The size is unsigned, so this guard must come before size() - 2, which would wrap with fewer
    // than two children.
    ASSERT_GE(kids.size(), 2u);
    EXPECT_EQ(kids[kids.size() - 2]->className(), s.banner);
    EXPECT_EQ(kids.back()->className(), "nc");
    // The number is padded with "a" to five characters: 3 shows as "aaaa3" and 10 as "aaa10".
    EXPECT_EQ(test::World::shown(*kids.back()), (s.pays < 10 ? "aaaa" : "aaa") + std::to_string(s.pays));
    EXPECT_EQ(b.coinText(), std::to_string(coin));
    // Saved at once, so closing the game now keeps them.
    EXPECT_EQ(b.disk("s_coin"), platform::StoreValue(coin));
  }
  EXPECT_EQ(g.coin, 1039);
}

TEST_F(ComboCoins, BoxPaysOneCoinPerStep) {
  // With cash 1 the shares fall below a whole coin (3 of 100 becomes 0.03), yet each step still
  // pays 1.
  g.cash = 1;
  g.setBash();
  g.coin = 0;
  for (auto step : {&GameRoot::cob5, &GameRoot::cob6, &GameRoot::cob7, &GameRoot::cob8, &GameRoot::cob9,
                    &GameRoot::cob10}) {
    std::invoke(step, g);
  }
  EXPECT_EQ(g.coin, 6);
}

struct Abilities : ::testing::Test {
  test::World b{test::Start::Fight};
  GameRoot& g = *b.root;
  // Thresholds have to be filled before points are added, since a level-up compares abP with abUp.
  void SetUp() override { g.allSetabup(); }
};

TEST_F(Abilities, NewGameThresholdsAreFiftyAndSaved) {
  EXPECT_EQ(g.abUp, IntList(8, 50));
  EXPECT_EQ(b.disk("s_abUp"), platform::StoreValue(IntList(8, 50)));
}

TEST_F(Abilities, LevelRisesAtTheThresholdInStageOne) {
  g.nowStage = 1;
  // Stage 1 gives one point a call, so 49 calls stop just short and the fiftieth reaches the
  // threshold. The next one is level * 50, here 2 * 50 = 100.
  for (int i = 0; i < 49; ++i) g.abAtk1();
  EXPECT_EQ(g.abP[0], 49);
  EXPECT_EQ(g.abLv[0], 1);
  EXPECT_EQ(b.last("lvP"), nullptr);
  g.abAtk1();
  EXPECT_EQ(g.abLv[0], 2);
  EXPECT_EQ(g.abP[0], 0);
  EXPECT_EQ(g.abUp[0], 100);
  EXPECT_EQ(g.lvab, "ab0");
  // Family 0 is a punch, so the level popup is "lvP"; kick families such as 5 below show "lvK".
  EXPECT_NE(b.last("lvP"), nullptr);
  EXPECT_EQ(b.last("lvK"), nullptr);
  EXPECT_EQ(b.disk("s_abLv"), platform::StoreValue(IntList{2, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(b.disk("s_abUp"), platform::StoreValue(IntList{100, 50, 50, 50, 50, 50, 50, 50}));
}

TEST_F(Abilities, PointsAboveTheThresholdAreDropped) {
  g.nowStage = 9;
  for (int i = 0; i < 5; ++i) g.abAtk6();
  EXPECT_EQ(g.abP[5], 45);
  EXPECT_EQ(g.abLv[5], 1);
  // From 45 the 9 points of stage 9 give 54. The 4 above 50 do not carry over to the new level.
  g.abAtk6();  // 54 points
  EXPECT_EQ(g.abLv[5], 2);
  EXPECT_EQ(g.abP[5], 0);
  EXPECT_EQ(g.abUp[5], 100);
  EXPECT_EQ(g.lvab, "ab5");
  EXPECT_NE(b.last("lvK"), nullptr);
  EXPECT_EQ(b.last("lvP"), nullptr);
}

TEST_F(Abilities, SetThresholdsStayAndZeroOnesComeFromTheLevel) {
  // Level 3 would give 150, but the stored 120 is kept. The zero entries are filled as level * 50:
  // 4 gives 200 and 2 gives 100.
  g.abLv = {3, 4, 1, 1, 1, 1, 1, 2};
  g.abUp = {120, 0, 50, 50, 50, 50, 50, 0};
  g.allSetabup();
  EXPECT_EQ(g.abUp, (IntList{120, 200, 50, 50, 50, 50, 50, 100}));
}

TEST(Tints, OffsetsGoOnTheOpponentUntilTheReset) {
  test::World b{test::Start::Fight};
  GameRoot& g = *b.root;
  g.s_b.find("mc_e").gotoAndStop("box1");  // an opponent on stage
  // Looked up only after the jump to "box1", which puts the opponent's clip on stage.
  platform::Clip& opponent = *g.s_b.find("mc_e.e").get();
  struct Case {
    void (GameRoot::*routine)();
    platform::ColorOffset offsets;
  };
  // The tints run back to back on one opponent, so each must replace the last and not add to it:
  // green goes from 200 to 160, not 360.
  const Case cases[] = {
      {&GameRoot::colorSp2, {0, 200, 0}},   {&GameRoot::colorSp3, {60, 160, 255}},
      {&GameRoot::colorSp4, {-50, 40, 255}}, {&GameRoot::colorSk3, {170, 90, -255}},
      {&GameRoot::colorSk4, {255, 200, 120}}, {&GameRoot::colorReset, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::invoke(c.routine, g);
    EXPECT_EQ(opponent.color, c.offsets);
    EXPECT_EQ(g.colorE, c.offsets);
  }
}

}  // namespace
}  // namespace zuvo
