// Stand-ins for the battle background bg_b, the opponent HP bar ehp and the
// world map stage_i, until the stage run and travel are built.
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
      {.className = "eHP_14",
       .frames = 26,
       .labels = {{"go_hp", 2}, {"end_hp", 11}, {"end_boss", 16}, {"end_hp2", 21}, {"hp_no", 26}},
       .children = {{"hp", "eHP_hp"}}},
      {.className = "eHP_hp", .frames = 2, .children = {{"bar_e", "eHP_bar_e"}}},
      {.className = "eHP_bar_e", .look = {platform::Look::Shape::Bar, 0xE04040, 40, 6, "", false}},
      {.className = "mapMC_230", .children = {{"stage_i", "mapMC_picture"}}},
      {.className = "mapMC_picture", .frames = 13, .labels = mapLabels, .children = {{"heri", "mapMC_heri"}}},
      {.className = "mapMC_heri", .frames = 11, .labels = heriLabels},
  });
}

}  // namespace zuvo
