// The battle background: its segments fly the hero in and out by
// helicopter and time the fever rush; its scroller moves the stage picture
// on as the run goes; and the small clips of those scenes.
#include <string>

#include "core/clip_script.h"
#include "stages/travel_clips.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::Script;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;
using clips::withGame;

constexpr int kStages = 11;
// Frames of the stage picture per stage: the picture moves on one frame every
// third step of a run, so a block lasts 90 steps.
constexpr int kPictureFrames = 30;

void battleStageOff(GameRoot& g) { g.s_b.gotoAndStop("h_e_no"); }
void barOff(GameRoot& g) { g.ehp.gotoAndStop("hp_no"); }
void bothOff(GameRoot& g) {
  battleStageOff(g);
  barOff(g);
}
void backToStage9(GameRoot& g) {
  g.nowStage = 9;
  g.savenowStage();
}

// The escapes hand the root to the flight to the map while they still fly.
void rootToMap(Clip& self) {
  if (GameRoot* g = clips::gameOf(self)) g->gotoAndPlay("go_i");
}

// The end of every arrival: the fight scene by air takes over.
void landed(Clip& self) {
  GameRoot* g = clips::gameOf(self);
  if (!g) return;
  g->s_b.gotoAndStop("st");
  g->s_b.find("mc_h.h").gotoAndPlay("map2");
  g->gotoAndPlay("s_b_i");
  self.gotoAndStop(1);
}

void defineBackground(platform::Library& lib) {
  TimelineBuilder tl("bg_battle_197");
  tl.look({Look::Shape::None, 0, 480, 320, "", true})
      .child("bg", "bg_battle_scroll", 1, 432)
      .child("rand", "_hero_randingMC0_212", 142, 198, 200, 120)
      // The hero leaps in as it runs off, after the sounds of its leap.
      .child("jump", "_hero_heri_jumpMC0_203", 111, 141, 120, 120)
      .frame(1, sc::stop());
  tl.segment("fever", kRushFirst, kRushLast - kRushFirst + 1)
      .at(0, clips::multiTouch(true))
      .at(87, [](Clip& self) {
        clips::multiTouch(false)(self);
        if (GameRoot* g = clips::gameOf(self)) g->feverEnd();
        self.gotoAndStop(1);
      });
  tl.segment("heri", 90, 52)
      .at(1, call(&GameRoot::se_play_move_heri))
      .at(16, call(&GameRoot::bgm_map_play))
      .at(51, sc::stop());
  tl.segment("heri2", 142, 57).at(56, landed);
  tl.segment("heriBoss", 199, 70)
      .at(0, withGame([](GameRoot& g) {
        g.bgm_stop();
        battleStageOff(g);
      }))
      .at(1, call(&GameRoot::se_play_heart))
      .at(69, landed);
  tl.segment("bossEscape", 269, 71)
      .at(15, rootToMap)
      .at(19, call(&GameRoot::se_play_move_heri))
      .at(21, withGame(bothOff))
      .at(41, call(&GameRoot::bgm_map_play))
      .at(43, withGame(backToStage9))
      .at(44, call(&GameRoot::se_play_se12))
      .at(70, sc::stop());
  tl.segment("endStage", 340, 35)
      .at(0, withGame([](GameRoot& g) {
        g.bgm_stop();
        battleStageOff(g);
        g.se_play_move_heri();
      }))
      .at(34, landed);
  tl.segment("endEscape", 375, 58)
      .at(2, rootToMap)
      .at(20, call(&GameRoot::se_play_move_heri))
      .at(23, withGame(bothOff))
      .at(38, withGame(backToStage9))
      .at(47, call(&GameRoot::bgm_map_play))
      .at(57, sc::stop());
  lib.define(tl.build());
}

// One 20-frame step per play; every third step moves the picture on, and
// the twelfth also winds the scroller back to its start.
void defineScroller(platform::Library& lib) {
  TimelineBuilder tl("bg_battle_scroll");
  tl.child("bg1", "bg_battle_picture", 1, 241);
  auto movePicture = [](Clip& self) {
    if (ClipRef pic = self.child("bg1")) pic->nextFrame();
  };
  for (int f = 1; f < 241; f += 20) {
    if (f % 60 == 1 && f > 1) {
      tl.frame(f, sc::seq({sc::stop(), movePicture}));
    } else {
      tl.frame(f, sc::stop());
    }
  }
  tl.frame(241, sc::seq({movePicture, sc::gotoAndStop(1)}));
  lib.define(tl.build());

  // "st1".."st11": a block of frames per stage, each with the stage's sky.
  // The picture is made at start-up, before the store is read, and rests on
  // frame 1 until setBg picks the stage: a sky made then would pick no stage
  // and stay so for a first fight on stage 1.
  TimelineBuilder pic("bg_battle_picture");
  pic.look({Look::Shape::None, 0x406080, 480, 200, "", true});
  pic.frame(1, sc::stop());
  for (int s = 1; s <= kStages; ++s) {
    const int first = 2 + (s - 1) * kPictureFrames;
    pic.segment("st" + std::to_string(s), first, kPictureFrames).at(0, sc::stop());
    pic.child("sky", "bg_sky_201", first, first + kPictureFrames - 1);
  }
  lib.define(pic.build());
}

void defineSmallClips(platform::Library& lib) {
  TimelineBuilder sky("bg_sky_201");
  sky.look({Look::Shape::None, 0x80b0e0, 480, 80, "", true});
  sky.frame(1, [](Clip& self) {
    self.stop();
    if (GameRoot* g = clips::gameOf(self)) self.gotoAndStop("st" + std::to_string(g->nowStage));
  });
  for (int s = 1; s <= kStages; ++s) sky.segment("st" + std::to_string(s), 1 + s, 1).at(0, sc::stop());
  lib.define(sky.build());

  lib.define(TimelineBuilder("_hero_heri_jumpMC0_203")
                 .look({Look::Shape::Circle, 0xf0f0f0, 30, 30, "Jump"})
                 .frame(1, withGame([](GameRoot& g) {
                   g.se_play_se12();
                   bothOff(g);
                 }))
                 .frame(16, call(&GameRoot::se_play_se11))
                 .frame(43, sc::stop())
                 .build());

  lib.define(TimelineBuilder("_hero_randingMC0_212")
                 .look({Look::Shape::Circle, 0xf0f0f0, 30, 30, "Landing"})
                 .frame(1, withGame(battleStageOff))
                 .frame(19, call(&GameRoot::se_play_swing))
                 .frame(37, call(&GameRoot::se_play_landing))
                 .frame(56, call(&GameRoot::bgm_stop))
                 .frame(57, sc::stop())
                 .build());

  lib.define(TimelineBuilder("endingMC_1163")
                 .look({Look::Shape::None, 0, 480, 320, "The end"})
                 .frame(2, call(&GameRoot::se_play_result2))
                 .frame(169, sc::stop())
                 .build());

  lib.define(TimelineBuilder("crea_jem_t_173")
                 .look({Look::Shape::None, 0xffffff, 40, 16, ""})
                 .frame(1, [](Clip& self) { self.text("jem").text = "+" + std::to_string(GameRoot::creaGem); })
                 .build());

  lib.define(TimelineBuilder("icon_tfuel_364")
                 .look({Look::Shape::Rect, 0xe0a020, 16, 16, "", true})
                 .frames(2)
                 .frame(1,
                        [](Clip& self) {
                          self.stop();
                          GameRoot* g = clips::gameOf(self);
                          if (g && g->nowStage < g->maxStage) self.gotoAndStop(2);
                        })
                 .build());
}

}  // namespace

void GameRoot::setBg() { bg_b.find("bg.bg1").gotoAndStop("st" + std::to_string(nowStage)); }

void defineBattleBackground(platform::Library& lib) {
  defineBackground(lib);
  defineScroller(lib);
  defineSmallClips(lib);
}

}  // namespace zuvo
