// The factory's smash screen as clips: the hero holder and its smash clip
// with the start button, the ten zones, the car body, the board and the
// haul; the car's bar, the sky that clocks a smash, the factory's button
// with its exit, and the material pick-ups.
#include <string>
#include <vector>

#include "core/clip_script.h"
#include "platform/numbers.h"
#include "town/car_smash_game.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::Script;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;
using clips::show;
using clips::withGame;

constexpr int kCharacters = 7;

// ---- The smash clip --------------------------------------------------------------------------

// Frames of the smash clip: entrance 1-21, "stay" 22, "stay_1" 29-58 (looping),
// "feverU" 59-138, "fever" 139, the strikes "fd1".."fd10" from 148 (6 frames
// each), "clear" 208 into the loop "clear2" 250-279, the repair "re" 280-343.
constexpr int kStay = 22, kStayRefresh = 28, kStay1 = 29, kStay1End = 58;
constexpr int kFeverU = 59, kFeverSound = 112, kFeverGo = 138, kFever = 139;
constexpr int kFirstStrike = 148, kStrikeLength = 6, kZones = 10;
constexpr int kClear = 208, kClear2 = 250, kClear2End = 279;
constexpr int kRepair = 280, kRepairSound = 289, kRepairDown = 323, kRepairEnd = 343;
constexpr int kLastStrikeFrame = kFirstStrike + kZones * kStrikeLength - 1;

struct Zone {
  void (GameRoot::*sound)();
  const char* effect;  // the effect that plays, or none
};

const Zone kZoneRows[kZones] = {
    {&GameRoot::se_play_2, nullptr}, {&GameRoot::se_play_4, nullptr}, {&GameRoot::se_play_3, nullptr},
    {&GameRoot::se_play_1, nullptr}, {&GameRoot::se_play_1, nullptr}, {&GameRoot::se_play_3, nullptr},
    {&GameRoot::se_play_5, "ef7"},   {&GameRoot::se_play_2, "ef8"},   {&GameRoot::se_play_4, "ef9"},
    {&GameRoot::se_play_5, "ef10"},
};

// The ten twin classes, by zone.
const char* const kZoneClasses[kZones] = {
    "btn_car_p_f1_784", "btn_car_p_f2_785", "btn_car_p_f3_786", "btn_car_p_f4_787", "btn_car_p_f5_788",
    "btn_car_p_f6_789", "btn_car_p_f7_790", "btn_car_p_f8_791", "btn_car_p_f9_792", "btn_car_p_f10_795",
};

// Where zone k stands on the smash clip: two rows of five over the car.
constexpr double kZoneW = 50, kZoneH = 54;
double zoneX(int k) { return 110 + ((k - 1) % 5) * 52; }
double zoneY(int k) { return 84 + ((k - 1) / 5) * 58; }

Script toSky(const char* label) {
  return withGame([label](GameRoot& g) { g.stage_t.child("sky").gotoAndPlay(label); });
}

void defineZones(platform::Library& lib) {
  for (int k = 1; k <= kZones; ++k) {
    const std::string strike = "fd" + std::to_string(k);
    TimelineBuilder tl(kZoneClasses[k - 1]);
    tl.look({Look::Shape::Frame, 0xffd040, kZoneW, kZoneH, "", false});
    // Touch begins alone: they come only while the clock takes several touches.
    tl.frame(1, [strike](Clip& self) {
      clips::arm(self.ref(), platform::PointerEvent::TouchBegin, [strike](Clip& zone) {
        GameRoot* g = clips::gameOf(zone);
        if (!g) return;
        ClipRef smash = zone.parent() ? zone.parent()->ref() : ClipRef();
        g->countHit();
        smash.gotoAndPlay(strike);
      });
    });
    lib.define(tl.build());
  }

  TimelineBuilder ef("car_smash_effect");
  ef.frames(8).look({Look::Shape::Circle, 0xfff080, 40, 40, "BAM", false});
  ef.frame(1, sc::seq({sc::stop(), show(false)}));
  ef.segment("st", 2, 7).at(0, show(true)).at(6, sc::gotoAndStop(1));
  lib.define(ef.build());
}

void defineStartButton(platform::Library& lib) {
  clips::definePicture(lib, "btn_car_p_1_782_btn", {Look::Shape::Rect, 0xd04030, 100, 32, "START"});
  TimelineBuilder tl("btn_car_p_1_782");
  tl.child("btn", "btn_car_p_1_782_btn", 1, 1);
  // A press starts it, not a whole tap.
  tl.frame(1, [](Clip& self) {
    self.stop();
    clips::arm(self.child("btn"), platform::PointerEvent::Press, [](Clip& btn) {
      GameRoot* g = clips::gameOf(btn);
      Clip* start = btn.parent();
      if (!g || !start || !start->parent() || !factoryWaits(*g)) return;
      ClipRef smash = start->parent()->ref();
      g->btnFactOff();
      g->se_carst();
      smash.gotoAndPlay("feverU");
    });
  });
  lib.define(tl.build());
}

void defineSmashClip(platform::Library& lib) {
  clips::definePicture(lib, "car_smash_hero", {Look::Shape::Circle, 0xf0c080, 40, 40, "Hero"});
  clips::definePicture(lib, "car_smash_prompt", {Look::Shape::None, 0xffffff, 260, 14, "Smash the car! Tap the zones"});
  clips::definePicture(lib, "car_smash_wreck", {Look::Shape::Rect, 0x5a4a40, 160, 80, "Wrecked"});

  TimelineBuilder tl("_hero_carcrash0_721");
  tl.frames(kRepairEnd).look({Look::Shape::Rect, 0x3a3a44, 480, 280, ""});
  tl.segment("stay", kStay, kStay1 - kStay).at(kStayRefresh - kStay, call(&GameRoot::combo_re));
  tl.segment("stay_1", kStay1, kStay1End - kStay1 + 1).at(kStay1End - kStay1, sc::gotoAndPlay("stay_1"));
  tl.segment("feverU", kFeverU, kFeverGo - kFeverU + 1)
      .at(kFeverSound - kFeverU, sc::seq({call(&GameRoot::se_play_fever1), toSky("st")}))
      .at(kFeverGo - kFeverU, sc::gotoAndStop("fever"));
  tl.segment("fever", kFever, kFirstStrike - kFever).at(0, sc::stop());
  for (int k = 1; k <= kZones; ++k) {
    const Zone& z = kZoneRows[k - 1];
    std::vector<Script> hit = {call(&GameRoot::dmgCar), call(&GameRoot::car_shake), call(z.sound)};
    if (z.effect) hit.push_back([name = z.effect](Clip& self) { self.child(name).gotoAndPlay("st"); });
    tl.segment("fd" + std::to_string(k), kFirstStrike + (k - 1) * kStrikeLength, kStrikeLength)
        .at(0, sc::seq(hit))
        .at(kStrikeLength - 1, sc::stop());
  }
  tl.segment("clear", kClear, kClear2 - kClear).at(0, [](Clip& self) { self.child("resalt").gotoAndPlay(2); });
  tl.segment("clear2", kClear2, kClear2End - kClear2 + 1).at(kClear2End - kClear2, sc::gotoAndPlay("clear2"));
  tl.segment("re", kRepair, kRepairEnd - kRepair + 1)
      .at(kRepairSound - kRepair, call(&GameRoot::se_play_fever1))
      .at(kRepairDown - kRepair, call(&GameRoot::se_play_down1))
      .at(kRepairEnd - kRepair,
          sc::seq({call(&GameRoot::inCarBar), call(&GameRoot::set_bar_all), sc::gotoAndPlay("stay")}));

  // Drawn in this order: the hero, the car and its wreck, the zones and their
  // effects, the start button, the board, the haul and the repair window.
  tl.child("fig", "car_smash_hero", 1, kRepairEnd, 40, 150);
  tl.child("car", "car_body_725", 1, kRepairEnd, 160, 64);
  tl.child("wreck", "car_smash_wreck", kClear2, kClear2End, 160, 80);
  tl.child("prompt", "car_smash_prompt", kFever, kLastStrikeFrame, 110, 212);
  // Over the fever frame and every strike, so a strike keeps them live.
  for (int k = 1; k <= kZones; ++k) {
    tl.child("z" + std::to_string(k), kZoneClasses[k - 1], kFever, kLastStrikeFrame, zoneX(k), zoneY(k));
  }
  for (int k = 7; k <= kZones; ++k) {
    tl.child("ef" + std::to_string(k), "car_smash_effect", kFever, kLastStrikeFrame, zoneX(k) + 5, zoneY(k) + 7);
  }
  tl.child("btn_p_1", "btn_car_p_1_782", kStay, kStay1End, 190, 196);
  tl.child("carRank", "carRankingMC_722", 1, kRepairEnd, 8, 44);
  tl.child("resalt", "resalt_car_mt_772", kClear, kClear2End, 362, 44);
  tl.child("recar", "wBtn_774", 1, kRepairEnd, 150, 150);
  lib.define(tl.build());

  // The hero holder: the chosen character's smash clip.
  TimelineBuilder holder("_hero_carMC_720");
  holder.frames(kCharacters + 1);
  holder.frame(1, withGame([](GameRoot& g, Clip& self) {
    const int c = g.charaNum >= 0 && g.charaNum < kCharacters ? g.charaNum : 0;
    self.gotoAndStop("st" + std::to_string(c));
  }));
  for (int c = 0; c < kCharacters; ++c) {
    holder.segment("st" + std::to_string(c), c + 2, 1).at(0, sc::stop());
    holder.child("car", "_hero_carcrash0_721", c + 2, c + 2);
  }
  lib.define(holder.build());
}

// ---- The car body ---------------------------------------------------------------------------------

// Frame 1 the car at rest (untouched, or after its crash run); "c_end" 3;
// the crash run "c" 4-34; "s0".."s8" 65-73 and "c0".."c7" 74-81.
constexpr int kBodyEnd = 3, kCrash = 4, kCrashDone = 34, kS0 = 65, kC0 = 74, kBodyFrames = 81;

Script note(std::string text) {
  return [text](Clip& self) { self.text("state").text = text; };
}

void defineCarBody(platform::Library& lib) {
  constexpr double kW = 160, kH = 80, kNoteH = 16;
  const Look look{Look::Shape::Rect, 0x7a8aa0, kW, kH, "Car"};
  // The inner body shakes on "dmg"; on "c_end" its shake starts the crash run.
  for (const bool end : {false, true}) {
    TimelineBuilder inner(end ? "car_body_725_end" : "car_body_725_car");
    inner.frames(6).look(look).frame(1, sc::stop());
    inner.segment("dmg", 2, 5);
    const double shake[] = {5, -5, 3, -3};
    for (int i = 0; i < 4; ++i) inner.at(i, [dx = shake[i]](Clip& self) { self.x = dx; });
    inner.at(4, [end](Clip& self) {
      self.x = 0;
      if (!end) {
        self.gotoAndStop(1);
      } else if (Clip* body = self.parent()) {
        body->gotoAndPlay("c");
      }
    });
    lib.define(inner.build());
  }

  TimelineBuilder tl("car_body_725");
  tl.frames(kBodyFrames).look({Look::Shape::None, 0xffffff, kW, kNoteH, ""});
  tl.frame(1, sc::seq({sc::stop(), note("")}));
  tl.frame(2, sc::stop());
  tl.segment("c_end", kBodyEnd, 1).at(0, [](Clip& self) {
    self.stop();
    self.child("car").gotoAndPlay("dmg");
  });
  tl.segment("c", kCrash, kCrashDone - kCrash + 1).at(0, note("CRASH!"));
  for (int f : {6, 9, 12, 15}) tl.frame(f, call(&GameRoot::se_play_carend1));
  for (int f : {18, 21, 24, 27}) tl.frame(f, call(&GameRoot::se_play_carend2));
  tl.frame(30, sc::seq({call(&GameRoot::se_play_carend3),
                        [](Clip& self) {
                          if (Clip* smash = self.parent()) smash->child("carRank").gotoAndPlay(2);
                        },
                        call(&GameRoot::reCarIn)}));
  tl.frame(kCrashDone, sc::gotoAndStop(1));
  // The wrecked car shown without a crash run offers its repair as it stood.
  tl.segment("s0", kS0, 1).at(0, sc::seq({sc::stop(), note("Wrecked"), call(&GameRoot::reCarEndIn)}));
  for (int lv = 1; lv <= 8; ++lv) {
    tl.segment("s" + std::to_string(lv), kS0 + lv, 1).at(0, sc::seq({sc::stop(), note("Level " + std::to_string(lv))}));
  }
  for (int lv = 0; lv <= 7; ++lv) {
    tl.segment("c" + std::to_string(lv), kC0 + lv, 1)
        .at(0, sc::seq({sc::stop(), note(lv == 0 ? "Broken!" : "Level " + std::to_string(lv))}));
  }
  // Under the line that tells the car's state.
  tl.child("car", "car_body_725_car", 1, 2, 0, kNoteH);
  tl.child("car", "car_body_725_end", kBodyEnd, kBodyEnd, 0, kNoteH);
  tl.child("car", "car_body_725_car", kCrash, kBodyFrames, 0, kNoteH);
  lib.define(tl.build());
}

// ---- The board and the haul ----------------------------------------------------------------------------

// Frame 1 shows the best three; 2 enters this smash (to 34, "end"); "re" 35-51.
constexpr int kRankEnd = 34, kRankRe = 35, kRankDone = 51;
// The board's title runs along its top; the lines stand under it.
constexpr double kRankTitle = 20;

void defineBoard(platform::Library& lib) {
  TimelineBuilder icon("carRankingMC_722_icon");
  icon.frames(6).look({Look::Shape::Circle, 0xffd040, 12, 12, "!", false});
  icon.frame(1, sc::seq({sc::stop(), show(false)}));
  icon.segment("st", 2, 5).at(0, show(true)).at(4, sc::stop());
  lib.define(icon.build());

  // The texts r0 (this smash) and r1..r3 (the best three), one line each,
  // beside their names drawn on the board.
  TimelineBuilder r("carRankingMC_722_r");
  r.look({Look::Shape::None, 0xffffff, 40, 80, ""});
  // Drawn with 0 in every line until the game writes them.
  r.frame(1, [](Clip& self) {
    for (const char* field : {"r0", "r1", "r2", "r3"}) self.text(field).text = "0";
  });
  r.child("iconR1", "carRankingMC_722_icon", 1, 1, 42, 26).child("iconR2", "carRankingMC_722_icon", 1, 1, 42, 41);
  r.child("iconR3", "carRankingMC_722_icon", 1, 1, 42, 56);
  lib.define(r.build());

  const char* names[] = {"Hits", "1st", "2nd", "3rd"};
  for (int i = 0; i < 4; ++i) {
    clips::definePicture(lib, std::string("carRankingMC_722_") + names[i], {Look::Shape::None, 0xd0d0e0, 40, 15, names[i]});
  }
  TimelineBuilder tl("carRankingMC_722");
  tl.frames(kRankDone).look({Look::Shape::Rect, 0x24242c, 110, 80 + kRankTitle, "Best smashes"});
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    g.setRankNum();
    if (g.carLv == 0) {
      self.gotoAndStop("end");
    } else {
      self.stop();
    }
  }));
  tl.frame(2, call(&GameRoot::setCarRanking));
  tl.segment("end", kRankEnd, 1).at(0, sc::stop());
  tl.segment("re", kRankRe, kRankDone - kRankRe + 1).at(kRankDone - kRankRe, [](Clip& self) {
    for (const char* place : {"r.iconR1", "r.iconR2", "r.iconR3"}) self.find(place).gotoAndStop(1);
    self.gotoAndStop(1);
  });
  for (int i = 0; i < 4; ++i) {
    tl.child(std::string("name") + std::to_string(i), std::string("carRankingMC_722_") + names[i], 1, kRankDone, 4,
             kRankTitle + 10 + i * 15);
  }
  tl.child("r", "carRankingMC_722_r", 1, kRankDone, 50, kRankTitle);
  lib.define(tl.build());
}

void defineHaul(platform::Library& lib) {
  TimelineBuilder tl("resalt_car_mt_772");
  tl.frames(4).look({Look::Shape::Rect, 0x24242c, 110, 70, "Haul"});
  tl.frame(1, sc::seq({sc::stop(), show(false)}));
  tl.frame(2, show(true));
  tl.frame(4, withGame([](GameRoot& g, Clip& self) {
    self.stop();
    g.setCarResaltMt();
    self.text("mt1").text = "+" + std::to_string(g.resaltMt1);
    self.text("mt2").text = "+" + std::to_string(g.resaltMt2);
    self.text("mt3").text = "+" + std::to_string(g.resaltMt3);
  }));
  lib.define(tl.build());
}

// ---- The pick-ups ----------------------------------------------------------------------------------------

struct PickUp {
  const char* className;
  int material;
  int adds;     // the frame that adds the amount to the stock
  int removed;  // the frame that takes the pick-up away
  bool saves;   // the last of the end: the haul and the wreck in one flush
};

constexpr PickUp kPickUps[] = {
    {"get_mt1", 1, 12, 21, false},   {"get_mt2", 2, 15, 24, false},   {"get_mt3", 3, 18, 27, false},
    {"get_mt1_2", 1, 18, 27, false}, {"get_mt2_2", 2, 21, 30, false}, {"get_mt3_2", 3, 24, 33, true},
};

double& carGet(GameRoot& g, int material) {
  return material == 1 ? g.carGetMt1 : material == 2 ? g.carGetMt2 : g.carGetMt3;
}

// The amount stays on the pick-up as the number it shows.
std::int32_t amountOf(const Clip& self) {
  const platform::TextField* n = self.findText("n");
  return n && n->text.size() > 1 ? static_cast<std::int32_t>(std::stol(n->text.substr(1))) : 0;
}

void gain(GameRoot& g, int material, std::int32_t amount) {
  switch (material) {
    case 1:
      g.mt1 = addWrap(g.mt1, amount);
      g.getMt1();
      break;
    case 2:
      g.mt2 = addWrap(g.mt2, amount);
      g.getMt2();
      break;
    default:
      g.mt3 = addWrap(g.mt3, amount);
      g.getMt3();
      break;
  }
}

void saveHaul(GameRoot& g) {
  SaveStore& store = g.saveStore();
  store.put("s_mt1", g.mt1);
  store.put("s_mt2", g.mt2);
  store.put("s_mt3", g.mt3);
  store.put("s_carLv", g.carLv);
  store.flush(g);
}

void definePickUps(platform::Library& lib) {
  for (const PickUp& p : kPickUps) {
    TimelineBuilder tl(p.className);
    tl.frames(p.removed).look({Look::Shape::Rect, kMaterialColours[p.material - 1], 44, 18, ""});
    tl.frame(1, withGame([m = p.material](GameRoot& g, Clip& self) {
      self.text("n").text = "+" + std::to_string(pickUpAmount(carGet(g, m)));
      self.x += (m - 2) * 54;
      self.y = 150;
    }));
    // It rises to the material menu, adds its amount there and fades.
    for (int f = 2; f < p.adds; ++f) tl.frame(f, [](Clip& self) { self.y -= 9; });
    tl.frame(p.adds, withGame([p](GameRoot& g, Clip& self) {
      gain(g, p.material, amountOf(self));
      if (p.saves) saveHaul(g);
    }));
    for (int f = p.adds + 1; f < p.removed; ++f) tl.frame(f, [](Clip& self) { self.alpha *= 0.8; });
    tl.frame(p.removed, clips::removeSelf());
    lib.define(tl.build());
  }
}

// ---- The bar, the sky and the factory's button ---------------------------------------------------------

// Frame 1 hidden; "hp" 2; "end" 3-11 plays out into "zero" 12; "re" 13-20 refills.
constexpr int kBarHp = 2, kBarEnd = 3, kBarEndLast = 11, kBarZero = 12, kBarRe = 13, kBarFrames = 20;
constexpr std::uint32_t kSegmentColours[] = {0x60d060, 0xa0d040, 0xd0d040, 0xe0b040,
                                             0xe09040, 0xe07040, 0xd05050, 0xb03030};

void defineBar(platform::Library& lib) {
  clips::definePicture(lib, "factory_bar_c_frame", {Look::Shape::Rect, 0x202024, 104, 14, ""});
  clips::definePicture(lib, "factory_bar_c_name", {Look::Shape::None, 0xffffff, 48, 14, "Car HP"});
  for (int k = 1; k <= 8; ++k) {
    clips::definePicture(lib, "factory_bar_c" + std::to_string(k), {Look::Shape::Bar, kSegmentColours[k - 1], 100, 10, ""});
  }
  TimelineBuilder tl("factory_bar_c");
  tl.frames(kBarFrames).frame(1, sc::seq({sc::stop(), show(false)}));
  tl.segment("hp", kBarHp, 1).at(0, sc::seq({sc::stop(), show(true)}));
  tl.segment("end", kBarEnd, kBarEndLast - kBarEnd + 1).at(0, show(true));
  tl.frame(kBarEndLast, sc::gotoAndStop("zero"));
  tl.segment("zero", kBarZero, 1).at(0, sc::seq({sc::stop(), show(true)}));
  tl.segment("re", kBarRe, kBarFrames - kBarRe + 1).at(0, show(true)).at(kBarFrames - kBarRe, sc::stop());
  tl.child("name", "factory_bar_c_name", kBarHp, kBarFrames, -50, 0);
  tl.child("frame", "factory_bar_c_frame", kBarHp, kBarFrames);
  // The last level at the bottom, the first on top: each broken level uncovers the next.
  for (int k = 8; k >= 1; --k) {
    tl.child("bar_c" + std::to_string(k), "factory_bar_c" + std::to_string(k), kBarHp, kBarEndLast, 2, 2);
  }
  lib.define(tl.build());
}

// The clock: "st" 2 takes several touches, 162 stops taking them, 166 ends
// the smash, 199 rests and gives the button back; "re" 200-252.
constexpr int kSkyStart = 2, kSkyZones = 28, kSkyOff = 162, kSkyDown = 166, kSkyRest = 199, kSkyRe = 200,
              kSkyFrames = 252;
constexpr double kTimeW = 100;

void defineSky(platform::Library& lib) {
  clips::definePicture(lib, "factory_sky_time", {Look::Shape::Bar, 0x60a0e0, kTimeW, 6, ""});
  clips::definePicture(lib, "factory_sky_name", {Look::Shape::None, 0xffffff, 48, 8, "Time"});
  TimelineBuilder tl("factory_sky_718");
  tl.frames(kSkyFrames).frame(1, sc::stop());
  tl.segment("st", kSkyStart, kSkyRe - kSkyStart).at(0, clips::multiTouch(true));
  // The time left of the strikes, from the zones' first frame to the last touch.
  for (int f = kSkyZones; f < kSkyOff; ++f) {
    const double left = static_cast<double>(kSkyOff - f) / (kSkyOff - kSkyZones);
    tl.frame(f, [left](Clip& self) {
      if (ClipRef t = self.child("time")) t->width = left * kTimeW;
    });
  }
  tl.frame(kSkyOff, sc::seq({clips::multiTouch(false), [](Clip& self) {
                                if (ClipRef t = self.child("time")) t->width = 0;
                              }}));
  tl.frame(kSkyDown, call(&GameRoot::carDown));
  tl.frame(kSkyRest, sc::seq({sc::stop(), call(&GameRoot::btnFactOn)}));
  tl.segment("re", kSkyRe, kSkyFrames - kSkyRe + 1).at(kSkyFrames - kSkyRe, sc::gotoAndStop(1));
  tl.child("name", "factory_sky_name", kSkyStart, kSkyRest, -50, -1);
  tl.child("time", "factory_sky_time", kSkyStart, kSkyRest);
  lib.define(tl.build());
}

// "on" holds the exit, which plays the town on from its stop; "off" holds
// nothing, so no one leaves mid-smash.
void defineFactoryButton(platform::Library& lib) {
  lib.define(clips::buttonClip(lib, "factory_btn_fct_out", {Look::Shape::Rect, 0xa04040, 60, 26, "Exit"},
                               withGame([](GameRoot& g) { g.stage_t.play(); }))
                 .build());
  TimelineBuilder tl("factory_btn_fct");
  tl.frames(2);
  tl.segment("on", 1, 1).at(0, sc::stop());
  tl.segment("off", 2, 1).at(0, sc::stop());
  tl.child("out", "factory_btn_fct_out", 1, 1);
  lib.define(tl.build());
}

}  // namespace

void defineCarSmashClips(platform::Library& lib) {
  defineZones(lib);
  defineStartButton(lib);
  defineSmashClip(lib);
  defineCarBody(lib);
  defineBoard(lib);
  defineHaul(lib);
  definePickUps(lib);
  defineBar(lib);
  defineSky(lib);
  defineFactoryButton(lib);
}

}  // namespace zuvo
