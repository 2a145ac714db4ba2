// The root timeline: 399 frames, start-up on frames 2 to 56, the scenes after.
#include "core/game_root.h"
#include "core/root_frames.h"

namespace zuvo {

namespace {

// The cast is unchecked, so this timeline may only drive a clip that really is a GameRoot.
GameRoot& rootOf(platform::Clip& self) { return static_cast<GameRoot&>(self); }

}  // namespace

std::shared_ptr<const platform::Timeline> buildRootTimeline() {
  platform::TimelineBuilder tl("root");
  tl.frames(399);
  for (std::span<const RootStep> steps : {startupSteps(), sceneSteps()}) {
    for (const RootStep& step : steps) {
      // The step is captured by value, so the handler holds its own frame and function pointer and
      // needs nothing from the loop after this function returns.
      tl.frame(step.frame, [step](platform::Clip& self) {
        showScreensAt(rootOf(self), step.frame);
        step.run(rootOf(self));
      });
    }
  }
  for (const SceneLabel& l : kSceneLabels) tl.label(l.name, l.frame);
  for (const Container& c : kContainers) tl.child(c.name, c.className, 1, 399, c.x, c.y);
  return tl.build();
}

}  // namespace zuvo
