// The gem shop: the price board that opens once the packs are priced, its
// wait loop that keeps asking and finally sends the player out, the three
// gem boxes (one open at a time, jemBoxNum names it) and the hero, who
// reacts to an opened box and celebrates a credited pack.
#include <array>
#include <string>

#include "core/clip_classes.h"
#include "core/clip_script.h"

namespace zuvo {

namespace {

using G = GameRoot;
using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

ClipRef shopChild(const GameRoot& g, const char* path) {
  Clip* shop = clips::quietChild(g.stage_t.get(), "shop");
  Clip* found = clips::quietFind(shop, path);
  return found ? found->ref() : ClipRef{};
}

void playHero(GameRoot& g, const char* label) {
  if (ClipRef hero = shopChild(g, "hero.hito")) hero->gotoAndPlay(label);
}

bool priced(const GameRoot& g, int pack) {
  const auto slot = static_cast<std::size_t>(pack - 1);
  return slot < g.priceStringArr.size() && !g.priceStringArr[slot].empty();
}

// The board spans the three boxes: kBoxLeft to the third box's right edge.
constexpr double kBoxLeft = 20, kBoxTop = 66, kBoxStep = 130, kBoxSize = 120, kBoardW = 2 * kBoxStep + kBoxSize;

// ---- The gem boxes: one timeline, bound to its row ---------------------------------------

struct Box {
  int pack;
  const char* className;
  const char* caption;
  int on;          // closed, arms btn2
  int opened;      // open sound, jemBoxCheck, jemBoxNum
  int ownSound;
  void (G::*sound)();
  int open;        // stops open, arms btn and btn3
  void (G::*buy)();
  int closeSound;
  int closed;      // back to "on" after btn3
  int endDone;     // back to "on" after "end"
  int collapse;    // 0 for none
};

// clang-format off
constexpr Box kBoxes[] = {
    // pack class            caption        on opened own sound                   open buy             close closed end collapse
    {1, "jemBox1_832", "100 gems",   3, 7, 13, &G::se_play_jembox1, 23, &G::gemGet10,  28, 40, 59, 0},
    {2, "jemBox2_835", "600 gems",   3, 7, 15, &G::se_play_jembox2, 23, &G::gemGet60,  30, 42, 61, 0},
    {3, "jemBox3_827", "6,000 gems", 2, 5, 14, &G::se_play_jembox3, 25, &G::gemGet600, 34, 37, 59, 9},
};
// clang-format on

constexpr std::array<void (G::*)(), 3> kOpen = {&G::box1Open, &G::box2Open, &G::box3Open};

void defineBox(platform::Library& lib, const Box& b) {
  const std::string parts = b.className;
  clips::definePicture(lib, parts + "_closed", {Look::Shape::Rect, 0x6a3a8a, kBoxSize, kBoxSize, b.caption});
  clips::definePicture(lib, parts + "_buy", {Look::Shape::Rect, 0xc04030, 56, 24, "Buy"});
  clips::definePicture(lib, parts + "_close", {Look::Shape::Rect, 0x807060, 56, 24, "Close"});
  TimelineBuilder tl(b.className);
  tl.look({Look::Shape::Rect, 0x9a5aba, kBoxSize, kBoxSize, b.caption}).frames(b.endDone);
  tl.label("on", b.on).label("st", b.on + 1).label("end", b.closed + 1);
  tl.child("btn2", parts + "_closed", b.on, b.on);
  tl.child("btn", parts + "_buy", b.open, b.open, 2, 92);
  tl.child("btn3", parts + "_close", b.open, b.open, 62, 92);
  const Box* row = &b;
  tl.frame(1, sc::stop());
  tl.frame(b.on, [row](Clip& self) {
    self.stop();
    // An unpriced pack cannot be bought: its box stays shut.
    clips::arm(self.child("btn2"), clips::withGame([row](GameRoot& g) {
      if (priced(g, row->pack)) (g.*kOpen[row->pack - 1])();
    }));
  });
  tl.frame(b.opened, clips::withGame([row](GameRoot& g) {
    g.se_play_jemBoxOpen();
    g.jemBoxCheck();
    g.jemBoxNum = row->pack;
  }));
  if (b.collapse) tl.frame(b.collapse, clips::call(&G::se_play_jemCollapse));
  tl.frame(b.ownSound, clips::call(b.sound));
  tl.frame(b.open, [row](Clip& self) {
    self.stop();
    clips::arm(self.child("btn"), clips::withGame([row](GameRoot& g) { (g.*row->buy)(); }));
    clips::arm(self.child("btn3"), clips::withGame([](GameRoot& g, Clip& button) {
      playHero(g, "st");
      if (Clip* box = button.parent()) box->play();
    }));
  });
  tl.frame(b.closeSound, clips::call(&G::se_play_boxclose));
  tl.frame(b.closed, clips::withGame([row](GameRoot& g, Clip& self) {
    if (g.jemBoxNum == row->pack) g.jemBoxNum = 0;
    self.gotoAndStop("on");
  }));
  // Closed for another box, which has set jemBoxNum already.
  tl.frame(b.endDone, sc::gotoAndStop("on"));
  lib.define(tl.build());
}

// ---- The price board and its wait loop ----------------------------------------------------

constexpr int kBoardOpenSound = 7, kBoardOpen = 15, kTryEvery = 20, kTries = 12, kGiveUp = 260;

void defineBoard(platform::Library& lib) {
  TimelineBuilder loop("シンボル69_824");
  loop.frames(kGiveUp);
  for (int t = 1; t <= kTries; ++t) loop.frame(t * kTryEvery, clips::call(&G::gemOn));
  // A player already on the way out (the town plays on) is not sent again.
  loop.frame(kGiveUp, clips::withGame([](GameRoot& g, Clip& self) {
    self.stop();
    if (g.stage_t && !g.stage_t->playing()) g.stage_t.gotoAndPlay("go_5_end");
  }));
  lib.define(loop.build());

  // The price strip hangs under the board across the boxes, so each price can
  // stand over its own box.
  TimelineBuilder text("btn_storeGem_822_text");
  text.look({Look::Shape::Rect, 0xf0e0a0, kBoardW, 34, ""});
  lib.define(text.build());

  TimelineBuilder board("btn_storeGem_822");
  board.look({Look::Shape::Rect, 0x4a2a5a, kBoardW, 26, "Gem shop"}).frames(kBoardOpen);
  board.child("lp", "シンボル69_824", 1, 1);
  board.child("gemtext", "btn_storeGem_822_text", 2, kBoardOpen, 0, 28);
  board.frame(1, sc::stop());
  board.frame(kBoardOpenSound, clips::call(&G::se_play_gemop));
  board.frame(kBoardOpen, [](Clip& self) {
    self.stop();
    if (Clip* shop = self.parent()) {
      for (const char* box : {"box1", "box2", "box3"}) {
        if (Clip* b = clips::quietChild(shop, box)) b->gotoAndStop("on");
      }
    }
  });
  lib.define(board.build());
}

// ---- The hero in the shop ---------------------------------------------------------------------

// 2 "jem1" (11 rests), 12 "jem2" (25), 26 "jem3" (37), 38 "st", 45 "lp" (61 loops), 70 "buy"
// (90 shows the new count, 121 rests).
constexpr int kJem2 = 12, kJem3 = 26, kSt = 38, kLp = 45, kBuy = 70, kCredit = 90, kBuyDone = 121;

void defineHero(platform::Library& lib) {
  TimelineBuilder fig("_hero_jem0_815");
  fig.look({Look::Shape::Rect, 0x3060a0, 60, 90, "Hero", true}).frames(kBuyDone);
  fig.label("jem1", 2).label("jem2", kJem2).label("jem3", kJem3).label("st", kSt).label("lp", kLp);
  fig.label("buy", kBuy);
  fig.child("buy", "fu_jem_buy_525", kBuy, kBuyDone, 0, -30);
  fig.frame(1, sc::stop());
  for (int rest : {11, 25, 37}) fig.frame(rest, sc::stop());
  fig.frame(61, sc::gotoAndPlay("lp"));
  fig.frame(69, sc::gotoAndStop("st"));
  fig.frame(kBuy, clips::withGame([](GameRoot& g) { g.stage_t.child("noweat").gotoAndPlay("on"); }));
  fig.frame(kCredit, clips::withGame([](GameRoot& g) {
    g.stage_t.child("noweat").gotoAndPlay("off");
    g.se_play_jem();
    g.setJem();
    g.boundJem();
  }));
  fig.frame(kBuyDone, sc::gotoAndStop("st"));
  lib.define(fig.build());

  TimelineBuilder hero("gem_hero");
  hero.child("hito", "_hero_jem0_815", 1, 1);
  lib.define(hero.build());

  // The character of the moment cheers, one 41-frame stretch each, looping.
  constexpr int kCharacters = 7, kStretch = 41;
  TimelineBuilder cheer("fu_jem_buy_525");
  cheer.look({Look::Shape::Circle, 0xf0d040, 40, 24, "+", false}).frames(kCharacters * kStretch + 1);
  cheer.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    if (g.charaNum >= 0 && g.charaNum < kCharacters) {
      self.gotoAndPlay("st" + std::to_string(g.charaNum));
    } else {
      self.stop();
    }
  }));
  for (int k = 0; k < kCharacters; ++k) {
    const std::string label = "st" + std::to_string(k);
    cheer.label(label, kStretch * k + 2);
    cheer.frame(13 + kStretch * k, clips::call(&G::se_play_se12));
    cheer.frame(31 + kStretch * k, clips::call(&G::se_play_se12));
    cheer.frame(kStretch + kStretch * k, sc::gotoAndPlay(label));
  }
  lib.define(cheer.build());
}

// ---- The interior: frame L for shop level L ---------------------------------------------------

void defineInterior(platform::Library& lib) {
  constexpr int kLevels = 2;
  TimelineBuilder tl("shop_gem");
  tl.look({Look::Shape::Rect, 0x4a2a3a, 480, 280, ""}).frames(kLevels);
  for (int level = 1; level <= kLevels; ++level) tl.frame(level, sc::stop());
  tl.child("btngem", "btn_storeGem_822", 1, kLevels, kBoxLeft, 4);
  for (const Box& b : kBoxes) {
    tl.child("box" + std::to_string(b.pack), b.className, 1, kLevels, kBoxLeft + (b.pack - 1) * kBoxStep, kBoxTop);
  }
  tl.child("hero", "gem_hero", 1, kLevels, 410, 150);
  lib.define(tl.build());
}

}  // namespace

void GameRoot::gemOn() {
  netCheck();
  if (!netWork) return;
  if (_isSetup && priceStringArr.size() > 1) {
    if (ClipRef board = shopChild(*this, "btngem")) board->gotoAndPlay(2);
    gemStore();
  } else {
    start();
  }
}

void GameRoot::gemStore() {
  ClipRef text = shopChild(*this, "btngem.gemtext");
  if (!text) return;
  const char* fields[] = {"gem100", "gem600", "gem6000"};
  for (std::size_t i = 0; i < 3; ++i) {
    platform::TextField& price = text->text(fields[i]);
    price.text = i < priceStringArr.size() ? priceStringArr[i] : "";
    price.color = 0x302040;  // dark on the board's light strip
  }
}

void GameRoot::box1Open() {
  if (ClipRef box = shopChild(*this, "box1")) box->gotoAndPlay("st");
  playHero(*this, "jem1");
}
void GameRoot::box2Open() {
  if (ClipRef box = shopChild(*this, "box2")) box->gotoAndPlay("st");
  playHero(*this, "jem2");
}
void GameRoot::box3Open() {
  if (ClipRef box = shopChild(*this, "box3")) box->gotoAndPlay("st");
  playHero(*this, "jem3");
}

void GameRoot::jemBoxCheck() {
  if (jemBoxNum < 1 || jemBoxNum > 3) return;
  if (ClipRef box = shopChild(*this, ("box" + std::to_string(jemBoxNum)).c_str())) box->gotoAndPlay("end");
}

void defineGemShop(platform::Library& lib) {
  for (const Box& b : kBoxes) defineBox(lib, b);
  defineBoard(lib);
  defineHero(lib);
  defineInterior(lib);
}

}  // namespace zuvo
