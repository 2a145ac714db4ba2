// The enemy timeline: one template shared by every enemy and boss, laid out
// segment by segment in frame order from the row tables below. The paces
// differ only in the hit frames of the attacks (and so where every later
// segment stands), one of them also in its special cues and defeat length.
#include <array>
#include <string>
#include <vector>

#include "battle/fighters.h"
#include "battle_anim/enemy_clips.h"
#include "core/clip_script.h"
#include "stages/super_move_reactions.h"

namespace zuvo::battle_anim {

namespace {

using platform::Clip;
using platform::Look;
using platform::Script;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;
using clips::withGame;
using Routine = void (GameRoot::*)();

// ---- The variants --------------------------------------------------------------

// Columns of the attacks' hit offsets: the reference pace and the three quicker ones.
enum Pace : std::size_t { kReference, kPace6, kPace7, kPace9, kPaces };

struct Variant {
  const char* className;
  Pace pace;
  bool specialCues;   // a second cue before each special's hit, and at its counter
  int defeatStretch;  // frames added to each defeat between dE3 and the hand-over
};

constexpr Variant kVariants[] = {
    {"_b2_69", kReference, false, 0}, {"_b6_73", kPace6, false, 0}, {"_b7_74", kPace7, false, 0},
    {"_b9_76", kPace9, false, 0},     {"_b10_77", kReference, true, 22},
};
const Variant& b2 = kVariants[0];
const Variant& b6 = kVariants[1];
const Variant& b7 = kVariants[2];
const Variant& b9 = kVariants[3];
const Variant& b10 = kVariants[4];

// ---- The row tables, in frame order ----------------------------------------------

// The attacks of the enemy's turn, each followed at once by its counter run.
struct AttackRow {
  const char* label;
  Routine windUp;
  int windUpAt;
  Routine spin;
  int spinAt;
  Routine hit;
  std::array<int, kPaces> hitAt;
  int hitToExit;  // then "jump"
  int counterLength;
  Routine counterSound;  // or none
  int counterSoundAt;
};

constexpr Routine kaiten = &GameRoot::se_play_kaiten;
constexpr Routine kaiten2 = &GameRoot::se_play_kaiten2;
constexpr Routine seAp = &GameRoot::seAp;
constexpr Routine seAk = &GameRoot::seAk;

// clang-format off
constexpr AttackRow kAttacks[] = {
//   label  cue     at spin     at  hit            b2  b6  b7  b9   exit counter sound         at
    {"p1", seAp,  5, kaiten,  13, &GameRoot::eP1, {21, 17, 18, 21}, 6, 16, nullptr,             0},
    {"p2", seAp,  5, kaiten,  13, &GameRoot::eP2, {21, 17, 17, 19}, 6, 19, nullptr,             0},
    {"p3", seAp,  5, kaiten,  13, &GameRoot::eP3, {21, 21, 17, 17}, 6, 13, nullptr,             0},
    {"p4", seAp,  5, kaiten2, 13, &GameRoot::eP4, {25, 19, 25, 25}, 6, 16, nullptr,             0},
    {"p5", seAp,  5, kaiten2, 13, &GameRoot::eP5, {29, 26, 29, 29}, 6, 21, nullptr,             0},
    {"p6", seAp,  5, kaiten2, 13, &GameRoot::eP6, {29, 27, 29, 29}, 9, 14, nullptr,             0},
    {"p7", seAp,  5, kaiten,  13, &GameRoot::eP7, {23, 20, 23, 23}, 6, 19, nullptr,             0},
    {"p8", seAp,  6, kaiten,  15, &GameRoot::eP8, {27, 23, 27, 23}, 6, 15, nullptr,             0},
    {"k1", seAk,  5, kaiten,  13, &GameRoot::eK1, {21, 17, 21, 21}, 6, 26, kaiten2,            15},
    {"k2", seAk,  5, kaiten,  13, &GameRoot::eK2, {21, 17, 21, 19}, 6, 23, nullptr,             0},
    {"k3", seAk,  5, kaiten,  13, &GameRoot::eK3, {21, 17, 21, 17}, 6, 23, nullptr,             0},
    {"k4", seAk,  5, kaiten2, 13, &GameRoot::eK4, {29, 26, 29, 29}, 6, 29, &GameRoot::se_play_10, 4},
    {"k5", seAk,  5, kaiten,  13, &GameRoot::eK5, {23, 20, 23, 23}, 8, 18, nullptr,             0},
    {"k6", seAk,  5, kaiten2, 13, &GameRoot::eK6, {29, 27, 29, 29}, 6, 26, kaiten2,            15},
    {"k7", seAk,  5, kaiten2, 13, &GameRoot::eK7, {25, 21, 25, 21}, 6, 19, nullptr,             0},
    {"k8", seAk,  5, kaiten2, 13, &GameRoot::eK8, {25, 19, 25, 25}, 6, 20, nullptr,             0},
};
// clang-format on

// The two specials of the stage-10 boss: 50 frames, the hero's turn at +49;
// each counter run 25 frames.
struct SpecialRow {
  const char* label;
  Routine windUp;  // at +8
  Routine hit;
  int hitAt;
  int secondCueAt;  // the variant with special cues only
};
constexpr SpecialRow kSpecials[] = {{"sp1", seAp, &GameRoot::eSP1, 22, 16}, {"sk1", seAk, &GameRoot::eSK1, 23, 17}};
constexpr int kSpecialLength = 50;
constexpr int kSpecialCounterLength = 25;


// The hit reactions of the hero's turn. A reaction shows the hit and holds its
// last pose, unless its segment chains on. "dd4" stands on the segment that
// falls (nothing sends the opponent there, so no hit can end a turn mid-combo)
// and "gy2_end" on the one that returns to the idle; the fever strikes take
// the shortest, the combo steps' reactions the 16- and 19-frame ones.
enum class Then { Hold, Idle, Fall, Dpp, Dpk };
struct ReactionRow {
  const char* label;  // empty: no label of the game leads there
  int length;
  Then then = Then::Hold;
  bool counterSound = false;  // se_play_counter at +4
};

// clang-format off
const ReactionRow kReactions[] = {
    {"st_f", 14}, {"fever", 8}, {"fd1", 6}, {"fd2", 5}, {"fd3", 4}, {"fd4", 4}, {"fd5", 4},
    {"", 4}, {"", 7}, {"", 7},
    {"gy2_end", 29, Then::Idle}, {"dd4", 16, Then::Fall},
    {"d1", 16}, {"d2", 17}, {"d3", 16}, {"d4", 16}, {"d5", 16},
    {"d9", 16, Then::Hold, true}, {"d10", 16, Then::Hold, true},
    {"ed1", 19}, {"ed2", 19}, {"ed3", 19},
    {"dd1", 8, Then::Dpp}, {"dd2", 7, Then::Dpp}, {"dd3", 6, Then::Dpp}, {"dpp", 22},
    {"d6", 18}, {"d7", 26}, {"d8", 26},
    {"dk1", 14, Then::Dpk}, {"dk2", 11, Then::Dpk}, {"dpk", 22},
    {"dk3", 32}, {"dk4", 18}, {"d1i", 19}, {"d2i", 26}, {"d3i", 26},
    {"d1f", 19}, {"d2f", 27}, {"d3f", 26}, {"d1t", 26}, {"d2t", 32}, {"d3t", 32},
};
// clang-format on

// A defeat: the pay-out, then the down sound and dE1..dE3 one frame apart,
// and the hand-over eight frames after dE3 (more in a stretched variant).
struct DefeatRow {
  const char* label;
  int payoutAt;
  int handOverAt;
};
constexpr DefeatRow kDefeats[] = {{"end", 1, 13}, {"end2", 4, 16}, {"sya_end", 3, 15}};

// The segments between "jump" and the boss entrances that no label leads to:
// their length, and whether their one script, on their last frame, hands the
// turn to the hero or stops.
struct LooseRow {
  int length;
  bool heroTurn;
};
constexpr LooseRow kLoose[] = {{12, true}, {13, true}, {4, false}};

constexpr int kIdleLength = 50;
constexpr int kStay2At = 5;  // "stay2" within the idle segment; "stay" is its first frame
constexpr int kFirstAttack = 153;
// The win's banner, over the middle of the fight between the fighters' heads.
constexpr double kWinTitleX = -140, kWinTitleY = -12;

// ---- Frame scripts -----------------------------------------------------------------

Script stageTo(const char* label) {
  return withGame([label](GameRoot& g) { g.s_b.gotoAndPlay(label); });
}

// The end of an entrance: the hero's turn; the bosses go on idling.
void heroTurnStill(GameRoot& g, Clip& self) {
  g.s_b.gotoAndPlay("h_atk");
  g.btn_on();
  self.stop();
}
void heroTurnIdling(GameRoot& g, Clip& self) {
  g.s_b.gotoAndPlay("h_atk");
  g.btn_on();
  self.gotoAndPlay("stay2");
}

void payOut(GameRoot& g) {
  g.colorReset();
  g.add_coin();
  if (!g.bossjudge) {
    g.ehp.gotoAndPlay("end_hp");
  } else {
    g.ehp.gotoAndPlay("end_boss");
    g.stageNum = 0;
    g.setNaviIcon();
  }
}

void handOver(GameRoot& g, Clip& self) {
  if (!g.bossjudge) {
    g.heroStay();
  } else {
    battle::heroClip(g).gotoAndPlay("clear");
  }
  self.stop();
}

// A check of the opponent's HP that a routine sending it here did not yet see.
Script beatenGoesTo(const char* defeat) {
  return withGame([defeat](GameRoot& g, Clip& self) {
    if (g.nhp_e > 0) return;
    g.btn_off();
    self.gotoAndPlay(defeat);
  });
}

// ---- The layout --------------------------------------------------------------------

// Appends segments in frame order; offsets count from each segment's first frame.
class Layout {
 public:
  explicit Layout(TimelineBuilder& tl) : tl_(tl) {}

  TimelineBuilder& segment(const std::string& label, int length) {
    if (label.empty()) {
      tl_.range(next_, length);
    } else {
      tl_.segment(label, next_, length);
    }
    next_ += length;
    return tl_;
  }
  void skipTo(int frame) { next_ = frame; }
  int next() const { return next_; }

 private:
  TimelineBuilder& tl_;
  int next_ = 1;
};

void entrance(Layout& at) {
  at.segment("", 1).at(0, sc::stop());
  at.skipTo(3);
  at.segment("stay", kIdleLength).at(kIdleLength - 1, sc::gotoAndPlay("stay2"));
  at.segment("run", 22)
      .at(1, withGame([](GameRoot& g) { g.ehp.gotoAndPlay("go_hp"); }))
      .at(21, withGame(heroTurnStill));
  // Frames 75 to 152 belong to no segment a fight reaches.
  at.skipTo(kFirstAttack);
}

void attacks(Layout& at, const Variant& v) {
  for (const AttackRow& a : kAttacks) {
    const int hit = a.hitAt[v.pace];
    at.segment(a.label, hit + a.hitToExit + 1)
        .at(a.windUpAt, call(a.windUp))
        .at(a.spinAt, call(a.spin))
        .at(hit, call(a.hit))
        .blow(hit)
        .at(hit + a.hitToExit, sc::gotoAndPlay("jump"));
    TimelineBuilder& counter = at.segment(std::string("cr_") + a.label, a.counterLength);
    if (a.counterSound) counter.at(a.counterSoundAt, call(a.counterSound));
    counter.at(a.counterLength - 1, call(&GameRoot::cr_end));
  }
}

void specials(Layout& at, const Variant& v) {
  for (const SpecialRow& s : kSpecials) {
    TimelineBuilder& run = at.segment(s.label, kSpecialLength);
    run.at(8, call(s.windUp)).at(s.hitAt, call(s.hit)).blow(s.hitAt).at(kSpecialLength - 1, stageTo("h_atk"));
    if (v.specialCues) run.at(s.secondCueAt, call(&GameRoot::se_play_sp3_2));
    TimelineBuilder& counter = at.segment(std::string("cr_") + s.label, kSpecialCounterLength);
    if (v.specialCues) counter.at(0, call(&GameRoot::se_play_sp3_2));
    counter.at(kSpecialCounterLength - 1, call(&GameRoot::cr_end));
  }
  for (const stages::SpecialReaction& r : stages::kSpecialReactions) {
    at.segment(r.label, r.length).at(r.length - 1, call(&GameRoot::sp_end));
  }
}

void windows(Layout& at) {
  at.segment("gy1", 4).at(3, withGame([](GameRoot& g, Clip& self) {
    g.alphaOff();
    g.gyCheck = false;
    battle::heroClip(g).gotoAndPlay("final_blow");
    self.gotoAndPlay("gy1_1");
  }));
  at.segment("gy1_1", 21).at(20, call(&GameRoot::gy1if));
  at.segment("gy2", 22)
      .at(1, withGame([](GameRoot& g) { g.gyCheck = false; }))
      .at(21, call(&GameRoot::gy2if));
}

Script reactionEnd(Then then) {
  switch (then) {
    case Then::Idle: return sc::gotoAndPlay("stay");
    case Then::Fall: return sc::gotoAndPlay("fall");
    case Then::Dpp: return sc::gotoAndPlay("dpp");
    case Then::Dpk: return sc::gotoAndPlay("dpk");
    case Then::Hold: break;
  }
  return sc::stop();
}

void reactions(Layout& at) {
  for (const ReactionRow& r : kReactions) {
    TimelineBuilder& seg = at.segment(r.label, r.length);
    if (r.counterSound) seg.at(4, call(&GameRoot::se_play_counter));
    seg.at(r.length - 1, reactionEnd(r.then));
  }
}

void fallsAndDefeats(Layout& at, const Variant& v) {
  at.segment("sya", 12).at(11, sc::gotoAndPlay("fall2"));
  at.segment("syae", 13).at(12, sc::gotoAndPlay("fall2"));
  at.segment("fall_cr", 22)
      .at(2, sc::seq({beatenGoesTo("end2"), call(&GameRoot::se_play_down1)}))
      .at(21, stageTo("h_atk"));
  at.segment("fall", 21)
      .at(1, sc::seq({call(&GameRoot::colorReset), call(&GameRoot::se_play_down1)}))
      .at(16, call(&GameRoot::judge))
      .at(20, stageTo("e_atk"));
  at.segment("fall2", 28)
      .at(1, call(&GameRoot::se_play_down1))
      .at(16, beatenGoesTo("sya_end"))
      .at(27, withGame([](GameRoot& g) { g.s_b.gotoAndStop("e_atk"); }));
  for (const DefeatRow& d : kDefeats) {
    const int handOverAt = d.handOverAt + v.defeatStretch;
    const int first = at.next();
    at.segment(d.label, handOverAt + 1)
        .at(d.payoutAt, withGame(payOut))
        .at(d.payoutAt + 1, call(&GameRoot::se_play_down1))
        .at(d.payoutAt + 2, call(&GameRoot::dE1))
        .at(d.payoutAt + 3, call(&GameRoot::dE2))
        .at(d.payoutAt + 4, call(&GameRoot::dE3))
        .at(handOverAt, withGame(handOver))
        // The win is said from the pay-out until the next opponent takes this one's place.
        .child("win", "fight_win_title", first + d.payoutAt, first + handOverAt, kWinTitleX, kWinTitleY);
  }
}

void bossEntrances(Layout& at) {
  at.segment("jump", 12).at(11, stageTo("h_atk"));
  for (const LooseRow& l : kLoose) {
    at.segment("", l.length).at(l.length - 1, l.heroTurn ? stageTo("h_atk") : sc::stop());
  }
  at.segment("boss_run", 85)
      .at(1, call(&GameRoot::bgm_stop))
      .at(2, call(&GameRoot::se_play_heart))
      .at(65, withGame([](GameRoot& g) {
        g.ehp.gotoAndPlay("go_hp");
        g.ehp.child("hp").gotoAndStop(2);
        g.se_play_down1();
      }))
      .at(84, withGame([](GameRoot& g, Clip& self) {
        g.bgm_boss_play();
        heroTurnIdling(g, self);
      }));
  at.segment("run2", 24)
      .at(4, withGame([](GameRoot& g) {
        g.bgm_boss_play();
        g.ehp.gotoAndPlay("go_hp");
      }))
      .at(23, withGame(heroTurnIdling));
}

std::shared_ptr<const platform::Timeline> build(const Variant& v, const std::string& className, Look look) {
  TimelineBuilder tl(className);
  tl.look(std::move(look));
  Layout at(tl);
  entrance(at);
  attacks(at, v);
  specials(at, v);
  windows(at);
  reactions(at);
  fallsAndDefeats(at, v);
  bossEntrances(at);
  tl.label("stay2", 3 + kStay2At);
  tl.frames(at.next() - 1);
  return tl.build();
}

// ---- The opponents ----------------------------------------------------------------

constexpr int kEnemies = 28;

const Variant& enemyVariant(int n) {
  if (n <= 9) return b2;
  if (n <= 19) return b7;
  return b9;
}
const Variant& bossVariant(int n) {
  if (n <= 5) return b2;
  if (n <= 9) return b6;
  return b10;
}

Look opponentLook(std::string caption, bool boss) {
  return {Look::Shape::Rect, boss ? 0x9a3040u : 0x6a5a9au, 60, boss ? 100.0 : 84.0, std::move(caption), true};
}

}  // namespace

std::string opponentClass(std::string_view holderLabel) {
  const std::string label(holderLabel);
  for (int n = 1; n <= kEnemies; ++n) {
    if (label == "e_" + std::to_string(n)) return "enemy_" + std::to_string(n);
  }
  for (int n = 2; n <= 10; ++n) {
    if (label == "boss" + std::to_string(n)) return "boss_" + std::to_string(n);
  }
  return {};
}

void defineEnemyClips(platform::Library& lib) {
  for (const Variant& v : kVariants) lib.define(build(v, v.className, opponentLook("", false)));
  for (int n = 1; n <= kEnemies; ++n) {
    lib.define(build(enemyVariant(n), "enemy_" + std::to_string(n), opponentLook("Enemy " + std::to_string(n), false)));
  }
  for (int n = 2; n <= 10; ++n) {
    lib.define(build(bossVariant(n), "boss_" + std::to_string(n), opponentLook("Boss " + std::to_string(n), true)));
  }
}

}  // namespace zuvo::battle_anim
