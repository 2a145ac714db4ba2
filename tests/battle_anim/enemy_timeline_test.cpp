/*
 * Plays opponents frame by frame in a simulated world and checks on which tick their attacks,
 * counters, reactions and defeats make sounds, take points from the hero or jump to another
 * segment. Most tests put an opponent on the holder clip, send it to a label and tick the stage,
 * noting when a counter, flag or label changes. Others read label positions straight from the
 * library timelines, without ticking. Sound counts and world state carry over between the cases of
 * a test, so each case takes its own starting values or waits for the last one to settle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;

// The five paces, each reached through an opponent that is drawn on it.
enum Pace { B2, B6, B7, B9, B10, kPaces };
// The class named here is the pace's timeline in the library. The clip that the holder label
// brings on stage has a class of its own, such as enemy_1, and the last test checks that the two
// layouts agree.
struct PaceOf {
  const char* holderLabel;
  const char* className;
};
// Indexed by Pace, so the rows must keep the order of the enumerators.
constexpr PaceOf kPaceOf[kPaces] = {
    {"e_1", "_b2_69"}, {"boss6", "_b6_73"}, {"e_10", "_b7_74"}, {"e_20", "_b9_76"}, {"boss10", "_b10_77"}};

// First frame and hit offset of every attack, per pace (b10 strikes as b2).
struct AttackTiming {
  // The first letter matters: 'k' makes the test listen for the kick wind-up sound, anything else
  // for the punch one.
  const char* label;
  std::array<int, 4> first;  // b2, b6, b7, b9
  // Counted from the first frame, not from the start of the timeline: k8 in b7 starts on 914 and
  // hits 25 later, on 939.
  std::array<int, 4> hit;
};
constexpr AttackTiming kAttacks[] = {
    {"p1", {153, 153, 153, 153}, {21, 17, 18, 21}}, {"p2", {197, 193, 194, 197}, {21, 17, 17, 19}},
    {"p3", {244, 236, 237, 242}, {21, 21, 17, 17}}, {"p4", {285, 277, 274, 279}, {25, 19, 25, 25}},
    {"p5", {333, 319, 322, 327}, {29, 26, 29, 29}}, {"p6", {390, 373, 379, 384}, {29, 27, 29, 29}},
    {"p7", {443, 424, 432, 437}, {23, 20, 23, 23}}, {"p8", {492, 470, 481, 486}, {27, 23, 27, 23}},
    {"k1", {541, 515, 530, 531}, {21, 17, 21, 21}}, {"k2", {595, 565, 584, 585}, {21, 17, 21, 19}},
    {"k3", {646, 612, 635, 634}, {21, 17, 21, 17}}, {"k4", {697, 659, 686, 681}, {29, 26, 29, 29}},
    {"k5", {762, 721, 751, 746}, {23, 20, 23, 23}}, {"k6", {812, 768, 801, 796}, {29, 27, 29, 29}},
    {"k7", {874, 828, 863, 858}, {25, 21, 25, 21}}, {"k8", {925, 875, 914, 905}, {25, 19, 25, 25}},
};
// B2 to B9 have the values 0 to 3 and serve as their own column, so the enumerators must stay in
// the order of the arrays. B10 has no column and borrows b2's.
constexpr std::size_t column(Pace p) { return p == B10 ? 0 : static_cast<std::size_t>(p); }

struct Opponents : ::testing::Test {
  test::World rg{test::Start::Town};
  GameRoot& g = rg.g();

  // A hit is recognised by nhp_h going down, so a hit has to cost something, and the pool has to
  // outlast the 80 attacks that one test plays in a single world.
  void SetUp() override {
    g.mhp_h = 100000;
    g.nhp_h = 100000;
    g.dmg_h = 1;
    g.h_df = "hit";
  }
  // The holder puts the opponent of `holderLabel` on stage; its entrance starts.
  Clip& put(const char* holderLabel) {
    // The reference lasts only as long as this opponent: once the holder brings on a different
    // one, the old clip is gone.
    g.s_b.find("mc_e").gotoAndStop(holderLabel);
    return *g.s_b.find("mc_e.e").get();
  }
  // The class must be in the library, because the result of the search is dereferenced unchecked.
  const platform::Timeline& timeline(const char* className) { return **rg.library.find(className); }
  // A running total since the world was made, so callers compare it with a count taken earlier.
  int played(const char* sound) const { return rg.si.sound.effectsPlayed(sound); }
  void tick() { rg.stage.tick(); }
};

// Where the attack's scripts fell, as frames of the opponent's timeline.
struct Seen {
  // Zero means not seen yet. The watcher relies on that to keep only the first occurrence of each
  // event.
  int first = 0, windUp = 0, spin = 0, hit = 0, exit = 0;
};

// Plays one attack from its label until it jumps away, and notes the frame on which each event
// first shows. The limit of 60 ticks leaves room for the longest attack, p6, which needs 29 + 9 =
// 38; an attack that never reaches "jump" leaves exit at 0.
Seen watchAttack(Opponents& t, Clip& e, const char* label, const char* windUpSound) {
  Seen s;
  e.gotoAndPlay(label);
  s.first = e.currentFrame();
  // An attack may use either spin sound, so the two counts are added and a rise in one of them is
  // enough.
  const int spinBefore = t.played("se_kaiten") + t.played("se_kaiten2");
  const int windUpBefore = t.played(windUpSound);
  for (int i = 0; i < 60 && e.currentLabel() != "jump"; ++i) {
    // Read again before each tick, so that a drop belongs to the tick that caused it.
    const double hp = t.g.nhp_h;
    t.tick();
    if (!s.windUp && t.played(windUpSound) > windUpBefore) s.windUp = e.currentFrame();
    if (!s.spin && t.played("se_kaiten") + t.played("se_kaiten2") > spinBefore) s.spin = e.currentFrame();
    if (!s.hit && t.g.nhp_h < hp) s.hit = e.currentFrame();
    // By now the clip already stands in "jump", so its current frame no longer tells where the
    // attack ended. The tick count does: p1 in b2 starts on 153 and leaves on the 27th tick, which
    // gives 180, the frame before cr_p1.
    if (e.currentLabel() == "jump") s.exit = s.first + i + 1;
  }
  return s;
}

TEST_F(Opponents, EveryAttackOfEveryPaceCuesAndHitsOnItsFrames) {
  for (Pace p : {B2, B6, B7, B9, B10}) {
    Clip& e = put(kPaceOf[p].holderLabel);
    for (const AttackTiming& a : kAttacks) {
      SCOPED_TRACE(std::string(kPaceOf[p].className) + " " + a.label);
      const bool kick = a.label[0] == 'k';
      const Seen s = watchAttack(*this, e, a.label, kick ? "se_eatkk" : "se_eatkp");
      const int first = a.first[column(p)], hit = a.hit[column(p)];
      const bool p8 = std::string(a.label) == "p8";
      // Frames from the hit to the jump. For p8 in b9, which starts on 486, the whole row reads:
      // wind-up 492, spin 501, hit 509, exit 515.
      const int toExit = std::string(a.label) == "p6" ? 9 : std::string(a.label) == "k5" ? 8 : 6;
      EXPECT_EQ(s.first, first);
      EXPECT_EQ(s.windUp, first + (p8 ? 6 : 5));
      EXPECT_EQ(s.spin, first + (p8 ? 15 : 13));
      EXPECT_EQ(s.hit, first + hit);
      EXPECT_EQ(s.exit, first + hit + toExit);
    }
  }
}

TEST_F(Opponents, TheDoneWhenFramesOfThePaces) {
  EXPECT_EQ(timeline("_b7_74").frameOf("k8"), 914);
  Clip& b7 = put("e_10");
  EXPECT_EQ(watchAttack(*this, b7, "k8", "se_eatkk").hit, 939);
  EXPECT_EQ(timeline("_b6_73").frameOf("sp1"), 921);
  EXPECT_EQ(timeline("_b6_73").frames, 2704);
  Clip& b9 = put("e_20");
  EXPECT_EQ(watchAttack(*this, b9, "p8", "se_eatkp").hit, 509);
  // From "jump" on, b10 runs 66 frames behind b2: 2611 becomes 2677, and the total of 2760 becomes
  // 2826. The three defeats are each 22 frames longer.
  const platform::Timeline& b10 = timeline("_b10_77");
  EXPECT_EQ(b10.frameOf("jump"), 2677);
  EXPECT_EQ(b10.frameOf("boss_run"), 2718);
  EXPECT_EQ(b10.frameOf("run2"), 2803);
  EXPECT_EQ(b10.frames, 2826);
  // Both labels come before the stretched defeats, so they stand on the same frame in the two
  // paces.
  for (const char* cls : {"_b2_69", "_b10_77"}) {
    EXPECT_EQ(timeline(cls).frameOf("dpp"), 2046) << cls;
    EXPECT_EQ(timeline(cls).frameOf("dpk"), 2163) << cls;
  }
}

// The reference layout, and where the later segments stand in each pace.
TEST_F(Opponents, TheSegmentsStandWhereTheReferenceLayoutPutsThem) {
  struct Label {
    const char* label;
    int frame;  // in _b2_69
    bool late;  // from "sp1" on, so moved with the attacks
  };
  const Label labels[] = {
      {"stay", 3, false},      {"run", 53, false},       {"p1", 153, false},      {"sp1", 977, true},
      {"cr_sp1", 1027, true},  {"sk1", 1052, true},      {"cr_sk1", 1102, true},  {"spp1", 1127, true},
      {"spk3", 1538, true},    {"spk4", 1639, true},     {"gy1", 1700, true},     {"gy1_1", 1704, true},
      {"gy2", 1725, true},     {"dpp", 2046, true},      {"dpk", 2163, true},     {"sya", 2468, true},
      {"syae", 2480, true},    {"fall_cr", 2493, true},  {"fall", 2515, true},    {"fall2", 2536, true},
      {"end", 2564, true},     {"end2", 2578, true},     {"sya_end", 2595, true}, {"jump", 2611, true},
      {"boss_run", 2652, true}, {"run2", 2737, true},
  };
  struct Shift {
    const char* cls;
    // Frames by which the late segments come sooner than in b2. The total shrinks by the same
    // number: 2760 - 56 = 2704 for b6.
    int earlier;
    int last;
  };
  for (Shift s : {Shift{"_b2_69", 0, 2760}, {"_b6_73", 56, 2704}, {"_b7_74", 11, 2749}, {"_b9_76", 20, 2740}}) {
    for (const Label& l : labels) {
      // For "sp1" in b6 this expects 977 - 56 = 921, while "run" stays on 53 in each of these
      // paces.
      EXPECT_EQ(timeline(s.cls).frameOf(l.label), l.frame - (l.late ? s.earlier : 0)) << s.cls << " " << l.label;
    }
    EXPECT_EQ(timeline(s.cls).frames, s.last) << s.cls;
  }
  EXPECT_EQ(timeline("_b2_69").frameOf("cr_p1"), 181);
  EXPECT_EQ(timeline("_b2_69").frameOf("cr_k8"), 957);
  // The stretched defeats move only what follows them.
  const platform::Timeline& b10 = timeline("_b10_77");
  // "end" itself has not moved, but its 22 extra frames push "end2" from 2578 to 2600, and those
  // of "end2" push "sya_end" on by 44, from 2595 to 2639.
  EXPECT_EQ(b10.frameOf("end"), 2564);
  EXPECT_EQ(b10.frameOf("end2"), 2600);
  EXPECT_EQ(b10.frameOf("sya_end"), 2639);
  EXPECT_EQ(b10.frameOf("cr_sk1"), 1102);
}

TEST_F(Opponents, EveryPaceCarriesEveryLabelTheGameSendsAnOpponentTo) {
  std::vector<std::string> labels = {"run", "boss_run", "run2", "stay", "stay2", "sp1", "sk1", "cr_sp1", "cr_sk1",
                                     "gy1", "gy1_1", "gy2", "gy2_end", "st_f", "fever", "dpp", "dpk", "sya", "syae",
                                     "fall", "fall_cr", "fall2", "end", "end2", "sya_end", "jump"};
  // Both bounds are included, and the tail follows the number: "d", 1, 3, "i" adds d1i, d2i and
  // d3i.
  auto add = [&labels](const std::string& stem, int from, int to, const std::string& tail = "") {
    for (int i = from; i <= to; ++i) labels.push_back(stem + std::to_string(i) + tail);
  };
  for (const char* s : {"p", "k", "cr_p", "cr_k"}) add(s, 1, 8);
  for (const char* s : {"spp", "spk", "dk"}) add(s, 1, 4);
  add("d", 1, 10);
  add("ed", 1, 3);
  add("dd", 1, 4);
  add("fd", 1, 5);
  for (const char* tail : {"i", "f", "t"}) add("d", 1, 3, tail);
  for (const PaceOf& p : kPaceOf) {
    // frameOf answers 0 for a label that the timeline lacks.
    for (const std::string& l : labels) EXPECT_NE(timeline(p.className).frameOf(l), 0) << p.className << " " << l;
  }
}

TEST_F(Opponents, CountersLastAsLongInEveryPaceAndEndInTheFall) {
  struct Counter {
    const char* label;
    // In frames, counting the labelled one: cr_p1 starts on 181 in b2, and its 16 frames reach up
    // to p2 on 197.
    int length;
    const char* sound;  // a sound of its own, or null
    int soundAt;
  };
  const Counter counters[] = {
      {"cr_p1", 16, nullptr, 0},  {"cr_p2", 19, nullptr, 0}, {"cr_p3", 13, nullptr, 0},      {"cr_p4", 16, nullptr, 0},
      {"cr_p5", 21, nullptr, 0},  {"cr_p6", 14, nullptr, 0}, {"cr_p7", 19, nullptr, 0},      {"cr_p8", 15, nullptr, 0},
      {"cr_k1", 26, "se_kaiten2", 15}, {"cr_k2", 23, nullptr, 0}, {"cr_k3", 23, nullptr, 0}, {"cr_k4", 29, "atk10", 4},
      {"cr_k5", 18, nullptr, 0},  {"cr_k6", 26, "se_kaiten2", 15}, {"cr_k7", 19, nullptr, 0}, {"cr_k8", 20, nullptr, 0},
      {"cr_sp1", 25, nullptr, 0}, {"cr_sk1", 25, nullptr, 0},
  };
  g.nhp_e = 10;
  for (Pace p : {B2, B6, B10}) {
    Clip& e = put(kPaceOf[p].holderLabel);
    for (const Counter& c : counters) {
      SCOPED_TRACE(std::string(kPaceOf[p].className) + " " + c.label);
      e.gotoAndPlay(c.label);
      // Taken after the jump to the label, so a sound cued by the labelled frame itself is not
      // counted.
      const int before = c.sound ? played(c.sound) : 0;
      int soundAt = -1, fellAt = -1;
      for (int i = 1; i <= 40 && fellAt < 0; ++i) {
        tick();
        if (c.sound && soundAt < 0 && played(c.sound) > before) soundAt = i;
        if (e.currentLabel() == "fall_cr") fellAt = i;
      }
      // The jump to the label already shows the first frame, so a counter of 16 frames falls on
      // the 15th tick.
      EXPECT_EQ(fellAt, c.length - 1);
      if (c.sound) {
        EXPECT_EQ(soundAt, c.soundAt);
      }
    }
  }
}

TEST_F(Opponents, OnlyTheStage10PaceCuesItsSpecialsTwiceAndItsCountersOnce) {
  for (Pace p : {B2, B10}) {
    Clip& e = put(kPaceOf[p].holderLabel);
    for (const char* special : {"sp1", "sk1"}) {
      SCOPED_TRACE(std::string(kPaceOf[p].className) + " " + special);
      // Taken before the special starts, unlike in the counters test, so a cue on its first frame
      // would show up as tick 1. In b2 this sound must not play at all.
      const int cues = played("se_sp3_2");
      const double hp = g.nhp_h;
      g.h_df = "hit";
      e.gotoAndPlay(special);
      const int first = e.currentFrame();
      int secondCue = 0, hit = 0;
      // A special is 50 frames long, 977 to 1026 for sp1 in b2, so 49 ticks after the label bring
      // it to its last frame.
      for (int i = 1; i <= 49; ++i) {
        tick();
        if (!secondCue && played("se_sp3_2") > cues) secondCue = i;
        // A clean special sends the hero to its chips; the hit itself takes nothing.
        if (!hit && g.s_b.find("mc_h.h").currentLabel() == "sd1") hit = i;
      }
      EXPECT_EQ(hit, std::string(special) == "sp1" ? 22 : 23);
      EXPECT_EQ(secondCue, p == B10 ? (std::string(special) == "sp1" ? 16 : 17) : 0);
      EXPECT_EQ(g.nhp_h, hp);
      // 49 frames in the hero's turn has put the opponent back in its idle.
      EXPECT_EQ(g.s_b.currentLabel(), "h_atk");
      EXPECT_EQ(e.currentLabel(), "stay2");
      EXPECT_EQ(first, timeline(kPaceOf[p].className).frameOf(special));
      const int counterCues = played("se_sp3_2");
      e.gotoAndPlay(std::string("cr_") + special);
      // No tick lies between the jump and this check, so b10's cue has to come from the counter's
      // very first frame.
      EXPECT_EQ(played("se_sp3_2"), counterCues + (p == B10 ? 1 : 0));
    }
  }
}

// _b10_77's "end" hands over on frame 2564 + 35 = 2599.
TEST_F(Opponents, ADefeatPaysOutThenHandsOverEightFramesAfterDE3OrThirtyInTheStretchedPace) {
  struct Case {
    Pace pace;
    const char* defeat;
    // The later events are measured from this one: no_e follows after 2 frames and dogP after 4.
    // For end2 in b10 that makes ticks 4, 6 and 8, with the hand-over 30 later, on 38.
    int payout;    // frames in
    int handOver;  // frames in
  };
  const Case cases[] = {{B2, "end", 1, 13},  {B2, "end2", 4, 16},  {B2, "sya_end", 3, 15},
                        {B10, "end", 1, 35}, {B10, "end2", 4, 38}, {B10, "sya_end", 3, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kPaceOf[c.pace].className) + " " + c.defeat);
    Clip& e = put(kPaceOf[c.pace].holderLabel);
    g.bossjudge = false;
    // A noget still set from the case before would be taken for this defeat's pay-out on the first
    // tick.
    for (int i = 0; i < 100 && g.noget; ++i) tick();  // the last coin drop has ended
    g.no_e = false;
    // The case before left the hero on "nextStop", which would otherwise read as a hand-over at
    // once.
    g.s_b.find("mc_h.h").gotoAndStop("stay");
    const std::int32_t dogP = g.dogP;
    e.gotoAndPlay(c.defeat);
    const int first = e.currentFrame();
    int paid = 0, counted = 0, dog = 0, handed = 0;
    for (int i = 1; i <= 40 && !handed; ++i) {
      tick();
      if (!paid && g.noget) paid = i;
      if (!counted && g.no_e) counted = i;
      if (!dog && g.dogP == dogP + 1) dog = i;
      if (g.s_b.find("mc_h.h").currentLabel() == "nextStop") handed = i;
    }
    EXPECT_EQ(paid, c.payout);
    EXPECT_EQ(counted, c.payout + 2);
    EXPECT_EQ(dog, c.payout + 4);
    EXPECT_EQ(handed, c.handOver);
    // The clip stops where it hands over, on the last frame of its segment: "end" in b2 stops on
    // 2564 + 13 = 2577, just before "end2".
    EXPECT_EQ(e.currentFrame(), first + c.handOver);
    EXPECT_FALSE(e.playing());
  }
}

// The win is said from the pay-out while the hero waits for Next, and goes
// with the beaten opponent; an opened box is no win.
TEST_F(Opponents, AWinIsSaidFromThePayOutUntilTheNextOpponentComes) {
  for (const char* defeat : {"end", "end2", "sya_end"}) {
    SCOPED_TRACE(defeat);
    Clip& e = put("e_1");
    g.bossjudge = false;
    e.gotoAndPlay(defeat);
    EXPECT_FALSE(test::peek(e, "win"));
    bool paidWithIt = false;
    for (int i = 0; i < 40 && g.s_b.find("mc_h.h").currentLabel() != "nextStop"; ++i) {
      tick();
      // Looks again on each tick while noget is set, until the "win" child has been found once.
      if (g.noget && !paidWithIt) paidWithIt = static_cast<bool>(test::peek(e, "win"));
    }
    EXPECT_TRUE(paidWithIt);
    tick();
    EXPECT_TRUE(test::peek(e, "win")) << "gone while the hero waits";
    // This replaces the beaten opponent, so e must not be used from here on.
    Clip& next = put("e_2");
    EXPECT_FALSE(test::peek(next, "win"));
    // Lets the pay-out finish, so that the next defeat starts with noget cleared.
    for (int i = 0; i < 100 && g.noget; ++i) tick();
  }
  Clip& box = put("box1");
  box.gotoAndPlay("end");
  for (int i = 0; i < 30; ++i) tick();
  EXPECT_FALSE(test::peek(box, "win"));
}

TEST_F(Opponents, AReactionHoldsItsLastPoseUnlessItsSegmentChainsOn) {
  struct Chain {
    const char* label;
    const char* then;
  };
  const Chain chains[] = {{"dd1", "dpp"}, {"dd2", "dpp"}, {"dd3", "dpp"}, {"dk1", "dpk"},
                          {"dk2", "dpk"}, {"gy2_end", "stay"}, {"dd4", "fall"}};
  std::vector<std::string> holds = {"st_f", "fever", "dpp", "dpk"};
  auto add = [&holds](const std::string& stem, int from, int to, const std::string& tail = "") {
    for (int i = from; i <= to; ++i) holds.push_back(stem + std::to_string(i) + tail);
  };
  add("d", 1, 10);
  add("ed", 1, 3);
  add("dk", 3, 4);
  add("fd", 1, 5);
  for (const char* tail : {"i", "f", "t"}) add("d", 1, 3, tail);
  Clip& e = put("e_1");
  g.gyNum = 0;  // a fall opens no window
  for (const Chain& c : chains) {
    e.gotoAndPlay(c.label);
    for (int i = 0; i < 40 && e.currentLabel() == c.label; ++i) tick();
    // Asks for the label of the very frame the clip stands on, so the chain must land on the start
    // of the next segment and not somewhere inside it.
    EXPECT_EQ(e.currentFrameLabel(), c.then) << c.label;
  }
  int latest = 0;
  for (const std::string& l : holds) {
    e.gotoAndPlay(l);
    for (int i = 0; i < 40 && e.playing(); ++i) tick();
    EXPECT_FALSE(e.playing()) << l;
    // Stopping is not enough: the clip must have stopped inside its own segment, without running
    // into the next label.
    EXPECT_EQ(e.currentLabel(), l);
    // The furthest frame on which a reaction comes to rest. The expected 2467 is the frame before
    // "sya", which starts on 2468.
    latest = std::max(latest, e.currentFrame());
  }
  // The block ends where the final-blow reactions begin.
  EXPECT_EQ(latest, 2467);
  EXPECT_EQ(timeline("_b2_69").frameOf("st_f"), 1747);
}

TEST_F(Opponents, TheHolderPutsEachOpponentOnStageAndStartsItsEntrance) {
  struct Slot {
    const char* label;
    int frame;
    const char* cls;
    const char* entrance;
  };
  const Slot slots[] = {
      {"e_1", 2, "enemy_1", "run"},       {"e_2", 6, "enemy_2", "run"},         {"e_20", 78, "enemy_20", "run"},
      {"e_21", 83, "enemy_21", "run"},    {"e_28", 111, "enemy_28", "run"},     {"boss2", 116, "boss_2", "boss_run"},
      {"boss3", 122, "boss_3", "boss_run"}, {"boss9", 158, "boss_9", "boss_run"}, {"boss10", 164, "boss_10", "run2"},
      {"box1", 171, "e_box1_78", "run"},  {"box2", 178, "e_box2_2_80", "run"}, {"box3", 184, "e_box2_3_82", "run"},
  };
  Clip& holder = *g.s_b.find("mc_e").get();
  for (const Slot& s : slots) {
    SCOPED_TRACE(s.label);
    // Only the enemy labels begin with 'e'; the bosses and boxes begin with 'b'.
    const bool enemy = s.label[0] == 'e';
    // The encounter tables play an enemy's segment; the stage run stops on the others.
    if (enemy) {
      holder.gotoAndPlay(s.label);
    } else {
      holder.gotoAndStop(s.label);
    }
    EXPECT_EQ(holder.currentFrame(), s.frame);
    Clip& e = *holder.child("e").get();
    EXPECT_EQ(e.className(), s.cls);
    EXPECT_EQ(e.currentLabel(), s.entrance);
    tick();
    tick();
    // A played segment moves on by one frame and then stops by itself: e_1 goes from 2 to 3 and
    // stays there through the second tick. A holder sent with gotoAndStop does not move.
    EXPECT_EQ(holder.currentFrame(), s.frame + (enemy ? 1 : 0));
    EXPECT_FALSE(holder.playing());
  }
  // The same enemy drawn again plays its entrance again; another replaces it.
  holder.gotoAndPlay("e_2");
  // Held as a ClipRef because it turns false once its clip is gone, which the last check here
  // needs; a plain reference could not tell.
  ClipRef first = holder.child("e");
  for (int i = 0; i < 30; ++i) tick();
  ASSERT_EQ(first.currentLabel(), "stay2");
  holder.gotoAndPlay("e_2");
  // Drawing the same enemy again keeps the clip object and only sends it back to its entrance.
  EXPECT_EQ(holder.child("e").get(), first.get());
  EXPECT_EQ(first.currentLabel(), "run");
  holder.gotoAndPlay("e_3");
  EXPECT_FALSE(first);
}

TEST_F(Opponents, EachOpponentStrikesAtThePaceOfItsGroup) {
  struct Group {
    // The loop below uses all three entries, so a group with a single opponent repeats its label.
    const char* holderLabels[3];
    const char* pace;
  };
  const Group groups[] = {{{"e_1", "e_9", "boss5"}, "_b2_69"},   {{"e_10", "e_19", "e_15"}, "_b7_74"},
                          {{"e_20", "e_28", "e_24"}, "_b9_76"},  {{"boss6", "boss9", "boss7"}, "_b6_73"},
                          {{"boss10", "boss10", "boss10"}, "_b10_77"}, {{"boss2", "boss3", "boss4"}, "_b2_69"}};
  for (const Group& grp : groups) {
    const platform::Timeline& pace = timeline(grp.pace);
    for (const char* label : grp.holderLabels) {
      const platform::Timeline& t = put(label).timeline();
      // The total length is needed as well as k8, since b2 and b10 both start k8 on 925; their
      // totals, 2760 and 2826, tell them apart.
      EXPECT_EQ(t.frames, pace.frames) << label;
      EXPECT_EQ(t.frameOf("k8"), pace.frameOf("k8")) << label;
      EXPECT_EQ(t.frameOf("run2"), pace.frameOf("run2")) << label;
    }
  }
}

}  // namespace
}  // namespace zuvo
