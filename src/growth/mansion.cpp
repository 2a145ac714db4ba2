// Buying and choosing the mansion's characters. A purchase marks the room,
// makes the character the hero's, re-derives the bonuses, lights its room,
// plays its bubble's sale, takes the gems and raises its bonus total, in that
// order: the saves follow it (rooms, character, bonuses, gems).
#include "growth/mansion.h"

#include <cstdint>
#include <string>

#include "core/checked.h"
#include "platform/numbers.h"

namespace zuvo {

namespace growth {

std::string characterBonusText(const GameRoot& g, int number, double bonus) {
  if (number == kCarCharacter) return "+" + std::to_string(toInt(bonus / g.CARMAX * 100)) + "%";
  return "+" + formatNumber(bonus / 10) + "%";
}

platform::ClipRef mansionClip(const GameRoot& g, const std::string& name) { return g.stage_t.find("shop." + name); }

}  // namespace growth

namespace {

void buy(GameRoot& g, const growth::Character& c) {
  // An owned character is chosen, not bought again.
  if (at(g.roomArr, c.number, 0) == 1) return;
  if (std::int64_t{g.jem} < std::int64_t{c.price}) {
    g.noJem();
    return;
  }
  setAt(g.roomArr, c.number, 1);
  g.saveroomArr();
  g.charaNum = c.number;
  g.charaSet();
  g.charaSwitch();
  const std::string k = std::to_string(c.number);
  growth::mansionClip(g, "room" + k).gotoAndStop("on");
  growth::mansionClip(g, "f" + k).gotoAndPlay("buy");
  g.jem = subWrap(g.jem, toInt(c.price));
  g.setJem();
  g.boundJem();
  g.se_play_register();
  (g.*c.total)();
}

}  // namespace

void GameRoot::charaBuy1() { buy(*this, growth::kCharacters[0]); }
void GameRoot::charaBuy2() { buy(*this, growth::kCharacters[1]); }
void GameRoot::charaBuy3() { buy(*this, growth::kCharacters[2]); }
void GameRoot::charaBuy4() { buy(*this, growth::kCharacters[3]); }
void GameRoot::charaBuy5() { buy(*this, growth::kCharacters[4]); }
void GameRoot::charaBuy6() { buy(*this, growth::kCharacters[5]); }

void GameRoot::charaSet() {
  if (charaNum >= 0 && charaNum <= static_cast<std::int32_t>(growth::kCharacters.size())) {
    growth::mansionClip(*this, "chara").gotoAndStop("st" + std::to_string(charaNum));
  }
  savecharaNum();
}

void GameRoot::mansionCheck() {
  for (const growth::Character& c : growth::kCharacters) {
    if (mansionNum == c.number) growth::mansionClip(*this, "f" + std::to_string(c.number)).gotoAndPlay("end");
  }
}

}  // namespace zuvo
