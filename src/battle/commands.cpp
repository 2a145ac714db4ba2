// Command detection: every tap is a letter; four letters that spell a learned
// first-tier command play its skill, and each further press of the same side
// that spells the next tier of that command plays the next one.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/checked.h"
#include "core/game_root.h"
#include "skills/command_skills.h"

namespace zuvo {

namespace {

using Routine = void (GameRoot::*)();
using G = GameRoot;

using skills::Words;

struct Side {
  const char* letter;
  Words words;
  TextList GameRoot::*learned;
  std::string GameRoot::*next;
  const char* skill;  // the hero's skill labels, followed by the word's index
  std::array<Routine, 4> ability;  // by family
};

constexpr Side kPunch{"p",
                      skills::kPunchWords,
                      &G::skU,
                      &G::atk_p,
                      "spU",
                      {&G::abAtk1, &G::abAtk2, &G::abAtk3, &G::abAtk4}};
constexpr Side kKick{"k",
                     skills::kKickWords,
                     &G::skD,
                     &G::atk_k,
                     "spD",
                     {&G::abAtk5, &G::abAtk6, &G::abAtk7, &G::abAtk8}};

// Stages 2 to 4: the command so far, the step to the next stage, and the
// buffer that step fills for it (none after the last tier).
struct Extension {
  double GameRoot::*flag;
  std::string GameRoot::*buffer;
  Routine advance;
  std::string GameRoot::*nextBuffer;
};

constexpr Extension kExtensions[] = {
    {&G::ctSp2, &G::cdN2, &G::setctSp2, &G::cdN3},
    {&G::ctSp3, &G::cdN3, &G::setctSp3, &G::cdN4},
    {&G::ctSp4, &G::cdN4, &G::setctSp4, nullptr},
};

bool learned(const GameRoot& g, const Side& s, std::size_t i) {
  return at(g.*s.learned, i, std::string()) == s.words[i];
}

// Characters from `from` up to `to`, each bound kept inside the text, so a
// count that ran ahead of the letters reads what is there.
std::string_view letters(const std::string& text, double from, double to) {
  auto bound = [&](double v) {
    if (!(v > 0)) return std::size_t{0};
    return v >= static_cast<double>(text.size()) ? text.size() : static_cast<std::size_t>(v);
  };
  std::size_t a = bound(from), b = bound(to);
  if (a > b) std::swap(a, b);
  return std::string_view(text).substr(a, b - a);
}

void play(GameRoot& g, const Side& s, std::size_t i) { g.*s.next = s.skill + std::to_string(i); }

void firstTier(GameRoot& g, const Side& s) {
  if (!(g.ctA > 3)) return;
  const std::string_view last = letters(g.cdN, g.ctA - 4, g.ctA);
  for (std::size_t i = 0; i < 4; ++i) {
    if (last != s.words[i] || !learned(g, s, i)) continue;
    play(g, s, i);
    g.setctSp1();
    g.cdN2 = s.words[i];
    g.cdN = "";
    return;
  }
}

void nextTier(GameRoot& g, const Side& s, const Extension& e, std::size_t tier) {
  std::string& sofar = g.*e.buffer;
  sofar += s.letter;
  for (std::size_t family = 0; family < 4; ++family) {
    const std::size_t i = 4 * (tier - 1) + family;
    if (sofar != s.words[i]) continue;
    if (!learned(g, s, i)) return;
    (g.*s.ability[family])();
    play(g, s, i);
    (g.*e.advance)();
    if (e.nextBuffer) g.*e.nextBuffer = s.words[i];
    return;
  }
  g.reA();
}

void check(GameRoot& g, const Side& s) {
  g.ctA += 1;
  g.cdN += s.letter;
  if (g.ctSp1 == 1) {
    firstTier(g, s);
    return;
  }
  for (std::size_t k = 0; k < std::size(kExtensions); ++k) {
    if (g.*kExtensions[k].flag == 1) {
      nextTier(g, s, kExtensions[k], k + 2);
      return;
    }
  }
}

}  // namespace

void GameRoot::sPC() { check(*this, kPunch); }
void GameRoot::sKC() { check(*this, kKick); }

void GameRoot::setctSp1() {
  ctSp1 = 0;
  ctSp2 = 1;
}
void GameRoot::setctSp2() {
  ctSp2 = 0;
  ctSp3 = 1;
}
void GameRoot::setctSp3() {
  ctSp3 = 0;
  ctSp4 = 1;
}
void GameRoot::setctSp4() {
  ctSp4 = 0;
  ctSp1 = 1;
  cdN = "";
}
void GameRoot::reSetCtSp() {
  ctSp1 = 1;
  ctSp2 = ctSp3 = ctSp4 = 0;
}

}  // namespace zuvo
