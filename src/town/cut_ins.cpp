// The cut-in player ss: one segment per milestone scene, played over
// whatever shows, and the home's movie overlays, placed the same way.
#include <string>
#include <vector>

#include "core/clip_script.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::Script;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;
using clips::withGame;

constexpr int kPlayerFrames = 1136;
// A building scene is taken away this many frames after its wait.
constexpr int kAfterWait = 9;

// ---- The building scenes ----------------------------------------------------------------

struct BuildingScene {
  const char* label;
  int first;
  int sound;
  std::vector<void (GameRoot::*)()> onSound;
  int wait;
  const char* caption;
};

const std::vector<BuildingScene>& buildingScenes() {
  static const std::vector<BuildingScene> rows = {
      {"h", 2, 63, {&GameRoot::se_play_horn}, 77, "The home is built! The taxi is ready"},
      {"f", 87, 146,
       {&GameRoot::setStamina, &GameRoot::combo_re, &GameRoot::setComboBg, &GameRoot::se_play_level}, 162,
       "The food shop is open: one more attack a turn"},
      {"d", 172, 231, {&GameRoot::se_play_paper3}, 244, "The dojo is open: your first punch scroll"},
      {"j", 254, 307, {&GameRoot::setJem, &GameRoot::se_play_jem}, 324, "The gem shop is open: a gift of gems"},
      {"l", 334, 390, {&GameRoot::se_play_scouter_on}, 401, "The laboratory is open: the scouter"},
      {"m", 411, 472, {&GameRoot::se_play_heri}, 483, "The mansion is built: the helicopter flies"},
  };
  return rows;
}

Script calls(std::vector<void (GameRoot::*)()> routines) {
  std::vector<Script> parts;
  for (auto r : routines) parts.push_back(call(r));
  return parts.size() == 1 ? parts.front() : sc::seq(std::move(parts));
}

// The town catches up while the player waits: the hero walks back, the
// taxi and the carpenter show what the new building brought.
Script waitInTown() {
  return sc::seq({sc::stop(), call(&GameRoot::heroIn), call(&GameRoot::setCar), call(&GameRoot::setCt)});
}

// ---- The map scenes and the ending ------------------------------------------------------

// The coin panel's text shows a count as it stands now.
Script coinText(std::int32_t GameRoot::*field) {
  return withGame([field](GameRoot& g, Clip& self) {
    if (Clip* coins = self.find("st.coinmc").get()) coins->text("coinT").text = std::to_string(g.*field);
  });
}

// The helicopter marker back on the current stage, and the map's music.
Script markerHome() {
  return sc::seq({withGame([](GameRoot& g) {
                    g.stage_i.find("stage_i.heri").gotoAndStop("st" + std::to_string(g.stageInRange()));
                  }),
                  call(&GameRoot::bgm_map_play)});
}

// ---- The player -------------------------------------------------------------------------

struct Caption {
  const char* label;
  int first;
  int last;
  const char* text;
};

// The scenes the player knows, by label: anything else in ssn plays nothing.
bool knownScene(const std::string& label) {
  for (const char* s : {"h", "f", "d", "j", "l", "m", "u", "r", "e", "robot", "endNon"}) {
    if (label == s) return true;
  }
  return false;
}

void startScene(Clip& self) {
  GameRoot* g = clips::gameOf(self);
  if (!g || !knownScene(g->ssn)) {
    self.stop();
    self.removeFromParent();
    return;
  }
  self.gotoAndPlay(g->ssn);
}

// Where the continue button stands, just below the caption, clear of the
// carpenter's line beneath it.
constexpr double kCaptionX = -170, kCaptionY = 90, kCaptionH = 56, kButtonX = -40, kButtonY = kCaptionY + kCaptionH + 8;

void defineCoinPanel(platform::Library& lib) {
  TimelineBuilder coins("ss_coinmc");
  coins.look({Look::Shape::Rect, 0x202830, 120, 26, ""});
  lib.define(coins.build());

  // The coin gain: a short pulse from "coin_get", then rest.
  TimelineBuilder panel("ss_st");
  panel.frames(12).look({Look::Shape::Rect, 0x806020, 160, 30, "City coins"});
  panel.frame(1, sc::stop());
  panel.segment("coin_get", 2, 11).at(10, sc::stop());
  panel.child("coinmc", "ss_coinmc", 1, 12, 20, 34);
  lib.define(panel.build());
}

void definePlayer(platform::Library& lib) {
  TimelineBuilder tl("ss");
  tl.frames(kPlayerFrames);
  tl.frame(1, sc::seq({[](Clip& self) { clips::coverScreen(self); }, startScene}));
  // The screen beneath is dimmed while a scene stands over it: the caption and
  // its button are what the player reads and taps.
  clips::definePicture(lib, "ss_dim", {Look::Shape::Rect, 0x000000, 480, 320, ""});
  tl.child("dim", "ss_dim", 1, kPlayerFrames, -240, 0);

  std::vector<Caption> captions;
  for (const BuildingScene& s : buildingScenes()) {
    tl.label(s.label, s.first);
    tl.frame(s.sound, calls(s.onSound));
    tl.frame(s.wait, waitInTown());
    const int removal = s.wait + kAfterWait;
    if (std::string(s.label) == "h") {
      tl.frame(removal, sc::seq({call(&GameRoot::fuelIn), clips::removeSelf()}));
    } else {
      tl.frame(removal, clips::removeSelf());
    }
    tl.child("btn_ss_end", "btn_ss_end_1140", s.wait, s.wait, kButtonX, kButtonY);
    captions.push_back({s.label, s.first, removal, s.caption});
  }

  // The two notices of the last stages: no wait, nothing changed.
  struct Notice {
    const char* label;
    int first;
    int sound;
    int removal;
    const char* caption;
  };
  for (const Notice& n : {Notice{"u", 493, 573, 612, "Stage 10 needs the robot, with every area of the map"},
                          Notice{"endNon", 1020, 1097, 1136, "Stage 11 needs the robot"}}) {
    tl.label(n.label, n.first);
    tl.frame(n.sound, call(&GameRoot::se_play_sp2_3));
    tl.frame(n.removal, clips::removeSelf());
    captions.push_back({n.label, n.first, n.removal, n.caption});
  }

  // A map area cleared: the total before the reward, then after it.
  tl.label("r", 613);
  tl.frame(621, sc::seq({coinText(&GameRoot::cicoin), call(&GameRoot::se_play_rehome)}));
  tl.frame(623, call(&GameRoot::roboCheck));
  // The status window takes the new total with the panel, or the map would go on showing the old one.
  tl.frame(663, sc::seq({[](Clip& self) { self.child("st").gotoAndPlay("coin_get"); }, coinText(&GameRoot::coin),
                         call(&GameRoot::setCion), call(&GameRoot::se_play_coinget)}));
  tl.frame(687, sc::stop());
  tl.frame(691, markerHome());
  tl.frame(696, clips::removeSelf());
  tl.child("st", "ss_st", 613, 696, -80, 150);
  tl.child("btn_ss_end", "btn_ss_end_1140", 687, 687, kButtonX, kButtonY + 60);
  captions.push_back({"r", 613, 696, "An area of the map is cleared!"});

  // The ending: the town starts beneath the player before it goes.
  tl.label("e", 697);
  tl.frame(879, sc::stop());
  tl.frame(883, withGame([](GameRoot& g) { g.gotoAndPlay("town"); }));
  tl.frame(900, clips::removeSelf());
  tl.child("btn_ss_end", "btn_ss_end_1140", 879, 879, kButtonX, kButtonY);
  captions.push_back({"e", 697, 900, "The end. Thank you for playing!"});

  // The robot built: the excavator rests, the robot figure shows its level.
  tl.label("robot", 901);
  tl.frame(911, sc::seq({withGame([](GameRoot& g) { g.stage_i.find("stage_i.e1").gotoAndStop("end"); }),
                         call(&GameRoot::se_play_construction), call(&GameRoot::roboCheck)}));
  tl.frame(928, call(&GameRoot::se_play_construction));
  tl.frame(958, call(&GameRoot::se_play_ki1));
  tl.frame(982, call(&GameRoot::se_play_ki2));
  tl.frame(1010, sc::stop());
  tl.frame(1014, markerHome());
  tl.frame(1019, clips::removeSelf());
  tl.child("btn_ss_end", "btn_ss_end_1140", 1010, 1010, kButtonX, kButtonY);
  captions.push_back({"robot", 901, 1019, "The robot is built!"});

  for (const Caption& c : captions) {
    const std::string cls = std::string("ss_caption_") + c.label;
    clips::definePicture(lib, cls, {Look::Shape::Rect, 0x203a60, 340, kCaptionH, c.text});
    tl.child("caption", cls, c.first, c.last, kCaptionX, kCaptionY);
  }
  lib.define(tl.build());
}

void addOverlay(GameRoot& g, const char* className) {
  platform::ClipRef overlay = g.stage().spawn(className, g, g.start_point, 0);
  if (overlay) overlay->setName(className);
}

}  // namespace

void GameRoot::add_ss() { addOverlay(*this, "ss"); }

void GameRoot::ssPlay() { add_ss(); }

void GameRoot::add_dvd1() { addOverlay(*this, "dvd1"); }
void GameRoot::add_dvd2() { addOverlay(*this, "dvd2"); }
void GameRoot::add_dvd3() { addOverlay(*this, "dvd3"); }

void defineCutIns(platform::Library& lib) {
  defineCoinPanel(lib);
  definePlayer(lib);
}

}  // namespace zuvo
