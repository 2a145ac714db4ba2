#include "look/carpenter_look.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "look/fighter_look.h"
#include "look/town_look.h"

namespace zuvo::look {

namespace {


// Poses of the workman; limbs as the fighters' (90 reaching forward, 180 up).
constexpr Pose kAtEase{2, 0.03, 0, 0, 0, 0, {18, 22}, {-12, 18}, {10, -4}, {-10, -4}};
constexpr Pose kCrouch{14, 0.1, 0, 0, 0, 0, {150, 10}, {40, 60}, {42, -52}, {-30, -40}};

Build carpenterBuild() {
  Build b;
  b.top = 0x3A70B8;     // work shirt
  b.bottom = 0x2A3A5A;  // overalls
  b.belt = 0x8A5A2A;    // tool belt
  b.gloves = 0xC8A070;  // leather gloves
  b.hair = 0x5A3A20;
  b.belly = 0.02;
  return b;
}

// The figure stands taller than its tap target, feet on its bottom edge.
constexpr double kRise = 8;
Paint tallBox(const Paint& at, double extra) {
  return Paint{at.canvas, at.clip, at.x, at.y - extra, at.w, at.h + extra, at.alpha, at.color};
}

void hardHat(const Paint& at, const Joints& j) {
  Canvas& c = at.canvas;
  const double r = j.headR;
  c.pie(j.head.x, j.head.y - r * 0.2, r * 1.1, 180, 360, at.shade(0xF0C020));
  c.box(j.head.x - r * 1.35, j.head.y - r * 0.28, r * 2.7, r * 0.3, at.shade(0xD0A010));
  c.box(j.head.x - r * 0.12, j.head.y - r * 1.28, r * 0.24, r * 1.05, at.shade(0xFFE070));
}

struct Hammer {
  Point hand, end, along;
};
// The handle goes on along the forearm.
Hammer hammerOf(const Joints& j, double height) {
  double dx = j.frontHand.x - j.frontElbow.x, dy = j.frontHand.y - j.frontElbow.y;
  const double len = std::max(1e-6, std::hypot(dx, dy));
  dx /= len;
  dy /= len;
  const double handle = height * 0.22;
  return {j.frontHand, {j.frontHand.x + dx * handle, j.frontHand.y + dy * handle}, {dx, dy}};
}

// The workman with his hat on; with a hammer in hand when `swing` is given.
void workman(const Paint& box, const Pose& pose, double swing) {
  const Build b = carpenterBuild();
  Stance s;
  s.pose = pose;
  drawFigure(box, s, b, +1);
  const Joints j = jointsOf(pose, b, box.x, box.y, box.w, box.h, +1);
  hardHat(box, j);
  if (swing >= 0) {
    // The head goes across the handle's end.
    Canvas& c = box.canvas;
    const Hammer hm = hammerOf(j, box.h);
    const Point end = hm.end;
    const double dx = hm.along.x, dy = hm.along.y;
    c.stroke(j.frontHand, end, std::max(1.5, box.h * 0.035), box.shade(0x8A5A2A));
    const Point across{-dy, dx};
    const double head = box.h * 0.08;
    c.stroke({end.x - across.x * head, end.y - across.y * head}, {end.x + across.x * head, end.y + across.y * head},
             std::max(2.5, box.h * 0.07), box.shade(0x606870));
    if (swing >= 0.99) c.star(end.x + dx * 4, end.y + dy * 4, 6, 2, 6, 0, box.shade(0xFFF0A0, 0.9));
  }
}

// Tagged as the townspeople are, a little to the left, clear of the second row.
void nameUnder(const Paint& at, const char* name) { nameTag(at, name, at.x + at.w / 2 - 10, at.y + at.h - 1); }

// A rounded panel with a tail toward (tipX, tipY).
void bubble(const Paint& at, double tipX, double tipY, std::uint32_t fill, std::uint32_t rim) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  const double baseX = std::clamp(tipX, x + 14, x + w - 26);
  const double baseY = tipY > y + h / 2 ? y + h - 1 : y + 1;
  c.polygon({{baseX - 2, baseY}, {baseX + 16, baseY}, {tipX, tipY}}, at.shade(rim));
  c.roundBox(x - 1.5, y - 1.5, w + 3, h + 3, 6, at.shade(rim));
  c.roundBox(x, y, w, h, 5, at.shade(fill));
  c.polygon({{baseX, baseY}, {baseX + 13, baseY}, {tipX + (tipX < baseX ? 2 : -2), tipY + (tipY > baseY ? -2.5 : 2.5)}},
            at.shade(fill));
}

}  // namespace

double hammerSwing(const Clip& hammering) {
  const Timeline& tl = hammering.timeline();
  if (tl.blows.empty()) return 0;
  const int f = std::max(1, hammering.currentFrame()), n = std::max(1, tl.frames);
  // The nearest blow ahead and the last one behind, round the loop.
  int ahead = n, behind = n;
  for (int b : tl.blows) {
    ahead = std::min(ahead, ((b - f) % n + n) % n);
    behind = std::min(behind, ((f - b) % n + n) % n);
  }
  if (ahead <= 2) return 1 - ahead * 0.3;  // down fast onto the blow
  return std::max(0.0, 1 - behind / 7.0);  // and slowly up again
}

Painted paintCarpenter(const Paint& at) {
  // Waiting to be tapped: at ease, touching his hat now and then.
  Pose p = kAtEase;
  const double wave = std::max(0.0, std::sin(at.beat() * 0.05));
  p.frontArm = {18 + 140 * wave, 22 + 40 * wave};
  workman(tallBox(at, kRise), p, -1);
  nameUnder(at, "Carpenter");
  return {false, false};
}

Painted paintUpgradeCarpenter(const Paint& at) {
  // In front of a building that can grow: the carpenter with an "Up!" flag.
  Canvas& c = at.canvas;
  Pose p = kAtEase;
  p.frontArm = {125, 25};
  Paint box = tallBox(at, 16);
  workman(box, p, -1);
  const Joints j = jointsOf(p, carpenterBuild(), box.x, box.y, box.w, box.h, +1);
  const Point top{j.frontHand.x, j.frontHand.y - box.h * 0.22};
  c.stroke(j.frontHand, top, 1.5, at.shade(0x5A3A1A));
  const double wave = 1.5 * std::sin(at.beat() * 0.2);
  c.polygon({{top.x, top.y}, {top.x + 22, top.y + 2 + wave}, {top.x + 22, top.y + 12 + wave}, {top.x, top.y + 11}},
            at.shade(0xE04030));
  c.text(at.clip.timeline().look.caption, top.x + 11, top.y + 6.5 + wave / 2, 7, at.shade(0xFFFFFF));
  return {false, false};
}

Painted paintCarpenterTalking(const Paint& at) {
  Pose p = kAtEase;
  const double t = std::sin(at.beat() * 0.25);
  p.frontArm = {75 + 20 * t, 50 + 15 * t};
  workman(tallBox(at, kRise), p, -1);
  return {false, false};
}

Painted paintCarpenterHammering(const Paint& at) {
  // Raised high over the shoulder, down onto the crate's lid on the blow.
  auto pose = [](double swing) {
    Pose p = kCrouch;
    p.frontArm = {170 - 100 * swing, 20 + 20 * swing};
    p.lean = 14 + 12 * swing;
    return p;
  };
  const Paint box = tallBox(at, kRise);
  const Joints down = jointsOf(pose(1), carpenterBuild(), box.x, box.y, box.w, box.h, +1);
  const Point lid = hammerOf(down, box.h).end;
  Canvas& c = at.canvas;
  const double ground = at.y + at.h, cw = 18;
  c.box(lid.x - 4, lid.y + 2, cw, ground - lid.y - 2, at.shade(0x6A4420));
  c.box(lid.x - 3, lid.y + 3, cw - 2, ground - lid.y - 4, at.shade(0xC08850));
  c.stroke({lid.x - 3, lid.y + 3}, {lid.x + cw - 5, ground - 1}, 1.2, at.shade(0x8A5A2A));
  workman(box, pose(hammerSwing(at.clip)), hammerSwing(at.clip));
  return {false, false};
}

Painted paintCarpenterHero(const Paint& at) {
  // The hero rides along: a small figure of the chosen character.
  Stance s;
  s.pose = kAtEase;
  Paint box{at.canvas, at.clip, at.x - 6, at.y - 24, at.w + 12, at.h + 24, at.alpha, at.color};
  drawFigure(box, s, heroBuild(characterOf(at)), +1);
  return {false, false};
}

Painted paintCarpenterTalk(const Paint& at) {
  // The carpenter stands below the talk's left end.
  bubble(at, at.x + 10, at.y + at.h + 14, at.clip.timeline().look.color, 0xB0A080);
  return {false, true};
}

Painted paintCarpenterNote(const Paint& at) {
  // A short word from the carpenter, said from beside him.
  bubble(at, at.x - 8, at.y + at.h / 2 + 6, at.clip.timeline().look.color, 0xB0A080);
  return {true, true};
}

Painted paintCarpenterPointer(const Paint& at) {
  // A gold arrow pointing back at the carpenter.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  const Rgba gold = at.shade(0xF0C830), rim = at.shade(0x6A4A10);
  auto arrow = [&](double grow, Rgba col) {
    c.polygon({{x - grow, y + h / 2}, {x + w * 0.55, y - grow}, {x + w * 0.55, y + h * 0.3},
               {x + w + grow, y + h * 0.3}, {x + w + grow, y + h * 0.7}, {x + w * 0.55, y + h * 0.7},
               {x + w * 0.55, y + h + grow}},
              col);
  };
  arrow(1.5, rim);
  arrow(0, gold);
  return {false, false};
}

Painted paintBuildingSign(const Paint& at) {
  // A plank on two posts with its words, and a crane's hook swinging beside it.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  for (double px : {x + 12, x + w - 16}) c.box(px, y + h - 2, 4, 10, at.shade(0x5A3A1A));
  c.roundBox(x, y, w, h, 3, at.shade(0x4A2E12));
  c.roundBox(x + 1.5, y + 1.5, w - 3, h - 3, 2, at.shade(at.clip.timeline().look.color));
  for (int i = 0; i < 3; ++i) c.box(x + 2, y + 5 + i * 6, w - 4, 1, at.shade(0x6A4A20, 0.5));
  const double sway = 3 * std::sin(at.beat() * 0.08);
  c.box(x + w + 8, y - 26, 2, 26 + sway, at.shade(0x303030));
  c.ring(x + w + 9, y + sway + 2, 3, at.shade(0x505050));
  return {true, true};
}

}  // namespace zuvo::look
