// The two volume figures of the town picture, stage_t.bg.se and
// stage_t.bg.bgm: a person whose frames 1-4 stand for off, low, middle and
// loud, and a step panel holding the four step buttons. The effect figure's
// person holds the sandbag that the park sets swinging.
#include <string>

#include "core/clip_script.h"
#include "core/volume_buttons.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;

constexpr int kSteps = 4, kFigureFrames = 12;
constexpr const char* kStepNames[kSteps] = {"Off", "Low", "Mid", "Loud"};

struct Figure {
  const char* className;
  const char* panel;     // the step panel's instance name
  const char* title;
  std::uint32_t GameRoot::*step;
  bool sandbag;
  const char* buttons[kSteps];
};

const Figure kFigures[] = {
    {"seFigureMC", "se", "Sound", &GameRoot::nowSe, true,
     {"mc_btn_se_1_304", "mc_btn_se_2_300", "mc_btn_se_3_302", "mc_btn_se_4_303"}},
    {"bgmFigureMC", "bgm", "Music", &GameRoot::nowBgm, false,
     {"mc_btn_bgm_1_315", "mc_btn_bgm_2_312", "mc_btn_bgm_3_313", "mc_btn_bgm_4_314"}},
};

// Step 1 is the loudest and shows frame 4; step 4 (off) frame 1.
int frameOf(std::uint32_t step) { return step >= 1 && step <= kSteps ? kSteps + 1 - step : kSteps + 1 - 2; }

// Swings from frame 2 to 43 with one hit a loop, at rest on frame 1.
void defineSandbag(platform::Library& lib) {
  TimelineBuilder tl("se_sandbag_297");
  tl.look({Look::Shape::Rect, 0xb08850, 8, 16, ""}).frames(43);
  tl.frame(1, sc::stop());
  for (int f = 2; f < 43; ++f) {
    const double swing = (f < 34 ? f - 2 : 43 - f) * 0.08;  // back, then the hit
    if (f == 34) continue;
    tl.frame(f, [swing](Clip& self) { self.x = 23 + swing; });
  }
  tl.frame(34, sc::seq({[](Clip& self) { self.x = 23; }, call(&GameRoot::se_play_1)}));
  tl.frame(43, sc::gotoAndPlay(2));
  lib.define(tl.build());
}

void definePerson(platform::Library& lib, const Figure& f) {
  TimelineBuilder tl(std::string(f.className) + "_hito");
  tl.look({Look::Shape::Circle, 0xf0c080, 20, 26, "", false}).frames(kSteps);
  for (int k = 1; k <= kSteps; ++k) {
    const std::string pic = std::string(f.className) + "_hito_" + std::to_string(k);
    clips::definePicture(lib, pic, {Look::Shape::None, 0xffffff, 20, 12, kStepNames[k - 1]});
    tl.frame(k, sc::stop()).child("step", pic, k, k, 0, 28);
  }
  if (f.sandbag) tl.child("hito", "se_sandbag_297", 1, kSteps, 23, 4);
  lib.define(tl.build());
}

void definePanel(platform::Library& lib, const Figure& f) {
  TimelineBuilder tl(std::string(f.className) + "_panel");
  tl.frames(kSteps);
  for (int k = 1; k <= kSteps; ++k) {
    const std::string lit = std::string(f.className) + "_lit_" + std::to_string(k);
    clips::definePicture(lib, lit, {Look::Shape::Frame, 0xf0e040, 30, 22, ""});
    const double x = ((k - 1) % 2) * 30, y = ((k - 1) / 2) * 22;
    tl.frame(k, sc::stop()).child("lit", lit, k, k, x - 1, y - 1);
    tl.child("b" + std::to_string(k), f.buttons[k - 1], 1, kSteps, x, y);
  }
  lib.define(tl.build());
}

void defineFigure(platform::Library& lib, const Figure& f) {
  definePerson(lib, f);
  definePanel(lib, f);
  const std::string title = std::string(f.className) + "_title";
  clips::definePicture(lib, title, {Look::Shape::None, 0xffffff, 60, 12, f.title});
  const Figure* fig = &f;
  TimelineBuilder tl(f.className);
  tl.frames(kFigureFrames);
  tl.frame(1, clips::withGame([fig](GameRoot& g, Clip& self) {
    self.stop();
    // The panel is lit here too: a town shown anew reads the stored step at once.
    self.child("hito").gotoAndStop(frameOf(g.*(fig->step)));
    self.child(fig->panel).gotoAndStop(frameOf(g.*(fig->step)));
  }));
  tl.segment("tap", 2, 1).at(0, call(&GameRoot::se_k));
  tl.frame(6, clips::withGame([fig](GameRoot& g, Clip& self) {
    self.child(fig->panel).gotoAndStop(frameOf(g.*(fig->step)));
  }));
  tl.child("hito", std::string(f.className) + "_hito", 1, kFigureFrames, 0, 14);
  tl.child(f.panel, std::string(f.className) + "_panel", 1, kFigureFrames, 36, 14);
  tl.child("title", title, 1, kFigureFrames, 0, 0);
  lib.define(tl.build());
}

}  // namespace

void defineVolumeFigures(platform::Library& lib) {
  defineVolumeButtons(lib);
  defineSandbag(lib);
  for (const Figure& f : kFigures) defineFigure(lib, f);
}

}  // namespace zuvo
