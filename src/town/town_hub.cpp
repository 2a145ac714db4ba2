// The town container stage_t: two resting frames, then one block per place
// (an entry, a stop frame where the place's own screens work, a leave that
// ends on "st2"), the knock-out return and the park. Its blocks switch the
// fuel meter, the music, the status frame, the interior and the blocker.
// The routines that set the town's pictures and walk the hero are here too.
#include "town/town_hub.h"

#include <string>
#include <vector>

#include "core/checked.h"
#include "core/clip_classes.h"
#include "core/clip_script.h"
#include "town/car_smash_game.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::Script;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using Steps = std::vector<Script>;

constexpr int kFrames = 288;
constexpr int kSt = 1, kSt2 = 5;
// Where the container's own children stand: the interiors cover the town
// under the status window, the exits sit at the bottom right.
constexpr double kInsideY = 40, kExitX = 410, kExitY = 288;

Script r(void (GameRoot::*routine)()) { return clips::call(routine); }

// The blocker is the container's child noweat, sent to the label and played.
Script blocker(const char* label) {
  return [label](Clip& self) { self.child("noweat").gotoAndPlay(label); };
}

template <class T>
Script zero(T GameRoot::*field) {
  return clips::withGame([field](GameRoot& g) { g.*field = 0; });
}

Script toRest() { return sc::gotoAndStop("st2"); }

// ---- The six places of one shape --------------------------------------------------------------

// Offsets from the block's first script E, as the places share them.
constexpr int kInside = 6, kMusic = 11, kStop = 12, kLeave = 13, kBack = 19, kTownMusic = 24, kEnd = 25;
// The interior shows from where it is set (or from E + 6) to the frame before the town comes back.
constexpr int kInteriorEnd = kBack - 1;

struct Place {
  const char* label;
  int labelFrame;
  int entry;  // E
  const char* interior;
  int interiorFrom;  // offset from E
  Steps atEntry;     // E + 0
  Steps inside;      // E + 6
  void (GameRoot::*music)();  // E + 11
  Steps atStop;      // E + 12
  Steps atLeave;     // E + 13
  const char* leaveLabel = nullptr;
};

std::vector<Place> places() {
  const Script stop = sc::stop();
  return {
      {"go_1", 6, 9, "shop_food", kInside,
       {r(&GameRoot::se_play_door_food), r(&GameRoot::foodRe), r(&GameRoot::fuelOut)},
       {r(&GameRoot::set_f_shop), blocker("on"), r(&GameRoot::bgm_stop)},
       &GameRoot::bgm_food_play,
       {stop, r(&GameRoot::wakuGj), r(&GameRoot::foodMenuIn), blocker("off")},
       {r(&GameRoot::wakuOff), r(&GameRoot::se_play_door_food), r(&GameRoot::foodMenuOut), blocker("on")}},
      {"go_2", 35, 35, "shop_dojo", kInside,
       {zero(&GameRoot::makimonoNum), r(&GameRoot::se_play_door_dojo), r(&GameRoot::fuelOut), r(&GameRoot::setShop)},
       {r(&GameRoot::set_d_shop), blocker("on"), r(&GameRoot::bgm_stop)},
       &GameRoot::bgm_dojo_play,
       {stop, r(&GameRoot::wakuG), blocker("off")},
       {r(&GameRoot::wakuOff), r(&GameRoot::se_play_door_dojo), blocker("on")}},
      {"go_3", 61, 62, "shop_labo", kInside,
       {zero(&GameRoot::makimonoNum), r(&GameRoot::se_play_door_labo), r(&GameRoot::fuelOut), r(&GameRoot::setShop)},
       {r(&GameRoot::set_l_shop), blocker("on"), r(&GameRoot::bgm_stop)},
       &GameRoot::bgm_labo_play,
       {stop, r(&GameRoot::wakuG), blocker("off")},
       {r(&GameRoot::wakuOff), r(&GameRoot::se_play_door_labo), blocker("on")}},
      {"go_5", 119, 120, "shop_gem", 0,
       {zero(&GameRoot::jemBoxNum), r(&GameRoot::set_j_shop), r(&GameRoot::se_play_door_gem), blocker("on"),
        r(&GameRoot::fuelOut), r(&GameRoot::setShop)},
       {r(&GameRoot::bgm_stop)},
       &GameRoot::bgm_gem_play,
       {stop, blocker("off"), r(&GameRoot::gemOn)},
       {r(&GameRoot::se_play_door_gem), blocker("on")},
       "go_5_end"},
      {"go_6", 146, 149, "homeMC_841", kInside,
       {r(&GameRoot::se_play_door_home), r(&GameRoot::fuelOut), r(&GameRoot::setShop)},
       {r(&GameRoot::bgm_stop)},
       &GameRoot::bgm_home_play,
       {stop, r(&GameRoot::materialMenuInRightOff)},
       {r(&GameRoot::se_play_door_home), r(&GameRoot::materialMenuOut)}},
      {"go_7", 175, 178, "shop_mansion", kInside,
       {zero(&GameRoot::mansionNum), r(&GameRoot::se_play_door_apart), r(&GameRoot::fuelOut), r(&GameRoot::setShop)},
       {blocker("on"), r(&GameRoot::bgm_stop)},
       &GameRoot::bgm_apart_play,
       {stop, blocker("off"), r(&GameRoot::wakuJ)},
       {r(&GameRoot::wakuOff), r(&GameRoot::se_play_door_apart), blocker("on")}},
  };
}

// Back in the town: the same for every place.
Steps backInTown() { return {r(&GameRoot::bgm_stop), r(&GameRoot::fuelIn), r(&GameRoot::setShop)}; }

void addPlace(TimelineBuilder& tl, const Place& p) {
  const int e = p.entry;
  tl.segment(p.label, p.labelFrame, e + kEnd - p.labelFrame + 1);
  tl.frame(e, sc::seq(p.atEntry));
  tl.frame(e + kInside, sc::seq(p.inside));
  tl.frame(e + kMusic, r(p.music));
  tl.frame(e + kStop, sc::seq(p.atStop));
  if (p.leaveLabel) tl.label(p.leaveLabel, e + kLeave);
  tl.frame(e + kLeave, sc::seq(p.atLeave));
  tl.frame(e + kBack, sc::seq(backInTown()));
  tl.frame(e + kTownMusic, r(&GameRoot::bgm_town_play));
  tl.frame(e + kEnd, toRest());
  tl.child("shop", p.interior, e + p.interiorFrom, e + kInteriorEnd, 0, kInsideY);
  tl.child("out", "mc_btn_out_1_596", e + kStop, e + kStop, kExitX, kExitY);
}

// ---- The factory, the knock-out return and the park ----------------------------------------------

struct Row {
  int frame;
  Steps steps;
};

// The factory: the same steps as the places, spaced wider; first script E = 89.
constexpr int kFactory = 89;
std::vector<Row> factory() {
  const int e = kFactory;
  return {
      {e + 0,
       {clips::withGame([](GameRoot& g) { setAt(g.cR, 0, 0); }), r(&GameRoot::savecR), r(&GameRoot::resetCar),
        r(&GameRoot::se_play_door_factory), r(&GameRoot::fuelOut), r(&GameRoot::setShop)}},
      {e + 8, {r(&GameRoot::inCarBar), r(&GameRoot::set_bar_all), r(&GameRoot::bgm_stop)}},
      {e + 13, {r(&GameRoot::bgm_factory_play)}},
      {e + 14, {sc::stop(), r(&GameRoot::materialMenuInRightOff)}},
      {e + 15, {r(&GameRoot::wakuOff), r(&GameRoot::se_play_door_factory), r(&GameRoot::materialMenuOut)}},
      {e + 23, backInTown()},
      {e + 28, {r(&GameRoot::bgm_town_play)}},
      {e + 29, {toRest()}},
  };
}
constexpr int kFactoryScene = kFactory + 8, kFactoryStop = kFactory + 14, kFactorySceneEnd = kFactory + 22;

// The knock-out return: the sound and the startled cat, then the food shop.
constexpr int kKnockOutShop = 236, kKnockOutStop = 242, kKnockOutBack = 249;
std::vector<Row> knockOut() {
  return {
      {214, {r(&GameRoot::setShop)}},
      {225, {r(&GameRoot::se_play_hp0), r(&GameRoot::catSurprised)}},
      {235, {r(&GameRoot::AdInterstitial)}},
      {kKnockOutShop, {r(&GameRoot::set_f_shop), blocker("on"), r(&GameRoot::bgm_stop)}},
      {241, {r(&GameRoot::bgm_food_play)}},
      {kKnockOutStop, {sc::stop(), r(&GameRoot::wakuG), r(&GameRoot::foodMenuIn), blocker("off")}},
      {243, {r(&GameRoot::wakuOff), r(&GameRoot::se_play_door_food), r(&GameRoot::foodMenuOut), blocker("on")}},
      {kKnockOutBack, backInTown()},
      {254, {r(&GameRoot::bgm_town_play)}},
      {255, {toRest()}},
  };
}

// The park leaves the fuel meter and the status window as they are.
constexpr int kParkWait = 270;
std::vector<Row> park() {
  return {
      {258, {[](Clip& self) { self.find("bg.se.hito.hito").gotoAndPlay(2); }, r(&GameRoot::setShop)}},
      {259, {r(&GameRoot::seRun)}},
      {263, {r(&GameRoot::bgm_stop)}},
      {264, {r(&GameRoot::bgm_fight_play)}},
      {266, {r(&GameRoot::seRun)}},
      {kParkWait, {r(&GameRoot::AdBannerOn), sc::stop()}},
      // "park2": the way back.
      {276, {r(&GameRoot::AdBannerOff)}},
      {277, {r(&GameRoot::seRun)}},
      {281, {r(&GameRoot::bgm_stop)}},
      {282, {r(&GameRoot::bgm_town_play)}},
      {284, {r(&GameRoot::seRun)}},
      {kFrames, {toRest()}},
  };
}

void addRows(TimelineBuilder& tl, const std::vector<Row>& rows) {
  for (const Row& row : rows) tl.frame(row.frame, sc::seq(row.steps));
}

struct Folk {
  const char* name;
  const char* className;
  double x, y;
};
constexpr Folk kFolk[] = {
    {"h1", "mc_btn_h1_karate_342", 146, 236}, {"h2", "mc_btn_h2_324", 60, 276},  {"h2_2", "mc_btn_h2_2_428", 200, 276},
    {"h3", "mc_btn_h3_327", 96, 236},       {"h4", "mc_btn_h4_330", 156, 276}, {"h5", "mc_btn_h5_331", 110, 276},
    {"h6", "mc_btn_h6_347", 196, 236},       {"dog", "dogMC", 20, 296},
};

void defineContainer(platform::Library& lib) {
  clips::definePicture(lib, "town_knockout_note",
                       {Look::Shape::Rect, 0x7A2A20, 300, 28, "Knocked out: a meal brings your HP back", false});
  TimelineBuilder tl("stage_t_293");
  tl.frames(kFrames);

  // The resting frames. Every leave turns the blocker on: both send it off again.
  tl.segment("st", kSt, 4).at(0, sc::seq({blocker("off"), r(&GameRoot::setShop), placeUpgradeSigns(), sc::stop(),
                                           r(&GameRoot::re_start)}));
  tl.segment("st2", kSt2, 1).at(0, sc::seq({blocker("off"), r(&GameRoot::heroIn), r(&GameRoot::setShop),
                                             placeUpgradeSigns(), r(&GameRoot::re_start)}));

  // Drawn first: the town and what stands in it, under the interiors.
  tl.child("bg", "town_bg", 1, kFrames);
  // The townspeople and the dog: made anew, and the dog's wake test run, each time the town shows.
  for (const auto& [name, className, x, y] : kFolk) tl.child(name, className, 1, kFrames, x, y);
  tl.child("hero", "fu_heroMc_350", 1, kFactoryScene - 1, 228, 250);
  tl.child("hero", "fu_heroMc_350", kFactorySceneEnd + 1, kFrames, 228, 250);
  tl.child("taxi", "taxiMC_359", 1, kFrames, 400, 286);  // below the volume figures
  // Under the factory while the town rests, above the volume figures: the
  // wreck's hint and how far the free repair has come. Beneath the carpenters'
  // and the balloon's talks, which they would otherwise cover.
  tl.child("carRepair", "carRepair_343", kSt, kSt2, 424, 198);
  tl.child("tu2", "fukidashi_tu2_425", kSt, kSt2, 244, 198);
  tl.child("ct", "cMC_384", 1, kFrames);
  tl.child("ct_d", "shop_carpenterMC_dojo_461", 1, kFrames);
  tl.child("ct_f", "shop_carpenterMC_food_478", 1, kFrames);
  tl.child("ct_l", "shop_carpenterMC_labo_441", 1, kFrames);
  tl.child("fuki", "fukidashi_gf_508", 1, kFrames);

  for (const Place& p : places()) addPlace(tl, p);

  tl.segment("go_4", 88, kFactory + 29 - 88 + 1);
  addRows(tl, factory());
  tl.child("hero", "_hero_carMC_720", kFactoryScene, kFactorySceneEnd, 0, kInsideY);
  tl.child("bar_c", "factory_bar_c", kFactoryScene, kFactorySceneEnd, 190, 84);
  tl.child("sky", "factory_sky_718", kFactoryScene, kFactorySceneEnd, 190, 102);
  // The factory's exit stands in its button, which a smash turns off.
  tl.child("btn_fct", "factory_btn_fct", kFactoryStop, kFactoryStop, kExitX, kExitY);

  tl.segment("hp0", 204, 255 - 204 + 1);
  addRows(tl, knockOut());
  tl.child("shop", "shop_food", kKnockOutShop, kKnockOutBack - 1, 0, kInsideY);
  tl.child("out", "mc_btn_out_1_596", kKnockOutStop, kKnockOutStop, kExitX, kExitY);
  // The player comes here from a lost fight, not by choice: say why.
  tl.child("koNote", "town_knockout_note", kKnockOutShop, kKnockOutBack - 1, 90, 222);

  tl.segment("park", 256, kFrames - 256 + 1);
  tl.label("park2", 271);
  addRows(tl, park());
  tl.child("park", "town_park", 256, kFrames, 0, kInsideY);
  tl.child("btn_park_back", "mc_btn_park_back", kParkWait, kParkWait, kExitX, kExitY);

  // Drawn last: the blocker over the whole town, and the purchase screens over it.
  tl.child("noweat", "town_noweat", 1, kFrames);
  tl.child("gemmask", "gemMaskMc_838", 1, kFrames);
  tl.child("pj", "pendingPurchasesMC_502", 1, kFrames, 130, 96);  // in the middle, clear of the status window
  lib.define(tl.build());
}

platform::ClipRef picture(const GameRoot& g, const char* name) { return g.stage_t.find(std::string("bg.") + name); }

}  // namespace

bool townWaits(const GameRoot& g) {
  platform::Clip* town = g.stage_t.get();
  if (!g.townHp || !town || town->playing()) return false;
  return town->currentFrame() == kSt || town->currentFrame() == kSt2;
}

void defineTown(platform::Library& lib) {
  defineBalloonClips(lib);
  defineDogClips(lib);
  defineMixerClips(lib);
  defineVolumeFigures(lib);
  defineTownClips(lib);
  defineCarpenterClips(lib);
  defineUpgradeClips(lib);
  defineContainer(lib);
  defineMaterialMenu(lib);
  defineFoodCounterClips(lib);
  defineCarSmashClips(lib);
  defineCarRepairClips(lib);
  defineCutIns(lib);
}

// ---- The town's pictures ------------------------------------------------------------------------

void GameRoot::setShop() {
  const std::pair<const char*, std::int32_t> levels[] = {{"s_f", f_shopL}, {"s_d", d_shopL}, {"s_l", l_shopL},
                                                         {"s_j", j_shopL}, {"s_h", h_shopL}, {"s_m", m_shopL}};
  for (const auto& [name, level] : levels) picture(*this, name).gotoAndStop(level);
}

void GameRoot::set_f_shop() { stage_t.child("shop").gotoAndStop(f_shopL); }
void GameRoot::set_d_shop() { stage_t.child("shop").gotoAndStop(d_shopL); }
void GameRoot::set_l_shop() { stage_t.child("shop").gotoAndStop(l_shopL); }
void GameRoot::set_j_shop() { stage_t.child("shop").gotoAndStop(j_shopL); }
void GameRoot::set_h_shop() { stage_t.child("shop").gotoAndStop(h_shopL); }
void GameRoot::set_m_shop() { stage_t.child("shop").gotoAndStop(m_shopL); }

void GameRoot::setCt() { stage_t.child("ct").gotoAndStop(addWrap(p_car, 1)); }

void GameRoot::setCar() { stage_t.child("taxi").gotoAndStop(p_car); }

// ---- The hero figure, the cat and the status window ------------------------------------------------

void GameRoot::heroIn() { stage_t.child("hero").gotoAndPlay("in"); }

void GameRoot::heroOut() { stage_t.child("hero").gotoAndPlay("out"); }

void GameRoot::catSurprised() { picture(*this, "s_f.cat").gotoAndPlay("odoroki"); }

void GameRoot::setAllSt() {
  combo_re();
  setComboBg();
  setBar_h();
  setCion();
  setJem();
}

}  // namespace zuvo
