// The battle stage s_b_17: the container of every fight, whose own short
// timeline is the turn cycle. Its hero-turn frame and its enemy-turn frame are
// the one place where a turn begins.
#include <string>

#include "battle_anim/enemy_clips.h"
#include "battle_anim/hero_timeline.h"
#include "battle/turn_clips.h"
#include "core/clip_script.h"

namespace zuvo::battle_anim {

namespace {

using platform::Clip;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

// The hero holder stops on the look of the stage and character; a look it
// does not have (a stored character out of range) keeps the one it shows.
void chooseLook(GameRoot& g, Clip& stage) {
  platform::ClipRef holder = stage.child("mc_h");
  if (!holder) return;
  const std::string look = g.nowStage > 9 ? "st7" : "st" + std::to_string(g.charaNum);
  if (holder->timeline().frameOf(look) != 0) holder->gotoAndStop(look);
}

void heroTurn(GameRoot& g, Clip& stage) {
  stage.find("mc_e.e").gotoAndPlay("stay2");
  g.alphaOff();
  g.icPK_at();
  g.savenhp_h();
  chooseLook(g, stage);
  stage.find("mc_h.h").gotoAndPlay("stay");
  g.btn_on();
}

void enemyTurn(GameRoot& g, Clip& stage) {
  chooseLook(g, stage);
  g.eAtk();
  stage.find("mc_h.h").gotoAndPlay("stay2");
  g.icPK_df();
  g.btn_on();
}

// The battle menu's faces, read afresh at the first turn of every sortie.
struct Face {
  const char* name;
  const char* className;
  double x;
};
constexpr Face kFaces[] = {{"face1", "btn_fight_1_114", 244},
                           {"face2", "btn_fight_2_117", 303},
                           {"face3", "btn_fight_3_120", 362},
                           {"face4", "btn_fight_4_129", 421}};
constexpr double kFacesY = 44;

void defineHeroHolder(platform::Library& lib) {
  TimelineBuilder tl("mc_h_holder");
  for (int look = 0; look < kLooks; ++look) {
    tl.label("st" + std::to_string(look), look + 1);
    // "st0".."st6" by character, "st7" the figure of stages 10 and 11.
    tl.child("h", heroClass(look), look + 1, look + 1);
  }
  lib.define(tl.build());
}

}  // namespace

void defineBattleStage(platform::Library& lib) {
  defineHeroHolder(lib);
  TimelineBuilder tl("s_b_17");
  // Display order: the opponent first, so on a frame where both fighters run a
  // script the opponent's runs first (a guard press then meets its hit in time).
  // Both holders stay on every frame, so a set-up made while the stage waits
  // on "h_e_no" reaches the enemy holder; there neither fighter is shown.
  tl.child("mc_e", "mc_enemy_32", 1, 21, 300, 130).hidden(19, 21);
  tl.child("mc_h", "mc_h_holder", 1, 21, 110, 130).hidden(19, 21);
  for (const Face& f : kFaces) tl.child(f.name, f.className, 4, 18, f.x, kFacesY);
  tl.child("btn_mask", battle::kButtonCover, 1, 21);
  // The progress bar comes new with the first turn of every sortie.
  tl.child("navi", "navi_18", 4, 18, 20, 50);
  tl.segment("st", 1, 3).at(0, clips::withGame(chooseLook)).at(2, sc::stop());
  tl.segment("h_atk", 4, 8).at(0, clips::withGame(heroTurn)).at(7, sc::stop());
  tl.segment("e_atk", 12, 7).at(0, clips::withGame(enemyTurn)).at(6, sc::stop());
  tl.segment("h_e_no", 19, 3).at(2, sc::gotoAndPlay(1));
  lib.define(tl.build());
}

}  // namespace zuvo::battle_anim
