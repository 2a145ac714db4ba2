// The app's lifecycle: leaving and coming back, and the HP offered back for
// the time away through the pop-up a_hph.
#include <cmath>

#include "core/clip_script.h"
#include "core/game_root.h"
#include "core/shell_clips.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

constexpr double kAndroidFrameRate = 26;

// The first row whose time is exceeded gives the share of the maximum HP.
struct OfferRow {
  double awayAbove;  // ms
  double share;
};
constexpr OfferRow kOffer[] = {
    {3000000, 1},   {2700000, 0.9}, {2400000, 0.8}, {2100000, 0.7}, {1800000, 0.6}, {1500000, 0.5},
    {1200000, 0.4}, {900000, 0.3},  {600000, 0.2},  {300000, 0.1},  {150000, 0.05},
};

void drawOfferBar(const GameRoot& g, Clip& popup) {
  if (Clip* bar = popup.child("bar_h").get()) bar->width = g.nhp_h / g.mhp_h * g.bar_size_h;
}

void collect(Clip& button) {
  GameRoot* g = clips::gameOf(button);
  Clip* popup = button.parent();
  if (!g || !popup) return;
  g->setHph();
  drawOfferBar(*g, *popup);
  g->seHph();
  popup->child("i_h").gotoAndPlay("st");
  popup->play();
}

}  // namespace

// With the wall clock set back, the game's own now is the latest reading
// plus the time played since: a stretch played then is counted once, by the
// clock on screen, and not again as time away once the clock is put right.
GameRoot::ClockReading GameRoot::readClock() {
  const platform::Clock& clock = services().clock;
  const double now = clock.nowMs();
  const double elapsed = clock.elapsedMs();
  const bool back = now < timeSeen;
  if (back) {
    const double played = elapsed - elapsedSeen;
    if (played > 0 && std::isfinite(played)) timeSeen += played;
  } else {
    timeSeen = now;
  }
  elapsedSeen = elapsed;
  return {now, back};
}

void GameRoot::appDeactivateHandler() {
  // With the clock set back the latest reading stands for the moment of
  // leaving, so a time away never reaches back over time already counted.
  readClock();
  HpDe = timeSeen;
  appOff = true;
  saveappOff();
  saveHpDe();
  // Leaving commits as this event ends, with whatever the start-up still holds.
  saveStore().endStartUp(*this);
  if (osAndroid) {
    stage().setFrameRate(0);
    bgmTime();
  }
}

void GameRoot::appActivateHandler() {
  if (!osAndroid) return;
  stage().setFrameRate(kAndroidFrameRate);
  if (switchGem) {
    // The store's own screen interrupted a gem-shop purchase: its waiting screen ends it.
    if (storeCeck < 4) stage_t.child("gemmask").gotoAndPlay("on");
    switchGem = false;
  }
  nowBgmVolumeSet();
  startTrack(bgmACTIVATE);  // also when the music had been stopped before leaving
  nowSeVolumeSet();
}

void GameRoot::appInvokeEventHandler() {
  const ClockReading r = readClock();
  HpAc = r.now;
  if (appOff) {
    // A clock set back measures from the latest reading: below zero, no offer.
    sthp = HpAc - (r.back ? timeSeen : HpDe);
    if (townHp) startHph();
  }
  if (isEf && fuelNow < fuelMax) startRefuel();
}

// A clock set back gives a negative time away, which no row exceeds.
void GameRoot::startHph() {
  if (!(appOff && nhp_h < mhp_h && sthp > supplyHp / 2.0)) return;
  for (const OfferRow& row : kOffer) {
    if (sthp > row.awayAbove) {
      hph = toInt(std::ceil(mhp_h * row.share));
      break;
    }
  }
  add_hph();
}

void GameRoot::add_hph() {
  platform::ClipRef popup = stage().spawn("a_hph", *this, start_point, 0);
  if (popup) popup->setName("a_hph");
}

void GameRoot::setHph() {
  nhp_h = nhp_h + hph;
  maxHp();
  hph = 0;
  savenhp_h();
}

void GameRoot::maxHp() {
  if (nhp_h > mhp_h) nhp_h = mhp_h;
}

void defineHpPopup(platform::Library& lib) {
  clips::definePicture(lib, "a_hph_bar", {Look::Shape::Bar, 0x40C060, 140, 8, ""});

  TimelineBuilder icon("a_hph_i_h");
  icon.frames(12).look({Look::Shape::Circle, 0xF0C080, 24, 24, ""});
  icon.frame(1, sc::stop());
  icon.segment("st", 2, 11).at(10, sc::stop());
  lib.define(icon.build());

  clips::definePicture(lib, "a_hph_btn", {Look::Shape::Rect, 0x3080D0, 90, 26, "Recover"});
  clips::definePicture(lib, "a_hph_dim", {Look::Shape::Rect, 0x000000, 480, 320, ""});
  clips::definePicture(lib, "a_hph_bg", clips::solid({Look::Shape::Rect, 0x20283a, 220, 140, "HP recovered"}));

  // Without a size of its own, the pop-up's cover spans the whole stage.
  TimelineBuilder popup("a_hph");
  popup.frames(69);
  popup.frame(1, [](Clip& self) {
    clips::coverScreen(self);
    if (GameRoot* g = clips::gameOf(self)) drawOfferBar(*g, self);
  });
  popup.frame(3, [](Clip& self) {
    self.stop();
    clips::arm(self.child("btn"), collect);
  });
  popup.frame(65, [](Clip& self) {
    GameRoot* g = clips::gameOf(self);
    if (!g) return;
    if (!g->townHp) {
      g->gotoAndPlay("town");  // the offer came up at start-up, before the town
    } else {
      g->setBar_h();
    }
  });
  popup.frame(69, clips::removeSelf());
  // A panel under the status window over the dimmed screen: its title, the
  // hero's face by the HP bar, then the button.
  popup.child("dim", "a_hph_dim", 1, 69, -240, 0);
  popup.child("bg", "a_hph_bg", 1, 69, -110, 44);
  popup.child("bar_h", "a_hph_bar", 1, 69, -66, 98);
  popup.child("i_h", "a_hph_i_h", 1, 69, -100, 90);
  popup.child("btn", "a_hph_btn", 1, 69, -45, 136);
  lib.define(popup.build());
}

}  // namespace zuvo
