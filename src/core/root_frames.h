// The frames of the root timeline that carry a script, and the scene labels.
#pragma once

#include <memory>

#include "platform/services.h"
#include "platform/stage.h"

namespace zuvo {

class GameRoot;

// Start-up, in frame order; frame 1 carries none.
inline constexpr int kStartupFrames[] = {2, 3, 6, 7, 8, 10, 12, 13, 14, 17, 18, 19, 23, 24, 25, 26, 28, 29, 30, 31, 32, 54, 56};
void runStartupFrame(GameRoot& g, int frame);

inline constexpr int kSceneFrames[] = {68,  75,  86,  92,  93,  104, 105, 122, 162, 163, 174, 187, 194, 205, 220, 225,
                                       227, 243, 244, 273, 282, 286, 287, 307, 308, 309, 363, 366, 370, 371, 385, 399};
void runSceneFrame(GameRoot& g, int frame);
// Shows the screens (battle, town, map) whose stretch `frame` is in, hides the others.
void showScreensAt(GameRoot& g, int frame);

// Each scene label stands on its entry frame, so a jump runs the entry at once.
struct SceneLabel {
  const char* name;
  int frame;
};
inline constexpr SceneLabel kSceneLabels[] = {
    {"s_b", 68},     {"s_b_i", 75},  {"go_i_b2", 93}, {"go_i", 105},        {"go_boss", 163},
    {"go_b2", 187},  {"go_t", 227},  {"go_t0", 244},  {"town", 282},        {"go_b", 287},
    {"town_go_map", 308}, {"go_i2", 366}, {"go_i_b", 371}, {"map_go_town", 399}};

// The editor-placed containers, on the root for the whole run: instance name,
// clip class and place, in display order (first drawn first). The opponent's
// bar stands over the opponent, the special gauges and their icons at the sides.
struct Container {
  const char* name;
  const char* className;
  double x = 0;
  double y = 0;
};
inline constexpr Container kContainers[] = {
    {"bg_b", "bg_battle_197"},       {"s_b", "s_b_17"},
    {"ehp", "eHP_14", 310, 120},     {"pBar", "bar_p", 8, 210},
    {"kBar", "bar_k", 464, 210},     {"icon_p", "icon_p_228", 0, 180},
    {"icon_k", "icon_k_229", 456, 180}, {"stage_i", "mapMC_230"},
    {"order", "orderExcavator_986"}, {"stage_t", "stage_t_293"},
    {"fm", "food_menu"},             {"mtl", "material_menu"},
    {"st", "root_st"},               {"stw", "stw_225"},
    {"fmc", "fMC_956"}};

// Every clip class of the game into the library, then a new root on it; the
// caller puts the root on the stage.
std::shared_ptr<GameRoot> makeGameRoot(platform::Stage& stage, platform::Services& services);
void defineClipClasses(platform::Library& lib);

}  // namespace zuvo
