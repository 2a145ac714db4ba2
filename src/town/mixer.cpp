// The mixer stage_t.fuki.mix in the balloon's material talk: five of one
// material into one of the next. The stocks change and are stored on the
// tap; the pour shows the product arriving 24 or 25 frames later.
#include <vector>

#include "core/clip_script.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;

constexpr int kRest = 10, kFrames = 61;

struct Pour {
  const char* label;
  int first;
  std::vector<int> pours;  // se_play_fooddrink
  int turn;                // se_play_kaiten
  int shown;               // the product's counter shows it, back to rest
  void (GameRoot::*setCount)();
  void (GameRoot::*bounce)();
};

const Pour kPours[] = {
    {"mix1", 11, {12, 14, 16, 18, 20}, 28, 35, &GameRoot::setMt2, &GameRoot::boundMt2},
    {"mix2", 36, {37, 39, 41, 43, 45}, 53, 61, &GameRoot::setMt3, &GameRoot::boundMt3},
};

// A mix needs five of the source; a short stock shakes its counter.
void mix(GameRoot& g, std::int32_t& from, std::int32_t& to, const char* label, void (GameRoot::*show)(),
         void (GameRoot::*shortage)()) {
  if (from < 5) {
    (g.*shortage)();
    g.se_play_nomoney();
    return;
  }
  if (Clip* mixer = clips::quietFind(g.stage_t.get(), "fuki.mix")) mixer->gotoAndPlay(label);
  from -= 5;
  to = addWrap(to, 1);
  (g.*show)();
  g.saveMt();
  g.se_play_btnon();
}

}  // namespace

void defineMixerClips(platform::Library& lib) {
  clips::definePicture(lib, "mix_btn1", {Look::Shape::Rect, 0x3c6fb0, 70, 20, "Mix 1 → 2"});
  clips::definePicture(lib, "mix_btn2", {Look::Shape::Rect, 0x3c6fb0, 70, 20, "Mix 2 → 3"});
  clips::definePicture(lib, "mix_pot", {Look::Shape::Circle, 0x9a9ab0, 22, 22, "Mix"});

  TimelineBuilder tl("mtChangeMt_515");
  tl.frames(kFrames);
  tl.segment("st", kRest, 1).at(0, [](Clip& self) {
    self.stop();
    clips::arm(self.child("btn1"), clips::call(&GameRoot::mix1));
    clips::arm(self.child("btn2"), clips::call(&GameRoot::mix2));
  });
  for (const Pour& p : kPours) {
    tl.label(p.label, p.first);
    for (int f : p.pours) tl.frame(f, call(&GameRoot::se_play_fooddrink));
    tl.frame(p.turn, call(&GameRoot::se_play_kaiten));
    tl.frame(p.shown, sc::seq({call(p.setCount), call(p.bounce), sc::gotoAndStop("st")}));
  }
  // The buttons stand on the rest frame alone: one mix at a time.
  tl.child("btn1", "mix_btn1", kRest, kRest, 0, 0).child("btn2", "mix_btn2", kRest, kRest, 110, 0);
  tl.child("pot", "mix_pot", 1, kFrames, 80, 0);
  lib.define(tl.build());
}

void GameRoot::mix1() { mix(*this, mt1, mt2, "mix1", &GameRoot::setMt1, &GameRoot::noMt1); }

void GameRoot::mix2() { mix(*this, mt2, mt3, "mix2", &GameRoot::setMt2, &GameRoot::noMt2); }

}  // namespace zuvo
