/*
 * Starts the game on a store held in memory and checks what loading mends, what each save routine
 * writes and when a write reaches the disk. A case fills the store through `store().set` first,
 * because `startUp()` is what reads it. It then compares two sides that may rightly differ: the
 * fields of `root`, and the image of the last successful flush, read through `disk` or
 * `flushedImage`. The later tests change fields, run save routines and count flushes, down to
 * flushes that fail and a routine name without a row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/save_keys.h"
#include "world/world.h"

namespace zuvo {
namespace {

using platform::StoreValue;
using test::Start;
using test::World;

// Parentheses matter here: `ints(8, 1)` is eight ones, while `IntList{8, 1}` would be a list of
// the two numbers 8 and 1.
IntList ints(std::size_t n, std::int32_t v) { return IntList(n, v); }

TEST(SaveStore, FirstStartWritesEveryKeyWithItsDefault) {
  World g{Start::Bare};
  g.startUp();
  const auto& image = g.store().flushedImage();
  // Both counts are pinned, so a key added to the table must be counted here too, and a key
  // written from outside the table shows as a difference.
  EXPECT_EQ(image.size(), 68u);
  EXPECT_EQ(saveKeys().size(), 68u);

  // The type counts as well as the number: 2, 2u and 2.0 are different store values, so a default
  // written as the wrong type fails.
  const std::vector<std::pair<std::string, StoreValue>> expected = {
      {"s_coin", 2},
      {"s_jem", 0},
      {"s_maxStage", 2},
      {"s_nowStage", 1},
      {"s_nowItem", 100},
      {"s_stamina", 3},
      {"s_carLv", 8},
      {"s_twP", 100},
      {"s_u_p", 70},
      {"s_d_p", 70},
      {"s_fuelNow", 5},
      {"s_h_level", 1},
      {"s_p_car", 1},
      {"s_h_shopL", 1},
      {"s_nowSe", 2u},
      {"s_nowBgm", 2u},
      {"s_nhp_h", 27.0},
      {"s_HpDe", 0.0},
      {"s_timeSeen", 0.0},
      {"s_tutorial", false},
      {"s_fdCt", IntList{30, 30, 30}},
      {"s_roomArr", IntList{1, 0, 0, 0, 0, 0, 0}},
      {"s_abLv", ints(8, 1)},
      {"s_laboProduct", ints(21, 0)},
      {"s_charaP", ints(6, 0)},
  };
  for (const auto& [key, value] : expected) {
    // Stops before `at`, which would throw on a lacking key and hide its name.
    ASSERT_TRUE(image.count(key)) << key;
    EXPECT_EQ(image.at(key), value) << key;
  }
  EXPECT_EQ(g.root->coin, 2);
  EXPECT_EQ(g.root->nhp_h, 27.0);
  EXPECT_EQ(g.root->fdCt, (IntList{30, 30, 30}));
  EXPECT_EQ(g.root->abLv, ints(8, 1));
  // Never away yet: the time of leaving is not taken.
  EXPECT_TRUE(std::isnan(g.root->HpDe));
  EXPECT_TRUE(g.si.system.storeExcludedFromBackup());
}

// Every key is held by the field of the same name, in the field's printed form.
TEST(SaveStore, EveryKeyLoadsIntoTheFieldOfItsName) {
  World g{Start::Bare};
  // Without this mark of having been away, `HpDe` loads as NaN while its key holds 0, and the
  // comparison for that row would fail.
  g.store().set("s_appOff", true);
  g.startUp();
  for (const SaveKey& row : saveKeys()) {
    // Cuts the "s_" off, so "s_coin" is looked up as "coin"; `tutorialcheck` is the one field
    // whose name differs from its key.
    std::string field = row.key == "s_tutorial" ? "tutorialcheck" : std::string(row.key.substr(2));
    auto printed = g.root->getField(field);
    ASSERT_TRUE(printed) << field;
    std::string stored = std::visit(
        [](const auto& v) -> std::string {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>) return "null";
          else return platform::Registry<GameRoot>::format(v);
        },
        g.disk(std::string(row.key)));
    EXPECT_EQ(*printed, stored) << row.key;
  }
}

// Memory and disk are expected separately because a mended value is not always written back: a
// raised `timeSeen` reads 5000 in the field while its key still holds 1000.
struct StoredCase {
  const char* name;
  std::vector<std::pair<std::string, StoreValue>> stored;
  std::string field;
  std::string inMemory;
  std::string key;
  StoreValue onDisk;
};

// `PrintToStringParamName` builds the test names from this output, so each case name must be
// unique and made of letters, digits or underscores.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredValues : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredValues, AreKeptOrMended) {
  const StoredCase& c = GetParam();
  World g{Start::Bare};
  for (const auto& [k, v] : c.stored) g.store().set(k, v);
  g.startUp();
  EXPECT_EQ(g.root->getField(c.field), c.inMemory);
  EXPECT_EQ(g.disk(c.key), c.onDisk);
}

// Wrong types are replaced, not converted: a signed 3 under `s_nowSe` yields the default 2u. Lists
// are fitted to their default's length, so {3, 4} gains six ones and {1, 2, 3, 4} loses its 4.
// Numbers of the right type stay even when out of range, such as stage 50.
INSTANTIATE_TEST_SUITE_P(
    SaveStore, StoredValues,
    testing::Values(
        StoredCase{"LackingKeyGetsDefault", {{"s_jem", 50}}, "coin", "2", "s_coin", 2},
        StoredCase{"PresentKeyKept", {{"s_jem", 50}}, "jem", "50", "s_jem", 50},
        StoredCase{"NullIsMissing", {{"s_coin", std::monostate{}}}, "coin", "2", "s_coin", 2},
        StoredCase{"WrongTypeIsMissing", {{"s_coin", true}}, "coin", "2", "s_coin", 2},
        StoredCase{"IntWhereUintBelongsIsMissing", {{"s_nowSe", 3}}, "nowSe", "2", "s_nowSe", 2u},
        StoredCase{"ListWhereScalarBelongs", {{"s_h_level", IntList{4}}}, "h_level", "1", "s_h_level", 1},
        StoredCase{"ScalarWhereListBelongs", {{"s_mapLv", 1}}, "mapLv", "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]",
                   "s_mapLv", ints(12, 0)},
        StoredCase{"ShortListPaddedFromDefault", {{"s_abLv", IntList{3, 4}}}, "abLv", "[3, 4, 1, 1, 1, 1, 1, 1]",
                   "s_abLv", IntList{3, 4, 1, 1, 1, 1, 1, 1}},
        StoredCase{"LongListCut", {{"s_fdCt", IntList{1, 2, 3, 4}}}, "fdCt", "[1, 2, 3]", "s_fdCt",
                   IntList{1, 2, 3}},
        StoredCase{"OutOfRangeStageKept", {{"s_nowStage", 50}}, "nowStage", "50", "s_nowStage", 50},
        StoredCase{"OutOfRangeCharacterKept", {{"s_charaNum", -3}}, "charaNum", "-3", "s_charaNum", -3},
        StoredCase{"StoredHpKeptAboveMaximum", {{"s_nhp_h", 40.5}}, "nhp_h", "40.5", "s_nhp_h", 40.5},
        StoredCase{"TimeOfLeavingTakenOnceAway", {{"s_appOff", true}, {"s_HpDe", 1234.0}}, "HpDe", "1234",
                   "s_HpDe", 1234.0},
        // The latest clock reading is never before a stamp it was saved with.
        StoredCase{"LatestReadingOfASaveWithoutIt", {{"s_appOff", true}, {"s_HpDe", 9000.0}, {"s_timeLf", 5000.0}},
                   "timeSeen", "9000", "s_timeSeen", 0.0},
        StoredCase{"LatestReadingBeforeAStampIsRaised", {{"s_timeSeen", 1000.0}, {"s_timeLf", 5000.0}}, "timeSeen",
                   "5000", "s_timeSeen", 1000.0},
        StoredCase{"LatestReadingThatIsNoMoment",
                   {{"s_timeSeen", std::numeric_limits<double>::infinity()}, {"s_timeLf", 5000.0}}, "timeSeen", "5000",
                   "s_timeSeen", std::numeric_limits<double>::infinity()}),
    testing::PrintToStringParamName());

// `saveCoin` has nothing to do with either list, yet its flush carries both changes out. Scalars
// behave otherwise, as the next test shows.
TEST(SaveStore, ChangedListElementReachesDiskWithAnyFlush) {
  World g{Start::Bare};
  g.startUp();
  g.root->abP[2] = 5;
  // Index 11 is the last of the twelve elements.
  ASSERT_TRUE(g.root->setElement("mapLv", 11, "1"));
  g.root->saveCoin();
  EXPECT_EQ(g.disk("s_abP"), StoreValue(IntList{0, 0, 5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(std::get<IntList>(g.disk("s_mapLv"))[11], 1);
}

TEST(SaveStore, ChangedScalarStaysOffDiskUntilItsOwnSave) {
  World g{Start::Bare};
  g.startUp();
  g.root->coin = 99;
  g.root->saveJem();
  EXPECT_EQ(g.disk("s_coin"), StoreValue(2));
  g.root->saveCoin();
  EXPECT_EQ(g.disk("s_coin"), StoreValue(99));
}

// Stage 10 is mended in memory and on disk alike, but the robot is cleared on disk only: it stays
// for this run and is missing from the next load.
TEST(SaveStore, FinalBossStageFallsBackToNineAndTheRobotIsLostNextStart) {
  World g{Start::Bare};
  g.store().set("s_nowStage", 10);
  g.store().set("s_robotHave", true);
  g.startUp();
  EXPECT_EQ(g.root->nowStage, 9);
  EXPECT_EQ(g.disk("s_nowStage"), StoreValue(9));
  EXPECT_EQ(g.disk("s_robotHave"), StoreValue(false));
  EXPECT_TRUE(g.root->robotHave);

  // Stage 11 lies past the mended one, so neither the stage nor the robot is touched.
  World extra{Start::Bare};
  extra.store().set("s_nowStage", 11);
  extra.store().set("s_robotHave", true);
  extra.startUp();
  EXPECT_EQ(extra.root->nowStage, 11);
  EXPECT_EQ(extra.disk("s_robotHave"), StoreValue(true));
}

TEST(SaveStore, OneFlushHoldsEverySaveToItsOutermostEnd) {
  World g{Start::Bare};
  g.startUp();
  // Start-up has flushed already, so the counts below are relative to this number.
  const int flushes = g.store().flushes();
  {
    // The braces set the guards' lifetimes. Without the outer one, `saveMt` alone would flush
    // three times.
    SaveStore::OneFlush outer(g.root->saveStore(), *g.root);
    g.root->mt1 = 7;
    g.root->saveMt();
    {
      SaveStore::OneFlush inner(g.root->saveStore(), *g.root);
      g.root->coin = 40;
      g.root->saveCoin();
    }
    // The inner guard has ended, yet the outer one still holds everything back: the disk keeps the
    // old 0 for `s_mt1`.
    EXPECT_EQ(g.store().flushes(), flushes);
    EXPECT_EQ(g.disk("s_mt1"), StoreValue(0));
  }
  EXPECT_EQ(g.store().flushes(), flushes + 1);
  EXPECT_EQ(g.disk("s_mt1"), StoreValue(7));
  EXPECT_EQ(g.disk("s_coin"), StoreValue(40));
  { SaveStore::OneFlush idle(g.root->saveStore(), *g.root); }  // nothing saved, nothing flushed
  EXPECT_EQ(g.store().flushes(), flushes + 1);
}

TEST(SaveStore, FailedFlushDoesNotStopItsCaller) {
  World g{Start::Bare};
  g.startUp();
  g.root->mt1 = 7;
  g.root->mt2 = 8;
  g.root->mt3 = 9;
  g.store().failNextFlush();
  EXPECT_NO_THROW(g.root->saveMt());
  // The first of the three flushes failed; the next wrote what it had kept.
  EXPECT_EQ(g.store().failedFlushes(), 1);
  EXPECT_EQ(g.disk("s_mt1"), StoreValue(7));
  EXPECT_EQ(g.disk("s_mt3"), StoreValue(9));

  World broken{Start::Bare};
  // More failures than start-up uses up, so no flush succeeds; the game must still run on its
  // defaults with nothing on disk.
  broken.store().failNextFlush(1000);
  EXPECT_NO_THROW(broken.startUp());
  EXPECT_EQ(broken.root->coin, 2);
  EXPECT_EQ(broken.root->abLv, ints(8, 1));
  EXPECT_TRUE(broken.store().flushedImage().empty());
}

// `before` and `after` are the field's printed text around the call, `written` what the key must
// hold.
struct FixedCase {
  const char* routine;
  const char* field;
  const char* before;
  const char* key;
  StoreValue written;
  const char* after;
};

// The value written does not come from the field: `savePtaxi` stores 1 while `p_taxi` is 2 and
// stays 2. Only `saveTutorial` and `savekakin` set their field as well.
TEST(SaveStore, FixedValueRoutinesWriteTheirValue) {
  const FixedCase cases[] = {
      {"savePtaxi", "p_taxi", "2", "s_p_taxi", 1, "2"},
      {"saveitemOn", "itemOn", "false", "s_itemOn", true, "false"},
      {"saveitemDvd", "itemDvd", "false", "s_itemDvd", true, "false"},
      {"savespPoss", "spPoss", "false", "s_spPoss", true, "false"},
      {"saveskPoss", "skPoss", "false", "s_skPoss", true, "false"},
      {"saveCheckReCarFast", "CheckReCarFast", "false", "s_CheckReCarFast", true, "false"},
      {"saverobothaveTrue", "robotHave", "false", "s_robotHave", true, "false"},
      {"saverobothaveFalse", "robotHave", "true", "s_robotHave", false, "true"},
      {"saveTutorial", "tutorialcheck", "false", "s_tutorial", true, "true"},
      {"savekakin", "kakin", "false", "s_kakin", true, "true"},
      {"saveCheckReCar", "CheckReCar", "true", "s_CheckReCar", true, "true"},
  };
  for (const FixedCase& c : cases) {
    World g{Start::Bare};
    g.startUp();
    ASSERT_TRUE(g.root->setField(c.field, c.before)) << c.routine;
    ASSERT_TRUE(g.root->callRoutine(c.routine)) << c.routine;
    EXPECT_EQ(g.disk(c.key), c.written) << c.routine;
    EXPECT_EQ(g.root->getField(c.field), c.after) << c.routine;
  }
}

// Every routine of the key table is callable by its name and writes its own key.
TEST(SaveStore, EveryRoutineWritesItsKey) {
  World g{Start::Bare};
  g.startUp();
  for (const SaveKey& row : saveKeys()) {
    for (const SaveRoutine& r : row.routines) {
      // A row may have empty routine slots.
      if (!r.fn) continue;
      // Start-up left a value of the right type under the key, which would pass unearned. With
      // null in its place, a routine that flushes without writing this key carries the null to
      // disk and fails.
      g.store().set(std::string(row.key), std::monostate{});
      ASSERT_TRUE(g.root->callRoutine(r.name)) << r.name;
      EXPECT_TRUE(holdsType(row.type, g.disk(std::string(row.key)))) << r.name;
    }
  }
}

// A save routine whose name has no row is a slip in the key table: loud where
// we build, a trace and an untouched store where players are.
TEST(SaveStore, RoutineWithoutARowIsAProgrammingError) {
  World g{Start::Bare};
  g.startUp();
#ifdef NDEBUG
  // A copy, so that it cannot change along with the store.
  const auto before = g.store().flushedImage();
  // Drops the traces of start-up, so the count below covers the one call alone.
  g.traces.take();
  // Called directly, since `callRoutine` turns an unlisted name away before it gets to the store.
  g.root->saveStore().save(*g.root, "saveNoSuchKey");
  const std::vector<std::string> traces = g.traces.take();
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find("\"saveNoSuchKey\""), std::string::npos) << traces[0];
  EXPECT_EQ(g.store().flushedImage(), before);
#else
  // The threadsafe style runs the dying statement in a freshly started test process, which repeats
  // the set-up above, instead of in a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(g.root->saveStore().save(*g.root, "saveNoSuchKey"), "no saved key has the save routine \"saveNoSuchKey\"");
#endif
}

}  // namespace
}  // namespace zuvo
