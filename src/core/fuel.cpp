// The fuel tank: trips into fights spend a unit, the one-second clock and
// the catch-ups from timeLf bring units back, and the meter shows it all.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_root.h"
#include "core/save_store.h"
#include "platform/stage.h"

namespace zuvo {

namespace {

platform::ClipRef panel(const GameRoot& g) { return g.fmc.child("fmc"); }

std::string twoDigits(double v) {
  const std::int32_t n = toInt(v);
  std::string s = std::to_string(n);
  return n < 10 ? "0" + s : s;
}

void writeCountdown(GameRoot& g, const std::string& text) {
  if (platform::Clip* ft = g.fmc.find("fmc.ft").get()) ft->text("t").text = text;
}

// Steps 2 to 4 of every trip: only a trip from a full tank starts the count.
void spendOne(GameRoot& g) {
  if (g.fuelNow == GameRoot::fuelMax) g.getTimeLastfuel();
  g.fuelNow = g.fuelNow - 1;
  g.fuelCap();
  g.savefuelNow();
  g.fuelDwon();
  g.fuelIcon();
}

void flyTo(GameRoot& g, const char* scene) {
  if (g.fuelNow > 0) {
    g.se_play_btnon();
    g.nowStage = g.stage_n;
    g.savenowStage();
    g.gotoAndPlay(scene);
    spendOne(g);
    g.stage_i.find("stage_i.heri").gotoAndStop("st" + std::to_string(g.nowStage));
  } else {
    g.add_fuel();
    g.se_play_nomoney();
  }
}

// Units owed for the time since timeLf. Whole steps move timeLf on by just
// those steps, so the part of a step already waited for is never lost. A
// clock set back credits nothing and keeps timeLf, so putting it right again
// brings only the time that really passed; the countdown shows one step.
void catchUp(GameRoot& g, bool onInvoke) {
  const GameRoot::ClockReading r = g.readClock();
  g.timeNow = r.now;
  g.timeDif = g.timeNow - (r.back ? g.timeSeen : g.timeLf);
  if (!std::isfinite(g.timeLf)) {
    // A stamp that is no moment at all: the count starts now.
    g.getTimeLastfuel();
    g.timeEx = GameRoot::supplyT;
    if (!onInvoke) g.timerOn();
  } else if (g.timeDif < 0) {
    g.timeEx = GameRoot::supplyT;
    if (!onInvoke) g.timerOn();
  } else if (g.timeDif > g.supplyMax) {
    panel(g).gotoAndStop("st");
    g.refuelAll();
    g.timerOff();
  } else if (g.timeDif > GameRoot::supplyT) {
    std::int32_t k = 1;
    double rest = g.timeDif - GameRoot::supplyT;
    for (int i = 0; i < 3 && rest > GameRoot::supplyT; ++i) {
      k = k + 1;
      rest = rest - GameRoot::supplyT;
    }
    g.fuelPanel1();
    g.fuelNow = std::min(g.fuelNow + k, GameRoot::fuelMax);
    g.timeEx = GameRoot::supplyT - rest;
    if (g.fuelNow < GameRoot::fuelMax) {
      g.timerOn();
    } else {
      panel(g).gotoAndStop("st");
      if (onInvoke) g.timerOff();
    }
    g.timeLf = g.timeLf + static_cast<double>(k) * GameRoot::supplyT;
    g.savetimeLf();
  } else {
    g.timeEx = GameRoot::supplyT - g.timeDif;
    if (!onInvoke) g.timerOn();
  }
  g.fuelCap();
  g.savefuelNow();
  g.fuelIcon();
}

// The panel for a meter that comes on screen; a full tank keeps its own.
void showPanel(GameRoot& g) {
  if (g.fuelNow == 0) {
    panel(g).gotoAndPlay("f_btn");
  } else if (g.fuelNow < GameRoot::fuelMax) {
    panel(g).gotoAndPlay("f_0");
  }
}

}  // namespace

// ---- Trips ------------------------------------------------------------------

void GameRoot::fuelMinusT() {
  if (fuelNow > 0) {
    nowStage = stageInRange(lastTaxiStage);
    heroOut();
    gotoAndPlay("go_b");
    stage_t.find("taxi.taxi").play();
    spendOne(*this);
  } else {
    add_fuel();
    se_play_nomoney();
  }
}

void GameRoot::fuelMinusM() { flyTo(*this, "go_i_b"); }

void GameRoot::fuelMinusBoss() { flyTo(*this, "go_boss"); }

// ---- The meter --------------------------------------------------------------

void GameRoot::fuelIn() {
  fmc.gotoAndPlay("f_in");
  showPanel(*this);
  fuelOpen();
}

void GameRoot::fuelSt() {
  fmc.gotoAndStop("st");
  showPanel(*this);
  fuelOpen();
}

void GameRoot::fuelOut() { fmc.gotoAndPlay("f_out"); }

void GameRoot::fuelPanel1() {
  if (fuelNow == 0) {
    panel(*this).gotoAndPlay("f_1");
  } else if (fuelNow == 4) {
    panel(*this).gotoAndPlay("f_full");
  }
}

void GameRoot::fuelIcon() { panel(*this).child("fmc").gotoAndPlay("s" + std::to_string(fuelNow)); }

void GameRoot::fuelDwon() { fmc.child("fdown").gotoAndPlay("s" + std::to_string(std::int64_t{fuelMax} - fuelNow)); }

// ---- Catch-ups ----------------------------------------------------------------

void GameRoot::fuelOpen() {
  if (fuelNow < fuelMax) {
    tClock();
    catchUp(*this, false);
  } else {
    fuelCap();
    savefuelNow();
    fuelIcon();
  }
}

void GameRoot::startRefuel() {
  timeAc = services().clock.nowMs();
  catchUp(*this, true);
}

// ---- The clock --------------------------------------------------------------------

void GameRoot::makeFuelTimer() {
  timer = services().timers.createRepeating(1000, [this] { startTimer(); });
}

void GameRoot::timerOn() {
  if (isEf || !timer) return;
  timer->start();
  isEf = true;
  tClock();
}

void GameRoot::timerOff() {
  if (!isEf) return;
  if (timer) timer->stop();
  isEf = false;
}

void GameRoot::startTimer() {
  timeEx = timeEx - 1000;
  tClock();
  if (timeEx < 1000) fuelPlus();
  if (fuelNow == fuelMax) {
    timeEx = 0;
    timerOff();
    writeCountdown(*this, "");
  }
}

// mm:ss of timeEx; hours drop out. A countdown that ran below zero, was
// never set or is no finite time at all reads 00:00.
void GameRoot::tClock() {
  time = timeEx >= 0 && std::isfinite(timeEx) ? timeEx : 0;
  double ms = std::fmod(time, 1000);
  time = (time - ms) / 1000;
  double seconds = std::fmod(time, 60);
  double minutes = std::fmod((time - seconds) / 60, 60);
  writeCountdown(*this, twoDigits(minutes) + ":" + twoDigits(seconds));
}

void GameRoot::fuelPlus() {
  fuelPanel1();
  fuelNow = addWrap(fuelNow, 1);
  fuelCap();
  savefuelNow();
  timeEx = supplyT;
  fuelIcon();
  if (readClock().back && std::isfinite(timeLf)) {
    // The clock counted this step itself while the wall clock stands set
    // back: the step is taken from timeLf, so a catch-up once the clock is
    // put right counts only what is left.
    timeLf = timeLf + supplyT;
    timeSeen = std::max(timeSeen, timeLf);
    savetimeLf();
  } else {
    getTimeLastfuel();
  }
}

// ---- The tank -----------------------------------------------------------------------

void GameRoot::refuelAll() {
  fuelNow = fuelMax;
  savefuelNow();
}

void GameRoot::fuelCap() { fuelNow = std::clamp(fuelNow, 0, fuelMax); }

// Never before the latest reading: a trip from a full tank with the clock set
// back starts the count no earlier than the game has already seen.
void GameRoot::getTimeLastfuel() {
  readClock();
  timeLf = timeSeen;
  savetimeLf();
}

// A full tank is not sold again: the clock or a catch-up may have filled it
// while the pop-up stood open. The gems and the tank reach the device in one
// flush, so a cut-off run never keeps the fuel without its price.
void GameRoot::fuelGem() {
  if (fuelNow >= fuelMax) return;
  SaveStore::OneFlush together(saveStore(), *this);
  jem = subWrap(jem, fuelPrice);
  refuelAll();
  panel(*this).gotoAndPlay("f_gem");
  fuelIcon();
  setJem();
  boundJem();
  saveJem();
}

void GameRoot::add_fuel() {
  se_k();
  platform::ClipRef pop = stage().spawn("refl", *this, start_point, 0);
  if (platform::Clip* c = pop.get()) c->setName("refl");
}

}  // namespace zuvo
