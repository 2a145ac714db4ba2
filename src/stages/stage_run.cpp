// The stage run: the counters of one sortie, its steps from position to
// position, and the treasure box or boss that ends each stretch.
#include <string>

#include "core/checked.h"
#include "core/clip_classes.h"
#include "stages/opponents.h"
#include "stages/stage_run_clips.h"

namespace zuvo {

namespace {

// A box of the stretch end: the rich kind by a per-mille draw, else its own.
void setBox(GameRoot& g, void (GameRoot::*plain)(), const char* plainLabel) {
  g.setBoxPlus();
  g.rNum();
  if (g.r_num < g.tBox) {
    g.setT3();
    stages::opponentHolder(g).gotoAndStop("box3");
  } else {
    (g.*plain)();
    stages::opponentHolder(g).gotoAndStop(plainLabel);
  }
}

}  // namespace

void GameRoot::stageJudg() {
  if (stages::finalBossSortie(*this)) {
    nowPosition = at(maxPosition, 10, 8);
    stageNum = 2;
    return;
  }
  nowPosition = 0;
  stageNum = 0;
  clearStageJudg = nowStage != maxStage;
}

void GameRoot::eneBoxBossJudg() {
  nowPosition = addWrap(nowPosition, 1);
  stageDepth = addWrap(stageDepth, 1);
  // A stage without a stretch length has no positions to step through.
  const auto m = at(maxPosition, nowStage);
  if (!m) return;
  if (nowPosition < *m) {
    if (!clearStageJudg) nabiHeroMove();
    setEneStage();
  }
  if (nowPosition == *m) {
    if (!clearStageJudg) nabiHeroMove();
    if (nowStage == 1) {
      setEneStage();
    } else {
      stageNumCount();
    }
    nowPosition = 0;
  }
}

void GameRoot::stageNumCount() {
  switch (stageNum) {
    case 0:
      setBox1();
      stageNum = 1;
      break;
    case 1:
      setBox2();
      stageNum = 2;
      break;
    case 2:
      if (clearStageJudg) {
        setBox3();
      } else {
        setBoss();
      }
      stageNum = 1;
      break;
    default: break;
  }
}

void GameRoot::setBox1() { setBox(*this, &GameRoot::setT1, "box1"); }
void GameRoot::setBox2() { setBox(*this, &GameRoot::setT2, "box2"); }
void GameRoot::setBox3() { setBox(*this, &GameRoot::setT1, "box1"); }

void GameRoot::setBoss() {
  onB();
  bossjudge = true;
  ccc = "boss" + std::to_string(nowStage);
  setB();
  stages::opponentHolder(*this).gotoAndStop(ccc);
}

void defineStageRunClips(platform::Library& lib) {
  stages::defineProgressBar(lib);
  stages::defineDefeatCounters(lib);
  stages::defineNextButton(lib);
  stages::defineOpponentBar(lib);
  stages::defineTreasureBoxes(lib);
  stages::defineRewardPopups(lib);
}

}  // namespace zuvo
