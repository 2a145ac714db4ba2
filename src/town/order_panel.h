// What every carpenter's order shares: the price in the three materials,
// the panel that shows it against the stock, the refusal and the payment.
#pragma once

#include <string>

#include "core/game_root.h"

namespace zuvo {

struct Price {
  std::int32_t m1 = 0, m2 = 0, m3 = 0;
};

// Column i of three cost tables; a column past a table's end costs nothing of it.
Price priceAt(const IntList& t1, const IntList& t2, const IntList& t3, int i);

// The panel's counts m1..m3 and prices mt1..mt3; a count short of its price in red.
void fillOrderPanel(const GameRoot& g, platform::ClipRef panel, const Price& p);

// An order the stock cannot pay: the no-money sound, the panel's shake and
// each shortage on the material menu, in the order 1, 2, 3. True if refused.
// The panel, at `panelPath` under the town, is looked for only then.
bool refuseShort(GameRoot& g, const std::string& panelPath, const Price& p);

// Takes the price from the stock.
void pay(GameRoot& g, const Price& p);

}  // namespace zuvo
