// Stand-in for the food-shop menu fm until the food shop's wares are built:
// hidden on frame 1, "st" slides it in and rests on 9, "end" slides it out
// and hides it again.
#include "core/clip_classes.h"
#include "core/clip_script.h"

namespace zuvo {

void defineFoodMenuStandIn(platform::Library& lib) {
  namespace sc = platform::scripts;
  using platform::Look;
  clips::definePicture(lib, "food_menu_board", {Look::Shape::Rect, 0x6a4a30, 200, 120, "Food menu"});
  platform::TimelineBuilder tl("food_menu_964");
  tl.standIn().frames(16).child("board", "food_menu_board", 1, 16, 140, 90);
  tl.frame(1, sc::seq({sc::stop(), clips::show(false)}));
  tl.segment("st", 2, 8).at(0, clips::show(true)).at(7, sc::stop());
  tl.segment("end", 10, 7).at(6, sc::gotoAndStop(1));
  lib.define(tl.build());
}

}  // namespace zuvo
