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
  int placedAt(const std::string& name, int frame, int look = 0) {
    for (const platform::Placement& p : tl(look).children) {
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
      {"clear", 3522},  {"map", 3613},      {"nextStop", 3635}, {"run_b", 3636},
  };
  for (int look = 0; look < battle_anim::kCharacters; ++look) {
    for (const auto& [label, frame] : labels) EXPECT_EQ(tl(look).frameOf(label), frame) << label;
  }
  // The segments without calls at 84 and the turn changes at 3122-3150 carry no label.
  for (int frame : {84, 3122, 3134, 3146}) EXPECT_EQ(tl().labelOn(frame), "") << frame;
  EXPECT_EQ(tl().frames, 3650);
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
  // The fever buttons over the chance pose; zones and effects over the whole rush.
  for (const char* name : {"feverU", "feverD"}) {
    EXPECT_EQ(placedAt(name, 3342), 3342);
    EXPECT_EQ(placedAt(name, 3367), 3342);
    EXPECT_EQ(placedAt(name, 3368), 0);
  }
  for (int n = 1; n <= 10; ++n) {
    for (const std::string& name : {"zone" + std::to_string(n), "ef" + std::to_string(n)}) {
      EXPECT_EQ(placedAt(name, 3454), 0) << name;
      EXPECT_EQ(placedAt(name, 3455), 3455) << name;
      EXPECT_EQ(placedAt(name, 3521), 3455) << name;
      EXPECT_EQ(placedAt(name, 3522), 0) << name;
    }
  }
  EXPECT_EQ(placedAt("crea", 3536), 0);
  EXPECT_EQ(placedAt("crea", 3537), 3537);
  EXPECT_EQ(placedAt("crea", 3591), 3537);
  EXPECT_EQ(placedAt("crea", 3592), 0);
}

// The figure of stages 10 and 11: the same timeline up to the knock-outs,
// 45 frames later from the hop back on, its own falls, clear and wait.
TEST_F(Layout, TheFinalStageFigureStandsLater) {
  constexpr int kFinal = battle_anim::kCharacters;
  const std::pair<const char*, int> labels[] = {
      {"map2", 72},       {"jumprun", 84},     {"run", 96},         {"stay", 177},      {"p0", 919},
      {"spD15", 2199},    {"fall", 3057},      {"end_h", 3074},     {"end_boss", 3117}, {"jump", 3159},
      {"stay2", 3196},    {"stay2_1", 3198},   {"df1", 3227},       {"df_p", 3244},     {"df_p2", 3254},
      {"df_sp", 3265},    {"df_sp2", 3286},    {"df2", 3307},       {"df_k", 3324},     {"df_k2", 3334},
      {"df_sk", 3345},    {"df_sk2", 3366},    {"stay3", 3387},     {"stay3_end", 3413}, {"feverU", 3423},
      {"feverD", 3462},   {"fever", 3500},     {"f_p1", 3507},      {"f_k5", 3561},     {"map", 3658},
      {"clear", 3752},    {"nextStop", 3790},  {"run_b", 3791},
  };
  for (const auto& [label, frame] : labels) EXPECT_EQ(tl(kFinal).frameOf(label), frame) << label;
  // Its landing and jump on run into the run; the falls carry no label.
  for (int frame : {56, 3680, 3736}) EXPECT_EQ(tl(kFinal).labelOn(frame), "") << frame;
  EXPECT_FALSE(tl(kFinal).scripts[72]);
  EXPECT_FALSE(tl(kFinal).scripts[84]);
  for (int frame = 3567; frame < 3658; ++frame) EXPECT_FALSE(tl(kFinal).scripts[frame]) << frame;
  EXPECT_EQ(placedAt("guardHigh", 3196, kFinal), 3196);
  EXPECT_EQ(placedAt("zone1", 3566, kFinal), 3500);
  EXPECT_EQ(placedAt("crea", 3582, kFinal), 0);
  for (const char* name : {"next", "robot"}) EXPECT_EQ(placedAt(name, 3790, kFinal), 3790) << name;
  EXPECT_EQ(placedAt("toMap", 3790, kFinal), 0);
}

}  // namespace
}  // namespace zuvo
