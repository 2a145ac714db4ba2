// A started game with a tiny battle stage: the enemy holder with every
// opponent label, the opponent clip with every attack label, and the hero
// face of the status panel, so a test reads which labels were sent.
#pragma once

#include <string>

#include "../core/game_fixture.h"

namespace zuvo::test {

struct Fight : Game {
  Fight() {
    platform::TimelineBuilder holder("mc_e_fixture");
    int f = 1;
    for (int k = 1; k <= 28; ++k) holder.label("e_" + std::to_string(k), f++);
    for (int s = 2; s <= 10; ++s) holder.label("boss" + std::to_string(s), f++);
    for (int b = 1; b <= 3; ++b) holder.label("box" + std::to_string(b), f++);
    holder.label("none", f);
    library.define(holder.frames(f).build());

    platform::TimelineBuilder enemy("e_fixture");
    f = 1;
    enemy.label("stay2", f++);
    for (const char* side : {"p", "k"}) {
      for (int n = 1; n <= 8; ++n) enemy.label(side + std::to_string(n), f++);
    }
    enemy.label("sp1", f++);
    enemy.label("sk1", f);
    library.define(enemy.frames(f).build());

    library.define(platform::TimelineBuilder("face_fixture").label("st", 1).label("dmg", 2).frames(2).build());

    place(*place(*place(*root, "s_b"), "mc_e", "mc_e_fixture"), "e", "e_fixture");
    place(*place(*place(*root, "stw"), "st"), "i_h", "face_fixture");
    holderClip().gotoAndStop("none");
    opponent().gotoAndStop("stay2");
    startUp();
  }

  platform::Clip& holderClip() { return *root->find("s_b.mc_e").get(); }
  platform::Clip& opponent() { return *root->find("s_b.mc_e.e").get(); }
  platform::Clip& face() { return *root->find("stw.st.i_h").get(); }
  platform::QueuedRandom& random() { return si.random; }

 private:
  platform::Clip* place(platform::Clip& parent, const std::string& name, const std::string& cls = "") {
    auto c = stage.create(cls.empty() ? name + "_fixture" : cls);
    c->setName(name);
    return parent.addChild(c).get();
  }
};

}  // namespace zuvo::test
