// The owned and learned command tables: the free grant, the paid scrolls and
// the rebuild at start-up.
#include <gtest/gtest.h>

#include <string>

#include "skills/command_skills.h"
#include "skills/dojo_fixture.h"

namespace zuvo {
namespace {

using platform::StoreValue;
using skills::Side;

TEST(CommandTable, RowsReadAsTheShelf) {
  EXPECT_EQ(GameRoot::sp12, "pkppppp");
  EXPECT_EQ(GameRoot::sk3, "ppkk");
  // Indexed directly by level, up to 9, hence ten entries.
  int perLevel[10] = {};
  for (const skills::SoldCommand& c : skills::kSoldCommands) {
    const auto& words = c.side == Side::Punch ? skills::kPunchWords : skills::kKickWords;
    EXPECT_EQ(c.word, words[c.index]) << c.scroll;
    // The description frame follows from the slot; the strip number from side and index.
    EXPECT_EQ(c.description, 4 * (c.level - 1) + c.slot - 3) << c.scroll;
    // Punch strips are even and kick strips odd: index 3 gives 6 for punch and 7 for kick.
    EXPECT_EQ(c.strip, c.side == Side::Punch ? 2 * c.index : 2 * c.index + 1) << c.scroll;
    ++perLevel[c.level];
  }
  EXPECT_EQ(perLevel[2], 3);
  for (int level = 3; level <= 9; ++level) EXPECT_EQ(perLevel[level], 4) << level;
  // The first punch command is the free grant, so it has no row among the sold ones.
  EXPECT_EQ(skills::soldCommand(Side::Punch, 0), nullptr);
}

TEST(CommandSkills, TheFreeGrantIsLearnedAndTakesNothing) {
  test::Dojo d(2, 300);
  // Set by hand so that the last check can tell that the free grant did not switch the blocker on.
  d.root->stage_t.child("noweat").gotoAndStop("off");
  for (const std::string& e : d.root->skU) EXPECT_EQ(e, "");
  d.root->buy_skillP_0();
  EXPECT_EQ(d.root->skU[0], "pkpp");
  EXPECT_EQ(std::get<std::vector<std::int32_t>>(d.disk("s_allP")).at(0), 1);
  EXPECT_EQ(d.root->coin, 300);
  EXPECT_EQ(d.blocker(), "off");
}

TEST(CommandSkills, APaidScrollIsLearnedPaidAndBlocksTaps) {
  test::Dojo d(2, 300);
  d.root->buy_skillK_0();
  // The scroll costs 300, so the purchase is allowed to use up the last coin.
  EXPECT_EQ(d.root->coin, 0);
  EXPECT_EQ(d.disk("s_coin"), StoreValue(0));
  EXPECT_EQ(std::get<std::vector<std::int32_t>>(d.disk("s_allK")).at(0), 1);
  EXPECT_EQ(d.root->skD[0], "kpkk");
  EXPECT_EQ(d.blocker(), "on");
}

TEST(CommandSkills, AnOwnedCommandIsNotChargedAgain) {
  test::Dojo d(2, 300);
  d.root->coin = 1000;
  d.root->buy_skillK_0();
  // Counted after the first purchase, so the check below shows that the repeated one saves
  // nothing.
  const int flushes = d.store().flushes();
  d.root->stage_t.child("noweat").gotoAndStop("off");
  d.root->buy_skillK_0();
  EXPECT_EQ(d.root->coin, 700);
  EXPECT_EQ(d.store().flushes(), flushes);
  EXPECT_EQ(d.blocker(), "off");
}

TEST(CommandSkills, RebuildOnlyEverSets) {
  test::Dojo d(2, 300);
  // The third entry alone switches skPoss on, and spPoss stays off.
  d.root->allSPk = {0, 0, 1, 0};
  d.root->allP[3] = 1;
  d.root->skU[5] = "kpppp";  // left as it was: the rebuild never clears
  d.root->skillOn();
  EXPECT_EQ(d.root->skU[3], "kkpp");
  EXPECT_EQ(d.root->skU[5], "kpppp");
  EXPECT_TRUE(d.root->skPoss);
  EXPECT_FALSE(d.root->spPoss);
  // Emptying the list does not take back a flag that an earlier rebuild has set.
  d.root->allSPk = {0, 0, 0, 0};
  d.root->skillOn();
  EXPECT_TRUE(d.root->skPoss);
}

TEST(CommandRestart, LearnedTablesComeBackFromTheSavedFlags) {
  platform::MemoryStore::Image saved;
  TextList punch, kick;
  {
    test::Dojo d(3, 5000);
    d.root->buy_skillP_0();
    d.root->buy_skillK_0();
    d.root->buy_skillP_2();
    d.root->buy_skillK_3();
    punch = d.root->skU;
    kick = d.root->skD;
    // The tables and the flushed image are copied out before this dojo is destroyed at the end of
    // the block, so the saved values are the only game state handed to the next one.
    saved = d.store().flushedImage();
  }
  test::Dojo again(3, 0, [&](platform::MemoryStore& s) {
    for (const auto& [k, v] : saved) s.set(k, v);
  });
  EXPECT_EQ(again.root->skU, punch);
  EXPECT_EQ(again.root->skD, kick);
  // Checks one word outright, since the comparisons above would also hold for tables that were
  // empty on both sides.
  EXPECT_EQ(again.root->skD[3], "ppkk");
}

}  // namespace
}  // namespace zuvo
