// The owned and learned command tables, their rebuild, and the purchases.
#include "skills/command_skills.h"

#include <cstddef>
#include <string>

#include "core/checked.h"
#include "core/clip_script.h"
#include "platform/numbers.h"

namespace zuvo::skills {

bool owned(const GameRoot& g, Side s, int index) { return at(g.*tablesOf(s).owned, index, 0) == 1; }

bool learned(const GameRoot& g, Side s, int index) {
  const SideTables& t = tablesOf(s);
  return inside(t.words.size(), index) &&
         at(g.*t.learned, index, std::string()) == t.words[static_cast<std::size_t>(index)];
}

const SoldCommand* soldCommand(Side s, int index) {
  for (const SoldCommand& c : kSoldCommands) {
    if (c.side == s && c.index == index) return &c;
  }
  return nullptr;
}

void playHolder(platform::Clip& button) {
  if (platform::Clip* holder = button.parent()) holder->play();
}

void restRolled(platform::Clip& scroll, bool isOwned, std::int64_t price) {
  if (isOwned) {
    scroll.gotoAndStop("have");
    return;
  }
  scroll.stop();
  platform::TextField& tag = scroll.child("mg")->text("price");
  tag.text = std::to_string(price);
  tag.color = 0x302010;
  clips::arm(scroll.child("btn1"), &playHolder);
}

void buyOrShort(GameRoot& g, platform::Clip& scroll, bool enough, void (GameRoot::*buy)(),
                void (GameRoot::*shortage)()) {
  if (enough) {
    (g.*buy)();
    scroll.gotoAndPlay("buy");
  } else {
    (g.*shortage)();
  }
}

namespace {

void own(GameRoot& g, Side s, int index) {
  const SideTables& t = tablesOf(s);
  setAt(g.*t.owned, index, 1);
  (g.*t.save)();
  g.skillOn();
}

void buy(GameRoot& g, Side s, int index) {
  // The scroll of an owned command is never offered; a second call takes
  // nothing and saves nothing.
  if (owned(g, s, index)) return;
  const SoldCommand* c = soldCommand(s, index);
  if (!c) return;
  own(g, s, index);
  g.coin = toInt(static_cast<double>(g.coin) - c->price);
  g.setCion();
  g.boundCoin();
  g.stage_t.child("noweat").gotoAndStop("on");
}

// Only ever sets: a learned entry or a special-move flag is never taken back.
void learn(GameRoot& g, Side s) {
  const SideTables& t = tablesOf(s);
  TextList& table = g.*t.learned;
  if (table.size() < t.words.size()) table.resize(t.words.size());
  for (std::size_t i = 0; i < t.words.size(); ++i) {
    if (owned(g, s, static_cast<int>(i))) table[i] = std::string(t.words[i]);
  }
}

bool anyOwned(const IntList& flags) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (at(flags, i, 0) == 1) return true;
  }
  return false;
}

}  // namespace

}  // namespace zuvo::skills

namespace zuvo {

using skills::Side;

void GameRoot::skillOn() {
  skills::learn(*this, Side::Punch);
  skills::learn(*this, Side::Kick);
  if (skills::anyOwned(allSPp)) spPoss = true;
  if (skills::anyOwned(allSPk)) skPoss = true;
}

// Given with the dojo: learned at once, nothing paid and nothing blocked.
void GameRoot::buy_skillP_0() { skills::own(*this, Side::Punch, 0); }

// ---- The paid scrolls: side and index, the price comes from the table ----
#define ZUVO_BUY_P(i) \
  void GameRoot::buy_skillP_##i() { skills::buy(*this, Side::Punch, i); }
#define ZUVO_BUY_K(i) \
  void GameRoot::buy_skillK_##i() { skills::buy(*this, Side::Kick, i); }
ZUVO_BUY_P(1) ZUVO_BUY_P(2) ZUVO_BUY_P(3) ZUVO_BUY_P(4) ZUVO_BUY_P(5) ZUVO_BUY_P(6) ZUVO_BUY_P(7) ZUVO_BUY_P(8)
ZUVO_BUY_P(9) ZUVO_BUY_P(10) ZUVO_BUY_P(11) ZUVO_BUY_P(12) ZUVO_BUY_P(13) ZUVO_BUY_P(14) ZUVO_BUY_P(15)
ZUVO_BUY_K(0) ZUVO_BUY_K(1) ZUVO_BUY_K(2) ZUVO_BUY_K(3) ZUVO_BUY_K(4) ZUVO_BUY_K(5) ZUVO_BUY_K(6) ZUVO_BUY_K(7)
ZUVO_BUY_K(8) ZUVO_BUY_K(9) ZUVO_BUY_K(10) ZUVO_BUY_K(11) ZUVO_BUY_K(12) ZUVO_BUY_K(13) ZUVO_BUY_K(14) ZUVO_BUY_K(15)
#undef ZUVO_BUY_P
#undef ZUVO_BUY_K

}  // namespace zuvo
