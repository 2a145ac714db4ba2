// Enemy and boss records, the per-stage scaling rows, and the set-ups that
// turn a record into the current opponent.
#include <cmath>

#include "core/checked.h"
#include "stages/opponents.h"

namespace zuvo {

namespace {

using Record = GameRoot::EnemyRecord;

// base HP, attack, defence, coins, type, hardness, fever res., groggy res.
constexpr std::int32_t kEnemies[28][8] = {
    {36, 8, 2, 2, 1, 3, 0, 0},       // E1
    {40, 10, 1, 3, 2, 3, 0, 0},      // E2
    {43, 12, 3, 4, 3, 3, 0, 0},      // E3
    {50, 11, 1, 5, 4, 3, 0, 0},      // E4
    {60, 10, 2, 6, 5, 3, 0, 0},      // E5
    {90, 12, 4, 8, 6, 3, 0, 0},      // E6
    {110, 15, 5, 10, 7, 3, 0, 0},    // E7
    {100, 17, 4, 12, 8, 3, 0, 0},    // E8
    {120, 19, 5, 14, 9, 3, 5, 0},    // E9
    {140, 22, 5, 16, 10, 3, 5, 0},   // E10
    {160, 24, 7, 20, 11, 3, 10, 0},  // E11
    {200, 26, 8, 22, 12, 3, 10, 0},  // E12
    {220, 28, 9, 20, 13, 3, 10, 0},  // E13
    {230, 30, 10, 24, 14, 3, 10, 0}, // E14
    {236, 32, 10, 26, 15, 3, 20, 0}, // E15
    {240, 32, 9, 28, 16, 3, 20, 0},  // E16
    {255, 31, 5, 34, 17, 3, 0, 0},   // E17
    {250, 30, 6, 34, 18, 3, 20, 10}, // E18
    {260, 32, 11, 40, 19, 3, 20, 10},// E19
    {400, 30, 8, 120, 20, 3, 30, 0}, // E20
    {430, 33, 9, 50, 21, 3, 30, 0},  // E21
    {440, 34, 10, 52, 22, 3, 30, 0}, // E22
    {450, 35, 9, 54, 23, 3, 30, 0},  // E23
    {500, 36, 10, 56, 24, 3, 30, 0}, // E24
    {550, 38, 11, 58, 25, 3, 30, 0}, // E25
    {600, 40, 12, 60, 26, 3, 30, 0}, // E26
    {650, 38, 14, 62, 27, 3, 30, 0}, // E27
    {700, 39, 13, 64, 28, 3, 30, 0}, // E28
};
constexpr Record GameRoot::* kEnemyFields[28] = {
    &GameRoot::E1,  &GameRoot::E2,  &GameRoot::E3,  &GameRoot::E4,  &GameRoot::E5,  &GameRoot::E6,  &GameRoot::E7,
    &GameRoot::E8,  &GameRoot::E9,  &GameRoot::E10, &GameRoot::E11, &GameRoot::E12, &GameRoot::E13, &GameRoot::E14,
    &GameRoot::E15, &GameRoot::E16, &GameRoot::E17, &GameRoot::E18, &GameRoot::E19, &GameRoot::E20, &GameRoot::E21,
    &GameRoot::E22, &GameRoot::E23, &GameRoot::E24, &GameRoot::E25, &GameRoot::E26, &GameRoot::E27, &GameRoot::E28,
};

// The boss of stage n + 1 is row n.
constexpr std::int32_t kBosses[9][8] = {
    {300, 20, 7, 120, 29, 3, 5, 0},          // B1, stage 2
    {550, 40, 8, 200, 30, 3, 10, 0},         // B2, stage 3
    {600, 46, 11, 300, 31, 3, 15, 0},        // B3, stage 4
    {1100, 47, 11, 400, 32, 3, 20, 0},       // B4, stage 5
    {1300, 48, 11, 600, 33, 3, 25, 0},       // B5, stage 6
    {3000, 50, 12, 700, 34, 3, 30, 0},       // B6, stage 7
    {4000, 52, 13, 1000, 35, 3, 40, 0},      // B7, stage 8
    {6000, 54, 15, 1200, 36, 3, 50, 0},      // B8, stage 9
    {50000, 55, 100, 2000, 37, 1, 1000, 100} // B9, stage 10
};
constexpr Record GameRoot::* kBossFields[9] = {
    &GameRoot::B1, &GameRoot::B2, &GameRoot::B3, &GameRoot::B4, &GameRoot::B5,
    &GameRoot::B6, &GameRoot::B7, &GameRoot::B8, &GameRoot::B9,
};

// By entry nowStage - 1: stage multipliers, then what each step of depth adds.
struct Scaling {
  double stgh, stga, stgd, stgc, dhp, dak, ddf, dca;
};
constexpr Scaling kScaling[12] = {
    {1, 1, 1, 1, 0.8, 0.5, 0.2, 0.1},         // 0
    {1.4, 1.3, 1.1, 1.4, 2, 0.7, 0.2, 0.16},  // 1
    {1.6, 1.4, 1.2, 1.8, 3, 0.8, 0.25, 0.22}, // 2
    {1.8, 1.5, 1.3, 2.4, 4, 1.4, 0.7, 0.3},   // 3
    {2, 1.7, 1.4, 2.8, 10, 1.6, 0.9, 0.5},    // 4
    {2.4, 1.9, 1.6, 3.2, 15, 1.8, 1.2, 0.35}, // 5
    {2.6, 2.1, 1.8, 3.6, 24, 2.1, 1.5, 0.4},  // 6
    {2.8, 2.3, 1.9, 4, 50, 2.3, 1.8, 0.45},   // 7
    {3, 2.5, 2, 4.5, 100, 2.5, 2, 0.5},       // 8
    {3.2, 3, 2.2, 5, 100, 2.5, 2, 0.55},      // 9
    {3.4, 3, 2.2, 5, 100, 2.5, 2, 0.55},      // 10
    {3.6, 3, 2.2, 5, 100, 3.4, 2.8, 0.55},    // 11
};
constexpr std::vector<double> GameRoot::* kScalingFields[8] = {
    &GameRoot::stgh, &GameRoot::stga, &GameRoot::stgd, &GameRoot::stgc,
    &GameRoot::dhp,  &GameRoot::dak,  &GameRoot::ddf,  &GameRoot::dca,
};
constexpr double Scaling::* kScalingColumns[8] = {
    &Scaling::stgh, &Scaling::stga, &Scaling::stgd, &Scaling::stgc,
    &Scaling::dhp,  &Scaling::dak,  &Scaling::ddf,  &Scaling::dca,
};

// Deep into a run: the first k, from 10 down, with stageDepth > k x m.
struct DepthBonus {
  std::int32_t k, hp, attack, defence, coins;
};
constexpr DepthBonus kDepthBonus[] = {
    {10, 160, 60, 30, 6}, {9, 120, 40, 18, 5}, {8, 70, 32, 12, 4}, {7, 60, 28, 10, 3},
    {6, 50, 14, 8, 2},    {5, 40, 12, 6, 1},   {4, 30, 8, 4, 0},   {3, 20, 4, 2, 0},
};

constexpr std::uint32_t kBrates[8] = {GameRoot::brate3, GameRoot::brate4, GameRoot::brate5, GameRoot::brate6,
                                      GameRoot::brate7, GameRoot::brate8, GameRoot::brate9, GameRoot::brate10};
constexpr std::uint32_t GameRoot::* kBashFields[8] = {
    &GameRoot::bash3, &GameRoot::bash4, &GameRoot::bash5, &GameRoot::bash6,
    &GameRoot::bash7, &GameRoot::bash8, &GameRoot::bash9, &GameRoot::bash10,
};

// The stored stage may lie outside the tables: then there is no row.
std::optional<Scaling> scalingAt(const GameRoot& g, std::int64_t entry) {
  Scaling row{};
  for (std::size_t c = 0; c < 8; ++c) {
    auto v = at(g.*kScalingFields[c], entry);
    if (!v) return std::nullopt;
    row.*kScalingColumns[c] = *v;
  }
  return row;
}

void copyUnscaled(GameRoot& g, const Record& r) {
  g.ty_e = r[4];
  g.hard_e = r[5];
  g.fi = r[6];
  g.gy = r[7];
}

}  // namespace

void GameRoot::fillEnemyTables() {
  for (std::size_t i = 0; i < 28; ++i) this->*kEnemyFields[i] = Record(std::begin(kEnemies[i]), std::end(kEnemies[i]));
  for (std::size_t i = 0; i < 9; ++i) this->*kBossFields[i] = Record(std::begin(kBosses[i]), std::end(kBosses[i]));
  for (std::size_t c = 0; c < 8; ++c) {
    std::vector<double>& column = this->*kScalingFields[c];
    column.clear();
    for (const Scaling& row : kScaling) column.push_back(row.*kScalingColumns[c]);
  }
}

void GameRoot::strongly() {
  sTr.assign({0, 0, 0, 0});
  auto m = at(maxPosition, entryOf(nowStage));
  if (!m) return;
  for (const DepthBonus& b : kDepthBonus) {
    if (stageDepth > static_cast<std::int64_t>(b.k) * *m) {
      sTr.assign({b.hp, b.attack, b.defence, b.coins});
      return;
    }
  }
}

namespace stages {

void setUpEnemy(GameRoot& g, std::int32_t number) {
  if (!inside(28, number - 1)) return;
  const Record& r = g.*kEnemyFields[number - 1];
  auto s = scalingAt(g, entryOf(g.nowStage));
  if (!s || r.size() < 8) return;
  g.strongly();
  const double d = g.stageDepth;
  g.mhp_e = toInt(std::ceil(r[0] * s->stgh + g.sTr[0] + d * s->dhp));
  g.at_e = toInt(std::ceil(r[1] * s->stga + g.sTr[1] + d * s->dak));
  g.df_e = toInt(std::ceil(r[2] * s->stgd + g.sTr[2] + d * s->ddf));
  g.cash = toInt(std::ceil(r[3] * s->stgc + g.sTr[3] + d * s->dca));
  g.cP();
  copyUnscaled(g, r);
  g.setBash();
}

}  // namespace stages

#define ZUVO_SET_E(n) \
  void GameRoot::setE##n() { stages::setUpEnemy(*this, n); }
ZUVO_SET_E(1) ZUVO_SET_E(2) ZUVO_SET_E(3) ZUVO_SET_E(4) ZUVO_SET_E(5) ZUVO_SET_E(6) ZUVO_SET_E(7)
ZUVO_SET_E(8) ZUVO_SET_E(9) ZUVO_SET_E(10) ZUVO_SET_E(11) ZUVO_SET_E(12) ZUVO_SET_E(13) ZUVO_SET_E(14)
ZUVO_SET_E(15) ZUVO_SET_E(16) ZUVO_SET_E(17) ZUVO_SET_E(18) ZUVO_SET_E(19) ZUVO_SET_E(20) ZUVO_SET_E(21)
ZUVO_SET_E(22) ZUVO_SET_E(23) ZUVO_SET_E(24) ZUVO_SET_E(25) ZUVO_SET_E(26) ZUVO_SET_E(27) ZUVO_SET_E(28)
#undef ZUVO_SET_E

// Bosses scale by the stage alone and truncate.
void GameRoot::setB() {
  const std::int64_t s = entryOf(nowStage);
  if (!inside(9, s - 1)) return;
  const Record& r = this->*kBossFields[static_cast<std::size_t>(s - 1)];
  auto row = scalingAt(*this, s);
  if (!row || r.size() < 8) return;
  mhp_e = toInt(r[0] * row->stgh);
  at_e = toInt(r[1] * row->stga);
  df_e = toInt(r[2] * row->stgd);
  cash = r[3];
  copyUnscaled(*this, r);
  cP();
  setBash();
  dmgE();
  dmgH();
}

// A box keeps the resistances, the triple-coin flag and the damage values
// of the opponent before it.
namespace {
void setUpBox(GameRoot& g) {
  g.mhp_e = g.at_e = g.df_e = g.cash = 1;
  g.ty_e = 38;
  g.setBash();
}
}  // namespace

void GameRoot::setT1() { setUpBox(*this); }
void GameRoot::setT2() { setUpBox(*this); }
void GameRoot::setT3() { setUpBox(*this); }

void GameRoot::setBash() {
  for (std::size_t i = 0; i < 8; ++i) this->*kBashFields[i] = toUint(std::ceil(static_cast<double>(cash) / kBrates[i]));
}

void GameRoot::hp_e_set() { nhp_e = mhp_e; }

}  // namespace zuvo
