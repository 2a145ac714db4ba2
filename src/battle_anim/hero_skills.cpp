// The hero's 32 command skills: eight first-tier combinations and the 24
// special strikes of the families' three levels, all from one recipe. A
// skill resets what the next tap plays, makes the opponent flinch, lands its
// hits, checks the stamina and ends the attack six frames later.
#include <initializer_list>
#include <string>
#include <vector>

#include "battle_anim/hero_timeline.h"

namespace zuvo::battle_anim {

namespace {

using G = GameRoot;

struct Cue {
  int at;
  Routine routine;
};

// One row per skill: what the Part's tables give, column by column.
struct Skill {
  const char* label;
  int first;
  int length;
  Cue opening;  // reAtk, or cdR at the top tier
  int clearAt;  // colorReset before the reaction, or -1
  std::vector<Cue> reactions;
  Cue tint;     // none when the routine is null
  int cst;
  bool clearsAtEnd;  // colorReset together with atk_end
  std::vector<Cue> hits;
  std::vector<Cue> sounds;
};

// The special strikes name no routine for their sound and hits: those are
// the family's, by side, family and level (kStrikeSounds, kStrikeHits).
constexpr Routine kFamily = nullptr;
constexpr Cue kNoTint{-1, nullptr};
constexpr Cue kReAtk1{1, &G::reAtk}, kReAtk0{0, &G::reAtk}, kCdR1{1, &G::cdR};

std::vector<Cue> cues(std::initializer_list<int> offsets, Routine r = kFamily) {
  std::vector<Cue> out;
  for (int o : offsets) out.push_back({o, r});
  return out;
}

// clang-format off
const std::vector<Skill>& skills() {
  static const std::vector<Skill> rows = {
    // label  first length opening clear reactions              tint                cst  clears hits, sounds
    // The punch side's first tier: combinations of basic hits.
    {"spU0",  1349, 28, kReAtk1, -1, {{3, &G::e_dd1}},           kNoTint,            21, false, cues({4, 7, 10}, &G::dmgp1),
     {{2, &G::se_play_4}, {5, &G::se_play_5}, {8, &G::se_play_counter}, {12, &G::se_play_6}}},
    {"spU1",  1377, 27, kReAtk0, -1, {{2, &G::e_dd2}},           kNoTint,            20, false, cues({9}, &G::dmgp4),
     {{4, &G::se_play_kaiten}, {8, &G::se_play_counter}, {12, &G::se_play_counter}}},
    {"spU2",  1404, 25, kReAtk0, -1, {{2, &G::e_dd3}},           kNoTint,            18, false, {{3, &G::dmgp2}, {8, &G::dmgp3}},
     {{2, &G::se_play_counter}, {7, &G::se_play_counter}, {10, &G::se_play_6}}},
    {"spU3",  1429, 25, kReAtk0, -1, {{2, &G::e_dd3}},           kNoTint,            18, false, cues({3}, &G::dmgp6),
     {{2, &G::se_play_counter}, {5, &G::se_play_counter}, {10, &G::se_play_6}}},
    // Punch families 0 to 3, each at levels 1, 2 and 3.
    {"spU4",  1454, 24, kReAtk1, -1, {{5, &G::d1i}},             kNoTint,            17, false, cues({3}),        cues({3})},
    {"spU8",  1478, 29, kReAtk1,  3, {{3, &G::d2i}},             kNoTint,            22, false, cues({4, 7}),     cues({1})},
    {"spU12", 1507, 29, kCdR1,    3, {{3, &G::d3i}},             kNoTint,            22, false, cues({4, 7, 10}), cues({2})},
    {"spU5",  1536, 22, kReAtk1, -1, {{3, &G::e_d7}},            {3, &G::colorSp2},  15, true,  cues({4}),        cues({3})},
    {"spU9",  1558, 29, kReAtk1, -1, {{3, &G::e_d8}},            kNoTint,            22, true,  cues({4, 7}),     cues({1})},
    {"spU13", 1587, 29, kCdR1,   -1, {{3, &G::e_d9}},            kNoTint,            22, true,  cues({4, 7, 10}), cues({2})},
    {"spU6",  1616, 22, kReAtk1, -1, {{3, &G::e_d7}},            {3, &G::colorSp3},  15, true,  cues({4}),        cues({1})},
    {"spU10", 1638, 29, kReAtk1, -1, {{3, &G::e_d8}},            kNoTint,            22, true,  cues({4, 7}),     cues({1})},
    {"spU14", 1667, 29, kCdR1,   -1, {{3, &G::e_d9}},            kNoTint,            22, true,  cues({4, 7, 10}), cues({2})},
    {"spU7",  1696, 22, kReAtk1, -1, {{3, &G::e_d7}},            {3, &G::colorSp4},  15, true,  cues({4}),        cues({1})},
    {"spU11", 1718, 29, kReAtk1, -1, {{3, &G::e_d8}},            kNoTint,            22, true,  cues({4, 7}),     cues({1})},
    {"spU15", 1747, 29, kCdR1,   -1, {{3, &G::e_d9}},            kNoTint,            22, true,  cues({4, 7, 10}), cues({1})},
    // The kick side's first tier.
    {"spD0",  1776, 30, kReAtk1, -1, {{1, &G::e_dk1}},           kNoTint,            23, false, cues({13}, &G::dmgk3),
     {{5, &G::se_play_kaiten}, {12, &G::se_play_counter}, {15, &G::se_play_6}}},
    {"spD1",  1806, 30, kReAtk0, -1, {{2, &G::e_dk2}},           kNoTint,            23, false, cues({3, 6, 9, 13}, &G::dmgk1),
     {{2, &G::se_play_4}, {5, &G::se_play_5}, {8, &G::se_play_6}, {12, &G::se_play_counter}}},
    {"spD2",  1836, 24, kReAtk0, -1, {{2, &G::e_dk3}},           kNoTint,            17, false, cues({3}, &G::dmgk5),
     {{2, &G::se_play_counter}, {5, &G::se_play_6}, {9, &G::se_play_6}}},
    {"spD3",  1860, 33, kReAtk0, -1, {{2, &G::e_dk4}},           kNoTint,            26, false, cues({3, 8, 13}, &G::dmgk2),
     {{2, &G::se_play_counter}, {7, &G::se_play_counter}, {12, &G::se_play_counter}}},
    // Kick families 0 to 3, each at levels 1, 2 and 3.
    {"spD4",  1893, 22, kReAtk1, -1, {{1, &G::e_d10}, {3, &G::d1f}}, kNoTint,        15, false, cues({4}),        cues({2})},
    {"spD8",  1915, 29, kReAtk1, -1, {{3, &G::d2f}},             kNoTint,            22, false, cues({4, 7}),     cues({2})},
    {"spD12", 1944, 29, kCdR1,   -1, {{3, &G::d3f}},             kNoTint,            22, false, cues({4, 7, 10}), cues({1})},
    {"spD5",  1973, 29, kReAtk1, -1, {{3, &G::d1t}},             kNoTint,            22, false, cues({4}),        cues({2})},
    {"spD9",  2002, 34, kReAtk1, -1, {{3, &G::d2t}},             kNoTint,            27, false, cues({4, 7}),     cues({2})},
    {"spD13", 2036, 35, kCdR1,   -1, {{3, &G::d3t}},             kNoTint,            28, false, cues({4, 7, 10}), cues({2})},
    {"spD6",  2071, 20, kReAtk0, -1, {{2, &G::e_d10}},           {2, &G::colorSk3},  13, true,  cues({3}),        cues({1})},
    {"spD10", 2091, 29, kReAtk1, -1, {{3, &G::e_d8}},            kNoTint,            22, true,  cues({4, 7}),     cues({2})},
    {"spD14", 2120, 29, kCdR1,   -1, {{3, &G::e_d9}},            kNoTint,            22, true,  cues({4, 7, 10}), cues({2})},
    {"spD7",  2149, 21, kReAtk0, -1, {{2, &G::e_d10}},           {2, &G::colorSk4},  14, true,  cues({3}),        cues({1})},
    {"spD11", 2170, 29, kReAtk1, -1, {{3, &G::e_d8}},            kNoTint,            22, true,  cues({4, 7}),     cues({2})},
    {"spD15", 2199, 28, {0, &G::cdR}, -1, {{2, &G::e_d9}},       kNoTint,            21, true,  cues({3, 6, 9}),  cues({0})},
  };
  return rows;
}
// clang-format on

// Sounds by family and level: punch families 1-4 are sp1-sp4, kick ones sp5-sp8.
constexpr Routine kStrikeSounds[8][3] = {
    {&G::se_play_sp1_1, &G::se_play_sp1_2, &G::se_play_sp1_3}, {&G::se_play_sp2_1, &G::se_play_sp2_2, &G::se_play_sp2_3},
    {&G::se_play_sp3_1, &G::se_play_sp3_2, &G::se_play_sp3_3}, {&G::se_play_sp4_1, &G::se_play_sp4_2, &G::se_play_sp4_3},
    {&G::se_play_sp5_1, &G::se_play_sp5_2, &G::se_play_sp5_3}, {&G::se_play_sp6_1, &G::se_play_sp6_2, &G::se_play_sp6_3},
    {&G::se_play_sp7_1, &G::se_play_sp7_2, &G::se_play_sp7_3}, {&G::se_play_sp8_1, &G::se_play_sp8_2, &G::se_play_sp8_3},
};
// The family's special damage: the punch families' slots, then the kick ones'.
constexpr Routine kStrikeHits[8] = {&G::dmg_sp1_e_hp, &G::dmg_sp2_e_hp, &G::dmg_sp3_e_hp, &G::dmg_sp4_e_hp,
                                    &G::dmg_sk1_e_hp, &G::dmg_sk2_e_hp, &G::dmg_sk3_e_hp, &G::dmg_sk4_e_hp};

// "spU13": side punch, index 13 = 4 × (tier − 1) + family, so family 1 at level 3.
struct Family {
  int row;    // 0-7 in the tables above
  int level;  // 1-3; 0 for the first tier
};
Family familyOf(const char* label) {
  const int index = std::stoi(label + 3);
  const int side = label[2] == 'U' ? 0 : 4;
  return {side + index % 4, index / 4};
}

void addSkill(HeroBuilder& b, const Skill& s) {
  const Family f = familyOf(s.label);
  auto routine = [&](const Cue& c, Routine family) { return c.routine ? c.routine : family; };
  b.segment(s.label, s.first, s.length).at(s.opening.at, s.opening.routine);
  for (const Cue& c : s.sounds) b.at(c.at, routine(c, f.level ? kStrikeSounds[f.row][f.level - 1] : nullptr));
  if (s.clearAt >= 0) b.at(s.clearAt, &G::colorReset);
  for (const Cue& c : s.reactions) b.at(c.at, c.routine);
  if (s.tint.routine) b.at(s.tint.at, s.tint.routine);
  for (const Cue& c : s.hits) b.at(c.at, routine(c, kStrikeHits[f.row])).blow(c.at);
  b.at(s.cst, &G::cst);
  if (s.clearsAtEnd) b.at(s.length - 1, &G::colorReset);
  b.at(s.length - 1, &G::atk_end);
}

}  // namespace

std::vector<Segment> skillSegments() {
  std::vector<Segment> out;
  for (const Skill& s : skills()) out.push_back({s.label, s.first, s.length});
  return out;
}

void addSkills(HeroBuilder& b) {
  for (const Skill& s : skills()) addSkill(b, s);
}

}  // namespace zuvo::battle_anim
