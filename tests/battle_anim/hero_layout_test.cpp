#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "battle_anim/hero_timeline.h"
#include "platform/stage.h"

namespace zuvo {
namespace {

struct Layout : ::testing::Test {
  Layout() { battle_anim::defineHeroClips(lib); }
  const platform::Timeline& tl(int look = 0) { return **lib.find(battle_anim::heroClass(look)); }
  // Which placement of `name` stands on `frame`: its first frame, or 0 for none.
  int placedAt(const std::string& name, int frame) {
    for (const platform::Placement& p : tl().children) {
      if (p.name == name && p.first <= frame && frame <= p.last) return p.first;
    }
    return 0;
  }
  platform::Library lib;
};

TEST_F(Layout, EveryLabelStandsAtItsFrame) {
  const std::pair<const char*, int> labels[] = {
      {"st", 1},        {"town", 29},       {"map2", 56},      {"jumprun", 72},   {"run", 96},
      {"stay", 177},    {"stay_1", 179},    {"btn_1", 209},    {"loop1", 226},    {"btn_2", 235},
      {"loop2", 252},   {"final_blow", 261}, {"f_lp", 262},    {"spp1", 288},     {"spk4", 839},
      {"nost", 910},    {"p0", 919},        {"p6", 1009},      {"p7", 1024},      {"p11", 1112},
      {"k7", 1134},     {"k11", 1222},      {"k0", 1244},      {"k6", 1334},      {"spU0", 1349},
      {"spU4", 1454},   {"spU15", 1747},    {"spD0", 1776},    {"spD4", 1893},    {"spD15", 2199},
      {"sya_w", 2227},  {"sya_e", 2287},    {"RefP", 2845},    {"RefK", 2894},    {"d1", 2946},
      {"d6", 3026},     {"sd1", 3042},      {"fall", 3057},    {"end_h", 3074},   {"end_boss", 3084},
      {"jump", 3114},   {"stay2", 3151},    {"stay2_1", 3153}, {"df1", 3182},     {"df_p", 3199},
      {"df_sp2", 3241}, {"df2", 3262},      {"df_sk2", 3321},  {"stay3", 3342},   {"f_k5", 3516},
      {"clear", 3522},  {"map", 3613},      {"nextStop", 3635},
  };
  for (int look = 0; look < battle_anim::kCharacters; ++look) {
    for (const auto& [label, frame] : labels) EXPECT_EQ(tl(look).frameOf(label), frame) << label;
  }
  // The segments without calls at 84 and the turn changes at 3122-3150 carry no label.
  for (int frame : {84, 3122, 3134, 3146}) EXPECT_EQ(tl().labelOn(frame), "") << frame;
  EXPECT_EQ(tl().frames, 3635);
  EXPECT_FALSE(tl().scripts[3635]);  // the pose after a win runs nothing
}

TEST_F(Layout, TheButtonsStandWhereAPlayerMayUseThem) {
  // One pair from the turn start's reset through both charge stances.
  EXPECT_EQ(placedAt("btnPK_MC", 177), 0);
  EXPECT_EQ(placedAt("btnPK_MC", 178), 178);
  EXPECT_EQ(placedAt("btnPK_MC", 260), 178);
  EXPECT_EQ(placedAt("btnPK_MC", 261), 0);
  // Two per move: its label frame, and the rest.
  EXPECT_EQ(placedAt("btnPK_MC", 919), 919);
  EXPECT_EQ(placedAt("btnPK_MC", 933), 920);
  EXPECT_EQ(placedAt("btnPK_MC", 2226), 2200);
  for (int frame : {288, 910, 2227, 3151, 3342, 3635}) EXPECT_EQ(placedAt("btnPK_MC", frame), 0) << frame;
  for (const char* guard : {"guardHigh", "guardLow"}) {
    EXPECT_EQ(placedAt(guard, 3151), 3151);
    EXPECT_EQ(placedAt(guard, 3181), 3151);
    EXPECT_EQ(placedAt(guard, 3182), 0);
  }
  for (const char* name : {"next", "toMap"}) {
    EXPECT_EQ(placedAt(name, 3635), 3635);
    EXPECT_EQ(placedAt(name, 3634), 0);
  }
}

}  // namespace
}  // namespace zuvo
