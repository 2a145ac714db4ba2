// The map's figures: each area's excavator at work beside its rubble until
// the area is cleared, and the robot lab, which shows how far the robot has
// come and holds the spot that orders it. The robot's own three routines
// live here with the figure that shows them.
#include <string>

#include "core/checked.h"
#include "core/clip_script.h"
#include "stages/map_figures.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

constexpr const char* kExcavators[kMapAreas] = {
    "excavatorMC3_249", "excavatorMC1_266", "excavatorArea3",  "excavatorMC2_271",
    "excavatorArea5",   "excavatorMC4_274", "excavatorArea7",  "excavatorArea8",
    "excavatorArea9",   "excavatorArea10",  "excavatorArea11", "excavatorArea12"};
constexpr const char* kRubble[kMapAreas] = {"rubble1_236", "rubble2_237", "rubble3_238",  "rubble4_239",
                                            "rubble5_240", "rubble6_241", "rubble7_242",  "rubble8_243",
                                            "rubble9_244", "rubble10_245", "rubble11_246", "rubble12_247"};
constexpr void (GameRoot::*kOrders[kMapAreas])() = {
    &GameRoot::mapOrder1, &GameRoot::mapOrder2,  &GameRoot::mapOrder3,  &GameRoot::mapOrder4,
    &GameRoot::mapOrder5, &GameRoot::mapOrder6,  &GameRoot::mapOrder7,  &GameRoot::mapOrder8,
    &GameRoot::mapOrder9, &GameRoot::mapOrder10, &GameRoot::mapOrder11, &GameRoot::mapOrder12};

// The excavator works from "lp" to frame 30 and rests on "end".
constexpr int kLoopFirst = 2, kLoopLast = 30, kRest = 31;
// The lab shows robotLv + 1: 1 to 13 for the areas cleared, 14 the robot built.
constexpr int kLabFrames = 14, kLabOrders = 13;

bool cleared(const GameRoot& g, int area) { return at(g.mapLv, area - 1, 0) == 1; }

// Six areas along the top of the picture, six along the bottom.
double areaX(int area) { return 6 + ((area - 1) % 6) * 76; }
double areaY(int area) { return area <= 6 ? 6 : 212; }

void defineExcavators(platform::Library& lib) {
  clips::definePicture(lib, "excavator_btn", {Look::Shape::Rect, 0xe09020, 36, 22, "Dig"});
  clips::definePicture(lib, "excavator_rest", {Look::Shape::Rect, 0x6a6a60, 36, 22, "Done"});
  for (int k = 1; k <= kMapAreas; ++k) {
    TimelineBuilder tl(kExcavators[k - 1]);
    tl.frames(kRest).child("btn", "excavator_btn", 1, kLoopLast).child("rest", "excavator_rest", kRest, kRest);
    const auto order = kOrders[k - 1];
    tl.frame(1, [k, order](Clip& self) {
      GameRoot* g = clips::gameOf(self);
      if (!g) return;
      if (cleared(*g, k)) {
        self.gotoAndStop("end");
        return;
      }
      clips::arm(self.child("btn"), [order](Clip& btn) {
        GameRoot* game = clips::gameOf(btn);
        if (game && mapWaits(*game)) (game->*order)();
      });
    });
    tl.label("lp", kLoopFirst).frame(kLoopLast, sc::gotoAndPlay("lp"));
    tl.segment("end", kRest, 1).at(0, sc::stop());
    lib.define(tl.build());
  }
}

void defineRubble(platform::Library& lib) {
  clips::definePicture(lib, "rubble_pile", {Look::Shape::Rect, 0x7a5a3a, 36, 22, "Rubble"});
  clips::definePicture(lib, "rubble_cleared", {Look::Shape::Frame, 0x90c070, 36, 22, "Clear"});
  TimelineBuilder rubble("mapRubble");
  for (int k = 1; k <= kMapAreas; ++k) {
    TimelineBuilder pile(kRubble[k - 1]);
    pile.frames(2).child("pile", "rubble_pile", 1, 1).child("ground", "rubble_cleared", 2, 2);
    pile.frame(1, [k](Clip& self) {
      self.stop();
      GameRoot* g = clips::gameOf(self);
      if (g && cleared(*g, k)) self.gotoAndStop(2);
    });
    pile.frame(2, sc::stop());
    lib.define(pile.build());
    rubble.child("r" + std::to_string(k), kRubble[k - 1], 1, 1, areaX(k), areaY(k));
  }
  lib.define(rubble.build());
}

// The lab's line under its name: the areas cleared, or the robot ready.
void showLevel(Clip& lab, int frame) {
  lab.text("lv").text = frame < kLabFrames ? std::to_string(frame - 1) + "/12 areas" : "Robot ready";
}

void defineRobotLab(platform::Library& lib) {
  for (auto [cls, caption, order] :
       {std::tuple{"btn_robotLaboNon_259", "Robot?", &GameRoot::mapOrderRobotNon},
        std::tuple{"btn_robotLabo_261", "Order", &GameRoot::mapOrderRobot}}) {
    const auto tap = order;
    lib.define(clips::buttonClip(lib, cls, {Look::Shape::Rect, 0x3c6fb0, 44, 22, caption},
                                 clips::withGame([tap](GameRoot& g) {
                                   if (mapWaits(g)) (g.*tap)();
                                 }))
                   .build());
  }

  TimelineBuilder lab("robotLabo_258");
  lab.frames(kLabFrames).look({Look::Shape::Rect, 0x505a70, 84, 30, "Robot lab"});
  lab.child("spot", "btn_robotLaboNon_259", 1, kLabOrders - 1, 88, 4)
      .child("spot", "btn_robotLabo_261", kLabOrders, kLabOrders, 88, 4);
  lab.frame(1, [](Clip& self) {
    self.stop();
    showLevel(self, 1);
    GameRoot* g = clips::gameOf(self);
    if (g && g->robotLv >= 1 && g->robotLv <= 13) self.gotoAndStop(g->robotLv + 1);
  });
  for (int f = 2; f <= kLabFrames; ++f) {
    lab.frame(f, [f](Clip& self) {
      self.stop();
      showLevel(self, f);
    });
  }
  lib.define(lab.build());
}

}  // namespace

void placeMapFigures(TimelineBuilder& picture, int frame) {
  for (int k = 1; k <= kMapAreas; ++k) {
    picture.child("e" + std::to_string(k), kExcavators[k - 1], frame, frame, areaX(k) + 38, areaY(k));
  }
  picture.child("rubble", "mapRubble", frame, frame);
  picture.child("robot", "robotLabo_258", frame, frame, 168, 116);
}

void defineMapFigures(platform::Library& lib) {
  defineExcavators(lib);
  defineRubble(lib);
  defineRobotLab(lib);
}

void GameRoot::robot0() {
  robotHave = false;
  saverobothaveFalse();
  // The store holds 12 already: 13 is the robot in hand, never saved.
  if (robotLv == 13) robotLv = 12;
}

void GameRoot::robot1() {
  robotHave = true;
  saverobothaveTrue();
  robotLv = 13;
}

void GameRoot::roboCheck() {
  if (robotLv >= 1 && robotLv <= 13) stage_i.find("stage_i.robot").gotoAndStop(robotLv + 1);
}

}  // namespace zuvo
