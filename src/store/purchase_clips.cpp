// Timelines of the purchase mask over the town and of the pop-up that shows a
// pack delivered from an earlier run. Only the frames that act are fixed.
#include "store/purchase_clips.h"

#include "core/clip_script.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::arm;
using clips::call;
using clips::gameOf;
using clips::show;

// Another pass to the end frame when an update came while the mask was on.
void againIfUpdated(Clip& self) {
  GameRoot* g = gameOf(self);
  if (g && g->gemmaskonboo) {
    g->gemmaskonboo = false;
    self.gotoAndPlay("on");
  }
}

void defineMask(platform::Library& lib) {
  TimelineBuilder close = clips::buttonClip(lib, "mc_btn_gemMask_840", {Look::Shape::Rect, 0x707070, 60, 24, "Close"},
                                            [](Clip& btn) {
                                              if (GameRoot* g = gameOf(btn)) g->gemMaskOff();
                                            });
  lib.define(close.build());

  TimelineBuilder mask("gemMaskMc_838");
  mask.look({Look::Shape::Rect, 0x000000, 480, 320, "Please wait"})
      .child("btn", "mc_btn_gemMask_840", 2, 197, 200, 140)
      .segment("off", 1, 1)
      .at(0,
          [](Clip& self) {
            self.stop();
            self.visible = false;
            // While shown it keeps every touch off the town beneath.
            self.setCover([](const Clip& c) { return c.visible; });
          })
      .segment("on", 2, 30)
      .at(0, show(true))
      .at(28, call(&GameRoot::gemEnd))
      .at(29, sc::gotoAndStop("off"))
      .segment("on_lp", 32, 105)
      .at(0, show(true))
      .at(1, againIfUpdated)
      .at(8, againIfUpdated)
      .at(104, sc::gotoAndStop("off"))
      .segment("wifi", 137, 61)
      .at(0, show(true))
      .at(60, sc::gotoAndStop("off"));
  lib.define(mask.build());
}

void definePendingPopup(platform::Library& lib) {
  TimelineBuilder amount("pendingPurchasesText");
  amount.look({Look::Shape::None, 0xFFFFFF, 120, 30, ""});
  lib.define(amount.build());

  clips::definePicture(lib, "pendingPurchasesBtn", {Look::Shape::Rect, 0x30A050, 90, 28, "OK"});

  TimelineBuilder popup("pendingPurchasesMC_502");
  popup.look({Look::Shape::Frame, 0x4060C0, 220, 120, "Gems delivered"})
      .child("pj", "pendingPurchasesText", 2, 9, 50, 30)
      .child("btn", "pendingPurchasesBtn", 9, 9, 65, 80)
      .frame(1, sc::seq({sc::stop(), show(false)}))
      .frame(2, show(true))
      .frame(9, [](Clip& self) {
        self.stop();
        arm(self.child("btn"), [](Clip& btn) {
          GameRoot* g = gameOf(btn);
          Clip* pop = btn.parent();
          if (!g || !pop) return;
          g->se_play_jem();
          g->setJem();
          g->boundJem();
          pop->gotoAndStop(1);
        });
      });
  lib.define(popup.build());
}

}  // namespace

void definePurchaseClips(platform::Library& lib) {
  defineMask(lib);
  definePendingPopup(lib);
}

}  // namespace zuvo
