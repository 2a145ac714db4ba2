// Stand-in for the skill-list window s1 until its pages are built: the
// scroll's rests, its two roll-ups that take it away, and a close button on
// each page.
#include "core/clip_classes.h"
#include "core/clip_script.h"

namespace zuvo {

void defineSkillListStandIn(platform::Library& lib) {
  namespace sc = platform::scripts;
  const platform::Script rollUp = clips::removeSelf();
  platform::TimelineBuilder tl("s1");
  tl.standIn().frames(70).look({platform::Look::Shape::Frame, 0xE8D8B0, 300, 260, "Skills", false});
  tl.label("m1", 7).label("m2", 8).label("go_st", 23).label("m3", 35).label("go_st2", 46);
  tl.frame(7, sc::stop()).frame(22, sc::stop()).frame(34, rollUp).frame(45, sc::gotoAndStop("m1")).frame(70, rollUp);
  tl.child("btn_st", "btn_skill_menu_st_1185", 1, 7, 240, 10);
  tl.child("btn_st2", "btn_skill_menu_stコピー_1209", 22, 22, 240, 10);
  lib.define(tl.build());
}

}  // namespace zuvo
