// The laboratory's last three products: each makes one item owned, whose
// bonus counts toward a command family's power from the next opponent on.
#include <cstddef>

#include "core/checked.h"
#include "core/game_root.h"

namespace zuvo {

namespace {

struct Product {
  std::size_t number;
  std::uint32_t price;
  std::size_t item;
  void (GameRoot::*bonus)();
};

const Product kLateProducts[] = {
    {18, GameRoot::laboProductP18, 13, &GameRoot::setAb5Plus},
    {19, GameRoot::laboProductP19, 14, &GameRoot::setAb6Plus},
    {20, GameRoot::laboProductP20, 15, &GameRoot::setAb7Plus},
};

// The product clip has checked the coins; the blocker holds further taps
// off until the clerk's animation lets them through again.
void buy(GameRoot& g, const Product& p) {
  setAt(g.laboProduct, p.number, 1);
  g.savelaboProduct();
  g.coin = toInt(static_cast<double>(g.coin) - p.price);
  g.setCion();
  g.boundCoin();
  g.stage_t.child("noweat").gotoAndStop("on");
  setAt(g.itemArr, p.item, 1);
  g.saveitemArr();
  (g.*p.bonus)();
  // The earlier item products have saved it true already.
  g.itemOn = true;
}

}  // namespace

void GameRoot::buy_laboProduct_18() { buy(*this, kLateProducts[0]); }
void GameRoot::buy_laboProduct_19() { buy(*this, kLateProducts[1]); }
void GameRoot::buy_laboProduct_20() { buy(*this, kLateProducts[2]); }

}  // namespace zuvo
