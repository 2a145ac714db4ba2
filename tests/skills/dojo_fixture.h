// A town container that holds only the dojo's interior and the blocker, as
// the town's dojo stretch shows them.
#pragma once

#include <string>

#include "platform/clip.h"
#include "world/world.h"

namespace zuvo::test {

struct Dojo : World {
  explicit Dojo(int level = 2, int coin = 0, StoreSeed seed = {}) : World(Options(Start::Bare, std::move(seed))) {
    platform::TimelineBuilder blocker("noweat_fixture");
    blocker.frames(2).label("on", 1).label("off", 2).frame(1, [](platform::Clip& self) {
      self.stop();
      self.setCover([](const platform::Clip& c) { return c.currentLabel() == "on"; });
    });
    blocker.frame(2, platform::scripts::stop());
    library.define(blocker.build());
    platform::Clip& town = *replaceChild(*root, "stage_t", "fixture_container");
    root->stage_t = town.ref();
    startUp();
    root->makeSounds();
    // The learned tables as the start-up builds them.
    root->skU.assign(16, "");
    root->skD.assign(16, "");
    root->skillOn();
    root->coin = coin;
    enter(level);
  }
  // Each entry builds the shelf anew, as the town's stretch does.
  void enter(int level) {
    root->d_shopL = level;
    root->makimonoNum = 0;
    replaceChild(*root->stage_t.get(), "shop", "shop_dojo");
    root->stage_t.child("shop").gotoAndStop(level);
    // Above the interior, as the town's own blocker stands.
    replaceChild(*root->stage_t.get(), "noweat", "noweat_fixture");
    root->stage_t.child("noweat").gotoAndStop("off");
  }
  platform::ClipRef slot(int s) const { return peek(root->stage_t, "shop.m" + std::to_string(s)); }
  platform::ClipRef figure() const { return root->stage_t.find("shop.hero.hito"); }
  std::string blocker() const { return root->stage_t.child("noweat").currentLabel(); }
  // A tap plays on: the scroll's frame 2 shows at the next tick.
  bool open(int s) {
    const bool taken = tap(slot(s).child("btn1"));
    ticks(1);
    return taken;
  }
  // Ticks until the scroll rests (open, rolled, bought or owned).
  void rest(int s, int max = 100) {
    for (int i = 0; i < max && slot(s)->playing(); ++i) ticks(1);
  }
};

}  // namespace zuvo::test
