// The progress bar at the top of the battle stage: the hero marker running
// from icon to icon on a first run, and the icons of opened boxes and the boss.
#include <memory>
#include <string>

#include "core/checked.h"
#include "core/clip_script.h"
#include "stages/stage_run_clips.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::TimelineBuilder;

constexpr double kStretch = 30;    // marker units from one stretch end to the next
constexpr double kMarkerStep = 0.25;  // units per frame

platform::ClipRef bar(const GameRoot& g) { return g.find("s_b.navi"); }

// The bar's frame for the sortie, judged when the bar comes up.
void judgeSortie(Clip& self) {
  GameRoot* g = clips::gameOf(self);
  if (!g) return;
  g->stageJudg();
  if (stages::finalBossSortie(*g)) {
    self.gotoAndStop("st3");
  } else if (g->clearStageJudg) {
    self.gotoAndStop("st2");
  } else {
    self.stop();  // "st1" is this very frame
  }
}

// The marker holder takes the look of the chosen character.
void markerLook(Clip& self) {
  self.stop();
  if (GameRoot* g = clips::gameOf(self)) self.gotoAndStop("st" + std::to_string(g->charaNum));
}

}  // namespace

void GameRoot::nabiHeroMove() {
  const auto m = at(maxPosition, nowStage);
  if (!m || *m == 0) return;
  const double target = stageNum * kStretch + nowPosition / static_cast<double>(*m) * kStretch;
  platform::ClipRef marker = bar(*this).find("navi.nabi_hero");
  marker.gotoAndPlay("run");
  auto id = std::make_shared<platform::Stage::CallbackId>(0);
  platform::Stage& runtime = stage();
  *id = runtime.addFrameCallback([marker, target, id, &runtime] {
    Clip* c = marker.get();
    if (c && c->x < target) {
      c->x += kMarkerStep;
      return;
    }
    runtime.removeFrameCallback(*id);
    marker.gotoAndStop("st");
  });
}

void GameRoot::getBox() {
  if (!clearStageJudg) setNaviIcon();
}

void GameRoot::setNaviIcon() {
  const char* icon = stageNum == 1 ? "nabi_tr1" : stageNum == 2 ? "nabi_tr2" : stageNum == 0 ? "nabi_boss" : nullptr;
  // A replay's bar has no icons, so a boss beaten there lights nothing.
  if (platform::Clip* c = icon ? clips::quietChild(bar(*this).get(), icon) : nullptr) c->gotoAndStop("st2");
}

namespace stages {

void defineProgressBar(platform::Library& lib) {
  // "st1" first run, "st2" replay, "st3" the final boss.
  TimelineBuilder navi("navi_18");
  navi.look({platform::Look::Shape::Frame, 0x303850, 120, 14, "", false});
  navi.label("st1", 1).label("st2", 2).label("st3", 3).frames(3);
  navi.frame(1, judgeSortie).frame(2, platform::scripts::stop()).frame(3, platform::scripts::stop());
  navi.child("navi", "nabi_heroMC_21", 1, 1, 0, 0);
  navi.child("nabi_tr1", "nabi_icon_tr", 1, 1, kStretch, 0);
  navi.child("nabi_tr2", "nabi_icon_tr", 1, 1, 2 * kStretch, 0);
  navi.child("nabi_boss", "nabi_icon_boss", 1, 1, 3 * kStretch, 0);
  // A replay's counts stand inside the bar, each under its name.
  navi.child("d_c", "downEnemyNum_29", 2, 2, 17, 2);
  navi.child("d_r", "downEnemyNumRanking_31", 2, 2, 77, 2);
  navi.child("nabi_boss", "nabi_icon_boss", 3, 3, 3 * kStretch, 0);
  lib.define(navi.build());

  // The marker holder: one look per character after its first frame.
  TimelineBuilder holder("nabi_heroMC_21");
  holder.frames(8).frame(1, markerLook);
  for (int c = 0; c <= 6; ++c) holder.label("st" + std::to_string(c), c + 2);
  holder.child("nabi_hero", "nabi_hero_22", 1, 8);
  lib.define(holder.build());

  TimelineBuilder marker("nabi_hero_22");
  marker.look({platform::Look::Shape::Circle, 0xF0F0F0, 8, 8, "", true});
  marker.segment("st", 1, 1).at(0, platform::scripts::stop());
  marker.segment("run", 2, 8).at(7, platform::scripts::gotoAndPlay("run"));
  lib.define(marker.build());

  // An icon shows its first frame until its box is opened or its boss beaten.
  for (const char* cls : {"nabi_icon_tr", "nabi_icon_boss"}) {
    TimelineBuilder icon(cls);
    icon.look({platform::Look::Shape::Rect, 0xC08030, 8, 8, "", true});
    icon.frames(2).frame(1, platform::scripts::stop()).label("st2", 2).frame(2, platform::scripts::stop());
    lib.define(icon.build());
  }
}

}  // namespace stages

}  // namespace zuvo
