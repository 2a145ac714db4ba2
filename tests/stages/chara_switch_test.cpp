// The mansion's occupied rooms set their residents' bonuses; empty rooms
// leave theirs as stored.
#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::StoreValue;

// Rooms 1 to 6 in order, so entry i belongs to the same room as charaP[i].
std::vector<std::string> switches(const GameRoot& g) {
  return {g.roomSwitch1, g.roomSwitch2, g.roomSwitch3, g.roomSwitch4, g.roomSwitch5, g.roomSwitch6};
}

TEST(CharaSwitch, OccupiedRoomsTakeTheirConstantsAndTheListIsSaved) {
  test::World g{test::Start::Bare};
  // The start-up sets the bonuses too, so it has to run before the test puts in its own values.
  g.startUp();
  // Entry 0, the starting character's room, is not read.
  g.root->roomArr = {0, 0, 1, 0, 0, 1, 1};
  // A 7 that survives marks a bonus left alone.
  g.root->charaP = {7, 7, 7, 7, 7, 7};
  g.root->charaSwitch();
  // Room n is read from roomArr[n] and writes charaP[n - 1]. Rooms 2, 5 and 6 are occupied, so
  // entries 1, 4 and 5 change.
  const IntList expected{7, 80, 7, 7, 100, 20};
  EXPECT_EQ(g.root->charaP, expected);
  EXPECT_EQ(g.disk("s_charaP"), StoreValue(expected));
  EXPECT_EQ(switches(*g.root), (std::vector<std::string>{"off", "on", "off", "off", "on", "on"}));
}

TEST(CharaSwitch, StartUpRewritesTheOccupiedRoomsWhateverWasStored) {
  test::World every{test::Start::Town,
                    test::seeded({{"s_roomArr", IntList{1, 1, 1, 1, 1, 1, 1}}, {"s_charaP", IntList{1, 2, 3, 4, 5, 6}}})};
  const IntList all{200, 80, 50, 2, 100, 20};
  EXPECT_EQ(every.g().charaP, all);
  // Read from the flushed image, so the new bonuses have reached the store and not only the
  // running game.
  EXPECT_EQ(every.si.memoryStore.flushedImage().at("s_charaP"), StoreValue(all));
  EXPECT_EQ(switches(every.g()), std::vector<std::string>(6, "on"));

  test::World fresh{test::Start::Town};
  EXPECT_EQ(fresh.g().charaP, IntList(6, 0));
  EXPECT_EQ(switches(fresh.g()), std::vector<std::string>(6, "off"));
}

}  // namespace
}  // namespace zuvo
