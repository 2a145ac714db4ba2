// The no-argument GameRoot routines defined in core/fuel.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_FUEL(R, LATER)                                                                    \
  /* Trips into a fight: each spends a unit, or opens the refuel pop-up. */                             \
  R(fuelMinusT) R(fuelMinusM) R(fuelMinusBoss)                                                          \
  /* The meter: slide in, show at rest, slide out; each opening catches up. */                          \
  R(fuelIn) R(fuelSt) R(fuelOut) R(fuelOpen)                                                            \
  R(startRefuel) /* the catch-up of an invoke while the clock runs */                                   \
  /* Start-up frame 2 makes the clock's timer with this; it is not started. */                          \
  R(makeFuelTimer) R(startTimer) R(timerOn) R(timerOff) R(tClock) R(fuelPlus) R(refuelAll) R(fuelCap)   \
  R(fuelIcon) R(fuelDwon) R(fuelPanel1) R(getTimeLastfuel) R(fuelGem) R(add_fuel)
// clang-format on
