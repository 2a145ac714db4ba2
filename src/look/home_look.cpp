#include "look/home_look.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string_view>

#include "look/dojo_look.h"
#include "look/fighter_look.h"
#include "look/town_look.h"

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
  // The ticker's words run in at the right edge and out at the left.
  const double run = std::fmod(frame * 1.5, w + 40);
  for (int i = 0; i < 3; ++i) c.box(x + w - run + i * 16, y + h - 6, 10, 3, at.shade(0xFFFFFF, 0.9));
}

// The cartoons: a bright sky over a hill, a ball bouncing along it.
void cartoons(const Paint& at, double x, double y, double w, double h, int frame) {
  Canvas& c = at.canvas;
  c.box(x, y, w, h, at.shade(0x80C8F0));
  // The hill stays on the glass: a curve across the screen's lower part.
  std::vector<Point> hill{{x, y + h}};
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0;
    hill.push_back({x + t * w, y + h * (0.72 - 0.12 * std::sin(t * kPi))});
  }
  hill.push_back({x + w, y + h});
  c.polygon(hill, at.shade(0x60B040));
  c.disc(x + w - 12, y + 10, 6, at.shade(0xF8E040));
  const double t = std::fmod(frame / 40.0, 1.0);
  const double bx = x + 8 + t * (w - 16), by = y + h * 0.62 - std::abs(std::sin(t * 4 * kPi)) * h * 0.4;
  c.disc(bx, by, 5, at.shade(0xE04040));
  c.disc(bx - 1.5, by - 1.5, 1.5, at.shade(0xFFFFFF));
}

// ---- The home's movies --------------------------------------------------------------------

enum class Set { Street, Dojo, BackRoom, Scroll, Ring };

// One shot of a movie, from its frame to the next shot's: where it plays,
// the hero's move and the rival's (none: ""), each walking from one place to
// another over the shot (shares of the width), a move repeating every
// `period` frames (0: once over the shot).
struct Shot {
  int from;
  Set set;
  const char* hero;
  double heroFrom, heroTo;
  const char* foe;
  double foeFrom, foeTo;
  int period;
};

// clang-format off
// The big match: a rival calls the hero out and the fight runs to a fever rush.
constexpr Shot kMatch[] = {
    {1,    Set::Ring, "stay",   0.30, 0.30, "run",  1.10, 0.66, 0},
    {100,  Set::Ring, "stay",   0.30, 0.30, "stay", 0.66, 0.66, 0},
    {160,  Set::Ring, "p1",     0.44, 0.44, "dmg",  0.66, 0.66, 20},
    {320,  Set::Ring, "k1",     0.44, 0.44, "dmg",  0.66, 0.66, 24},
    {480,  Set::Ring, "spU",    0.44, 0.44, "dmg",  0.68, 0.68, 40},
    {640,  Set::Ring, "df1",    0.40, 0.40, "p1",   0.58, 0.58, 28},
    {782,  Set::Ring, "fall",   0.38, 0.38, "p2",   0.58, 0.58, 0},
    {885,  Set::Ring, "Supper", 0.44, 0.44, "fall", 0.62, 0.62, 0},
    {1014, Set::Ring, "stay",   0.40, 0.40, "gy1",  0.62, 0.62, 0},
    {1079, Set::Ring, "fever",  0.40, 0.40, "gy1",  0.62, 0.62, 0},
    {1100, Set::Ring, "f_p1",   0.42, 0.42, "dmg",  0.64, 0.64, 3},
};
// The super move: to the dojo, the back room, a scroll bought, then the next fight.
constexpr Shot kSuperMove[] = {
    {1,   Set::Street,   "run",   0.05, 0.72, "",     0,    0,    0},
    {76,  Set::Dojo,     "stay2", 0.20, 0.30, "",     0,    0,    0},
    {138, Set::BackRoom, "stay2", 0.24, 0.24, "",     0,    0,    0},
    {187, Set::Scroll,   "stay2", 0.16, 0.16, "",     0,    0,    0},
    {211, Set::Scroll,   "clear", 0.16, 0.16, "",     0,    0,    0},
    {252, Set::Ring,     "stay",  0.30, 0.30, "run",  1.10, 0.66, 0},
    {280, Set::Ring,     "btn_1", 0.30, 0.30, "stay", 0.66, 0.66, 0},
    {310, Set::Ring,     "spp1",  0.34, 0.52, "cr_",  0.66, 0.72, 0},
    {360, Set::Ring,     "clear", 0.40, 0.40, "end",  0.72, 0.72, 0},
};
// clang-format on

constexpr double kBand = 26;  // the black band along the top, where the story runs
constexpr int kReplayLag = 8;  // the first movie runs eight frames behind the opening

double along(double from, double to, double t) { return from + (to - from) * std::clamp(t, 0.0, 1.0); }

void street(const Paint& at, double x, double y, double w, double h) {
  Canvas& c = at.canvas;
  const double ground = y + h * 0.8;
  c.box(x, y, w, ground - y, at.shade(0x8CC8F0));
  c.disc(x + w * 0.12, y + 22, 12, at.shade(0xF8E070));
  for (int i = 0; i < 4; ++i) {
    const double hx = x + 20 + i * 66;
    const std::uint32_t walls[] = {0xB06A3A, 0x7A7A3A, 0x3A8A9A, 0x9A3A6A};
    c.box(hx, ground - 46, 52, 46, at.shade(walls[i]));
    c.polygon({{hx - 5, ground - 44}, {hx + 26, ground - 66}, {hx + 57, ground - 44}}, at.shade(0x5A3A2A));
    c.box(hx + 20, ground - 22, 12, 22, at.shade(0x3A2418));
  }
  // The dojo at the street's end, its sign over the door.
  const double dx = x + w - 120;
  c.box(dx, ground - 72, 110, 72, at.shade(0x8A5A9A));
  c.polygon({{dx - 10, ground - 70}, {dx + 55, ground - 100}, {dx + 120, ground - 70}}, at.shade(0x3A2A40));
  c.box(dx + 40, ground - 36, 30, 36, at.shade(0x2A1A10));
  c.roundBox(dx + 28, ground - 60, 54, 16, 3, at.shade(0xF4E8C8));
  c.text("DOJO", dx + 55, ground - 52, 10, at.shade(0x2A1A10));
  c.box(x, ground, w, y + h - ground, at.shade(0x8A8470));
  for (int i = 0; i < 10; ++i) c.box(x + 6 + i * 40, ground + 14, 20, 2, at.shade(0xE8E0C0, 0.7));
}

void dojoHall(const Paint& at, double x, double y, double w, double h, int f) {
  Canvas& c = at.canvas;
  const double floor = y + h * 0.8;
  c.box(x, y, w, floor - y, at.shade(0xD8C8A0));
  for (int i = 0; i < 8; ++i) c.box(x + i * w / 8, y, 3, floor - y, at.shade(0x7A5A34));
  c.box(x, y + 12, w, 3, at.shade(0x7A5A34));
  // A hanging scroll on the far wall.
  c.box(x + w * 0.46, y + 20, 30, 70, at.shade(0xF8F0D8));
  c.box(x + w * 0.46 - 3, y + 18, 36, 4, at.shade(0x5A3A20));
  c.stroke({x + w * 0.46 + 15, y + 32}, {x + w * 0.46 + 15, y + 78}, 4, at.shade(0x202020));
  c.box(x, floor, w, y + h - floor, at.shade(0xA07A48));
  for (int i = 1; i < 5; ++i) c.box(x, floor + i * 8, w, 1, at.shade(0x7A5A34));
  drawMaster(at, x + w * 0.72, floor - 86, 44, 86, f, -1);
}

// The back room behind its two sliding doors, slid aside by `open` (0 shut, 1 open).
void backRoom(const Paint& at, double x, double y, double w, double h, double open) {
  Canvas& c = at.canvas;
  const double floor = y + h * 0.8;
  c.box(x, y, w, floor - y, at.shade(0x4A3A5A));
  for (int i = 0; i < 8; ++i) {
    const double sx = x + w * 0.2 + i * w * 0.075;
    c.roundBox(sx, y + h * 0.3, w * 0.05, h * 0.3, 3, at.shade(i < 4 ? 0xE0B878 : 0xA8C0D8));
  }
  c.box(x, floor, w, y + h - floor, at.shade(0x7A5A34));
  const double leaf = w / 2, slide = leaf * std::clamp(open, 0.0, 1.0), tall = floor - y;
  for (int side = 0; side < 2; ++side) {
    const double lx = side == 0 ? x - slide : x + leaf + slide;
    c.box(lx, y, leaf, tall, at.shade(0x5A3A20));
    c.box(lx + 4, y + 4, leaf - 8, tall - 8, at.shade(0xF4ECD8));
    for (int i = 1; i < 4; ++i) c.box(lx + 4 + i * (leaf - 8) / 4, y + 4, 1.5, tall - 8, at.shade(0x8A6A44));
    for (int i = 1; i < 4; ++i) c.box(lx + 4, y + 4 + i * (tall - 8) / 4, leaf - 8, 1.5, at.shade(0x8A6A44));
  }
}

// A super move's scroll held open, its move's mark glowing; once bought, gems fly and stars shine.
void scroll(const Paint& at, double x, double y, double w, double h, int f, bool bought) {
  Canvas& c = at.canvas;
  backRoom(at, x, y, w, h, 1);
  const double sx = x + w * 0.36, sy = y + h * 0.12, sw = w * 0.4, sh = h * 0.62;
  c.box(sx, sy, sw, sh, at.shade(0xF8F0D8));
  c.box(sx - 4, sy - 4, sw + 8, 6, at.shade(0x6A4424));
  c.box(sx - 4, sy + sh - 2, sw + 8, 6, at.shade(0x6A4424));
  const double pulse = 0.5 + 0.5 * std::sin(f / 5.0);
  c.star(sx + sw / 2, sy + sh * 0.45, 26 + 4 * pulse, 11, 8, f / 20.0, at.shade(0xF0A030, 0.6 + 0.4 * pulse));
  c.disc(sx + sw / 2, sy + sh * 0.45, 14, at.shade(0xE04838));
  c.text("P", sx + sw / 2, sy + sh * 0.45, 14, at.shade(0xFFFFFF));
  if (bought) {
    for (int i = 0; i < 6; ++i) {
      const double a = i * kPi / 3 + f / 10.0, r = 44 + 6 * std::sin(f / 4.0 + i);
      c.star(sx + sw / 2 + std::cos(a) * r, sy + sh * 0.45 + std::sin(a) * r * 0.7, 7, 2.5, 4, a,
             at.shade(0xF0A020));
    }
  }
}

void ring(const Paint& at, double x, double y, double w, double h) {
  Canvas& c = at.canvas;
  const double floor = y + h * 0.8;
  c.box(x, y, w, h, at.shade(0x1A1A2A));
  // The crowd in the dark, then the lights.
  for (int i = 0; i < 26; ++i) {
    const double cx = x + 8 + i * (w - 16) / 25, cy = y + h * 0.42 + (i % 3) * 6;
    c.disc(cx, cy, 6, at.shade(0x2E2E44));
    c.box(cx - 7, cy + 4, 14, 14, at.shade(0x2E2E44));
  }
  for (int i = 0; i < 4; ++i) c.disc(x + w * (0.15 + 0.23 * i), y + 10, 5, at.shade(0xFFF0B0));
  c.box(x, floor - 6, w, y + h - floor + 6, at.shade(0x3A5A9A));
  c.box(x, floor - 6, w, 4, at.shade(0xE8E8F0));
  for (double rope : {0.55, 0.64, 0.73}) c.box(x, y + h * rope, w, 2, at.shade(0xE04040));
  c.box(x + 6, y + h * 0.5, 6, floor - y - h * 0.5, at.shade(0xC0C0C8));
  c.box(x + w - 12, y + h * 0.5, 6, floor - y - h * 0.5, at.shade(0xC0C0C8));
}

// Coins thrown up off the rival by the fever rush's strikes, one burst every
// three frames, each falling back as it flies.
void coinShower(const Paint& at, double cx, double top, int sinceRush) {
  for (int k = 0; k <= sinceRush / 3 && k < 12; ++k) {
    const int age = sinceRush - k * 3;
    if (age > 24) continue;
    const double t = age / 24.0, dir = k % 2 == 0 ? 1 : -1;
    const double px = cx + dir * (10 + k * 4) * t, py = top - 40 * std::sin(kPi * t * 0.9) + 30 * t;
    at.canvas.disc(px, py, 6, at.shade(0x8A6010));
    at.canvas.disc(px, py, 4.8, at.shade(0xF8D040));
  }
}

void playShots(const Paint& at, const Shot* shots, std::size_t count, double x, double y, double w, double h, int f,
               int foeLook) {
  std::size_t i = 0;
  while (i + 1 < count && shots[i + 1].from <= f) ++i;
  const Shot& s = shots[i];
  const int end = i + 1 < count ? shots[i + 1].from : at.clip.totalFrames() + 1;
  const int length = std::max(1, end - s.from), since = f - s.from;
  const double t = static_cast<double>(since) / length;
  switch (s.set) {
    case Set::Street: street(at, x, y, w, h); break;
    case Set::Dojo: dojoHall(at, x, y, w, h, f); break;
    case Set::BackRoom: backRoom(at, x, y, w, h, t * 1.2); break;
    case Set::Scroll: scroll(at, x, y, w, h, f, std::string_view(s.hero) == "clear"); break;
    case Set::Ring: ring(at, x, y, w, h); break;
  }
  const double ground = y + h * 0.8, figureH = h * 0.5;
  auto moment = [&](const char* label) {
    const int period = s.period > 0 ? s.period : length;
    return Moment{label, f, s.period > 0 ? since % period : since, period, {period / 2}};
  };
  if (*s.foe) {
    const double fx = x + w * along(s.foeFrom, s.foeTo, t);
    Paint foe{at.canvas, at.clip, fx - figureH * 0.32, ground - figureH * 1.05, figureH * 0.64, figureH * 1.05, at.alpha,
              at.color};
    drawFigure(foe, opponentStance(moment(s.foe)), opponentBuild(foeLook, false), -1);
    if (std::string_view(s.hero) == "f_p1") coinShower(at, fx, ground - figureH, since);
  }
  const double hx = x + w * along(s.heroFrom, s.heroTo, t);
  Paint hero{at.canvas, at.clip, hx - figureH * 0.3, ground - figureH, figureH * 0.6, figureH, at.alpha, at.color};
  drawFigure(hero, heroStance(moment(s.hero)), heroBuild(characterOf(at)), +1);
}

}  // namespace

Painted paintMovie(const Paint& at) {
  // The movie's picture by its frame, under a black band that carries its story.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  const int f = std::max(1, at.clip.currentFrame());
  const double sy = y + kBand, sh = h - kBand;
  std::string_view cls = at.clip.className();
  // Fighters walk in from off the picture and doors slide out of it: cut at its edges.
  c.within(x, sy, w, sh, [&] {
    if (cls.substr(0, 10) == "dvd_movie1") {
      drawOpeningScene(at, x, sy, w, sh, std::max(1, f - kReplayLag), true);
    } else if (cls.substr(0, 10) == "dvd_movie2") {
      playShots(at, kMatch, std::size(kMatch), x, sy, w, sh, f, 5);
    } else {
      playShots(at, kSuperMove, std::size(kSuperMove), x, sy, w, sh, f, 3);
    }
  });
  c.box(x, y, w, kBand, at.shade(0x000000));
  return {false, false};
}

Painted paintTvScreen(const Paint& at) {
  // The set: a rim round the screen, which shows what is on. It stands close
  // under the bonus panel, so it has no aerial to reach into it.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.roundBox(x - 4, y - 4, w + 8, h + 8, 6, at.shade(0x3A2A20));
  const Clip* tv = at.clip.parent();
  const int frame = tv ? tv->currentFrame() : 1;
  std::string_view cls = at.clip.className();
  const double sx = x + 3, sy = y + 3, sw = w - 6, sh = h - 6;
  // A programme is drawn on the glass alone: what runs past its edge is cut there.
  if (endsWith(cls, "_p1")) {
    c.within(sx, sy, sw, sh, [&] { news(at, sx, sy, sw, sh, frame); });
  } else if (endsWith(cls, "_p2")) {
    c.within(sx, sy, sw, sh, [&] { cartoons(at, sx, sy, sw, sh, frame); });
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
