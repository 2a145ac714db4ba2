// The clips the town container holds: the town picture with its six
// buildings, their buttons and the park's, the hero figure, the taxi, the
// places' interiors, the exits and the input blocker. Until the artwork
// comes, each building shows its name and level, and each interior the
// place and the level it was set to.
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/clip_script.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;
using clips::gameOf;
using clips::show;

// ---- The buttons that open the places -------------------------------------------------

// A tap sends the container into the place's block, only while the town waits.
void definePlaceButton(platform::Library& lib, const char* className, const char* label, Look look) {
  const std::string to = label;
  lib.define(clips::buttonClip(lib, className, std::move(look), clips::withGame([to](GameRoot& g) {
                                 if (townWaits(g)) g.stage_t.gotoAndPlay(to);
                               }))
                 .build());
}

Look enterButton(const char* caption, double width = 110) {
  return {Look::Shape::Rect, 0x3c6fb0, width, 18, caption};
}

struct PlaceButton {
  const char* className;
  const char* label;
  Look look;
};

void definePlaceButtons(platform::Library& lib) {
  const PlaceButton buttons[] = {
      {"mc_btn_s1_507", "go_1", enterButton("Enter")},
      {"mc_btn_s2_340", "go_2", enterButton("Enter")},
      {"mc_btn_s3_333", "go_3", enterButton("Enter")},
      {"mc_btn_s4_504", "go_4", {Look::Shape::Rect, 0x6a6a78, 110, 56, "Factory"}},
      {"mc_btn_s5_319", "go_5", enterButton("Enter")},
      {"mc_btn_house1_349", "go_6", enterButton("Enter")},
      {"mc_btn_ap1_336", "go_7", enterButton("Enter", 58)},
      {"mc_btn_park_505", "park", {Look::Shape::Rect, 0x4f9a48, 110, 56, "Park"}},
  };
  for (const PlaceButton& b : buttons) definePlaceButton(lib, b.className, b.label, b.look);

  // The park waits on its frame 270 for this one alone: the sandbag rests
  // again and the hero walks back.
  lib.define(clips::buttonClip(lib, "mc_btn_park_back", {Look::Shape::Rect, 0x3c6fb0, 60, 26, "Back"},
                               clips::withGame([](GameRoot& g) {
                                 g.stage_t.find("bg.se.hito.hito").gotoAndStop(1);
                                 g.stage_t.gotoAndPlay("park2");
                               }))
                 .build());
}

// ---- The building pictures -----------------------------------------------------------------

// Each shows the frame of its building's level: frame 1 the empty lot, from
// frame 2 the building, which then carries the button into its place.
struct Building {
  const char* className;
  const char* name;
  int levels;
  const char* button;        // the place's button, on the built frames
  const char* buttonClass;
};

constexpr double kPictureW = 110, kPictureH = 56;

TimelineBuilder buildingPicture(const Building& b, std::uint32_t color) {
  TimelineBuilder tl(b.className);
  tl.look({Look::Shape::Rect, color, kPictureW, kPictureH, "", true});
  tl.segment(std::string(b.name) + " lot", 1, 1).at(0, sc::stop());
  for (int level = 2; level <= b.levels; ++level) {
    tl.segment(std::string(b.name) + " " + std::to_string(level), level, 1).at(0, sc::stop());
  }
  tl.child(b.button, b.buttonClass, 2, b.levels, 0, kPictureH + 2);
  return tl;
}

// The food shop's cat sits on every frame, built or not: the knock-out
// scene startles it whatever the level.
void defineCat(platform::Library& lib) {
  TimelineBuilder cat("town_cat");
  cat.look({Look::Shape::Circle, 0xe0a060, 18, 18, "", false}).frame(1, sc::stop());
  cat.segment("odoroki", 2, 12).at(0, [](Clip& self) { self.color = {90, -40, -40}; }).at(11, [](Clip& self) {
    self.color = {};
    self.gotoAndStop(1);
  });
  lib.define(cat.build());
}

// The review sign: at rest until the review reward plays it; its frame 6
// wakes the dog with 20 points, and a rewarded sign shows the dog.
void defineReviewSign(platform::Library& lib) {
  TimelineBuilder sign("review_mc_320");
  sign.look({Look::Shape::Rect, 0xd8c890, 44, 14, "Review", false}).frames(8);
  sign.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    if (at(g.dApp, 0, 0) == 1) {
      self.gotoAndStop("dog");
    } else {
      self.stop();
    }
  }));
  sign.frame(6, clips::withGame([](GameRoot& g) {
    g.dogP = addWrap(g.dogP, 20);
    g.savedogP();
  }));
  sign.frame(7, sc::stop());
  sign.segment("dog", 8, 1).at(0, sc::stop());
  lib.define(sign.build());

}

void defineBuildings(platform::Library& lib) {
  defineCat(lib);
  defineReviewSign(lib);

  TimelineBuilder food = buildingPicture({"town_s_f", "Food shop", 12, "btn_s1", "mc_btn_s1_507"}, 0xb06a3a);
  food.child("cat", "town_cat", 1, 12, 94, -10);
  lib.define(food.build());
  lib.define(buildingPicture({"town_s_d", "Dojo", 9, "btn_s2", "mc_btn_s2_340"}, 0x8a5a9a).build());
  lib.define(buildingPicture({"town_s_l", "Lab", 6, "btn_s3", "mc_btn_s3_333"}, 0x3a8a9a).build());
  TimelineBuilder gem = buildingPicture({"town_s_j", "Gem shop", 2, "btn_s5", "mc_btn_s5_319"}, 0x9a3a6a);
  gem.child("review", "review_mc_320", 1, 2, 4, 40).child("gm", "mc_hit_gemreword_328", 1, 2, 94, -6);
  lib.define(gem.build());
  lib.define(buildingPicture({"town_s_h", "Home", 2, "btn_house1", "mc_btn_house1_349"}, 0x7a7a3a).build());
  // The helicopter stands on the built mansion only, on its lawn beside the door: below, it
  // would cover the Enter button and take its taps.
  TimelineBuilder mansion = buildingPicture({"town_s_m", "Mansion", 2, "btn_ap1", "mc_btn_ap1_336"}, 0x5a6aa0);
  mansion.child("heri", "heriTown_337", 2, 2, 66, kPictureH - 30);
  lib.define(mansion.build());

  TimelineBuilder bg("town_bg");
  bg.look({Look::Shape::Rect, 0x35533a, 480, 320, ""});
  const struct {
    const char* name;
    const char* className;
    double x, y;
  } places[] = {
      {"s_f", "town_s_f", 8, 52},        {"s_d", "town_s_d", 126, 52},       {"s_l", "town_s_l", 244, 52},
      {"s_j", "town_s_j", 362, 52},      {"s_h", "town_s_h", 8, 142},        {"s_m", "town_s_m", 126, 142},
      {"btn_s4", "mc_btn_s4_504", 244, 142}, {"btn_park", "mc_btn_park_505", 362, 142},
      {"se", "seFigureMC", 372, 222},    {"bgm", "bgmFigureMC", 268, 222},
  };
  for (const auto& p : places) bg.child(p.name, p.className, 1, 1, p.x, p.y);
  lib.define(bg.build());
}

// ---- The hero figure and the taxi ----------------------------------------------------------

// Hidden on frame 1 until it walks in; "in" 2-11 stands at 11; "out" 12-24
// is off the scene at 24. A figure made while the hero is knocked out stays
// hidden: the knock-out scene walks it in at its end.
void defineHeroFigure(platform::Library& lib) {
  TimelineBuilder hero("fu_heroMc_350");
  hero.look({Look::Shape::Circle, 0xf0c080, 24, 24, "Hero", false});
  hero.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    self.stop();
    self.visible = false;
    if (!g.h_hp_judge) self.gotoAndPlay("in");
  }));
  hero.segment("in", 2, 10).at(0, show(true)).at(9, sc::stop());
  hero.segment("out", 12, 13).at(12, sc::seq({sc::stop(), show(false)}));
  lib.define(hero.build());
}

// Frame p_car once the taxi stands in the town; frame 1 (no home yet) has
// no taxi. Its button (the travel button mc_btn_battle_360) drives it away.
// With p_car 1 the taxi is on its frame already: sending it there again
// would run this frame anew, and again, without end.
void defineTaxi(platform::Library& lib) {
  constexpr int kLastProgress = 8;  // p_car: 1, one more per building, one for the first ride
  TimelineBuilder taxi("taxiMC_359");
  taxi.frames(kLastProgress).child("taxi", "mc_btn_battle_360", 2, kLastProgress);
  taxi.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    self.stop();
    if (g.p_taxi == 1 && g.p_car != 1) g.setCar();
  }));
  lib.define(taxi.build());
}

// ---- The places' interiors ---------------------------------------------------------------

// Every place has its own inside now; the park is a picture.
void defineInteriors(platform::Library& lib) {
  TimelineBuilder park("town_park");
  park.look({Look::Shape::Rect, 0x4f9a48, 480, 280, "Park"});
  lib.define(park.build());
}

// ---- The input blocker and the one-shot return ---------------------------------------------

// "on" holds every tap off the town drawn beneath it; "off" lets them through.
void defineBlocker(platform::Library& lib) {
  TimelineBuilder blocker("town_noweat");
  blocker.segment("off", 1, 1).at(0, [](Clip& self) {
    self.stop();
    self.setCover([](const Clip& c) { return c.currentLabel() == "on"; });
  });
  blocker.segment("on", 2, 1).at(0, sc::stop());
  lib.define(blocker.build());
}

// Sends the clip that holds it to "st" at its frame 35.
void defineReturn(platform::Library& lib) {
  TimelineBuilder towan("towan_st_501");
  towan.frame(35, [](Clip& self) {
    ClipRef me = self.ref();
    if (Clip* holder = self.parent()) holder->gotoAndStop("st");
    me.stop();
  });
  lib.define(towan.build());
}

}  // namespace

void defineTownClips(platform::Library& lib) {
  definePlaceButtons(lib);
  defineBuildings(lib);
  defineHeroFigure(lib);
  defineTaxi(lib);
  defineInteriors(lib);
  defineBlocker(lib);
  defineReturn(lib);
}

}  // namespace zuvo
