// Command strips draw a command as stroke icons; the skill list's strips and
// tier icons show the highest learned tier of their family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

// Reads the icons s0, s1 and so on from left to right. An icon on frame 1 is an unused slot and
// becomes "-"; otherwise its label names the stroke. The caller gives the number of icons on the
// strip.
std::vector<std::string> strokes(platform::Clip& strip, int icons) {
  std::vector<std::string> out;
  for (int i = 0; i < icons; ++i) {
    platform::ClipRef s = strip.child("s" + std::to_string(i));
    out.push_back(s.currentFrame() == 1 ? "-" : s.currentLabel());
  }
  return out;
}

// Both learned tables are emptied after loading, so each test starts with no command learned and
// sets up what it needs.
struct Strips : test::World {
  Strips() : World(test::Start::Loaded) {
    root->skU.assign(16, "");
    root->skD.assign(16, "");
  }
  // The root holds the spawned clip, so the reference outlives the temporary handle it is taken
  // from.
  platform::Clip& place(const char* className) { return *stage.spawn(className, *root, 0, 0).get(); }
};

TEST(CommandStrips, FixedStripsDrawTheirOwnCommandOwnedOrNot) {
  Strips w;
  // The last stroke of a command uses the label ending in 2, and any icons after it stay blank.
  EXPECT_EQ(strokes(w.place("skillbtn_mc16_2_624"), 6), (std::vector<std::string>{"p", "k", "p", "p", "p", "p2"}));
  EXPECT_EQ(strokes(w.place("skillbtn_mc1_2_610"), 6), (std::vector<std::string>{"k", "p", "k", "k2", "-", "-"}));
  w.root->allK[0] = 1;
  w.root->skillOn();
  // Learning the command must not change its fixed strip, so the drawing equals the one from
  // before.
  EXPECT_EQ(strokes(w.place("skillbtn_mc1_2_610"), 6), (std::vector<std::string>{"k", "p", "k", "k2", "-", "-"}));
  EXPECT_EQ(strokes(w.place("skillbtn_mc31_2_639"), 7),
            (std::vector<std::string>{"p", "p", "k", "k", "k", "k", "k2"}));
}

// This list and the next run in step: entry k of each is the strip and the tier icon of the same
// family, which is why one loop index serves both.
const char* const kListStrips[] = {"skillbtn_mc0_1176", "skillbtn_mc1_1167", "skillbtn_mc2_1178", "skillbtn_mc3_1170",
                                   "skillbtn_mc4_1180", "skillbtn_mc5_1172", "skillbtn_mc6_1182", "skillbtn_mc7_1174"};
const char* const kTierIcons[] = {"sk_icon_sp1_1177", "sk_icon_sk1_1169", "sk_icon_sp2_1179", "sk_icon_sk2_1171",
                                  "sk_icon_sp3_1181", "sk_icon_sk3_1173", "sk_icon_sp4_1183", "sk_icon_sk4_1175"};

TEST(CommandStrips, RightAfterTheDojoOnlyTheFirstPunchFamilyShows) {
  Strips w;
  // Frame 1 is the state of a strip or icon whose family has no learned tier.
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(w.place(kListStrips[k]).currentFrame(), 1) << kListStrips[k];
    EXPECT_EQ(w.place(kTierIcons[k]).currentFrame(), 1) << kTierIcons[k];
  }
  w.root->buy_skillP_0();
  platform::Clip& first = w.place(kListStrips[0]);
  EXPECT_EQ(first.currentFrame(), 2);
  // The learned word is "pkpp", so four of the seven icons are drawn.
  EXPECT_EQ(strokes(first, 7), (std::vector<std::string>{"p", "k", "p", "p2", "-", "-", "-"}));
  EXPECT_EQ(w.place(kTierIcons[0]).currentFrame(), 2);
  // Starts at 1, because family 0 has just been learned and is checked above.
  for (int k = 1; k < 8; ++k) {
    EXPECT_EQ(w.place(kListStrips[k]).currentFrame(), 1) << kListStrips[k];
    EXPECT_EQ(w.place(kTierIcons[k]).currentFrame(), 1) << kTierIcons[k];
  }
}

TEST(CommandStrips, TheHighestLearnedTierShowsWhateverLiesBelow) {
  // Kick family 4 at each tier alone: the strip's length and the icon's frame follow it.
  const struct {
    // A family has one entry in every four: index 15 is its fourth tier, 11 the third, 7 the
    // second and 3 the first. The icon frame is the tier plus one, so 15 / 4 + 2 = 5 and 3 / 4 + 2
    // = 2.
    int index, frame;
    std::vector<std::string> drawn;
  } cases[] = {
      {15, 5, {"p", "p", "k", "k", "k", "k", "k2"}},
      {11, 4, {"p", "p", "k", "k", "k", "k2", "-"}},
      {7, 3, {"p", "p", "k", "k", "k2", "-", "-"}},
      {3, 2, {"p", "p", "k", "k2", "-", "-", "-"}},
  };
  for (const auto& c : cases) {
    // Each case needs a world of its own, because skillOn only adds to the learned tables and a
    // higher tier from an earlier case would remain.
    Strips w;
    // Only this tier is owned, so the strip has to find it without any lower tier being learned.
    w.root->allK[static_cast<std::size_t>(c.index)] = 1;
    w.root->skillOn();
    EXPECT_EQ(strokes(w.place("skillbtn_mc7_1174"), 7), c.drawn) << c.index;
    EXPECT_EQ(w.place("sk_icon_sk4_1175").currentFrame(), c.frame) << c.index;
  }
}

}  // namespace
}  // namespace zuvo
