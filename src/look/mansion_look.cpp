#include "look/mansion_look.h"

#include <string_view>

#include "look/fighter_look.h"
#include "look/town_look.h"

namespace zuvo::look {

namespace {

// The first digit in a class name after `prefix` ("room3_903_lit" -> 3), or -1.
int digitAfter(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix || name.size() <= prefix.size()) return -1;
  const char d = name[prefix.size()];
  return d >= '0' && d <= '9' ? d - '0' : -1;
}

// Character `n` standing in the window, name tag at the sill.
void inWindow(const Paint& at, int n, std::uint32_t glass, const std::string& name) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.roundBox(x, y, w, h, 4, at.shade(0x5A3A20));
  c.roundBox(x + 3, y + 3, w - 6, h - 6, 3, at.shade(glass));
  // The figure stands a little shorter than the glass, with room over its
  // head, and is cut at the glass: no stance reaches out of the frame.
  Stance s = heroStance(Moment{"", 1, 0, 1, {}});
  Paint figure{at.canvas, at.clip, x + w / 2 - 9, y + 8, 18, h - 14, at.alpha, at.color};
  c.within(x + 3, y + 3, w - 6, h - 6, [&] { drawFigure(figure, s, heroBuild(n), +1); });
  c.box(x, y + h - 6, w, 6, at.shade(0x5A3A20));
  nameTag(at, name, x + w / 2, y + h - 11);
}

}  // namespace

Painted paintMansionRoom(const Paint& at) {
  std::string_view cls = at.clip.className();
  const int n = digitAfter(cls, "room");
  const bool lit = cls.size() > 4 && cls.substr(cls.size() - 4) == "_lit";
  if (n < 1 || !lit) {
    // Empty: curtains drawn across a dark window.
    Canvas& c = at.canvas;
    const double x = at.x, y = at.y, w = at.w, h = at.h;
    c.roundBox(x, y, w, h, 4, at.shade(0x3A2A1A));
    c.roundBox(x + 3, y + 3, w - 6, h - 6, 3, at.shade(at.clip.timeline().look.color));
    c.polygon({{x + 3, y + 3}, {x + w / 2 - 2, y + 3}, {x + w / 2 - 10, y + h - 3}, {x + 3, y + h - 3}},
              at.shade(0x4A2A4A));
    c.polygon({{x + w - 3, y + 3}, {x + w / 2 + 2, y + 3}, {x + w / 2 + 10, y + h - 3}, {x + w - 3, y + h - 3}},
              at.shade(0x4A2A4A));
    return {true, true};
  }
  inWindow(at, n, 0xF8E0A0, at.clip.timeline().look.caption);
  return {false, true};
}

Painted paintChosenCharacter(const Paint& at) {
  const int n = digitAfter(at.clip.className(), "hero_set_look");
  if (n < 0) return {true, true};
  inWindow(at, n, 0xF0B880, at.clip.timeline().look.caption);
  return {false, true};
}

}  // namespace zuvo::look
