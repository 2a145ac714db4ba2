// The enemy holder mc_enemy_32: one short segment per opponent the stage run
// can put on stage, each placing that opponent's clip as `e` and starting its
// entrance on the label frame.
#include <string>
#include <vector>

#include "battle_anim/enemy_clips.h"

namespace zuvo::battle_anim {

namespace {

using platform::Clip;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

struct Slot {
  std::string label;
  int first;
  int length;
  std::string className;
  const char* entrance;
  bool stopsAfter;  // an enemy is sent here to play and stops one frame in
};

// Enemies 1-20 from frame 2 and 21-28 from 83, four frames each (the last of
// each run five); bosses six frames from 116 (the last seven); then the boxes.
std::vector<Slot> slots() {
  std::vector<Slot> out;
  for (int k = 1; k <= 28; ++k) {
    const std::string label = "e_" + std::to_string(k);
    const int first = k <= 20 ? 2 + 4 * (k - 1) : 83 + 4 * (k - 21);
    out.push_back({label, first, k == 20 || k == 28 ? 5 : 4, opponentClass(label), "run", true});
  }
  for (int n = 2; n <= 10; ++n) {
    const std::string label = "boss" + std::to_string(n);
    out.push_back({label, 116 + 6 * (n - 2), n == 10 ? 7 : 6, opponentClass(label), n == 10 ? "run2" : "boss_run",
                   false});
  }
  out.push_back({"box1", 171, 7, "e_box1_78", "run", false});
  out.push_back({"box2", 178, 6, "e_box2_2_80", "run", false});
  out.push_back({"box3", 184, 6, "e_box2_3_82", "run", false});
  return out;
}

}  // namespace

void defineEnemyHolder(platform::Library& lib) {
  TimelineBuilder tl("mc_enemy_32");
  tl.frame(1, sc::stop());
  for (const Slot& s : slots()) {
    const std::string entrance = s.entrance;
    tl.segment(s.label, s.first, s.length).at(0, [entrance](Clip& self) { self.child("e").gotoAndPlay(entrance); });
    if (s.stopsAfter) tl.at(1, sc::stop());
    tl.child("e", s.className, s.first, s.first + s.length - 1);
  }
  lib.define(tl.build());
}

}  // namespace zuvo::battle_anim
