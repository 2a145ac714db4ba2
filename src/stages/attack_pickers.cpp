// Attack pickers: each opponent's twelve equally likely attacks, drawn
// afresh on every enemy turn.
#include <array>
#include <cmath>

#include "core/checked.h"
#include "stages/opponents.h"

namespace zuvo {

namespace {

using Picker = std::array<const char*, 12>;

// One row per picker routine: rows 0 to 27 are eAtk1 to eAtk28, rows 28 to 35 are bAtk2 to bAtk9,
// and the index functions below depend on that order. An attack's odds come from how often its
// label is repeated: with eAtkR at 12, p8 fills four of the twelve places for eAtk5, a third of
// the draws. Leaving out a row while the size stays 36 still compiles, but ends the table in null
// labels.
constexpr Picker kPickers[36] = {
    {"p1", "p2", "p3", "p1", "p2", "p3", "p1", "p2", "p3", "p1", "p2", "p3"},  // eAtk1
    {"k1", "k2", "k3", "k1", "k2", "k3", "k1", "k2", "k3", "k1", "k2", "k3"},  // eAtk2
    {"p1", "p2", "p3", "p1", "p2", "p3", "p1", "p2", "p3", "k1", "k2", "k3"},  // eAtk3
    {"p1", "p2", "p4", "p4", "p4", "k3", "k1", "k2", "k3", "k4", "k4", "k4"},  // eAtk4
    {"p1", "p2", "p4", "p4", "p8", "p8", "p8", "p8", "k3", "k1", "k4", "k4"},  // eAtk5
    {"p1", "p2", "p3", "p4", "k1", "k2", "k3", "k4", "k4", "k4", "k4", "k8"},  // eAtk6
    {"p5", "p2", "p3", "p4", "p4", "p7", "k1", "k2", "k5", "k4", "k4", "k4"},  // eAtk7
    {"p4", "p2", "p5", "p7", "p7", "p7", "p8", "p5", "k3", "k4", "k4", "k4"},  // eAtk8
    {"p5", "p7", "p3", "p4", "k4", "k8", "k5", "k7", "k3", "k4", "k8", "k8"},  // eAtk9
    {"p3", "p4", "p5", "p6", "p7", "p8", "p3", "p4", "k5", "k6", "k7", "k8"},  // eAtk10
    {"p3", "p4", "p5", "p6", "k7", "k8", "k3", "k4", "k5", "k6", "k7", "k8"},  // eAtk11
    {"p7", "p4", "p5", "p6", "k7", "k8", "k7", "k4", "k5", "k6", "k7", "k8"},  // eAtk12
    {"p3", "p4", "p5", "p6", "p7", "p8", "k8", "k4", "k5", "p6", "k7", "p8"},  // eAtk13
    {"p3", "p4", "p5", "p6", "p7", "p8", "k3", "k4", "k5", "k6", "k7", "k8"},  // eAtk14
    {"p3", "p4", "p5", "p6", "p7", "p8", "k3", "k4", "k5", "k6", "k7", "k8"},  // eAtk15
    {"p1", "p1", "p2", "p2", "p3", "p7", "k1", "k1", "k2", "k2", "k3", "k7"},  // eAtk16
    {"p8", "p6", "p5", "k2", "k3", "k7", "k8", "k6", "k5", "k2", "k3", "k7"},  // eAtk17
    {"p7", "p7", "p5", "p5", "p4", "p6", "k7", "k7", "k5", "p5", "p4", "p6"},  // eAtk18
    {"p7", "p7", "p3", "p5", "p8", "p6", "k7", "k7", "k3", "k6", "k8", "k5"},  // eAtk19
    {"p7", "p7", "p3", "p5", "p8", "p6", "k7", "k7", "k3", "k6", "k8", "k5"},  // eAtk20
    {"p7", "p7", "p3", "p5", "p8", "p6", "k7", "k7", "k3", "k6", "k8", "k5"},  // eAtk21
    {"p7", "p7", "p3", "p5", "p8", "p6", "k7", "k7", "k3", "k6", "k8", "k5"},  // eAtk22
    {"p1", "p8", "p3", "p5", "p2", "p6", "k1", "k8", "k3", "k6", "k2", "k5"},  // eAtk23
    {"p7", "p4", "p3", "p5", "p8", "p6", "k7", "k4", "k3", "k6", "k8", "k5"},  // eAtk24
    {"p7", "p7", "p4", "p5", "p8", "p6", "k7", "k7", "k4", "k6", "k8", "k5"},  // eAtk25
    {"p7", "p7", "p5", "p5", "p4", "p6", "k7", "k7", "k6", "k6", "k4", "k5"},  // eAtk26
    {"p1", "p2", "p3", "p4", "p7", "p8", "k1", "k2", "k3", "k4", "k7", "k8"},  // eAtk27
    {"p1", "p2", "p3", "p7", "p8", "p6", "k1", "k2", "k3", "k7", "k8", "k5"},  // eAtk28
    {"p1", "p1", "p2", "p2", "p3", "p3", "k1", "k1", "k2", "k2", "k3", "k3"},  // bAtk2
    {"p1", "p7", "p3", "p5", "p8", "p6", "k1", "k7", "k3", "k6", "k8", "k5"},  // bAtk3
    {"p2", "p7", "p3", "p5", "p8", "p6", "k2", "k7", "k3", "k6", "k8", "k5"},  // bAtk4
    {"p7", "p7", "p3", "p5", "p8", "p6", "k7", "k7", "k3", "k6", "k8", "k5"},  // bAtk5
    {"p7", "p7", "p3", "p5", "p8", "p6", "k7", "k7", "k3", "k6", "k8", "k5"},  // bAtk6
    {"p7", "p7", "p3", "p5", "p8", "p6", "k7", "k7", "k3", "k6", "k8", "k5"},  // bAtk7
    {"p7", "p7", "p3", "p5", "p8", "p6", "k7", "k7", "k3", "k6", "k8", "k5"},  // bAtk8
    {"sp1", "sp1", "sp1", "p7", "p3", "p5", "sk1", "sk1", "sk1", "k4", "k8", "k2"},  // bAtk9
};

// Index of the picker in the table above.
constexpr std::size_t enemyPicker(int n) { return static_cast<std::size_t>(n - 1); }
// Boss rows follow the 28 enemy rows and begin at bAtk2, so bossPicker(2) is 28 and bossPicker(9)
// is 35, the last row. A 1 would give 27, which belongs to eAtk28. Adding an enemy row means
// raising the 28 here.
constexpr std::size_t bossPicker(int n) { return static_cast<std::size_t>(28 + n - 2); }

void pick(GameRoot& g, std::size_t picker) {
  // eAtkR sets how far into the row a pick can reach: with 12, a draw of 0.5 gives 6, the seventh
  // label; with 6, the same draw gives 3, the fourth.
  const std::int32_t r = toInt(std::floor(g.services().random.next() * g.eAtkR));
  const Picker& row = kPickers[picker];
  // An index past the row, possible once eAtkR is above 12, ends the pick without sending the
  // opponent's clip anywhere. The test takes r while it is still signed, before the cast below
  // would turn a negative value into a huge index.
  if (!inside(row.size(), r)) return;
  stages::opponentClip(g).gotoAndPlay(row[static_cast<std::size_t>(r)]);
}

// The opponent's holder label chooses its picker; the bosses of stages 2 and 3 share one.
struct Dispatch {
  const char* label;
  void (GameRoot::*picker)();
};
// Because boss2 and boss3 share bAtk2, from boss4 on the routine's number is one below the
// label's: boss10 runs bAtk9.
constexpr Dispatch kDispatch[] = {
    {"e_1", &GameRoot::eAtk1}, {"e_2", &GameRoot::eAtk2}, {"e_3", &GameRoot::eAtk3}, {"e_4", &GameRoot::eAtk4},
    {"e_5", &GameRoot::eAtk5}, {"e_6", &GameRoot::eAtk6}, {"e_7", &GameRoot::eAtk7}, {"e_8", &GameRoot::eAtk8},
    {"e_9", &GameRoot::eAtk9}, {"e_10", &GameRoot::eAtk10}, {"e_11", &GameRoot::eAtk11}, {"e_12", &GameRoot::eAtk12},
    {"e_13", &GameRoot::eAtk13}, {"e_14", &GameRoot::eAtk14}, {"e_15", &GameRoot::eAtk15}, {"e_16", &GameRoot::eAtk16},
    {"e_17", &GameRoot::eAtk17}, {"e_18", &GameRoot::eAtk18}, {"e_19", &GameRoot::eAtk19}, {"e_20", &GameRoot::eAtk20},
    {"e_21", &GameRoot::eAtk21}, {"e_22", &GameRoot::eAtk22}, {"e_23", &GameRoot::eAtk23}, {"e_24", &GameRoot::eAtk24},
    {"e_25", &GameRoot::eAtk25}, {"e_26", &GameRoot::eAtk26}, {"e_27", &GameRoot::eAtk27}, {"e_28", &GameRoot::eAtk28},
    {"boss2", &GameRoot::bAtk2}, {"boss3", &GameRoot::bAtk2}, {"boss4", &GameRoot::bAtk3}, {"boss5", &GameRoot::bAtk4},
    {"boss6", &GameRoot::bAtk5}, {"boss7", &GameRoot::bAtk6}, {"boss8", &GameRoot::bAtk7}, {"boss9", &GameRoot::bAtk8},
    {"boss10", &GameRoot::bAtk9},
};

}  // namespace

// Looks ccc up in the dispatch table and runs the matching routine, which hands its own fixed row
// to pick. A label with no entry, such as boss1, falls out of the loop and starts no attack.
void GameRoot::eAtk() {
  for (const Dispatch& d : kDispatch) {
    if (ccc == d.label) {
      (this->*d.picker)();
      return;
    }
  }
}

// The one number is both pasted into the routine's name and turned into its row, so eAtk7 reads
// row 6.
#define ZUVO_E_ATK(n) \
  void GameRoot::eAtk##n() { pick(*this, enemyPicker(n)); }
#define ZUVO_B_ATK(n) \
  void GameRoot::bAtk##n() { pick(*this, bossPicker(n)); }
// A new picker needs a row in kPickers, a use here, an entry in kDispatch and its name in
// ZUVO_ROUTINES_ATTACK_PICKERS.
ZUVO_E_ATK(1) ZUVO_E_ATK(2) ZUVO_E_ATK(3) ZUVO_E_ATK(4) ZUVO_E_ATK(5) ZUVO_E_ATK(6) ZUVO_E_ATK(7)
ZUVO_E_ATK(8) ZUVO_E_ATK(9) ZUVO_E_ATK(10) ZUVO_E_ATK(11) ZUVO_E_ATK(12) ZUVO_E_ATK(13) ZUVO_E_ATK(14)
ZUVO_E_ATK(15) ZUVO_E_ATK(16) ZUVO_E_ATK(17) ZUVO_E_ATK(18) ZUVO_E_ATK(19) ZUVO_E_ATK(20) ZUVO_E_ATK(21)
ZUVO_E_ATK(22) ZUVO_E_ATK(23) ZUVO_E_ATK(24) ZUVO_E_ATK(25) ZUVO_E_ATK(26) ZUVO_E_ATK(27) ZUVO_E_ATK(28)
ZUVO_B_ATK(2) ZUVO_B_ATK(3) ZUVO_B_ATK(4) ZUVO_B_ATK(5) ZUVO_B_ATK(6) ZUVO_B_ATK(7) ZUVO_B_ATK(8) ZUVO_B_ATK(9)
#undef ZUVO_E_ATK
#undef ZUVO_B_ATK

}  // namespace zuvo
