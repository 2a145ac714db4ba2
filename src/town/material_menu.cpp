// The material menu mtl: a panel on the root that slides in over the town
// whenever materials matter, with one counter per material. The counters
// write into the inner panel, which stays on every frame of the menu.
#include <string>
#include <string_view>

#include "core/clip_script.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

constexpr int kMaterials = 3;
constexpr int kShown = 8, kHidden = 14;
constexpr double kSlide = 6;  // pixels per frame of a slide

// A missing menu or counter is left alone without a word: the routines run
// from screens that may come before the menu is tied.
using clips::quietChild;

Clip* counter(const GameRoot& g, int material) {
  return quietChild(quietChild(g.mtl.get(), "mtl"), "mtMc" + std::to_string(material));
}

void write(const GameRoot& g, int material, std::int32_t count) {
  if (Clip* c = counter(g, material)) c->text("mt").text = std::to_string(count);
}

void playCounter(const GameRoot& g, int material, const char* label) {
  if (Clip* c = counter(g, material)) c->gotoAndPlay(label);
}

// Opens the menu once, however often it is asked, on the inner panel's frame
// 1 (the full panel) or 2 (without its right-hand part).
void open(GameRoot& g, int panelFrame) {
  if (g.checkMtMenu != 0) return;
  g.checkMtMenu = 1;
  g.mtl.gotoAndPlay("st");
  if (Clip* inner = quietChild(g.mtl.get(), "mtl")) inner->gotoAndStop(panelFrame);
}

constexpr int kShortLength = 39;

void defineCounters(platform::Library& lib) {
  for (int m = 1; m <= kMaterials; ++m) {
    TimelineBuilder tl("mtMc_" + std::to_string(m));
    tl.look({Look::Shape::Rect, kMaterialColours[m - 1], 52, 26, ""}).frame(1, sc::stop());
    // A gain lights the counter up; a shortage flushes it red, and stands a
    // second and a half so the player sees which material is short.
    tl.segment("st", 2, 6).at(0, [](Clip& self) { self.color = {70, 70, 70}; }).at(5, [](Clip& self) {
      self.color = {};
      self.gotoAndStop(1);
    });
    tl.segment("no", 8, kShortLength).at(0, [](Clip& self) { self.color = {120, -60, -60}; }).at(kShortLength - 1, [](Clip& self) {
      self.color = {};
      self.gotoAndStop(1);
    });
    lib.define(tl.build());
  }
}

void definePanel(platform::Library& lib) {
  clips::definePicture(lib, "material_panel_full", clips::solid({Look::Shape::Rect, 0x2a2a34, 236, 34, ""}));
  clips::definePicture(lib, "material_panel_short", clips::solid({Look::Shape::Rect, 0x2a2a34, 176, 34, ""}));
  clips::definePicture(lib, "material_panel_right", {Look::Shape::None, 0xffffff, 56, 34, "Materials"});
  TimelineBuilder panel("material_panel");
  panel.frames(2).frame(1, sc::stop()).frame(2, sc::stop());
  panel.child("base", "material_panel_full", 1, 1).child("base", "material_panel_short", 2, 2);
  for (int m = 1; m <= kMaterials; ++m) {
    panel.child("mtMc" + std::to_string(m), "mtMc_" + std::to_string(m), 1, 2, 4 + (m - 1) * 57, 4);
  }
  panel.child("right", "material_panel_right", 1, 1, 176, 0);
  lib.define(panel.build());
}

// Frame 1 hidden; "st" slides in and writes the counts (frame 2), shown at
// rest on 8; "end" slides out and hides again at 14.
void defineMenu(platform::Library& lib) {
  TimelineBuilder menu("material_MC_978");
  menu.frames(kHidden).child("mtl", "material_panel", 1, kHidden, 122, 44);
  menu.frame(1, [](Clip& self) {
    self.stop();
    self.visible = false;
    self.y = 0;
  });
  for (int f = 2; f <= kHidden; ++f) {
    // From under the status window and back beneath it.
    const double y = -(f <= kShown ? kShown - f : f - kShown) * kSlide;
    platform::Script slide = [y](Clip& self) {
      self.visible = true;
      self.y = y;
    };
    if (f == 2) slide = sc::seq({slide, clips::call(&GameRoot::setMt)});
    if (f == kShown) slide = sc::seq({slide, sc::stop()});
    if (f == kHidden) slide = sc::gotoAndStop(1);
    menu.frame(f, slide);
  }
  menu.label("st", 2).label("end", kShown + 1);
  lib.define(menu.build());
}

}  // namespace

void defineMaterialMenu(platform::Library& lib) {
  defineCounters(lib);
  definePanel(lib);
  defineMenu(lib);
}

void GameRoot::materialMenuIn() { open(*this, 1); }

void GameRoot::materialMenuInRightOff() { open(*this, 2); }

void GameRoot::materialMenuOut() {
  if (checkMtMenu != 1) return;
  checkMtMenu = 0;
  mtl.gotoAndPlay("end");
}

void GameRoot::setMt1() { write(*this, 1, mt1); }
void GameRoot::setMt2() { write(*this, 2, mt2); }
void GameRoot::setMt3() { write(*this, 3, mt3); }

void GameRoot::setMt() {
  setMt1();
  setMt2();
  setMt3();
}

void GameRoot::setMtAll() {
  setMt();
  for (int m = 1; m <= kMaterials; ++m) playCounter(*this, m, "st");
}

// A gain: the bounce with the material's own sound, then the new number.
void GameRoot::boundMt1() {
  playCounter(*this, 1, "st");
  se_play_mt1();
}
void GameRoot::boundMt2() {
  playCounter(*this, 2, "st");
  se_play_mt2();
}
void GameRoot::boundMt3() {
  playCounter(*this, 3, "st");
  se_play_mt3();
}

void GameRoot::getMt1() {
  boundMt1();
  setMt1();
}
void GameRoot::getMt2() {
  boundMt2();
  setMt2();
}
void GameRoot::getMt3() {
  boundMt3();
  setMt3();
}

void GameRoot::noMt1() { playCounter(*this, 1, "no"); }
void GameRoot::noMt2() { playCounter(*this, 2, "no"); }
void GameRoot::noMt3() { playCounter(*this, 3, "no"); }

}  // namespace zuvo
