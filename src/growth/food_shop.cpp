// The food shop's sales: twelve meals that heal and give experience, the
// level-ups that experience buys, and the ten stamina drinks.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/checked.h"
#include "growth/food_shop.h"

namespace zuvo {

namespace {

// "eat" here is the child clip inside the "hito" holder; the label "eat" on that clip's own
// timeline is a separate thing.
platform::ClipRef hero(const GameRoot& g) { return g.stage_t.find("shop.hito.eat"); }

// A gem meal rests sold out until its counter has come back to the restock mark.
bool soldOut(const GameRoot& g, const growth::Meal& m) {
  // Coin meals carry restock -1 and drop out before the index is used. A counter absent from fdCt
  // falls back to refoodP and so reads as restocked.
  return m.restock >= 0 && at(g.fdCt, m.restock, g.refoodP) < g.refoodP;
}

// Runs the whole sale but not the healing: the pop-up started through addEffect does that. Each
// refusal returns before anything is charged. number counts from 1 and must lie within kMeals,
// since the index is not checked.
void eatFood(GameRoot& g, int number) {
  const growth::Meal& m = growth::kMeals[number - 1];
  if (soldOut(g, m)) return;
  if (g.nhp_h >= g.mhp_h) {
    hero(g).gotoAndPlay("full3");
    return;
  }
  const std::int32_t price = at(g.*m.table, 2, 0);
  // A reference, so the one subtraction below charges the right purse. Meal 4 has restock 0 and
  // takes gems; meal 5 has -1 and takes coins.
  std::int32_t& purse = m.restock >= 0 ? g.jem : g.coin;
  if (purse < price) {
    if (m.restock >= 0) {
      g.noJem();
    } else {
      g.noMoney();
    }
    return;
  }
  g.stage_t.find("shop.r").gotoAndPlay("st");
  purse = subWrap(purse, price);
  if (m.restock >= 0) {
    g.setJem();
  } else {
    g.setCion();
  }
  g.animeEat();
  (g.*m.addEffect)();
  // The counter is reset first, so if the button is built again its frame 1 script finds the meal
  // sold out too.
  if (m.restock >= 0) {
    (g.*m.resetCounter)();
    // Goes straight to the sold-out frame, because the counter is tested only in the button's
    // frame 1 script. Meal 4 is the child "shop.f4".
    g.stage_t.find(std::string("shop.f") + std::to_string(number)).gotoAndStop(2);
  }
}

// The spawned clip calls the meal's apply routine on its first frame and levlUpAnime on frame 20,
// so the gain comes before its display.
void addFood(GameRoot& g, int number) {
  g.stage().spawn(growth::effectClass(number), g, 180, 70);
  g.se_play_register();
}

// Experience goes in before the heal, so the heal's percentage is taken from mhp_h as it stands
// after any level-up.
void applyFood(GameRoot& g, int number) {
  const IntList& table = g.*growth::kMeals[number - 1].table;
  g.food_p += at(table, 1, 0);
  g.expLevlUp();
  // In this order, in doubles: 115 x 0.01 x 20 lands just above 23 and heals 24.
  g.nhp_h += std::ceil(g.mhp_h * 0.01 * at(table, 0, 0));
  // expLevlUp stores food_p only when a level was bought; the saves here also cover a meal that
  // buys none.
  g.savenhp_h();
  g.savefood_p();
}

// The highest level whose maximum HP (24 + 2.6 x level) an int still holds.
constexpr std::int64_t kTopLevel = static_cast<std::int64_t>((INT32_MAX - GameRoot::f_hp) / GameRoot::rate_hp);

// The experience that n steps up from `level` pay: the thresholds
// fastex + nextex x (level + i) for i below n, summed.
long double costOfLevels(std::int64_t level, long double n) {
  constexpr long double a = GameRoot::fastex, b = GameRoot::nextex;
  return n * (a + b * static_cast<long double>(level)) + b * n * (n - 1) / 2;
}

// How many steps `exp` pays for from `level`, at most `most`; at least one
// step is paid for. The cost is a quadratic in the steps, so its root gives
// the count, set right by a step either way where rounding moved it.
std::int64_t levelsBought(std::int64_t level, long double exp, std::int64_t most) {
  if (most < 1) return 0;
  constexpr long double b = GameRoot::nextex;
  const long double B = GameRoot::fastex + b * static_cast<long double>(level) - b / 2;
  const long double root = (std::sqrt(std::max(B * B + 2 * b * exp, 0.0L)) - B) / b;
  std::int64_t n = root >= static_cast<long double>(most) ? most : std::max<std::int64_t>(1, static_cast<std::int64_t>(root));
  while (n > 1 && costOfLevels(level, n) > exp) --n;
  while (n < most && costOfLevels(level, n + 1) <= exp) ++n;
  return n;
}

void eatStamina(GameRoot& g, int number) {
  const std::size_t entry = static_cast<std::size_t>(number) - 1;
  // A bought drink is off sale for good, whatever reaches its button.
  if (at(g.fStamina, entry, 0) == 1) return;
  const double price = at(g.StaminaPr, entry, 0.0);
  if (g.coin < price) {
    g.noMoney();
    return;
  }
  setAt(g.fStamina, entry, 1);
  g.savefStamina();
  g.stage_t.find("shop.r").gotoAndPlay("st");
  g.coin = subWrap(g.coin, static_cast<std::int32_t>(price));
  g.setCion();
  g.add_stamina();
  g.animeStamina();
  // Starting on 3 skips the stop on frame 2; the sign plays to 15, which sends it back to rest on
  // 2 with the cover showing.
  g.stage_t.find("shop.fs").gotoAndPlay(3);
  g.se_play_register();
}

}  // namespace

// clang-format off
void GameRoot::eatFood1() { eatFood(*this, 1); }
void GameRoot::eatFood2() { eatFood(*this, 2); }
void GameRoot::eatFood3() { eatFood(*this, 3); }
void GameRoot::eatFood4() { eatFood(*this, 4); }
void GameRoot::eatFood5() { eatFood(*this, 5); }
void GameRoot::eatFood6() { eatFood(*this, 6); }
void GameRoot::eatFood7() { eatFood(*this, 7); }
void GameRoot::eatFood8() { eatFood(*this, 8); }
void GameRoot::eatFood9() { eatFood(*this, 9); }
void GameRoot::eatFood10() { eatFood(*this, 10); }
void GameRoot::eatFood11() { eatFood(*this, 11); }
void GameRoot::eatFood12() { eatFood(*this, 12); }

void GameRoot::add_food1() { addFood(*this, 1); }
void GameRoot::add_food2() { addFood(*this, 2); }
void GameRoot::add_food3() { addFood(*this, 3); }
void GameRoot::add_food4() { addFood(*this, 4); }
void GameRoot::add_food5() { addFood(*this, 5); }
void GameRoot::add_food6() { addFood(*this, 6); }
void GameRoot::add_food7() { addFood(*this, 7); }
void GameRoot::add_food8() { addFood(*this, 8); }
void GameRoot::add_food9() { addFood(*this, 9); }
void GameRoot::add_food10() { addFood(*this, 10); }
void GameRoot::add_food11() { addFood(*this, 11); }
void GameRoot::add_food12() { addFood(*this, 12); }

void GameRoot::eF1() { applyFood(*this, 1); }
void GameRoot::eF2() { applyFood(*this, 2); }
void GameRoot::eF3() { applyFood(*this, 3); }
void GameRoot::eF4() { applyFood(*this, 4); }
void GameRoot::eF5() { applyFood(*this, 5); }
void GameRoot::eF6() { applyFood(*this, 6); }
void GameRoot::eF7() { applyFood(*this, 7); }
void GameRoot::eF8() { applyFood(*this, 8); }
void GameRoot::eF9() { applyFood(*this, 9); }
void GameRoot::eF10() { applyFood(*this, 10); }
void GameRoot::eF11() { applyFood(*this, 11); }
void GameRoot::eF12() { applyFood(*this, 12); }

void GameRoot::eatStamina1() { eatStamina(*this, 1); }
void GameRoot::eatStamina2() { eatStamina(*this, 2); }
void GameRoot::eatStamina3() { eatStamina(*this, 3); }
void GameRoot::eatStamina4() { eatStamina(*this, 4); }
void GameRoot::eatStamina5() { eatStamina(*this, 5); }
void GameRoot::eatStamina6() { eatStamina(*this, 6); }
void GameRoot::eatStamina7() { eatStamina(*this, 7); }
void GameRoot::eatStamina8() { eatStamina(*this, 8); }
void GameRoot::eatStamina9() { eatStamina(*this, 9); }
void GameRoot::eatStamina10() { eatStamina(*this, 10); }
// clang-format on

void GameRoot::animeEat() {
  // Blocks further eating until the hero's clip turns it off, on frame 39, or on 68 if the meal
  // filled the health.
  stage_t.child("noweat").gotoAndStop("on");
  hero(*this).gotoAndPlay("eat");
  fm.find("fMenu.hero.iconL").gotoAndPlay("eat");
}

// Each step pays the threshold of the level being left. The steps are
// counted at once, so a vast store of experience costs no more than a meal's
// worth, and the level and what is left reach the device in one flush. An
// endless purse (a corrupt store) would never run dry, so it buys no levels;
// nor is any level bought above the top one.
void GameRoot::expLevlUp() {
  if (!(food_p >= lv_up_exp) || !std::isfinite(food_p)) return;
  const std::int64_t gained = levelsBought(h_level, food_p, kTopLevel - h_level);
  if (gained <= 0) return;
  lavelupcheck = true;
  food_p = static_cast<double>(food_p - costOfLevels(h_level, gained));
  h_level = static_cast<std::int32_t>(h_level + gained);
  set_expBar();
  setStatus();
  SaveStore::OneFlush together(saveStore(), *this);
  saveh_level();
  savefood_p();
}

// The bars are redrawn after every meal, the badge only after a level-up. Clearing the flag at the
// end keeps the next meal from replaying it.
void GameRoot::levlUpAnime() {
  if (lavelupcheck) {
    add_lv();
    setLv();
    fm.find("fMenu.lvbg.lv").gotoAndPlay(2);
    fm.find("fMenu.hero.iconL").gotoAndPlay("up");
  }
  setFoodBar();
  setBar_h();
  lavelupcheck = false;
}

void GameRoot::setLv() {
  if (platform::Clip* lv = fm.find("fMenu.lvbg.lv").get()) lv->text("lvT").text = std::to_string(h_level);
}

void GameRoot::setFoodBar() {
  // The filled share of bar_size_l: 30 points towards 120 give a quarter of it.
  if (platform::Clip* bar = fm.find("fMenu.fd_bar").get()) bar->height = food_p / lv_up_exp * bar_size_l;
}

}  // namespace zuvo
