// Stand-ins for what the town holds before its own features come: the
// upgrade carpenters. Each has the frames and labels the built routines send
// it to, and nothing else.
#include "core/clip_classes.h"
#include "core/stand_in.h"
#include "town/town_hub.h"

namespace zuvo {

void defineTownStandIns(platform::Library& lib) {
  defineStandIns(lib, {
      {.className = "shop_carpenterMC_dojo_461"},
      {.className = "shop_carpenterMC_food_478"},
      {.className = "shop_carpenterMC_labo_441"},
  });
}

}  // namespace zuvo
