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
  c.roundBox(at.x - 2, at.y - 2, at.w + 4, at.h + 4, 8, at.shade(0xE0B040));
  c.roundBox(at.x, at.y, at.w, at.h, 7, at.shade(look.color));
  if (!look.caption.empty()) c.text(look.caption, at.x + at.w / 2, at.y + 26, 15, at.shade(0xFFFFFF));
  return {false, true};
}

}  // namespace zuvo::look

namespace zuvo::look {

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
  c.polygon({{x + 51, y + 2}, {x + 63, y + 2}, {x + 54, y - 6}}, face);
  return {true, true};
}

}  // namespace zuvo::look

namespace zuvo::look {

Painted paintScouterWindow(const Paint& at) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.roundBox(x - 3, y - 3, w + 6, h + 6, 8, at.shade(0x40C070));
  c.roundBox(x, y, w, h, 6, at.shade(at.clip.timeline().look.color));
  for (double ly = y + 6; ly < y + h - 4; ly += 4) c.box(x + 4, ly, w - 8, 1, at.shade(0x183824));
  c.text(at.clip.timeline().look.caption, x + 40, y + 12, 11, at.shade(0x90F0B0));
  return {false, true};
}

Painted paintScouterMaterials(const Paint& at) {
  const char* const fields[] = {"mt1", "mt2", "mt3"};
  const double step = at.w / 3;
  for (int i = 0; i < 3; ++i) {
    const TextField* f = at.clip.findText(fields[i]);
    const std::string line = "Material " + std::to_string(i + 1) + ": " + (f ? f->text : "");
    at.canvas.text(line, at.x + step * (i + 0.5), at.y + at.h / 2, 8, at.shade(0xFFFFFF));
  }
  return {false, false};
}

}  // namespace zuvo::look
