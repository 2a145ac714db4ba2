// The bonus totals: what owned items and mansion characters add to the hero,
// each recomputed by its own routine from the item's level and the
// character's bonus. One row per total; the fight, the boxes and the car
// read the results.
#include "growth/bonus_totals.h"

#include <cstddef>
#include <iterator>

#include "core/checked.h"
#include "core/game_root.h"

namespace zuvo {

namespace growth {

std::string bonusText(double value, bool percent) { return "+" + formatNumber(value) + (percent ? "%" : ""); }

}  // namespace growth

namespace {

using G = GameRoot;

// total = (item part) + (character part), or CARMAX less both for the car.
// The item part is level × perLevel + atZero; only the chances and the car
// ask whether the item is owned, the other callers have asked already.
struct Total {
  std::size_t item;
  double perLevel, atZero;
  bool testsOwnership;
  std::size_t character;  // 0: no character adds to it
  bool fromCarMax;
  void (*keep)(GameRoot&, double);
};

template <std::int32_t G::*total, void (G::*power)()>
void booster(GameRoot& g, double v) {
  g.*total = toInt(v);
  (g.*power)();
}

// clang-format off
const Total kAtk  = {0,  G::START_AT, G::START_AT,     false, 0, false, [](G& g, double v) { g.atPlus = toInt(v); }};
const Total kDfe  = {1,  G::START_DF, G::START_DF,     false, 0, false, [](G& g, double v) { g.dfPlus = toInt(v); }};
const Total kBox  = {2,  G::lvbox,    G::START_BOX * 10.0 + G::stb, true, 1, false,
                     [](G& g, double v) { g.boxPlus = toInt(v); g.tBox = g.boxPlus; }};
const Total kCar  = {3,  1,           G::START_CAR,    true,  4, true,  [](G& g, double v) { g.carPlus = toInt(v); }};
const Total kCri  = {4,  G::lvcri,    G::START_CRI * 10.0, true, 6, false,
                     [](G& g, double v) { g.criPlus = toInt(v); g.critical = g.criPlus; g.savecritical(); }};
const Total kCash = {5,  G::lvchash * 10.0, G::START_CASH * 10.0, true, 2, false, [](G& g, double v) { g.cashPlus = v; }};
const Total kGy   = {6,  G::lvgy,     G::START_GY * 10.0 + G::stgy, true, 5, false,
                     [](G& g, double v) { g.gyPlus = toInt(v); g.gyNum = g.gyPlus; g.savegyNum(); }};
const Total kGy2  = {7,  G::lvgy2,    G::START_GY2 * 10.0 + G::stfi, true, 3, false,
                     [](G& g, double v) { g.gy2Plus = toInt(v); g.gy2Num = g.gy2Plus; g.savegy2Num(); }};
// The boosters feed the powers crosswise: punch family k takes booster 2(k-1), kick family k booster 2k-1.
const Total kBoosters[] = {
    {8,  G::START_AB, G::START_AB, false, 0, false, booster<&G::ab0Plus, &G::setAp0>},
    {9,  G::START_AB, G::START_AB, false, 0, false, booster<&G::ab1Plus, &G::setAp4>},
    {10, G::START_AB, G::START_AB, false, 0, false, booster<&G::ab2Plus, &G::setAp1>},
    {11, G::START_AB, G::START_AB, false, 0, false, booster<&G::ab3Plus, &G::setAp5>},
    {12, G::START_AB, G::START_AB, false, 0, false, booster<&G::ab4Plus, &G::setAp2>},
    {13, G::START_AB, G::START_AB, false, 0, false, booster<&G::ab5Plus, &G::setAp6>},
    {14, G::START_AB, G::START_AB, false, 0, false, booster<&G::ab6Plus, &G::setAp3>},
    {15, G::START_AB, G::START_AB, false, 0, false, booster<&G::ab7Plus, &G::setAp7>},
};
// clang-format on

bool owns(const GameRoot& g, std::size_t item) { return at(g.itemArr, item, 0) == 1; }

void compute(GameRoot& g, const Total& t) {
  double part = 0;
  if (!t.testsOwnership || owns(g, t.item)) part += at(g.itemLv, t.item, 0) * t.perLevel + t.atZero;
  if (t.character != 0 && at(g.roomArr, t.character, 0) == 1) part += at(g.charaP, t.character - 1, 0);
  t.keep(g, t.fromCarMax ? g.CARMAX - part : part);
}

// What an item's level-up refreshes, by item; the box and the car wait for
// their next refresh.
void (GameRoot::*const kAfterLevelUp[16])() = {
    &G::setAtPlus,  &G::setDfPlus,  nullptr,        nullptr,        &G::setCriPlus, &G::setCashPlus,
    &G::setGyPlus,  &G::setGy2Plus, &G::setAb0Plus, &G::setAb1Plus, &G::setAb2Plus, &G::setAb3Plus,
    &G::setAb4Plus, &G::setAb5Plus, &G::setAb6Plus, &G::setAb7Plus,
};

}  // namespace

void GameRoot::setAtPlus() { compute(*this, kAtk); }
void GameRoot::setDfPlus() { compute(*this, kDfe); }
void GameRoot::setAb0Plus() { compute(*this, kBoosters[0]); }
void GameRoot::setAb1Plus() { compute(*this, kBoosters[1]); }
void GameRoot::setAb2Plus() { compute(*this, kBoosters[2]); }
void GameRoot::setAb3Plus() { compute(*this, kBoosters[3]); }
void GameRoot::setAb4Plus() { compute(*this, kBoosters[4]); }
void GameRoot::setAb5Plus() { compute(*this, kBoosters[5]); }
void GameRoot::setAb6Plus() { compute(*this, kBoosters[6]); }
void GameRoot::setAb7Plus() { compute(*this, kBoosters[7]); }
void GameRoot::setBoxPlus() { compute(*this, kBox); }
void GameRoot::setCarPlus() { compute(*this, kCar); }
void GameRoot::setCriPlus() { compute(*this, kCri); }
void GameRoot::setCashPlus() { compute(*this, kCash); }
void GameRoot::setGyPlus() { compute(*this, kGy); }
void GameRoot::setGy2Plus() { compute(*this, kGy2); }

void GameRoot::setReCarMax() {
  setCarPlus();
  carReMax = carPlus;
}

void GameRoot::setItemCharaAb() {
  setBoxPlus();
  setCarPlus();
  setCriPlus();
  setCashPlus();
  setGyPlus();
  setGy2Plus();
}

void GameRoot::setItemAb() {
  if (owns(*this, 0)) setAtPlus();
  if (owns(*this, 1)) setDfPlus();
  for (std::size_t b = 0; b < 8; ++b) {
    if (owns(*this, 8 + b)) compute(*this, kBoosters[b]);
  }
}

void GameRoot::setAbLvUP() {
  if (!inside(std::size(kAfterLevelUp), nowItem) || at(itemArr, nowItem, 0) == 0) return;
  if (auto refresh = kAfterLevelUp[static_cast<std::size_t>(nowItem)]) (this->*refresh)();
}

void GameRoot::cP() {
  const std::int32_t d = toInt(services().random.next() * 1000);
  checkCash = d < cashPlus;
}

}  // namespace zuvo
