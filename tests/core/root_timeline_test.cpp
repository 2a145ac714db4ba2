#include <gtest/gtest.h>

#include <vector>

#include "core/game_root.h"

namespace zuvo {
namespace {

// The root carries a script on these frames and on no other: a step that is
// dropped or lands on a neighbouring frame shows here.
TEST(RootTimeline, ScriptsStandOnTheStartUpAndSceneFramesOnly) {
  const std::vector<int> expected = {
      2,   3,   6,   7,   8,   10,  12,  13,  14,  17,  18,  19,  23,  24,  25,  26,  28,  29,  30,  31,  32,  54, 56,
      68,  75,  86,  92,  93,  104, 105, 122, 162, 163, 174, 187, 194, 205, 220, 225, 227, 243, 244, 273, 282, 286,
      287, 307, 308, 309, 363, 366, 370, 371, 385, 399};
  const auto timeline = buildRootTimeline();
  ASSERT_EQ(timeline->frames, 399);
  std::vector<int> scripted;
  for (int f = 1; f < static_cast<int>(timeline->scripts.size()); ++f) {
    if (timeline->scripts[static_cast<std::size_t>(f)]) scripted.push_back(f);
  }
  EXPECT_EQ(scripted, expected);
}

}  // namespace
}  // namespace zuvo
