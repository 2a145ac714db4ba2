// The town's signs read what a player needs: a built building its level
// (its frame is one past it), a lot its name alone.
#include <gtest/gtest.h>

#include <string>

#include "look/town_look.h"

namespace zuvo::look {
namespace {

TEST(TownSigns, ABuiltBuildingReadsItsLevelNotItsFrame) {
  const struct {
    const char* label;
    const char* sign;
  } cases[] = {
      {"Home 2", "Home Lv 1"},           {"Dojo 3", "Dojo Lv 2"},  {"Food shop 12", "Food shop Lv 11"},
      {"Gem shop 2", "Gem shop Lv 1"},   {"Mansion", "Mansion"},   {"Dojo lot", "Dojo lot"}, {"", ""},
  };
  for (const auto& k : cases) EXPECT_EQ(buildingSign(k.label), k.sign) << k.label;
}

}  // namespace
}  // namespace zuvo::look
