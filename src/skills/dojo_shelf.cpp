// The dojo's interior: one shelf of scrolls per level, the hero figure
// beside it and the description of the open scroll. Only one scroll is open
// at a time; makimonoNum holds its slot.
#include <cmath>
#include <string>

#include "core/clip_classes.h"
#include "core/clip_script.h"
#include "skills/command_skills.h"

namespace zuvo {

namespace skills {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

constexpr const char* kInterior = "shop_dojo";
constexpr const char* kHero = "ShopByHero_dojo_604";
constexpr const char* kFigure = "ShopByHero_dojo_hito";
constexpr const char* kDescription = "dojo_comando_607";
constexpr int kLevels = 9, kCharacters = 7;
constexpr int kDescriptionFrames = 33;

ClipRef figure(const GameRoot& g) { return g.stage_t.find("shop.hero.hito"); }

bool isSlot(double n, int slot) { return n == slot; }

std::string sideOf(const SoldCommand& c) { return c.side == P ? "Punch" : "Kick"; }
std::string wordOf(const SoldCommand& c) { return sideOf(c) + " " + std::string(c.word); }

// The command under the side's name on its own line: seven strokes do not
// fit beside it on a rolled scroll.
void writeCommand(Clip& self, const char* part, const SoldCommand& c, bool withSide) {
  Clip* p = self.child(part).get();
  if (!p) return;
  const auto line = [p](const char* field, std::string text) {
    platform::TextField& t = p->text(field);
    t.text = std::move(text);
    t.color = 0x302010;
  };
  if (withSide) line("side", sideOf(c));
  line("word", std::string(c.word));
}

// The description opens under its scroll, but the last slot's would run
// under the hero beside the shelf: it opens to the left.
double descriptionX(const SoldCommand& c) { return c.slot == 4 ? -80 : 0; }

// ---- The scroll: the same timeline for all 31, bound to its row ----------------------------------

// Frames: 1 rolled, 2..6 unrolling, 6 open, 7 "end" .. 11 rolled up, 12 "buy" .. 74 bought, 75 "have".
constexpr int kOpen = 6, kEnd = 7, kRolled = 11, kBuy = 12, kBought = 74, kHave = 75;

void defineScroll(platform::Library& lib, const SoldCommand& c) {
  const std::string parts = std::string(c.scroll) + "_";
  clips::definePicture(lib, parts + "btn1", {Look::Shape::Rect, 0xd8c090, 70, 120, sideOf(c)});
  TimelineBuilder tl(c.scroll);
  tl.frames(kHave);
  tl.label("end", kEnd).label("buy", kBuy).label("have", kHave);
  tl.child("btn1", parts + "btn1", 1, 1);
  tl.child("mg", "d_makimono_mg", 1, kRolled, 0, 130);
  tl.child("com", kDescription, kOpen, kOpen, descriptionX(c), 150);
  tl.child("btn2", "d_makimono_btn2", kOpen, kOpen, 0, 0);
  tl.child("btn3", "d_makimono_btn3", kOpen, kOpen, 0, 100);
  tl.child("bought", "d_makimono_bought", kBuy, kBought, 0, 0);
  tl.child("have", "d_makimono_have", kHave, kHave, 0, 0);
  const SoldCommand* row = &c;
  tl.frame(1, clips::withGame([row](GameRoot& g, Clip& self) {
    const bool isOwned = owned(g, row->side, row->index);
    restRolled(self, isOwned, row->price);
    if (!isOwned) writeCommand(self, "btn1", *row, false);
  }));
  tl.frame(2, clips::withGame([row](GameRoot& g) {
    g.se_play_paper2();
    g.makimonoCheck();
    g.makimonoNum = row->slot;
  }));
  tl.frame(kOpen, [row](Clip& self) {
    self.stop();
    clips::arm(self.child("btn2"), &playHolder);
    clips::arm(self.child("btn3"), clips::withGame([row](GameRoot& g, Clip& b) {
      Clip* s = b.parent();
      if (s) buyOrShort(g, *s, g.coin >= static_cast<double>(row->price), row->buy, &GameRoot::noMoney);
    }));
  });
  tl.frame(kEnd, clips::withGame([row](GameRoot& g) {
    g.se_play_paper2();
    if (isSlot(g.makimonoNum, row->slot)) figure(g).gotoAndPlay("end");
  }));
  tl.frame(kRolled, clips::withGame([row](GameRoot& g, Clip& self) {
    if (isSlot(g.makimonoNum, row->slot)) g.makimonoNum = 0;
    self.gotoAndStop(1);
  }));
  tl.frame(kBuy, clips::withGame([](GameRoot& g) {
    g.se_play_register();
    figure(g).gotoAndPlay("end");
    g.makimonoNum = 0;
  }));
  tl.frame(30, clips::call(&GameRoot::se_play_paper2));
  tl.frame(33, clips::call(&GameRoot::se_play_tojiru));
  tl.frame(kBought, clips::withGame([](GameRoot& g, Clip& self) {
    self.stop();
    figure(g).gotoAndPlay("buy");
  }));
  tl.frame(kHave, [row](Clip& self) {
    self.stop();
    writeCommand(self, "have", *row, true);
  });
  lib.define(tl.build());
}

void defineScrollParts(platform::Library& lib) {
  TimelineBuilder mg("d_makimono_mg");
  mg.look({Look::Shape::Rect, 0xf8f0d8, 70, 18, ""});
  lib.define(mg.build());
  clips::definePicture(lib, "d_makimono_btn2", {Look::Shape::Rect, 0xb09060, 70, 90, "Roll up"});
  clips::definePicture(lib, "d_makimono_btn3", {Look::Shape::Rect, 0xc04030, 70, 26, "Buy"});
  clips::definePicture(lib, "d_makimono_bought", {Look::Shape::Rect, 0xe0c070, 70, 120, "Bought!"});
  clips::definePicture(lib, "d_makimono_have", {Look::Shape::Rect, 0xb0b098, 70, 120, "Learned"});
}

// ---- The description of the open scroll ----------------------------------------------------------

void defineDescription(platform::Library& lib) {
  TimelineBuilder tl(kDescription);
  tl.frames(kDescriptionFrames);
  // Frame 4 stays blank: level 2 has no scroll in slot 3.
  for (const SoldCommand& c : kSoldCommands) {
    const std::string text = std::string(kDescription) + "_" + std::to_string(c.description);
    clips::definePicture(lib, text, {Look::Shape::Rect, 0xf8f0d8, 170, 24, wordOf(c) + " for " + std::to_string(c.price)});
    tl.child("txt", text, c.description, c.description, 0, 0);
    tl.child("sk", c.stripClass, c.description, c.description, 0, 28);
  }
  tl.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    self.stop();
    const double s = g.makimonoNum;
    if (!(s >= 1 && s <= 4) || s != std::floor(s)) return;
    const double frame = 4.0 * (g.d_shopL - 1) + s - 3;
    if (frame >= 2 && frame <= kDescriptionFrames) self.gotoAndStop(static_cast<int>(frame));
  }));
  lib.define(tl.build());
}

// ---- The hero figure: a frame per character, each with its figure hito ----------------------------

// Figure frames: 1 "st", 2 "tap", 14 "re", 20 "lp" (26 loops back), 27 "end" (34 rests), 35 "buy" (74 rests).
void defineHero(platform::Library& lib) {
  TimelineBuilder fig(kFigure);
  fig.look({Look::Shape::Rect, 0x3060a0, 60, 110, "Hero", true}).frames(74);
  fig.label("st", 1).label("tap", 2).label("re", 14).label("lp", 20).label("end", 27).label("buy", 35);
  fig.frame(1, sc::stop());
  fig.frame(26, sc::gotoAndPlay("lp"));
  fig.frame(34, sc::gotoAndStop("st"));
  fig.frame(53, clips::call(&GameRoot::se_play_makimono));
  fig.frame(74, clips::withGame([](GameRoot& g, Clip& self) {
    g.stage_t.child("noweat").gotoAndPlay("off");
    self.gotoAndStop("st");
  }));
  lib.define(fig.build());

  TimelineBuilder hero(kHero);
  hero.frames(kCharacters);
  for (int c = 0; c < kCharacters; ++c) {
    hero.label("st" + std::to_string(c), c + 1);
    hero.child("hito", kFigure, c + 1, c + 1);
  }
  hero.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    self.stop();
    if (g.charaNum >= 1 && g.charaNum < kCharacters) self.gotoAndStop("st" + std::to_string(g.charaNum));
  }));
  lib.define(hero.build());
}

// ---- The interior: frame L holds the shelf of dojo level L --------------------------------------

void defineInterior(platform::Library& lib) {
  TimelineBuilder tl(kInterior);
  // Named in a corner: the open scrolls' cards cover its middle.
  tl.look({Look::Shape::Rect, 0x3a2a4a, 480, 280, ""}).frames(kLevels);
  tl.child("title", "shop_dojo_title", 1, kLevels, 20, 240);
  for (int level = 1; level <= kLevels; ++level) tl.frame(level, sc::stop());
  for (const SoldCommand& c : kSoldCommands) {
    tl.child("m" + std::to_string(c.slot), c.scroll, c.level, c.level, 20 + (c.slot - 1) * 80, 10);
  }
  tl.child("hero", kHero, 2, kLevels, 360, 60);
  tl.child("sp_panel_btn", "sp_panel_btn_646", 2, kLevels, 350, 200);
  lib.define(tl.build());
  clips::definePicture(lib, "shop_dojo_title", {Look::Shape::None, 0, 80, 20, "Dojo"});
}

}  // namespace

}  // namespace skills

void GameRoot::makimonoCheck() {
  const double open = makimonoNum;
  platform::ClipRef hito = skills::figure(*this);
  if (open >= 1 && open <= 4 && open == std::floor(open)) {
    stage_t.child("shop").child("m" + std::to_string(static_cast<int>(open))).gotoAndPlay("end");
    hito.gotoAndPlay("re");
  } else {
    hito.gotoAndPlay("tap");
  }
}

void defineDojo(platform::Library& lib) {
  skills::defineScrollParts(lib);
  for (const skills::SoldCommand& c : skills::kSoldCommands) skills::defineScroll(lib, c);
  skills::defineDescription(lib);
  skills::defineHero(lib);
  skills::defineInterior(lib);
}

}  // namespace zuvo
