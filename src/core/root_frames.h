// The root timeline's steps, its scene labels and its containers.
#pragma once

#include <memory>
#include <span>

#include "platform/services.h"
#include "platform/stage.h"

namespace zuvo {

class GameRoot;

// What the root does on entering one frame of its timeline. Only the frames
// of these rows carry a script; each row's frame also decides which screens
// show (showScreensAt) before its step runs.
struct RootStep {
  int frame;
  void (*run)(GameRoot&);
};
// Start-up, frames 2 to 56, run once per launch.
std::span<const RootStep> startupSteps();
// The scenes: their entries, exits and waits.
std::span<const RootStep> sceneSteps();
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

// The editor-placed containers, in display order (first drawn first):
// instance name, clip class, place and the frames of the root they stand on.
// The opponent's bar stands over the opponent, the special gauges and their
// icons at the sides (far enough in that a full icon's glow stays on screen),
// the fuel meter at the bottom. Most stay for the whole
// run; the town stands on the root's town stretch alone, so each visit makes
// it afresh.
struct Container {
  const char* name;
  const char* className;
  double x = 0;
  double y = 0;
  int first = 1;
  int last = 399;
};
inline constexpr int kTownFirst = 274, kTownLast = 363;
inline constexpr Container kContainers[] = {
    {"bg_b", "bg_battle_197"},       {"s_b", "s_b_17"},
    {"ehp", "eHP_14", 310, 120},     {"pBar", "bar_p", 14, 210},
    {"kBar", "bar_k", 458, 210},     {"icon_p", "icon_p_228", 6, 180},
    {"icon_k", "icon_k_229", 450, 180}, {"stage_i", "mapMC_230"},
    {"order", "orderExcavator_986"}, {"stage_t", "stage_t_293", 0, 0, kTownFirst, kTownLast},
    {"fm", "food_menu_964"},         {"mtl", "material_MC_978"},
    {"st", "root_st"},               {"stw", "stw_225"},
    {"fmc", "fMC_956", 244, 282}};

// Every clip class of the game into the library, then a new root on it; the
// caller puts the root on the stage.
std::shared_ptr<GameRoot> makeGameRoot(platform::Stage& stage, platform::Services& services);
void defineClipClasses(platform::Library& lib);

}  // namespace zuvo
