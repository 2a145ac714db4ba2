// Ticks of the real game where a player spends them: a fight standing idle,
// in the middle of a turn and playing a combo, the town and the map. Each
// prints µs per tick (median, and the slowest tick that committed nothing),
// allocations per tick and the share of ticks that allocate, on the
// in-memory store.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "alloc_counter.h"
#include "game.h"

namespace {

using zuvo::bench::Game;
using zuvo::bench::warmStore;

// A level-30 hero on stage 2, in a fight whose opponent cannot fall: a
// turn and a combo can be played again and again.
constexpr const char* kFight =
    "store s_h_shopL int 2\n"
    "store s_p_car int 2\n"
    "store s_p_taxi int 1\n"
    "store s_nowStage int 2\n"
    "store s_maxStage int 2\n"
    "store s_h_level int 30\n"
    "store s_nhp_h double 102\n";

constexpr const char* kToFight =
    "until root 286 max 400\n"
    "random 0.0\n"
    "tap stage_t.taxi.taxi.btn\n"
    "until root 68 max 200\n"
    "until s_b h_atk max 100\n"
    "tick 1\n";

struct Sample {
  double us;
  bool committed;
  bool allocated;
  std::size_t allocs;
};

class Recorder {
 public:
  Recorder() { samples_.reserve(1 << 16); }
  void tick(Game& g) {
    const int commits = g.store.commits();
    const std::size_t before = zuvo::bench::allocations();
    const auto t0 = std::chrono::steady_clock::now();
    g.tick();
    const auto t1 = std::chrono::steady_clock::now();
    const std::size_t allocs = zuvo::bench::allocations() - before;
    if (samples_.size() < samples_.capacity()) {
      samples_.push_back(Sample{std::chrono::duration<double, std::micro>(t1 - t0).count(), g.store.commits() != commits,
                                allocs > 0, allocs});
    }
  }
  void report(benchmark::State& state) {
    if (samples_.empty()) return;
    std::vector<double> us;
    double quietMax = 0;
    std::size_t allocs = 0, allocating = 0, commits = 0;
    for (const Sample& s : samples_) {
      us.push_back(s.us);
      if (!s.committed) quietMax = std::max(quietMax, s.us);
      allocs += s.allocs;
      allocating += s.allocated ? 1 : 0;
      commits += s.committed ? 1 : 0;
    }
    std::nth_element(us.begin(), us.begin() + static_cast<std::ptrdiff_t>(us.size() / 2), us.end());
    const double n = static_cast<double>(samples_.size());
    state.counters["ticks"] = n;
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["max_us_no_commit"] = quietMax;
    state.counters["allocs_per_tick"] = static_cast<double>(allocs) / n;
    state.counters["allocating_ticks_pct"] = 100.0 * static_cast<double>(allocating) / n;
    state.counters["committing_ticks"] = static_cast<double>(commits);
  }

 private:
  std::vector<Sample> samples_;
};

// A scene left to itself: every tick measured.
void idle(benchmark::State& state, const char* seed, const char* road) {
  Game g(warmStore(seed));
  g.run(road);
  Recorder r;
  for (auto _ : state) r.tick(g);
  r.report(state);
}

void BM_FightIdle(benchmark::State& state) { idle(state, kFight, kToFight); }
BENCHMARK(BM_FightIdle)->Iterations(5000)->Unit(benchmark::kMicrosecond);

void BM_Town(benchmark::State& state) { idle(state, "store s_h_shopL int 2\nstore s_m_shopL int 2\n", "until root 286 max 400\n"); }
BENCHMARK(BM_Town)->Iterations(5000)->Unit(benchmark::kMicrosecond);

void BM_Map(benchmark::State& state) {
  idle(state, "store s_maxStage int 10\nstore s_m_shopL int 2\n",
       "until root 286 max 400\ntap stage_t.bg.s_m.heri.btn\nuntil root 370 max 200\n");
}
BENCHMARK(BM_Map)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// Turns played one after another, every tick of them measured: `taps` taps
// ten ticks apart, the blows, the opponent's answer, up to the next turn.
// The opponent's HP is topped up before each turn so the fight goes on.
void turns(benchmark::State& state, int taps, const char* setUp) {
  Game g(warmStore(kFight));
  g.run(kToFight);
  Recorder r;
  auto at = [&g](std::string_view label) { return g.stage.find("s_b").currentLabel() == label; };
  for (auto _ : state) {
    g.run(setUp);
    for (int i = 0; i < taps; ++i) {
      g.run("tap s_b.mc_h.h.btnPK_MC.btnP\n");
      for (int t = 0; t < 10; ++t) r.tick(g);
    }
    for (int t = 0; t < 600 && !at("e_atk"); ++t) r.tick(g);
    for (int t = 0; t < 600 && !at("h_atk"); ++t) r.tick(g);
    if (!at("h_atk")) state.SkipWithError("the next turn did not come");
    r.tick(g);
  }
  r.report(state);
}

void BM_FightMidTurn(benchmark::State& state) { turns(state, 3, "set nhp_e 100000\n"); }
BENCHMARK(BM_FightMidTurn)->Iterations(20)->Unit(benchmark::kMillisecond);

// A long turn whose taps climb the combo steps.
void BM_FightCombo(benchmark::State& state) {
  turns(state, 8, "set nhp_e 100000\nset stamina 8\ncall setStamina\n");
}
BENCHMARK(BM_FightCombo)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
