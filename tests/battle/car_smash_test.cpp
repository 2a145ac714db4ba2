// The car's HP by level, one hit, the time-up that wrecks it whatever is
// left, the free repair and the factory's start button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::StoreValue;

// A started game with the factory's clips in the town: the start button, the
// HP bar with its eight segments and the car inside the car hero clip.
struct Factory : test::World {
  // The classes are defined first, since the clips are placed by class name, and the whole town
  // stands before startUp runs. Clips whose labels the tests read are mostly stopped, so a label
  // that shows later was set by the routine under test.
  Factory() : World(test::Start::Bare) {
    using platform::TimelineBuilder;
    library.define(TimelineBuilder("btn_fct_fixture").frames(2).label("on", 1).label("off", 2).build());
    library.define(TimelineBuilder("bar_c_fixture").frames(4).label("hp", 1).label("end", 2).label("zero", 3)
                       .label("re", 4).build());
    library.define(TimelineBuilder("segment_fixture").build());
    library.define(TimelineBuilder("car_fixture").frames(3).label("clear", 2).label("re", 3).build());
    TimelineBuilder picture("car_picture_fixture");
    // The picture has one frame for each level, shifted by one: "c0" is frame 1 and "c8" frame 9,
    // which leaves frame 10 for "c_end".
    for (int lv = 0; lv <= 8; ++lv) picture.label("c" + std::to_string(lv), lv + 1);
    library.define(picture.label("c_end", 10).frames(10).build());
    library.define(TimelineBuilder("car_body_fixture").frames(2).label("dmg", 2).build());

    platform::Clip& town = place(*root, "stage_t", "fixture_container");
    root->stage_t = town.ref();
    place(town, "btn_fct", "btn_fct_fixture").stop();
    platform::Clip& bar = place(town, "bar_c", "bar_c_fixture");
    bar.stop();
    // All eight segments begin at width 100, the same as bar_size_car below. Expected widths can
    // therefore be read as percentages of the full HP, and a segment that no routine touched stays
    // at 100.
    for (int k = 1; k <= 8; ++k) place(bar, "bar_c" + std::to_string(k), "segment_fixture").width = 100;
    platform::Clip& car = place(place(town, "hero", "fixture_container"), "car", "car_fixture");
    car.stop();
    place(place(car, "car", "car_picture_fixture"), "car", "car_body_fixture").stop();
    startUp();
    root->bar_size_car = 100;
  }

  // Paths start below stage_t, and the clip must exist, as the result is dereferenced at once.
  platform::Clip& at(const std::string& path) { return *root->stage_t.find(path).get(); }

 private:
  platform::Clip& place(platform::Clip& parent, const std::string& name, const std::string& cls) {
    return *replaceChild(parent, name, cls);
  }
};

// The levels count down as the car gets worse, and a level outside 0 to 8 gets no HP, like the
// wreck.
TEST(CarSmash, EachLevelHasItsOwnHp) {
  // Level 8 (whole) to 0 (wrecked), then stored levels the table does not hold.
  const std::pair<std::int32_t, double> cases[] = {{8, 10},  {7, 20},  {6, 30}, {5, 40}, {4, 50}, {3, 100},
                                                  {2, 200}, {1, 300}, {0, 0},  {9, 0},  {-1, 0}};
  Factory f;
  double whole = 0;
  for (auto [level, hp] : cases) {
    f.root->carLv = level;
    // A negative start shows that setCarHp refills the current HP as well as the maximum.
    f.root->n_chp = -5;
    f.root->setCarHp();
    EXPECT_EQ(f.root->m_chp, hp) << "level " << level;
    EXPECT_EQ(f.root->n_chp, hp) << "level " << level;
    if (level >= 1 && level <= 8) whole += hp;
  }
  // The eight levels that can be hit add up to 10 + 20 + 30 + 40 + 50 + 100 + 200 + 300 = 750.
  EXPECT_EQ(whole, 750);
}

// Both values come from the seeded store: level 3 gives 100 HP, and a newest stage of 5 gives a
// hit of 5.
TEST(CarSmash, ALaunchGivesTheStoredLevelItsFullHpAndTheHitTheNewestStage) {
  test::World game{test::Start::Town, test::seeded({{"s_carLv", std::int32_t{3}}, {"s_maxStage", std::int32_t{5}}})};
  EXPECT_EQ(game.g().m_chp, 100);
  EXPECT_EQ(game.g().n_chp, 100);
  EXPECT_EQ(game.g().cDmg, 5);
  EXPECT_EQ(game.g().bar_size_car, 100);
}

TEST(CarSmash, AHitTakesTheFixedDamageThenChecksTheLevelAndShakes) {
  Factory f;
  f.root->carLv = 8;
  f.root->setCarHp();
  // One hit of 4 leaves 6 of the 10 HP. As some HP is left the level stays at 8, and the first
  // segment shrinks to 60 of 100.
  f.root->cDmg = 4;
  f.root->dmgCar();
  EXPECT_EQ(f.root->n_chp, 6);
  EXPECT_EQ(f.root->carLv, 8);
  f.root->car_shake();
  EXPECT_EQ(f.at("bar_c.bar_c1").width, 60);
  EXPECT_EQ(f.at("hero.car.car.car").currentFrameLabel(), "dmg");
  EXPECT_TRUE(f.at("hero.car.car.car").playing());
}

TEST(CarSmash, TimeUpLeavesTheCarWreckedWhateverWasLeft) {
  struct Case {
    std::int32_t carLv;
    double n_chp;
    bool recount;  // carReMax worked out again and n_chp back to 0
  };
  // The first three cases are cars that still have a level, with HP left or at exactly 0. The last
  // is already a wreck, so its negative HP and its carReMax must come through unchanged.
  const Case cases[] = {{5, 17, true}, {8, 10, true}, {1, 0, true}, {0, -24, false}};
  for (const Case& c : cases) {
    Factory f;
    f.root->carLv = c.carLv;
    f.root->n_chp = c.n_chp;
    // A value the recount does not give here, so 25 afterwards proves that it ran and -1 that it
    // did not.
    f.root->carReMax = -1;
    f.root->carDown();
    const std::string what = "level " + std::to_string(c.carLv);
    EXPECT_EQ(f.root->carLastLv, c.carLv) << what;
    EXPECT_EQ(f.root->carLv, 0) << what;
    // The wreck is stored with the haul, by the last pick-up of the end.
    EXPECT_EQ(f.disk("s_carLv"), StoreValue(std::int32_t{8})) << what;
    EXPECT_EQ(f.root->n_chp, c.recount ? 0 : c.n_chp) << what;
    EXPECT_EQ(f.root->carReMax, c.recount ? 25 : -1) << what;
    // Each of the three pick-ups appears exactly once, also for a car that was wrecked before.
    for (const char* pickUp : {"get_mt1_2", "get_mt2_2", "get_mt3_2"}) {
      EXPECT_EQ(f.popups(pickUp).size(), 1u) << what << " " << pickUp;
    }
    EXPECT_EQ(f.at("hero.car.car").currentFrameLabel(), "c_end") << what;
    EXPECT_FALSE(f.at("hero.car.car").playing()) << what;
    EXPECT_EQ(f.at("hero.car").currentFrameLabel(), "clear") << what;
    EXPECT_TRUE(f.at("hero.car").playing()) << what;
    EXPECT_EQ(f.at("bar_c").currentFrameLabel(), "end") << what;
  }
}

// The repair needs both a wreck and enough defeats. Reaching the number exactly is enough, 19 of
// 20 is not, and a car at level 3 is left alone even with 50.
TEST(CarSmash, TheFreeRepairComesWithTheNeededDefeats) {
  struct Case {
    std::int32_t carLv, carReNum, carReMax;
    bool repaired;
  };
  const Case cases[] = {{0, 20, 20, true}, {0, 31, 20, true}, {0, 19, 20, false}, {3, 50, 20, false}};
  for (const Case& c : cases) {
    Factory f;
    f.root->carLv = c.carLv;
    f.root->carReNum = c.carReNum;
    f.root->carReMax = c.carReMax;
    // Level 8 has 10 HP, so a 7 that survives shows that no repair took place.
    f.root->m_chp = f.root->n_chp = 7;
    f.root->CheckReCar = true;
    f.root->resetCar();
    const std::string what = std::to_string(c.carReNum) + " of " + std::to_string(c.carReMax);
    if (c.repaired) {
      // A repair sets the level, refills the HP and starts the count of defeats again at 0. The
      // level, the count and the flag must also have reached the store.
      EXPECT_EQ(f.root->carLv, 8) << what;
      EXPECT_EQ(f.disk("s_carLv"), StoreValue(std::int32_t{8})) << what;
      EXPECT_EQ(f.root->m_chp, 10) << what;
      EXPECT_EQ(f.root->n_chp, 10) << what;
      EXPECT_EQ(f.root->carReNum, 0) << what;
      EXPECT_EQ(f.disk("s_carReNum"), StoreValue(std::int32_t{0})) << what;
      EXPECT_FALSE(f.root->CheckReCar) << what;  // the gem offer comes back with the next wreck
      EXPECT_EQ(f.disk("s_CheckReCar"), StoreValue(false)) << what;
    } else {
      EXPECT_EQ(f.root->carLv, c.carLv) << what;
      EXPECT_EQ(f.root->carReNum, c.carReNum) << what;
      EXPECT_EQ(f.root->n_chp, 7) << what;
      EXPECT_TRUE(f.root->CheckReCar) << what;
    }
  }
}

// The width is the current HP over the level's maximum, times 100: 5 of 10 gives 50, and 7.5 of 30
// gives 25.
TEST(CarSmash, BarSegmentsOneToFourShowTheLevelsShareOfHp) {
  const struct {
    int segment;
    double n_chp, m_chp, width;
  } cases[] = {{1, 5, 10, 50}, {2, 7.5, 30, 25}, {3, 0, 50, 0}, {4, 40, 40, 100},
               {1, 0, 0, 0}, {4, -3, 0, 0}};  // a level of no HP draws nothing, not a division by it
  for (const auto& c : cases) {
    Factory f;
    f.root->n_chp = c.n_chp;
    f.root->m_chp = c.m_chp;
    const std::string seg = "bar_c" + std::to_string(c.segment);
    // The routine is called by its name, built from the segment's number, so an unknown name fails
    // here.
    ASSERT_TRUE(f.root->callRoutine("set_bar_c" + std::to_string(c.segment)));
    // Checking all eight shows that a routine changes its own segment and leaves the other seven
    // at 100.
    for (int k = 1; k <= 8; ++k) {
      EXPECT_EQ(f.at("bar_c.bar_c" + std::to_string(k)).width, k == c.segment ? c.width : 100) << seg << " " << k;
    }
  }
}

TEST(CarSmash, TheStartButtonTurnsOnAndOff) {
  Factory f;
  // The button starts on its "on" frame, so switching it off first makes both calls change what it
  // shows.
  f.root->btnFactOff();
  EXPECT_EQ(f.at("btn_fct").currentFrameLabel(), "off");
  f.root->btnFactOn();
  EXPECT_EQ(f.at("btn_fct").currentFrameLabel(), "on");
}

}  // namespace
}  // namespace zuvo
