// The three defeat steps every enemy and boss timeline runs after a defeat.
#include "core/game_root.h"

namespace zuvo {

void GameRoot::dE1() {
  down_e_Num();
  noE();
  countGemGm();
}

void GameRoot::dE2() {
  setItemP();
  countCarReNum();
  saved_p();
  saveu_p();
}

void GameRoot::dE3() {
  twP = addWrap(twP, 1);
  savetwP();
  dogP = addWrap(dogP, 1);
  savedogP();
  foodCt();
}

}  // namespace zuvo
