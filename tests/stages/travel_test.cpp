#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;
using test::Start;
using test::World;

// The whole game resting in the town, every clip class defined; the home
// built, so the taxi stands there, and the mansion with its helicopter.
struct Travel : ::testing::Test {
  World rg{Start::Town, test::seeded({{"s_h_shopL", 2}, {"s_m_shopL", 2}, {"s_p_car", 2}, {"s_p_taxi", 1}})};
  GameRoot& g = rg.g();

  void ticks(int n) { rg.ticks(n); }
  int played(const char* sound) const { return rg.sounds(sound); }
  bool called(const char* routine) { return rg.called(routine); }
  platform::StoreValue stored(const std::string& key) {
    return rg.si.memoryStore.get(key).value_or(platform::StoreValue{});
  }
  // The map at rest, reached from the town by the mansion's helicopter.
  void toMap() {
    ASSERT_TRUE(rg.stage.tap(*g.stage_t.find("bg.s_m.heri.btn").get()));
    ASSERT_TRUE(rg.settle());
    ASSERT_EQ(g.currentFrame(), 370);
  }
  ClipRef stageButton(int stage) const { return test::peek(g.stage_i, "stage_i.stages.st" + std::to_string(stage)); }
  bool tapStage(int stage) {
    ClipRef b = stageButton(stage).child("btn");
    return b && rg.stage.tap(*b.get());
  }
  // A fresh clip of `cls` on the root, its frame 1 run.
  Clip& spawn(const char* cls) { return *rg.stage.spawn(cls, g, 0, 0).get(); }
};

// ---- The map ------------------------------------------------------------------

TEST_F(Travel, TheMapRestsOnItsPictureWithTheOpenStages) {
  struct Case {
    int maxStage;
    int lastOpen;       // the highest of the stage buttons 1 to 9
    bool lastTwoStages;  // stages 10 and 11
  };
  for (Case c : {Case{2, 2, false}, Case{5, 5, false}, Case{9, 9, false}, Case{10, 9, true}, Case{12, 9, true}}) {
    g.maxStage = c.maxStage;
    g.nowStage = 1;
    g.gotoAndPlay("go_i");
    ASSERT_TRUE(rg.settle());
    EXPECT_EQ(g.stage_i.child("stage_i").currentLabel(), "st") << c.maxStage;
    for (int s = 1; s <= 9; ++s) EXPECT_EQ(bool(stageButton(s)), s <= c.lastOpen) << c.maxStage << " stage " << s;
    EXPECT_EQ(bool(stageButton(10)), c.lastTwoStages) << c.maxStage;
    EXPECT_EQ(bool(stageButton(11)), c.lastTwoStages) << c.maxStage;
  }
}

TEST_F(Travel, SetMapShowsTheNewestStageAndTheMarkerOnTheCurrentOne) {
  g.maxStage = 6;
  g.nowStage = 4;
  g.setMap();
  EXPECT_EQ(g.stage_i.child("stage_i").currentLabel(), "st6");
  EXPECT_EQ(g.stage_i.find("stage_i.heri").currentLabel(), "st4");
  EXPECT_TRUE(stageButton(6));
  EXPECT_FALSE(stageButton(7));
}

TEST_F(Travel, AStageButtonFliesThereForOneUnitOnlyOnce) {
  g.maxStage = 5;
  toMap();
  g.fuelNow = 3;
  ASSERT_TRUE(tapStage(4));
  EXPECT_EQ(g.stage_n, 4);
  EXPECT_EQ(g.nowStage, 4);
  EXPECT_EQ(stored("s_nowStage"), platform::StoreValue(4));
  EXPECT_EQ(g.fuelNow, 2);
  EXPECT_EQ(g.currentFrame(), 371);  // "go_i_b"
  EXPECT_EQ(g.stage_i.find("stage_i.heri").currentLabel(), "st4");
  // The flight is under way: a second tap spends nothing more.
  ASSERT_TRUE(tapStage(4));
  EXPECT_EQ(g.fuelNow, 2);
}

TEST_F(Travel, TheLastTwoStagesCheckTheRobot) {
  struct Case {
    int button;
    std::int32_t robotLv;
    bool robotHave;
    const char* notice;  // null: the flight starts
  };
  for (Case c : {Case{10, 12, true, nullptr}, Case{10, 13, true, nullptr}, Case{10, 11, true, "u"},
                 Case{10, 12, false, "u"}, Case{11, 0, true, nullptr}, Case{11, 13, false, "endNon"},
                 Case{11, 0, false, "endNon"}}) {
    g.maxStage = 10;
    g.nowStage = 9;
    g.bg_b.gotoAndStop(1);  // no landing of the last case hands the root on
    g.gotoAndPlay("go_i");
    ASSERT_TRUE(rg.settle());
    g.robotLv = c.robotLv;
    g.robotHave = c.robotHave;
    g.fuelNow = 5;
    g.ssn = "";
    rg.forgetCalls();
    const int clicks = played("se_btnon");
    ASSERT_TRUE(tapStage(c.button)) << c.button;
    EXPECT_EQ(played("se_btnon"), clicks + 1) << c.button;
    if (c.notice) {
      EXPECT_EQ(g.ssn, c.notice) << c.button;
      Clip* notice = rg.last("ss");
      ASSERT_TRUE(notice) << c.button;
      EXPECT_EQ(notice->currentLabel(), c.notice) << c.button;
      notice->removeFromParent();
      EXPECT_EQ(g.fuelNow, 5) << c.button;
      EXPECT_EQ(g.nowStage, 9) << c.button;
      EXPECT_EQ(g.currentFrame(), 370) << c.button;
    } else {
      EXPECT_FALSE(rg.last("ss")) << c.button;
      EXPECT_EQ(g.nowStage, c.button);
      EXPECT_EQ(g.fuelNow, 4) << c.button;
      EXPECT_EQ(g.currentFrame(), 163) << c.button;  // "go_boss"
    }
  }
}

TEST_F(Travel, TheMapOpensOnTheHalfOfTheCurrentStage) {
  for (auto [stage, frame] : {std::pair{6, 1}, std::pair{7, 10}, std::pair{11, 10}}) {
    g.nowStage = stage;
    EXPECT_EQ(spawn("mapMC_230").currentFrame(), frame) << stage;
  }
}

TEST_F(Travel, ThePageTurnsWithItsSoundAndStops) {
  Clip& map = spawn("mapMC_230");
  map.gotoAndPlay("go2");  // frame 2
  ticks(1);
  EXPECT_EQ(played("se_kaiten"), 1);  // frame 3
  ticks(10);
  EXPECT_EQ(map.currentFrame(), 10);
  EXPECT_FALSE(map.playing());
  map.gotoAndPlay("go1");  // frame 11
  EXPECT_EQ(played("se_kaiten"), 1);
  ticks(1);
  EXPECT_EQ(played("se_kaiten"), 2);  // frame 12
  ticks(12);
  EXPECT_EQ(map.currentLabel(), "map1");
  EXPECT_FALSE(map.playing());
}

// ---- The town's ways out --------------------------------------------------------------

TEST_F(Travel, TheTownTaxiLeavesWithItsSoundsOnce) {
  g.fuelNow = 5;
  ClipRef taxi = g.stage_t.find("taxi.taxi");
  ASSERT_TRUE(rg.stage.tap(*taxi.child("btn").get()));
  EXPECT_EQ(g.fuelNow, 4);
  EXPECT_EQ(g.stage_t.child("hero").currentLabel(), "out");  // the town hero leaves for the taxi
  EXPECT_EQ(g.currentFrame(), 287);  // "go_b"
  EXPECT_EQ(taxi.currentFrame(), 1);
  // The button stays on frame 1 for the first tick; a second tap finds the town left.
  rg.stage.tap(*taxi.child("btn").get());
  EXPECT_EQ(g.fuelNow, 4);
  ticks(4);
  EXPECT_EQ(played("se_car_door"), 0);
  ticks(1);
  EXPECT_EQ(played("se_car_door"), 1);  // frame 6
  ticks(7);
  EXPECT_EQ(played("se_car_start"), 1);  // frame 13
  ticks(5);
  EXPECT_EQ(played("se_car"), 1);  // frame 18
  // Root frame 307 hands over to the fight's scene, and the town goes with the taxi in it.
  ticks(2);
  EXPECT_EQ(taxi.currentFrame(), 20);
  ticks(1);
  EXPECT_EQ(g.currentFrame(), 187);
  EXPECT_FALSE(taxi);
  EXPECT_FALSE(test::peek(g, "stage_t"));
}

TEST_F(Travel, TheMansionHelicopterFliesToTheMap) {
  ClipRef heri = g.stage_t.find("bg.s_m.heri");
  ASSERT_TRUE(rg.stage.tap(*heri.child("btn").get()));
  ticks(1);
  EXPECT_EQ(heri.currentFrame(), 2);
  ASSERT_TRUE(rg.settle());
  EXPECT_EQ(g.currentFrame(), 370);
  EXPECT_EQ(g.fuelNow, 5);
}

// Both ways out answer only while the town waits: not while a place opens.
TEST_F(Travel, TheWaysOutWaitForTheTownAtRest) {
  ClipRef taxi = g.stage_t.find("taxi.taxi.btn");
  ClipRef heri = g.stage_t.find("bg.s_m.heri.btn");
  g.stage_t.gotoAndPlay("go_2");
  rg.stage.tap(*taxi.get());
  rg.stage.tap(*heri.get());
  EXPECT_EQ(g.fuelNow, 5);
  EXPECT_EQ(g.currentFrame(), 286);
}

// ---- Leaving a fight ----------------------------------------------------------------

// In a fight reached by taxi, the hero's first turn begun.
struct Exits : Travel {
  void SetUp() override {
    g.nowStage = 3;
    g.maxStage = 4;
    g.fuelNow = 5;
    g.fuelMinusT();
    ASSERT_TRUE(rg.settle());
    ASSERT_EQ(g.currentFrame(), 68);
    // The opponent's entrance hands the hero the first turn.
    ticks(1);
    ASSERT_EQ(g.s_b.currentLabel(), "h_atk");
    rg.forgetCalls();
  }
};

TEST_F(Exits, TheTaxiFreezesTheFightAndRemembersThePicture) {
  g.bg_b.find("bg.bg1")->nextFrame();
  const int picture = g.bg_b.find("bg.bg1").currentFrame();
  g.ehp.play();
  g.btn_on();
  g.taxi_town();
  EXPECT_EQ(g.s_b.find("btn_mask").currentLabel(), "df");
  EXPECT_EQ(played("se_horn"), 1);
  EXPECT_TRUE(g.taxitap);
  EXPECT_EQ(g.bgFrame, picture);
  EXPECT_FALSE(g.ehp->playing());
  EXPECT_EQ(g.currentFrame(), 227);  // "go_t"
  ASSERT_TRUE(rg.settle());
  EXPECT_EQ(g.currentFrame(), 286);
  EXPECT_EQ(g.bg_b.find("bg.bg1").currentFrame(), picture);
}

TEST_F(Exits, TheHelicopterTakesOffForTheMap) {
  g.btn_on();
  g.heri_map();
  EXPECT_EQ(g.s_b.find("btn_mask").currentLabel(), "df");
  EXPECT_EQ(played("se_heri"), 1);
  EXPECT_TRUE(g.heritap);
  EXPECT_EQ(g.bg_b.currentLabel(), "heri");
  EXPECT_EQ(g.currentFrame(), 105);  // "go_i"
  ticks(1);
  EXPECT_EQ(played("se_move_heri"), 1);
  ASSERT_TRUE(rg.settle());
  EXPECT_EQ(g.currentFrame(), 370);
  EXPECT_EQ(g.bg_b.currentFrame(), 141);
  EXPECT_FALSE(g.bg_b->playing());
}

TEST_F(Exits, ARewardPopUpRunningDefersEitherTrip) {
  g.noget = true;
  const int picture = g.bgFrame = 3;
  g.btn_on();
  g.taxi_town();
  EXPECT_EQ(g.s_b.find("btn_mask").currentLabel(), "df");
  g.btn_on();
  g.heri_map();
  EXPECT_EQ(g.s_b.find("btn_mask").currentLabel(), "df");
  EXPECT_TRUE(g.taxitap);
  EXPECT_TRUE(g.heritap);
  EXPECT_EQ(played("se_horn"), 1);
  EXPECT_EQ(played("se_heri"), 1);
  EXPECT_EQ(g.bgFrame, picture);
  EXPECT_EQ(g.currentFrame(), 68);
  EXPECT_EQ(g.bg_b.currentFrame(), 1);
}

TEST_F(Exits, TheDialogConfirmsOnceAndGoes) {
  Clip& town = *spawn("mc_btn_city_115").child("btn").get();
  ASSERT_TRUE(rg.stage.tap(town));
  EXPECT_EQ(played("se_btnk"), 1);
  ClipRef dialog = g.child("b_taxi");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->x, g.start_point);
  ticks(3);
  EXPECT_EQ(dialog.currentFrame(), 4);
  EXPECT_FALSE(dialog->playing());
  // While it shows, nothing beneath it takes a tap: no second dialog.
  EXPECT_FALSE(rg.stage.tap(town));
  EXPECT_EQ(played("se_btnk"), 1);
  Clip& yes = *dialog.child("btn").get();
  ASSERT_TRUE(rg.stage.tap(yes));
  EXPECT_EQ(g.currentFrame(), 227);
  rg.stage.tap(yes);
  EXPECT_EQ(played("se_horn"), 1);
  ticks(3);
  EXPECT_FALSE(dialog);
}

TEST_F(Exits, CancelLeavesTheFightAsItWas) {
  g.btn_on();
  g.add_heri();
  ClipRef dialog = g.child("b_heri");
  ticks(3);
  ASSERT_TRUE(rg.stage.tap(*dialog.child("btn2").get()));
  ticks(3);
  EXPECT_FALSE(dialog);
  EXPECT_FALSE(g.heritap);
  EXPECT_EQ(g.s_b.find("btn_mask").currentLabel(), "atk");  // the buttons still open
  EXPECT_EQ(g.currentFrame(), 68);
}

TEST_F(Exits, TheRobotEscapesToStage9) {
  struct Case {
    int stage;
    const char* segment;
    int toMap;   // ticks from the tap until the root leaves for the map
    int saved;   // ticks until nowStage 9 is saved
    int last;    // the frame the segment stops on
  };
  for (Case c : {Case{10, "bossEscape", 15, 43, 339}, Case{11, "endEscape", 2, 38, 432}}) {
    g.gotoAndStop(68);
    g.nowStage = c.stage;
    g.robotHave = true;
    Clip& robot = spawn("mc_btn_robot_132");
    ASSERT_TRUE(rg.stage.tap(*robot.child("btn").get()));
    EXPECT_FALSE(g.robotHave) << c.stage;
    EXPECT_EQ(stored("s_robotHave"), platform::StoreValue(false));
    EXPECT_EQ(g.bg_b.currentLabel(), c.segment);
    ticks(c.toMap - 1);
    EXPECT_EQ(g.currentFrame(), 68) << c.stage;
    ticks(1);
    EXPECT_EQ(g.currentFrame(), 105) << c.stage;
    ticks(c.saved - c.toMap - 1);
    EXPECT_EQ(g.nowStage, c.stage);
    ticks(1);
    EXPECT_EQ(g.nowStage, 9);
    EXPECT_EQ(stored("s_nowStage"), platform::StoreValue(9));
    ASSERT_TRUE(rg.settle());
    ticks(40);
    EXPECT_EQ(g.bg_b.currentFrame(), c.last) << c.stage;
    EXPECT_FALSE(g.bg_b->playing());
    EXPECT_EQ(g.currentFrame(), 370);
    robot.removeFromParent();
  }
}

TEST_F(Exits, ExitButtonsAfterAWinAnswerOneTap) {
  g.btn_on();
  Clip& next = spawn("mc_btn_i_nextStage_179");
  Clip& btn = *next.child("btn").get();
  ASSERT_TRUE(rg.stage.tap(btn));
  EXPECT_EQ(played("se_heri"), 1);
  EXPECT_EQ(g.bg_b.currentLabel(), "heri");
  EXPECT_EQ(g.currentFrame(), 105);
  EXPECT_EQ(g.s_b.find("btn_mask").currentLabel(), "atk");  // a win's exit leaves the buttons be
  ticks(3);
  rg.stage.tap(btn);
  EXPECT_EQ(played("se_heri"), 1);
  EXPECT_EQ(g.currentFrame(), 108);
}

// A trip under way is never started twice: the exits answer only while the
// root waits in its fight, and the ones that leave at once not while a reward
// drop holds a confirmed trip either.
TEST_F(Exits, AnExitTappedDuringATripDoesNothing) {
  auto dialogs = [&] {
    int n = 0;
    for (const auto& c : g.children()) n += c->className() == "b_taxi" || c->className() == "b_heri";
    return n;
  };
  Clip& town = *g.s_b.find("face1.exit.btn").get();
  Clip& afterWin = spawn("mc_btn_i_nextStage_179");
  ASSERT_TRUE(rg.stage.tap(*afterWin.child("btn").get()));
  ASSERT_EQ(g.currentFrame(), 105);
  ticks(1);
  rg.stage.tap(town);
  EXPECT_EQ(dialogs(), 0);
  EXPECT_EQ(played("se_btnk"), 0);
}

TEST_F(Exits, TheRobotLeavesATripHeldByARewardDropToTheDrop) {
  g.nowStage = 10;
  g.noget = true;
  g.taxitap = true;
  g.robotHave = true;
  Clip& robot = spawn("mc_btn_robot_132");
  rg.stage.tap(*robot.child("btn").get());
  EXPECT_TRUE(g.robotHave);
  EXPECT_EQ(g.bg_b.currentFrame(), 1);
  // Still armed once the drop has made its trip or gone.
  g.noget = false;
  ASSERT_TRUE(rg.stage.tap(*robot.child("btn").get()));
  EXPECT_FALSE(g.robotHave);
  EXPECT_EQ(g.bg_b.currentLabel(), "bossEscape");
}

// ---- The battle background -------------------------------------------------------------

TEST_F(Exits, EachLandingHandsTheRootToTheFightByAir) {
  struct Case {
    const char* segment;
    int length;  // frames to the landing's last frame
  };
  for (Case c : {Case{"heri2", 56}, Case{"heriBoss", 69}, Case{"endStage", 34}}) {
    g.nowStage = 3;
    g.gotoAndStop(104);
    g.s_b.gotoAndStop("st");
    g.bg_b.gotoAndPlay(c.segment);
    ticks(1);
    EXPECT_EQ(g.s_b.currentLabel(), "h_e_no") << c.segment;
    ticks(c.length - 2);
    EXPECT_EQ(g.currentFrame(), 104) << c.segment;
    ticks(1);
    EXPECT_EQ(g.currentLabel(), "s_b_i") << c.segment;
    EXPECT_EQ(g.s_b.currentLabel(), "st") << c.segment;
    EXPECT_FALSE(g.s_b->playing()) << c.segment;
    EXPECT_EQ(g.bg_b.currentFrame(), 1) << c.segment;
    EXPECT_FALSE(g.bg_b->playing()) << c.segment;
  }
  EXPECT_EQ(played("se_swing"), 1);
  EXPECT_EQ(played("se_landing"), 1);
  EXPECT_EQ(played("se_heart"), 1);
}

TEST_F(Exits, TheFeverSegmentHoldsMultiTouchOnUntilItEnds) {
  // The fever's end pays its coins: 5 of these 100, at no extra strikes.
  g.cash = 100;
  g.f_n = 0;
  g.eD = 10;
  g.nhp_e = 50;
  const std::int32_t coins = g.coin;
  g.bg_b.gotoAndPlay("fever");
  EXPECT_TRUE(rg.si.system.multiTouch());
  ticks(86);
  EXPECT_TRUE(rg.si.system.multiTouch());
  EXPECT_EQ(g.coin, coins);
  ticks(1);
  EXPECT_FALSE(rg.si.system.multiTouch());
  EXPECT_EQ(g.coin, coins + 5);
  EXPECT_EQ(g.bg_b.currentFrame(), 1);
  EXPECT_FALSE(g.bg_b->playing());
}

TEST_F(Exits, TheScrollerMovesThePictureOnEveryThirdStep) {
  g.nowStage = 2;
  g.setBg();
  ClipRef scroller = g.bg_b.child("bg");
  ClipRef picture = scroller.child("bg1");
  const int start = picture.currentFrame();
  EXPECT_EQ(picture.currentLabel(), "st2");
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (int step = 1; step <= 12; ++step) {
      scroller.play();
      ticks(20);
      EXPECT_FALSE(scroller->playing()) << step;
      EXPECT_EQ(picture.currentFrame(), start + cycle * 4 + step / 3) << cycle << " step " << step;
    }
    EXPECT_EQ(scroller.currentFrame(), 1);
  }
}

TEST_F(Exits, TheStagePictureCarriesTheSkyOfTheStage) {
  for (int stage : {1, 7, 11}) {
    g.nowStage = stage;
    g.setBg();
    EXPECT_EQ(g.bg_b.find("bg.bg1").currentLabel(), "st" + std::to_string(stage));
    EXPECT_EQ(g.bg_b.find("bg.bg1.sky").currentLabel(), "st" + std::to_string(stage));
  }
}

TEST_F(Travel, SmallClipsOfTheScenes) {
  struct Fuel {
    int nowStage, maxStage, frame;
  };
  for (Fuel f : {Fuel{3, 5, 2}, Fuel{5, 5, 1}, Fuel{11, 10, 1}, Fuel{9, 12, 2}}) {
    g.nowStage = f.nowStage;
    g.maxStage = f.maxStage;
    EXPECT_EQ(spawn("icon_tfuel_364").currentFrame(), f.frame) << f.nowStage << "/" << f.maxStage;
  }
  EXPECT_EQ(spawn("crea_jem_t_173").text("jem").text, "+10");

  spawn("endingMC_1163");
  ticks(1);
  EXPECT_EQ(played("se_result2"), 1);

  g.gotoAndStop(68);
  Clip& jump = spawn("_hero_heri_jumpMC0_203");
  EXPECT_EQ(played("se12"), 1);
  EXPECT_EQ(g.s_b.currentLabel(), "h_e_no");
  EXPECT_EQ(g.ehp.currentLabel(), "hp_no");
  ticks(15);
  EXPECT_EQ(played("se11"), 1);
  ticks(30);
  EXPECT_EQ(jump.currentFrame(), 43);
}

}  // namespace
}  // namespace zuvo
