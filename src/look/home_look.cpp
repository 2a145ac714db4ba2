#include "look/home_look.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "look/fighter_look.h"

namespace zuvo::look {

namespace {

constexpr double kPi = std::numbers::pi;

bool endsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The news: a reader at a desk, a ticker running under.
void news(const Paint& at, double x, double y, double w, double h, int frame) {
  Canvas& c = at.canvas;
  c.box(x, y, w, h, at.shade(0x2A5A8A));
  Stance s;
  Paint reader{at.canvas, at.clip, x + w / 2 - 12, y + 4, 24, h * 0.75, at.alpha, at.color};
  drawFigure(reader, s, heroBuild(1), +1);
  c.box(x + w * 0.15, y + h * 0.55, w * 0.7, h * 0.45 - 9, at.shade(0x8A5A3A));
  c.box(x, y + h - 9, w, 9, at.shade(0xC03030));
  const double run = std::fmod(frame * 1.5, w + 40);
  for (int i = 0; i < 3; ++i) c.box(x + w - run + i * 16, y + h - 6, 10, 3, at.shade(0xFFFFFF, 0.9));
}

// The cartoons: a bright sky over a hill, a ball bouncing along it.
void cartoons(const Paint& at, double x, double y, double w, double h, int frame) {
  Canvas& c = at.canvas;
  c.box(x, y, w, h, at.shade(0x80C8F0));
  c.oval(x + w / 2, y + h, w * 0.7, h * 0.35, at.shade(0x60B040));
  c.disc(x + w - 12, y + 10, 6, at.shade(0xF8E040));
  const double t = std::fmod(frame / 40.0, 1.0);
  const double bx = x + 8 + t * (w - 16), by = y + h * 0.62 - std::abs(std::sin(t * 4 * kPi)) * h * 0.4;
  c.disc(bx, by, 5, at.shade(0xE04040));
  c.disc(bx - 1.5, by - 1.5, 1.5, at.shade(0xFFFFFF));
}

}  // namespace

Painted paintTvScreen(const Paint& at) {
  // The set: a rim, antennae and feet around the screen, which shows what is on.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.stroke({x + w / 2, y - 2}, {x + w / 2 - 14, y - 14}, 1.5, at.shade(0x505050));
  c.stroke({x + w / 2, y - 2}, {x + w / 2 + 16, y - 12}, 1.5, at.shade(0x505050));
  c.roundBox(x - 4, y - 4, w + 8, h + 8, 6, at.shade(0x3A2A20));
  const Clip* tv = at.clip.parent();
  const int frame = tv ? tv->currentFrame() : 1;
  std::string_view cls = at.clip.className();
  const double sx = x + 3, sy = y + 3, sw = w - 6, sh = h - 6;
  if (endsWith(cls, "_p1")) {
    news(at, sx, sy, sw, sh, frame);
  } else if (endsWith(cls, "_p2")) {
    cartoons(at, sx, sy, sw, sh, frame);
  } else {
    c.roundBox(sx, sy, sw, sh, 4, at.shade(0x141A1E));
    c.polygon({{sx + sw * 0.6, sy + 3}, {sx + sw * 0.75, sy + 3}, {sx + sw * 0.45, sy + sh - 3}, {sx + sw * 0.3, sy + sh - 3}},
              at.shade(0xFFFFFF, 0.06));
  }
  return {false, false};
}

Painted paintDvdShelf(const Paint& at) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.roundBox(x - 3, y - 3, w + 6, h + 6, 3, at.shade(0x3A2414));
  c.box(x, y, w, h, at.shade(at.clip.timeline().look.color));
  c.box(x - 3, y + h - 4, w + 6, 5, at.shade(0x6A4424));
  return {false, true};
}

Painted paintDvdCase(const Paint& at) {
  // A movie's case standing on the shelf: its number on the spine, a disc peeking out.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  const Rgba cover = at.shade(at.clip.timeline().look.color);
  c.roundBox(x + 1, y + 1.5, w - 2, h - 2, 2, at.shade(0x000000, 0.35));
  c.roundBox(x + 1, y, w - 2, h - 2, 2, lighten(cover, -0.4));
  c.roundBox(x + 2.5, y + 1.5, w - 5, h - 5, 1.5, cover);
  c.disc(x + w - 4, y + h * 0.3, w * 0.3, at.shade(0xD8D8E0));
  c.disc(x + w - 4, y + h * 0.3, w * 0.08, at.shade(0x505060));
  c.box(x + 3, y + 3, 4, h - 8, lighten(cover, 0.3));
  c.text(at.clip.timeline().look.caption, x + w / 2, y + h * 0.62, 13, at.shade(0xFFFFFF));
  return {false, true};
}

}  // namespace zuvo::look
