// The look of the fight's read-outs and buttons: bevelled buttons, the guard's
// cue for a counter, the chance buttons, the gauges, the stamina pips, the HP
// bars, the damage sparks and digits, and the battle's backdrop.
#pragma once

#include "look/painters.h"

namespace zuvo::look {

Painted paintButton(const Paint& at);
Painted paintGuardButton(const Paint& at);
Painted paintChanceButton(const Paint& at);
Painted paintMenuFace(const Paint& at);
Painted paintScouterButton(const Paint& at);
Painted paintDigit(const Paint& at);
Painted paintDamage(const Paint& at);
Painted paintCoinPop(const Paint& at);
Painted paintGauge(const Paint& at);
Painted paintGaugeIcon(const Paint& at);
Painted paintStamina(const Paint& at);
Painted paintHpBar(const Paint& at);
Painted paintBattleBackdrop(const Paint& at);
Painted paintNothing(const Paint& at);
Painted paintBanner(const Paint& at);
Painted paintFeverZone(const Paint& at);
Painted paintBurst(const Paint& at);
Painted paintStatusIcon(const Paint& at);
// A status count, red and shaking while its shortage is said.
Painted paintStatusCount(const Paint& at);
Painted paintHeroFace(const Paint& at);
// The food shop's mark beside the hero's face: a meal taken, a level gained.
Painted paintMealMark(const Paint& at);
Painted paintProgressHero(const Paint& at);
Painted paintProgressIcon(const Paint& at);
Painted paintCommandStroke(const Paint& at);
Painted paintSkillTier(const Paint& at);
Painted paintSmashCar(const Paint& at);
// The car after a smash: the same car dented, its glass broken, smoking.
Painted paintSmashWreck(const Paint& at);
// A strike's burst over a zone of the car.
Painted paintSmashBurst(const Paint& at);
// A material pick-up rising from the car.
Painted paintPickUp(const Paint& at);
// The materials a smash won, each named in its colour.
Painted paintHaul(const Paint& at);
// The factory's top-three board under its title.
Painted paintSmashBoard(const Paint& at);
Painted paintCoin(const Paint& at);
// A gold coin of radius r, centred on (cx, cy).
void coin(Canvas& c, const Paint& at, double cx, double cy, double r);
Painted paintTitle(const Paint& at);
// A plate in the look's colour with its caption: a notice of what happened.
Painted paintNotice(const Paint& at);
Painted paintFuelGauge(const Paint& at);
// The stage's progress bar; on a replay it names its two counts.
Painted paintProgressBar(const Paint& at);
Painted paintFuelPanel(const Paint& at);
Painted paintFuelSpent(const Paint& at);

// Frames until the opponent's next blow of a height ('p' high, 'k' low), or
// -1 when no such blow is coming in its current move.
int framesToBlow(const Clip& opponent, char height);

}  // namespace zuvo::look
