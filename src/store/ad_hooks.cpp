// The advertising hooks: there to be called, and changing nothing.
#include "store/ad_hooks.h"

#include "core/game_root.h"

namespace zuvo {

#define ZUVO_AD_HOOK(name) \
  void GameRoot::name() {}
ZUVO_AD_HOOKS(ZUVO_AD_HOOK)
#undef ZUVO_AD_HOOK

// The gem shop's reward marker is always off: there are no rewards to mark.
void GameRoot::gemRewordCheck() { stage_t.find("bg.s_j.gm").gotoAndStop("off"); }

}  // namespace zuvo
