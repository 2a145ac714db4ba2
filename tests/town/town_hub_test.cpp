#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;
using test::Start;
using test::World;

// Every building built, the taxi in the town since an earlier ride; the
// laboratory's first shelf sold, so its machines stand shut and silent.
const test::StoreSeed kBuilt = test::seeded({{"s_h_shopL", 2},
                                             {"s_f_shopL", 4},
                                             {"s_d_shopL", 3},
                                             {"s_l_shopL", 2},
                                             {"s_laboProduct", IntList{0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                       0, 0, 0, 0, 0}},
                                             {"s_j_shopL", 2},
                                             {"s_m_shopL", 2},
                                             {"s_p_car", 6},
                                             {"s_p_taxi", 1}});

// A sound of the log as the tests name it: the effect or track, or "stop".
std::string soundName(const std::string& line) {
  const auto word = [&](std::size_t n) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < n; ++i) at = line.find(' ', at) + 1;
    return line.substr(at, line.find(' ', at) - at);
  };
  return line.rfind("stop", 0) == 0 ? "stop" : word(1);
}

// The town resting after a launch.
struct Town {
  explicit Town(test::StoreSeed seed = kBuilt) : rg(Start::Town, std::move(seed)) {
    rg.si.sound.takeLog();
  }

  World rg;
  GameRoot& g = rg.g();

  Clip& town() const { return *g.stage_t.get(); }
  int frame() const { return town().currentFrame(); }
  std::string at(const char* path) const { return g.stage_t.find(path).currentLabel(); }
  std::string blocker() const { return at("noweat"); }
  std::string highlight() const {
    Clip* waku = g.stw.find("st.waku").get();
    return waku->visible ? std::string(waku->currentLabel()) : "";
  }

  // "frame sound" for every sound since the last look, at the container's frame.
  std::vector<std::string> events;
  void record() {
    for (const std::string& line : rg.si.sound.takeLog()) events.push_back(std::to_string(frame()) + " " + soundName(line));
  }
  void tap(const std::string& path) {
    ASSERT_TRUE(rg.tap(g.stage_t.find(path))) << path;
    record();
  }
  // Plays the container on until it stops; a check may run on every frame.
  template <class Check>
  int runToStop(Check check) {
    for (int i = 0; i < 80 && town().playing(); ++i) {
      rg.stage.tick();
      record();
      check(frame());
    }
    return frame();
  }
  int runToStop() {
    return runToStop([](int) {});
  }
};

// ---- The places ----------------------------------------------------------------------

// One row a place, in absolute frames: its entry (the door), the music
// stopping, its own music, the stop frame, the leave (the door again), back
// in the town, the town music and the rest on "st2". The factory's steps lie
// wider apart.
struct PlaceCase {
  const char* button;
  int door, quiet, music, stop, leave, back, townMusic, end;
  const char* doorSound;
  const char* track;
  bool blocks;           // the blocker covers the way in and out
  const char* lit;       // the status frame at the stop frame
  const char* interior;  // its frame at the stop frame, or "" for none
  int interiorFrame;
};

const PlaceCase kPlaces[] = {
    {"bg.s_f.btn_s1.btn", 9, 15, 20, 21, 22, 28, 33, 34, "se_door_food", "bgm_food", true, "gj", "shop", 4},
    {"bg.s_d.btn_s2.btn", 35, 41, 46, 47, 48, 54, 59, 60, "se_door_dojo", "bgm_dojo", true, "g", "shop", 3},
    {"bg.s_l.btn_s3.btn", 62, 68, 73, 74, 75, 81, 86, 87, "se_door_labo", "bgm_labo", true, "g", "shop", 2},
    {"bg.btn_s4.btn", 89, 97, 102, 103, 104, 112, 117, 118, "se_door_factory", "bgm_factory", false, "", "", 0},
    {"bg.s_j.btn_s5.btn", 120, 126, 131, 132, 133, 139, 144, 145, "se_door_gem", "bgm_gem", true, "", "shop", 2},
    {"bg.s_h.btn_house1.btn", 149, 155, 160, 161, 162, 168, 173, 174, "se_door_home", "bgm_home", false, "", "shop",
     1},
    {"bg.s_m.btn_ap1.btn", 178, 184, 189, 190, 191, 197, 202, 203, "se_door_apart", "bgm_apart", true, "j", "shop",
     1},
};

// The factory's exit stands in its button, which a smash turns off.
std::string exitOf(const std::string& button) { return button == "bg.btn_s4.btn" ? "btn_fct.out.btn" : "out.btn"; }
std::string exitOf(const PlaceCase& c) { return exitOf(c.button); }

TEST(TownPlaces, EachOpensStopsAndLeavesOnItsFramesWithItsSoundsInOrder) {
  for (const PlaceCase& c : kPlaces) {
    SCOPED_TRACE(c.button);
    Town t;
    auto e = [](int frame, const std::string& sound) { return std::to_string(frame) + " " + sound; };

    t.tap(c.button);
    bool coveredIn = true;
    EXPECT_EQ(t.runToStop([&](int frame) {
      if (frame > c.quiet && frame < c.stop) coveredIn = coveredIn && t.blocker() == "on";
    }),
              c.stop);
    EXPECT_EQ(t.events, (std::vector<std::string>{e(c.door, c.doorSound), e(c.quiet, "stop"), e(c.music, c.track)}));
    EXPECT_EQ(coveredIn, c.blocks);
    EXPECT_EQ(t.blocker(), "off");
    EXPECT_EQ(t.highlight(), c.lit);
    EXPECT_EQ(t.g.fmc.currentLabel(), "f_out");
    if (*c.interior) {
      EXPECT_EQ(t.g.stage_t.child(c.interior).currentFrame(), c.interiorFrame);
    }
    EXPECT_TRUE(t.g.stage_t.find(exitOf(c)));

    t.events.clear();
    t.tap(exitOf(c));
    bool coveredOut = true;
    EXPECT_EQ(t.runToStop([&](int frame) {
      if (frame >= c.leave && frame <= c.end - 1) coveredOut = coveredOut && t.blocker() == "on";
    }),
              5);
    EXPECT_EQ(t.events,
              (std::vector<std::string>{e(c.leave, c.doorSound), e(c.back, "stop"), e(c.townMusic, "bgm_town")}));
    EXPECT_EQ(coveredOut, c.blocks);
    EXPECT_EQ(t.blocker(), "off");  // "st2" lets the taps through again
    EXPECT_EQ(t.g.fmc.currentLabel(), "f_in");
    EXPECT_EQ(t.at("hero"), "in");  // and walks the hero in
  }
}

TEST(TownPlaces, TheFoodShopLightsCoinsAndGemsFromLevelFour) {
  for (auto [level, lit] : {std::pair{2, "g"}, {3, "g"}, {4, "gj"}, {12, "gj"}}) {
    Town t(test::seeded({{"s_f_shopL", level}}));
    t.tap("bg.s_f.btn_s1.btn");
    t.runToStop();
    EXPECT_EQ(t.highlight(), lit) << level;
  }
}

// Neither clears the status frame as it is left: whatever was lit stays lit.
TEST(TownPlaces, LeavingTheHomeOrTheGemShopLeavesTheHighlightLit) {
  for (const char* button : {"bg.s_h.btn_house1.btn", "bg.s_j.btn_s5.btn"}) {
    Town t;
    t.g.wakuG();
    t.tap(button);
    t.runToStop();
    t.tap("out.btn");
    EXPECT_EQ(t.runToStop(), 5);
    EXPECT_EQ(t.highlight(), "g") << button;
  }
}

TEST(TownPlaces, EntriesClearTheOpenDisplaysAndTheFactoryItsHitCount) {
  Town t;
  t.g.makimonoNum = 3;
  t.g.jemBoxNum = 2;
  t.g.mansionNum = 4;
  t.g.cR = {17, 40, 30, 20};
  t.g.fdCt = {75, 12, 30};
  const struct {
    const char* button;
    std::function<bool(const GameRoot&)> cleared;
  } cases[] = {
      {"bg.s_d.btn_s2.btn", [](const GameRoot& g) { return g.makimonoNum == 0; }},
      {"bg.s_j.btn_s5.btn", [](const GameRoot& g) { return g.jemBoxNum == 0; }},
      {"bg.s_m.btn_ap1.btn", [](const GameRoot& g) { return g.mansionNum == 0; }},
      {"bg.btn_s4.btn", [](const GameRoot& g) { return g.cR == IntList{0, 40, 30, 20}; }},
      {"bg.s_f.btn_s1.btn", [](const GameRoot& g) { return g.fdCt == IntList{30, 12, 30}; }},
  };
  for (const auto& c : cases) {
    t.tap(c.button);
    t.runToStop();
    EXPECT_TRUE(c.cleared(t.g)) << c.button;
    t.tap(exitOf(c.button));
    t.runToStop();
  }
  EXPECT_EQ(t.rg.disk("s_cR"), platform::StoreValue(IntList{0, 40, 30, 20}));
}

// ---- The knock-out return and the park ---------------------------------------------------

TEST(TownKnockOut, TheFoodShopOpensWithoutTheMeterAndTheHeroComesAtTheEnd) {
  Town t;
  t.g.fmc.gotoAndStop(1);
  t.g.h_hp_judge = true;
  t.g.gotoAndPlay("go_t0");
  ASSERT_TRUE(t.rg.settle());
  t.rg.si.sound.takeLog();
  EXPECT_EQ(t.town().currentLabel(), "hp0");
  t.g.f_shopL = 5;  // the pictures turn to it at 214

  ClipRef hero = t.g.stage_t.child("hero");
  bool heroSeen = false, meterSeen = false;
  EXPECT_EQ(t.runToStop([&](int frame) {
    if (frame == 214) {
      EXPECT_EQ(t.g.stage_t.find("bg.s_f").currentFrame(), 5);
    }
    if (frame == 225) {
      EXPECT_EQ(t.at("bg.s_f.cat"), "odoroki");
    }
    heroSeen = heroSeen || (hero && hero->visible);
    meterSeen = meterSeen || t.g.fmc->visible;
  }),
            242);
  EXPECT_EQ(t.events, (std::vector<std::string>{"225 se_hp0", "236 stop", "241 bgm_food"}));
  EXPECT_EQ(t.highlight(), "g");  // the coins alone, at any level
  EXPECT_EQ(t.g.fm.currentLabel(), "st");
  EXPECT_EQ(t.g.stage_t.child("shop").currentFrame(), 5);
  EXPECT_EQ(t.blocker(), "off");

  t.events.clear();
  t.tap("out.btn");
  EXPECT_EQ(t.runToStop([&](int frame) {
    if (frame == 243) {
      EXPECT_EQ(t.g.fm.currentLabel(), "end");
    }
    if (frame >= 243 && frame < 249) meterSeen = meterSeen || t.g.fmc->visible;
    if (frame >= 243) heroSeen = heroSeen || (hero && hero->visible);
  }),
            5);
  EXPECT_FALSE(meterSeen);
  EXPECT_FALSE(heroSeen);
  EXPECT_EQ(t.events, (std::vector<std::string>{"243 se_door_food", "249 stop", "254 bgm_town"}));
  EXPECT_EQ(t.g.fmc.currentLabel(), "f_in");
  EXPECT_EQ(t.highlight(), "");
  EXPECT_TRUE(t.g.stage_t.child("hero")->visible);
  EXPECT_EQ(t.at("hero"), "in");
}

// The player did not choose the food shop after a lost fight: the shop says why,
// and only then.
TEST(TownKnockOut, TheShopSaysWhyTheHeroIsThereAndAVisitByChoiceDoesNot) {
  Town t;
  t.tap("bg.s_f.btn_s1.btn");
  EXPECT_EQ(t.runToStop(), 21);
  EXPECT_FALSE(test::peek(t.town(), "koNote"));
  t.tap("out.btn");
  t.runToStop();

  t.g.h_hp_judge = true;
  t.g.gotoAndPlay("go_t0");
  ASSERT_TRUE(t.rg.settle());
  EXPECT_EQ(t.runToStop(), 242);
  ClipRef note = test::peek(t.town(), "koNote");
  ASSERT_TRUE(note);
  EXPECT_TRUE(note->visible);
  EXPECT_EQ(note->timeline().look.caption, "Knocked out: a meal brings your HP back");
  t.tap("out.btn");
  t.runToStop();
  EXPECT_FALSE(test::peek(t.town(), "koNote"));
}

TEST(TownPark, FightMusicThereTownMusicBackAndTheMeterUntouched) {
  Town t;
  t.rg.ticks(10);  // the meter has slid in
  const std::string meter = t.g.fmc.currentLabel();
  const int meterFrame = t.g.fmc.currentFrame();
  t.tap("bg.btn_park.btn");
  EXPECT_EQ(t.runToStop([&](int frame) {
    if (frame == 258) {
      EXPECT_EQ(t.g.stage_t.find("bg.se.hito.hito").currentFrame(), 2);  // the sandbag wakes
    }
  }),
            270);
  EXPECT_EQ(t.events, (std::vector<std::string>{"259 se_run", "263 stop", "264 bgm_fight", "266 se_run"}));

  t.events.clear();
  t.tap("btn_park_back.btn");
  EXPECT_EQ(t.g.stage_t.find("bg.se.hito.hito").currentFrame(), 1);
  EXPECT_EQ(t.frame(), 271);
  EXPECT_EQ(t.runToStop(), 5);
  EXPECT_EQ(t.events, (std::vector<std::string>{"277 se_run", "281 stop", "282 bgm_town", "284 se_run"}));
  EXPECT_EQ(t.g.fmc.currentLabel(), meter);
  EXPECT_EQ(t.g.fmc.currentFrame(), meterFrame);
}

// ---- The resting town ------------------------------------------------------------------------

// The town's own buttons, its taxi and helicopter wait for the rest frames.
TEST(TownRest, ButtonsAnswerOnlyWhileTheTownRests) {
  Town t;
  ClipRef food = t.g.stage_t.find("bg.s_f.btn_s1.btn");
  t.tap("bg.s_d.btn_s2.btn");
  t.rg.ticks(3);
  t.rg.stage.tap(*food.get());
  EXPECT_EQ(t.frame(), 38);  // still on the way into the dojo
  EXPECT_EQ(t.runToStop(), 47);
  t.rg.stage.tap(*food.get());
  EXPECT_EQ(t.frame(), 47);
  t.tap("out.btn");
  EXPECT_EQ(t.runToStop(), 5);
  ASSERT_TRUE(t.rg.stage.tap(*food.get()));
  EXPECT_EQ(t.town().currentLabel(), "go_1");

  // Once the root has left the town scene, nothing opens either.
  Town away;
  away.g.townHp = false;
  away.rg.stage.tap(*away.g.stage_t.find("bg.s_f.btn_s1.btn").get());
  EXPECT_EQ(away.frame(), 1);
}

// Every visit makes the town afresh; within one its children keep what they were given.
TEST(TownRest, EachVisitStartsTheTownAnewAndItsChildrenLastTheVisit) {
  Town t(test::seeded({{"s_h_shopL", 2}, {"s_m_shopL", 2}, {"s_p_car", 2}}));
  EXPECT_EQ(t.g.stage_t.child("taxi").currentFrame(), 1);  // no ride yet stored the taxi
  t.g.setCar();                                            // the home's cut-in shows it
  t.tap("bg.btn_park.btn");
  t.runToStop();
  t.tap("btn_park_back.btn");
  t.runToStop();
  EXPECT_EQ(t.g.stage_t.child("taxi").currentFrame(), 2);

  ClipRef before = t.g.stage_t;
  t.tap("bg.s_m.heri.btn");
  ASSERT_TRUE(t.rg.settle());
  EXPECT_FALSE(before);  // gone with the town's stretch of the root
  t.g.gotoAndPlay("map_go_town");
  ASSERT_TRUE(t.rg.settle());
  EXPECT_EQ(t.frame(), 1);
  EXPECT_EQ(t.g.stage_t.child("taxi").currentFrame(), 1);
  EXPECT_EQ(t.g.stage_t.find("bg.s_m.heri").currentFrame(), 1);
  EXPECT_EQ(t.at("hero"), "in");
}

// The helicopter stands on the built mansion; the taxi on its frame p_car
// once a ride or the home stored it, and frame 1 holds none.
TEST(TownRest, TheHelicopterAndTheTaxiStandWhereTheTownHasThem) {
  const struct {
    std::int32_t mansion, pCar, pTaxi;
    bool heri;
    int taxiFrame;
    bool taxi;
  } cases[] = {
      {1, 1, 0, false, 1, false}, {2, 1, 0, true, 1, false}, {1, 2, 0, false, 1, false},
      {1, 2, 1, false, 2, true},  {2, 7, 1, true, 7, true},
      {1, 1, 1, false, 1, false},  // p_car 1 is frame 1 already: no endless return to it
  };
  for (const auto& c : cases) {
    Town t(test::seeded({{"s_m_shopL", c.mansion}, {"s_p_car", c.pCar}, {"s_p_taxi", c.pTaxi}}));
    const std::string at = std::to_string(c.mansion) + "/" + std::to_string(c.pCar) + "/" + std::to_string(c.pTaxi);
    EXPECT_EQ(bool(test::peek(t.g.stage_t, "bg.s_m.heri")), c.heri) << at;
    EXPECT_EQ(t.g.stage_t.child("taxi").currentFrame(), c.taxiFrame) << at;
    EXPECT_EQ(bool(test::peek(t.g.stage_t, "taxi.taxi")), c.taxi) << at;
  }
}

TEST(TownRest, BothRestingFramesLetTapsThroughAndWalkTheHeroAsTheyShould) {
  Town t;
  // "st2" walks the hero in anew, also when the hero already stands.
  ASSERT_EQ(t.at("hero"), "in");
  t.rg.ticks(12);
  EXPECT_EQ(t.g.stage_t.child("hero").currentFrame(), 11);
  for (const char* rest : {"st2", "st"}) {
    t.g.stage_t.child("noweat").gotoAndStop("on");
    t.town().gotoAndStop(rest);
    EXPECT_EQ(t.blocker(), "off") << rest;
  }
  t.g.stage_t.child("hero").gotoAndStop(11);
  t.town().gotoAndStop("st2");
  EXPECT_EQ(t.g.stage_t.child("hero").currentFrame(), 2);
  EXPECT_TRUE(t.g.stage_t.child("hero").get()->playing());
  // The blocker on holds the town's buttons.
  t.g.stage_t.child("noweat").gotoAndStop("on");
  EXPECT_FALSE(t.rg.tap(t.g.stage_t.find("bg.s_d.btn_s2.btn")));
}

// ---- The town's pictures ------------------------------------------------------------------------

TEST(TownPictures, EachShowsTheFrameItsRoutineNames) {
  Town t;
  GameRoot& g = t.g;
  g.f_shopL = 7;
  g.d_shopL = 9;
  g.l_shopL = 6;
  g.j_shopL = 1;
  g.h_shopL = 1;
  g.m_shopL = 1;
  g.setShop();
  const std::pair<const char*, int> pictures[] = {{"bg.s_f", 7}, {"bg.s_d", 9}, {"bg.s_l", 6},
                                                  {"bg.s_j", 1}, {"bg.s_h", 1}, {"bg.s_m", 1}};
  for (auto [path, frame] : pictures) EXPECT_EQ(g.stage_t.find(path).currentFrame(), frame) << path;
  EXPECT_FALSE(test::peek(g.stage_t, "bg.s_m.heri"));  // no helicopter on the mansion's empty lot

  // The main carpenter stands one on from p_car, the taxi at p_car.
  for (std::int32_t p : {1, 2, 8}) {
    g.p_car = p;
    g.setCt();
    g.setCar();
    EXPECT_EQ(g.stage_t.child("ct").currentFrame(), p + 1) << p;
    EXPECT_EQ(g.stage_t.child("taxi").currentFrame(), p) << p;
  }

  g.heroOut();
  EXPECT_EQ(t.at("hero"), "out");
  t.rg.ticks(13);
  EXPECT_FALSE(g.stage_t.child("hero")->visible);
  g.heroIn();
  EXPECT_TRUE(g.stage_t.child("hero")->visible);
  g.catSurprised();
  EXPECT_EQ(t.at("bg.s_f.cat"), "odoroki");
}

// Each interior setter sends the shop to its building's level.
TEST(TownPictures, TheInteriorShowsTheLevelOfItsBuilding) {
  Town t;
  GameRoot& g = t.g;
  t.tap("bg.s_d.btn_s2.btn");
  t.runToStop();
  const struct {
    void (GameRoot::*set)();
    std::int32_t GameRoot::*level;
  } setters[] = {{&GameRoot::set_f_shop, &GameRoot::f_shopL}, {&GameRoot::set_d_shop, &GameRoot::d_shopL},
                 {&GameRoot::set_l_shop, &GameRoot::l_shopL}, {&GameRoot::set_j_shop, &GameRoot::j_shopL},
                 {&GameRoot::set_h_shop, &GameRoot::h_shopL}, {&GameRoot::set_m_shop, &GameRoot::m_shopL}};
  std::int32_t level = 2;
  for (const auto& s : setters) {
    g.*s.level = ++level % 9 + 1;
    (g.*s.set)();
    EXPECT_EQ(g.stage_t.child("shop").currentFrame(), g.*s.level);
  }
}

TEST(TownPictures, TheOneShotReturnSendsItsHolderToRest) {
  Town t;
  t.tap("bg.btn_park.btn");
  t.runToStop();
  ClipRef towan = t.rg.stage.spawn("towan_st_501", t.town(), 0, 0);
  t.rg.ticks(33);
  EXPECT_EQ(t.frame(), 270);
  t.rg.ticks(1);
  EXPECT_EQ(t.frame(), 1);
  EXPECT_FALSE(towan->playing());
}

}  // namespace
}  // namespace zuvo

namespace zuvo {
namespace {

// A player clicks what is drawn: nothing covers the town's buttons at rest,
// nor a place's exit at its stop frame, nor the park's back button.
TEST(TownClicks, EveryButtonIsReachedByAClickOnIt) {
  Town t;
  for (const char* path : {"bg.s_f.btn_s1.btn", "bg.s_d.btn_s2.btn", "bg.s_l.btn_s3.btn", "bg.btn_s4.btn",
                           "bg.s_j.btn_s5.btn", "bg.s_h.btn_house1.btn", "bg.s_m.btn_ap1.btn", "bg.btn_park.btn",
                           "bg.s_m.heri.btn", "taxi.taxi.btn"}) {
    EXPECT_TRUE(t.rg.clickReaches(t.g.stage_t.find(path))) << path;
  }
  for (const PlaceCase& c : kPlaces) {
    t.tap(c.button);
    t.runToStop();
    EXPECT_TRUE(t.rg.clickReaches(t.g.stage_t.find(exitOf(c)))) << c.button;
    t.tap(exitOf(c));
    t.runToStop();
  }
  t.tap("bg.btn_park.btn");
  t.runToStop();
  EXPECT_TRUE(t.rg.clickReaches(t.g.stage_t.find("btn_park_back.btn")));
  // While the blocker is on, a click reaches nothing of the town.
  t.g.stage_t.child("noweat").gotoAndStop("on");
  EXPECT_FALSE(t.rg.clickReaches(t.g.stage_t.find("btn_park_back.btn")));
}

}  // namespace
}  // namespace zuvo
