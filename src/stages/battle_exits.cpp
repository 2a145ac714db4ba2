// The ways out of a fight: by taxi to the town or by helicopter to the map,
// each confirmed in its dialog; straight to the map while the hero waits
// after a win; and on stages 10 and 11 the robot's escape.
#include <string>

#include "core/clip_script.h"
#include "stages/travel_clips.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::PointerEvent;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

platform::ClipRef hero(const GameRoot& g) { return g.s_b.find("mc_h.h"); }
platform::ClipRef opponent(const GameRoot& g) { return g.s_b.find("mc_e.e"); }

// The helicopter picks the hero up after a win or an opened box; the beaten
// opponent is left as it lies.
void flyToMapAfterWin(GameRoot& g) {
  g.se_play_heri();
  g.bgm_stop();
  g.bg_b.gotoAndPlay("heri");
  g.gotoAndPlay("go_i");
  hero(g).gotoAndPlay("map");
}

// The robot carries the hero off stage 10 or 11 and is used up doing it.
void robotEscape(GameRoot& g, bool opponentIdles) {
  g.robot0();
  g.se_play_heri();
  g.bgm_stop();
  g.bg_b.gotoAndPlay(g.nowStage == 10 ? "bossEscape" : "endEscape");
  if (opponentIdles) opponent(g).gotoAndPlay("stay2");
  hero(g).gotoAndPlay("map");
}

// A trip is under way once the root has left the fight's wait (frame 68 after
// the taxi, 92 after a flight): an exit tapped then would start a second one.
bool fightWaits(const GameRoot& g) { return g.currentFrame() == 68 || g.currentFrame() == 92; }
// The exits that leave at once must also leave alone the trip a reward drop
// is holding for its end.
bool leavesAtOnce(const GameRoot& g) { return fightWaits(g) && !(g.noget && (g.taxitap || g.heritap)); }

// An exit button: a picture `btn` armed on the clip's first frame, where it stops.
void defineExitButton(platform::Library& lib, const std::string& className, const char* caption,
                      void (*onTap)(GameRoot&), bool (*answers)(const GameRoot&), bool oncePerShowing,
                      double width = 44, double height = 22) {
  auto tapped = [onTap, answers, oncePerShowing](Clip& btn) {
    GameRoot* g = clips::gameOf(btn);
    if (!g || !answers(*g)) return;
    // A trip already under way is not started again by a second tap.
    if (oncePerShowing) btn.offAll(PointerEvent::Click);
    onTap(*g);
  };
  lib.define(clips::buttonClip(lib, className, {Look::Shape::Rect, 0x8a4fb0, width, height, caption}, tapped).build());
}

void defineExitButtons(platform::Library& lib) {
  // The battle menu's exits cover their faces: the taxi's face is its button.
  defineExitButton(lib, "mc_btn_city_115", "Taxi", [](GameRoot& g) { g.add_taxi(); }, fightWaits, false, clips::kMenuFaceW,
                   clips::kMenuFaceH);
  defineExitButton(lib, "mc_btn_i_130", "Map", [](GameRoot& g) { g.add_heri(); }, fightWaits, false, clips::kMenuFaceW,
                   clips::kMenuFaceH);
  defineExitButton(lib, "mc_btn_robot_132", "Robot", [](GameRoot& g) { robotEscape(g, true); }, leavesAtOnce, true,
                   clips::kMenuFaceW, clips::kMenuFaceH);
  defineExitButton(lib, "mc_btn_i_nextStage_179", "Map", flyToMapAfterWin, leavesAtOnce, true);
  defineExitButton(lib, "mc_btn_robot_nextStage_180", "Robot", [](GameRoot& g) { robotEscape(g, false); },
                   leavesAtOnce, true);
}

// The confirmation holds still on frame 4 until one of its buttons is
// tapped; the first tap disarms both, so the trip starts once.
void defineDialog(platform::Library& lib, const char* className, const char* question,
                  void (GameRoot::*confirm)()) {
  const std::string cls = className;
  clips::definePicture(lib, cls + "_btn", {Look::Shape::Rect, 0x30a050, 70, 28, "Yes"});
  clips::definePicture(lib, cls + "_btn2", {Look::Shape::Rect, 0xa03030, 70, 28, "No"});
  auto answer = [confirm](Clip& dialog, bool yes) {
    for (const char* name : {"btn", "btn2"}) {
      if (ClipRef b = dialog.child(name)) b->offAll(PointerEvent::Click);
    }
    if (yes) {
      if (GameRoot* g = clips::gameOf(dialog)) (g->*confirm)();
    }
    dialog.play();
  };
  // The dialog itself has no size, so its cover holds the whole screen; the
  // fight is dimmed under it and its panel stands below the status window.
  clips::definePicture(lib, cls + "_dim", {Look::Shape::Rect, 0x000000, 480, 320, ""});
  clips::definePicture(lib, cls + "_bg", clips::solid({Look::Shape::Rect, 0x202830, 200, 100, question}));
  TimelineBuilder tl(cls);
  tl.child("dim", cls + "_dim", 1, 7, -240, 0)
      .child("bg", cls + "_bg", 1, 7, -100, 80)
      .child("btn", cls + "_btn", 4, 4, -80, 136)
      .child("btn2", cls + "_btn2", 4, 4, 10, 136)
      .frame(1,
             [](Clip& self) {
               clips::coverScreen(self);
               if (GameRoot* g = clips::gameOf(self)) g->AdBannerOn();
             })
      .frame(4,
             [answer](Clip& self) {
               self.stop();
               ClipRef dialog = self.ref();
               for (bool yes : {true, false}) {
                 clips::arm(self.child(yes ? "btn" : "btn2"), [dialog, answer, yes](Clip&) {
                   if (Clip* d = dialog.get()) answer(*d, yes);
                 });
               }
             })
      .frame(6, clips::call(&GameRoot::AdBannerOff))
      .frame(7, clips::removeSelf());
  lib.define(tl.build());
}

void openDialog(GameRoot& g, const char* className) {
  g.se_k();
  platform::ClipRef d = g.stage().spawn(className, g, g.start_point, 0);
  if (Clip* c = d.get()) c->setName(className);
}

}  // namespace

void GameRoot::add_taxi() { openDialog(*this, "b_taxi"); }

void GameRoot::add_heri() { openDialog(*this, "b_heri"); }

// A fever rush left by a trip ends unpaid: its background would otherwise
// run on unseen and pay it, felling the opponent onto the hidden hero, and
// the map would take no clicks while touches come as touch points.
void endRushUnpaid(GameRoot& g) {
  const int f = g.bg_b.currentFrame();
  if (f < kRushFirst || f > kRushLast) return;
  g.services().system.setMultiTouch(false);
  g.bg_b.gotoAndStop(1);
  g.f_n = 0;
}

void leaveByTaxi(GameRoot& g) {
  endRushUnpaid(g);
  g.bgFrame = g.bg_b.find("bg.bg1").currentFrame();
  g.bgm_stop();
  opponent(g).stop();
  g.ehp.stop();
  g.gotoAndPlay("go_t");
  hero(g).gotoAndPlay("town");
}

void leaveByHelicopter(GameRoot& g) {
  endRushUnpaid(g);
  g.bgm_stop();
  g.bg_b.gotoAndPlay("heri");
  g.gotoAndPlay("go_i");
  opponent(g).gotoAndPlay("stay2");
  hero(g).gotoAndPlay("map");
}

// While a reward pop-up runs only the wish is noted; the pop-up makes the trip.
void GameRoot::taxi_town() {
  btn_off();
  se_play_horn();
  taxitap = true;
  if (!noget) leaveByTaxi(*this);
}

void GameRoot::heri_map() {
  btn_off();
  se_play_heri();
  heritap = true;
  if (!noget) leaveByHelicopter(*this);
}

void defineBattleExits(platform::Library& lib) {
  defineExitButtons(lib);
  defineDialog(lib, "b_taxi", "Back to the town?", &GameRoot::taxi_town);
  defineDialog(lib, "b_heri", "Fly to the map?", &GameRoot::heri_map);
}

}  // namespace zuvo
