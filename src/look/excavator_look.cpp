#include "look/excavator_look.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuvo::look {

namespace {

constexpr double kPi = std::numbers::pi;

// A digger in the box (x, y, w, h): tracks, cab, and a boom whose bucket
// dips by `dig` (0 up, 1 in the ground). Grey and folded when parked.
void digger(const Paint& at, double x, double y, double w, double h, double dig, bool parked) {
  Canvas& c = at.canvas;
  const Rgba body = at.shade(parked ? 0x8A8A80 : 0xF0B020), dark = at.shade(0x2A2A2A);
  const Rgba arm = lighten(body, -0.25);
  c.roundBox(x + w * 0.05, y + h * 0.72, w * 0.6, h * 0.28, h * 0.12, dark);
  for (int i = 0; i < 3; ++i) c.disc(x + w * (0.14 + i * 0.2), y + h * 0.86, h * 0.07, at.shade(0x707070));
  c.roundBox(x + w * 0.1, y + h * 0.34, w * 0.45, h * 0.4, 2, body);
  c.box(x + w * 0.14, y + h * 0.4, w * 0.16, h * 0.2, at.shade(0xA8D8F0));
  const Point pivot{x + w * 0.5, y + h * 0.42};
  const Point elbow = parked ? Point{x + w * 0.72, y + h * 0.18} : Point{x + w * 0.78, y + h * (0.05 + 0.15 * dig)};
  const Point bucket = parked ? Point{x + w * 0.7, y + h * 0.62} : Point{x + w * 0.95, y + h * (0.45 + 0.4 * dig)};
  c.stroke(pivot, elbow, std::max(1.5, h * 0.12), arm);
  c.stroke(elbow, bucket, std::max(1.2, h * 0.09), arm);
  c.pie(bucket.x, bucket.y, h * 0.16, 0, 180, dark);
}

// Where the excavator's work loop stands, 0 to 1: its parent's frame in "lp".
double workPhase(const Paint& at) {
  const Clip* machine = at.clip.parent();
  if (!machine) return 0;
  const Moment m = momentOf(*machine);
  return m.label == "lp" ? static_cast<double>(m.offset) / std::max(1, m.length) : 0;
}

}  // namespace

Painted paintExcavator(const Paint& at) {
  // Digging twice a loop; its word on a tag, since a tap orders the clearing.
  const double dig = 0.5 - 0.5 * std::cos(4 * kPi * workPhase(at));
  digger(at, at.x, at.y, at.w, at.h, dig, false);
  Canvas& c = at.canvas;
  const std::string& word = at.clip.timeline().look.caption;
  c.roundBox(at.x - 2, at.y - 7, 20, 10, 3, at.shade(0x202830, 0.9));
  c.text(word, at.x + 8, at.y - 2, 7.5, at.shade(0xF8D870));
  return {false, false};
}

Painted paintParkedExcavator(const Paint& at) {
  digger(at, at.x, at.y, at.w, at.h, 0, true);
  return {false, false};
}

Painted paintRubble(const Paint& at) {
  // Broken stone and boards heaped up.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.oval(x + w / 2, y + h - 1, w * 0.5, 3, at.shade(0x000000, 0.3));
  c.polygon({{x + 1, y + h}, {x + w * 0.2, y + h * 0.45}, {x + w * 0.42, y + h * 0.25}, {x + w * 0.62, y + h * 0.4},
             {x + w * 0.82, y + h * 0.3}, {x + w - 1, y + h}},
            at.shade(0x7A5A3A));
  c.stroke({x + w * 0.15, y + h * 0.55}, {x + w * 0.55, y + h * 0.2}, 2.5, at.shade(0xB08850));
  c.stroke({x + w * 0.5, y + h * 0.6}, {x + w * 0.9, y + h * 0.45}, 2.2, at.shade(0xA07840));
  const double stones[][3] = {{0.25, 0.75, 3.5}, {0.45, 0.6, 4}, {0.7, 0.72, 3.2}, {0.6, 0.42, 2.6}, {0.35, 0.45, 2.4}};
  for (const auto& s : stones) {
    c.disc(x + w * s[0], y + h * s[1], s[2], at.shade(0x8A8478));
    c.disc(x + w * s[0] - 0.8, y + h * s[1] - 0.8, s[2] * 0.45, at.shade(0xB0AAA0));
  }
  return {false, false};
}

Painted paintClearedGround(const Paint& at) {
  // Levelled earth with the grass coming back.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.oval(x + w / 2, y + h * 0.7, w * 0.48, h * 0.26, at.shade(0x8A7050));
  for (int i = 0; i < 4; ++i) {
    const double gx = x + w * (0.2 + i * 0.2), gy = y + h * (0.62 + (i % 2) * 0.12);
    c.stroke({gx, gy}, {gx - 1.5, gy - 4}, 1.2, at.shade(0x5AAA4A));
    c.stroke({gx, gy}, {gx + 1.5, gy - 4}, 1.2, at.shade(0x5AAA4A));
  }
  return {false, false};
}

Painted paintRobotLab(const Paint& at) {
  // A low lab with a dish on its roof; its name and progress on the front.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.box(x + w * 0.72, y - 8, 2, 8, at.shade(0x404850));
  c.pie(x + w * 0.73, y - 8, 6, 180, 360, at.shade(0xC8D0D8));
  c.roundBox(x, y, w, h, 4, at.shade(0x303848));
  c.roundBox(x + 1.5, y + 1.5, w - 3, h - 3, 3, at.shade(at.clip.timeline().look.color));
  return {true, true};
}

Painted paintOrderBackdrop(const Paint& at) {
  // A works notice in a gold rim, and in the room left under the block's
  // panel a digger at work.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.roundBox(x - 2, y - 2, w + 4, h + 4, 8, at.shade(0xE0B020));
  c.roundBox(x, y, w, h, 7, at.shade(at.clip.timeline().look.color));
  const Clip* block = at.clip.parent();
  const Clip* panel = block ? childNamed(*block, "t") : nullptr;
  if (panel) {
    const double panelBottom = at.y - at.clip.y + panel->y + panel->timeline().look.height;
    const double room = (y + h - 40) - panelBottom;
    if (room >= 34) {
      const double dw = 64, dh = std::min(40.0, room - 6), dx = x + w / 2 - dw / 2, dy = panelBottom + (room - dh) / 2;
      const double dig = 0.5 - 0.5 * std::cos(at.beat() * 0.1);
      c.oval(x + w / 2, dy + dh, dw * 0.6, 4, at.shade(0x5A4A30));
      digger(at, dx, dy, dw, dh, dig, false);
    }
  }
  return {false, true};
}

}  // namespace zuvo::look
