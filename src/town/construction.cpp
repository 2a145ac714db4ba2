// The main carpenter's orders: each building once, paid in the three
// materials, in the order p_car sets; the order panel's texts; the battle
// menu's unlocks; and checkC, which shuts every open town panel at once.
#include "core/checked.h"
#include "town/order_panel.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::ClipRef;

// The dialog the main carpenter's scene holds, and its order panel.
ClipRef dialog(const GameRoot& g) { return g.stage_t.find("ct.ct.ct"); }
ClipRef orderPanel(const GameRoot& g) { return g.stage_t.find("ct.ct.ct.t"); }

struct Order {
  int cost;  // the column of cMt1..cMt3
  void (GameRoot::*levelUp)();
  bool home = false;
};

Price price(const GameRoot& g, int i) { return priceAt(g.cMt1, g.cMt2, g.cMt3, i); }

void placeOrder(GameRoot& g, const Order& o) {
  const Price p = price(g, o.cost);
  if (refuseShort(g, "ct.ct.ct.t", p)) return;
  // One flush for the whole order: a level raised without its payment and
  // p_car would be offered, and paid for, again.
  SaveStore::OneFlush once(g.saveStore(), g);
  (g.*o.levelUp)();
  dialog(g).gotoAndPlay("ok");
  pay(g, p);
  g.saveMt();
  g.p_car = addWrap(g.p_car, 1);
  g.savePcar();
  if (o.home) g.savePtaxi();
  g.setMtAll();
}

void levelUp(GameRoot& g, std::int32_t GameRoot::*level, void (GameRoot::*save)()) {
  g.*level = addWrap(g.*level, 1);
  (g.*save)();
}

void writeCosts(GameRoot& g, int i) { fillOrderPanel(g, orderPanel(g), price(g, i)); }

void unlock(GameRoot& g, int slot, std::int32_t* copy) {
  setAt(g.BtnBt, slot, std::int32_t{1});
  if (copy) *copy = 1;
  g.saveBtnBt();
}

// The panel shuts on its first frame, with nothing of its closing played.
// A carpenter that shows no scene has no panel to shut, and says nothing.
void shut(const GameRoot& g, const char* carpenter) {
  platform::Clip* c = g.stage_t.get();
  for (const char* name : {carpenter, "ct", "ct"}) {
    if (!c) return;
    platform::Clip* next = nullptr;
    for (const auto& kid : c->children()) {
      if (kid->name() == name) next = kid.get();
    }
    c = next;
  }
  if (c) c->gotoAndStop(1);
}

bool flag(const IntList& flags, int slot) { return at(flags, slot, std::int32_t{0}) == 1; }

}  // namespace

void GameRoot::btn_c_shop_h() { placeOrder(*this, {0, &GameRoot::setShop_h_up, true}); }
void GameRoot::btn_c_shop_f() { placeOrder(*this, {1, &GameRoot::setShop_f_up}); }
void GameRoot::btn_c_shop_d() { placeOrder(*this, {2, &GameRoot::setShop_d_up}); }
void GameRoot::btn_c_shop_j() { placeOrder(*this, {3, &GameRoot::setShop_j_up}); }
void GameRoot::btn_c_shop_m() { placeOrder(*this, {4, &GameRoot::setShop_m_up}); }
void GameRoot::btn_c_shop_l() { placeOrder(*this, {5, &GameRoot::setShop_l_up}); }

void GameRoot::setShop_h_up() { levelUp(*this, &GameRoot::h_shopL, &GameRoot::saveh_shopL); }
void GameRoot::setShop_f_up() { levelUp(*this, &GameRoot::f_shopL, &GameRoot::savef_shopL); }
void GameRoot::setShop_d_up() { levelUp(*this, &GameRoot::d_shopL, &GameRoot::saved_shopL); }
void GameRoot::setShop_j_up() { levelUp(*this, &GameRoot::j_shopL, &GameRoot::savej_shopL); }
void GameRoot::setShop_m_up() { levelUp(*this, &GameRoot::m_shopL, &GameRoot::savem_shopL); }
void GameRoot::setShop_l_up() { levelUp(*this, &GameRoot::l_shopL, &GameRoot::savel_shopL); }

void GameRoot::setMtText_f() { writeCosts(*this, 1); }
void GameRoot::setMtText_d() { writeCosts(*this, 2); }
void GameRoot::setMtText_j() { writeCosts(*this, 3); }
void GameRoot::setMtText_m() { writeCosts(*this, 4); }
void GameRoot::setMtText_l() { writeCosts(*this, 5); }

void GameRoot::setBtnBt2() { unlock(*this, 0, &btn_bt2); }
// The battle menu reads the scouter level from BtnBt itself; the copy is kept in step all the same.
void GameRoot::setBtnBt3() { unlock(*this, 1, &btn_bt3); }
void GameRoot::setBtnBt4() { unlock(*this, 2, &btn_bt4); }

void GameRoot::checkC() {
  if (flag(cC, 0) == 1) {
    shut(*this, "ct_d");
    shut(*this, "ct_f");
  }
  if (flag(cC, 1) == 1) shut(*this, "ct_l");
  if (flag(cC, 3) == 1) {
    stage_t.child("fuki").gotoAndStop(1);
  }
  if (flag(cC, 4) == 1) shut(*this, "ct");
}

}  // namespace zuvo
