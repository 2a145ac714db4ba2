// What the food shop and the town lean on: the cool-down counters of the
// three gem meals, the food menu's slides, and a stamina drink's point of
// stamina with the hero drinking it.
#include "core/checked.h"
#include "core/clip_script.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::Look;
using platform::TimelineBuilder;

// The counters list may be shorter than three when the store held a short
// one; only the entries it has count.
void reset(GameRoot& g, int meal) {
  setAt(g.fdCt, meal, 0);
  g.savefdCt();
}

constexpr int kStaminaPopupFrames = 40;

}  // namespace

void defineFoodCounterClips(platform::Library& lib) {
  TimelineBuilder popup("staminaD");
  popup.look({Look::Shape::Rect, 0x40a060, 110, 26, "Stamina +1"});
  popup.frame(kStaminaPopupFrames, clips::removeSelf());
  lib.define(popup.build());
}

void GameRoot::foodCt() {
  for (std::int32_t& count : fdCt) count = addWrap(count, 1);
  savefdCt();
}

// In memory only: the next flush of any key takes it to the device.
void GameRoot::foodRe() {
  for (std::int32_t& count : fdCt) {
    if (count >= refoodP) count = refoodP;
  }
}

void GameRoot::foodReset1() { reset(*this, 0); }
void GameRoot::foodReset2() { reset(*this, 1); }
void GameRoot::foodReset3() { reset(*this, 2); }

void GameRoot::foodMenuIn() { fm.gotoAndPlay("st"); }

void GameRoot::foodMenuOut() { fm.gotoAndPlay("end"); }

void GameRoot::add_stamina() {
  stamina = addWrap(stamina, 1);
  savestamina();
  stage().spawn("staminaD", *this, 180, 70);
}

// The drink's last frame lets the town's taps through again.
void GameRoot::animeStamina() {
  stage_t.child("noweat").gotoAndStop("on");
  stage_t.find("shop.hito.eat").gotoAndPlay("stamina");
}

}  // namespace zuvo
