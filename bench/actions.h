// What a player does, each from a warm launch resting in the town, with the
// most commits it may make: one tick or one event is one commit at most.
#pragma once

#include "game.h"

namespace zuvo::bench {

struct Action {
  const char* name;
  int most;            // commits it may make; -1: one for each tick whose scripts save, and the tap
  const char* seed;    // store lines before the launch
  const char* before;  // the road to where the action starts
  const char* action;  // the action, up to where it is over
};

inline constexpr const char* kTaxiSeed =
    "store s_h_shopL int 2\nstore s_p_car int 2\nstore s_p_taxi int 1\nstore s_nowStage int 2\n"
    "store s_maxStage int 2\nstore s_h_level int 30\nstore s_nhp_h double 102\n";
inline constexpr const char* kToFight =
    "random 0.0\ntap stage_t.taxi.taxi.btn\nuntil root 68 max 200\nuntil s_b h_atk max 100\ntick 1\n";

inline const Action kPunch{"a punch", 0, kTaxiSeed, kToFight, "tap s_b.mc_h.h.btnPK_MC.btnP\ntick 10\n"};
inline const Action kTurn{"a turn", 1, kTaxiSeed, kToFight,
                   "tap s_b.mc_h.h.btnPK_MC.btnP\ntick 10\ntap s_b.mc_h.h.btnPK_MC.btnP\ntick 10\n"
                   "tap s_b.mc_h.h.btnPK_MC.btnP\nuntil s_b e_atk max 100\nuntil s_b h_atk max 300\n"};
inline const Action kMapTrip{"a map trip", 1, "store s_maxStage int 10\nstore s_m_shopL int 2\n",
                      "tap stage_t.bg.s_m.heri.btn\nuntil root 370 max 200\nrandom 0.5\n",
                      "tap stage_i.stage_i.stages.st2.btn\nexpect store:s_nowStage 2\nuntil root 92 max 300\n"};
inline const Action kMeal{"a meal", 1, "store s_f_shopL int 2\nstore s_nhp_h double 10\nstore s_coin int 600\n",
                   "tap stage_t.bg.s_f.btn_s1.btn\nuntil stage_t 21 max 40\nuntil fm 9 max 10\n",
                   "tap stage_t.shop.f2.btn1\nexpect store:s_coin 595\ntick 19\nexpect store:s_nhp_h 19\n"
                   "until stage_t.noweat off max 40\n"};
inline const Action kOrder{"a construction order", 1, "store s_maxStage int 5\nstore s_nowStage int 3\nstore s_m_shopL int 2\nstore s_mt1 int 25\n"
                    "store s_mt2 int 12\nstore s_mt3 int 9\nstore s_coin int 40\n",
                    "tap stage_t.bg.s_m.heri.btn\nuntil root 370 max 200\ntap stage_i.stage_i.e1.btn\n"
                    "until order 21 max 30\n",
                    "tap order.btn1\nexpect store:s_robotLv 1\nuntil order 40 max 20\n"};
inline const Action kScroll{"a dojo scroll", 1, "store s_d_shopL int 2\nstore s_allP list [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]\n"
                     "store s_coin int 700\n",
                     "tap stage_t.bg.s_d.btn_s2.btn\nuntil stage_t 47 max 40\ntap stage_t.shop.m2.btn1\n"
                     "until stage_t.shop.m2 6 max 20\n",
                     "tap stage_t.shop.m2.btn3\nexpect store:s_coin 400\n"
                     "expect store:s_allK [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]\n"
                     "until stage_t.shop.m2 74 max 80\n"};
inline const Action kRefuel{"a refuel for gems", 1, "store s_jem int 500\n", "set fuelNow 0\ncall add_fuel\ntick 30\n",
                     "tap refl.btnbuy\nexpect fuelNow 5\nexpect store:s_fuelNow 5\ntick 40\n"};
inline const Action kStageClear{"a stage clear", -1, "store s_h_shopL int 2\nstore s_p_car int 2\nstore s_p_taxi int 1\nstore s_nowStage int 5\n"
                         "store s_maxStage int 5\nstore s_robotHave flag true\nstore s_robotLv int 12\n",
                         "random 0.0\ntap stage_t.taxi.taxi.btn\nuntil root 68 max 200\nuntil s_b h_atk max 100\n"
                         "tick 1\ncall setBoss\nuntil s_b h_atk max 200\ntick 1\nset nhp_e 1\n",
                         "tap s_b.mc_h.h.btnPK_MC.btnP\nuntil s_b.mc_h.h clear max 100\ntick 1\n"
                         "expect store:s_maxStage 6\ntick 68\ntap s_b.mc_h.h.crea.btnP\ntick 21\n"};
inline const Action kWin{"a regular win", -1, kTaxiSeed, "random 0.0\ntap stage_t.taxi.taxi.btn\nuntil root 68 max 200\nuntil s_b h_atk max 100\n"
                             "tick 1\nset nhp_e 1\n",
                  "tap s_b.mc_h.h.btnPK_MC.btnP\nuntil s_b.mc_h.h nextStop max 200\n"};

inline const Action* const kActions[] = {&kPunch, &kMapTrip, &kMeal, &kOrder, &kScroll, &kRefuel, &kTurn, &kStageClear, &kWin};

// Where a player lets the game run: the road there from a warm launch.
struct Scene {
  const char* name;
  const char* seed;
  const char* road;
};

// A level-30 hero on stage 2 in a fight, the turn waiting for a tap.
inline const Scene kFightScene{"a fight", kTaxiSeed, "until root 286 max 400\n"
                               "random 0.0\ntap stage_t.taxi.taxi.btn\nuntil root 68 max 200\n"
                               "until s_b h_atk max 100\ntick 1\n"};
inline const Scene kTownScene{"the town", "store s_h_shopL int 2\nstore s_m_shopL int 2\n", "until root 286 max 400\n"};
inline const Scene kMapScene{"the map", "store s_maxStage int 10\nstore s_m_shopL int 2\n",
                             "until root 286 max 400\ntap stage_t.bg.s_m.heri.btn\nuntil root 370 max 200\n"};
inline const Scene* const kScenes[] = {&kFightScene, &kTownScene, &kMapScene};

struct Counted {
  int commits = 0;
  int savingTicks = 0;  // ticks whose scripts saved, whether anything changed or not
};

// The action alone, after its road.
inline Counted play(const Action& a) {
  Game g(warmStore(a.seed));
  g.run("until root 286 max 400\n");
  g.run(a.before);
  const int commits = g.store.commits();
  const int saving = g.savingTicks;
  g.run(a.action);
  return Counted{g.store.commits() - commits, g.savingTicks - saving};
}

// A first start, from an empty store until the root comes to rest.
inline Counted firstLaunch() {
  Game g;
  for (int i = 0; i < 400 && g.root.clip->playing(); ++i) g.tick();
  return Counted{g.store.commits(), g.savingTicks};
}

// A returning player's launch to the town.
inline Counted warmLaunch() {
  Game g(warmStore());
  g.run("until root 286 max 400\n");
  return Counted{g.store.commits(), g.savingTicks};
}

}  // namespace zuvo::bench
