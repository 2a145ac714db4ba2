// The hero's 32 command skills: eight first-tier combinations and the 24
// special strikes of the families' three levels, all from one recipe. A
// skill resets what the next tap plays, makes the opponent flinch, lands its
// hits, checks the stamina and ends the attack six frames later.
#include <vector>

#include "battle_anim/hero_timeline.h"

namespace zuvo::battle_anim {

namespace {

using G = GameRoot;

struct Cue {
  int at;
  Routine routine;
};

struct Skill {
  const char* label;
  int first;
  int length;
  Cue opening;                  // reAtk, or cdR at the top tier
  std::vector<Cue> sounds;
  int clearAt;                  // colorReset before the reaction, or -1
  std::vector<Cue> reactions;
  Cue tint;                     // none when the routine is null
  std::vector<Cue> hits;
  int cst;
  bool clearsAtEnd;             // colorReset together with atk_end
};

// The special strikes name no routine for their sound and hits: those are
// the family's, by side, family and level (see strikeRoutines).
constexpr Routine kFamily = nullptr;
constexpr Cue kNoTint{-1, nullptr};

Cue sound(int at) { return {at, kFamily}; }
std::vector<Cue> hits(std::vector<int> offsets) {
  std::vector<Cue> out;
  for (int at : offsets) out.push_back({at, kFamily});
  return out;
}

// clang-format off
const std::vector<Skill>& skills() {
  static const std::vector<Skill> rows = {
    // The first tier: combinations of basic hits.
    // label   first length opening            sounds                                                                                 clear reactions           tint     hits                                                     cst  clears
    {"spU0",   1349, 28, {1, &G::reAtk}, {{2, &G::se_play_4}, {5, &G::se_play_5}, {8, &G::se_play_counter}, {12, &G::se_play_6}},   -1, {{3, &G::e_dd1}},  kNoTint, {{4, &G::dmgp1}, {7, &G::dmgp1}, {10, &G::dmgp1}},              21, false},
    {"spU1",   1377, 27, {0, &G::reAtk}, {{4, &G::se_play_kaiten}, {8, &G::se_play_counter}, {12, &G::se_play_counter}},             -1, {{2, &G::e_dd2}},  kNoTint, {{9, &G::dmgp4}},                                        20, false},
    {"spU2",   1404, 25, {0, &G::reAtk}, {{2, &G::se_play_counter}, {7, &G::se_play_counter}, {10, &G::se_play_6}},                  -1, {{2, &G::e_dd3}},  kNoTint, {{3, &G::dmgp2}, {8, &G::dmgp3}},                        18, false},
    {"spU3",   1429, 25, {0, &G::reAtk}, {{2, &G::se_play_counter}, {5, &G::se_play_counter}, {10, &G::se_play_6}},                  -1, {{2, &G::e_dd3}},  kNoTint, {{3, &G::dmgp6}},                                        18, false},
    // Punch families 0 to 3 at levels 1, 2 and 3.
    {"spU4",   1454, 24, {1, &G::reAtk}, {sound(3)},                                                                                 -1, {{5, &G::d1i}},    kNoTint, hits({3}),                                               17, false},
    {"spU8",   1478, 29, {1, &G::reAtk}, {sound(1)},                                                                                  3, {{3, &G::d2i}},    kNoTint, hits({4, 7}),                                            22, false},
    {"spU12",  1507, 29, {1, &G::cdR},   {sound(2)},                                                                                  3, {{3, &G::d3i}},    kNoTint, hits({4, 7, 10}),                                        22, false},
    {"spU5",   1536, 22, {1, &G::reAtk}, {sound(3)},                                                                                 -1, {{3, &G::e_d7}},   {3, &G::colorSp2}, hits({4}),                                     15, true},
    {"spU9",   1558, 29, {1, &G::reAtk}, {sound(1)},                                                                                 -1, {{3, &G::e_d8}},   kNoTint, hits({4, 7}),                                            22, true},
    {"spU13",  1587, 29, {1, &G::cdR},   {sound(2)},                                                                                 -1, {{3, &G::e_d9}},   kNoTint, hits({4, 7, 10}),                                        22, true},
    {"spU6",   1616, 22, {1, &G::reAtk}, {sound(1)},                                                                                 -1, {{3, &G::e_d7}},   {3, &G::colorSp3}, hits({4}),                                     15, true},
    {"spU10",  1638, 29, {1, &G::reAtk}, {sound(1)},                                                                                 -1, {{3, &G::e_d8}},   kNoTint, hits({4, 7}),                                            22, true},
    {"spU14",  1667, 29, {1, &G::cdR},   {sound(2)},                                                                                 -1, {{3, &G::e_d9}},   kNoTint, hits({4, 7, 10}),                                        22, true},
    {"spU7",   1696, 22, {1, &G::reAtk}, {sound(1)},                                                                                 -1, {{3, &G::e_d7}},   {3, &G::colorSp4}, hits({4}),                                     15, true},
    {"spU11",  1718, 29, {1, &G::reAtk}, {sound(1)},                                                                                 -1, {{3, &G::e_d8}},   kNoTint, hits({4, 7}),                                            22, true},
    {"spU15",  1747, 29, {1, &G::cdR},   {sound(1)},                                                                                 -1, {{3, &G::e_d9}},   kNoTint, hits({4, 7, 10}),                                        22, true},
    // The kick side's first tier.
    {"spD0",   1776, 30, {1, &G::reAtk}, {{5, &G::se_play_kaiten}, {12, &G::se_play_counter}, {15, &G::se_play_6}},                  -1, {{1, &G::e_dk1}},  kNoTint, {{13, &G::dmgk3}},                                       23, false},
    {"spD1",   1806, 30, {0, &G::reAtk}, {{2, &G::se_play_4}, {5, &G::se_play_5}, {8, &G::se_play_6}, {12, &G::se_play_counter}},   -1, {{2, &G::e_dk2}},  kNoTint, {{3, &G::dmgk1}, {6, &G::dmgk1}, {9, &G::dmgk1}, {13, &G::dmgk1}}, 23, false},
    {"spD2",   1836, 24, {0, &G::reAtk}, {{2, &G::se_play_counter}, {5, &G::se_play_6}, {9, &G::se_play_6}},                        -1, {{2, &G::e_dk3}},  kNoTint, {{3, &G::dmgk5}},                                        17, false},
    {"spD3",   1860, 33, {0, &G::reAtk}, {{2, &G::se_play_counter}, {7, &G::se_play_counter}, {12, &G::se_play_counter}},            -1, {{2, &G::e_dk4}},  kNoTint, {{3, &G::dmgk2}, {8, &G::dmgk2}, {13, &G::dmgk2}},       26, false},
    // Kick families 0 to 3 at levels 1, 2 and 3.
    {"spD4",   1893, 22, {1, &G::reAtk}, {sound(2)},                                                                                 -1, {{1, &G::e_d10}, {3, &G::d1f}}, kNoTint, hits({4}),                                  15, false},
    {"spD8",   1915, 29, {1, &G::reAtk}, {sound(2)},                                                                                 -1, {{3, &G::d2f}},    kNoTint, hits({4, 7}),                                            22, false},
    {"spD12",  1944, 29, {1, &G::cdR},   {sound(1)},                                                                                 -1, {{3, &G::d3f}},    kNoTint, hits({4, 7, 10}),                                        22, false},
    {"spD5",   1973, 29, {1, &G::reAtk}, {sound(2)},                                                                                 -1, {{3, &G::d1t}},    kNoTint, hits({4}),                                               22, false},
    {"spD9",   2002, 34, {1, &G::reAtk}, {sound(2)},                                                                                 -1, {{3, &G::d2t}},    kNoTint, hits({4, 7}),                                            27, false},
    {"spD13",  2036, 35, {1, &G::cdR},   {sound(2)},                                                                                 -1, {{3, &G::d3t}},    kNoTint, hits({4, 7, 10}),                                        28, false},
    {"spD6",   2071, 20, {0, &G::reAtk}, {sound(1)},                                                                                 -1, {{2, &G::e_d10}},  {2, &G::colorSk3}, hits({3}),                                     13, true},
    {"spD10",  2091, 29, {1, &G::reAtk}, {sound(2)},                                                                                 -1, {{3, &G::e_d8}},   kNoTint, hits({4, 7}),                                            22, true},
    {"spD14",  2120, 29, {1, &G::cdR},   {sound(2)},                                                                                 -1, {{3, &G::e_d9}},   kNoTint, hits({4, 7, 10}),                                        22, true},
    {"spD7",   2149, 21, {0, &G::reAtk}, {sound(1)},                                                                                 -1, {{2, &G::e_d10}},  {2, &G::colorSk4}, hits({3}),                                     14, true},
    {"spD11",  2170, 29, {1, &G::reAtk}, {sound(2)},                                                                                 -1, {{3, &G::e_d8}},   kNoTint, hits({4, 7}),                                            22, true},
    {"spD15",  2199, 28, {0, &G::cdR},   {sound(0)},                                                                                 -1, {{2, &G::e_d9}},   kNoTint, hits({3, 6, 9}),                                         21, true},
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
  for (const Cue& c : s.hits) b.at(c.at, routine(c, kStrikeHits[f.row]));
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
