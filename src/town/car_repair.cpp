// The car repair: free after enough defeats since the wreck, once in the
// game for coins, or for gems once between two free repairs. The window on
// the smash clip offers the paid ones; a badge in the town shows how far the
// free one has come, and a balloon hints at the wreck.
#include <algorithm>
#include <string>

#include "core/checked.h"
#include "core/clip_script.h"
#include "core/save_store.h"
#include "platform/numbers.h"
#include "town/car_smash_game.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;
using clips::withGame;

constexpr int kWhole = 8;

// The window's offers: the gem offer "st" stops at 38 ("end"), its repair
// "re" 39-52; the coin offer "st2" stops at 89 ("end2"), its repair "re2" 90-103.
constexpr int kGemOpen = 2, kGemRest = 38, kGemRepair = 39, kGemDone = 52;
constexpr int kCoinOpen = 53, kCoinRest = 89, kCoinRepair = 90, kCoinDone = 103;

// A stored level outside the car's levels shows and repairs as a wreck.
bool whole(const GameRoot& g) { return g.carLv >= 1 && g.carLv <= kWhole; }

enum class Offer { None, Gems, Coins };

Offer offer(const GameRoot& g) {
  if (g.j_shopL != 2) return Offer::None;
  if (!g.CheckReCarFast) return Offer::Coins;
  if (!whole(g) && !g.CheckReCar) return Offer::Gems;
  return Offer::None;
}

platform::ClipRef window(const GameRoot& g) { return g.stage_t.find("hero.car.recar"); }

// What both paid repairs do once paid, the window's own "re" aside.
void repair(GameRoot& g, const char* windowLabel) {
  if (!g.cR.empty()) g.cR[0] = 0;
  g.hitC();
  g.stage_t.find("hero.car").gotoAndPlay("re");
  g.stage_t.child("sky").gotoAndPlay("re");
  g.carLv = kWhole;
  g.savecarLv();
  g.setCarHp();
  g.stage_t.find("hero.car.carRank").gotoAndPlay("re");
  window(g).gotoAndPlay(windowLabel);
  g.stage_t.child("bar_c").gotoAndPlay("re");
  g.savecR();
  g.carReNum = 0;
  g.savecarReNum();
}

// ---- The window --------------------------------------------------------------------------------

void definePrice(platform::Library& lib, const char* className, const char* field, std::int32_t price,
                 std::uint32_t colour) {
  TimelineBuilder tl(className);
  tl.look({Look::Shape::None, colour, 180, 16, ""});
  tl.frame(1, [field, price](Clip& self) {
    self.stop();
    self.text(field).text = std::to_string(price);
  });
  lib.define(tl.build());
}

void defineRepairButton(platform::Library& lib, const char* className, const char* button, Look look,
                        void (GameRoot::*buy)()) {
  clips::definePicture(lib, std::string(className) + "_btn", std::move(look));
  TimelineBuilder tl(className);
  tl.child(button, std::string(className) + "_btn", 1, 1);
  tl.frame(1, [button, buy](Clip& self) {
    self.stop();
    // Not on the way out: the window goes with the factory before its repair
    // ends, and the highlight it lit would stay on over the town.
    clips::arm(self.child(button), withGame([buy](GameRoot& g) {
      if (factoryWaits(g)) (g.*buy)();
    }));
  });
  lib.define(tl.build());
}

void defineWindow(platform::Library& lib) {
  definePrice(lib, "jemWText_776", "jemt", GameRoot::wjem, 0xff80c0);
  definePrice(lib, "coinWText_780", "coint", GameRoot::wcoin, 0xffe060);
  defineRepairButton(lib, "reCar_775", "btn", {Look::Shape::Rect, 0xb04080, 120, 30, "Pay gems"}, &GameRoot::reCar);
  defineRepairButton(lib, "reCar2_779", "btn2", {Look::Shape::Rect, 0xb08a20, 120, 30, "Pay coins"},
                     &GameRoot::reCarFast);
  clips::definePicture(lib, "wBtn_774_panel", {Look::Shape::Rect, 0x303040, 180, 96, ""});
  clips::definePicture(lib, "wBtn_774_title", {Look::Shape::None, 0xffffff, 180, 18, "Repair the car now?"});

  TimelineBuilder tl("wBtn_774");
  tl.frames(kCoinDone).frame(1, sc::seq({sc::stop(), clips::show(false)}));
  tl.segment("st", kGemOpen, kGemRest - kGemOpen).at(0, clips::show(true));
  tl.segment("end", kGemRest, 1).at(0, sc::seq({sc::stop(), clips::show(true), call(&GameRoot::wakuJ)}));
  tl.segment("re", kGemRepair, kGemDone - kGemRepair + 1)
      .at(0, call(&GameRoot::wakuJ))
      .at(kGemDone - kGemRepair, sc::seq({call(&GameRoot::wakuOff), sc::gotoAndStop(1)}));
  tl.segment("st2", kCoinOpen, kCoinRest - kCoinOpen).at(0, clips::show(true));
  tl.segment("end2", kCoinRest, 1).at(0, sc::seq({sc::stop(), clips::show(true), call(&GameRoot::wakuG)}));
  tl.segment("re2", kCoinRepair, kCoinDone - kCoinRepair + 1)
      .at(0, call(&GameRoot::wakuG))
      .at(kCoinDone - kCoinRepair, sc::seq({call(&GameRoot::wakuOff), sc::gotoAndStop(1)}));
  // The panel with its price and button, over each offer until its repair ends.
  tl.child("panel", "wBtn_774_panel", kGemOpen, kGemDone).child("title", "wBtn_774_title", kGemOpen, kGemDone, 0, 6);
  tl.child("jemW", "jemWText_776", kGemOpen, kGemDone, 0, 28);
  tl.child("reCar", "reCar_775", kGemOpen, kGemRest, 30, 54);
  tl.child("panel", "wBtn_774_panel", kCoinOpen, kCoinDone).child("title", "wBtn_774_title", kCoinOpen, kCoinDone, 0, 6);
  tl.child("coinW", "coinWText_780", kCoinOpen, kCoinDone, 0, 28);
  tl.child("reCar2", "reCar2_779", kCoinOpen, kCoinRest, 30, 54);
  lib.define(tl.build());
}

// ---- The badge and the hint in the town --------------------------------------------------------------

constexpr double kBadgeBar = 14;
constexpr double kBadgeW = 52, kBadgeH = 24;

void defineBadge(platform::Library& lib) {
  clips::definePicture(lib, "carRepair_343_bar", {Look::Shape::Bar, 0x60d060, kBadgeBar, 4, ""});
  clips::definePicture(lib, "carRepair_343_frame", {Look::Shape::Rect, 0x101014, kBadgeBar + 2, 6, ""});
  // Shown only for a wrecked car: how far its free repair has come. A read-out,
  // not a button: it holds its own taps rather than passing them beneath.
  TimelineBuilder tl("carRepair_343");
  tl.frames(10).look(clips::solid({Look::Shape::Rect, 0x303038, kBadgeW, kBadgeH, "Free repair", false}));
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    g.resetCar();
    // Frame 2 for a whole car, 10 for a wrecked one; a level of no frame shows the wreck.
    self.gotoAndStop(g.carLv >= 0 && g.carLv <= kWhole ? 10 - g.carLv : 10);
  }));
  for (int f = 2; f < 10; ++f) tl.frame(f, sc::seq({sc::stop(), clips::show(false)}));
  tl.frame(10, withGame([](GameRoot& g, Clip& self) {
    self.stop();
    self.visible = true;
    // With no defeats needed the bar is empty at none and full with any.
    const double done = g.carReMax > 0 ? static_cast<double>(g.carReNum) / g.carReMax : g.carReNum > 0 ? 1 : 0;
    if (platform::ClipRef bar = self.child("wbar")) bar->width = std::clamp(done, 0.0, 1.0) * kBadgeBar;
  }));
  constexpr double kBarX = (kBadgeW - kBadgeBar) / 2, kBarY = kBadgeH - 8;
  tl.child("frame", "carRepair_343_frame", 10, 10, kBarX - 1, kBarY - 1)
      .child("wbar", "carRepair_343_bar", 10, 10, kBarX, kBarY);
  lib.define(tl.build());
}

// What the hint says: where the wreck is mended and what that costs.
void writeHint(const GameRoot& g, Clip& text) {
  const std::int64_t left = std::max<std::int64_t>(0, std::int64_t{g.carReMax} - g.carReNum);
  const std::string when = left > 0 ? "after " + std::to_string(left) + " more foes beaten" : "at the next visit";
  std::string paid;
  switch (offer(g)) {
    case Offer::Coins: paid = std::to_string(GameRoot::wcoin) + " coins"; break;
    case Offer::Gems: paid = std::to_string(GameRoot::wjem) + " gems"; break;
    case Offer::None: break;
  }
  constexpr std::uint32_t kInk = 0x3a2a10;
  text.text("a") = {paid.empty() ? "Car wrecked! Repaired for free" : "Car wrecked! Factory repair: " + paid, kInk};
  text.text("b") = {paid.empty() ? when : "or free " + when, kInk};
}

// Frames 1-25 the quiet loop; "lp" 26-31 the hint while the car is wrecked
// and its line unheard; "st" 32-56 the balloon's bounce, back to "lp".
constexpr int kHintLoop = 26, kHintBounce = 32, kHintEnd = 56;
constexpr double kHintW = 176, kHintH = 24;

void defineHint(platform::Library& lib) {
  clips::definePicture(lib, "fukidashi_tu2_425_text",
                       clips::solid({Look::Shape::Rect, 0xfff4d0, kHintW, kHintH, ""}));
  TimelineBuilder tl("fukidashi_tu2_425");
  tl.frames(kHintEnd);
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    if (g.carLv == 0) self.gotoAndPlay("lp");
  }));
  tl.frame(kHintLoop - 1, sc::gotoAndPlay(1));
  tl.segment("lp", kHintLoop, kHintBounce - kHintLoop).at(kHintBounce - kHintLoop - 1, withGame([](GameRoot& g, Clip& self) {
    self.gotoAndPlay(g.carLv == 0 && !g.fuki_tu ? "lp" : "st");
  }));
  tl.segment("st", kHintBounce, kHintEnd - kHintBounce + 1).at(kHintEnd - kHintBounce, sc::gotoAndPlay("lp"));
  tl.frame(kHintLoop, withGame([](GameRoot& g, Clip& self) {
    if (platform::ClipRef text = self.child("text")) writeHint(g, *text.get());
  }));
  tl.child("text", "fukidashi_tu2_425_text", kHintLoop, kHintEnd);
  // The bounce lifts the balloon a little and lets it down again.
  for (int f = kHintBounce + 1; f < kHintEnd; ++f) {
    const int step = f - kHintBounce;
    const double lift = step < 12 ? step * 0.5 : (24 - step) * 0.5;
    tl.frame(f, [lift](Clip& self) {
      if (platform::ClipRef text = self.child("text")) text->y = -std::max(lift, 0.0);
    });
  }
  lib.define(tl.build());
}

}  // namespace

void defineCarRepairClips(platform::Library& lib) {
  defineWindow(lib);
  defineBadge(lib);
  defineHint(lib);
}

// ---- The routines ----------------------------------------------------------------------------------------

void GameRoot::countCarReNum() {
  if (carLv != 0) return;
  carReNum = addWrap(carReNum, 1);
  savecarReNum();
}

void GameRoot::reCar_false() {
  if (!CheckReCar) return;
  CheckReCar = false;
  saveCheckReCar();
}

void GameRoot::reCar_true() {
  CheckReCar = true;
  saveCheckReCar();
}

void GameRoot::reCarIn() {
  switch (offer(*this)) {
    case Offer::Coins: window(*this).gotoAndPlay("st2"); break;
    case Offer::Gems: window(*this).gotoAndPlay("st"); break;
    case Offer::None: break;
  }
}

void GameRoot::reCarEndIn() {
  switch (offer(*this)) {
    case Offer::Coins: window(*this).gotoAndStop("end2"); break;
    case Offer::Gems: window(*this).gotoAndStop("end"); break;
    case Offer::None: break;
  }
}

// A whole car takes no repair: a second tap would pay twice.
void GameRoot::reCar() {
  if (whole(*this)) return;
  if (jem < wjem) {
    noJem();
    return;
  }
  SaveStore::OneFlush together(saveStore(), *this);
  reCar_true();
  jem -= wjem;
  setJem();
  boundJem();
  se_play_register();
  repair(*this, "re");
}

void GameRoot::reCarFast() {
  if (whole(*this)) return;
  if (coin < wcoin) {
    noMoney();
    return;
  }
  // The coin repair is offered once in the game: its flag, the price and the
  // whole car reach the device together.
  SaveStore::OneFlush together(saveStore(), *this);
  reCar_true();
  CheckReCarFast = true;
  saveCheckReCarFast();
  coin -= wcoin;
  setCion();
  boundCoin();
  se_play_register();
  repair(*this, "re2");
}

}  // namespace zuvo
