#include "look/town_look.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "look/battle_look.h"
#include "look/fighter_look.h"

namespace zuvo::look {

namespace {

constexpr double kPi = 3.14159265358979;

Rgba lookColour(const Paint& at) { return at.shade(at.clip.timeline().look.color); }

// A label's trailing number ("Dojo 3" -> 3, "st4" -> 4), or 0.
int trailing(std::string_view s) {
  std::size_t i = s.size();
  while (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
  return i == s.size() ? 0 : std::atoi(std::string(s.substr(i)).c_str());
}

void sign(const Paint& at, const std::string& text, double cx, double cy) {
  Canvas& c = at.canvas;
  double w = 8 + 6.2 * static_cast<double>(text.size());
  c.roundBox(cx - w / 2 - 1, cy - 8, w + 2, 16, 4, at.shade(0x2A1A10));
  c.roundBox(cx - w / 2, cy - 7, w, 14, 3, at.shade(0xF4E8C8));
  c.text(text, cx, cy, 10, at.shade(0x2A1A10));
}

void tree(Canvas& c, const Paint& at, double x, double y, double r) {
  c.box(x - r * 0.15, y, r * 0.3, r * 0.9, at.shade(0x6A4020));
  c.disc(x, y - r * 0.2, r, at.shade(0x2E7A30));
  c.disc(x - r * 0.3, y - r * 0.5, r * 0.5, at.shade(0x48A048));
}

// A small dog standing with its body centred on (dx, dy), facing left; an
// awake one wags, a sleeping one lies with its eyes shut.
void drawDog(const Paint& at, double dx, double dy, bool awake) {
  Canvas& c = at.canvas;
  Rgba fur = at.shade(0xC08040), dark = at.shade(0x6A4020), ink = at.shade(0x141018);
  if (!awake) {
    c.oval(dx, dy + 4, 11, 4.5, fur);
    c.stroke({dx + 10, dy + 5}, {dx + 15, dy + 7}, 2, fur);
    c.disc(dx - 10, dy + 1, 5, fur);
    c.oval(dx - 12, dy - 1, 2, 4, dark);
    c.stroke({dx - 13, dy + 1}, {dx - 10, dy + 1}, 1, ink);
    return;
  }
  const double wag = std::sin(at.clip.stage().ticks() * 0.6) * 3;
  c.stroke({dx + 8, dy - 2}, {dx + 13, dy - 8 + wag}, 2, fur);
  c.oval(dx, dy, 9, 5.5, fur);
  c.stroke({dx - 5, dy + 3}, {dx - 5, dy + 8}, 2, fur);
  c.stroke({dx + 5, dy + 3}, {dx + 5, dy + 8}, 2, fur);
  c.disc(dx - 9, dy - 6, 5.5, fur);
  c.oval(dx - 12, dy - 8, 2, 4, dark);
  c.disc(dx - 11, dy - 7, 1, ink);
  c.disc(dx - 14, dy - 5, 1.2, ink);
}

}  // namespace

Painted paintTownGround(const Paint& at) {
  Canvas& c = at.canvas;
  c.box(at.x, at.y, at.w, at.h, lookColour(at));
  // Streets between the rows of lots, and the square where the taxi waits.
  c.box(at.x, at.y + 128, at.w, 12, at.shade(0x8A8470));
  c.box(at.x, at.y + 218, at.w, 14, at.shade(0x8A8470));
  c.box(at.x + 236, at.y + 44, 6, 190, at.shade(0x8A8470));
  for (int i = 0; i < 24; ++i) c.box(at.x + 4 + i * 20, at.y + 224, 10, 2, at.shade(0xE8E0C0, 0.7));
  for (int i = 0; i < 14; ++i) {
    double x = at.x + 12 + i * 34 + (i % 3) * 5, y = at.y + 250 + (i % 2) * 40;
    c.disc(x, y, 3, at.shade(0x4A7A4A));
  }
  return {false, true};
}

Painted paintBuilding(const Paint& at) {
  // The label names the building and its frame: "Dojo 3" (level 2), or "Dojo lot" before it is built.
  Canvas& c = at.canvas;
  std::string label(momentOf(at.clip).label);
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  Rgba wall = lookColour(at);
  if (label.size() > 4 && label.substr(label.size() - 4) == " lot") {
    // An empty lot: bare earth behind a fence.
    c.roundBox(x + 2, y + 10, w - 4, h - 12, 4, at.shade(0x7A6444));
    for (int i = 0; i < 12; ++i) c.box(x + 4 + i * 9, y + 12, 2, h - 16, at.shade(0xC8B088));
    c.box(x + 2, y + 20, w - 4, 2, at.shade(0xC8B088));
    c.box(x + 2, y + h - 12, w - 4, 2, at.shade(0xC8B088));
    sign(at, label, x + w / 2, y + h / 2 + 4);
    return {false, true};
  }
  int level = std::max(1, trailing(label) - 1);
  // Walls, a roof a shade darker, a door, and a window for each level.
  c.box(x + 10, y + 22, w - 20, h - 22, lighten(wall, -0.5));
  c.box(x + 11, y + 23, w - 22, h - 24, wall);
  c.polygon({{x + 2, y + 24}, {x + w / 2, y + 1}, {x + w - 2, y + 24}}, lighten(wall, -0.55));
  c.polygon({{x + 6, y + 22}, {x + w / 2, y + 4}, {x + w - 6, y + 22}}, lighten(wall, -0.25));
  c.box(x + w / 2 - 6, y + h - 18, 12, 18, at.shade(0x4A2E1A));
  // Two windows either side of the door, a second row from the fifth level.
  const double columns[] = {x + 16, x + 30, x + w - 38, x + w - 24};
  int windows = std::min(level, 8);
  for (int i = 0; i < windows; ++i) c.box(columns[i % 4], y + 27 + (i / 4) * 10, 8, 7, at.shade(0xFFF0A0));
  sign(at, buildingSign(label), x + w / 2, y + 15);
  return {false, true};
}

std::string buildingSign(const std::string& label) {
  // The label's number is the building's frame, one past its level.
  std::string name = label.substr(0, label.find_last_not_of("0123456789") + 1);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty() || name.size() == label.size()) return label;
  return name + " Lv " + std::to_string(std::max(1, trailing(label) - 1));
}

std::uint32_t materialColour(int m) {
  constexpr std::uint32_t kColours[] = {0x8A6A3A, 0x7A8A9A, 0xC0A030};
  return kColours[std::clamp(m, 1, 3) - 1];
}

Painted paintCostRow(const Paint& at) {
  // A line of the carpenter's order, marked with its material's colour at each end.
  const std::string& caption = at.clip.timeline().look.caption;
  const std::size_t name = caption.find("Material ");
  Canvas& c = at.canvas;
  c.roundBox(at.x, at.y, at.w, at.h, 2, lookColour(at));
  if (name != std::string::npos && name + 9 < caption.size()) {
    const Rgba mark = at.shade(materialColour(caption[name + 9] - '0'));
    c.roundBox(at.x + 2, at.y + 1.5, 10, at.h - 3, 2, mark);
    c.roundBox(at.x + at.w - 12, at.y + 1.5, 10, at.h - 3, 2, mark);
  }
  return {true, true};
}

Painted paintMaterialFind(const Paint& at) {
  // The find's look is one colour for all three; its label tells which it is.
  const int m = std::clamp(trailing(momentOf(at.clip).label), 1, 3);
  Canvas& c = at.canvas;
  c.roundBox(at.x - 16, at.y, at.w + 32, at.h, 3, at.shade(materialColour(m)));
  c.text("Material " + std::to_string(m), at.x + at.w / 2, at.y + at.h / 2, 10,
         at.shade(m == 3 ? 0x1A1A1A : 0xFFFFFF));
  return {false, false};
}

Painted paintMaterialCounter(const Paint& at) {
  // The counts alone say nothing: each names its material, as the carpenters' panels do.
  Canvas& c = at.canvas;
  const Rgba fill = lookColour(at);
  // A shortage: a flush of the counter's own colour was easy to miss, so it
  // rings the counter in white and red and says "Not enough" under it.
  const Moment m = momentOf(at.clip);
  if (m.label == "no") {
    c.roundBox(at.x - 4, at.y - 4, at.w + 8, at.h + 8, 5, at.shade((m.offset / 4) % 2 ? 0xFFFFFF : 0xFF2020));
    c.roundBox(at.x - 2, at.y + at.h + 4, at.w + 4, 13, 3, at.shade(0xC01818));
    c.text("Not enough", at.x + at.w / 2, at.y + at.h + 10.5, 9, at.shade(0xFFFFFF));
  }
  c.roundBox(at.x, at.y, at.w, at.h, 3, fill);
  c.roundBox(at.x + 2, at.y + 1.5, at.w - 4, 8, 2, at.shade(0x000000, 0.35));
  const std::string_view cls = at.clip.className();
  c.text("Material " + std::string(cls.substr(cls.size() - 1)), at.x + at.w / 2, at.y + 5.5, 7,
         at.shade(0xFFFFFF));
  const double luma = 0.3 * fill.r + 0.59 * fill.g + 0.11 * fill.b;
  const Rgba ink = luma > 140 ? at.shade(0x1A1A1A) : at.shade(0xFFFFFF);
  for (const auto& [name, field] : at.clip.texts()) {
    if (name == "mt") c.text(field.text, at.x + at.w / 2, at.y + 17.5, 11, ink);
  }
  return {false, false};
}

Painted paintFactory(const Paint& at) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  Rgba wall = lookColour(at);
  c.box(x + w - 24, y + 2, 10, 24, lighten(wall, -0.4));
  for (int i = 0; i < 3; ++i) c.disc(x + w - 16 + i * 5, y - 2 - i * 5, 4 + i, at.shade(0xD0D0D0, 0.7));
  c.box(x + 4, y + 18, w - 8, h - 18, lighten(wall, -0.5));
  for (int i = 0; i < 4; ++i) {
    double sx = x + 4 + i * (w - 8) / 4;
    c.polygon({{sx, y + 18}, {sx + (w - 8) / 4, y + 8}, {sx + (w - 8) / 4, y + 18}}, lighten(wall, -0.3));
  }
  c.box(x + 6, y + 20, w - 12, h - 22, wall);
  c.box(x + w / 2 - 14, y + h - 20, 28, 20, at.shade(0x30303A));
  for (int i = 0; i < 4; ++i) c.box(x + w / 2 - 14, y + h - 20 + i * 5, 28, 1, at.shade(0x60606A));
  sign(at, at.clip.timeline().look.caption, x + 30, y + 30);
  return {false, true};
}

Painted paintPark(const Paint& at) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.roundBox(x + 2, y + 4, w - 4, h - 6, 8, lookColour(at));
  c.oval(x + w * 0.62, y + h * 0.62, 18, 8, at.shade(0x5AA0D8));
  tree(c, at, x + 16, y + 24, 10);
  tree(c, at, x + w - 16, y + 20, 11);
  tree(c, at, x + 36, y + 38, 8);
  sign(at, at.clip.timeline().look.caption, x + w / 2, y + 12);
  return {false, true};
}

Painted paintParkScene(const Paint& at) {
  // The park the hero trains in: lawns, trees and a pond round a sandbag
  // hung from a frame. The hero runs in, punches the bag in time with its
  // hit, and runs back out the way it came.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h, ground = y + h * 0.78;
  c.box(x, y, w, h, at.shade(0x9CD4F4));
  c.disc(x + w - 60, y + 34, 18, at.shade(0xF8E070));
  c.oval(x + w * 0.3, ground + 6, w * 0.45, 60, at.shade(0x6AB85A));
  c.oval(x + w * 0.8, ground + 10, w * 0.4, 70, at.shade(0x5AA84A));
  c.box(x, ground, w, y + h - ground, at.shade(0x4F9A48));
  c.oval(x + w * 0.22, ground + 26, 56, 12, at.shade(0x5AA0D8));
  c.box(x, ground + 44, w, 10, at.shade(0xC8B080));
  for (const auto& [tx, r] : {std::pair{0.06, 24.0}, {0.16, 18.0}, {0.9, 26.0}, {0.97, 18.0}}) {
    tree(c, at, x + w * tx, ground - r * 0.9, r);
  }
  // A bench beside the pond.
  c.box(x + w * 0.36, ground + 2, 46, 5, at.shade(0x8A5A30));
  c.box(x + w * 0.36 + 4, ground + 7, 3, 8, at.shade(0x5A3A20));
  c.box(x + w * 0.36 + 39, ground + 7, 3, 8, at.shade(0x5A3A20));
  sign(at, at.clip.timeline().look.caption, x + w * 0.11, ground + 22);

  // The frame and its bag; the town's sandbag clip keeps the beat.
  const double postX = x + w * 0.66, beam = ground - 120;
  c.box(postX - 3, beam, 6, ground - beam, at.shade(0x6A4020));
  c.box(postX - 3, beam, 52, 6, at.shade(0x6A4020));
  const Clip* town = at.clip.parent();
  const Clip* bag = town ? pathFrom(*town, "bg.se.hito.hito") : nullptr;
  const int bagFrame = bag ? bag->currentFrame() : 1;
  const bool swinging = bag && bag->playing() && bagFrame >= 2;
  // Frames since the last hit, which lands on the bag's frame 34 of its loop 2 to 43.
  const int sinceHit = !swinging ? -1 : bagFrame >= 34 ? bagFrame - 34 : bagFrame - 2 + 10;
  const double swing = sinceHit < 0 ? 0 : 30 * std::exp(-sinceHit / 10.0) * std::sin(sinceHit / 3.5);
  const Point top{postX + 40, beam + 6};
  const double a = swing * kPi / 180, rope = 22, bagH = 50;
  const Point hang{top.x + std::sin(a) * rope, top.y + std::cos(a) * rope};
  c.stroke(top, hang, 1.5, at.shade(0x3A3A3A));
  const Point low{hang.x + std::sin(a) * bagH, hang.y + std::cos(a) * bagH};
  c.stroke(hang, low, 22, at.shade(0x5A3A1A));
  c.stroke(hang, low, 19, at.shade(0xB08850));
  c.box(hang.x - 9, hang.y + 14, 18, 3, at.shade(0x5A3A1A));

  const int f = town ? town->currentFrame() : 270;
  const double figureH = 86, stand = postX - 6;
  double hx = stand;
  std::string_view move = "stay";
  int offset = 0, length = 1;
  if (f < 270) {
    hx = x - 30 + (stand - x + 30) * std::clamp((f - 256) / 14.0, 0.0, 1.0);
    move = "run";
  } else if (f > 270) {
    hx = stand - (stand - x + 30) * std::clamp((f - 271) / 17.0, 0.0, 1.0);
    move = "run";
  } else if (swinging) {
    // The punch reaches the bag on its hit: wound up over the loop's last frames.
    move = "p1";
    offset = sinceHit < 0 ? 0 : (sinceHit + 8) % 42;
    length = 42;
  }
  Paint hero{c, at.clip, hx - figureH * 0.3, ground - figureH, figureH * 0.6, figureH, at.alpha, at.color};
  drawFigure(hero, heroStance(Moment{move, f, offset, length, {8}}), heroBuild(characterOf(at)),
             f > 270 ? -1 : +1);
  return {false, false};
}

Painted paintTownHero(const Paint& at) {
  // The hero walks in and stands about: a small figure of the chosen character.
  Moment m = momentOf(at.clip);
  Stance s = heroStance(Moment{at.clip.playing() ? "run" : "", m.frame, 0, 1, {}});
  Paint tall{at.canvas, at.clip, at.x - 4, at.y - 30, at.w + 8, at.h + 30, at.alpha, at.color};
  drawFigure(tall, s, heroBuild(characterOf(at)), m.label == "out" ? -1 : +1);
  return {false, false};
}

Painted paintTaxi(const Paint& at) {
  // A yellow cab: the caption is painted on its door.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  Rgba body = lookColour(at);
  c.oval(x + w / 2, y + h, w * 0.55, 4, at.shade(0x000000, 0.3));
  c.roundBox(x, y + h * 0.35, w, h * 0.5, 5, lighten(body, -0.5));
  c.roundBox(x + 1, y + h * 0.35 + 1, w - 2, h * 0.5 - 2, 4, body);
  c.polygon({{x + w * 0.2, y + h * 0.36}, {x + w * 0.32, y + 2}, {x + w * 0.72, y + 2}, {x + w * 0.84, y + h * 0.36}},
            lighten(body, -0.5));
  c.polygon({{x + w * 0.25, y + h * 0.36}, {x + w * 0.35, y + 4}, {x + w * 0.69, y + 4}, {x + w * 0.79, y + h * 0.36}},
            at.shade(0xA8D8F0));
  c.box(x + w * 0.51, y + 4, 2, h * 0.32, lighten(body, -0.5));
  for (double wx : {x + w * 0.24, x + w * 0.76}) {
    c.disc(wx, y + h * 0.86, h * 0.17, at.shade(0x181818));
    c.disc(wx, y + h * 0.86, h * 0.08, at.shade(0xB0B0B0));
  }
  c.text(at.clip.timeline().look.caption, x + w / 2, y + h * 0.6, 10, at.shade(0x201808));
  return {false, true};
}

void drawHelicopter(const Paint& at, double x, double y, double w, double h) {
  Canvas& c = at.canvas;
  Rgba body = at.shade(0x3A70C0);
  c.stroke({x + w * 0.55, y + h * 0.5}, {x + w + 6, y + h * 0.35}, 3, lighten(body, -0.3));
  c.oval(x + w * 0.4, y + h * 0.55, w * 0.38, h * 0.35, lighten(body, -0.5));
  c.oval(x + w * 0.4, y + h * 0.55, w * 0.36, h * 0.32, body);
  c.oval(x + w * 0.28, y + h * 0.5, w * 0.14, h * 0.18, at.shade(0xA8D8F0));
  c.box(x + w * 0.38, y + h * 0.08, 2, h * 0.16, at.shade(0x202020));
  c.box(x - 4, y + h * 0.06, w + 8, 2, at.shade(0x202020));
  c.box(x + w * 0.1, y + h * 0.92, w * 0.6, 2, at.shade(0x202020));
}

Painted paintHelicopter(const Paint& at) {
  drawHelicopter(at, at.x, at.y, at.w, at.h);
  at.canvas.text(at.clip.timeline().look.caption, at.x + at.w * 0.45, at.y + at.h * 0.6, 9, at.shade(0xFFFFFF));
  return {false, true};
}

Painted paintCat(const Paint& at) {
  Canvas& c = at.canvas;
  double cx = at.x + at.w / 2, cy = at.y + at.h / 2, r = at.w / 2;
  bool startled = !momentOf(at.clip).label.empty() || at.clip.currentFrame() > 1;
  Rgba fur = lookColour(at);
  c.polygon({{cx - r, cy - r * 0.2}, {cx - r * 0.7, cy - r * 1.3}, {cx - r * 0.2, cy - r * 0.7}}, fur);
  c.polygon({{cx + r, cy - r * 0.2}, {cx + r * 0.7, cy - r * 1.3}, {cx + r * 0.2, cy - r * 0.7}}, fur);
  c.disc(cx, cy, r, fur);
  double eye = startled ? 2.2 : 1.2;
  c.disc(cx - r * 0.35, cy - r * 0.1, eye, at.shade(0x202020));
  c.disc(cx + r * 0.35, cy - r * 0.1, eye, at.shade(0x202020));
  c.disc(cx, cy + r * 0.25, 1.2, at.shade(0xD05050));
  return {false, false};
}

Painted paintReviewSign(const Paint& at) {
  // A board on a post; on "dog" the dog sits beside it, wagging.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.box(x + w / 2 - 1.5, y + h, 3, 8, at.shade(0x6A4020));
  c.roundBox(x, y, w, h, 3, at.shade(0x4A3018));
  c.roundBox(x + 1, y + 1, w - 2, h - 2, 2, lookColour(at));
  if (momentOf(at.clip).label == "dog") drawDog(at, x + w + 14, y + h + 2, true);
  return {true, true};
}

Painted paintMapLand(const Paint& at) {
  // The sea, the land and the road from stage to stage; the map's own
  // figures stand on it.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.roundBox(x, y, w, h, 8, at.shade(0x2A5A8A));
  for (int i = 0; i < 8; ++i) c.box(x + 10 + i * 57, y + 12 + (i % 3) * 70, 18, 1, at.shade(0x6A9ACA, 0.6));
  c.polygon({{x + 10, y + 40},  {x + 80, y + 16},  {x + 200, y + 26}, {x + 300, y + 12}, {x + 420, y + 30},
             {x + 450, y + 110}, {x + 430, y + 210}, {x + 300, y + 230}, {x + 160, y + 222}, {x + 40, y + 214},
             {x + 14, y + 140}},
            at.shade(0x5A9A4A));
  c.polygon({{x + 30, y + 60}, {x + 120, y + 40}, {x + 200, y + 70}, {x + 140, y + 120}, {x + 40, y + 110}},
            at.shade(0x6AAA5A));
  for (int i = 0; i < 7; ++i) {
    double tx = x + 60 + i * 55 + (i % 2) * 20, ty = y + 190 - (i % 3) * 12;
    c.disc(tx, ty, 6, at.shade(0x2E7A30));
  }
  // The road joins the stages in their order; the stages not open yet stand
  // on it locked, where their buttons will come.
  if (const Clip* stages = childNamed(at.clip, "stages")) {
    struct Stop {
      Point at;
      int stage;
      bool open;
    };
    std::vector<Stop> stops;
    for (const Placement& p : stages->timeline().children) {
      if (p.name.size() < 3 || p.name.compare(0, 2, "st") != 0) continue;
      bool open = stages->currentFrame() >= p.first && stages->currentFrame() <= p.last;
      stops.push_back({{x + stages->x + p.x + 20, y + stages->y + p.y + 11}, trailing(p.name), open});
    }
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.stage < b.stage; });
    for (std::size_t i = 1; i < stops.size(); ++i) {
      Point a = stops[i - 1].at, b = stops[i].at;
      Rgba road = at.shade(stops[i].open ? 0xE8D8A0 : 0x9A9070);
      for (int d = 0; d < 8; ++d) {
        double t0 = d / 8.0, t1 = (d + 0.5) / 8.0;
        c.stroke({a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0}, {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1}, 2.5,
                 road);
      }
    }
    for (const Stop& st : stops) {
      if (st.open) continue;
      c.disc(st.at.x, st.at.y, 12, at.shade(0x303030));
      c.disc(st.at.x, st.at.y, 10.5, at.shade(0x707070));
      c.text(std::to_string(st.stage), st.at.x, st.at.y - 1, 9, at.shade(0xC8C8C8));
      // A padlock on the badge's shoulder.
      c.ring(st.at.x + 8, st.at.y - 9, 3, at.shade(0xE0C040));
      c.roundBox(st.at.x + 4, st.at.y - 8, 8, 7, 1.5, at.shade(0xE0C040));
    }
  }
  return {false, true};
}

Painted paintMapMarker(const Paint& at) {
  Paint heli{at.canvas, at.clip, at.x - 6, at.y - 4, 26, 18, at.alpha, at.color};
  Canvas& c = at.canvas;
  Rgba body = at.shade(0x3A70C0);
  c.oval(heli.x + 10, heli.y + 10, 9, 6, lighten(body, -0.5));
  c.oval(heli.x + 10, heli.y + 10, 8, 5, body);
  c.stroke({heli.x + 16, heli.y + 9}, {heli.x + 26, heli.y + 6}, 2, body);
  c.box(heli.x - 2, heli.y + 2, 24, 1.5, at.shade(0x202020));
  return {false, false};
}

Painted paintStageBadge(const Paint& at) {
  // A stage button: a round badge with the stage's number.
  Canvas& c = at.canvas;
  double cx = at.x + at.w / 2, cy = at.y + at.h / 2, r = std::min(at.w, at.h) / 2 + 2;
  c.disc(cx, cy + 1.5, r, at.shade(0x000000, 0.35));
  c.disc(cx, cy, r, lighten(lookColour(at), -0.45));
  c.disc(cx, cy, r - 1.5, lookColour(at));
  c.disc(cx - r * 0.25, cy - r * 0.3, r * 0.35, lighten(lookColour(at), 0.25));
  return {true, true};
}


Painted paintTownsperson(const Paint& at) {
  // A small standing figure with its name on a tag beneath: the names are
  // wider than the people, so a caption on the figure would run into the next.
  struct Dress {
    std::string_view cls;
    std::uint32_t top, hair;
  };
  static constexpr Dress kDress[] = {
      {"mc_btn_h1_karate_342_btn", 0xF4F4F4, 0x201810}, {"mc_btn_h2_324_btn", 0x3A5A8A, 0x402818},
      {"mc_btn_h2_2_428_btn", 0xD0B040, 0x101010},     {"mc_btn_h3_327_btn", 0x8A4AA0, 0xC0C0C0},
      {"mc_btn_h4_330_btn", 0x60B050, 0x803010},       {"mc_btn_h5_331_btn", 0x2A2A34, 0x505050},
      {"mc_btn_h6_347_btn", 0xC06080, 0xE8E8F0},
  };
  Build b;
  for (const Dress& d : kDress) {
    if (at.clip.className() == d.cls) {
      b.top = d.top;
      b.hair = d.hair;
    }
  }
  b.bottom = 0x384050;
  b.gloves = b.skin;
  Stance s = heroStance(Moment{"", 1, 0, 1, {}});
  Paint tall{at.canvas, at.clip, at.x - 2, at.y - 10, at.w + 4, at.h + 8, at.alpha, at.color};
  drawFigure(tall, s, b, -1);
  nameTag(at, at.clip.timeline().look.caption, at.x + at.w / 2, at.y + at.h - 1);
  return {false, false};
}

void nameTag(const Paint& at, const std::string& name, double cx, double top) {
  const double tagW = 6 + 4.6 * static_cast<double>(name.size());
  at.canvas.roundBox(cx - tagW / 2, top, tagW, 10, 3, at.shade(0x202830, 0.85));
  at.canvas.text(name, cx, top + 5, 7.5, at.shade(0xF4F0E0));
}


Painted paintOpeningHero(const Paint& at) {
  // The opening's hero leaps twice, once for each of its jump sounds.
  const int f = std::max(1, at.clip.currentFrame());
  const double phase = static_cast<double>((f - 1) % 8) / 8.0;
  const double lift = at.clip.playing() ? 18 * std::sin(phase * 3.14159265358979) : 0;
  Moment m{lift > 1 ? "run" : "", f, 0, 1, {}};
  Paint tall{at.canvas, at.clip, at.x - 6, at.y - 30 - lift, at.w + 12, at.h + 30, at.alpha, at.color};
  drawFigure(tall, heroStance(m), heroBuild(characterOf(at)), +1);
  return {false, false};
}


Painted paintOpeningCoins(const Paint& at) {
  Canvas& c = at.canvas;
  c.roundBox(at.x, at.y, at.w, at.h, 4, lookColour(at));
  coin(c, at, at.x + 16, at.y + at.h / 2, at.h / 2 - 4);
  for (const auto& [name, field] : at.clip.texts()) {
    if (name == "t") c.text(field.text + " coins", at.x + at.w / 2 + 8, at.y + at.h / 2, 12, at.shade(0xFFFFFF));
  }
  return {false, false};
}

void drawOpeningScene(const Paint& at, double x, double y, double w, double h, int f, bool heroInRubble) {
  // The opening's scenery by its frame: the town, the monster that comes and
  // smashes it, the rubble, then the hero facing a fighter.
  Canvas& c = at.canvas;
  const double ground = y + h * 0.78;
  c.box(x, y, w, h, at.shade(0x101018));
  c.box(x, ground, w, h - (ground - y), at.shade(0x24301E));
  const bool smashed = f >= 331;
  for (int i = 0; i < 4; ++i) {
    const double hx = x + 40 + i * 60;
    if (!smashed) {
      c.box(hx, ground - 34, 44, 34, at.shade(0x7A5A3A));
      c.polygon({{hx - 4, ground - 32}, {hx + 22, ground - 52}, {hx + 48, ground - 32}}, at.shade(0x5A3A2A));
      c.box(hx + 8, ground - 26, 8, 7, at.shade(0xFFF0A0));
    } else if (f < 768) {
      c.polygon({{hx - 6, ground}, {hx + 8, ground - 14}, {hx + 22, ground - 8}, {hx + 36, ground - 18}, {hx + 50, ground}},
                at.shade(0x6A6460));
    }
  }
  if (f >= 157 && f < 447) {
    // The monster strides in from the right and stays over the town.
    const double in = std::min(1.0, static_cast<double>(f - 157) / 120.0);
    Paint big{c, at.clip, x + w - 40 - in * 150, ground - 150, 110, 150, at.alpha, at.color};
    Moment m{f >= 331 && f < 400 ? "atk1" : "stay2", f, 0, 1, {}};
    drawFigure(big, opponentStance(m), opponentBuild(10, true), -1);
  }
  if (heroInRubble && f >= 447 && f < 768) {
    Paint hero{c, at.clip, x + 150, ground - 70, 44, 70, at.alpha, at.color};
    drawFigure(hero, heroStance(Moment{"stay2", f, 0, 1, {}}), heroBuild(characterOf(at)), +1);
  }
  if (f >= 768 && f < 1193) {
    Paint hero{c, at.clip, x + 150, ground - 70, 44, 70, at.alpha, at.color};
    // Before the tips the two trade blows: a punch, then a kick, then the foe's turn.
    const int t = f - 768, beat = (t / 30) % 3, phase = t % 30;
    const bool fighting = f < 997;
    Moment heroMove{fighting && beat < 2 ? (beat == 0 ? "p0" : "k0") : "stay", f, fighting ? phase : 0, 30, {15}};
    drawFigure(hero, heroStance(heroMove), heroBuild(characterOf(at)), +1);
    Paint foe{c, at.clip, x + 290, ground - 74, 46, 74, at.alpha, at.color};
    Moment foeMove{fighting && beat == 2 ? "atk1" : "stay2", f, fighting ? phase : 0, 30, {15}};
    drawFigure(foe, opponentStance(foeMove), opponentBuild(1, false), -1);
  }
}

Painted paintOpeningBackdrop(const Paint& at) {
  const Clip* movie = at.clip.parent();
  drawOpeningScene(at, at.x, at.y, at.w, at.h, movie ? std::max(1, movie->currentFrame()) : 1, false);
  return {false, false};
}


Painted paintTownDog(const Paint& at) {
  // The town's dog: lying asleep, standing awake (its button), or rolling off
  // with its find.
  const std::string_view cls = at.clip.className();
  const double cx = at.x + at.w / 2, cy = at.y + at.h / 2;
  if (cls == "dog_roll") {
    const double turn = at.clip.stage().ticks() * 0.5;
    Canvas& c = at.canvas;
    c.disc(cx, cy, at.w / 2 - 2, at.shade(0xC08040));
    c.disc(cx + std::cos(turn) * 6, cy + std::sin(turn) * 6, 3, at.shade(0x6A4020));
    return {false, false};
  }
  drawDog(at, cx + 2, cy - 2, cls != "dog_asleep");
  return {false, false};
}


Painted paintVolumeListener(const Paint& at) {
  // The volume figures' listener: notes over the head, one a step (none and
  // a cross when off); the effect listener faces its sandbag.
  Canvas& c = at.canvas;
  const int frame = std::clamp(at.clip.currentFrame(), 1, 4);
  const bool effects = at.clip.className().substr(0, 2) == "se";
  Build b;
  b.top = effects ? 0xC05040 : 0x4070C0;
  b.hair = 0x302018;
  b.bottom = 0x384050;
  b.gloves = effects ? 0xD03030 : b.skin;
  Paint tall{c, at.clip, at.x - 2, at.y - 4, at.w + 4, at.h + 4, at.alpha, at.color};
  drawFigure(tall, heroStance(Moment{"", 1, 0, 1, {}}), b, effects ? +1 : -1);
  // Beside the head, on the side away from the sandbag.
  const double side = effects ? -1 : +1, top = at.y + 4;
  const double cx = effects ? at.x - 4 : at.x + at.w + 4;
  if (frame == 1) {
    c.stroke({cx - 3, top - 3}, {cx + 3, top + 3}, 1.5, at.shade(0xE05050));
    c.stroke({cx - 3, top + 3}, {cx + 3, top - 3}, 1.5, at.shade(0xE05050));
  }
  for (int n = 0; n < frame - 1; ++n) {
    const double nx = cx + side * n * 6, ny = top - (n % 2) * 4;
    c.oval(nx, ny + 2, 2.2, 1.6, at.shade(0xF4F0E0));
    c.stroke({nx + 2, ny + 2}, {nx + 2, ny - 5}, 1, at.shade(0xF4F0E0));
  }
  return {false, true};
}

}  // namespace zuvo::look
