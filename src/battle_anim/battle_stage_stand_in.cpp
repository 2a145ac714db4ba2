// Stand-in for the battle stage s_b until the battle stage and its turn
// cycle are built: the labels the scenes send it to and its four children.
#include "core/clip_classes.h"
#include "battle/turn_clips.h"
#include "core/stand_in.h"

namespace zuvo {

void defineBattleStageStandIn(platform::Library& lib) {
  std::vector<std::pair<std::string, int>> looks;
  for (int i = 0; i <= 7; ++i) looks.emplace_back("st" + std::to_string(i), i + 1);
  defineStandIns(lib, {
      {.className = "s_b_17",
       .frames = 21,
       .labels = {{"st", 1}, {"h_atk", 4}, {"e_atk", 12}, {"h_e_no", 19}},
       .children = {{"mc_h", "s_b_mc_h"}, {"mc_e", "s_b_mc_e"}, {"btn_mask", battle::kButtonCover}},
       // The progress bar comes new with the first turn of every sortie.
       .spans = {{.name = "navi", .className = "navi_18", .first = 4, .last = 18}}},
      {.className = "s_b_mc_h", .frames = 8, .labels = looks, .children = {{"h", "s_b_hero"}}},
      {.className = "s_b_hero", .frames = 8, .labels = {{"stay", 1}, {"nost", 2}}},
      {.className = "s_b_mc_e", .children = {{"e", "s_b_opponent"}}},
      {.className = "s_b_opponent"},
  });
}

}  // namespace zuvo
