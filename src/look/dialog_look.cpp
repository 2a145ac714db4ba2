/*
 * Two painters without state: one covers its box with 0.6 black, the other lays a gold box two
 * units larger under the panel and centres any caption near the top.
 */
#include "look/dialog_look.h"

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
