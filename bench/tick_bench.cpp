/*
 * Times a tick of the fight tree once it idles and reports the heap allocations per tick.
 */
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "fight_tree.h"

namespace {

void BM_TickFightTree(benchmark::State& state) {
  zuvo::bench::FightTree tree;
  std::size_t allocs = 0;
  for (auto _ : state) {
    // Read on both sides of the tick, so building the tree isn't counted.
    std::size_t before = zuvo::bench::allocations();
    tree.stage.tick();
    allocs += zuvo::bench::allocations() - before;
  }
  state.counters["clips"] = tree.countClips();
  state.counters["allocs_per_tick"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickFightTree)->Unit(benchmark::kMicrosecond);

}  // namespace
