// Damage to the opponent: the table built once per opponent set-up, the hits
// that take from it, and the fight's two random draws.
#include <cmath>
#include <cstddef>

#include "battle/popups.h"
#include "core/checked.h"

namespace zuvo {

namespace {

using Field = std::int32_t GameRoot::*;

// Upper limit for eD, the special slots and the basic chains. The criticals, the move bonuses and
// eDmgNb are not held to it.
constexpr std::int32_t kCap = static_cast<std::int32_t>(GameRoot::dgx);

// tDmg entries 1 to 11; entry 12 is the counter throw's.
constexpr double kMoveFactors[] = {GameRoot::td1, GameRoot::td2, GameRoot::td3, GameRoot::td4,
                                   GameRoot::td5, GameRoot::td6, GameRoot::td7, GameRoot::td8,
                                   GameRoot::td9, GameRoot::td10, GameRoot::td11};
constexpr std::size_t kCounterEntry = 12;

constexpr Field kPunchChain[] = {&GameRoot::ednp1, &GameRoot::ednp2, &GameRoot::ednp3,
                                 &GameRoot::ednp4, &GameRoot::ednp5, &GameRoot::ednp6};
constexpr Field kKickChain[] = {&GameRoot::ednk1, &GameRoot::ednk2, &GameRoot::ednk3,
                                &GameRoot::ednk4, &GameRoot::ednk5, &GameRoot::ednk6};
// The power of the family that owns special slot i.
constexpr Field kPowers[] = {&GameRoot::ap0, &GameRoot::ap1, &GameRoot::ap2, &GameRoot::ap3,
                             &GameRoot::ap4, &GameRoot::ap5, &GameRoot::ap6, &GameRoot::ap7};
// Layout of spDmg: slots 0 to 7 hold the specials, punch families first and then kick, and slots 8
// and 9 the chart values from which the basic punch and kick are formed.
constexpr std::size_t kSpecialSlots = 8, kBasicPunchSlot = 8, kBasicKickSlot = 9;

// A slot the list does not hold deals nothing.
double entry(const IntList& list, std::size_t i) { return at(list, i, 0); }

std::int32_t capped(std::int32_t v) { return v > kCap ? kCap : v; }

// The basic hit of one side from its chart value, its multiples and its critical.
void basicHits(GameRoot& g, double slotValue, const Field (&chain)[6], std::int32_t& criticalHit) {
  // Rounded up before it is multiplied, so the chain is made of exact multiples: a chart value of
  // 12 gives 9.6, hence 10, and the chain runs 10, 20, 30 up to 60.
  const std::int32_t one = toInt(std::ceil(slotValue * 0.8));
  for (std::size_t k = 0; k < 6; ++k) g.*chain[k] = toInt(static_cast<double>(k + 1) * one);
  criticalHit = toInt(static_cast<double>(one) * GameRoot::db5);
}

// HP is not stopped at 0 here, so code that reads nhp_e must allow for negative values.
void takeOff(GameRoot& g, double amount) {
  g.nhp_e = toInt(static_cast<double>(g.nhp_e) - amount);
  g.setBar_e();
}

void basicHit(GameRoot& g, std::int32_t criticalHit, std::int32_t normalHit) {
  // Each basic hit needs its own draw before the test. The scale is thousandths: with critical at
  // 50 a draw of 49 is critical and one of 50 is not.
  g.rNum();
  if (g.r_num < g.critical) {
    g.dmg_e = criticalHit;
    g.add_critical();
    g.se_play_counter();
  } else {
    g.dmg_e = normalHit;
    g.add_d_e();
  }
  // The move bonus counts only towards the HP taken; dmg_e keeps the hit without it. A hit of 40
  // with a bonus of 5 takes 45 and leaves dmg_e at 40.
  takeOff(g, static_cast<double>(g.dmg_e) + g.tmD);
}

// Later chain steps draw no critical and ignore the move bonus.
void chainHit(GameRoot& g, std::int32_t amount) {
  g.dmg_e = amount;
  g.addd();
  takeOff(g, g.dmg_e);
}

void specialHit(GameRoot& g, std::size_t slot, void (GameRoot::*popup)()) {
  g.rd();
  // Uses the fresh r_d from the line before and leaves dmg_e untouched, unlike the other hits.
  takeOff(g, entry(g.spDmg, slot) + g.r_d);
  (g.*popup)();
}

// The bonus stays in tmD for the basic hits that follow. setTmD never fills entry 0, so tmD0 reads
// 0 from a newly sized list.
void setMoveBonus(GameRoot& g, std::size_t index) { g.tmD = toInt(entry(g.tDmg, index)); }

}  // namespace

// The order matters: eD comes first because setTmD works from it, and dmg_e must equal eD when
// setDmgSML runs, since that reads dmg_e. The spDmg slots have to be filled before basicHits reads
// them.
void GameRoot::dmgE() {
  const double base = static_cast<double>(at_h) + atPlus - df_e;
  // Defence can never bring the base below 1: attack 30 plus 5 against defence 50 gives -15, which
  // becomes 1.
  eD = base < 1 ? 1 : base > kCap ? kCap : toInt(base);
  setTmD();
  dmg_e = eD;
  setAbAll();
  setDmgSML();
  setSc();
  basicHits(*this, entry(spDmg, kBasicPunchSlot), kPunchChain, cdmgp);
  basicHits(*this, entry(spDmg, kBasicKickSlot), kKickChain, cdmgk);
  // A thirtieth of the opponent's full HP, rounded up, which dmgb deals: 100 HP gives 4.
  eDmgNb = toInt(std::ceil(static_cast<double>(mhp_e) / 30));
  for (std::size_t i = 0; i < kSpecialSlots; ++i) {
    const double bonus = std::ceil(abd * (this->*kPowers[i]));
    // Added on top of what the slot holds, so the slots need fresh values on every run or the
    // bonus would pile up.
    setAt(spDmg, i, toInt(entry(spDmg, i) + bonus));
  }
  // The criticals were formed from the uncapped basic hits and keep their values.
  for (std::size_t i = 0; i < kSpecialSlots; ++i) {
    if (inside(spDmg.size(), i)) spDmg[i] = capped(spDmg[i]);
  }
  for (Field f : kPunchChain) this->*f = capped(this->*f);
  for (Field f : kKickChain) this->*f = capped(this->*f);
}

void GameRoot::setTmD() {
  // Makes room for the counter entry, so the plain indexing below stays inside the list.
  if (tDmg.size() <= kCounterEntry) tDmg.resize(14, 0);
  for (std::size_t k = 1; k <= std::size(kMoveFactors); ++k) tDmg[k] = toInt(std::ceil(eD * kMoveFactors[k - 1]));
  tDmg[kCounterEntry] = toInt(std::ceil(eD * tdc));
}

void GameRoot::setDmgSML() {
  double* const levels[] = {&dg1, &dg2, &dg3, &dg4, &dg5, &dg6};
  const double factors[] = {gg1, gg2, gg3, gg4, gg5, gg6};
  for (std::size_t i = 0; i < 6; ++i) {
    const double v = std::ceil(dmg_e * factors[i]);
    *levels[i] = v < 1 ? 1 : v;
  }
}

#define ZUVO_MOVE_BONUS(k) \
  void GameRoot::tmD##k() { setMoveBonus(*this, k); }
ZUVO_MOVE_BONUS(0) ZUVO_MOVE_BONUS(1) ZUVO_MOVE_BONUS(2) ZUVO_MOVE_BONUS(3) ZUVO_MOVE_BONUS(4) ZUVO_MOVE_BONUS(5)
ZUVO_MOVE_BONUS(6) ZUVO_MOVE_BONUS(7) ZUVO_MOVE_BONUS(8) ZUVO_MOVE_BONUS(9) ZUVO_MOVE_BONUS(10) ZUVO_MOVE_BONUS(11)
#undef ZUVO_MOVE_BONUS
void GameRoot::tmDc() { setMoveBonus(*this, kCounterEntry); }

void GameRoot::dgp() { basicHit(*this, cdmgp, ednp1); }
void GameRoot::dgk() { basicHit(*this, cdmgk, ednk1); }

#define ZUVO_CHAIN_HITS(n)                                  \
  void GameRoot::dmgp##n() { chainHit(*this, ednp##n); } \
  void GameRoot::dmgk##n() { chainHit(*this, ednk##n); }
ZUVO_CHAIN_HITS(1) ZUVO_CHAIN_HITS(2) ZUVO_CHAIN_HITS(3) ZUVO_CHAIN_HITS(4) ZUVO_CHAIN_HITS(5) ZUVO_CHAIN_HITS(6)
#undef ZUVO_CHAIN_HITS
void GameRoot::dmgb() { chainHit(*this, eDmgNb); }

// Punch family k deals slot k - 1, kick family k slot k + 3.
#define ZUVO_SPECIAL_HITS(k)                                                                      \
  void GameRoot::dmg_sp##k##_e_hp() { specialHit(*this, (k) - 1, &GameRoot::add_spp##k##_d_e); } \
  void GameRoot::dmg_sk##k##_e_hp() { specialHit(*this, (k) + 3, &GameRoot::add_spk##k##_d_e); }
ZUVO_SPECIAL_HITS(1) ZUVO_SPECIAL_HITS(2) ZUVO_SPECIAL_HITS(3) ZUVO_SPECIAL_HITS(4)
#undef ZUVO_SPECIAL_HITS

void GameRoot::rNum() { r_num = toInt(services().random.next() * 1000); }

// Gives 0 or 1, the small spread of a special: a draw of 0.3 adds nothing, 0.7 adds one.
void GameRoot::rd() { r_d = toInt(std::floor(services().random.next() * 2)); }

}  // namespace zuvo
