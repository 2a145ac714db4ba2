// A display tree the size of a fight: the battle stage with a hero and an
// enemy timeline of 3,000 frames idling in their loops, and some 300 clips
// of screens, gauges and digits around them.
#pragma once

#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/stage.h"

namespace zuvo::bench {

struct FightTree {
  platform::Library lib;
  platform::Stage stage{lib};
  long work = 0;  // bumped by every script, so none is optimised away

  FightTree() {
    using platform::Clip;
    using platform::TimelineBuilder;
    auto bump = [this](Clip&) { ++work; };

    auto fighter = [&](const char* cls) {
      TimelineBuilder b(cls);
      b.frames(3000);
      for (int f = 2; f <= 3000; f += 3) b.frame(f, bump);
      b.label("stay_1", 179);
      b.frame(208, platform::scripts::gotoAndPlay("stay_1"));
      for (int i = 0; i < 8; ++i) b.child(numbered("btn", i), "button", 1, 3000);
      return b.build();
    };
    lib.define(fighter("hero"));
    lib.define(fighter("enemy"));
    lib.define(TimelineBuilder("button").frames(2).frame(1, bump).build());
    lib.define(TimelineBuilder("digit").frames(11).frame(11, platform::scripts::stop()).build());
    {
      TimelineBuilder b("gauge");
      b.frames(30).frame(15, bump);
      for (int i = 0; i < 5; ++i) b.child(numbered("d", i), "digit", 1, 30);
      lib.define(b.build());
    }
    lib.define(TimelineBuilder("holder_h").child("h", "hero", 1, 1).build());
    lib.define(TimelineBuilder("holder_e").child("e", "enemy", 1, 1).build());
    lib.define(TimelineBuilder("battle")
                   .frames(21)
                   .frame(3, platform::scripts::stop())
                   .child("mc_h", "holder_h", 1, 21)
                   .child("mc_e", "holder_e", 1, 21)
                   .child("btn_mask", "button", 1, 21)
                   .child("navi", "gauge", 1, 21)
                   .build());
    {
      TimelineBuilder b("root");
      b.frames(399).child("s_b", "battle", 1, 399);
      for (int i = 0; i < 44; ++i) b.child(numbered("g", i), "gauge", 1, 399);
      b.frame(300, platform::scripts::stop());
      lib.define(b.build());
    }
    stage.setRoot(stage.create("root"));
    stage.find("s_b.mc_h.h").gotoAndPlay("stay_1");
    stage.find("s_b.mc_e.e").gotoAndPlay("stay_1");
    stage.root()->gotoAndStop(300);
    // Let every digit reach its stop so the tree is in its steady state.
    for (int i = 0; i < 40; ++i) stage.tick();
  }

  static std::string numbered(const char* stem, int i) {
    std::string s = stem;
    s += std::to_string(i);
    return s;
  }

  int countClips() const { return count(*stage.root()); }
  static int count(const platform::Clip& c) {
    int n = 1;
    for (const auto& ch : c.children()) n += count(*ch);
    return n;
  }
};

}  // namespace zuvo::bench
