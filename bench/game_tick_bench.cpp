// Ticks of the real game where a player spends them: a fight standing idle,
// in the middle of a turn and playing a combo, the town and the map. Each
// prints µs per tick (the median, and the slowest tick that committed
// nothing), allocations per tick and the share of ticks that allocate, on
// the in-memory store.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "alloc_counter.h"
#include "actions.h"

namespace {

using namespace zuvo::bench;

struct Sample {
  double us;
  double cpu;
  bool committed;
  bool allocated;
  std::size_t allocs;
};

// The processor time of this thread: a tick's own cost, not the machine's load.
double cpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The same road run a few times: the game is deterministic, so tick i of
// one run is tick i of every other, and its least time over the runs is its
// own cost without the machine's interruptions.
class Recorder {
 public:
  static constexpr int kRuns = 3;
  Recorder() {
    for (auto& r : runs_) r.reserve(1 << 14);
  }
  void next() { ++run_; }
  void tick(Game& g) {
    const int commits = g.store.commits();
    const std::size_t before = zuvo::bench::allocations();
    const double c0 = cpuUs();
    const auto w0 = std::chrono::steady_clock::now();
    g.tick();
    const auto w1 = std::chrono::steady_clock::now();
    const double c1 = cpuUs();
    const std::size_t allocs = zuvo::bench::allocations() - before;
    const double wall = std::chrono::duration<double, std::micro>(w1 - w0).count();
    auto& run = runs_[static_cast<std::size_t>(run_)];
    if (run.size() < run.capacity()) run.push_back(Sample{wall, std::min(wall, c1 - c0), g.store.commits() != commits, allocs > 0, allocs});
  }
  void report(benchmark::State& state) {
    const auto& first = runs_[0];
    if (first.empty()) return;
    std::size_t n = first.size();
    for (const auto& r : runs_) n = std::min(n, r.size());
    std::vector<double> us;
    double quietMax = 0;
    std::size_t allocs = 0, allocating = 0, commits = 0;
    for (std::size_t i = 0; i < n; ++i) {
      double wall = first[i].us, cpu = first[i].cpu;
      for (const auto& r : runs_) {
        wall = std::min(wall, r[i].us);
        cpu = std::min(cpu, r[i].cpu);
      }
      us.push_back(wall);
      if (!first[i].committed) quietMax = std::max(quietMax, cpu);
      allocs += first[i].allocs;
      allocating += first[i].allocated ? 1 : 0;
      commits += first[i].committed ? 1 : 0;
    }
    std::nth_element(us.begin(), us.begin() + static_cast<std::ptrdiff_t>(n / 2), us.end());
    const double count = static_cast<double>(n);
    state.counters["ticks"] = count;
    state.counters["median_us"] = us[n / 2];
    state.counters["max_us_no_commit"] = quietMax;
    state.counters["allocs_per_tick"] = static_cast<double>(allocs) / count;
    state.counters["allocating_ticks_pct"] = 100.0 * static_cast<double>(allocating) / count;
    state.counters["committing_ticks"] = static_cast<double>(commits);
  }

 private:
  std::vector<Sample> runs_[kRuns];
  int run_ = 0;
};

// A scene left to itself: every tick measured.
void idle(benchmark::State& state, const Scene& scene) {
  for (auto _ : state) {
    Recorder r;
    for (int run = 0; run < Recorder::kRuns; ++run, r.next()) {
      Game g(warmStore(scene.seed));
      g.run(scene.road);
      for (int t = 0; t < 3000; ++t) r.tick(g);
    }
    r.report(state);
  }
}

void BM_FightIdle(benchmark::State& state) { idle(state, kFightScene); }
BENCHMARK(BM_FightIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Town(benchmark::State& state) { idle(state, kTownScene); }
BENCHMARK(BM_Town)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Map(benchmark::State& state) { idle(state, kMapScene); }
BENCHMARK(BM_Map)->Iterations(1)->Unit(benchmark::kMillisecond);

bool punchShown(Game& g) {
  const zuvo::platform::Clip* c = g.stage.root();
  for (std::string_view name : {"s_b", "mc_h", "h", "btnPK_MC", "btnP"}) {
    const zuvo::platform::Clip* next = nullptr;
    for (const auto& ch : c->children()) {
      if (ch->name() == name) next = ch.get();
    }
    if (!next) return false;
    c = next;
  }
  return true;
}

// Turns played one after another, every tick of them measured: `taps` taps
// ten ticks apart, the blows, the opponent's answer, up to the next turn.
// The opponent's HP is topped up before each turn so the fight goes on.
void turns(benchmark::State& state, int taps, const char* setUp) {
  for (auto _ : state) {
    Recorder r;
    for (int run = 0; run < Recorder::kRuns; ++run, r.next()) {
      Game g(warmStore(kFightScene.seed));
      g.run(kFightScene.road);
      auto at = [&g](std::string_view label) { return g.stage.find("s_b").currentLabel() == label; };
      for (int turn = 0; turn < 20; ++turn) {
        g.run(setUp);
        // A turn ends early when the hero is out of breath: its button goes.
        for (int i = 0; i < taps && punchShown(g); ++i) {
          g.run("tap s_b.mc_h.h.btnPK_MC.btnP\n");
          for (int t = 0; t < 10; ++t) r.tick(g);
        }
        for (int t = 0; t < 600 && !at("e_atk"); ++t) r.tick(g);
        for (int t = 0; t < 600 && !at("h_atk"); ++t) r.tick(g);
        if (!at("h_atk")) state.SkipWithError("the next turn did not come");
        r.tick(g);
      }
    }
    r.report(state);
  }
}

void BM_FightMidTurn(benchmark::State& state) { turns(state, 3, "set nhp_e 100000\n"); }
BENCHMARK(BM_FightMidTurn)->Iterations(1)->Unit(benchmark::kMillisecond);

// A long turn whose taps climb the combo steps.
void BM_FightCombo(benchmark::State& state) {
  turns(state, 8, "set nhp_e 100000\nset stamina 8\ncall setStamina\n");
}
BENCHMARK(BM_FightCombo)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
