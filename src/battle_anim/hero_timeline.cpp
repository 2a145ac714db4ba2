// The hero's fight timeline as a whole: the builder, the entrance, the taxi
// exit, the run to the next opponent, the turn start with its idle loop, the
// charge and final-blow stances, the buttons placed on it, and the classes of
// the seven looks.
#include "battle_anim/hero_timeline.h"

#include <utility>

#include "core/clip_script.h"

namespace zuvo::battle_anim {

using platform::Clip;
using platform::Look;
using platform::Script;
namespace sc = platform::scripts;
using clips::call;
using clips::withGame;

HeroBuilder::HeroBuilder(std::string className, Look look) : tl_(std::move(className)) { tl_.look(std::move(look)); }

HeroBuilder& HeroBuilder::segment(std::string label, int first, int length) {
  tl_.segment(std::move(label), first, length);
  base_ = first;
  return *this;
}

HeroBuilder& HeroBuilder::range(int first, int length) {
  tl_.range(first, length);
  base_ = first;
  return *this;
}

HeroBuilder& HeroBuilder::label(std::string name, int frame) {
  tl_.label(std::move(name), frame);
  return *this;
}

HeroBuilder& HeroBuilder::at(int offset, Script action) {
  actions_[base_ + offset].push_back(std::move(action));
  return *this;
}

HeroBuilder& HeroBuilder::at(int offset, Routine routine) { return at(offset, call(routine)); }

HeroBuilder& HeroBuilder::blow(int offset) {
  tl_.blowOn(base_ + offset);
  return *this;
}

HeroBuilder& HeroBuilder::child(std::string name, std::string className, int first, int last, double x, double y) {
  tl_.child(std::move(name), std::move(className), first, last, x, y);
  return *this;
}

HeroBuilder& HeroBuilder::frames(int count) {
  tl_.frames(count);
  return *this;
}

std::shared_ptr<const platform::Timeline> HeroBuilder::build() {
  for (auto& [frame, list] : actions_) tl_.frame(frame, list.size() == 1 ? list.front() : sc::seq(std::move(list)));
  actions_.clear();
  return tl_.build();
}

Script nextLabels(const char* punch, const char* kick) {
  return withGame([punch, kick](GameRoot& g) {
    g.atk_p = punch;
    if (kick) g.atk_k = kick;
  });
}

// The guarded hits test the knock-out themselves, always with "end_h".
Script knockOutCheck() {
  return withGame([](GameRoot& g, Clip& self) {
    if (!(g.nhp_h <= 0)) return;
    self.gotoAndPlay("end_h");
    g.s_b.find("mc_e.e").stop();
  });
}

namespace {

void turnStart(GameRoot& g, Clip& self) {
  g.combo_re();
  g.stano = false;
  g.atk_p = "p1";
  g.atk_k = "k1";
  self.gotoAndPlay("stay_1");
}

void barOut(GameRoot& g) { g.ehp.gotoAndPlay("end_hp2"); }

// The battle stage stays on the root between fights, so a hero is also made
// where no fight runs (at the launch, or for another character in the town).
// Such a hero waits on its first frame, unheard, until a fight's arrival
// sends it to "st" or "map2".
void waitOffScreen(platform::Clip& self) {
  for (const platform::Clip* c = self.parent(); c; c = c->parent()) {
    if (!c->visible) {
      self.stop();
      return;
    }
  }
}

// A charge stance: its two sounds once, then a loop after them.
void chargeStance(HeroBuilder& b, const char* label, int first, const char* loop) {
  b.segment(label, first, 26)
      .at(7, &GameRoot::se_play_ki1)
      .at(16, &GameRoot::se_play_ki2)
      .label(loop, first + 17)
      .at(25, sc::gotoAndPlay(loop));
}

}  // namespace

void addEntryAndStances(HeroBuilder& b, Form f) {
  b.segment("st", 1, 28)
      .at(0, &GameRoot::btn_off)
      .at(1, waitOffScreen)
      .at(21, &GameRoot::se_play_se13)
      .at(27, sc::gotoAndPlay("stay"));
  b.segment("town", 29, 27)
      .at(1, withGame(barOut))
      .at(1, &GameRoot::btn_off)
      .at(1, &GameRoot::se_play_car)
      .at(12, &GameRoot::se_play_onthecar)
      .at(26, sc::stop());
  // Three moves without calls: the landing from the helicopter, the jump on
  // after the second next button, and one more that ends in the turn stance.
  // The figure of the last stages keeps the landing's frames unlabelled; its
  // landing and its jump on both play on into the run, up to its stop.
  if (f == Form::Character) {
    b.segment("map2", 56, 16).at(15, sc::gotoAndPlay("stay"));
    b.segment("jumprun", 72, 12).at(11, sc::stop());
    b.range(84, 12).at(11, sc::gotoAndPlay("stay"));
  } else {
    b.range(56, 16).at(15, sc::gotoAndPlay("stay"));
    b.label("map2", 72).label("jumprun", 84);
  }

  b.segment("run", 96, 81);
  for (int step = 1; step <= 50; step += 7) b.at(step, &GameRoot::seRun);
  b.at(80, sc::stop());

  b.segment("stay", 177, 2).at(1, withGame(turnStart));
  b.segment("stay_1", 179, 30).at(29, sc::gotoAndPlay("stay_1"));
  chargeStance(b, "btn_1", 209, "loop1");
  chargeStance(b, "btn_2", 235, "loop2");
  b.segment("final_blow", 261, 27).label("f_lp", 262).at(26, sc::gotoAndPlay("f_lp"));
}

// Where the buttons stand, from the hero's own origin: bottom right of the
// screen, in the thumb's reach, each set shown on its own turn.
namespace {
constexpr double kPairX = 220, kPairY = 120;
constexpr double kGuardX = 282, kGuardY = 70;
constexpr double kNextX = -10, kNextY = 135;
}  // namespace

void addButtons(HeroBuilder& b, Form f) {
  // One pair over the turn start's idle and both charge stances, so a long
  // press's offer survives the move into the stance.
  b.child("btnPK_MC", "btnATK_MC_90", 178, 260, kPairX, kPairY);
  // Each step and skill gets a pair on its label frame and another on the
  // rest: every tap, one that restarts the same move included, lands on a
  // move that shows a pair afresh, armed for its next click.
  for (const auto& list : {stepSegments(), skillSegments()}) {
    for (const Segment& s : list) {
      b.child("btnPK_MC", "btnATK_MC_90", s.first, s.first, kPairX, kPairY);
      b.child("btnPK_MC", "btnATK_MC_90", s.first + 1, s.first + s.length - 1, kPairX, kPairY);
    }
  }
  // The final-blow buttons stand on the dizzy stance alone: a press leaves it
  // for its blow, and both go, so a window gives one blow.
  b.child("blow1", "btn_final_blow1_138", 261, 287, kPairX - 40, kPairY - 10);
  b.child("blow2", "btn_final_blow2_140", 261, 287, kPairX + 40, kPairY - 10);
  // The guard buttons stand only in the enemy-turn idle: a press leaves it
  // for a stance, so no press can cut short a hurt or a guarded hit.
  const int guardFirst = 3151 + shiftOf(f), guardLast = 3181 + shiftOf(f);
  b.child("guardHigh", "btn_df_u_151", guardFirst, guardLast, kGuardX, kGuardY);
  b.child("guardLow", "btn_df_d_149", guardFirst, guardLast, kGuardX, kGuardY + 56);
  // After a win on the last stages the robot, not the helicopter, takes the hero off.
  // The ways on stand bottom left, well away from the attack pair: the taps
  // that finished the opponent must not go on into the run unseen.
  const int wait = nextStopOf(f);
  b.child("next", "btnNextStage_175", wait, wait, kNextX, kNextY);
  if (f == Form::Character) {
    b.child("toMap", "mc_btn_i_nextStage_179", wait, wait, kNextX - 60, kNextY + 4);
  } else {
    b.child("robot", "mc_btn_robot_nextStage_180", wait, wait, kNextX - 60, kNextY + 4);
  }
}

std::string heroClass(int look) { return "HeroClip_st" + std::to_string(look); }

void defineHeroClips(platform::Library& lib) {
  defineFeverAndClearClips(lib);
  // Only the drawings of the characters differ; these stand for them. The
  // last look is the one figure of stages 10 and 11.
  constexpr std::uint32_t kColors[kLooks] = {0xE0A040, 0x50B0E0, 0xE06070, 0x70C060,
                                             0xB080E0, 0xE0E060, 0xA0A0A0, 0x4070A0};
  for (int look = 0; look < kLooks; ++look) {
    const Form f = look < kCharacters ? Form::Character : Form::FinalStages;
    HeroBuilder b(heroClass(look), {Look::Shape::Rect, kColors[look], 50, 80, "Hero", true});
    addEntryAndStances(b, f);
    addSpecials(b);
    addSteps(b);
    addSkills(b);
    addFinalBlowsAndCounters(b);
    addHurtAndGuard(b, f);
    addFeverAndClear(b, f);
    addButtons(b, f);
    b.frames(nextStopOf(f) + kRunOffLength);
    lib.define(b.build());
  }
}

}  // namespace zuvo::battle_anim
