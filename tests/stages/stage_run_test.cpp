#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

using test::World;

const test::Options kRecords{test::Start::Loaded, test::Fighters::Records};

std::string holderLabel(World& f) { return std::string(f.holderClip().currentLabel()); }

// What each tap on the next button brings on, from the entry on.
std::vector<std::string> steps(World& f, int taps) {
  std::vector<std::string> out;
  for (int i = 0; i < taps; ++i) {
    f.root->eneBoxBossJudg();
    const std::string l = holderLabel(f);
    out.push_back(l.rfind("e_", 0) == 0 ? "e" : l);
  }
  return out;
}

std::vector<std::string> enemies(int n) { return std::vector<std::string>(static_cast<std::size_t>(n), "e"); }

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

World& sortie(World& f, int stage, int maxStage) {
  f.root->nowStage = stage;
  f.root->maxStage = maxStage;
  f.root->tBox = 0;
  f.root->stageJudg();
  return f;
}

TEST(StageRun, FirstRunMeetsBoxOneBoxTwoAndTheBoss) {
  World f{kRecords};
  sortie(f, 2, 2);
  EXPECT_FALSE(f.root->clearStageJudg);
  // The entry brought the first enemy; 5 more, box 1, 5, box 2, 5, the boss.
  EXPECT_EQ(steps(f, 18), concat({enemies(5), {"box1"}, enemies(5), {"box2"}, enemies(5), {"boss2"}}));
  EXPECT_EQ(f.root->stageDepth, 18);
  EXPECT_EQ(f.root->nowPosition, 0);
  EXPECT_EQ(f.root->ccc, "boss2");
  EXPECT_TRUE(f.root->bossjudge);
  EXPECT_EQ(f.root->mhp_e, 420);
}

TEST(StageRun, ReplaysAlternateTheBoxesWithoutEnd) {
  World f{kRecords};
  sortie(f, 5, 6);  // m = 7
  EXPECT_TRUE(f.root->clearStageJudg);
  EXPECT_EQ(steps(f, 28), concat({enemies(6), {"box1"}, enemies(6), {"box2"}, enemies(6), {"box1"}, enemies(6),
                                  {"box2"}}));
  EXPECT_FALSE(f.root->bossjudge);
  // Stage 11 is a replay too, and its stretches are 8 long.
  World eleven{kRecords};
  sortie(eleven, 11, 10);
  EXPECT_EQ(steps(eleven, 8), concat({enemies(7), {"box1"}}));
}

TEST(StageRun, StageOneBringsOnlyEnemies) {
  World f{kRecords};
  sortie(f, 1, 2);
  EXPECT_EQ(steps(f, 13), enemies(13));
  EXPECT_EQ(f.root->stageNum, 0);
  EXPECT_EQ(f.root->nowPosition, 1);
}

TEST(StageRun, EntryResetsTheCountersOfTheSortie) {
  struct Case {
    int stage, maxStage, position, stageNum;
    bool replay;
  };
  const Case cases[] = {
      {2, 2, 0, 0, false}, {4, 7, 0, 0, true}, {1, 2, 0, 0, true}, {11, 12, 0, 0, true},
      // The final boss alone, also after it was beaten once.
      {10, 10, 8, 2, false}, {10, 12, 8, 2, false},
  };
  for (const Case& c : cases) {
    World f{kRecords};
    f.root->nowPosition = 5;
    f.root->stageNum = 1;
    f.root->nowStage = c.stage;
    f.root->maxStage = c.maxStage;
    f.root->stageJudg();
    EXPECT_EQ(f.root->nowPosition, c.position) << c.stage << "/" << c.maxStage;
    EXPECT_EQ(f.root->stageNum, c.stageNum) << c.stage << "/" << c.maxStage;
    EXPECT_EQ(f.root->clearStageJudg, c.replay) << c.stage << "/" << c.maxStage;
  }
  // No step comes in the final-boss sortie, and one would bring nothing.
  World f{kRecords};
  sortie(f, 10, 10);
  f.root->ccc = "boss10";
  f.root->eneBoxBossJudg();
  EXPECT_EQ(f.root->ccc, "boss10");
  EXPECT_EQ(holderLabel(f), "none");
}

TEST(StageRun, BoxKindByTheDrawAgainstTheBoxBonus) {
  struct Case {
    void (GameRoot::*setBox)();
    std::int32_t tBox;
    double draw;
    const char* label;
  };
  const Case cases[] = {
      {&GameRoot::setBox1, 0, 0.0, "box1"},     {&GameRoot::setBox2, 0, 0.0, "box2"},
      {&GameRoot::setBox3, 0, 0.0, "box1"},     {&GameRoot::setBox1, 170, 0.1695, "box3"},
      {&GameRoot::setBox2, 170, 0.1705, "box2"}, {&GameRoot::setBox3, 170, 0.1695, "box3"},
      {&GameRoot::setBox2, 1000, 0.9995, "box3"},
  };
  for (const Case& c : cases) {
    World f{kRecords};
    f.root->ccc = "e_4";
    f.root->bossjudge = false;
    f.root->fi = 20;
    // The box bonus from a mansion character's share alone.
    f.root->roomArr[1] = 1;
    f.root->charaP[0] = c.tBox;
    f.random().queue(c.draw);
    (f.root.get()->*c.setBox)();
    EXPECT_EQ(holderLabel(f), c.label) << c.tBox << " " << c.draw;
    // A box keeps the opponent's label and the fever resistance before it.
    EXPECT_EQ(f.root->ccc, "e_4");
    EXPECT_FALSE(f.root->bossjudge);
    EXPECT_EQ(f.root->ty_e, 38);
    EXPECT_EQ(f.root->fi, 20);
  }
}

TEST(StageRun, BossSetUpCoversItsReadOutsFromStageSix) {
  for (int stage : {5, 6, 9}) {
    World f{kRecords};
    f.root->nowStage = stage;
    f.root->setBoss();
    EXPECT_EQ(f.root->ccc, "boss" + std::to_string(stage));
    EXPECT_EQ(holderLabel(f), f.root->ccc);
    EXPECT_FALSE(f.holderClip().playing());
    EXPECT_EQ(f.root->no_b, stage > 5) << stage;
  }
}

TEST(StageRun, ReplayCountsDefeatsAndRaisesTheRecordWhenPassed) {
  World f{kRecords};
  sortie(f, 3, 5);
  f.root->sdr[2] = 2;
  f.root->StartDown();
  f.root->down_e_Num();
  f.root->down_e_Num();
  EXPECT_EQ(f.root->downString, "2");
  EXPECT_EQ(f.root->sdr[2], 2);  // equal is no record
  EXPECT_EQ(f.disk("s_sdr"), platform::StoreValue(IntList(12, 0)));  // nothing saved yet
  f.root->down_e_Num();
  EXPECT_EQ(f.root->sdr[2], 3);
  EXPECT_EQ(f.root->rankString, "3");
  EXPECT_EQ(f.disk("s_sdr"), platform::StoreValue(IntList{0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // A first run and the final boss count nothing.
  for (int stage : {4, 10}) {
    World first{kRecords};
    sortie(first, stage, stage);
    first.root->StartDown();
    first.root->down_e_Num();
    EXPECT_EQ(first.root->downNum, 0) << stage;
  }
  // A stage with no record entry counts and keeps no record.
  World odd{kRecords};
  odd.root->clearStageJudg = true;
  odd.root->nowStage = 13;
  odd.root->StartDown();
  odd.root->down_e_Num();
  EXPECT_EQ(odd.root->downString, "1");
  EXPECT_EQ(odd.root->sdr, IntList(12, 0));
}

}  // namespace
}  // namespace zuvo
