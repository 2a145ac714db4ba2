// The town, shop and reward tables, filled once at start-up.
#include <array>

#include "core/game_root.h"

namespace zuvo {

namespace {

// Meals: HP healed in per cent of the maximum HP, experience, price
// (meals 4, 8 and 12 in gems, the others in coins).
constexpr std::int32_t kFoods[12][3] = {
    {20, 2, 2},     // 1
    {30, 6, 5},     // 2
    {40, 15, 15},   // 3
    {80, 130, 10},  // 4
    {25, 30, 50},   // 5
    {35, 60, 120},  // 6
    {40, 100, 240}, // 7
    {80, 500, 20},  // 8
    {40, 140, 360}, // 9
    {40, 200, 500}, // 10
    {40, 300, 800}, // 11
    {80, 1200, 30}, // 12
};
constexpr IntList GameRoot::* kFoodFields[12] = {
    &GameRoot::food1, &GameRoot::food2, &GameRoot::food3,  &GameRoot::food4,  &GameRoot::food5,  &GameRoot::food6,
    &GameRoot::food7, &GameRoot::food8, &GameRoot::food9, &GameRoot::food10, &GameRoot::food11, &GameRoot::food12,
};

const std::vector<double> kStaminaPr = {500, 1000, 2500, 4500, 6000, 12000, 24000, 48000, 56000, 78000};

// Special moves in gems: punch 1-4, then kick 1-4.
constexpr std::int32_t kSsP[8] = {100, 120, 150, 200, 100, 120, 150, 200};
constexpr std::int32_t GameRoot::* kSsPFields[8] = {
    &GameRoot::ssP1, &GameRoot::ssP2, &GameRoot::ssP3, &GameRoot::ssP4,
    &GameRoot::ssP5, &GameRoot::ssP6, &GameRoot::ssP7, &GameRoot::ssP8,
};

// Coins paid once per cleared map area 1-12.
const IntList kCitycoin = {300, 400, 600, 700, 800, 1000, 1200, 1400, 1600, 2500, 2000, 1500};

const IntList kItemE = {30, 150, 500, 1200, 5000, 5000};

struct Materials {
  std::int32_t mt1, mt2, mt3;
};

// Construction: home, food shop, dojo, gem shop, mansion, laboratory.
const std::vector<Materials> kBuild = {
    {0, 0, 0}, {36, 12, 4}, {40, 16, 6}, {50, 18, 7}, {60, 22, 8}, {70, 22, 8},
};
// Upgrades, entry k offered at level k + 2.
const std::vector<Materials> kFoodUp = {
    {20, 9, 3},   {60, 30, 10},  {70, 34, 12},   {90, 36, 15},   {100, 60, 24},
    {120, 70, 18}, {240, 140, 20}, {300, 200, 24}, {350, 220, 70}, {600, 300, 100},
};
const std::vector<Materials> kDojoUp = {
    {60, 30, 10}, {70, 34, 12}, {150, 40, 14}, {180, 46, 16}, {200, 50, 18}, {350, 220, 70}, {600, 300, 100},
};
const std::vector<Materials> kLaboUp = {
    {60, 30, 10}, {100, 50, 14}, {350, 220, 70}, {600, 300, 100},
};
// Excavator orders for map areas 1-12, then the robot.
const std::vector<Materials> kMapUp = {
    {20, 12, 4}, {20, 12, 4}, {30, 24, 5}, {40, 32, 6},  {30, 24, 5}, {40, 32, 6},  {90, 72, 11},
    {30, 24, 5}, {40, 32, 6}, {90, 72, 11}, {30, 24, 5}, {20, 12, 4}, {70, 56, 9},
};
// Won when the wrecked car drops to level 7 - k.
const std::vector<Materials> kCarDrop = {
    {16, 6, 2}, {8, 3, 1}, {9, 3, 1}, {9, 3, 1}, {10, 4, 1}, {10, 5, 1}, {12, 6, 2}, {14, 6, 2},
};

const IntList kCashBox = {30, 70, 140};
// Positions per stretch, read at entry nowStage.
const IntList kMaxPosition = {6, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8};

void split(const std::vector<Materials>& rows, IntList& a, IntList& b, IntList& c) {
  a.clear();
  b.clear();
  c.clear();
  for (const Materials& m : rows) {
    a.push_back(m.mt1);
    b.push_back(m.mt2);
    c.push_back(m.mt3);
  }
}

}  // namespace

void GameRoot::fillTables() {
  fillEnemyTables();
  for (std::size_t i = 0; i < 12; ++i) this->*kFoodFields[i] = IntList(std::begin(kFoods[i]), std::end(kFoods[i]));
  StaminaPr = kStaminaPr;
  for (std::size_t i = 0; i < 8; ++i) this->*kSsPFields[i] = kSsP[i];
  citycoin = kCitycoin;
  CARMAX = 25;
  itemE = kItemE;
  split(kBuild, cMt1, cMt2, cMt3);
  split(kFoodUp, foodMt1, foodMt2, foodMt3);
  split(kDojoUp, dojoMt1, dojoMt2, dojoMt3);
  split(kLaboUp, laboMt1, laboMt2, laboMt3);
  split(kMapUp, mapMt1, mapMt2, mapMt3);
  cashBox = kCashBox;
  split(kCarDrop, carMt1, carMt2, carMt3);
  maxPosition = kMaxPosition;
}

}  // namespace zuvo
