// Registration of the stage run and the treasure boxes, and their clips.
#include "core/clip_classes.h"
#include "core/game_root.h"
#include "stages/stage_run_clips.h"

namespace zuvo {

// Binds each stage-run routine to its member name as text, so R(setBox1) yields the key "setBox1"
// and a renamed method changes its key.
#define R(name) reg.routine(#name, &GameRoot::name)

void registerStageRun(platform::Registry<GameRoot>& reg) {
  R(stageJudg); R(eneBoxBossJudg); R(stageNumCount); R(setBox1); R(setBox2); R(setBox3); R(setBoss);
  R(nabiHeroMove); R(getBox); R(setNaviIcon); R(StartDown); R(down_e_Num); R(downRank);
  R(add_b1); R(add_b2); R(add_b3); R(rdmt); R(cash_t1); R(cash_t2); R(cash_t3);
  R(add_medicine1); R(add_medicine2); R(add_medicine3); R(medicine1); R(medicine2); R(medicine3);
}

#undef R

void defineStageRunClips(platform::Library& lib) {
  // Clips name their children by class string, so a parent can be defined first: navi_18 goes in
  // before its marker holder nabi_heroMC_21.
  stages::defineProgressBar(lib);
  stages::defineDefeatCounters(lib);
  stages::defineNextButton(lib);
  stages::defineOpponentBar(lib);
  stages::defineTreasureBoxes(lib);
  stages::defineRewardPopups(lib);
}

}  // namespace zuvo
