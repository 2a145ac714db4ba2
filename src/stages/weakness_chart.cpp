// How well each of the hero's ten attack slots works against each kind of
// opponent, and the copy of the current opponent's row that a fight deals from.
#include <cstddef>

#include "core/game_root.h"

namespace zuvo {

namespace {

constexpr std::size_t kSlots = 10;

// Effectiveness levels 1 to 6 by opponent type (row 1 first) and attack slot:
// 0-3 punch families 1-4, 4-7 kick families 1-4, 8 basic punch, 9 basic kick.
constexpr int kChart[38][kSlots] = {
    {5, 5, 5, 4, 5, 5, 5, 5, 4, 2},  // 1  enemy 1
    {5, 5, 5, 4, 4, 5, 4, 5, 2, 4},  // 2  enemy 2
    {4, 5, 4, 5, 4, 5, 4, 5, 2, 4},  // 3  enemy 3
    {5, 4, 4, 4, 5, 4, 4, 4, 4, 2},  // 4  enemy 4
    {4, 4, 4, 5, 5, 4, 5, 4, 2, 4},  // 5  enemy 5
    {4, 4, 5, 4, 4, 4, 4, 5, 1, 5},  // 6  enemy 6
    {4, 5, 4, 5, 4, 4, 4, 4, 4, 2},  // 7  enemy 7
    {5, 4, 5, 4, 4, 4, 4, 4, 4, 2},  // 8  enemy 8
    {4, 4, 4, 4, 4, 5, 5, 5, 1, 4},  // 9  enemy 9
    {5, 4, 4, 4, 4, 5, 4, 4, 4, 2},  // 10 enemy 10
    {5, 5, 4, 4, 5, 5, 4, 4, 2, 4},  // 11 enemy 11
    {5, 6, 4, 4, 5, 6, 5, 5, 2, 4},  // 12 enemy 12
    {5, 5, 5, 5, 5, 5, 4, 4, 4, 3},  // 13 enemy 13
    {5, 5, 6, 6, 5, 5, 6, 6, 3, 2},  // 14 enemy 14
    {5, 5, 5, 5, 5, 5, 5, 5, 2, 3},  // 15 enemy 15
    {6, 4, 4, 4, 6, 4, 4, 6, 3, 1},  // 16 enemy 16
    {4, 4, 4, 6, 5, 4, 4, 1, 3, 2},  // 17 enemy 17
    {5, 4, 4, 1, 4, 4, 4, 6, 2, 3},  // 18 enemy 18
    {3, 6, 6, 3, 3, 6, 6, 3, 2, 2},  // 19 enemy 19
    {1, 1, 1, 1, 1, 1, 1, 1, 6, 6},  // 20 enemy 20
    {4, 2, 5, 4, 6, 2, 4, 6, 2, 3},  // 21 enemy 21
    {6, 4, 4, 2, 4, 4, 6, 2, 3, 2},  // 22 enemy 22
    {4, 4, 4, 3, 4, 6, 4, 3, 2, 3},  // 23 enemy 23
    {4, 6, 4, 3, 4, 5, 2, 3, 3, 2},  // 24 enemy 24
    {4, 5, 6, 4, 2, 4, 4, 4, 3, 2},  // 25 enemy 25
    {2, 4, 4, 6, 4, 4, 5, 6, 3, 2},  // 26 enemy 26
    {2, 4, 4, 6, 6, 4, 6, 4, 2, 3},  // 27 enemy 27
    {1, 1, 1, 1, 1, 1, 4, 1, 5, 5},  // 28 enemy 28
    {4, 4, 6, 4, 4, 4, 6, 1, 2, 5},  // 29 boss of stage 2
    {4, 4, 4, 6, 4, 4, 4, 6, 4, 2},  // 30 boss of stage 3
    {6, 6, 4, 4, 6, 6, 4, 4, 1, 2},  // 31 boss of stage 4
    {4, 4, 4, 4, 6, 4, 4, 4, 2, 1},  // 32 boss of stage 5
    {2, 4, 6, 4, 2, 5, 5, 4, 1, 1},  // 33 boss of stage 6
    {2, 1, 5, 2, 1, 5, 5, 6, 1, 2},  // 34 boss of stage 7
    {1, 1, 1, 6, 4, 3, 1, 5, 2, 1},  // 35 boss of stage 8
    {1, 1, 2, 1, 1, 1, 4, 3, 5, 5},  // 36 boss of stage 9
    {1, 1, 1, 2, 1, 1, 6, 2, 1, 1},  // 37 boss of stage 10
    {6, 6, 6, 6, 6, 6, 6, 6, 6, 6},  // 38 treasure box
};

}  // namespace

void GameRoot::setSc() {
  if (ty_e < 1 || ty_e > 38) return;
  const int* row = kChart[ty_e - 1];
  const double values[] = {dg1, dg2, dg3, dg4, dg5, dg6};
  // Slots 8 and 9 come into being with the first chart run.
  if (etype.size() < kSlots) etype.resize(kSlots);
  if (spDmg.size() < kSlots) spDmg.resize(kSlots);
  for (std::size_t i = 0; i < kSlots; ++i) {
    etype[i] = row[i];
    spDmg[i] = toInt(values[row[i] - 1]);
  }
}

}  // namespace zuvo
