// Stand-ins for what the town holds before its own features come: the
// upgrade carpenters, the balloon, and the effect-volume figure with its
// sandbag. Each has the frames and labels the built routines send it to, and
// nothing else.
#include "core/clip_classes.h"
#include "core/stand_in.h"
#include "town/town_hub.h"

namespace zuvo {

void defineTownStandIns(platform::Library& lib) {
  defineStandIns(lib, {
      {.className = "shop_carpenterMC_dojo_461"},
      {.className = "shop_carpenterMC_food_478"},
      {.className = "shop_carpenterMC_labo_441"},
      {.className = "fukidashi_gf_508"},
      // The park wakes the sandbag inside the figure (frame 2) and the back button rests it (frame 1).
      {.className = "town_se", .children = {{"hito", "town_se_hito"}}},
      {.className = "town_se_hito", .frames = 4, .children = {{"hito", "town_sandbag"}}},
      {.className = "town_sandbag", .frames = 2},
  });
}

}  // namespace zuvo
