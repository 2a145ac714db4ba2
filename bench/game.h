// The real game on the stand-ins, as zuvo-sim runs it, for the benches: a
// script takes it where a bench wants it, and a tick is a front end's tick
// (its saves held to one commit). The store counts its commits.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/sim/driver.h"
#include "app/sim/sim_root.h"
#include "core/game_root.h"
#include "platform/stage.h"
#include "platform/stand_ins.h"

namespace zuvo::bench {

// A store in memory whose flush is a commit only when something changed
// since the last one, as on the device.
class CountingStore : public platform::KeyValueStore {
 public:
  using Image = std::map<std::string, platform::StoreValue>;
  std::optional<platform::StoreValue> get(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void set(const std::string& key, platform::StoreValue value) override {
    auto it = values_.find(key);
    if (it != values_.end() && same(it->second, value)) return;
    values_[key] = std::move(value);
    dirty_ = true;
  }
  bool holdsList(const std::string& key, const std::vector<std::int32_t>& list) const override {
    auto it = values_.find(key);
    return it != values_.end() && platform::isList(it->second, list);
  }
  void flush() override {
    if (!dirty_) return;
    dirty_ = false;
    ++commits_;
  }
  std::vector<std::string> keys() const override {
    std::vector<std::string> out;
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
  }
  int commits() const { return commits_; }
  const Image& image() const { return values_; }
  void seed(Image image) { values_ = std::move(image); }

 private:
  static bool same(const platform::StoreValue& a, const platform::StoreValue& b) {
    const double* x = std::get_if<double>(&a);
    const double* y = std::get_if<double>(&b);
    if (x && y) return std::bit_cast<std::uint64_t>(*x) == std::bit_cast<std::uint64_t>(*y);
    return a == b;
  }
  Image values_;
  bool dirty_ = false;
  int commits_ = 0;
};

class Game {
 public:
  explicit Game(CountingStore::Image seed = {}) {
    store.seed(std::move(seed));
    si.clock.setTo(sim::Headless::kStartMs);
    si.random.seed(1);
    root = sim::makeRoot(stage, services);
    sim::Rig rig = sim::standInRig(stage, services, root, si);
    rig.frame = [this] { step(); };
    game = dynamic_cast<GameRoot*>(root.clip.get());
    driver = std::make_unique<sim::Driver>(rig, out);
  }

  // Runs script lines; a line that fails stops the bench with its message.
  void run(std::string_view script) {
    std::istringstream in{std::string(script)};
    std::ostringstream err;
    if (driver->runScript(in, "bench", err) != 0) throw std::runtime_error(err.str());
    out.str({});
  }
  void tick() {
    sim::SaveBatch batch(root);
    step();
  }
  // Ticks whose scripts saved something, whether it changed or not.
  int savingTicks = 0;

  platform::StandIns si;
  CountingStore store;
  platform::Services services = si.services(&store);
  platform::Library library;
  platform::Stage stage{library};
  sim::SimRoot root;
  std::ostringstream out;
  GameRoot* game = nullptr;
  std::unique_ptr<sim::Driver> driver;

 private:
  void step() {
    const std::uint64_t asked = game->saveStore().flushesAsked();
    stage.tick();
    if (game->saveStore().flushesAsked() != asked) ++savingTicks;
  }
};

// A returning player whose start-up wrote every key: the opening seen, the
// town built as far as `extra` says.
inline CountingStore::Image warmStore(std::string_view extra = {}) {
  Game first({{"s_tutorial", true}});
  first.run("until root 286 max 400\n");
  first.run(extra);
  return first.store.image();
}

}  // namespace zuvo::bench
