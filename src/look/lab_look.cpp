#include "look/lab_look.h"

#include "look/battle_look.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace zuvo::look {

namespace {

// The first frame of a child's span in the machine's timeline, or 0.
int firstFrameOf(const Clip& c, std::string_view child) {
  const Placement* p = placementOf(c, child);
  return p ? p->first : 0;
}

void namePlate(const Paint& at) {
  Canvas& c = at.canvas;
  c.roundBox(at.x, at.y, at.w, at.h, 4, at.shade(0x30404E));
  c.roundBox(at.x + 1.5, at.y + 1.5, at.w - 3, at.h - 3, 3, at.shade(at.clip.timeline().look.color));
  for (double sx : {at.x + 5, at.x + at.w - 5}) c.disc(sx, at.y + at.h / 2, 1.5, at.shade(0x708090));
}

}  // namespace

Painted paintLabMachine(const Paint& at) {
  // The machines' family name also covers their name plates.
  std::string_view cls = at.clip.className();
  if (cls.size() > 5 && cls.substr(cls.size() - 5) == "_name") {
    namePlate(at);
    return {true, true};
  }
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  const int f = at.clip.currentFrame();
  const int waiting = firstFrameOf(at.clip, "btn1"), open = firstFrameOf(at.clip, "btn2");
  const int closing = at.clip.timeline().frameOf("end"), buy = at.clip.timeline().frameOf("buy");
  const bool lit = waiting > 0 && f > waiting && f < buy;
  // Two pipes up the back, the cabinet, and the window the product shows in.
  for (double px : {x + 8, x + w - 14}) c.box(px, y + 14, 6, h - 30, at.shade(0x5A6A78));
  c.roundBox(x + 2, y + 20, w - 4, h - 36, 8, at.shade(0x24323E));
  c.roundBox(x + 4, y + 22, w - 8, h - 40, 7, at.shade(at.clip.timeline().look.color));
  c.roundBox(x + 8, y + 28, w - 16, 92, 10, at.shade(0x101820));
  if (lit) {
    // Open, the window glows; it fades as the machine closes.
    const double glow = open > 0 && f > open && closing > 0 ? std::max(0.2, 1 - (f - open) / 10.0) : 1;
    c.roundBox(x + 10, y + 30, w - 20, 88, 9, at.shade(0x9AE0F0, 0.35 * glow));
  }
  for (int i = 0; i < 3; ++i) {
    const bool on = lit || (f / 4 + i) % 3 == 0;
    c.disc(x + 30 + i * 20, y + 124, 3, at.shade(i == 1 ? 0x60E060 : 0xF0C040, on ? 1 : 0.3));
  }
  if (waiting > 0 && f < waiting && f > 1) {
    // Starting up: steam from the pipes.
    for (int i = 0; i < 3; ++i) {
      const double t = std::fmod((f + i * 4) / 12.0, 1.0);
      for (double px : {x + 11, x + w - 11}) c.disc(px, y + 12 - t * 14, 3 + t * 5, at.shade(0xE0E8F0, 0.6 * (1 - t)));
    }
  }
  return {false, true};
}

Painted paintLabShutter(const Paint& at) {
  // Frosted glass over the window, with the plate to tap.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.roundBox(x + 8, y + 4, w - 16, 92, 10, at.shade(0x6A8AA8, 0.9));
  for (int i = 0; i < 5; ++i) c.box(x + 16 + i * 15, y + 10, 2, 80, at.shade(0xC8E0F0, 0.25));
  const double pw = 50, ph = 22, px = x + w / 2 - pw / 2, py = y + h / 2 - ph / 2;
  c.roundBox(px, py + 1.5, pw, ph, 6, at.shade(0x000000, 0.35));
  c.roundBox(px, py, pw, ph, 6, at.shade(0x2A4A6A));
  c.roundBox(px + 1, py + 1, pw - 2, ph - 2, 5, at.shade(at.clip.timeline().look.color));
  c.roundBox(px + 2, py + 2, pw - 4, ph * 0.45, 4, lighten(at.shade(at.clip.timeline().look.color), 0.2));
  c.text(at.clip.timeline().look.caption, x + w / 2, y + h / 2, 11, at.shade(0xFFFFFF));
  return {false, true};
}

Painted paintLabSoldCover(const Paint& at) {
  // A steel shutter pulled down, stamped with its word.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.roundBox(x + 8, y + 4, w - 16, 92, 10, at.shade(0x58606A));
  for (int i = 0; i < 9; ++i) c.box(x + 10, y + 10 + i * 10, w - 20, 1.5, at.shade(0x3A4048));
  c.roundBox(x + w / 2 - 28, y + h / 2 - 12, 56, 24, 4, at.shade(0xC03030));
  c.roundBox(x + w / 2 - 26, y + h / 2 - 10, 52, 20, 3, at.shade(0x58606A));
  c.text(at.clip.timeline().look.caption, x + w / 2, y + h / 2, 12, at.shade(0xF05050));
  return {false, true};
}

Painted paintPricePlate(const Paint& at) {
  // A coin, or a gem in the super move room, at the left; the amount with its unit centred in the rest.
  Canvas& c = at.canvas;
  c.roundBox(at.x, at.y, at.w, at.h, 3, at.shade(at.clip.timeline().look.color));
  const bool gems = at.clip.className() == "sp_d_makimono_mg";
  for (const auto& [name, field] : at.clip.texts()) {
    if (name != "price" || field.text.empty()) continue;
    const double r = at.h / 2 - 3, cx = at.x + 3 + r, cy = at.y + at.h / 2, textLeft = at.x + 4 + 2 * r;
    if (gems) {
      c.polygon({{cx, cy - r}, {cx + r * 0.8, cy}, {cx, cy + r}, {cx - r * 0.8, cy}}, at.shade(0x1A3A60));
      c.polygon({{cx, cy - r + 1.2}, {cx + r * 0.8 - 1, cy}, {cx, cy + r - 1.2}, {cx - r * 0.8 + 1, cy}},
                at.shade(0x40B0F0));
    } else {
      coin(c, at, cx, cy, r);
    }
    // A plate too narrow for the word keeps the amount beside its coin or gem alone.
    const double size = at.w >= 90 ? 11 : 9;
    const std::string unit = at.w < 64 ? "" : gems ? " gems" : " coins";
    c.text(field.text + unit, (textLeft + at.x + at.w) / 2, cy, size, at.shade(field.color));
  }
  return {false, false};
}

}  // namespace zuvo::look
