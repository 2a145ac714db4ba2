// The opponent's HP bar: it refills the opponent and comes in with every
// regular enemy and boss, and goes out at a defeat or an exit.
#include "core/clip_script.h"
#include "stages/stage_run_clips.h"

namespace zuvo::stages {

namespace {

using platform::Clip;

void showBar(Clip& self, bool shown) {
  if (Clip* hp = self.child("hp").get()) hp->visible = shown;
}

platform::Script hidden(bool stop) {
  return [stop](Clip& self) {
    if (stop) self.stop();
    showBar(self, false);
  };
}

}  // namespace

void defineOpponentBar(platform::Library& lib) {
  platform::TimelineBuilder tl("eHP_14");
  tl.frames(66).frame(1, hidden(true));
  // The regular form first; a boss's entrance turns it to the boss form after.
  tl.segment("go_hp", 2, 24)
      .at(0,
          [](Clip& self) {
            showBar(self, true);
            self.child("hp").gotoAndStop(1);
            if (GameRoot* g = clips::gameOf(self)) {
              g->hp_e_set();
              g->setBar_e();
            }
          })
      .at(23, platform::scripts::stop());
  // Slide-outs end with the bar gone.
  tl.segment("end_hp", 26, 11).at(10, hidden(true));
  tl.segment("end_hp2", 37, 12).at(11, hidden(true));
  tl.segment("end_boss", 49, 9).at(8, hidden(true));
  tl.segment("hp_no", 58, 9).at(0, hidden(false)).at(8, platform::scripts::stop());
  tl.child("hp", "eHP_hp", 1, 66, 0, 0);
  lib.define(tl.build());

  platform::TimelineBuilder hp("eHP_hp");
  hp.frames(2).frame(1, platform::scripts::stop()).frame(2, platform::scripts::stop());
  hp.child("bar_e", "eHP_bar_e", 1, 2, 0, 0);
  lib.define(hp.build());
  clips::definePicture(lib, "eHP_bar_e", {platform::Look::Shape::Bar, 0xE04040, 40, 6, "", false});
}

}  // namespace zuvo::stages
