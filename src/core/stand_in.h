// Stand-in clip classes for containers whose own feature comes later: the
// labels and children the root's frames send them to, each label's stretch
// stopping at its end, and nothing else. The feature replaces its stand-in.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/clip.h"
#include "platform/stage.h"

namespace zuvo {

struct StandIn {
  std::string className{};
  int frames = 1;
  // Label and its first frame; a stretch runs to the next label or the end.
  std::vector<std::pair<std::string, int>> labels{};
  // Instance name and class, placed over every frame.
  std::vector<std::pair<std::string, std::string>> children{};
  platform::Look look{};
  // Extra scripts by absolute frame (a stand-in landing that ends a scene).
  std::vector<std::pair<int, platform::Script>> scripts{};
  // Children placed on a span of frames of their own.
  std::vector<platform::Placement> spans{};
};

// Frame 1 stops, and so does the last frame of every labelled stretch.
inline std::shared_ptr<const platform::Timeline> buildStandIn(const StandIn& s) {
  platform::TimelineBuilder tl(s.className);
  tl.frames(s.frames).look(s.look).standIn();
  std::vector<int> stops{1};
  for (std::size_t i = 0; i < s.labels.size(); ++i) {
    tl.label(s.labels[i].first, s.labels[i].second);
    int end = i + 1 < s.labels.size() ? s.labels[i + 1].second - 1 : s.frames;
    if (end >= s.labels[i].second) stops.push_back(end);
  }
  std::vector<std::pair<int, platform::Script>> scripts = s.scripts;
  for (int f : stops) {
    bool taken = false;
    for (auto& [frame, fn] : scripts) taken = taken || frame == f;
    if (!taken) scripts.emplace_back(f, platform::scripts::stop());
  }
  for (auto& [frame, fn] : scripts) tl.frame(frame, fn);
  for (const auto& [name, cls] : s.children) tl.child(name, cls, 1, s.frames);
  for (const auto& p : s.spans) tl.child(p.name, p.className, p.first, p.last, p.x, p.y);
  return tl.build();
}

inline void defineStandIns(platform::Library& lib, const std::vector<StandIn>& classes) {
  for (const StandIn& s : classes) lib.define(buildStandIn(s));
}

}  // namespace zuvo
