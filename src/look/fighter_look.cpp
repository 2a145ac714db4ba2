/*
 * Turns a clip's label and frame into a drawn fighter. A stance function matches the label and
 * blends fixed poses, tables of joint angles, by the offset within the stretch; a build function
 * gives colours and proportions; drawFigure gets the joint positions from jointsOf and paints the
 * parts from back to front. The painters near the end join these for the fight, the helicopter
 * scenes and the shops. No state is kept between frames, so the same clip frame and stored values
 * give the same picture in whatever order frames are drawn.
 */
#include "look/fighter_look.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "look/town_look.h"

namespace zuvo::look {

namespace {

constexpr double kPi = std::numbers::pi;

double lerp(double a, double b, double t) { return a + (b - a) * t; }
// Blends the two angles of a limb, not the positions of its joints, so arms and legs keep their
// length halfway between two poses.
Limb lerp(const Limb& a, const Limb& b, double t) { return {lerp(a.upper, b.upper, t), lerp(a.lower, b.lower, t)}; }
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Eases in and out, so a limb settles into a pose rather than stopping dead.
double ease(double t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}

// A label shorter than the prefix is no error: substr clips to what is there and the comparison
// fails.
bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool isOneOf(std::string_view s, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), s) != list.end();
}
// The number that ends a label or class name ("p10" -> 10), or -1.
int trailingNumber(std::string_view s) {
  std::size_t i = s.size();
  while (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
  // Without this a name with no digits would go on to parse an empty range; -1 keeps it apart from
  // a real 0.
  if (i == s.size()) return -1;
  // from_chars leaves n alone when the digits overflow an int, so a number too long to hold also
  // answers -1.
  int n = -1;
  std::from_chars(s.data() + i, s.data() + s.size(), n);
  return n;
}
// "p3", "k11": a letter and a number, nothing else.
bool stepLabel(std::string_view s, char side) {
  // Comparing lengths after printing the number back rejects leading zeros and extra letters:
  // "p03" reads as 3, whose one digit is not the two characters after the p.
  return s.size() >= 2 && s[0] == side && trailingNumber(s) >= 0 && trailingNumber(s.substr(1)) >= 0 &&
         std::to_string(trailingNumber(s)).size() == s.size() - 1;
}

// ---- The poses ---------------------------------------------------------------------
// clang-format off
//                         lean drop  shift lift tilt head  front arm    back arm     front leg    back leg
constexpr Pose kReady     {  8, 0.03,  0,    0,   0,   0,  {55, 95},   {35, 105},   {22, -12},   {-20, -8}};
// In this table lean, tilt and head are degrees, while drop, shift and lift are fractions of the
// figure's height. A limb's first angle is measured from straight down, growing forwards (90 is
// level ahead, 180 straight up); the second is added to the first, so {72, 100} points the forearm
// at 172, almost straight up.
constexpr Pose kWatch     {  2, 0.04,  0,    0,   0,   0,  {72, 100},  {52, 108},   {24, -14},   {-22, -8}};
constexpr Pose kPunchWind { -4, 0.04,  0,    0,   0,   0,  {25, 125},  {60, 100},   {26, -16},   {-22, -8}};
// The arm at {92, 0} is straight and just above level. Shift 0.40 carries the whole figure forward
// by 40% of its height, 32 units for one 80 tall, so the fist reaches the other fighter.
constexpr Pose kJab       { 18, 0.05,  0.40, 0,   0,   0,  {92, 0},    {28, 120},   {38, -20},   {-32, 0}};
constexpr Pose kCross     { 22, 0.05,  0.42, 0,   0,   0,  {40, 115},  {94, 0},     {36, -18},   {-34, 0}};
constexpr Pose kUpper     { -6, 0.02,  0.30, 0,   0,   8,  {120, 40},  {30, 110},   {30, -10},   {-26, -4}};
constexpr Pose kKickWind  { -6, 0.03,  0,    0,   0,   0,  {60, 100},  {40, 110},   {78, -105},  {-8, -5}};
constexpr Pose kKick      {-22, 0.02,  0.30, 0,   0,   0,  {40, 110},  {-20, 60},   {98, 0},     {-12, 0}};
constexpr Pose kHighKick  {-34, 0.0,   0.26, 0,   0,   0,  {50, 100},  {-35, 50},   {132, 0},    {-6, 0}};
constexpr Pose kGuardHigh { -4, 0.03,  0,    0,   0,  -5,  {115, 60},  {105, 66},   {24, -14},   {-22, -8}};
constexpr Pose kGuardLow  { 16, 0.09,  0,    0,   0,  -8,  {62, -48},  {42, -30},   {40, -46},   {-26, -34}};
// The head angle is taken off the lean, so 25 here throws the head further back than the body, to
// -53 degrees; a negative value, as in dizzy, lets it hang forward.
constexpr Pose kHurt      {-28, 0.02, -0.08, 0,   0,  25,  {-20, 50},  {-50, 40},   {16, -6},    {-26, -10}};
// Tilt turns the whole standing figure about its feet. At 88 it passes the 45 degrees above which
// jointsOf raises the body onto the floor, and the negative lift sets that floor 6% of the height
// lower.
constexpr Pose kFallen    {  0, 0.0,   0,   -0.06, 88, 0,  {150, 10},  {170, 0},    {8, 0},      {-6, 0}};
constexpr Pose kCrouch    { 22, 0.1,   0,    0,   0,   0,  {-12, 120}, {-32, 110},  {42, -52},   {-30, -40}};
constexpr Pose kVictory   {  0, 0.0,   0,    0,   0,  -6,  {172, 5},   {30, 100},   {12, 0},     {-12, 0}};
constexpr Pose kLift      {-10, 0.03,  0,    0,   0,  -8,  {165, 15},  {155, 20},   {24, -10},   {-24, -6}};
constexpr Pose kSlam      { 45, 0.08,  0.3,  0,   0,   0,  {110, 10},  {100, 10},   {40, -30},   {-30, 0}};
constexpr Pose kCall      {  0, 0.0,   0,    0,   0,  -10, {150, 20},  {140, 25},   {28, -5},    {-28, -5}};
// The lift here is a placeholder for the arc that hop works out frame by frame.
constexpr Pose kHop       {  0, 0.0,  -0.06, 0.1, 0,   0,  {55, 95},   {35, 105},   {52, -95},   {12, -85}};
// clang-format on

constexpr std::array<Pose, 3> kPunches = {kJab, kCross, kUpper};
// Order matters in both lists: a step's number modulo the list's length picks the first hit, so
// "k3" opens with kHighKick (3 % 2 = 1) and "p3" with kJab (3 % 3 = 0).
constexpr std::array<Pose, 2> kKicks = {kKick, kHighKick};

// Works on its own copy of the pose, so the shared constants stay as they are. The sway is small:
// 0.012 of the height is about one unit on a figure 80 tall.
Pose bob(Pose p, int frame, int period) {
  p.drop += 0.012 * std::sin(2 * kPi * frame / period);
  return p;
}

// One sine drives all four limbs, arms against legs, and the leg that swings back bends its knee
// more. With a period of 8, frame 2 gives s = 1: front leg {32, -15}, back leg {-32, -60}, front
// arm {-40, 90}.
Pose running(int frame, int period) {
  double s = std::sin(2 * kPi * frame / period);
  Pose p{18, 0.02 * std::abs(std::cos(2 * kPi * frame / period)), 0, 0, 0, 0, {}, {}, {}, {}};
  p.frontLeg = {32 * s, -15 - 45 * std::max(0.0, -s)};
  p.backLeg = {-32 * s, -15 - 45 * std::max(0.0, s)};
  p.frontArm = {-40 * s, 90};
  p.backArm = {40 * s, 90};
  return p;
}

// The sway runs on frame / 4, so one swing to both sides takes about 25 frames whatever the length
// of the stretch.
Pose dizzy(int frame) {
  Pose p{10 * std::sin(frame / 4.0), 0.05, 0, 0, 0, -22, {8, 10}, {-6, 12}, {8, -15}, {-12, -10}};
  return p;
}

// How far the striking limb is out: 1 on a blow, less in the frames around it.
struct Reach {
  double amount = 0;
  int blow = 0;  // which blow of the stretch is nearest
};
// Finds the blow that dominates at this offset and how far its limb is out; with no blow near,
// both fields stay 0. With blows at 6 and 12, offset 8 gives the first 1 - 2/4.5 = 0.56 and wins,
// while at offset 10 the second, at 1 - 2/3.5 = 0.43, beats the first's 0.11.
Reach reachAt(int offset, const std::vector<int>& blows) {
  Reach r;
  for (std::size_t i = 0; i < blows.size(); ++i) {
    int d = offset - blows[i];
    // A limb shoots out over 3.5 frames and draws back a little more slowly, over 4.5. On the
    // blow's own frame both formulas give 1.
    double a = d < 0 ? 1 + d / 3.5 : 1 - d / 4.5;
    if (a > r.amount) r = {std::max(0.0, a), static_cast<int>(i)};
  }
  return r;
}

// A move of blows: a wind-up to the first, then each blow with the limb of its turn.
Pose strike(const Moment& m, const Pose& rest, const Pose& wind, const Pose* hits, int hitCount, int first) {
  // `first` must not be negative, since it is used modulo hitCount as an array index. Each later
  // blow takes the next hit and the list wraps round, so from 2 the punches go upper, jab, cross.
  const std::vector<int>& blows = m.blows;
  if (blows.empty()) {
    // Nothing lands (a move whose blows the look does not know): out and back once.
    double t = std::sin(kPi * clamp01(static_cast<double>(m.offset) / std::max(1, m.length - 1)));
    return mix(rest, hits[first % hitCount], t);
  }
  // The wind-up is complete three frames before the first blow: for a blow at 9, at offset 6. A
  // first blow at 3 or sooner starts fully wound up, which also keeps the divisor above zero.
  double windUp = blows.front() > 3 ? ease(static_cast<double>(m.offset) / (blows.front() - 3)) : 1;
  // Four frames after the last blow the wind-up relaxes over six more: with the last blow at 12 it
  // begins to fade at 17 and the figure is back at rest by 22.
  if (m.offset > blows.back() + 4) windUp = 1 - ease(static_cast<double>(m.offset - blows.back() - 4) / 6);
  Pose base = mix(rest, wind, windUp);
  Reach r = reachAt(m.offset, blows);
  // The reach is laid over the wound-up pose, so between two blows the limb falls back to the
  // wind-up rather than to the rest pose.
  return mix(base, hits[(first + r.blow) % hitCount], ease(r.amount));
}

Pose punches(const Moment& m, const Pose& rest, int first) {
  return strike(m, rest, kPunchWind, kPunches.data(), static_cast<int>(kPunches.size()), first);
}
Pose kicks(const Moment& m, const Pose& rest, int first) {
  return strike(m, rest, kKickWind, kKicks.data(), static_cast<int>(kKicks.size()), first);
}

// Into a pose over `in` frames, held, and back to `after` over the last `out`.
Pose hold(const Moment& m, const Pose& from, const Pose& pose, const Pose& after, int in, int out) {
  // The + 1 makes the first frame already move and the last entry frame arrive: with `in` at 3 the
  // three frames use 1/3, 2/3 and 1. Entry is tested first, so in a stretch too short for both it
  // wins over the way out.
  if (m.offset < in) return mix(from, pose, ease(static_cast<double>(m.offset + 1) / in));
  int fromEnd = m.length - 1 - m.offset;
  // On the last frame fromEnd is 0, which is `after` in full, ready to join the next stretch. An
  // `out` of 0 skips this and the pose is held to the end.
  if (out > 0 && fromEnd < out) return mix(after, pose, ease(static_cast<double>(fromEnd) / out));
  return pose;
}

// Scales each colour channel by itself: 0xE0A040 by 0.45 gives 0x7B5823. `by` has to stay within 0
// to 1, or a channel would spill into its neighbour.
std::uint32_t darker(std::uint32_t rgb, double by) {
  auto ch = [&](int shift) {
    return static_cast<std::uint32_t>(std::lround(((rgb >> shift) & 0xFF) * (1 - by))) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}

// Swings between 0 and 1 and starts at 0.5 on frame 0; the period must not be 0.
double pulse(int frame, int period) { return 0.5 + 0.5 * std::sin(2 * kPi * frame / period); }

Pose hop(const Moment& m) {
  Pose p = kHop;
  // Zero on the first and last frame and highest in the middle, so a hop leaves the ground and
  // lands within its stretch. The max guards a stretch one frame long.
  p.lift = 0.1 * std::sin(kPi * clamp01(static_cast<double>(m.offset) / std::max(1, m.length - 1)));
  return p;
}

// Goes from reeling to lying flat in six frames. One who rises comes up to kWatch over the last
// five; otherwise he is still down when the stretch ends.
Pose falling(const Moment& m, bool rises) {
  return hold(m, kHurt, kFallen, kWatch, 6, rises ? 5 : 0);
}

// These are compared as whole labels, not as prefixes, which is why "Wwind2" needs an entry beside
// "Wwind".
constexpr std::string_view kThrows[] = {"Bdrop", "Wwind", "Inage",  "Supper", "Ssalt", "Rkick",
                                        "Tneck", "Jpanchi", "Dscrew", "Wwind2", "Lkick"};

}  // namespace

// Plain interpolation of each field: angles take no shorter way round, and `t` is not clamped
// here, so callers keep it within 0 to 1.
Pose mix(const Pose& a, const Pose& b, double t) {
  return {lerp(a.lean, b.lean, t),         lerp(a.drop, b.drop, t),         lerp(a.shift, b.shift, t),
          lerp(a.lift, b.lift, t),         lerp(a.tilt, b.tilt, t),         lerp(a.head, b.head, t),
          lerp(a.frontArm, b.frontArm, t), lerp(a.backArm, b.backArm, t),   lerp(a.frontLeg, b.frontLeg, t),
          lerp(a.backLeg, b.backLeg, t)};
}

// Picks the hero's pose and glow by the first test that fits, so order counts: exact names such as
// "fever" stand before the prefix test that "feverU" and "feverD" reach. Steady sways use m.frame,
// while movements with a beginning and an end use m.offset. An unknown label ends in the fighting
// stance.
Stance heroStance(const Moment& m) {
  std::string_view l = m.label;
  const int f = m.frame;
  Stance s;
  auto aura = [&s](Aura a, double strength) {
    s.aura = a;
    s.auraStrength = strength;
  };
  if (stepLabel(l, 'p')) {
    // stepLabel has already ruled out labels without a number, so -1 can't reach the hit index.
    // "p10" opens with 10 % 3 = 1, the cross.
    s.pose = punches(m, kReady, trailingNumber(l));
  } else if (stepLabel(l, 'k')) {
    s.pose = kicks(m, kReady, trailingNumber(l));
  } else if (startsWith(l, "spU") || startsWith(l, "spD")) {
    // The command skills: the punch side's and the kick side's.
    bool punch = l[2] == 'U';
    s.pose = punch ? punches(m, kReady, 0) : kicks(m, kReady, 0);
    aura(punch ? Aura::Punch : Aura::Kick, 0.55);
  } else if (startsWith(l, "spp") || startsWith(l, "spk")) {
    bool punch = l[2] == 'p';
    s.pose = punch ? punches(m, kCrouch, 0) : kicks(m, kCrouch, 0);
    aura(punch ? Aura::Punch : Aura::Kick, 0.7 + 0.3 * pulse(f, 6));
  } else if (l == "sya_w" || l == "sya_e") {
    // The opening hit is chosen by index: 1 among the kicks is the high kick, 2 among the punches
    // the uppercut.
    s.pose = l == "sya_w" ? kicks(m, kCrouch, 1) : punches(m, kCrouch, 2);
    aura(Aura::Finish, 0.9);
  } else if (l == "final_blow" || l == "f_lp") {
    s.pose = bob(mix(kReady, kCrouch, 0.6), f, 10);
    aura(Aura::Finish, 0.5 + 0.5 * pulse(f, 8));
  } else if (std::find(std::begin(kThrows), std::end(kThrows), l) != std::end(kThrows)) {
    // Without a known blow, the slam is placed a third of the way through the stretch.
    int blow = m.blows.empty() ? m.length / 3 : m.blows.front();
    // The lift is complete two frames before the blow and the slam shows one frame before it: for
    // a blow at 10, lifted at 8 and slammed from 9. The last eight frames lead back to the ready
    // stance.
    if (m.offset <= blow - 2) {
      s.pose = mix(kWatch, kLift, ease(static_cast<double>(m.offset) / std::max(1, blow - 2)));
    } else {
      s.pose = hold(m, kLift, kSlam, kReady, 2, 8);
    }
    aura(Aura::Finish, 0.4);
  } else if (l == "RefP" || l == "RefK") {
    s.pose = l == "RefP" ? punches(m, kWatch, 0) : kicks(m, kWatch, 0);
  } else if (isOneOf(l, {"btn_1", "loop1", "btn_2", "loop2"})) {
    bool punch = l.back() == '1';
    s.pose = bob(kCrouch, f, 8);
    // The "btn" stretches charge up, from 0.2 to full strength at offset 16; the "loop" stretches
    // then keep the glow between 0.8 and 1, so the charge doesn't appear to start over.
    aura(punch ? Aura::Punch : Aura::Kick, l[0] == 'b' ? clamp01(0.2 + m.offset / 20.0) : 0.8 + 0.2 * pulse(f, 6));
  } else if (l == "stay2" || l == "stay2_1") {
    s.pose = bob(kWatch, f, 15);
  } else if (l == "df1" || l == "df2") {
    const Pose& guard = l == "df1" ? kGuardHigh : kGuardLow;
    s.pose = hold(m, kWatch, guard, kWatch, 2, 4);
    // The first frames of a stance counter a blow: they glow.
    if (m.offset < 4) aura(Aura::Finish, 0.6);
  } else if (isOneOf(l, {"df_p", "df_p2", "df_sp", "df_sp2", "df_k", "df_k2", "df_sk", "df_sk2"})) {
    // The letter after "df_", or after "df_s", tells punch from kick: "df_p" and "df_sp2" guard
    // high, "df_k" and "df_sk" low. The exact list above makes these positions exist, and l[4] is
    // read only after an 's'.
    s.pose = l[3] == 'p' || (l[3] == 's' && l[4] == 'p') ? kGuardHigh : kGuardLow;
    // The blow pushes him back by 8% of his height at once, and he slides to his place by the last
    // frame.
    s.pose.shift -= 0.08 * (1 - clamp01(static_cast<double>(m.offset) / std::max(1, m.length - 1)));
    // The flash lasts six frames; for the labels with an 's' it goes on flickering after that, two
    // frames on and two off.
    s.shield = m.offset < 6 || (l.size() > 4 && l[3] == 's' && m.offset % 4 < 2);
  } else if (l == "sd1") {
    s.pose = kHurt;
    // Odd frames are set back slightly, so he shakes for as long as the stretch runs.
    s.pose.shift -= 0.02 * (m.offset % 2);
  } else if (startsWith(l, "d") && trailingNumber(l) >= 1 && l.size() <= 2) {
    // The length test admits "d1" to "d9" alone; a longer label that starts with d falls through
    // to the later tests.
    s.pose = hold(m, kWatch, kHurt, kWatch, 3, 6);
  } else if (l == "fall") {
    s.pose = falling(m, true);
  } else if (l == "end_h" || l == "end_boss") {
    s.pose = falling(m, false);
  } else if (l == "jump") {
    s.pose = hop(m);
  } else if (l == "stay3") {
    s.pose = bob(kCall, f, 10);
    aura(Aura::Fever, 0.6 + 0.4 * pulse(f, 8));
  } else if (l == "fever") {
    s.pose = bob(kReady, f, 10);
    aura(Aura::Fever, 0.8);
  } else if (startsWith(l, "f_p") || startsWith(l, "f_k")) {
    s.pose = l[2] == 'p' ? punches(m, kReady, trailingNumber(l)) : kicks(m, kReady, trailingNumber(l));
    aura(Aura::Fever, 0.9);
  } else if (l == "clear") {
    // Nothing leads out of this pose, as `out` is 0: he cheers until the label changes.
    s.pose = hold(m, kReady, bob(kVictory, f, 12), kVictory, 8, 0);
    aura(Aura::Finish, 0.35);
  } else if (l == "nextStop") {
    s.pose = mix(kReady, kVictory, 0.35);
  } else if (l == "map") {
    s.pose = kCall;
    // He rises by half his own height by the end, easing at both ends.
    s.pose.lift = 0.5 * ease(static_cast<double>(m.offset) / std::max(1, m.length - 1));
  } else if (isOneOf(l, {"st", "town", "run", "run_b", "jumprun", "map2", "feverU", "feverD"})) {
    s.pose = running(f, 8);
    if (startsWith(l, "fever")) aura(Aura::Fever, 0.7);
  } else {
    // The turn's idle, "nost", the end of a chance: the fighting stance.
    s.pose = bob(kReady, f, 15);
  }
  return s;
}

// The opponent's labels have meanings of their own: "stay2" is his ready stance but the hero's
// watching one. The fallback differs too: an unlisted label shows him being hit, so a new idle
// label has to be added to the first test.
Stance opponentStance(const Moment& m) {
  std::string_view l = m.label;
  const int f = m.frame;
  Stance s;
  if (l.empty() || l == "stay" || l == "stay2") {
    s.pose = bob(kReady, f, 17);
  } else if (l == "run" || l == "run2") {
    s.pose = running(f, 8);
  } else if (l == "boss_run") {
    // The boss's entrance to its heartbeat: a heavy sway, ready to fight.
    s.pose = bob(mix(kReady, kCrouch, 0.3), f, 24);
    // Taking the absolute value makes two dips in each 24 frames, on top of bob's single sway.
    s.pose.drop += 0.02 * std::abs(std::sin(2 * kPi * f / 24));
  } else if (stepLabel(l, 'p')) {
    s.pose = punches(m, kReady, trailingNumber(l));
  } else if (stepLabel(l, 'k')) {
    s.pose = kicks(m, kReady, trailingNumber(l));
  } else if (l == "sp1" || l == "sk1") {
    s.pose = l == "sp1" ? punches(m, kCrouch, 0) : kicks(m, kCrouch, 0);
    s.aura = l == "sp1" ? Aura::Punch : Aura::Kick;
    s.auraStrength = 0.6 + 0.4 * pulse(f, 6);
  } else if (startsWith(l, "cr_")) {
    // He reels for the first half and lies flat from the middle on, with no blend between: in a
    // stretch of 20 he is down from offset 10.
    s.pose = m.offset < m.length / 2 ? hold(m, kReady, kHurt, kHurt, 3, 0) : kFallen;
  } else if (startsWith(l, "gy") && l != "gy2_end") {
    // The prefix covers both chance windows, for which paintOpponent adds the countdown. "gy2_end"
    // is kept out so that the next branch can bring him back to his stance.
    s.pose = dizzy(f);
    s.dizzy = true;
  } else if (l == "gy2_end") {
    s.pose = mix(dizzy(f), kReady, ease(static_cast<double>(m.offset) / std::max(1, m.length - 1)));
  } else if (l == "st_f" || l == "fever") {
    s.pose = dizzy(f);
    s.dizzy = true;
  } else if (l == "sya" || l == "syae") {
    s.pose = kHurt;
    double t = static_cast<double>(m.offset) / std::max(1, m.length - 1);
    // He turns backwards at an even rate, up to 300 degrees, while the lift makes one arc: halfway
    // through he is at 150 degrees and 0.35 of his height up.
    s.pose.tilt = 300 * t;
    s.pose.lift = 0.35 * std::sin(kPi * t);
  } else if (l == "fall" || l == "fall_cr") {
    s.pose = falling(m, true);
  } else if (l == "fall2") {
    s.pose = falling(m, false);
  } else if (l == "end" || l == "end2" || l == "sya_end") {
    s.pose = falling(m, false);
    // Fades from 1 to 0.4, so a beaten opponent stays faintly visible on the last frame.
    s.fade = 1 - 0.6 * clamp01(static_cast<double>(m.offset) / std::max(1, m.length - 1));
  } else if (l == "jump") {
    s.pose = hop(m);
  } else {
    // Every other stretch is a reaction to a hit: knocked back, then steady again.
    s.pose = hold(m, kReady, kHurt, kReady, 2, 5);
  }
  return s;
}

// ---- Builds -----------------------------------------------------------------------------

Build heroBuild(int look) {
  // A gi of its own colour for each character; the last is the figure of the last stages.
  constexpr std::uint32_t kGi[] = {0xE0A040, 0x50B0E0, 0xE06070, 0x70C060, 0xB080E0, 0xE0E060, 0xE8E8E8, 0x4070A0};
  constexpr std::uint32_t kHair[] = {0x302018, 0xE0C050, 0x602010, 0x201010, 0x404060, 0x803010, 0x101010, 0xC0C0D0};
  Build b;
  // Keeps any number inside the two tables, which must stay the same length: a look below 0 takes
  // the first entry, one above 7 the last.
  int i = std::clamp(look, 0, 7);
  b.top = kGi[i];
  b.bottom = darker(kGi[i], 0.45);
  b.hair = kHair[i];
  b.gloves = 0xD03030;
  if (i == 7) {
    b.limb = 0.085;
    b.torso = 0.19;
    b.gloves = 0x303040;
  }
  return b;
}

// Answers 0 to 6, dropping any fraction, so it never picks heroBuild's eighth look. The tests come
// before the cast because converting NaN or a huge double to int is undefined.
int characterOf(const Paint& at) {
  auto chara = at.read("charaNum");
  // A stored value out of range draws the first character, as the shops show it.
  if (!chara || !std::isfinite(*chara) || *chara < 0 || *chara > 6) return 0;
  return static_cast<int>(*chara);
}

// Derives an opponent from his number alone, so he looks the same at each meeting. Colours, skin
// and shape step through their lists at different rates: number 3 takes top 15 % 14 = 1, bottom
// 13, the first skin and the horned shape, and the combination repeats after 84 numbers.
Build opponentBuild(int n, bool boss) {
  constexpr std::uint32_t kBodies[] = {0x7A5AA8, 0x5A8A4A, 0xA0603A, 0x4A7AA8, 0x9A4A6A, 0x6A6A6A, 0x3A8A8A,
                                       0xA88A3A, 0x8A3A3A, 0x5A5AA8, 0x7AA05A, 0xA85A9A, 0x4A4A5A, 0xB07050};
  Build b;
  int i = std::max(0, n);
  b.top = kBodies[static_cast<std::size_t>(i * 5) % std::size(kBodies)];
  b.bottom = kBodies[static_cast<std::size_t>(i * 3 + 4) % std::size(kBodies)];
  b.skin = boss ? 0x9A7060 : (i % 3 == 0 ? 0xD8A880 : i % 3 == 1 ? 0xC09070 : 0xA87858);
  b.hair = 0x181010;
  b.gloves = 0x303030;
  b.belt = 0x101010;
  switch (i % 4) {
    case 0: b.torso = 0.25, b.limb = 0.1; break;             // a brawler
    case 1: b.arms = 1.15, b.legs = 1.05, b.torso = 0.16, b.limb = 0.07; break;  // lanky
    case 2: b.belly = 0.13, b.torso = 0.22, b.legs = 0.9; break;  // heavy
    case 3: b.horns = true, b.bare = true; break;            // horned
  }
  // Has to follow the switch, which assigns the widths that are scaled here: a boss of the
  // brawler's shape gets a torso of 0.25 * 1.15 = 0.2875.
  if (boss) {
    b.horns = true;
    b.crown = i >= 6;
    b.limb *= 1.15;
    b.torso *= 1.15;
    b.gloves = 0x601010;
  }
  return b;
}

// ---- Geometry and drawing ---------------------------------------------------------------

Joints jointsOf(const Pose& p, const Build& b, double x, double y, double w, double h, int facing) {
  // Walks from the ground to the hip, up to the head and out along the limbs. `facing` mirrors the
  // horizontal part of each direction, so one pose serves both sides.
  const double H = h, F = facing >= 0 ? 1 : -1;
  const double rad = kPi / 180;
  auto dir = [&](double deg) { return Point{std::sin(deg * rad) * F, std::cos(deg * rad)}; };
  auto add = [](Point a, Point d, double len) { return Point{a.x + d.x * len, a.y + d.y * len}; };
  const double thigh = 0.22 * H * b.legs, shin = 0.22 * H * b.legs;
  const double upperArm = 0.19 * H * b.arms, foreArm = 0.18 * H * b.arms;
  // The point under the body that shift and lift move; tilt later turns the joints about it.
  const Point ground{x + w / 2 + p.shift * H * F, y + h - p.lift * H};

  Joints j;
  // The hip's height comes from the leg length and the drop, and the feet follow from the leg
  // angles; nothing pins them to the ground. Changing a pose's leg angles without its drop can
  // make the feet float or sink.
  j.hip = {ground.x, ground.y - (thigh + shin) * 0.97 + p.drop * H};
  Point up{std::sin(p.lean * rad) * F, -std::cos(p.lean * rad)};
  j.neck = add(j.hip, up, 0.31 * H);
  j.headR = b.headSize * H;
  Point headDir{std::sin((p.lean - p.head) * rad) * F, -std::cos((p.lean - p.head) * rad)};
  j.head = add(j.neck, headDir, 0.03 * H + j.headR);
  Point shoulder = add(j.neck, up, -0.03 * H);
  j.frontElbow = add(shoulder, dir(p.frontArm.upper), upperArm);
  // The forearm's angle is added to the upper arm's: 55 and 95 in kReady make 150, a fist raised
  // in front. The shins work the same way.
  j.frontHand = add(j.frontElbow, dir(p.frontArm.upper + p.frontArm.lower), foreArm);
  j.backElbow = add(shoulder, dir(p.backArm.upper), upperArm);
  j.backHand = add(j.backElbow, dir(p.backArm.upper + p.backArm.lower), foreArm);
  j.frontKnee = add(j.hip, dir(p.frontLeg.upper), thigh);
  j.frontFoot = add(j.frontKnee, dir(p.frontLeg.upper + p.frontLeg.lower), shin);
  j.backKnee = add(j.hip, dir(p.backLeg.upper), thigh);
  j.backFoot = add(j.backKnee, dir(p.backLeg.upper + p.backLeg.lower), shin);

  if (p.tilt != 0) {
    // Tipped backwards about the feet: the head goes behind the fighter.
    const double a = -p.tilt * rad * F, c = std::cos(a), s = std::sin(a);
    // The angle is negated because y grows downwards: for a fighter facing right, a tilt of 90
    // takes a point 10 above the feet to 10 behind them.
    auto turn = [&](Point& q) {
      double dx = q.x - ground.x, dy = q.y - ground.y;
      q = {ground.x + dx * c - dy * s, ground.y + dx * s + dy * c};
    };
    // Each point of the figure must be in this list and in the one below; a joint left out would
    // stay behind while the rest of the body turns.
    for (Point* q : {&j.hip, &j.neck, &j.head, &j.frontElbow, &j.frontHand, &j.backElbow, &j.backHand, &j.frontKnee,
                     &j.frontFoot, &j.backKnee, &j.backFoot}) {
      turn(*q);
    }
    // Lying down, the body rests on the ground rather than on a line through the feet.
    double lowest = std::max({j.hip.y, j.neck.y, j.head.y + j.headR});
    double floor = y + h - p.lift * H;
    if (std::abs(p.tilt) > 45 && lowest > floor) {
      for (Point* q : {&j.hip, &j.neck, &j.head, &j.frontElbow, &j.frontHand, &j.backElbow, &j.backHand,
                       &j.frontKnee, &j.frontFoot, &j.backKnee, &j.backFoot}) {
        q->y -= lowest - floor;
      }
    }
  }
  return j;
}

namespace {

Rgba auraColour(Aura a) {
  switch (a) {
    case Aura::Punch: return {255, 80, 60, 255};
    case Aura::Kick: return {70, 160, 255, 255};
    case Aura::Fever: return {255, 160, 30, 255};
    case Aura::Finish: return {255, 225, 70, 255};
    case Aura::None: break;
  }
  return {255, 255, 255, 255};
}

}  // namespace

// The order of the calls is the order of depth, each part covering the earlier ones. Sizes are
// fractions of the box's height, so the figure scales with it. `facing` should be exactly +1 or
// -1, since some offsets are multiplied by it directly.
void drawFigure(const Paint& at, const Stance& s, const Build& b, int facing) {
  Canvas& c = at.canvas;
  const double H = at.h;
  const double a = s.fade;
  Joints j = jointsOf(s.pose, b, at.x, at.y, at.w, at.h, facing);
  // The outline never gets thinner than 1.2 units, so small figures keep a visible edge.
  const double limb = b.limb * H, edge = std::max(1.2, 0.022 * H);
  const Rgba ink = at.shade(0x141018, a);
  auto tone = [&](std::uint32_t rgb, double f = 0) { return lighten(at.shade(rgb, a), f); };

  // The shadow on the ground, then the glow behind the body.
  c.oval(at.x + at.w / 2 + s.pose.shift * H * facing, at.y + at.h, 0.3 * H, 0.05 * H,
         withAlpha(at.shade(0x000000, a), 0.35));
  if (s.aura != Aura::None && s.auraStrength > 0) {
    Rgba glow = withAlpha(auraColour(s.aura), at.alpha * a);
    Point mid{(j.hip.x + j.neck.x) / 2, (j.hip.y + j.neck.y) / 2};
    // The rings share a centre and a faint tint, so they add up towards the middle: at strength 1
    // one layer of 0.12 at the rim and three at the core, about 0.32 together.
    for (int ring = 3; ring >= 1; --ring) {
      c.oval(mid.x, mid.y, (0.26 + 0.09 * ring) * H * (0.8 + 0.2 * s.auraStrength), (0.42 + 0.08 * ring) * H,
             withAlpha(glow, 0.12 * s.auraStrength));
    }
  }

  // The outline is the same stroke drawn first and wider by one edge on each side. Each part
  // brings its own, which keeps crossing limbs apart.
  auto part = [&](Point p, Point q, double width, Rgba fill) {
    c.stroke(p, q, width + 2 * edge, ink);
    c.stroke(p, q, width, fill);
  };
  auto leg = [&](Point knee, Point foot, double shade) {
    part(j.hip, knee, limb * 1.15, tone(b.bottom, shade));
    part(knee, foot, limb, tone(b.bottom, shade));
    c.disc(foot.x, foot.y, limb * 0.55, tone(b.skin, shade - 0.1));
  };
  auto arm = [&](Point elbow, Point hand, double shade) {
    // The joints carry no shoulder, so it is found again a tenth of the way from neck to hip,
    // about where jointsOf hung the arm. Taken from turned joints, it is right for a tilted body
    // too.
    Point shoulder{j.neck.x + (j.hip.x - j.neck.x) * 0.1, j.neck.y + (j.hip.y - j.neck.y) * 0.1};
    part(shoulder, elbow, limb, b.bare ? tone(b.skin, shade) : tone(b.top, shade));
    part(elbow, hand, limb * 0.9, tone(b.skin, shade));
    c.disc(hand.x, hand.y, limb * 0.78 + edge, ink);
    c.disc(hand.x, hand.y, limb * 0.78, tone(b.gloves, shade));
  };

  // Far side first, a shade darker, so the near limbs read in front.
  leg(j.backKnee, j.backFoot, -0.3);
  arm(j.backElbow, j.backHand, -0.3);
  {
    // The torso widens from the waist to the shoulders.
    double dx = j.neck.x - j.hip.x, dy = j.neck.y - j.hip.y, len = std::max(1e-6, std::hypot(dx, dy));
    Point n{-dy / len, dx / len};
    // Gives the torso's four corners in order round the shape, pushed outwards by `grow`; the ink
    // version uses the edge width and the filled one 0.
    auto body = [&](double grow) {
      double waist = b.torso * H * 0.4 + grow, chest = b.torso * H * 0.58 + grow;
      Point low{j.hip.x - dx / len * grow, j.hip.y - dy / len * grow};
      Point high{j.neck.x + dx / len * grow * 0.5, j.neck.y + dy / len * grow * 0.5};
      return std::vector<Point>{{low.x + n.x * waist, low.y + n.y * waist},
                                {high.x + n.x * chest, high.y + n.y * chest},
                                {high.x - n.x * chest, high.y - n.y * chest},
                                {low.x - n.x * waist, low.y - n.y * waist}};
    };
    c.polygon(body(edge), ink);
    c.polygon(body(0), b.bare ? tone(b.skin) : tone(b.top));
  }
  if (b.belly > 0) {
    Point mid{(j.hip.x + j.neck.x) / 2 + 0.03 * H * facing, (j.hip.y * 0.6 + j.neck.y * 0.4)};
    c.oval(mid.x, mid.y, b.belly * H + edge, b.belly * H * 1.1 + edge, ink);
    c.oval(mid.x, mid.y, b.belly * H, b.belly * H * 1.1, b.bare ? tone(b.skin, 0.1) : tone(b.top, 0.1));
  }
  // The belt across the hips.
  Point along{(j.neck.x - j.hip.x) * 0.12, (j.neck.y - j.hip.y) * 0.12};
  // The belt is a very short stroke along the spine, from about 5% to 12% of the way up; its line
  // width is what spans the hips, so it turns with the body.
  c.stroke({j.hip.x + along.x * 0.4, j.hip.y + along.y * 0.4}, {j.hip.x + along.x, j.hip.y + along.y},
           b.torso * H * 1.02, tone(b.belt));
  leg(j.frontKnee, j.frontFoot, 0);

  // The head: hair on the back of it, an eye to the front.
  c.disc(j.head.x, j.head.y, j.headR + edge, ink);
  c.disc(j.head.x, j.head.y, j.headR, tone(b.skin));
  const double F = facing >= 0 ? 1 : -1;
  // The second pair of angles is the first mirrored left to right: 180 - 330 and 180 - 150 are
  // -150 and 30, one full turn short of 210 and 390.
  if (F > 0) {
    c.pie(j.head.x, j.head.y, j.headR, 150, 330, tone(b.hair));
  } else {
    c.pie(j.head.x, j.head.y, j.headR, 210, 390, tone(b.hair));
  }
  c.disc(j.head.x + 0.5 * j.headR * F, j.head.y - 0.05 * j.headR, std::max(0.7, 0.15 * j.headR), ink);
  if (b.horns) {
    for (double side : {-0.6, 0.5}) {
      Point base{j.head.x + side * j.headR, j.head.y - 0.6 * j.headR};
      c.polygon({{base.x - 0.25 * j.headR, base.y}, {base.x + 0.25 * j.headR, base.y},
                 {base.x + side * 0.5 * j.headR, base.y - 1.0 * j.headR}},
                tone(0xF0E8D0));
    }
  }
  if (b.crown) {
    double top = j.head.y - j.headR * 1.05;
    c.polygon({{j.head.x - j.headR * 0.8, top + 0.3 * j.headR},
               {j.head.x - j.headR * 0.8, top - 0.5 * j.headR},
               {j.head.x - j.headR * 0.4, top - 0.1 * j.headR},
               {j.head.x, top - 0.7 * j.headR},
               {j.head.x + j.headR * 0.4, top - 0.1 * j.headR},
               {j.head.x + j.headR * 0.8, top - 0.5 * j.headR},
               {j.head.x + j.headR * 0.8, top + 0.3 * j.headR}},
              tone(0xF0C030));
  }
  // Drawn after the head, so a raised guard or a fist passes in front of the face.
  arm(j.frontElbow, j.frontHand, 0);

  if (s.shield) {
    // The guard takes the blow: a flash in front of the forearms.
    Point guard{(j.frontHand.x + j.frontElbow.x) / 2 + 0.08 * H * F, (j.frontHand.y + j.frontElbow.y) / 2};
    c.oval(guard.x, guard.y, 0.09 * H, 0.22 * H, withAlpha(Rgba{170, 220, 255, 255}, 0.55 * at.alpha));
    c.star(guard.x + 0.04 * H * F, guard.y, 0.12 * H, 0.05 * H, 6, 0.3, withAlpha(Rgba{255, 255, 255, 255}, 0.8 * at.alpha));
  }
  if (s.dizzy) {
    // Stars circle the head.
    for (int i = 0; i < 3; ++i) {
      // The angle comes from the clip's frame, as the stance carries none: the stars stand a third
      // of a turn apart and go round in about 31 frames, on a path flattened to look like a ring.
      double t = at.clip.currentFrame() / 5.0 + i * 2 * kPi / 3;
      c.star(j.head.x + std::cos(t) * j.headR * 1.5, j.head.y - j.headR * 1.3 + std::sin(t) * j.headR * 0.4,
             0.06 * H, 0.025 * H, 5, t, withAlpha(Rgba{255, 230, 60, 255}, at.alpha));
    }
  }
}

namespace {

// Where the look's number stands in a class name ("HeroClip_st3" -> 3).
int numberIn(std::string_view className) { return std::max(0, trailingNumber(className)); }

// A countdown over a fighter: a pie that empties and the seconds left.
void countdown(const Paint& at, double framesLeft, double framesWhole, Rgba colour, const std::string& word) {
  Canvas& c = at.canvas;
  double cx = at.x + at.w / 2, cy = at.y - 22;
  // A total of 0 gives an empty pie instead of a division by zero, and more time left than the
  // total shows a full one.
  double share = framesWhole > 0 ? std::clamp(framesLeft / framesWhole, 0.0, 1.0) : 0;
  c.disc(cx, cy, 13, withAlpha(Rgba{20, 16, 24, 255}, 0.8 * at.alpha));
  c.pie(cx, cy, 12, -90, -90 + 360 * share, withAlpha(colour, at.alpha));
  c.disc(cx, cy, 8, withAlpha(Rgba{20, 16, 24, 255}, at.alpha));
  // Counts 26 frames to the second and rounds up, so 60 frames show 3 and the last frame still
  // shows 1. The clamp comes before the cast to keep the value within an int.
  int seconds = static_cast<int>(std::clamp(std::ceil(framesLeft / 26.0), 0.0, 999.0));
  c.text(std::to_string(seconds), cx, cy, 10, withAlpha(Rgba{255, 255, 255, 255}, at.alpha));
  c.text(word, cx, cy - 20, 11, withAlpha(colour, at.alpha));
}

}  // namespace

Painted paintHero(const Paint& at) {
  // The look is the number in the clip's class name, unlike heroAt and shopHero, which draw the
  // stored character.
  drawFigure(at, heroStance(at.moment()), heroBuild(numberIn(at.clip.className())), +1);
  return {false, true};
}

namespace {

// The hero's box in the fight (the hero holder's place and the hero's size),
// where the helicopter's leap and landing start or end.
constexpr double kHeroX = 110, kHeroY = 130, kHeroW = 50, kHeroH = 80;

// The helicopter over the fight, hovering at `hover` (0: out of sight above,
// 1: low over the hero) and gone `away` (0..1) to the upper right.
void helicopterOverFight(const Paint& at, double hover, double away) {
  const double w = 80, h = 44;
  // At hover 0 the helicopter's lower edge touches the top of the stage (y = -44); at hover 1 it
  // stands at 56. Going away adds up to 320 to the right and 110 upwards.
  const double x = kHeroX - 10 + 320 * away, y = -h + (h + 56) * hover - 110 * away;
  drawHelicopter(at, x, y, w, h);
}

// The hero moved `dx` from his place, his soles at the stage height `feet`.
void heroAt(const Paint& at, double dx, double feet, const Moment& m) {
  // A new box with the same clip, alpha and colour lets drawFigure work in stage coordinates
  // instead of in this clip's own box.
  Paint box{at.canvas, at.clip, kHeroX + dx, feet - kHeroH, kHeroW, kHeroH, at.alpha, at.color};
  drawFigure(box, heroStance(m), heroBuild(characterOf(at)), +1);
}

}  // namespace

Painted paintHelicopterLeap(const Paint& at) {
  // The hero leaps up into the helicopter and it flies off with him. Once
  // it rests on its last frame the leap is over: nothing is left to draw,
  // though the battle background may stand still on that frame for long.
  if (!at.clip.playing()) return {false, false};
  const int f = at.clip.currentFrame();
  // The three movements overlap by frame: the helicopter arrives over frames 0 to 10, he rises
  // over 2 to 16, and both leave over 18 to 40. ease clamps, so a movement not yet due stays at 0.
  const double in = ease(f / 10.0), rise = ease((f - 2) / 14.0), off = ease((f - 18) / 22.0);
  // The 110 upwards here and the 320 sideways below match helicopterOverFight's, so he stays with
  // the machine as it leaves.
  const double feet = lerp(kHeroY + kHeroH, 130, rise) - 110 * off;
  heroAt(at, 320 * off, feet, Moment{rise < 1 ? "jump" : "", f, std::min(f, 12), 12, {}});
  helicopterOverFight(at, in, off);  // the hero climbs in under it
  return {false, false};
}

Painted paintHelicopterLanding(const Paint& at) {
  // The helicopter comes in, the hero drops to the ground and it flies off;
  // at rest, before or after, nothing shows.
  if (!at.clip.playing()) return {false, false};
  const int f = at.clip.currentFrame();
  // He starts to drop at frame 19, once the helicopter is in place, and it leaves from 38, after
  // he has landed.
  const double in = ease(f / 18.0), drop = ease((f - 19) / 18.0), off = ease((f - 38) / 18.0);
  const double feet = lerp(130, kHeroY + kHeroH, drop);
  // Holding the offset at 6 of 12 keeps hop near the top of its arc, legs tucked, for the whole
  // fall; the empty label then gives the ready stance.
  if (f >= 19) heroAt(at, 0, feet, Moment{drop < 1 ? "jump" : "", f, drop < 1 ? 6 : 0, 12, {}});  // he jumps out
  helicopterOverFight(at, in, off);
  return {false, false};
}

Painted paintOpponent(const Paint& at) {
  std::string_view cls = at.clip.className();
  bool boss = startsWith(cls, "boss_");
  Moment m = at.moment();
  drawFigure(at, opponentStance(m), opponentBuild(numberIn(cls), boss), -1);
  // The chance windows count down over the opponent: the loop's frames left,
  // and as many more loops as the game's counter still allows.
  bool finish = startsWith(m.label, "gy1"), fever = m.label == "gy2";
  if (finish || fever) {
    // A counter that is missing or not finite counts as no further loops, leaving just the rest of
    // the current one.
    auto loops = at.read(finish ? "timeNum1" : "timeNum2");
    double whole = finish ? 6 : 4;
    // In a loop of 26 frames, at offset 20 with 2 loops to go, 52 + 6 = 58 frames are left, shown
    // as 3 seconds. The full pie is `whole` further loops plus the current one.
    double left = (loops && std::isfinite(*loops) ? std::clamp(*loops, 0.0, 1000.0) : 0) * m.length + (m.length - m.offset);
    countdown(at, left, (whole + 1) * m.length, finish ? Rgba{255, 225, 70, 255} : Rgba{255, 150, 40, 255},
              finish ? "Dizzy!" : "Fever!");
  }
  return {false, true};
}

namespace {

Painted shopHero(const Paint& at, int facing) {
  Moment m = at.moment();
  std::string_view l = m.label;
  Stance s;
  if (isOneOf(l, {"buy", "full", "full2", "full3", "stamina"})) {
    s.pose = bob(kVictory, m.frame, 12);
  } else if (l == "eat") {
    s.pose = mix(kWatch, kUpper, pulse(m.frame, 8));
  } else if (l == "tap" || l == "re") {
    s.pose = kCall;
  } else if (l == "jem1" || l == "jem2" || l == "jem3") {
    // A box opens: the bigger the pack, the greater the delight.
    const Pose glad[] = {mix(kWatch, kCall, 0.5), kCall, kVictory};
    // The digit picks the pose: '1' to '3' become 0 to 2, which the exact test above guarantees.
    // The change takes six frames.
    s.pose = mix(kWatch, glad[l[3] - '1'], ease(m.offset / 6.0));
  } else {
    s.pose = bob(kWatch, m.frame, 20);
    // Takes out kWatch's slight lean, so he stands upright while idle.
    s.pose.lean = 0;
  }
  drawFigure(at, s, heroBuild(characterOf(at)), facing);
  return {false, true};
}

}  // namespace

Painted paintShopHero(const Paint& at) { return shopHero(at, +1); }
Painted paintShopHeroFacingLeft(const Paint& at) { return shopHero(at, -1); }

Painted paintChest(const Paint& at) {
  Canvas& c = at.canvas;
  double x = at.x, y = at.y, w = at.w, h = at.h;
  // Just three labels leave the chest shut, the empty one among them; any other opens it.
  Moment m = at.moment();
  // Shut while it waits; struck, the lid jumps open.
  bool open = !(m.label.empty() || m.label == "stay2" || m.label == "run");
  Rgba wood = at.shade(0xA06830), dark = at.shade(0x5A3414), gold = at.shade(0xF0C040);
  c.oval(x + w / 2, y + h, w * 0.55, h * 0.12, withAlpha(at.shade(0x000000), 0.35));
  c.roundBox(x, y + h * 0.35, w, h * 0.65, 3, dark);
  c.roundBox(x + 1.5, y + h * 0.35 + 1.5, w - 3, h * 0.65 - 3, 2, wood);
  // Opening raises the lid by 15% of the height, clear of the body it overlaps when shut.
  double lidY = open ? y - h * 0.1 : y + h * 0.05;
  c.roundBox(x, lidY, w, h * 0.35, 6, dark);
  c.roundBox(x + 1.5, lidY + 1.5, w - 3, h * 0.35 - 3, 5, lighten(wood, 0.1));
  c.box(x + w * 0.2, y + h * 0.35, 3, h * 0.65, gold);
  c.box(x + w * 0.8 - 3, y + h * 0.35, 3, h * 0.65, gold);
  c.roundBox(x + w / 2 - 4, y + h * 0.3, 8, 9, 2, gold);
  if (open) c.star(x + w / 2, y + h * 0.2, h * 0.4, h * 0.15, 8, m.frame / 4.0, withAlpha(gold, 0.6));
  return {false, true};
}

}  // namespace zuvo::look
