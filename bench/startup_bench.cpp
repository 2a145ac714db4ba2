// Start-up to the town's resting frame, headless, ticks unthrottled: on a
// warm store (every key there, the opening seen) and on a first start, whose
// 67 missing keys are written and flushed one by one to the SQLite file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/game_root.h"
#include "core/root_frames.h"
#include "platform/sqlite/sqlite_store.h"
#include "platform/stage.h"
#include "platform/stand_ins.h"

namespace {

namespace fs = std::filesystem;

fs::path benchDir() {
  const char* d = std::getenv("ZUVO_BENCH_DIR");
  fs::path dir = d && *d ? fs::path(d) : fs::temp_directory_path();
  dir /= "zuvo-startup-bench-" + std::to_string(::getpid());
  fs::create_directories(dir);
  return dir;
}

// One launch; returns the frame the root came to rest on.
int launch(zuvo::platform::KeyValueStore& store) {
  zuvo::platform::StandIns si;
  zuvo::platform::Library library;
  zuvo::platform::Stage stage{library};
  zuvo::platform::Services services = si.services(&store);
  auto root = zuvo::makeGameRoot(stage, services);
  stage.setRoot(root);
  for (int i = 0; i < 400 && root->playing(); ++i) stage.tick();
  return root->currentFrame();
}

void BM_StartupWarmStore(benchmark::State& state) {
  const fs::path file = benchDir() / "warm.db";
  {
    zuvo::platform::SqliteStore store(file);
    launch(store);
    store.set("s_tutorial", true);
    store.flush();
  }
  zuvo::platform::SqliteStore store(file);
  for (auto _ : state) {
    if (launch(store) != 286) state.SkipWithError("did not reach the town");
  }
  fs::remove_all(file.parent_path());
}
BENCHMARK(BM_StartupWarmStore)->Unit(benchmark::kMillisecond);

void BM_StartupFirstLaunch(benchmark::State& state) {
  const fs::path dir = benchDir();
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path file = dir / ("first" + std::to_string(n++) + ".db");
    auto store = std::make_unique<zuvo::platform::SqliteStore>(file);
    state.ResumeTiming();
    if (launch(*store) != 56) state.SkipWithError("did not rest under the opening");
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_StartupFirstLaunch)->Unit(benchmark::kMillisecond);

}  // namespace
