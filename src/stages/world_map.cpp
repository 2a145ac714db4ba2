// The world map with its two halves, the map picture that offers the open
// stages, the helicopter marker, and the buttons that start a trip: the
// stage buttons on the map, the town's taxi and the mansion's helicopter.
#include <string>

#include "core/clip_script.h"
#include "stages/map_figures.h"
#include "stages/travel_clips.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

constexpr int kPictureStages = 12;  // "st1".."st12": maxStage runs up to 12
constexpr int kMarkerStages = 11;

void flyToStage(GameRoot& g, std::int32_t stage) {
  g.stage_n = stage;
  g.fuelMinusM();
}

// Stage 10 needs the robot complete, with every map area restored; stage
// 11 the robot. Without it a notice says so and nothing else happens.
void flyWithTheRobot(GameRoot& g, std::int32_t stage, bool ready, const char* notice) {
  if (!ready) {
    g.se_play_btnon();
    g.ssn = notice;
    g.ssPlay();
    return;
  }
  g.stage_n = stage;
  g.fuelMinusBoss();
}

struct StageButton {
  const char* className;
  std::int32_t stage;
  void (*tap)(GameRoot&, std::int32_t);
};

void regular(GameRoot& g, std::int32_t stage) { flyToStage(g, stage); }
void finalBoss(GameRoot& g, std::int32_t) { flyWithTheRobot(g, 10, g.robotLv >= 12 && g.robotHave, "u"); }
void extraStage(GameRoot& g, std::int32_t) { flyWithTheRobot(g, 11, g.robotHave, "endNon"); }

const StageButton kStageButtons[] = {
    {"mc_btn_st1_264", 1, regular},   {"mc_btn_st2_268", 2, regular},   {"mc_btn_st3_270", 3, regular},
    {"mc_btn_st4_272", 4, regular},   {"mc_btn_st5_275", 5, regular},   {"mc_btn_st6_277", 6, regular},
    {"mc_btn_st7_282", 7, regular},   {"mc_btn_st8_284", 8, regular},   {"mc_btn_st9_286", 9, regular},
    {"mc_btn_st10_290", 10, finalBoss}, {"mc_btn_st11_292", 11, extraStage},
};

TimelineBuilder tripButton(platform::Library& lib, const std::string& className, const std::string& caption,
                           std::function<void(GameRoot&)> onTap) {
  return clips::buttonClip(lib, className, {Look::Shape::Rect, 0x2f8f5a, 40, 22, caption}, clips::withGame(onTap));
}

void defineStageButtons(platform::Library& lib) {
  for (const StageButton& b : kStageButtons) {
    const std::int32_t stage = b.stage;
    const auto tap = b.tap;
    lib.define(tripButton(lib, b.className, std::to_string(stage), [stage, tap](GameRoot& g) {
                 if (mapWaits(g)) tap(g, stage);
               }).build());
  }
}

// Frame "st" + m of the button layer offers the stages open at maxStage m:
// 1 to m up to stage 9, and stages 10 and 11 (each with its robot check)
// from m = 10 on. The layer comes fresh with every frame of the map picture
// and turns to the frame of the current maxStage, so the picture offers the
// open stages on its resting frame "st" as on the frame setMap chose. The
// picture's frame 1, where it rests from start-up until the map first shows,
// has no layer: one made there would read maxStage before the store is read.
void definePicture(platform::Library& lib) {
  TimelineBuilder layer("mapStageButtons");
  layer.frame(1, [](Clip& self) {
    self.stop();
    if (GameRoot* g = clips::gameOf(self)) self.gotoAndStop("st" + std::to_string(g->maxStage));
  });
  for (int m = 1; m <= kPictureStages; ++m) layer.segment("st" + std::to_string(m), 1 + m, 1).at(0, sc::stop());
  const int last = 1 + kPictureStages;
  for (const StageButton& b : kStageButtons) {
    const int firstOpen = b.stage <= 9 ? 1 + b.stage : 1 + 10;
    const double x = 20 + (b.stage - 1) * 40, y = b.stage % 2 ? 90 : 150;
    layer.child("st" + std::to_string(b.stage), b.className, firstOpen, last, x, y);
  }
  lib.define(layer.build());

  TimelineBuilder marker("mapHeriMarker");
  marker.look({Look::Shape::Circle, 0xe0e040, 14, 14, "", true}).frame(1, sc::stop());
  for (int s = 1; s <= kMarkerStages; ++s) marker.segment("st" + std::to_string(s), 1 + s, 1).at(0, sc::stop());
  lib.define(marker.build());

  TimelineBuilder pic("mapPicture");
  pic.look({Look::Shape::Frame, 0x2a5a3a, 460, 240, "", true}).frame(1, sc::stop()).segment("st", 2, 1).at(0, sc::stop());
  for (int m = 1; m <= kPictureStages; ++m) pic.segment("st" + std::to_string(m), 2 + m, 1).at(0, sc::stop());
  const int lastPicture = 2 + kPictureStages;
  for (int f = 2; f <= lastPicture; ++f) {
    pic.child("stages", "mapStageButtons", f, f);
    placeMapFigures(pic, f);
  }
  pic.child("heri", "mapHeriMarker", 1, lastPicture, 20, 60);
  lib.define(pic.build());
}

// Frame 1 rests on the half of the current stage; "go2" turns to the second
// half (2-10, resting at "map2"), "go1" back (11-20, resting at "map1").
void defineMap(platform::Library& lib) {
  TimelineBuilder map("mapMC_230");
  map.look({Look::Shape::None, 0, 480, 320, "", true})
      .child("stage_i", "mapPicture", 1, 20, 10, 40)
      .child("btn_page", "btn_heriMC_279", 1, 20, 400, 280)
      .child("btn_home", "btn_home2_252", 1, 20, 20, 280);
  map.frame(1, [](Clip& self) {
    self.stop();
    GameRoot* g = clips::gameOf(self);
    if (g && g->nowStage > 6) self.gotoAndStop("map2");
  });
  map.segment("go2", 2, 8).at(1, clips::call(&GameRoot::se_play_kaiten));
  map.segment("map2", 10, 1).at(0, sc::stop());
  map.segment("go1", 11, 9).at(1, clips::call(&GameRoot::se_play_kaiten));
  map.segment("map1", 20, 1).at(0, sc::stop());
  lib.define(map.build());

  // The page button's two buttons turn the map; the home button flies back to the town.
  clips::definePicture(lib, "btn_heriMC_279_btn", {Look::Shape::Rect, 0x3c6fb0, 36, 22, ">"});
  clips::definePicture(lib, "btn_heriMC_279_btn2", {Look::Shape::Rect, 0x3c6fb0, 36, 22, "<"});
  TimelineBuilder page("btn_heriMC_279");
  page.child("btn", "btn_heriMC_279_btn", 1, 1, 40, 0).child("btn2", "btn_heriMC_279_btn2", 1, 1, 0, 0);
  page.frame(1, [](Clip& self) {
    self.stop();
    for (auto [name, label] : {std::pair{"btn", "go2"}, std::pair{"btn2", "go1"}}) {
      const std::string to = label;
      clips::arm(self.child(name), [to](Clip& btn) {
        GameRoot* g = clips::gameOf(btn);
        if (!g) return;
        g->se_b();
        g->stage_i.gotoAndPlay(to);
      });
    }
  });
  lib.define(page.build());

  clips::definePicture(lib, "btn_home2_252_btn", {Look::Shape::Rect, 0x3c6fb0, 50, 22, "Town"});
  TimelineBuilder home("btn_home2_252");
  home.frames(2).child("btn", "btn_home2_252_btn", 1, 2);
  home.frame(1, [](Clip& self) {
    self.stop();
    ClipRef holder = self.ref();
    clips::arm(self.child("btn"), [holder](Clip& btn) {
      GameRoot* g = clips::gameOf(btn);
      if (!g || !mapWaits(*g)) return;
      g->se_p();
      holder.gotoAndStop(2);
      g->gotoAndPlay("map_go_town");
    });
  });
  lib.define(home.build());
}

// The town's two ways out: the taxi into a fight and the helicopter to the
// map. The taxi plays its departure after the tap; the helicopter leaves at
// its frame 2. Both answer only while the town waits for the player.
void defineTownTrips(platform::Library& lib) {
  TimelineBuilder taxi = clips::buttonClip(lib, "mc_btn_battle_360", {Look::Shape::Rect, 0xd0a020, 60, 30, "Taxi"},
                                           clips::withGame([](GameRoot& g) {
                                             if (townWaits(g)) g.fuelMinusT();
                                           }));
  taxi.frame(6, clips::call(&GameRoot::se_play_car_door))
      .frame(13, clips::call(&GameRoot::se_play_car_start))
      .frame(18, clips::call(&GameRoot::se_play_car))
      .frame(27, sc::stop());
  lib.define(taxi.build());

  lib.define(tripButton(lib, "heriTown_337", "Map",
                        [](GameRoot& g) {
                          if (townWaits(g)) g.gotoAndPlay("town_go_map");
                        })
                 .frames(2)
                 .build());
}

}  // namespace

// The map waits for the player only while the root rests on it: a second tap
// on a stage button of a flight already under way would spend a second unit.
bool mapWaits(const GameRoot& g) { return g.map_judge && !g.playing(); }

void GameRoot::setMap() {
  platform::ClipRef picture = stage_i.child("stage_i");
  picture.gotoAndStop("st" + std::to_string(maxStage));
  picture.child("heri").gotoAndStop("st" + std::to_string(stageInRange()));
}

void defineWorldMap(platform::Library& lib) {
  defineStageButtons(lib);
  defineMapFigures(lib);
  definePicture(lib);
  defineMap(lib);
  defineTownTrips(lib);
  defineOrderScreen(lib);
}

}  // namespace zuvo
