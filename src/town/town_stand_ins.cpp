// Stand-ins for the town stage_t, the material menu mtl and the excavator
// order panel, until the town is built: the town's resting frames, its
// knock-out return "hp0" and the children the scenes and shells reach.
#include "core/clip_classes.h"
#include "core/stand_in.h"

namespace zuvo {

void defineTownStandIns(platform::Library& lib) {
  defineStandIns(lib, {
      {.className = "stage_t_293",
       .frames = 15,
       .labels = {{"st", 1}, {"st2", 5}, {"hp0", 6}},
       .children = {{"bg", "stage_t_bg"}},
       // The taxi stands at the bottom right, where a player finds it.
       .spans = {{"taxi", "stage_t_taxi", 1, 15, 400, 270},
                 {"hero", "stage_t_hero", 1, 15},
                 {"noweat", "stage_t_noweat", 1, 15},
                 {"gemmask", "stage_t_gemmask", 1, 15}}},
      // The mansion, with its helicopter, at the bottom left.
      {.className = "stage_t_bg",
       .children = {{"s_j", "stage_t_s_j"}},
       .spans = {{"s_m", "stage_t_s_m", 1, 1, 20, 270}}},
      {.className = "stage_t_s_m", .children = {{"heri", "heriTown_337"}}},
      {.className = "stage_t_s_j", .children = {{"gm", "stage_t_gm"}}},
      {.className = "stage_t_gm", .frames = 2, .labels = {{"on", 1}, {"off", 2}}},
      {.className = "stage_t_taxi", .children = {{"taxi", "mc_btn_battle_360"}}},
      {.className = "stage_t_hero", .frames = 10, .labels = {{"in", 1}, {"out", 6}}},
      {.className = "stage_t_noweat", .frames = 2, .labels = {{"on", 1}, {"off", 2}}},
      {.className = "stage_t_gemmask", .frames = 3, .labels = {{"off", 1}, {"on", 2}}},
      {.className = "material_menu"},
      {.className = "orderExcavator_986"},
  });
}

}  // namespace zuvo
