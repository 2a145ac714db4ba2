// The next button shown while the hero waits after a win or an opened box:
// each of its two buttons answers its first tap only, and both are armed
// again each time the clip comes up.
#include "core/clip_script.h"
#include "stages/stage_run_clips.h"

namespace zuvo::stages {

namespace {

using platform::Clip;
using platform::PointerEvent;

void armOnce(Clip& self, const char* button, void (GameRoot::*step)()) {
  clips::arm(self.child(button), [step](Clip& b) {
    b.offAll(PointerEvent::Click);
    if (GameRoot* g = clips::gameOf(b)) (g->*step)();
  });
}

}  // namespace

void defineNextButton(platform::Library& lib) {
  clips::definePicture(lib, "btnNextStage_run", {platform::Look::Shape::Rect, 0x40A040, 60, 30, "Next", false});
  clips::definePicture(lib, "btnNextStage_jump", {platform::Look::Shape::Rect, 0x40A040, 60, 30, "Jump", false});
  platform::TimelineBuilder tl("btnNextStage_175");
  tl.frame(1, [](Clip& self) {
    self.stop();
    armOnce(self, "btn1", &GameRoot::bgChange1);
    armOnce(self, "btn2", &GameRoot::bgChange2);
  });
  tl.child("btn1", "btnNextStage_run", 1, 1, 0, 0);
  tl.child("btn2", "btnNextStage_jump", 1, 1, 70, 0);
  lib.define(tl.build());
}

}  // namespace zuvo::stages
