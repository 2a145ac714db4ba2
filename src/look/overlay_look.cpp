/*
 * Paints the flat pieces laid over a screen: dims, dialog panels, read-outs, a hint bubble and the
 * scouter's parts. Nothing is stored between calls: colours and captions come from the clip's
 * timeline, changing text from its text fields, and an icon's state from its current frame. Shapes
 * are layered back to front, so a rim is a larger shape drawn first.
 */
#include "look/overlay_look.h"

#include <string>

namespace zuvo::look {

Painted paintDim(const Paint& at) {
  at.canvas.box(at.x, at.y, at.w, at.h, at.shade(0x000000, 0.6));
  return {false, false};
}

Painted paintDialogPanel(const Paint& at) {
  Canvas& c = at.canvas;
  const Look& look = at.clip.timeline().look;
  // Painted first and 2 units larger on every side, this box is left showing as a border once the
  // panel covers its middle.
  c.roundBox(at.x - 2, at.y - 2, at.w + 4, at.h + 4, 8, at.shade(0xE0B040));
  c.roundBox(at.x, at.y, at.w, at.h, 7, at.shade(look.color));
  if (!look.caption.empty()) c.text(look.caption, at.x + at.w / 2, at.y + 26, 15, at.shade(0xFFFFFF));
  return {false, true};
}


Painted paintFuelPrice(const Paint& at) {
  // The bare number is the refuel's price in gems: say so.
  const TextField* n = at.clip.findText("jemt");
  // A missing or empty field draws nothing, so the unit does not appear without a number.
  if (n && !n->text.empty()) {
    at.canvas.text("Refuel: " + n->text + " gems", at.x + at.w / 2, at.y + at.h / 2, 11, at.shade(0xFFFFFF));
  }
  return {false, false};
}

Painted paintReadout(const Paint& at) {
  Canvas& c = at.canvas;
  const Look& look = at.clip.timeline().look;
  c.box(at.x, at.y, at.w, at.h, at.shade(0x9090A0));
  c.box(at.x + 1, at.y + 1, at.w - 2, at.h - 2, at.shade(look.color));
  c.text(look.caption, at.x + at.w / 2, at.y + 8, 8, at.shade(0xE8E8F0));
  return {false, true};
}

Painted paintHintBubble(const Paint& at) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  const Rgba face = at.shade(at.clip.timeline().look.color), edge = at.shade(0x806040);
  c.polygon({{x + 50, y + 1}, {x + 64, y + 1}, {x + 54, y - 8}}, edge);
  c.roundBox(x - 1, y - 1, w + 2, h + 2, 6, edge);
  c.roundBox(x, y, w, h, 5, face);
  // The smaller tail goes on last and reaches down to y + 2, over the box's top rim, so the rim is
  // broken there and tail and bubble read as one shape.
  c.polygon({{x + 51, y + 2}, {x + 63, y + 2}, {x + 54, y - 6}}, face);
  return {true, true};
}


Painted paintScouterWindow(const Paint& at) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.roundBox(x - 3, y - 3, w + 6, h + 6, 8, at.shade(0x40C070));
  c.roundBox(x, y, w, h, 6, at.shade(at.clip.timeline().look.color));
  for (double ly = y + 6; ly < y + h - 4; ly += 4) c.box(x + 4, ly, w - 8, 1, at.shade(0x183824));
  c.text(at.clip.timeline().look.caption, x + 40, y + 12, 11, at.shade(0x90F0B0));
  return {false, true};
}

Painted paintWeaknessIcon(const Paint& at) {
  // Frame L + 1 holds effectiveness level L: a disc from red (weak) through
  // grey (plain damage, level 4) to green, with the damage it multiplies by.
  // Punch slots are rimmed red, kick slots blue, as the fight's P and K are.
  struct Level {
    std::uint32_t fill, ink;
    const char* factor;
  };
  constexpr Level kLevels[] = {
      {0xB02828, 0xFFFFFF, ".1"}, {0xD06020, 0xFFFFFF, ".3"}, {0xD0A020, 0x1A1A1A, ".5"},
      {0xB0B0B8, 0x1A1A1A, "1"},  {0x70C040, 0x1A1A1A, "1.5"}, {0x20A050, 0xFFFFFF, "2.5"},
  };
  // Frame 5 gives level 4, which takes kLevels[3], the grey disc marked "1".
  const int level = momentOf(at.clip).frame - 1;
  Canvas& c = at.canvas;
  const double cx = at.x + at.w / 2, cy = at.y + at.h / 2, r = at.w / 2 + 1.5;
  // Frame 1 gives level 0. A level outside 1 to 6 has no row in kLevels, so it gets an empty ring
  // instead.
  if (level < 1 || level > 6) {
    c.ring(cx, cy, r - 1, at.shade(0x506858));
    return {false, false};
  }
  const std::string_view cls = at.clip.className();
  // The slot digit is the fifth character, right after the "type" prefix the painter table
  // matches. A name that ends there counts as slot 0 and gets the punch rim.
  const int slot = cls.size() > 4 ? cls[4] - '0' : 0;
  const bool kick = (slot >= 4 && slot <= 7) || slot == 9;
  const Level& l = kLevels[level - 1];
  c.disc(cx, cy, r, at.shade(kick ? 0x3C78E0 : 0xE04838));
  c.disc(cx, cy, r - 1.2, at.shade(l.fill));
  c.text(l.factor, cx, cy, 6.5, at.shade(l.ink));
  return {false, false};
}

namespace {

// An item read-out on its first frame shows that nothing is equipped.
bool noItem(const Clip& readout) { return momentOf(readout).frame == 1; }

}  // namespace

Painted paintItemIcon(const Paint& at) {
  if (noItem(at.clip)) at.canvas.text("none", at.x + at.w / 2, at.y + at.h / 2, 9, at.shade(0x90A098));
  return {false, true};
}

Painted paintItemBar(const Paint& at) {
  // The growth bar of nothing equipped is no bar at all.
  const Clip* holder = at.clip.parent();
  // The icon is the bar's sibling, found through their shared parent. Without a parent or a child
  // named "i" the bar is drawn.
  const Clip* icon = holder ? childNamed(*holder, "i") : nullptr;
  if (icon && noItem(*icon)) return {false, false};
  at.canvas.box(at.x, at.y, at.w, at.h, at.shade(0x102018));
  at.canvas.roundFrame(at.x - 1, at.y - 1, at.w + 2, at.h + 2, 2, at.shade(0x508060));
  return {false, true};
}

Painted paintScouterMaterials(const Paint& at) {
  const char* const fields[] = {"mt1", "mt2", "mt3"};
  // Each line is centred in its own third of the width: at w = 90 the centres lie 15, 45 and 75
  // from the left.
  const double step = at.w / 3;
  for (int i = 0; i < 3; ++i) {
    const TextField* f = at.clip.findText(fields[i]);
    // A missing field leaves its label with nothing after the colon.
    const std::string line = "Material " + std::to_string(i + 1) + ": " + (f ? f->text : "");
    at.canvas.text(line, at.x + step * (i + 0.5), at.y + at.h / 2, 8, at.shade(0xFFFFFF));
  }
  return {false, false};
}

}  // namespace zuvo::look
