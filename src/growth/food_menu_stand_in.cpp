// Stand-in for the food-shop menu fm until the food shop is built.
#include "core/clip_classes.h"
#include "core/stand_in.h"

namespace zuvo {

void defineFoodMenuStandIn(platform::Library& lib) { defineStandIns(lib, {{.className = "food_menu"}}); }

}  // namespace zuvo
