// The whole game on the stand-ins, resting in the town, with an opponent
// holder that shows the real treasure-box clips and a hero that holds the
// next button on "nextStop", so a sortie's clips can be ticked and read.
#pragma once

#include <string>

#include "../core/running_game.h"
#include "core/root_frames.h"

namespace zuvo::test {

struct Sortie : RunningGame {
  Sortie() : RunningGame(seenOpening) {
    defineFighters();
    replace(*root->find("s_b").get(), "mc_e", "sortie_holder");
    replace(*root->find("s_b.mc_h").get(), "h", "sortie_hero");
    settle();
    // The root rests in the town; the sortie's clips are seen as in a fight.
    showScreensAt(*root, kFightFrame);
  }
  static constexpr int kFightFrame = 68;

  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage.tick();
  }
  bool called(const std::string& routine) const {
    for (const auto& c : root->pendingCalls) {
      if (c == routine) return true;
    }
    return false;
  }
  int calls(const std::string& routine) const {
    int n = 0;
    for (const auto& c : root->pendingCalls) n += c == routine;
    return n;
  }
  platform::ClipRef find(const std::string& path) const { return root->find(path); }
  // The first turn of a sortie brings its progress bar.
  void firstTurn() { root->s_b.gotoAndStop("h_atk"); }
  // Leaving the fight for the next sortie.
  void leave() { root->s_b.gotoAndStop("st"); }
  platform::Clip* box() { return root->find("s_b.mc_e.e").get(); }

 private:
  void defineFighters() {
    platform::TimelineBuilder holder("sortie_holder");
    int f = 1;
    for (int k = 1; k <= 28; ++k) holder.label("e_" + std::to_string(k), f++);
    for (int s = 2; s <= 10; ++s) holder.label("boss" + std::to_string(s), f++);
    const int enemies = f - 1;
    holder.frames(enemies + 3);
    for (int i = 1; i <= enemies; ++i) holder.frame(i, platform::scripts::stop());
    holder.child("e", "sortie_enemy", 1, enemies);
    const char* boxes[] = {"e_box1_78", "e_box2_2_80", "e_box2_3_82"};
    for (int b = 0; b < 3; ++b) {
      const int frame = enemies + 1 + b;
      holder.label("box" + std::to_string(b + 1), frame);
      holder.child("e", boxes[b], frame, frame);
      holder.frame(frame, [](platform::Clip& self) {
        self.stop();
        self.child("e").gotoAndPlay("run");
      });
    }
    library.define(holder.build());

    platform::TimelineBuilder enemy("sortie_enemy");
    enemy.label("stay2", 1).label("town", 2).frames(2).frame(1, platform::scripts::stop());
    library.define(enemy.build());

    platform::TimelineBuilder hero("sortie_hero");
    const char* labels[] = {"stay", "nextStop", "run", "jumprun", "town", "map", "clear"};
    f = 1;
    for (const char* l : labels) {
      hero.label(l, f);
      hero.frame(f++, platform::scripts::stop());
    }
    hero.frames(f - 1);
    hero.child("next", "btnNextStage_175", 2, 2);
    library.define(hero.build());
  }
  // The placed child of that name gives way to one of the fixture's class.
  void replace(platform::Clip& parent, const std::string& name, const std::string& cls) {
    if (platform::Clip* old = parent.child(name).get()) parent.removeChild(*old);
    auto c = stage.create(cls);
    c->setName(name);
    parent.addChild(c);
  }
};

}  // namespace zuvo::test
