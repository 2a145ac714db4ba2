// The no-argument GameRoot routines defined in growth/home_screen.cpp: the
// item screen at home and the ability-bonus panel.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_HOME(R, LATER)                                                            \
  R(itemAtk) R(itemDfe) R(itemBox) R(itemCar) R(itemCritical) R(itemGold) R(itemDizzy)           \
  R(itemFever) R(itemSp1) R(itemSk1) R(itemSp2) R(itemSk2) R(itemSp3) R(itemSk3) R(itemSp4)      \
  R(itemSk4) R(setItemBtn) R(setNowItem) R(Changei) R(setItemBar) R(setItemStar) R(setHomeCar)  \
  R(setHomeAbP)
// clang-format on
