// Stand-ins for what the town holds before its own features come: the
// upgrade carpenters and the factory's smash scene with its gauge, sky and
// button. Each has the
// frames and labels the built routines send it to, and nothing else.
#include "core/clip_classes.h"
#include "core/stand_in.h"
#include "town/town_hub.h"

namespace zuvo {

void defineTownStandIns(platform::Library& lib) {
  defineStandIns(lib, {
      {.className = "shop_carpenterMC_dojo_461"},
      {.className = "shop_carpenterMC_food_478"},
      {.className = "shop_carpenterMC_labo_441"},
      {.className = "factory_scene", .look = {platform::Look::Shape::Rect, 0x3a3a44, 480, 280, "Factory"}},
      {.className = "factory_bar_c", .frames = 2, .labels = {{"end", 2}}},
      {.className = "factory_sky"},
      {.className = "factory_btn_fct", .frames = 2, .labels = {{"on", 1}, {"off", 2}}},
  });
}

}  // namespace zuvo
