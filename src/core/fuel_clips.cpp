// Timelines of the fuel meter and the refuel pop-up. Only the frames that
// act are fixed; the stretches between them carry artwork only.
#include "core/fuel_clips.h"

#include <string>

#include "core/checked.h"
#include "core/clip_script.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::PointerEvent;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::arm;
using clips::call;
using clips::gameOf;
using clips::show;

// ---- The meter ------------------------------------------------------------------

void defineMeter(platform::Library& lib) {
  TimelineBuilder gauge("fuelGauge");
  gauge.look({Look::Shape::Bar, 0xE0A020, 60, 10, "", true});
  // The bound is inclusive because an empty tank needs a frame too: with fuelMax at 5 this lays
  // out six readings, s0 to s5.
  for (int units = 0; units <= GameRoot::fuelMax; ++units) {
    // A label carries the unit count while its frame is one higher, so s0 is frame 1 and s3 is
    // frame 4. Each frame stops, which keeps the gauge on the reading it was sent to.
    gauge.segment("s" + std::to_string(units), units + 1, 1).at(0, sc::stop());
  }
  lib.define(gauge.build());

  TimelineBuilder countdown("fuelTime");
  countdown.look({Look::Shape::None, 0xFFFFFF, 44, 14, ""});
  lib.define(countdown.build());

  TimelineBuilder refuelButton("fuelBtnMC_961");
  refuelButton.look({Look::Shape::Rect, 0xC04030, 44, 18, "Refuel"});
  refuelButton.frame(1, [](Clip& self) {
    arm(self.ref(), [](Clip& btn) {
      if (GameRoot* g = gameOf(btn)) g->add_fuel();
    });
  });
  lib.define(refuelButton.build());

  TimelineBuilder fuelPanel("fuelpanel_957");
  // The button is placed on frames 2 to 6 only, so "f_btn" is the one stretch that offers a
  // refuel. The countdown spans frames 2 to 19, through "f_1", and is absent at rest and from
  // "f_gem" on. "f_full" plays its sound on frame 35 and returns the panel to rest from frame 47.
  fuelPanel.look({Look::Shape::Frame, 0x303030, 120, 36, "Fuel"})
      .child("fmc", "fuelGauge", 1, 47, 50, 4)
      .child("ft", "fuelTime", 2, 19, 50, 18)
      .child("btn", "fuelBtnMC_961", 2, 6, 4, 16)
      .segment("st", 1, 1).at(0, sc::stop())
      .segment("f_btn", 2, 5).at(4, sc::stop())
      .segment("f_0", 7, 7).at(6, sc::stop())
      .segment("f_1", 14, 6).at(5, sc::stop())
      .segment("f_gem", 20, 15).at(14, sc::stop())
      .segment("f_full", 35, 13).at(0, call(&GameRoot::seFuelmax)).at(12, sc::gotoAndStop(1));
  lib.define(fuelPanel.build());

  // One stretch per unit spent: "s1" when four are left ... "s5" when none is.
  TimelineBuilder spend("fuelDown");
  spend.look({Look::Shape::Circle, 0xE0A020, 16, 16, "", true}).frame(1, sc::stop());
  for (int n = 1; n <= GameRoot::fuelMax; ++n) {
    // The stretches lie end to end, 21 frames each, after the resting frame 1. For n = 3 the start
    // is 2 + 2 * 21 = 44, the sound comes on frame 48 and the stop on frame 64, just before "s4"
    // at 65. Changing the length means changing the step and the last offset with it.
    spend.segment("s" + std::to_string(n), 2 + (n - 1) * 21, 21)
        .at(4, call(&GameRoot::seFuel))
        .at(20, sc::stop());
  }
  lib.define(spend.build());

  // Off screen at frame 1; the clock stops wherever the meter leaves the screen.
  platform::Script leave = sc::seq({call(&GameRoot::timerOff), sc::stop(), show(false)});
  // "f_in" ends stopped and visible on frame 10, so the meter stays until it is sent elsewhere.
  // "f_out" and "st" both finish with the leave script, on frames 22 and 27, so either way out
  // stops the clock as well as hiding the clip.
  TimelineBuilder meter("fMC_956");
  meter.look({Look::Shape::None, 0, 120, 36, ""})
      .child("fmc", "fuelpanel_957", 1, 27)
      .child("fdown", "fuelDown", 1, 27, 124, 10)
      .frame(1, sc::seq({sc::stop(), show(false)}))
      .segment("f_in", 2, 9).at(0, show(true)).at(8, sc::stop())
      .segment("f_out", 11, 12).at(11, leave)
      .segment("st", 23, 5).at(0, show(true)).at(4, leave);
  lib.define(meter.build());
}

// ---- The refuel pop-up -------------------------------------------------------------

// After the first accepted tap the pop-up is closing: neither button answers again.
void disarm(Clip& popup) {
  for (const char* name : {"btnbuy", "btnend"}) {
    if (ClipRef b = popup.child(name)) b->offAll(PointerEvent::Click);
  }
}

// Exactly fuelPrice gems is enough: 30 buys, 29 does not. Only the accepted branch disarms the
// buttons, so after noJem the pop-up stays open and both still answer.
void buyTapped(Clip& btn) {
  GameRoot* g = gameOf(btn);
  Clip* popup = btn.parent();
  if (!g || !popup) return;
  if (g->jem >= GameRoot::fuelPrice) {
    // This comes before the purchase and the jump: a second tap during "fbuy" would otherwise run
    // fuelGem again, and a tap on close would divert the playhead to "end" and run closePopup
    // twice.
    disarm(*popup);
    g->fuelGem();
    popup->gotoAndPlay("fbuy");
  } else {
    g->noJem();
  }
}

void closeTapped(Clip& btn) {
  Clip* popup = btn.parent();
  if (!popup) return;
  disarm(*popup);
  popup->gotoAndPlay("end");
}

// The stw clip is played only when map_judge is set, and closePopup tests the same flag before
// playing its "end".
void openPopup(Clip& self) {
  // The town beneath takes no tap while the offer stands: only its own buttons do.
  clips::coverScreen(self);
  GameRoot* g = gameOf(self);
  if (!g) return;
  g->AdBannerOn();
  if (g->map_judge) g->stw.gotoAndPlay("op");
  g->wakuJ();
}

void closePopup(Clip& self) {
  GameRoot* g = gameOf(self);
  if (!g) return;
  g->wakuOff();
  if (g->map_judge) g->stw.gotoAndPlay("end");
}

// The gem-pack offer: it waits until the store is set up with its prices.
void checkStore(Clip& self) {
  // The network flag is read only after netCheck has run. A failed check plays "lp", whose last
  // frame, 52, jumps to frame 31, the last of "ld", where this runs again. The offer thus keeps
  // polling, calling start on each pass that finds a network but no finished setup.
  GameRoot* g = gameOf(self);
  if (!g) return;
  g->netCheck();
  if (g->netWork && g->_isSetup && g->priceStringArr.size() > 1) {
    self.gotoAndPlay("s1");
  } else {
    if (g->netWork && !g->_isSetup) g->start();
    self.gotoAndPlay("lp");
  }
}

void packTapped(Clip& btn) {
  GameRoot* g = gameOf(btn);
  if (!g) return;
  // btn -> pack button -> offer -> pop-up.
  Clip* offer = btn.parent() ? btn.parent()->parent() : nullptr;
  ClipRef mask = offer && offer->parent() ? offer->parent()->child("noweat") : ClipRef();
  // A cancel that arrives after the mask's last check leaves this flag set, so it is cleared here
  // before the new purchase begins; otherwise the old cancel would end the new mask early.
  g->fuelChancelCheck = false;
  g->gemGet10_fuel();
  mask.gotoAndPlay("on");
}

// The purchase mask's re-check while it waits on the network.
void recheckNetwork(Clip& self) {
  GameRoot* g = gameOf(self);
  if (!g) return;
  g->netCheck();
  if (g->netWork) {
    // The request flag is cleared on both jumps, so one request restarts the mask once. With a
    // network and no request the playhead is left alone.
    if (g->gemmaskonboo) {
      g->gemmaskonboo = false;
      self.gotoAndPlay("on");
    }
  } else {
    g->gemmaskonboo = false;
    self.gotoAndPlay("wifi");
  }
}

void endIfCancelled(Clip& self) {
  GameRoot* g = gameOf(self);
  // The mask asks this on frames 12 and 17, ahead of gemEnd_fuel on frame 22, so a cancel seen
  // here skips that call and hides the mask at once.
  if (g && g->fuelChancelCheck) {
    g->fuelChancelCheck = false;
    self.gotoAndStop("end");
  }
}

void definePopup(platform::Library& lib) {
  TimelineBuilder buy("btnbuy_fuel");
  buy.look({Look::Shape::Rect, 0x30A050, 90, 32, "Refuel"});
  lib.define(buy.build());

  TimelineBuilder close("btnend_fuel");
  close.look({Look::Shape::Rect, 0x707070, 90, 32, "Close"});
  lib.define(close.build());

  TimelineBuilder price("fueljemT_1096");
  price.look({Look::Shape::None, 0xFFFFFF, 40, 16, ""}).frame(1, [](Clip& self) {
    // The label is built from the same constant that buyTapped compares with, so the shown price
    // and the charged condition change together.
    self.text("jemt").text = std::to_string(GameRoot::fuelPrice);
  });
  lib.define(price.build());

  TimelineBuilder packButton("btn_fueljem");
  packButton.look({Look::Shape::Rect, 0x4060C0, 110, 30, "100 gems"});
  lib.define(packButton.build());

  TimelineBuilder pack("fueljemMC_1091");
  pack.look({Look::Shape::None, 0, 110, 30, ""})
      .child("btn", "btn_fueljem", 1, 1)
      .frame(1, [](Clip& self) { arm(self.child("btn"), packTapped); });
  lib.define(pack.build());

  TimelineBuilder offer("fuel_jem_buy_MC_1090");
  offer.look({Look::Shape::Frame, 0x4060C0, 120, 50, "Gem pack"})
      .child("fj", "fueljemMC_1091", 32, 42, 5, 10)
      .frame(1, sc::gotoAndPlay("ld"))
      .segment("ld", 2, 30).at(29, checkStore)
      .segment("s1", 32, 11)
      .at(3,
          [](Clip& self) {
            // The pack button exists on frames 32 to 42 only, so its text is set here on frame 35,
            // once it is placed. checkStore has let the playhead in only with at least two prices
            // loaded, and the first one is shown.
            GameRoot* g = gameOf(self);
            if (ClipRef fj = self.child("fj"); g && fj) fj->text("gem100").text = at(g->priceStringArr, 0, std::string());
          })
      .at(10, sc::stop())
      .segment("lp", 43, 10).at(9, sc::gotoAndPlay(31));
  lib.define(offer.build());

  // The purchase mask: hidden at rest and at "end", it holds every touch while shown.
  TimelineBuilder mask("foodMask_nowEat2_1085");
  mask.look({Look::Shape::Rect, 0x000000, 0, 0, "Please wait"})
      .segment("off", 1, 5)
      .at(0, [](Clip& self) {
        self.visible = false;
        self.setCover([](const Clip&) { return true; });
      })
      .at(4, sc::stop())
      .segment("on", 6, 27)
      .at(0,
          [](Clip& self) {
            self.visible = true;
            GameRoot* g = gameOf(self);
            if (g && g->fuelNonetwork) {
              g->fuelNonetwork = false;
              self.gotoAndPlay("wifi");
            }
          })
      .at(6, endIfCancelled)
      .at(11, endIfCancelled)
      .at(16, call(&GameRoot::gemEnd_fuel))
      .at(26, sc::gotoAndStop("end"))
      .segment("end", 33, 3).at(0, show(false))
      .range(36, 10).at(4, recheckNetwork).at(9, recheckNetwork)
      .segment("wifi", 46, 96).at(0, show(true)).at(95, sc::gotoAndStop("off"))
      .range(142, 61).at(60, sc::gotoAndStop("off"));
  lib.define(mask.build());

  // The video offer never opens: no rewarded video is ever loaded.
  TimelineBuilder video("MC_cm_fuel_1086");
  video.frames(4).frame(4, sc::seq({call(&GameRoot::netCheck), sc::stop()}));
  lib.define(video.build());

  // A panel under the status window over the dimmed town: the pack, its price, the buttons.
  clips::definePicture(lib, "refl_dim", {Look::Shape::Rect, 0x000000, 480, 320, ""});
  clips::definePicture(lib, "refl_bg", clips::solid({Look::Shape::Rect, 0x20283a, 250, 196, "Refill the fuel"}));
  TimelineBuilder popup("refl");
  // The buttons get their handlers on frame 10, where the pop-up stops; without that stop it would
  // run straight into "end" at 11. Both exits call closePopup on their first frame, then switch
  // the banner off one frame before the clip removes itself: 16 and 17 for "end", 21 and 22 for
  // "fbuy".
  popup.child("dim", "refl_dim", 1, 22, -240, 0)
      .child("bg", "refl_bg", 1, 22, -125, 44)
      .child("btnbuy", "btnbuy_fuel", 1, 22, -100, 200)
      .child("btnend", "btnend_fuel", 1, 22, 10, 200)
      .child("price", "fueljemT_1096", 1, 22, -20, 170)
      .child("fj", "fuel_jem_buy_MC_1090", 1, 22, -60, 100)
      .child("cm", "MC_cm_fuel_1086", 1, 22, -60, 60)
      .child("noweat", "foodMask_nowEat2_1085", 1, 22)
      .frame(1, openPopup)
      .frame(10,
             [](Clip& self) {
               arm(self.child("btnbuy"), buyTapped);
               arm(self.child("btnend"), closeTapped);
               self.stop();
             })
      .segment("end", 11, 7)
      .at(0, closePopup)
      .at(5, call(&GameRoot::AdBannerOff))
      .at(6, clips::removeSelf())
      .segment("fbuy", 18, 5)
      .at(0, closePopup)
      .at(3, call(&GameRoot::AdBannerOff))
      .at(4, clips::removeSelf());
  lib.define(popup.build());
}

}  // namespace

void defineFuelClips(platform::Library& lib) {
  // Neither group places a clip class of the other, so each can be changed on its own.
  defineMeter(lib);
  definePopup(lib);
}

}  // namespace zuvo
