// The building upgrades: whether a building's own carpenter waits with an
// offer, and the orders, paid in materials only.
#include "town/upgrades.h"

#include "core/checked.h"
#include "town/order_panel.h"

namespace zuvo {

// Each upgrade carpenter stands at his building's right edge, clear of its sign
// ("Food shop Lv 11" is the widest) and above its way in; the carpenters'
// talks stand just below his feet.
constexpr double kBesideSign = 102, kAboveTalks = 64;

const std::vector<Upgrade>& upgrades() {
  using G = GameRoot;
  static const std::vector<Upgrade> rows = {
      {"ct_d", "shop_carpenterMC_dojo_461", "carpenterMC_d_shopMC2_466", "c_shop_d_btn1", &G::d_shopL,
       &G::setShop_d_up, {&G::dojoMt1, &G::dojoMt2, &G::dojoMt3}, 0, true, 126 + kBesideSign, kAboveTalks,
       "Carpenter: A bigger dojo, for more scrolls?",
       {"carpenters_dojo_shop_463", "carpenters_dojo_shop2_467", "carpenters_dojo_shop3_469",
        "carpenters_dojo_shop4_471", "carpenters_dojo_shop5_473", "carpenters_dojo_shop6_475",
        "carpenters_dojo_shop7_477"},
       {&G::btn_c_shop_d2, &G::btn_c_shop_d3, &G::btn_c_shop_d4, &G::btn_c_shop_d5, &G::btn_c_shop_d6,
        &G::btn_c_shop_d7, &G::btn_c_shop_d8}},
      {"ct_l", "shop_carpenterMC_labo_441", "carpenterMC_l_shop2_455", "c_shop_l_btn1", &G::l_shopL,
       &G::setShop_l_up, {&G::laboMt1, &G::laboMt2, &G::laboMt3}, 1, false, 244 + kBesideSign, kAboveTalks,
       "Carpenter: A bigger laboratory, for new products?",
       {"carpenters_labo_shop_443", "carpenters_labo_shop2_456", "carpenters_labo_shop3_458",
        "carpenters_labo_shop4_460"},
       {&G::btn_c_shop_l2, &G::btn_c_shop_l3, &G::btn_c_shop_l4, &G::btn_c_shop_l5}},
      {"ct_f", "shop_carpenterMC_food_478", "carpenterMC_f_shopMC2", "c_shop_f_btn1", &G::f_shopL,
       &G::setShop_f_up, {&G::foodMt1, &G::foodMt2, &G::foodMt3}, 0, true, 8 + kBesideSign, kAboveTalks,
       "Carpenter: A bigger food shop, for a new drink?",
       {"carpenters_food_shop_480", "carpenters_food_shop2_484", "carpenters_food_shop3_486",
        "carpenters_food_shop4_488", "carpenters_food_shop5_490", "carpenters_food_shop6_492",
        "carpenters_food_shop7_494", "carpenters_food_shop8_496", "carpenters_food_shop9_498",
        "carpenters_food_shop10_500"},
       {&G::btn_c_shop_f2, &G::btn_c_shop_f3, &G::btn_c_shop_f4, &G::btn_c_shop_f5, &G::btn_c_shop_f6,
        &G::btn_c_shop_f7, &G::btn_c_shop_f8, &G::btn_c_shop_f9, &G::btn_c_shop_f10, &G::btn_c_shop_f11}},
  };
  return rows;
}

namespace {

// These values are row numbers of upgrades().
enum Building { kDojo, kLabo, kFood };

// Both ends of the range are included, and only the value 1 counts as owned; the first ware with
// another value ends the scan.
bool owns(const IntList& wares, int from, int to) {
  for (int i = from; i <= to; ++i) {
    if (at(wares, i, std::int32_t{0}) != 1) return false;
  }
  return true;
}

// Everything the building sells at level L is owned.
bool soldOut(const GameRoot& g, Building b, int L) {
  switch (b) {
    case kDojo:
      // Punch scroll 0 comes with the dojo itself: level 2 does not ask for it.
      if (L == 2) return owns(g.allP, 1, 1) && owns(g.allK, 0, 1);
      // Two scrolls of each kind belong to a level: level 3 asks for indices 2 and 3 of both
      // lists, level 8 for 12 and 13. For level 2 the formula would give 0 and 1, which is why the
      // punch scrolls need the case above.
      return owns(g.allP, 2 * L - 4, 2 * L - 3) && owns(g.allK, 2 * L - 4, 2 * L - 3);
    case kLabo:
      // Four products belong to a level: level 2 asks for 1 to 4, level 5 for 13 to 16. Product 0
      // is not asked for at any level.
      return owns(g.laboProduct, 4 * L - 7, 4 * L - 4);
    case kFood:
      // One drink belongs to a level: level 2 asks for entry 0, level 11 for entry 9.
      return owns(g.fStamina, L - 2, L - 2);
  }
  return false;
}

// The sign, or nothing while no town is on screen; asked for quietly, as
// the tests run whenever a sign is made.
platform::Clip* sign(const GameRoot& g, const Upgrade& u) {
  platform::Clip* town = g.stage_t.get();
  if (!town) return nullptr;
  // Only the town's direct children are searched, and the first one with the name is taken.
  for (const auto& kid : town->children()) {
    if (kid->name() == u.sign) return kid.get();
  }
  return nullptr;
}

// Moves the building's sign to its current offer. When there is no offer the sign is left on the
// frame it already shows.
void offer(GameRoot& g, Building b) {
  const Upgrade& u = upgrades()[b];
  platform::Clip* s = sign(g, u);
  const std::int32_t L = g.*u.level;
  const auto offers = static_cast<std::int32_t>(u.dialogs.size());
  // The level is checked before soldOut, whose index formulas hold only from level 2 up. With the
  // dojo's seven offers, level 9 is the first one refused.
  if (!s || L < kFirstUpgrade || L >= kFirstUpgrade + offers || !soldOut(g, b, L)) return;
  // Level 2 shows "lv1", level 3 "lv2", and so on.
  s->gotoAndStop(offerLabel(static_cast<std::size_t>(L - 1)));
}

// A dialog reopened after its building has risen (checkC sends a used one
// back to its carpenter) must not sell the same level twice.
void upgrade(GameRoot& g, Building b, std::int32_t from) {
  const Upgrade& u = upgrades()[b];
  if (g.*u.level != from) return;
  // The cost lists start at the first offer, so an order from level 2 reads entry 0 of each. The
  // price hangs on from, not on the stored level, and so stays the same once levelUp has run.
  const Price p = priceAt(g.*u.costs[0], g.*u.costs[1], g.*u.costs[2], from - kFirstUpgrade);
  const std::string dialog = std::string(u.sign) + ".ct.ct";
  // This has to come before levelUp: a refused order returns with the level and the materials as
  // they were.
  if (refuseShort(g, dialog + ".t", p)) return;
  // The level and the payment reach the device together.
  SaveStore::OneFlush once(g.saveStore(), g);
  (g.*u.levelUp)();
  g.stage_t.find(dialog).gotoAndPlay("ok");
  pay(g, p);
  g.setMtAll();
  // Saving follows pay, so that what is stored is the amount left after the order, and it still
  // falls within the lifetime of once.
  g.saveMt();
}

}  // namespace

void GameRoot::setDojoC() { offer(*this, kDojo); }
void GameRoot::setLaboC() { offer(*this, kLabo); }
void GameRoot::setFoodC() { offer(*this, kFood); }

// The number passed on is the level the order starts from, and it must match the button's place in
// its row's orders: btn_c_shop_d2 stands at index 0 and sells offer 1.
void GameRoot::btn_c_shop_d2() { upgrade(*this, kDojo, 2); }
void GameRoot::btn_c_shop_d3() { upgrade(*this, kDojo, 3); }
void GameRoot::btn_c_shop_d4() { upgrade(*this, kDojo, 4); }
void GameRoot::btn_c_shop_d5() { upgrade(*this, kDojo, 5); }
void GameRoot::btn_c_shop_d6() { upgrade(*this, kDojo, 6); }
void GameRoot::btn_c_shop_d7() { upgrade(*this, kDojo, 7); }
void GameRoot::btn_c_shop_d8() { upgrade(*this, kDojo, 8); }
void GameRoot::btn_c_shop_l2() { upgrade(*this, kLabo, 2); }
void GameRoot::btn_c_shop_l3() { upgrade(*this, kLabo, 3); }
void GameRoot::btn_c_shop_l4() { upgrade(*this, kLabo, 4); }
void GameRoot::btn_c_shop_l5() { upgrade(*this, kLabo, 5); }
void GameRoot::btn_c_shop_f2() { upgrade(*this, kFood, 2); }
void GameRoot::btn_c_shop_f3() { upgrade(*this, kFood, 3); }
void GameRoot::btn_c_shop_f4() { upgrade(*this, kFood, 4); }
void GameRoot::btn_c_shop_f5() { upgrade(*this, kFood, 5); }
void GameRoot::btn_c_shop_f6() { upgrade(*this, kFood, 6); }
void GameRoot::btn_c_shop_f7() { upgrade(*this, kFood, 7); }
void GameRoot::btn_c_shop_f8() { upgrade(*this, kFood, 8); }
void GameRoot::btn_c_shop_f9() { upgrade(*this, kFood, 9); }
void GameRoot::btn_c_shop_f10() { upgrade(*this, kFood, 10); }
void GameRoot::btn_c_shop_f11() { upgrade(*this, kFood, 11); }

}  // namespace zuvo
