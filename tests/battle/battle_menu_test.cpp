// The battle menu's faces read the unlocks once, as they appear; its buttons
// open windows over the fight, and each window closes by its own button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/world.h"
#include "core/clip_classes.h"
#include "core/clip_script.h"

namespace zuvo {
namespace {

struct Menu : test::World {
  Menu() : World(test::Start::Fight) {}
  platform::Clip& put(const char* cls) { return *stage.spawn(cls, *root, 0, 0).get(); }
  // The label a face rests at; "" for its locked frame 1.
  std::string face(const char* cls) {
    platform::Clip& f = put(cls);
    EXPECT_FALSE(f.playing()) << cls;
    return f.currentFrame() == 1 ? "" : std::string(f.currentFrameLabel());
  }
  void tapMenu(platform::Clip& face) { ASSERT_TRUE(stage.tap(*face.find("btn_menu.btn").get())); }
};

const char* const kFaces[] = {"btn_fight_1_114", "btn_fight_1_2_86", "btn_fight_2_117", "btn_fight_3_120",
                              "btn_fight_4_129"};

struct FaceCase {
  const char* what;
  std::int32_t nowStage;
  IntList BtnBt;
  std::int32_t btn_bt2, btn_bt4;
  std::vector<std::string> shown;  // faces 1, 1_2, 2, 3, 4
};

TEST(BattleMenuFaces, ShowTheUnlocksOfTheMomentTheyAppear) {
  const FaceCase cases[] = {
      {"new game", 1, {0, 0, 0}, 0, 0, {"on", "on", "", "", ""}},
      {"all built, laboratory only", 5, {1, 1, 1}, 1, 1, {"on", "on", "on", "sc1", "on"}},
      {"stage 9 is not a final stage", 9, {1, 3, 1}, 1, 1, {"on", "on", "on", "sc3", "on"}},
      {"stage 10 closes faces 1 and 4", 10, {1, 4, 1}, 1, 1, {"off", "on", "on", "sc4", "off"}},
      {"stage 11, nothing built", 11, {0, 0, 0}, 0, 0, {"off", "on", "", "", "off"}},
      {"faces 2 and 4 read the copies", 3, {1, 2, 1}, 0, 0, {"on", "on", "", "sc2", ""}},
      {"a scouter level above 4", 3, {0, 5, 0}, 0, 0, {"on", "on", "", "", ""}},
      {"a stored list too short", 3, {1}, 1, 0, {"on", "on", "on", "", ""}},
  };
  for (const FaceCase& c : cases) {
    Menu m;
    m.root->nowStage = c.nowStage;
    m.root->BtnBt = c.BtnBt;
    m.root->btn_bt2 = c.btn_bt2;
    m.root->btn_bt4 = c.btn_bt4;
    for (std::size_t i = 0; i < std::size(kFaces); ++i) EXPECT_EQ(m.face(kFaces[i]), c.shown[i]) << c.what << ": " << kFaces[i];
  }
}

TEST(BattleMenuFaces, AnUnlockShowsTheNextTimeTheFaceAppears) {
  Menu m;
  m.root->btn_bt2 = 0;
  platform::Clip& shown = m.put("btn_fight_2_117");
  m.root->btn_bt2 = 1;
  m.ticks(5);
  EXPECT_EQ(shown.currentFrame(), 1);
  EXPECT_FALSE(test::peek(shown, "btn_menu"));
  EXPECT_EQ(m.face("btn_fight_2_117"), "on");
}

TEST(BattleMenu, TheSkillButtonOpensOneListAtATimeAndEachPageClosesIt) {
  Menu m;
  m.root->btn_bt2 = 1;
  platform::Clip& face = m.put("btn_fight_2_117");
  m.tapMenu(face);
  // The open list holds every tap of the fight beneath it, the menu's too.
  EXPECT_FALSE(m.stage.tap(*face.find("btn_menu.btn").get()));
  std::vector<platform::Clip*> lists = m.popups("s1");
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->x, 80);
  EXPECT_EQ(lists[0]->y, 0);
  m.ticks(6);
  ASSERT_EQ(lists[0]->currentFrame(), 7);  // page 1 at rest

  // It rolls up from page 1: "go_st" runs from frame 23 to its removal at 34.
  ASSERT_TRUE(m.stage.tap(*lists[0]->find("btn_st.btn").get()));
  EXPECT_EQ(lists[0]->currentFrameLabel(), "go_st");
  m.ticks(10);
  ASSERT_EQ(m.popups("s1").size(), 1u);
  m.ticks(1);
  ASSERT_TRUE(m.popups("s1").empty());

  // The next one from page 2: "go_st2" runs from frame 46 to its removal at 70.
  m.tapMenu(face);
  ASSERT_EQ(m.popups("s1").size(), 1u);
  platform::Clip* second = m.popups("s1")[0];
  second->gotoAndPlay("m2");
  m.ticks(14);
  ASSERT_EQ(second->currentFrame(), 22);
  ASSERT_TRUE(m.stage.tap(*second->find("btn_st2.btn").get()));
  EXPECT_EQ(second->currentFrameLabel(), "go_st2");
  m.ticks(23);
  ASSERT_EQ(m.popups("s1").size(), 1u);
  m.ticks(1);
  EXPECT_TRUE(m.popups("s1").empty());
}

TEST(BattleMenu, OnlyAnUnlockedFaceCarriesItsButton) {
  Menu m;
  m.root->btn_bt2 = 0;
  m.root->BtnBt = {0, 0, 0};
  EXPECT_FALSE(test::peek(m.put("btn_fight_2_117"), "btn_menu"));
  EXPECT_FALSE(test::peek(m.put("btn_fight_3_120"), "btn_menu"));
}

// The faces are drawn as the buttons they carry: a tap anywhere on a lit
// face reaches its button, and a locked or closed face takes none.
TEST(BattleMenu, ALitFaceTakesTheTapWhereverItIsDrawnAndADarkOneNone) {
  struct Case {
    const char* face;
    std::int32_t nowStage;
    const char* button;  // null: a face that carries none
  };
  const Case cases[] = {
      {"btn_fight_1_114", 3, "exit.btn"},      {"btn_fight_2_117", 3, "btn_menu.btn"},
      {"btn_fight_3_120", 3, "btn_menu.btn"},  {"btn_fight_4_129", 3, "exit.btn"},
      {"btn_fight_4_129", 10, "exit.btn"},     {"btn_fight_1_114", 10, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " on stage " + std::to_string(c.nowStage));
    Menu m;
    m.root->nowStage = c.nowStage;
    m.root->btn_bt2 = m.root->btn_bt4 = 1;
    m.root->BtnBt = {1, 2, 1};
    platform::Clip& face = *m.stage.spawn(c.face, *m.root, 200, 40).get();
    const platform::Clip* wanted = c.button ? face.find(c.button).get() : nullptr;
    ASSERT_EQ(wanted != nullptr, c.button != nullptr);
    for (double fx : {0.1, 0.5, 0.9}) {
      for (double fy : {0.1, 0.5, 0.9}) {
        EXPECT_EQ(m.stage.hitTest(200 + fx * clips::kMenuFaceW, 40 + fy * clips::kMenuFaceH), wanted)
            << "at " << fx << ", " << fy;
      }
    }
  }
}

TEST(BattleMenu, TheScouterButtonOpensTheScouter) {
  Menu m;
  m.root->BtnBt = {0, 2, 0};
  platform::Clip& face = m.put("btn_fight_3_120");
  const std::size_t before = m.root->children().size();
  m.tapMenu(face);
  ASSERT_EQ(m.root->children().size(), before + 1);
  EXPECT_EQ(m.root->children().back()->className(), "sc");
}

// An exit tapped through the open window would leave it over the town, and
// the menu's own button would open a second one.
TEST(BattleMenu, TheOpenScouterHoldsEveryTapOfTheFightBeneathIt) {
  Menu m;
  m.root->BtnBt = {0, 2, 0};
  m.root->btn_bt4 = 1;
  platform::Clip& face = m.put("btn_fight_3_120");
  platform::Clip& exits = m.put("btn_fight_4_129");
  m.tapMenu(face);
  ASSERT_EQ(m.popups("sc").size(), 1u);
  EXPECT_FALSE(m.stage.tap(*face.find("btn_menu.btn").get()));
  EXPECT_FALSE(m.stage.tap(*exits.find("exit.btn").get()));
  EXPECT_EQ(m.popups("sc").size(), 1u);
  EXPECT_TRUE(m.popups("b_heri").empty());
  m.ticks(7);
  ASSERT_TRUE(m.stage.tap(*m.popups("sc")[0]->child("close").get()));
  m.ticks(8);
  EXPECT_TRUE(m.popups("sc").empty());
  EXPECT_TRUE(m.stage.tap(*face.find("btn_menu.btn").get()));
}

}  // namespace
}  // namespace zuvo
