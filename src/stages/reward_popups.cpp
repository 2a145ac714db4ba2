// The reward pop-ups: the coin drop of a beaten opponent or an opened box,
// and the medicine boxes. While one runs, a confirmed exit waits for its end.
#include "core/clip_script.h"
#include "stages/opponents.h"
#include "stages/stage_run_clips.h"
#include "stages/travel_clips.h"

namespace zuvo::stages {

namespace {

using platform::Clip;
using platform::Script;
using platform::TimelineBuilder;

const Script pay = clips::call(&GameRoot::add_coin_n);
const Script dropSound = clips::call(&GameRoot::se_play_coindrop);
const Script getSound = clips::call(&GameRoot::se_play_coinget);
const Script cardboard = clips::call(&GameRoot::se_play_cardboard);
const Script showCoins = clips::withGame([](GameRoot& g) {
  g.setCion();
  g.boundCoin();
});

// The exit the player confirmed while the pop-up ran, the taxi first.
void deferredTrip(GameRoot& g) {
  if (g.taxitap) {
    g.taxitap = false;
    g.noget = false;
    leaveByTaxi(g);
  } else if (g.heritap) {
    g.heritap = false;
    g.noget = false;
    leaveByHelicopter(g);
  }
}

Script end() {
  return [](Clip& self) {
    self.stop();
    if (GameRoot* g = clips::gameOf(self)) {
      g->noget = false;
      deferredTrip(*g);
    }
    self.removeFromParent();
  };
}

void defineCoinDrop(platform::Library& lib) {
  TimelineBuilder g1("g1");
  g1.look({platform::Look::Shape::Circle, 0xF0C030, 24, 24, "coins", false});
  g1.frames(81);
  g1.frame(1, [](Clip& self) {
    GameRoot* g = clips::gameOf(self);
    if (g && g->checkCash) self.gotoAndPlay("c3");
  });
  // One payment.
  g1.frame(2, pay).frame(17, dropSound).frame(22, dropSound);
  g1.frame(26, showCoins).frame(28, getSound).frame(38, end());
  // Three payments of the same coins.
  g1.label("c3", 39);
  for (int f : {39, 42, 45}) g1.frame(f, pay);
  for (int f : {54, 58, 61}) g1.frame(f, dropSound);
  for (int f : {63, 67, 71}) g1.frame(f, showCoins);
  for (int f : {65, 69, 73}) g1.frame(f, getSound);
  g1.frame(81, end());
  lib.define(g1.build());
}

struct Medicine {
  const char* className;
  void (GameRoot::*heal)();
};
constexpr Medicine kMedicines[] = {
    {"tm1", &GameRoot::medicine1}, {"tm2", &GameRoot::medicine2}, {"tm3", &GameRoot::medicine3}};

}  // namespace

void defineRewardPopups(platform::Library& lib) {
  defineCoinDrop(lib);
  for (const Medicine& m : kMedicines) {
    TimelineBuilder tl(m.className);
    tl.look({platform::Look::Shape::Rect, 0x60C060, 24, 24, "medicine", false});
    tl.frames(47).frame(16, cardboard).frame(21, cardboard);
    tl.frame(26, clips::call(m.heal)).frame(47, end());
    lib.define(tl.build());
  }
}

}  // namespace zuvo::stages
