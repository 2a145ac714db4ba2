// The laboratory: twenty products, four on the shelf of each level, each
// bought once for coins and granting an item, the third movie or the next
// scouter level. The room holds the four machines of its level and the hero,
// who reacts to opening, switching, closing and buying; makimonoNum holds the
// slot of the one open machine, as on the dojo's shelf.
#include <cmath>
#include <string>

#include "core/checked.h"
#include "core/clip_classes.h"
#include "core/clip_script.h"
#include "core/save_store.h"
#include "growth/bonus_totals.h"
#include "growth/items.h"
#include "skills/command_skills.h"

namespace zuvo {

namespace {

using G = GameRoot;
using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

// Decides what grant() writes. EquippedItem also makes the item the current one in nowItem, Item
// only marks it in itemArr, Movie sets one flag and ignores Product::what, and Scouter stores the
// level in entry 1 of BtnBt.
enum class Grant { EquippedItem, Item, Movie, Scouter };

// What the effect panel writes for a product, "+" and the value of its item
// at level 0; none where the panel's text is drawn.
struct Panel {
  // Null marks a product with no number to show, and definePanel() then places a picture instead
  // of writing text. It is a function because product 6 reads sCar from the game when its panel
  // opens, while the other values are constants.
  double (*value)(const GameRoot&);
  bool percent;
};

struct Product {
  // Counts from 1 and must equal the row's position plus one: the buy routines pick their row as
  // kProducts[n - 1], while levels, slots, panel frames and picture frames are all worked out from
  // this number.
  int number;
  std::uint32_t price;
  const char* machine;
  void (G::*buy)();
  Grant grant;
  std::int32_t what;  // the item, or the scouter level
  // Run after the item has been stored. It may be null for Grant::Item, as for products 5 and 6,
  // but an EquippedItem row must have one, because grant() calls it there without a test.
  void (G::*refresh)();
  Panel panel;
  const char* name;  // what the machine and its picture read
};

constexpr Panel kDrawn = {nullptr, false};
// The value is a template argument, so the lambda captures nothing and can convert to the plain
// function pointer that Panel holds.
template <std::uint32_t v>
constexpr Panel plain = {[](const G&) { return double{v}; }, false};
template <std::uint32_t v>
constexpr Panel percent = {[](const G&) { return double{v}; }, true};

// clang-format off
const Product kProducts[] = {
    {1,  G::laboProductP1,  "labo_p_MC_682",   &G::buy_laboProduct_1,  Grant::EquippedItem, 0,  &G::setAtPlus,   plain<G::START_AT>, "Atk item"},
    {2,  G::laboProductP2,  "labo_p_MC2_683",  &G::buy_laboProduct_2,  Grant::Movie,        0,  nullptr,         kDrawn, "Movie 3"},
    {3,  G::laboProductP3,  "labo_p_MC3_677",  &G::buy_laboProduct_3,  Grant::EquippedItem, 1,  &G::setDfPlus,   plain<G::START_DF>, "Dfe item"},
    {4,  G::laboProductP4,  "labo_p_MC4_681",  &G::buy_laboProduct_4,  Grant::Scouter,      2,  nullptr,         kDrawn, "Scouter Lv 2"},
    {5,  G::laboProductP5,  "labo_p_MC5_704",  &G::buy_laboProduct_5,  Grant::Item,         2,  nullptr,         percent<G::START_BOX>, "Box item"},
    {6,  G::laboProductP6,  "labo_p_MC6_705",  &G::buy_laboProduct_6,  Grant::Item,         3,  nullptr,         {[](const G& g) { return static_cast<double>(g.sCar); }, true}, "Car item"},
    {7,  G::laboProductP7,  "labo_p_MC7_702",  &G::buy_laboProduct_7,  Grant::Item,         4,  &G::setCriPlus,  percent<G::START_CRI>, "Critical item"},
    {8,  G::laboProductP8,  "labo_p_MC8_703",  &G::buy_laboProduct_8,  Grant::Scouter,      3,  nullptr,         kDrawn, "Scouter Lv 3"},
    {9,  G::laboProductP9,  "labo_p_MC9_708",  &G::buy_laboProduct_9,  Grant::Item,         5,  &G::setCashPlus, percent<G::START_CASH>, "Gold item"},
    {10, G::laboProductP10, "labo_p_MC10_709", &G::buy_laboProduct_10, Grant::Item,         6,  &G::setGyPlus,   percent<G::START_GY>, "Dizzy item"},
    {11, G::laboProductP11, "labo_p_MC11_706", &G::buy_laboProduct_11, Grant::Item,         7,  &G::setGy2Plus,  percent<G::START_GY2>, "Fever item"},
    {12, G::laboProductP12, "labo_p_MC12_707", &G::buy_laboProduct_12, Grant::Scouter,      4,  nullptr,         kDrawn, "Scouter Lv 4"},
    {13, G::laboProductP13, "labo_p_MC13_711", &G::buy_laboProduct_13, Grant::Item,         8,  &G::setAb0Plus,  plain<G::START_AB>, "Sp1 item"},
    {14, G::laboProductP14, "labo_p_MC14_713", &G::buy_laboProduct_14, Grant::Item,         9,  &G::setAb1Plus,  plain<G::START_AB>, "Sk1 item"},
    {15, G::laboProductP15, "labo_p_MC15_710", &G::buy_laboProduct_15, Grant::Item,         10, &G::setAb2Plus,  plain<G::START_AB>, "Sp2 item"},
    {16, G::laboProductP16, "labo_p_MC16_712", &G::buy_laboProduct_16, Grant::Item,         11, &G::setAb3Plus,  plain<G::START_AB>, "Sk2 item"},
    {17, G::laboProductP17, "labo_p_MC17_715", &G::buy_laboProduct_17, Grant::Item,         12, &G::setAb4Plus,  plain<G::START_AB>, "Sp3 item"},
    {18, G::laboProductP18, "labo_p_MC18_717", &G::buy_laboProduct_18, Grant::Item,         13, &G::setAb5Plus,  plain<G::START_AB>, "Sk3 item"},
    {19, G::laboProductP19, "labo_p_MC19_714", &G::buy_laboProduct_19, Grant::Item,         14, &G::setAb6Plus,  plain<G::START_AB>, "Sp4 item"},
    {20, G::laboProductP20, "labo_p_MC20_716", &G::buy_laboProduct_20, Grant::Item,         15, &G::setAb7Plus,  plain<G::START_AB>, "Sk4 item"},
};
// clang-format on

constexpr int kProductCount = 20, kLevels = 6;

// Levels start at 2 because the first level has no machines. Product 7 gives 6 / 4 + 2 = level 3
// and slot 6 % 4 + 1 = 3; product 20 gives level 6, slot 4.
int levelOf(const Product& p) { return (p.number - 1) / 4 + 2; }
int slotOf(const Product& p) { return (p.number - 1) % 4 + 1; }
// Entries are indexed by the product number itself, not by the row, and only the exact value 1
// counts as sold.
bool owned(const GameRoot& g, const Product& p) { return at(g.laboProduct, p.number, 0) == 1; }

// Looked up anew at each use, since the room may have been replaced in between. In a room without
// a hero the reference is empty, and a go-to on it does nothing.
ClipRef figure(const GameRoot& g) { return g.stage_t.find("shop.hero.hito"); }

void grant(GameRoot& g, const Product& p) {
  switch (p.grant) {
    // The item, nowItem and itemOn are all in place before refresh and setItemExp run, so both can
    // already see the purchase.
    case Grant::EquippedItem:
      setAt(g.itemArr, p.what, 1);
      g.saveitemArr();
      g.nowItem = p.what;
      g.savenowItem();
      g.itemOn = true;
      g.saveitemOn();
      (g.*p.refresh)();
      g.setItemExp();
      break;
    case Grant::Item:
      setAt(g.itemArr, p.what, 1);
      g.saveitemArr();
      if (p.refresh) (g.*p.refresh)();
      // Saved true already by the first item products, which come before any other.
      g.itemOn = true;
      break;
    case Grant::Movie:
      g.itemDvd = true;
      g.saveitemDvd();
      break;
    case Grant::Scouter:
      setAt(g.BtnBt, 1, p.what);
      g.saveBtnBt();
      break;
  }
}

// The machine has checked the coins. The blocker holds every tap off until
// the hero's purchase reaction ends.
void buy(GameRoot& g, const Product& p) {
  // Leaves before the flush is opened, so a second call for a sold product takes no coins and
  // saves nothing.
  if (owned(g, p)) return;
  // A product saved as sold is never offered again: what it grants reaches
  // the device with it, or neither does.
  SaveStore::OneFlush together(g.saveStore(), g);
  setAt(g.laboProduct, p.number, 1);
  g.savelaboProduct();
  // Worked in double, so the unsigned price does not pull the coin count into unsigned integer
  // arithmetic.
  g.coin = toInt(static_cast<double>(g.coin) - p.price);
  g.setCion();
  g.boundCoin();
  g.stage_t.child("noweat").gotoAndStop("on");
  // Must stay inside the scope of `together`, which lasts to the end of this function; the saves
  // made in here belong to the same flush as the sold mark.
  grant(g, p);
}

// ---- The machine: the same timeline for all twenty, bound to its row ---------------------------

// 1 shut or starting, 5 steam, 17 "st" waiting, 18 opening, 29 open, 30 "end" .. 41 closed again,
// 42 "buy" .. 66 shut.
constexpr int kSteam = 5, kWaiting = 17, kOpening = 18, kShown = 19, kOpen = 29, kEnd = 30, kEndSound = 33,
              kClosed = 41, kBuy = 42, kBuySound = 47, kShutSound = 53, kShut = 66;
constexpr double kMachineW = 100, kMachineH = 150;

// Exact comparison: 0, the value for no open machine, matches no slot, and neither does a
// fraction.
bool isSlot(double n, int slot) { return n == slot; }

void playParent(Clip& button) {
  // play() only sets the machine running again; it leaves the stopped frame when it next advances.
  // A button already taken off the stage has no parent, and its tap is dropped.
  if (Clip* m = button.parent()) m->play();
}

void defineMachine(platform::Library& lib, const Product& p) {
  const std::string parts = std::string(p.machine) + "_";
  clips::definePicture(lib, parts + "name", {Look::Shape::Rect, 0xd0e0f0, kMachineW, 20, p.name});
  TimelineBuilder tl(p.machine);
  tl.look({Look::Shape::Rect, 0x40607a, kMachineW, kMachineH, ""}).frames(kShut);
  tl.label("st", kWaiting).label("end", kEnd).label("buy", kBuy);
  tl.child("name", parts + "name", 1, kShut);
  tl.child("lp", "labo_lp", 1, kShut, 0, kMachineH - 20);
  tl.child("shut", "labo_shut", 1, 1, 0, 24);
  // The second placement under the name "shut"; the first covers frame 1 only. The spans never
  // overlap, so child("shut") has one answer on each frame where the clip stands.
  tl.child("shut", "labo_shut", kShutSound + 1, kShut, 0, 24);
  tl.child("btn1", "labo_btn1", kWaiting, kWaiting, 0, 24);
  // Starts one frame after kOpening on purpose. Children are made before their frame's own script
  // runs, so a panel placed on frame 18 would read makimonoNum before that frame had set it.
  tl.child("item", "labo_item_695", kShown, kOpen, 5, 24);
  tl.child("com", "labo_comando_shop_687", kShown, kOpen, 5, 76);
  tl.child("btn2", "labo_btn2", kOpen, kOpen, 2, 102);
  tl.child("btn3", "labo_btn3", kOpen, kOpen, 50, 102);
  // The scripts keep this pointer for as long as the timeline exists, so p has to be a row of the
  // static table and never a temporary.
  const Product* row = &p;
  tl.frame(1, clips::withGame([row](GameRoot& g, Clip& self) {
    platform::TextField& price = self.child("lp")->text("price");
    price.text = std::to_string(row->price);
    price.color = 0x302010;
    const bool shut = owned(g, *row);
    self.child("shut")->visible = shut;
    // A sold machine rests here for good: its "Look" button is placed only on frame 17, so nothing
    // on it can be tapped. An unsold one plays on to steam and then waits.
    if (shut) self.stop();
  }));
  tl.frame(kSteam, clips::call(&G::se_play_steam));
  tl.frame(kWaiting, [row](Clip& self) {
    self.stop();
    // Armed on each arrival at frame 17, because the button is a new clip every time the machine
    // closes and returns to "st". nowLboItem is set before the machine moves, as the product's
    // picture reads it on frame 19.
    clips::arm(self.child("btn1"), clips::withGame([row](GameRoot& g, Clip& b) {
      g.nowLboItem = row->number;
      playParent(b);
    }));
  });
  tl.frame(kOpening, clips::withGame([row](GameRoot& g) {
    // Called while makimonoNum still names the machine that was open before; the next line
    // overwrites that slot with this one.
    g.makimonoCheck();
    g.makimonoNum = slotOf(*row);
    g.se_play_machine();
  }));
  tl.frame(kOpen, [row](Clip& self) {
    self.stop();
    // Closing is just playing on: the frame after 29 is "end", whose scripts run the rest.
    clips::arm(self.child("btn2"), playParent);
    clips::arm(self.child("btn3"), clips::withGame([row](GameRoot& g, Clip& b) {
      Clip* m = b.parent();
      if (m) skills::buyOrShort(g, *m, g.coin >= static_cast<double>(row->price), row->buy, &G::noMoney);
    }));
  });
  // A machine closed because another opened leaves the hero and the slot to the new one.
  tl.frame(kEnd, clips::withGame([row](GameRoot& g) {
    if (isSlot(g.makimonoNum, slotOf(*row))) figure(g).gotoAndPlay("end");
  }));
  tl.frame(kEndSound, clips::call(&G::se_play_machine));
  tl.frame(kClosed, clips::withGame([row](GameRoot& g, Clip& self) {
    // By now another machine may have taken the slot. If slot 1 is closing while makimonoNum is
    // already 2, the test fails and the newer machine keeps its mark.
    if (isSlot(g.makimonoNum, slotOf(*row))) g.makimonoNum = 0;
    self.gotoAndStop("st");
  }));
  tl.frame(kBuy, clips::withGame([](GameRoot& g) {
    g.se_play_register();
    // The hero needs 7 steps from "end" to rest, frames 27 to 34, and the machine needs 24 from
    // here to frame 66, so the hero is back at "st" when "buy" is sent to him.
    figure(g).gotoAndPlay("end");
    g.makimonoNum = 0;
  }));
  tl.frame(kBuySound, clips::call(&G::se_play_machine));
  tl.frame(kShutSound, clips::call(&G::se_play_close));
  tl.frame(kShut, clips::withGame([](GameRoot& g, Clip& self) {
    self.stop();
    figure(g).gotoAndPlay("buy");
  }));
  lib.define(tl.build());
}

void defineMachineParts(platform::Library& lib) {
  TimelineBuilder lp("labo_lp");
  lp.look({Look::Shape::Rect, 0xf0e0a0, kMachineW, 20, ""});
  lib.define(lp.build());
  clips::definePicture(lib, "labo_shut", {Look::Shape::Rect, 0x505860, kMachineW, 100, "Sold"});
  clips::definePicture(lib, "labo_btn1", {Look::Shape::Rect, 0x6080a0, kMachineW, 100, "Look"});
  clips::definePicture(lib, "labo_btn2", {Look::Shape::Rect, 0x807060, 46, 24, "Close"});
  clips::definePicture(lib, "labo_btn3", {Look::Shape::Rect, 0xc04030, 48, 24, "Buy"});
}

// ---- What an open machine shows: the effect panel and the product's picture --------------------

constexpr int kPanelFrames = kProductCount + 1;

void definePanel(platform::Library& lib) {
  TimelineBuilder tl("labo_comando_shop_687");
  tl.look({Look::Shape::Rect, 0x203040, 90, 24, ""}).frames(kPanelFrames);
  tl.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    self.stop();
    const double s = g.makimonoNum;
    // Written as a negated range so that NaN, which fails both comparisons, is turned away too.
    // The panel then stays on frame 1 without a text.
    if (!(s >= 1 && s <= 4) || s != std::floor(s)) return;
    // Frame 1 is the chooser, so product N sits on frame N + 1. Level 2, slot 1 gives 4 - 3 + 1 =
    // 2, product 1; level 6, slot 4 gives 20 - 3 + 4 = 21, product 20.
    const double frame = 4.0 * (g.l_shopL - 1) - 3 + s;
    if (frame >= 2 && frame <= kPanelFrames) self.gotoAndStop(static_cast<int>(frame));
  }));
  for (const Product& p : kProducts) {
    const int frame = p.number + 1;
    if (!p.panel.value) {
      // The class name carries the frame, not the product number: product 2 is drawn by
      // "labo_comando_shop_3".
      const std::string drawn = "labo_comando_shop_" + std::to_string(frame);
      clips::definePicture(lib, drawn, {Look::Shape::Rect, 0x203040, 90, 24, p.name});
      tl.child("txt", drawn, frame, frame).frame(frame, sc::stop());
      continue;
    }
    const Panel panel = p.panel;
    tl.frame(frame, clips::withGame([panel](GameRoot& g, Clip& self) {
      self.stop();
      self.text("t").text = growth::bonusText(panel.value(g), panel.percent);
    }));
  }
  lib.define(tl.build());
}

// Frame N is product N's picture.
void definePicture(platform::Library& lib) {
  TimelineBuilder tl("labo_item_695");
  tl.frames(kProductCount);
  for (const Product& p : kProducts) {
    const std::string pic = "labo_item_695_" + std::to_string(p.number);
    clips::definePicture(lib, pic, {Look::Shape::Circle, 0xe0c060, 90, 48, p.name});
    tl.child("pic", pic, p.number, p.number);
    // Frame 1 is left out because it gets the chooser script below, and the builder throws on a
    // second script for one frame.
    if (p.number > 1) tl.frame(p.number, sc::stop());
  }
  tl.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    self.stop();
    const double n = g.nowLboItem;
    // Product 1 needs no jump, since its picture is already on frame 1; a number out of range or
    // with a fraction also leaves that picture showing.
    if (n >= 2 && n <= kProductCount && n == std::floor(n)) self.gotoAndStop(static_cast<int>(n));
  }));
  lib.define(tl.build());
}

// ---- The hero in the room -------------------------------------------------------------------------

// 1 "st", 2 "tap", 14 "re", 20 "lp" (26 loops back), 27 "end" (34 rests), 35 "buy" (73 frees the taps).
void defineHero(platform::Library& lib) {
  TimelineBuilder fig("_hero_labo0_685");
  fig.look({Look::Shape::Rect, 0x3060a0, 60, 90, "Hero", true}).frames(73);
  fig.label("st", 1).label("tap", 2).label("re", 14).label("lp", 20).label("end", 27).label("buy", 35);
  fig.frame(1, sc::stop());
  // The jump happens as soon as frame 26 is reached, so the loop shows the six frames 20 to 25.
  // Nothing stops "tap" or "re", which run on into it.
  fig.frame(26, sc::gotoAndPlay("lp"));
  fig.frame(34, sc::gotoAndStop("st"));
  fig.frame(35, clips::withGame([](GameRoot& g) { g.stage_t.child("noweat").gotoAndPlay("on"); }));
  fig.frame(52, clips::call(&G::se_play_itemget));
  fig.frame(73, clips::withGame([](GameRoot& g, Clip& self) {
    // Releases the blocker that buy() put on and frame 35 played again; until the hero gets here,
    // it stays.
    g.stage_t.child("noweat").gotoAndPlay("off");
    self.gotoAndStop("st");
  }));
  lib.define(fig.build());

  TimelineBuilder hero("labo_hero");
  // The extra layer gives the hero the path "shop.hero.hito" that figure() looks up.
  hero.child("hito", "_hero_labo0_685", 1, 1);
  lib.define(hero.build());
}

// ---- The room: frame L holds the machines of laboratory level L ---------------------------------

void defineRoom(platform::Library& lib) {
  TimelineBuilder tl("shop_labo");
  tl.look({Look::Shape::Rect, 0x2a3a4a, 480, 280, ""}).frames(kLevels);
  for (int level = 1; level <= kLevels; ++level) tl.frame(level, sc::stop());
  for (const Product& p : kProducts) {
    // Each machine stands on the single frame of its level, so m1 to m4 are unique there. Slots
    // start at x 12, 120, 228 and 336, leaving 8 between machines 100 wide.
    tl.child("m" + std::to_string(slotOf(p)), p.machine, levelOf(p), levelOf(p), 12 + (slotOf(p) - 1) * 108, 20);
  }
  // One span over levels 2 to 6, so a change between those levels replaces the machines but keeps
  // the same hero clip.
  tl.child("hero", "labo_hero", 2, kLevels, 210, 180);
  lib.define(tl.build());
}

}  // namespace

// n has to be a literal, as it is pasted into the routine's name, and it also picks the row.
// Reordering kProducts would make a routine sell another product.
#define ZUVO_LABO_BUY(n) \
  void GameRoot::buy_laboProduct_##n() { buy(*this, kProducts[n - 1]); }
ZUVO_LABO_BUY(1) ZUVO_LABO_BUY(2) ZUVO_LABO_BUY(3) ZUVO_LABO_BUY(4) ZUVO_LABO_BUY(5)
ZUVO_LABO_BUY(6) ZUVO_LABO_BUY(7) ZUVO_LABO_BUY(8) ZUVO_LABO_BUY(9) ZUVO_LABO_BUY(10)
ZUVO_LABO_BUY(11) ZUVO_LABO_BUY(12) ZUVO_LABO_BUY(13) ZUVO_LABO_BUY(14) ZUVO_LABO_BUY(15)
ZUVO_LABO_BUY(16) ZUVO_LABO_BUY(17) ZUVO_LABO_BUY(18) ZUVO_LABO_BUY(19) ZUVO_LABO_BUY(20)
#undef ZUVO_LABO_BUY

void defineLaboratory(platform::Library& lib) {
  defineMachineParts(lib);
  for (const Product& p : kProducts) defineMachine(lib, p);
  definePanel(lib);
  definePicture(lib);
  defineHero(lib);
  defineRoom(lib);
}

}  // namespace zuvo
