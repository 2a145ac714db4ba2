// Combo coins: the deeper combo steps pay a share of the opponent's coins at once.
#include "battle/popups.h"

namespace zuvo {

namespace {

void payStep(GameRoot& g, void (GameRoot::*banner)(), std::uint32_t bonus, void (GameRoot::*sound)()) {
  (g.*banner)();
  g.nowbash = bonus;
  (g.*sound)();
  g.add_nc();
}

}  // namespace

void GameRoot::cob5() { payStep(*this, &GameRoot::add_gb5, bash5, &GameRoot::secc5); }
void GameRoot::cob6() { payStep(*this, &GameRoot::add_gb6, bash6, &GameRoot::secc6); }
void GameRoot::cob7() { payStep(*this, &GameRoot::add_gb7, bash7, &GameRoot::secc7); }
void GameRoot::cob8() { payStep(*this, &GameRoot::add_gb8, bash8, &GameRoot::secc8); }
void GameRoot::cob9() { payStep(*this, &GameRoot::add_gb9, bash9, &GameRoot::secc9); }
void GameRoot::cob10() { payStep(*this, &GameRoot::add_gb10, bash10, &GameRoot::secc10); }

void GameRoot::bash_p() {
  coin = addWrap(coin, static_cast<std::int32_t>(nowbash));
  // Shown and saved at once: coins on show must survive the app being closed.
  setCion();
  boundCoin();
  coinNum = Untyped(battle::numberString(nowbash));
}

}  // namespace zuvo
