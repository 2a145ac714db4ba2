// One flush of the save store against a bare write-and-fsync of the same
// bytes, on the same disk in the same run. Time is wall time: a flush waits
// on the disk, not the processor. ZUVO_BENCH_DIR names the folder to use.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "core/save_keys.h"
#include "platform/sqlite/sqlite_store.h"

namespace {

namespace fs = std::filesystem;
using zuvo::platform::StoreValue;

fs::path benchDir() {
  const char* d = std::getenv("ZUVO_BENCH_DIR");
  fs::path dir = d && *d ? fs::path(d) : fs::temp_directory_path();
  dir /= "zuvo-store-bench-" + std::to_string(::getpid());
  fs::create_directories(dir);
  return dir;
}

// The game's 67 keys with their defaults; the hero's HP as at level 1.
void fillLikeTheGame(zuvo::platform::KeyValueStore& store) {
  for (const auto& k : zuvo::saveKeys()) {
    StoreValue v = std::holds_alternative<std::monostate>(k.def) ? StoreValue{27.0} : k.def;
    store.set(std::string(k.key), v);
  }
}

// The same content as plain bytes: key, type and value of every key.
std::string plainBytes(const zuvo::platform::KeyValueStore& store) {
  std::string out;
  for (const auto& key : store.keys()) {
    StoreValue v = *store.get(key);
    out += key;
    out += static_cast<char>(v.index());
    std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
            out.append(reinterpret_cast<const char*>(x.data()), x.size() * sizeof(std::int32_t));
          } else if constexpr (!std::is_same_v<T, std::monostate>) {
            out.append(reinterpret_cast<const char*>(&x), sizeof x);
          }
        },
        v);
  }
  return out;
}

// What each save routine of the game does: one key changes, then a flush.
void StoreFlushAfterOneChange(benchmark::State& state) {
  fs::path dir = benchDir();
  {
    zuvo::platform::SqliteStore store(dir / "my_data.db");
    fillLikeTheGame(store);
    store.flush();
    std::int32_t coin = 0;
    for (auto _ : state) {
      store.set("s_coin", ++coin);
      store.flush();
    }
    state.SetLabel(std::to_string(store.keys().size()) + " keys");
  }
  fs::remove_all(dir);
}

// The worst case: every key changed since the last flush.
void StoreFlushAfterEveryKeyChanged(benchmark::State& state) {
  fs::path dir = benchDir();
  {
    zuvo::platform::SqliteStore store(dir / "my_data.db");
    fillLikeTheGame(store);
    store.flush();
    // Two versions of every value, so each flush changes them all.
    std::vector<std::pair<std::string, StoreValue>> versions[2];
    for (int n = 0; n < 2; ++n) {
      for (const auto& key : store.keys()) {
        StoreValue v = *store.get(key);
        if (auto* i = std::get_if<std::int32_t>(&v)) *i += n + 1;
        if (auto* u = std::get_if<std::uint32_t>(&v)) *u += static_cast<std::uint32_t>(n + 1);
        if (auto* b = std::get_if<bool>(&v)) *b = n == 0;
        if (auto* l = std::get_if<std::vector<std::int32_t>>(&v)) l->back() += n + 1;
        versions[n].emplace_back(key, std::move(v));
      }
    }
    int n = 0;
    for (auto _ : state) {
      for (const auto& [key, v] : versions[n]) store.set(key, v);
      store.flush();
      n ^= 1;
    }
  }
  fs::remove_all(dir);
}

void BareWriteAndFsync(benchmark::State& state) {
  fs::path dir = benchDir();
  std::string bytes;
  {
    zuvo::platform::SqliteStore shape(dir / "shape.db");
    fillLikeTheGame(shape);
    bytes = plainBytes(shape);
  }
  int fd = ::open((dir / "bare").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) throw std::runtime_error("cannot open the bench file");
  for (auto _ : state) {
    bytes[0] = static_cast<char>(bytes[0] ^ 1);
    if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
      state.SkipWithError("write failed");
      break;
    }
  }
  state.SetLabel(std::to_string(bytes.size()) + " bytes");
  ::close(fd);
  fs::remove_all(dir);
}

BENCHMARK(BareWriteAndFsync)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreFlushAfterOneChange)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreFlushAfterEveryKeyChanged)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
