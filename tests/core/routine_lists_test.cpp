#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/routine_lists.h"
#include "core/save_keys.h"
#include "core/save_store_routines.h"
#include "world/world.h"

namespace zuvo {
namespace {

using test::Start;
using test::World;

struct Entry {
  std::string name;
  bool later;
};

const std::vector<Entry>& listed() {
#define ZUVO_BUILT_ENTRY(name) Entry{#name, false},
#define ZUVO_LATER_ENTRY(name) Entry{#name, true},
  static const std::vector<Entry> entries = {ZUVO_ALL_ROUTINES(ZUVO_BUILT_ENTRY, ZUVO_LATER_ENTRY)};
#undef ZUVO_BUILT_ENTRY
#undef ZUVO_LATER_ENTRY
  return entries;
}

// The registry holds exactly the listed routines: none missing, none added by hand.
TEST(RoutineLists, TheRegistryHoldsEveryListedRoutineAndNoOther) {
  std::set<std::string> names;
  for (const Entry& e : listed()) EXPECT_TRUE(names.insert(e.name).second) << "listed twice: " << e.name;
  const auto& reg = GameRoot::registry();
  for (const std::string& name : names) EXPECT_TRUE(reg.hasRoutine(name)) << "not registered: " << name;
  for (const std::string& name : reg.routineNames()) EXPECT_TRUE(names.count(name)) << "not in a list: " << name;
}

// A routine not built yet runs by its name and leaves its name behind.
TEST(RoutineLists, EveryLaterRoutineRecordsItsCall) {
  World g{Start::Bare};
  g.startUp();
  std::vector<std::string> expected;
  for (const Entry& e : listed()) {
    if (!e.later) continue;
    g.expectTrace("pending: " + e.name);
    ASSERT_TRUE(g.root->callRoutine(e.name)) << e.name;
    expected.push_back(e.name);
  }
  EXPECT_EQ(g.root->pendingCalls, expected);
  if (expected.empty()) GTEST_SKIP() << "every listed routine is built";
}

// Each built routine runs by its name on a freshly started game, and the
// sanitised build sees no fault in any of them. A fresh game for each of
// them takes minutes: the routines are dealt out over shards that run side
// by side, each well inside the test time limit.
constexpr int kShards = 8;

class EveryBuiltRoutine : public ::testing::TestWithParam<int> {};

TEST_P(EveryBuiltRoutine, RunsByName) {
  int dealt = 0;
  for (const Entry& e : listed()) {
    if (e.later || dealt++ % kShards != GetParam()) continue;
    World g{Start::Bare};
    g.allowTrace("");  // a routine alone, out of its scene: its traces tell nothing here
    g.startUp();
    EXPECT_TRUE(g.root->callRoutine(e.name)) << e.name;
  }
}

INSTANTIATE_TEST_SUITE_P(RoutineLists, EveryBuiltRoutine, ::testing::Range(0, kShards),
                         [](const ::testing::TestParamInfo<int>& p) { return "Shard" + std::to_string(p.param); });

TEST(RoutineLists, AnUnlistedNameRunsNothing) {
  World g{Start::Bare};
  EXPECT_FALSE(g.root->callRoutine("no_such_routine"));
}

// Only a routine not built yet leaves a record of its call; a test asking
// after a built one would pass whatever the game did.
TEST(RoutineLists, OnlyALaterRoutineIsAskedAfterItsCall) {
  EXPECT_NONFATAL_FAILURE(
      {
        World g{Start::Bare};
        g.called("btn_off");
      },
      "btn_off is built: check what it does instead");
  // Any routine still to be built will do.
#define ZUVO_TEST_BUILT(name)
#define ZUVO_TEST_LATER(name) #name,
  const std::vector<std::string> later = {ZUVO_ALL_ROUTINES(ZUVO_TEST_BUILT, ZUVO_TEST_LATER)};
#undef ZUVO_TEST_BUILT
#undef ZUVO_TEST_LATER
  if (later.empty()) return;
  World g{Start::Bare};
  EXPECT_FALSE(g.called(later.front()));
}

// The save routines' list and the key table name the same routines: a listed
// one without a row would save nothing.
TEST(RoutineLists, EverySaveRoutineHasItsKeyRow) {
#define ZUVO_SAVE_NAME(name) #name,
  const std::set<std::string> listedSaves = {ZUVO_SAVE_KEY_ROUTINES(ZUVO_SAVE_NAME)};
#undef ZUVO_SAVE_NAME
  std::set<std::string> inTable;
  for (const SaveKey& row : saveKeys()) {
    for (const SaveRoutine& r : row.routines) {
      if (r.fn) inTable.insert(std::string(r.name));
    }
  }
  EXPECT_EQ(listedSaves, inTable);
}

// The text of core/game_root.h with its comments blanked out.
std::string gameRootHeader() {
  const auto path = std::filesystem::path(ZUVO_SOURCE_DIR) / "src/core/game_root.h";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return std::regex_replace(text.str(), std::regex(R"(//[^\n]*|/\*[\s\S]*?\*/)"), " ");
}

// A no-argument routine declared by hand would be a member that no list
// registers: the header declares routines only through the lists.
TEST(RoutineLists, TheStateRootDeclaresNoRoutineOutsideTheLists) {
  std::string header = gameRootHeader();
  ASSERT_NE(header.find("class GameRoot"), std::string::npos);
  const std::string expansion = "#define ZUVO_DECLARE_ROUTINE(name) void name();";
  const std::size_t at = header.find(expansion);
  ASSERT_NE(at, std::string::npos);
  header.erase(at, expansion.size());
  const std::regex handWritten(R"(\bvoid\s+[A-Za-z_][A-Za-z_0-9]*\s*\(\s*(void)?\s*\)\s*;)");
  for (auto it = std::sregex_iterator(header.begin(), header.end(), handWritten); it != std::sregex_iterator(); ++it) {
    ADD_FAILURE() << "declared outside the routine lists: " << it->str();
  }
}

}  // namespace
}  // namespace zuvo
