/*
 * Works out an order's price, shows it against the stock, and refuses or takes it; refuseShort
 * must pass before pay.
 */
#include "town/order_panel.h"

#include <string>

#include "core/checked.h"

namespace zuvo {

namespace {
constexpr std::uint32_t kShort = 0xFF0000;
}  // namespace

Price priceAt(const IntList& t1, const IntList& t2, const IntList& t3, int i) {
  return {at(t1, i, std::int32_t{0}), at(t2, i, std::int32_t{0}), at(t3, i, std::int32_t{0})};
}

void fillOrderPanel(const GameRoot& g, platform::ClipRef panel, const Price& p) {
  platform::Clip* t = panel.get();
  if (!t) return;
  const std::int32_t owned[] = {g.mt1, g.mt2, g.mt3};
  const std::int32_t price[] = {p.m1, p.m2, p.m3};
  for (int m = 0; m < 3; ++m) {
    const std::string n = std::to_string(m + 1);
    // The panel's names run opposite to the code's: its m1 shows the stock g.mt1, its mt1 the
    // price p.m1.
    t->text("m" + n).text = std::to_string(owned[m]);
    t->text("mt" + n).text = std::to_string(price[m]);
    if (owned[m] < price[m]) t->text("m" + n).color = kShort;
  }
}

bool refuseShort(GameRoot& g, const std::string& panelPath, const Price& p) {
  // An exact match is enough: stock 5, 0, 2 against price 5, 0, 3 fails on the third alone, so
  // only noMt3 runs.
  if (g.mt1 >= p.m1 && g.mt2 >= p.m2 && g.mt3 >= p.m3) return false;
  g.se_play_nomoney();
  g.stage_t.find(panelPath).gotoAndPlay("no");
  if (g.mt1 < p.m1) g.noMt1();
  if (g.mt2 < p.m2) g.noMt2();
  if (g.mt3 < p.m3) g.noMt3();
  return true;
}

// Subtracts unchecked, so 3 less 5 would leave -2; nothing is saved or redrawn here.
void pay(GameRoot& g, const Price& p) {
  g.mt1 -= p.m1;
  g.mt2 -= p.m2;
  g.mt3 -= p.m3;
}

}  // namespace zuvo
