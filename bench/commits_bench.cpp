// How many commits reach the device for each thing a player does, on a
// store that counts them: one tick or one event holds its saves to one.
// Each action starts from a warm launch resting in the town; `commits` is
// what the action alone committed.
#include <benchmark/benchmark.h>

#include <string>

#include "actions.h"
#include "game.h"

namespace {

using namespace zuvo::bench;

void count(benchmark::State& state, Counted (*run)()) {
  for (auto _ : state) {
    const Counted c = run();
    state.counters["commits"] = c.commits;
    state.counters["saving_ticks"] = c.savingTicks;
  }
}

void registerActions() {
  for (const Action* a : kActions) {
    const std::string name = std::string("BM_Commits/") + a->name;
    benchmark::RegisterBenchmark(name.c_str(), [a](benchmark::State& state) {
      for (auto _ : state) {
        const Counted c = play(*a);
        state.counters["commits"] = c.commits;
        state.counters["saving_ticks"] = c.savingTicks;
      }
    })->Iterations(1);
  }
  benchmark::RegisterBenchmark("BM_Commits/a first launch", [](benchmark::State& s) { count(s, firstLaunch); })
      ->Iterations(1);
  benchmark::RegisterBenchmark("BM_Commits/a warm launch", [](benchmark::State& s) { count(s, warmLaunch); })
      ->Iterations(1);
}
const int kRegistered = (registerActions(), 0);

}  // namespace
