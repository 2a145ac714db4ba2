// How many commits reach the device for each thing a player does, on a
// store that counts them: one tick or one event holds its saves to one.
// Each action starts from a warm launch resting in the town; `commits` is
// what the action alone committed.
#include <benchmark/benchmark.h>

#include <string>

#include "game.h"

namespace {

using zuvo::bench::CountingStore;
using zuvo::bench::Game;
using zuvo::bench::warmStore;

struct Action {
  const char* seed;    // store lines before the launch
  const char* before;  // the road to where the action starts
  const char* action;  // the action, up to where it is over
};

void commits(benchmark::State& state, const Action& a) {
  for (auto _ : state) {
    Game g(warmStore(a.seed));
    g.run("until root 286 max 400\n");
    g.run(a.before);
    const int before = g.store.commits();
    const int saving = g.savingTicks;
    g.run(a.action);
    state.counters["commits"] = g.store.commits() - before;
    state.counters["saving_ticks"] = g.savingTicks - saving;
  }
}

constexpr const char* kTaxiSeed =
    "store s_h_shopL int 2\nstore s_p_car int 2\nstore s_p_taxi int 1\nstore s_nowStage int 2\n"
    "store s_maxStage int 2\nstore s_h_level int 30\nstore s_nhp_h double 102\n";
constexpr const char* kToFight =
    "random 0.0\ntap stage_t.taxi.taxi.btn\nuntil root 68 max 200\nuntil s_b h_atk max 100\ntick 1\n";

const Action kPunch{kTaxiSeed, kToFight, "tap s_b.mc_h.h.btnPK_MC.btnP\ntick 10\n"};
const Action kTurn{kTaxiSeed, kToFight,
                   "tap s_b.mc_h.h.btnPK_MC.btnP\ntick 10\ntap s_b.mc_h.h.btnPK_MC.btnP\ntick 10\n"
                   "tap s_b.mc_h.h.btnPK_MC.btnP\nuntil s_b e_atk max 100\nuntil s_b h_atk max 300\n"};
const Action kMapTrip{"store s_maxStage int 10\nstore s_m_shopL int 2\n",
                      "tap stage_t.bg.s_m.heri.btn\nuntil root 370 max 200\nrandom 0.5\n",
                      "tap stage_i.stage_i.stages.st2.btn\nexpect store:s_nowStage 2\nuntil root 92 max 300\n"};
const Action kMeal{"store s_f_shopL int 2\nstore s_nhp_h double 10\nstore s_coin int 600\n",
                   "tap stage_t.bg.s_f.btn_s1.btn\nuntil stage_t 21 max 40\nuntil fm 9 max 10\n",
                   "tap stage_t.shop.f2.btn1\nexpect store:s_coin 595\ntick 19\nexpect store:s_nhp_h 19\n"
                   "until stage_t.noweat off max 40\n"};
const Action kOrder{"store s_maxStage int 5\nstore s_nowStage int 3\nstore s_m_shopL int 2\nstore s_mt1 int 25\n"
                    "store s_mt2 int 12\nstore s_mt3 int 9\nstore s_coin int 40\n",
                    "tap stage_t.bg.s_m.heri.btn\nuntil root 370 max 200\ntap stage_i.stage_i.e1.btn\n"
                    "until order 21 max 30\n",
                    "tap order.btn1\nexpect store:s_robotLv 1\nuntil order 40 max 20\n"};
const Action kScroll{"store s_d_shopL int 2\nstore s_allP list [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]\n"
                     "store s_coin int 700\n",
                     "tap stage_t.bg.s_d.btn_s2.btn\nuntil stage_t 47 max 40\ntap stage_t.shop.m2.btn1\n"
                     "until stage_t.shop.m2 6 max 20\n",
                     "tap stage_t.shop.m2.btn3\nexpect store:s_coin 400\n"
                     "expect store:s_allK [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]\n"
                     "until stage_t.shop.m2 74 max 80\n"};
const Action kRefuel{"store s_jem int 500\n", "set fuelNow 0\ncall add_fuel\ntick 30\n",
                     "tap refl.btnbuy\nexpect fuelNow 5\nexpect store:s_fuelNow 5\ntick 40\n"};
const Action kStageClear{"store s_h_shopL int 2\nstore s_p_car int 2\nstore s_p_taxi int 1\nstore s_nowStage int 5\n"
                         "store s_maxStage int 5\nstore s_robotHave flag true\nstore s_robotLv int 12\n",
                         "random 0.0\ntap stage_t.taxi.taxi.btn\nuntil root 68 max 200\nuntil s_b h_atk max 100\n"
                         "tick 1\ncall setBoss\nuntil s_b h_atk max 200\ntick 1\nset nhp_e 1\n",
                         "tap s_b.mc_h.h.btnPK_MC.btnP\nuntil s_b.mc_h.h clear max 100\ntick 1\n"
                         "expect store:s_maxStage 6\ntick 68\ntap s_b.mc_h.h.crea.btnP\ntick 21\n"};
const Action kWin{kTaxiSeed, "random 0.0\ntap stage_t.taxi.taxi.btn\nuntil root 68 max 200\nuntil s_b h_atk max 100\n"
                             "tick 1\nset nhp_e 1\n",
                  "tap s_b.mc_h.h.btnPK_MC.btnP\nuntil s_b.mc_h.h nextStop max 200\n"};

void BM_CommitsPunch(benchmark::State& s) { commits(s, kPunch); }
void BM_CommitsTurn(benchmark::State& s) { commits(s, kTurn); }
void BM_CommitsMapTrip(benchmark::State& s) { commits(s, kMapTrip); }
void BM_CommitsMeal(benchmark::State& s) { commits(s, kMeal); }
void BM_CommitsConstructionOrder(benchmark::State& s) { commits(s, kOrder); }
void BM_CommitsDojoScroll(benchmark::State& s) { commits(s, kScroll); }
void BM_CommitsRefuelForGems(benchmark::State& s) { commits(s, kRefuel); }
void BM_CommitsStageClear(benchmark::State& s) { commits(s, kStageClear); }
void BM_CommitsRegularWin(benchmark::State& s) { commits(s, kWin); }
BENCHMARK(BM_CommitsPunch)->Iterations(1);
BENCHMARK(BM_CommitsTurn)->Iterations(1);
BENCHMARK(BM_CommitsMapTrip)->Iterations(1);
BENCHMARK(BM_CommitsMeal)->Iterations(1);
BENCHMARK(BM_CommitsConstructionOrder)->Iterations(1);
BENCHMARK(BM_CommitsDojoScroll)->Iterations(1);
BENCHMARK(BM_CommitsRefuelForGems)->Iterations(1);
BENCHMARK(BM_CommitsStageClear)->Iterations(1);
BENCHMARK(BM_CommitsRegularWin)->Iterations(1);

// From an empty store to the opening's first stop, and a returning player's
// launch to the town.
void BM_CommitsFirstLaunch(benchmark::State& state) {
  for (auto _ : state) {
    Game g;
    for (int i = 0; i < 400 && g.root.clip->playing(); ++i) g.tick();
    state.counters["commits"] = g.store.commits();
    state.counters["keys"] = static_cast<double>(g.store.image().size());
  }
}
BENCHMARK(BM_CommitsFirstLaunch)->Iterations(1);

void BM_CommitsWarmLaunch(benchmark::State& state) {
  const CountingStore::Image warm = warmStore();
  for (auto _ : state) {
    Game g(warm);
    g.run("until root 286 max 400\n");
    state.counters["commits"] = g.store.commits();
  }
}
BENCHMARK(BM_CommitsWarmLaunch)->Iterations(1);

}  // namespace
