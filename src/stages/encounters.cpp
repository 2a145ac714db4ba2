// Encounter tables: which regular enemy a stage sends, by the run's depth.
#include <array>
#include <cmath>
#include <string>

#include "core/checked.h"
#include "stages/opponents.h"

namespace zuvo {

namespace {

// Enemy number by drawn entry: band 1 is entries 1-10, band 2 11-20, band 3 21-30.
using Bands = std::array<std::array<std::int32_t, 10>, 3>;

// A number's share of a band is its chance there: in band 1, enemy 1 fills four of the ten
// entries. Numbers must stay within 1-28, or setUpEnemy returns early and leaves the previous
// opponent's stats.
constexpr Bands kStage1 = {{
    {1, 1, 1, 1, 2, 2, 2, 2, 3, 3},
    {3, 3, 3, 4, 4, 4, 4, 5, 5, 5},
    {5, 5, 7, 6, 6, 6, 6, 7, 7, 7},
}};
constexpr Bands kStage2 = {{
    {3, 3, 3, 4, 4, 4, 4, 5, 5, 5},
    {4, 5, 4, 5, 4, 5, 6, 6, 7, 7},
    {6, 7, 9, 9, 9, 8, 6, 7, 8, 9},
}};
// Enemy 20, whose record holds 120 coins against 16 for enemy 10, fills a single entry of band 2.
constexpr Bands kStage3 = {{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {20, 6, 7, 9, 8, 9, 6, 7, 10, 8},
    {10, 10, 11, 11, 10, 11, 8, 9, 8, 9},
}};
constexpr Bands kStage4 = {{
    {8, 9, 8, 9, 10, 11, 8, 9, 10, 10},
    {9, 11, 11, 10, 11, 12, 12, 12, 10, 20},
    {11, 11, 12, 13, 12, 13, 12, 13, 12, 11},
}};
constexpr Bands kStage5 = {{
    {9, 10, 10, 12, 11, 9, 11, 12, 11, 10},
    {12, 12, 13, 14, 13, 14, 13, 11, 14, 20},
    {14, 13, 15, 16, 15, 16, 15, 16, 13, 14},
}};
constexpr Bands kStage6 = {{
    {13, 14, 13, 14, 13, 14, 13, 14, 13, 12},
    {20, 16, 15, 16, 15, 16, 15, 16, 17, 18},
    {17, 18, 17, 18, 17, 18, 16, 15, 19, 19},
}};
constexpr Bands kStage7 = {{
    {14, 16, 15, 16, 15, 16, 17, 18, 17, 18},
    {17, 18, 17, 18, 17, 18, 17, 21, 19, 20},
    {21, 22, 21, 22, 21, 22, 21, 17, 18, 19},
}};
constexpr Bands kStage8 = {{
    {19, 18, 17, 19, 20, 17, 16, 19, 21, 22},
    {21, 22, 21, 22, 21, 22, 23, 23, 19, 20},
    {21, 22, 21, 22, 21, 22, 23, 23, 19, 19},
}};
constexpr Bands kStage9 = {{
    {19, 19, 18, 21, 22, 21, 22, 23, 23, 24},
    {25, 25, 26, 26, 23, 23, 22, 23, 22, 20},
    {23, 23, 24, 24, 25, 25, 26, 26, 27, 27},
}};
// The run 21-28 repeats across all three bands, so depth only moves the doubled pair: 21 and 22,
// then 23 and 24, then 25 and 26.
constexpr Bands kStage11 = {{
    {21, 22, 23, 24, 25, 26, 27, 28, 21, 22},
    {23, 24, 25, 26, 27, 28, 21, 22, 23, 24},
    {25, 26, 27, 28, 21, 22, 23, 24, 25, 26},
}};

void drawEnemy(GameRoot& g, const Bands& table) {
  // Gives 1-10 provided next() stays at or above 0 and below 1; the table lookup below has no
  // bounds check of its own.
  double entry = std::floor(g.services().random.next() * 10) + 1;
  // Bands by depth; both tests are strict, and a stage without a stretch
  // length stays in band 1.
  if (auto m = at(g.maxPosition, g.nowStage)) {
    const std::int64_t depth = g.stageDepth;
    // Widened to 64 bits so that doubling cannot overflow. With a stretch of 100, depth 100 stays
    // in band 1, 200 is band 2 and 201 is band 3.
    if (depth > 2 * static_cast<std::int64_t>(*m)) {
      entry += 20;
    } else if (depth > *m) {
      entry += 10;
    }
  }
  g.bbb = entry;
  // Entry 17 becomes index 16, so row 1, column 6: enemy 4 in kStage1.
  const auto index = static_cast<std::size_t>(entry) - 1;
  const std::int32_t enemy = table[index / 10][index % 10];
  stages::setUpEnemy(g, enemy);
  // Replaces the drawn entry with the enemy number as text, from which the clip's label is built,
  // such as "e_4".
  g.bbb = std::to_string(enemy);
  g.ccc = "e_" + g.bbb.text();
  stages::opponentHolder(g).gotoAndPlay(g.ccc);
}

struct StageDraw {
  std::int32_t stage;
  void (GameRoot::*draw)();
};
constexpr StageDraw kStageDraws[] = {
    {1, &GameRoot::setEnemy1}, {2, &GameRoot::setEnemy2}, {3, &GameRoot::setEnemy3}, {4, &GameRoot::setEnemy4},
    {5, &GameRoot::setEnemy5}, {6, &GameRoot::setEnemy6}, {7, &GameRoot::setEnemy7}, {8, &GameRoot::setEnemy8},
    {9, &GameRoot::setEnemy9}, {11, &GameRoot::setEnemy11},
};

}  // namespace

void GameRoot::setEnemy1() { drawEnemy(*this, kStage1); }
void GameRoot::setEnemy2() { drawEnemy(*this, kStage2); }
void GameRoot::setEnemy3() { drawEnemy(*this, kStage3); }
void GameRoot::setEnemy4() { drawEnemy(*this, kStage4); }
void GameRoot::setEnemy5() { drawEnemy(*this, kStage5); }
void GameRoot::setEnemy6() { drawEnemy(*this, kStage6); }
void GameRoot::setEnemy7() { drawEnemy(*this, kStage7); }
void GameRoot::setEnemy8() { drawEnemy(*this, kStage8); }
void GameRoot::setEnemy9() { drawEnemy(*this, kStage9); }
void GameRoot::setEnemy11() { drawEnemy(*this, kStage11); }

// Stage 10 has no table: its trips meet the final boss through setBoss.
void GameRoot::setEneStage() {
  onE();
  for (const StageDraw& s : kStageDraws) {
    // Stage numbers are unique in the table, so at most one row matches; a stage without a row
    // draws nothing.
    if (s.stage == nowStage) (this->*s.draw)();
  }
  bossjudge = false;
  // Must follow the draw: dmgH works from at_e, which setUpEnemy has just set. setB makes both
  // calls itself.
  dmgE();
  dmgH();
}

}  // namespace zuvo
