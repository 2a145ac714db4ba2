// The no-argument GameRoot routines defined in core/save_store.cpp.
#pragma once

// The routines that write one saved key each, then flush; the key table of
// core/save_store.cpp names the key and the value each writes.
// clang-format off
#define ZUVO_SAVE_KEY_ROUTINES(X)                                                                            \
  X(saveappOff) X(saveHpDe) X(savefuelNow) X(savetimeLf) X(savetimeSeen) X(saveTutorial) X(saveCoin)         \
  X(saveJem) X(savePcar) X(savePtaxi) X(savef_shopL) X(saved_shopL) X(savel_shopL) X(savej_shopL)            \
  X(saveh_shopL)                                                                                             \
  X(savem_shopL) X(savemt1) X(savemt2) X(savemt3) X(savenowStage) X(savemaxStage) X(savenowItem)             \
  X(savegyNum) X(savegy2Num) X(savecritical) X(saveitemOn) X(saveitemDvd) X(savestamina) X(saverobotLv)      \
  X(saverobothaveTrue) X(saverobothaveFalse) X(savespPoss) X(saveskPoss) X(savedogP) X(savefood_p)           \
  X(savecharaNum) X(saveCheckReCarFast) X(saveu_p) X(saved_p) X(savecarReNum) X(saveabP) X(saveitemExp)      \
  X(saveitemArr) X(saveitemP) X(saveitemLv) X(saveBtnBt) X(savelaboProduct) X(saveabLv) X(saveabUp)          \
  X(savemapLv) X(savedApp) X(savefStamina) X(savesdr) X(saveroomArr) X(savecR) X(saveallP) X(saveallK)       \
  X(saveallSPp) X(saveallSPk) X(saveh_level) X(savecarLv) X(savetwP) X(savekakin) X(saveCheckReCar)          \
  X(savefdCt) X(savenowSe) X(savenowBgm) X(savenhp_h) X(savecharaP)

#define ZUVO_ROUTINES_SAVE_STORE(R, LATER)                                                                   \
  /* One store reference stands for the per-key handles: every flush writes every key. */                    \
  ZUVO_SAVE_KEY_ROUTINES(R) R(saveMt)                                                                        \
  /* Start-up loads, one per start-up frame that reads the store. */                                         \
  R(loadLifecycleKeys) /* frame 2 */ R(loadSavedFields) /* frame 7, ends with fixFinalBossStage */           \
  R(loadHeroHp) /* frame 8, after the hero's stats: defaults to mhp_h */                                     \
  R(loadCharaP) /* frame 28, before charaSwitch */ R(fixFinalBossStage)                                      \
  /* Puts the live shared lists into the store; every flush does this first. */                              \
  R(syncSharedLists)
// clang-format on
