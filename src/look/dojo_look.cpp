#include "look/dojo_look.h"

#include <cmath>
#include <string>

#include "look/fighter_look.h"

namespace zuvo::look {

void drawMaster(const Paint& at, double x, double y, double w, double h, double breath, int facing) {
  Canvas& c = at.canvas;
  Build b;
  b.skin = 0xE8B890;
  b.top = 0xF2EEE2;
  b.bottom = 0x2C2C4C;
  b.belt = 0x141414;
  b.hair = 0xD8D8D8;
  b.gloves = b.skin;
  b.torso = 0.17;
  b.headSize = 0.095;
  // Stooped a little, the near hand on the stick, the far one behind his back.
  Stance s;
  s.pose = Pose{6, 0.02 + 0.006 * std::sin(breath / 14.0), 0, 0, 0, -4,
                {38, 28}, {-25, -80}, {9, -6}, {-9, -4}};
  Paint box{c, at.clip, x, y, w, h, at.alpha, at.color};
  const Joints j = jointsOf(s.pose, b, x, y, w, h, facing);
  const Rgba wood = at.shade(0x7A4A24), ink = at.shade(0x141018);
  c.stroke({j.frontHand.x + 1.5 * facing, j.frontHand.y - 0.08 * h}, {j.frontHand.x + 2.5 * facing, y + h}, 0.035 * h + 2,
           ink);
  c.stroke({j.frontHand.x + 1.5 * facing, j.frontHand.y - 0.08 * h}, {j.frontHand.x + 2.5 * facing, y + h}, 0.035 * h,
           wood);
  drawFigure(box, s, b, facing);
  // The beard hangs from his chin; bushy brows over the eye.
  const double r = j.headR, F = facing >= 0 ? 1 : -1;
  const Rgba white = at.shade(0xF8F8F4);
  c.polygon({{j.head.x - 0.2 * r * F, j.head.y + 0.35 * r},
             {j.head.x + 1.0 * r * F, j.head.y + 0.25 * r},
             {j.head.x + 0.55 * r * F, j.head.y + 2.3 * r}},
            white);
  c.stroke({j.head.x + 0.2 * r * F, j.head.y - 0.35 * r}, {j.head.x + 0.85 * r * F, j.head.y - 0.25 * r}, 0.25 * r + 0.5,
           white);
}

Painted paintDojoMaster(const Paint& at) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  // His mat: a raised tatami with a dark border.
  c.roundBox(x + 2, y + h - 16, w - 4, 10, 2, at.shade(0x3A2A18));
  c.roundBox(x + 4, y + h - 15, w - 8, 7, 2, at.shade(0xC8B878));
  drawMaster(at, x + w * 0.1, y + 2, w * 0.8, h - 18, at.beat(), +1);
  const std::string& name = at.clip.timeline().look.caption;
  const double tagW = 10 + 6.4 * static_cast<double>(name.size());
  c.roundBox(x + (w - tagW) / 2, y + h - 14, tagW, 14, 4, at.shade(0x202830, 0.9));
  c.text(name, x + w / 2, y + h - 7, 10, at.shade(0xF4F0E0));
  return {false, false};
}


Painted paintScrollStamp(const Paint& at) {
  // A scroll just bought or already learned: the scroll rolled shut between its
  // rods, a stamp across it saying which (green for learned, red for bought).
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  const bool learned = at.clip.className() == "d_makimono_have";
  const Rgba paper = at.shade(at.clip.timeline().look.color), rod = at.shade(0x6A4020);
  c.roundBox(x + 4, y + 6, w - 8, h - 12, 4, lighten(paper, -0.35));
  c.roundBox(x + 5, y + 7, w - 10, h - 14, 3, paper);
  for (double ry : {y, y + h - 8}) c.roundBox(x, ry, w, 8, 4, rod);
  for (int i = 0; i < 4; ++i) c.box(x + 10, y + 22 + i * 12, w - 20, 1.5, lighten(paper, -0.2));
  const Rgba stamp = at.shade(learned ? 0x2E8A48 : 0xC03428);
  const double sy = y + h / 2 - 12;
  c.roundBox(x - 3, sy - 1, w + 6, 26, 5, lighten(stamp, -0.4));
  c.roundBox(x - 2, sy, w + 4, 24, 4, stamp);
  c.text(at.clip.timeline().look.caption, x + w / 2, sy + 12, 11, at.shade(0xFFFFFF));
  return {false, false};
}

}  // namespace zuvo::look
