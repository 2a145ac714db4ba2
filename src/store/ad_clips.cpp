// The clips that sit where adverts and rewards would be: each offers its
// button and then only lets its parent play on. None of them pays anything.
#include "store/ad_clips.h"

#include <string>

#include "core/clip_script.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::PointerEvent;
using platform::TimelineBuilder;

Look button(std::string caption) { return Look{Look::Shape::Rect, 0x3c6fb0, 70, 24, std::move(caption), false}; }

void playParent(Clip& self) {
  if (Clip* p = self.parent()) p->play();
}

// An offer whose frame 1 arms its `btn`; a tap runs `then` and plays the
// offer's parent on.
void defineOffer(platform::Library& lib, const char* cls, const char* caption, void (GameRoot::*then)(),
                 const char* labelClass = nullptr) {
  TimelineBuilder tl(cls);
  tl.child("btn", std::string(cls) + "_btn", 1, 1);
  if (labelClass) tl.child("gem", labelClass, 1, 1, 0, -20);
  tl.frame(1, [then](Clip& self) {
    ClipRef offer = self.ref();
    clips::arm(self.child("btn"), [offer, then](Clip& btn) {
      if (then) {
        if (GameRoot* g = clips::gameOf(btn)) (g->*then)();
      }
      if (Clip* o = offer.get()) playParent(*o);
    });
  });
  lib.define(tl.build());
  clips::definePicture(lib, std::string(cls) + "_btn", button(caption));
}

// A stage-clear screen's share buttons: armed on press at frame 7, where the
// clip stops. `btnP` plays the parent on; `btnT` has no share action to run.
void defineShareButtons(platform::Library& lib, const char* cls, bool withPlay) {
  TimelineBuilder tl(cls);
  tl.frames(7);
  tl.child("btnT", "btn_crea_btnT", 1, 7, 0, 0);
  if (withPlay) tl.child("btnP", "btn_crea_btnP", 1, 7, 80, 0);
  tl.frame(7, [](Clip& self) {
    self.stop();
    ClipRef holder = self.ref();
    clips::arm(self.child("btnP"), PointerEvent::Press, [holder](Clip&) {
      if (Clip* h = holder.get()) playParent(*h);
    });
    clips::arm(self.child("btnT"), PointerEvent::Press, [](Clip&) {});
  });
  lib.define(tl.build());
}

}  // namespace

void defineAdClips(platform::Library& lib) {
  // The gem shop's reward marker switches itself off whenever it shows: the
  // game offers no rewarded videos, so the building never calls for one.
  lib.define(TimelineBuilder("mc_hit_gemreword_328")
                 .look({Look::Shape::Circle, 0xf0e040, 14, 14, "!", false})
                 .frames(2)
                 .label("off", 2)
                 .frame(1, platform::scripts::seq({platform::scripts::stop(), clips::call(&GameRoot::gemRewordCheck)}))
                 .frame(2, platform::scripts::seq({platform::scripts::stop(), clips::show(false)}))
                 .build());

  defineOffer(lib, "mc_gemreward_522", "Gems", &GameRoot::rewardPlay_1, "reword_gem_524");
  lib.define(TimelineBuilder("reword_gem_524")
                 .frame(1,
                        [](Clip& self) {
                          self.text("jem").text = "+" + std::to_string(GameRoot::rewordGem);
                        })
                 .build());
  defineOffer(lib, "mc_movie_942", "OK", nullptr);  // no movie plays: it only closes
  defineOffer(lib, "mc_parentplay_773", "Next", nullptr);

  defineShareButtons(lib, "btn_crea_MC_169", false);
  defineShareButtons(lib, "btn_crea_MC2_1164", true);
  clips::definePicture(lib, "btn_crea_btnT", button("Share"));
  clips::definePicture(lib, "btn_crea_btnP", button("Next"));
}

}  // namespace zuvo
