// A replay's defeat counter and the stage's record, with their two displays
// on the progress bar.
#include <string>

#include "core/checked.h"
#include "core/clip_script.h"
#include "stages/stage_run_clips.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::TimelineBuilder;

constexpr int kDigits = 8;

// d8 shows the first character, d1 the eighth; a place past the end is blank.
platform::Script draw(std::string GameRoot::* text) {
  // The script keeps a pointer to the member, not its text, so each run draws the current value.
  // For "42", d8 goes to n4, d7 to n2 and d6 to d1 to the blank n; characters after the eighth are
  // not drawn.
  return [text](Clip& self) {
    GameRoot* g = clips::gameOf(self);
    if (!g) return;
    const std::string& s = g->*text;
    for (int i = 0; i < kDigits; ++i) {
      const auto pos = static_cast<std::size_t>(i);
      const std::string label = pos < s.size() ? "n" + std::string(1, s[pos]) : "n";
      self.child("d" + std::to_string(kDigits - i)).gotoAndStop(label);
    }
  };
}

void defineDisplay(platform::Library& lib, const char* className, std::string GameRoot::* text,
                   void (GameRoot::*onShow)()) {
  TimelineBuilder tl(className);
  tl.frames(4);
  // onShow must run before draw, since it sets the text that draw reads. The stop comes first so
  // that it cannot cancel a gotoAndPlay made by onShow, as downRank does.
  tl.frame(1, [text, onShow](Clip& self) {
    self.stop();
    if (GameRoot* g = clips::gameOf(self)) (g->*onShow)();
    draw(text)(self);
  });
  tl.label("st", 2).frame(2, draw(text)).frame(4, platform::scripts::stop());
  for (int d = 1; d <= kDigits; ++d) {
    tl.child("d" + std::to_string(d), "nabi_digit", 1, 4, 6.0 * (kDigits - d), 0);
  }
  lib.define(tl.build());
}

platform::ClipRef display(const GameRoot& g, const char* name) { return g.find(std::string("s_b.navi.") + name); }

std::string recordText(const GameRoot& g) { return std::to_string(at(g.sdr, entryOf(g.nowStage), 0)); }

}  // namespace

void GameRoot::StartDown() {
  downNum = 0;
  downString = "0";
}

// The text is refreshed first because the display redraws from rankString on its "st" frame.
void GameRoot::downRank() {
  rankString = recordText(*this);
  display(*this, "d_r").gotoAndPlay("st");
}

void GameRoot::down_e_Num() {
  if (!clearStageJudg || nowStage == 10) return;
  downNum += 1;
  downString = formatNumber(downNum);
  display(*this, "d_c").gotoAndPlay("st");
  // A stage without a record entry counts but keeps no record.
  const auto record = at(sdr, entryOf(nowStage));
  // Only a strictly higher count is saved: with a record of 12, the twelfth defeat changes nothing
  // and the thirteenth stores 13. downRank comes last because it rereads sdr.
  if (record && downNum > *record) {
    setAt(sdr, entryOf(nowStage), toInt(downNum));
    savesdr();
    downRank();
  }
}

namespace stages {

void defineDefeatCounters(platform::Library& lib) {
  TimelineBuilder digit("nabi_digit");
  digit.look({platform::Look::Shape::None, 0xFFFFFF, 6, 10, "", true});
  digit.frames(11).label("n", 1).frame(1, platform::scripts::stop());
  // Frame 1 is the blank, so digit d sits on frame d + 2: 0 on frame 2, 9 on frame 11.
  for (int d = 0; d <= 9; ++d) digit.label("n" + std::to_string(d), d + 2);
  lib.define(digit.build());

  defineDisplay(lib, "downEnemyNum_29", &GameRoot::downString, &GameRoot::StartDown);
  defineDisplay(lib, "downEnemyNumRanking_31", &GameRoot::rankString, &GameRoot::downRank);
}

}  // namespace stages

}  // namespace zuvo
