// The hero's 24 combo steps, one row each, and "nost", where a turn whose
// attacks are used up ends. A step writes at fixed offsets what the next
// punch and kick will play, so the moment of the next tap steers the combo.
#include <vector>

#include "battle_anim/hero_timeline.h"

namespace zuvo::battle_anim {

namespace {

using G = GameRoot;

// atk_p / atk_k from `at` on; a null kick leaves atk_k as it was.
struct Write {
  int at = -1;
  const char* punch = nullptr;
  const char* kick = nullptr;
};

struct Step {
  const char* label;
  int first;
  int length;
  Routine sound;     // +1
  Routine bonus;
  int bonusAt;
  Write early;       // none when at < 0
  Routine coins;     // +3, none for the low steps
  Routine reaction;  // +3, after colorReset
  int cst;
  Write middle;      // the fall-back of the long steps
  Write late;
};

constexpr int kShort = 15, kLong = 22;
constexpr Write kNone{};

// The steps in the Part's order; within one frame the calls run as the
// columns read: sound (then reP/reK), bonus then early write, coins then
// colorReset then reaction, and cst before a late write of the same frame.
// clang-format off
const Step kSteps[] = {
  // label first length  sound       bonus      at early            coins      reaction   cst middle           late
  {"p0",  919,  kShort, &G::seAp0,  &G::tmD3,  2, {2, "p1", "k1"}, nullptr,   &G::e_d1,  8,  kNone,           {10, "p3", "k3"}},
  {"p1",  934,  kShort, &G::seAp1,  &G::tmD0,  2, {2, "p2", "k2"}, nullptr,   &G::e_d3,  8,  kNone,           {10, "p3", "k3"}},
  {"p2",  949,  kShort, &G::seAp2,  &G::tmD1,  2, {2, "p0", "k0"}, nullptr,   &G::e_d2,  8,  kNone,           {10, "p3", "k3"}},
  {"p3",  964,  kShort, &G::seAp3,  &G::tmD4,  2, {2, "p2", "k2"}, nullptr,   &G::e_d5,  8,  kNone,           {10, "p4", "k4"}},
  {"p4",  979,  kShort, &G::seAp4,  &G::tmD5,  2, {2, "p1", "k1"}, nullptr,   &G::e_d4,  9,  kNone,           {10, "p5", "k5"}},
  {"p5",  994,  kShort, &G::seAp5,  &G::tmD6,  2, {2, "p2", "k2"}, &G::cob5,  &G::e_d5,  9,  kNone,           {10, "p6", "k6"}},
  {"p6",  1009, kShort, &G::seAp6,  &G::tmD7,  2, {2, "p1", "k1"}, &G::cob6,  &G::e_d6,  9,  kNone,           {10, "p7", "k7"}},
  {"p7",  1024, kLong,  &G::seAp7,  &G::tmD8,  2, kNone,           &G::cob7,  &G::e_de1, 16, {8, "p3", "k3"}, {11, "p8", "k8"}},
  {"p8",  1046, kLong,  &G::seAp8,  &G::tmD9,  1, {1, "p9"},       &G::cob8,  &G::e_de2, 16, {9, "p6", "k6"}, {12, "p9", "k9"}},
  {"p9",  1068, kLong,  &G::seAp9,  &G::tmD10, 1, {1, "p10"},      &G::cob9,  &G::e_de2, 16, {9, "p6", "k6"}, {12, "p10", "k10"}},
  {"p10", 1090, kLong,  &G::seAp10, &G::tmD11, 1, {1, "p8"},       &G::cob10, &G::e_de3, 16, {9, "p6", "k6"}, {12, "p11", "k11"}},
  {"p11", 1112, kLong,  &G::seAp10, &G::tmD11, 1, {1, "p8"},       &G::cob10, &G::e_de3, 16, {9, "p6", "k6"}, {12, "p11", "k11"}},
  {"k0",  1244, kShort, &G::seAk0,  &G::tmD3,  2, {2, "p1", "k1"}, nullptr,   &G::e_d1,  8,  kNone,           {9, "p3", "k3"}},
  {"k1",  1259, kShort, &G::seAk1,  &G::tmD0,  2, {2, "p2", "k2"}, nullptr,   &G::e_d3,  8,  kNone,           {9, "p3", "k3"}},
  {"k2",  1274, kShort, &G::seAk2,  &G::tmD1,  2, {2, "p0", "k0"}, nullptr,   &G::e_d2,  8,  kNone,           {9, "p3", "k3"}},
  {"k3",  1289, kShort, &G::seAk3,  &G::tmD4,  2, {2, "p2", "k2"}, nullptr,   &G::e_d5,  8,  kNone,           {9, "p4", "k4"}},
  {"k4",  1304, kShort, &G::seAk4,  &G::tmD5,  2, {2, "p1", "k1"}, nullptr,   &G::e_d4,  9,  kNone,           {9, "p5", "k5"}},
  {"k5",  1319, kShort, &G::seAk5,  &G::tmD6,  2, {2, "p2", "k2"}, &G::cob5,  &G::e_d5,  9,  kNone,           {9, "p6", "k6"}},
  {"k6",  1334, kShort, &G::seAk6,  &G::tmD7,  2, {2, "p1", "k1"}, &G::cob6,  &G::e_d6,  9,  kNone,           {8, "p7", "k7"}},
  {"k7",  1134, kLong,  &G::seAk7,  &G::tmD8,  2, kNone,           &G::cob7,  &G::e_de1, 16, {9, "p3", "k3"}, {12, "p8", "k8"}},
  {"k8",  1156, kLong,  &G::seAk8,  &G::tmD9,  1, kNone,           &G::cob8,  &G::e_de2, 16, {9, "p6", "k6"}, {12, "p9", "k9"}},
  {"k9",  1178, kLong,  &G::seAk9,  &G::tmD10, 1, kNone,           &G::cob9,  &G::e_de2, 16, {9, "p6", "k6"}, {12, "p10", "k10"}},
  {"k10", 1200, kLong,  &G::seAk10, &G::tmD11, 1, kNone,           &G::cob10, &G::e_de3, 16, {9, "p6", "k6"}, {12, "p11", "k11"}},
  {"k11", 1222, kLong,  &G::seAk10, &G::tmD11, 1, kNone,           &G::cob10, &G::e_de3, 16, {9, "p6", "k6"}, {12, "p11", "k11"}},
};
// clang-format on

void write(HeroBuilder& b, const Write& w) {
  if (w.at >= 0) b.at(w.at, nextLabels(w.punch, w.kick));
}

void addStep(HeroBuilder& b, const Step& s) {
  const bool punch = s.label[0] == 'p';
  b.segment(s.label, s.first, s.length).at(1, s.sound);
  // The restart steps begin a new command with the tap that played them.
  if (s.label[1] == '7') b.at(1, punch ? &G::reP : &G::reK);
  b.at(s.bonusAt, s.bonus);
  write(b, s.early);
  if (s.coins) b.at(3, s.coins);
  b.at(3, &G::colorReset).at(3, s.reaction);
  b.at(4, punch ? &G::dgp : &G::dgk).blow(4);
  b.at(s.cst, &G::cst);
  write(b, s.middle);
  write(b, s.late);
  b.at(s.length - 1, &G::atk_end);
}

}  // namespace

std::vector<Segment> stepSegments() {
  std::vector<Segment> out;
  for (const Step& s : kSteps) out.push_back({s.label, s.first, s.length});
  return out;
}

void addSteps(HeroBuilder& b) {
  b.segment("nost", 910, 7).at(6, &G::nost_end);
  for (const Step& s : kSteps) addStep(b, s);
}

}  // namespace zuvo::battle_anim
