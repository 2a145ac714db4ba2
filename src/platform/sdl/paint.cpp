/*
 * Places a clip within its labelled stretch of frames and gives painters their shaded colours and
 * numbers read from the state root.
 */
#include "platform/sdl/paint.h"

#include <algorithm>

#include "platform/registry.h"
#include "platform/sdl/renderer.h"
#include "platform/services.h"

namespace zuvo::platform::sdl {

Moment momentOf(const Clip& c) {
  const Timeline& tl = c.timeline();
  Moment m;
  m.frame = std::max(1, c.currentFrame());
  m.label = tl.labelAtOrBefore(m.frame);
  int first = 1, next = tl.frames + 1;
  // The early break relies on labels in ascending frame order. With labels at 1 and 10 in 20
  // frames, frame 12 gives first 10, next 21, offset 2 and length 11.
  for (const auto& [frame, name] : tl.labelOrder) {
    if (frame > m.frame) {
      next = frame;
      break;
    }
    first = frame;
  }
  m.offset = m.frame - first;
  m.length = std::max(1, next - first);
  // The binary search needs the blows sorted by frame.
  auto from = std::lower_bound(tl.blows.begin(), tl.blows.end(), first);
  for (auto it = from; it != tl.blows.end() && *it < next; ++it) m.blows.push_back(*it - first);
  return m;
}

Rgba Paint::shade(std::uint32_t rgb, double extraAlpha) const { return sdl::shade(rgb, color, alpha * extraAlpha); }

std::optional<double> Paint::read(std::string_view field) const {
  const auto* fields = dynamic_cast<const Inspectable*>(clip.stage().root());
  if (!fields) return std::nullopt;
  auto text = fields->getField(field);
  return text ? valuetext::parseNumber(*text) : std::nullopt;
}

}  // namespace zuvo::platform::sdl
