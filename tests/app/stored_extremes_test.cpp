// Every stored number at the ends of its type, one at a time, on the world
// zuvo-sim runs: the start-up to the town, a taxi trip into a fight, and the
// fight's routines that read stored numbers. The sanitised build stops at
// any overflow or bad read, so a row passes when the road runs to its end.
// No trace is watched: a value far out of range names frames and labels no
// clip has, and those safe no-ops are not what the table checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "app/sim/driver.h"
#include "core/save_keys.h"

namespace zuvo {
namespace {

using platform::StoreValue;

struct Row {
  std::string key;
  std::string label;
  StoreValue value;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.key << '_' << row.label; }

// The extreme values of each stored type, for every key of that type.
std::vector<Row> rows() {
  using I = std::numeric_limits<std::int32_t>;
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<Row> out;
  for (const SaveKey& k : saveKeys()) {
    auto add = [&](std::string label, StoreValue v) { out.push_back({std::string(k.key), std::move(label), std::move(v)}); };
    switch (k.type) {
      case ValueType::Flag:
        break;
      case ValueType::Int:
        add("IntMin", I::min());
        add("IntMax", I::max());
        add("MinusOne", -1);
        break;
      case ValueType::Uint:
        add("UintMax", std::numeric_limits<std::uint32_t>::max());
        add("HighBit", std::uint32_t{1} << 31);
        break;
      case ValueType::Double:
        add("NaN", std::numeric_limits<double>::quiet_NaN());
        add("Inf", inf);
        add("MinusInf", -inf);
        add("Huge", 1e308);
        add("MinusHuge", -1e308);
        add("BeyondInt", 1e10);
        add("MinusBeyondInt", -1e10);
        break;
      case ValueType::List: {
        const std::size_t n = std::get<IntList>(k.def).size();
        add("Empty", IntList{});
        add("IntMins", IntList(n, I::min()));
        add("IntMaxes", IntList(n, I::max()));
        add("MinusOnes", IntList(n, -1));
        add("Huge", IntList(100'000, I::max()));
        break;
      }
    }
  }
  return out;
}

// The fight's routines that read a stored number, by feature.
const char* const kFightRoutines[] = {
    // The opponent, the run and the stage.
    "setEneStage", "setE1", "setB", "strongly", "setSc", "setTmD", "stageJudg", "eneBoxBossJudg", "setBg",
    // The hero's stats, hits and HP.
    "setStatus", "dmgH", "dmg_h_hp", "setBar_h", "setBar_e", "maxHp",
    // Stamina and taps, attacks and the end of a turn.
    "setStamina", "setComboBg", "combo", "dgp", "dgk", "dmgp1", "dmgk1", "dmgb", "bash_p", "coin_p", "atk_end", "hD",
    // Chances, gauges and charges.
    "judge", "setGy", "gy2if", "fed1", "countU", "countD", "setP", "setK", "btnP_LongPress", "btnK_LongPress",
    // Growth of the families.
    "allSetabup", "abAtk1", "setAbUpP1", "setAbAll",
    // Defeats and their record, boxes.
    "dE1", "dE2", "dE3", "StartDown", "down_e_Num", "downRank", "add_b1", "medicine1",
    // The menu, the scouter, the car, the rooms.
    "add_skill", "add_scouter", "setCarHp", "dmgCar", "carDown", "resetCar", "charaSwitch", "add_sp_panel",
    // Sound steps, fuel, counters, the laboratory and the map.
    "nowSeVolumeSet", "nowBgmVolumeSet", "bgmFade0", "bgmTime", "fuelDwon", "fuelPlus", "fuelIcon", "fuelGem",
    "setCion", "setJem", "wakuGj", "buy_laboProduct_18", "buy_sp_3", "buy_sp_8", "setMap", "app0", "app2",
};

class StoredExtremes : public ::testing::TestWithParam<Row> {
 protected:
  sim::Headless world{sim::Options{}};
  sim::Rig rig = world.rig();

  void SetUp() override { rig.stage->setRoot(rig.root->clip); }

  void store(const std::string& key, StoreValue v) {
    rig.services->store.set(key, std::move(v));
    rig.services->store.flush();
  }
  int rootFrame() const { return rig.root->clip->currentFrame(); }
  bool until(int frame, int max) {
    for (int i = 0; i < max && rootFrame() != frame; ++i) rig.stage->tick();
    return rootFrame() == frame;
  }
  void call(const char* routine) { ASSERT_TRUE(rig.root->fields->callRoutine(routine)) << routine; }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) rig.stage->tick();
  }
};

TEST_P(StoredExtremes, StartUpTripAndFightRun) {
  const Row& row = GetParam();
  // A returning player who left the app: the time of leaving is read too.
  store("s_tutorial", true);
  store("s_appOff", true);
  store(row.key, row.value);
  ASSERT_TRUE(until(286, 400)) << "the town";

  // The taxi; an empty tank is filled first, as gems would.
  if (std::stoll(rig.root->fields->getField("fuelNow").value()) <= 0) call("refuelAll");
  call("fuelMinusT");
  ASSERT_TRUE(until(68, 200)) << "the fight";

  for (const char* routine : kFightRoutines) call(routine);
  ticks(30);

  // Away for an hour and back: the time away and the HP offer.
  rig.lifecycle->fireDeactivate();
  rig.clock->advanceBy(3'600'000);
  rig.lifecycle->fireActivate();
  rig.lifecycle->fireInvoke();
  ticks(30);
}

INSTANTIATE_TEST_SUITE_P(EveryKey, StoredExtremes, ::testing::ValuesIn(rows()), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace zuvo
