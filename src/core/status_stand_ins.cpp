// Stand-ins for the status window stw and the root's own status panel st,
// until the status window is built: its five states, and the panel parts the
// gauges and the coin and gem counters drive.
#include "core/clip_classes.h"
#include "core/stand_in.h"

namespace zuvo {

void defineStatusStandIns(platform::Library& lib) {
  using platform::Look;
  const Look hpBar{Look::Shape::Bar, 0x40C060, 140, 8, "", false};
  std::vector<std::pair<std::string, int>> stamina;
  for (int f = 1; f <= 15; ++f) stamina.emplace_back("f" + std::to_string(f), f);
  defineStandIns(lib, {
      {.className = "stw_225",
       .frames = 45,
       .labels = {{"op", 2}, {"end", 9}, {"st", 15}, {"bt_op", 22}, {"bt_end", 31}},
       .children = {{"st", "stw_st"}}},
      {.className = "stw_st",
       .frames = 20,
       .labels = {{"coin_get", 2}, {"jem_get", 6}, {"no_coin", 11}, {"no_jem", 16}},
       .children = {{"bar_h", "stw_bar_h"}, {"i_h", "stw_i_h"}, {"combo_bar", "stw_combo_bar"},
                    {"combo_bg", "stw_combo_bg"}, {"i_s", "stw_icon"}, {"coinmc", "stw_count"},
                    {"jemmc", "stw_count"}, {"i_g", "stw_icon"}, {"i_j", "stw_icon"}, {"waku", "stw_waku"}}},
      {.className = "stw_bar_h", .look = hpBar},
      {.className = "stw_i_h", .frames = 3, .labels = {{"dmg", 1}, {"st", 2}, {"full", 3}}},
      // Every frame of the stamina bar holds still: an input moves it one on.
      {.className = "stw_combo_bar", .frames = 15, .labels = stamina},
      {.className = "stw_combo_bg", .frames = 14, .labels = {{"b1", 1}, {"b2", 2}, {"b3", 3}, {"b4", 4},
                                                              {"b5", 5}, {"b6", 6}, {"b7", 7}, {"b8", 8},
                                                              {"b9", 9}, {"b10", 10}, {"b11", 11}, {"b12", 12},
                                                              {"b13", 13}, {"b14", 14}}},
      {.className = "stw_icon", .frames = 10, .labels = {{"st", 2}, {"no", 6}}},
      {.className = "stw_count"},
      {.className = "stw_waku", .frames = 4, .labels = {{"g", 2}, {"j", 3}, {"gj", 4}}},
      {.className = "root_st", .children = {{"bar_h", "stw_bar_h"}, {"i_h", "stw_i_h"}}},
  });
}

}  // namespace zuvo
