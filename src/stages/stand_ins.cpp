// Stand-ins for the battle background bg_b and the world map stage_i, until
// travel is built.
#include "core/clip_classes.h"
#include "core/stand_in.h"

namespace zuvo {

namespace {

// A landing ends the flight: the battle stage starts and the root enters
// the fight scene that follows every landing.
platform::Script landed() {
  return [](platform::Clip& self) {
    self.stop();
    self.stage().find("s_b").gotoAndPlay("st");
    self.stage().find("root").gotoAndPlay("s_b_i");
  };
}

}  // namespace

void defineStagesStandIns(platform::Library& lib) {
  std::vector<std::pair<std::string, int>> mapLabels{{"st", 1}};
  for (int s = 1; s <= 12; ++s) mapLabels.emplace_back("st" + std::to_string(s), s + 1);
  std::vector<std::pair<std::string, int>> heriLabels;
  for (int s = 1; s <= 11; ++s) heriLabels.emplace_back("st" + std::to_string(s), s);
  defineStandIns(lib, {
      {.className = "bg_battle_197",
       .frames = 81,
       .labels = {{"heri2", 2}, {"heriBoss", 22}, {"endStage", 42}, {"heri", 62}, {"fever", 72}},
       .children = {{"bg", "bg_battle_bg"}},
       .scripts = {{21, landed()}, {41, landed()}, {61, landed()}}},
      {.className = "bg_battle_bg", .children = {{"bg1", "bg_battle_bg1"}}},
      // One picture per stage.
      {.className = "bg_battle_bg1", .frames = 11, .labels = {{"s1", 1}, {"s2", 2}, {"s3", 3}, {"s4", 4},
                                                               {"s5", 5}, {"s6", 6}, {"s7", 7}, {"s8", 8},
                                                               {"s9", 9}, {"s10", 10}, {"s11", 11}}},
      {.className = "mapMC_230", .children = {{"stage_i", "mapMC_picture"}}},
      {.className = "mapMC_picture", .frames = 13, .labels = mapLabels, .children = {{"heri", "mapMC_heri"}}},
      {.className = "mapMC_heri", .frames = 11, .labels = heriLabels},
  });
}

}  // namespace zuvo
