/*
 * Picks the function that draws a clip from the clip's class name, and reads out of the clip tree
 * the facts such a function needs. painterFor searches a constant table, exact names before
 * prefixes, and then falls back on a test for buttons. The renderer wraps the clip in a Paint and
 * calls the painter it got, or draws a plain shape when it got null. Painters can then ask for the
 * clip's place in its labelled stretch of frames, for relatives by name and for number fields of
 * the state root. These helpers take clips as const and keep nothing between calls.
 */
#include "platform/sdl/painters.h"

#include <algorithm>
#include <utility>

#include "platform/sdl/battle_look.h"
#include "platform/sdl/carpenter_look.h"
#include "platform/sdl/cut_in_look.h"
#include "platform/sdl/excavator_look.h"
#include "platform/sdl/fighter_look.h"
#include "platform/sdl/gem_shop_look.h"
#include "platform/sdl/home_look.h"
#include "platform/sdl/lab_look.h"
#include "platform/sdl/mansion_look.h"
#include "platform/sdl/town_look.h"
#include "platform/registry.h"
#include "platform/sdl/renderer.h"
#include "platform/services.h"

namespace zuvo::platform::sdl {

// Finds the stretch of frames from the label at or before the current frame up to the next label.
// With labels on frames 1, 10 and 25 of 40 and the clip on frame 12, first is 10 and next is 25,
// so offset is 2 and length 15. Blows on frames 14 and 25 give the single entry 4, since 25 opens
// the next stretch.
Moment momentOf(const Clip& c) {
  const Timeline& tl = c.timeline();
  Moment m;
  // Frames count from 1; a lower value is raised to 1, which keeps the offset below from going
  // negative.
  m.frame = std::max(1, c.currentFrame());
  m.label = tl.labelAtOrBefore(m.frame);
  // These starting values stand for a timeline without labels: one stretch from frame 1 to the
  // last. next is exclusive, hence the + 1. Before the first label, first stays 1 and next becomes
  // that label's frame.
  int first = 1, next = tl.frames + 1;
  for (const auto& [frame, name] : tl.labelOrder) {
    // Stopping at the first later label relies on labelOrder running in ascending frame order. If
    // no later label exists, next keeps its value past the end: a last label on frame 25 of 40
    // gives a length of 41 - 25 = 16.
    if (frame > m.frame) {
      next = frame;
      break;
    }
    first = frame;
  }
  m.offset = m.frame - first;
  // At least 1 even for a timeline of no frames, so a painter can divide by the length.
  m.length = std::max(1, next - first);
  // The binary search needs blows in ascending order. The range is half open, so a blow on the
  // next label's frame is left to that stretch.
  auto from = std::lower_bound(tl.blows.begin(), tl.blows.end(), first);
  for (auto it = from; it != tl.blows.end() && *it < next; ++it) m.blows.push_back(*it - first);
  return m;
}

// Searches direct children only, in list order, so the first of several with the same name wins.
// The parent's list still holds the child; the pointer is for use while drawing, not for keeping.
const Clip* childNamed(const Clip& parent, std::string_view name) {
  for (const auto& child : parent.children()) {
    if (child->name() == name) return child.get();
  }
  return nullptr;
}

// Goes down one child per dotted part. For "a.b" the first round looks up "a" and leaves "b"; the
// second finds no dot, looks up the whole of "b" and leaves nothing, which ends the loop. An empty
// path gives the starting clip itself, and a miss at any level ends the walk with null.
const Clip* pathFrom(const Clip& from, std::string_view dottedPath) {
  const Clip* at = &from;
  while (at && !dottedPath.empty()) {
    std::size_t dot = dottedPath.find('.');
    at = childNamed(*at, dottedPath.substr(0, dot));
    // The last part needs its own case: npos + 1 wraps to 0, so substr would hand back the same
    // part and the loop would look for it again one level down.
    dottedPath = dot == std::string_view::npos ? std::string_view() : dottedPath.substr(dot + 1);
  }
  return at;
}

// Searches the placements the timeline declares, not the children attached now as childNamed does.
// The result points into the timeline's own list, so it must not be held longer than the timeline.
const Placement* placementOf(const Clip& c, std::string_view name) {
  for (const Placement& p : c.timeline().children) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// The sdl:: is required, because inside Paint the plain name means this member and hides the free
// function. The product of the alphas is clamped there, not here, so an extraAlpha above 1 can
// strengthen a faint clip: 0.5 * 1.5 gives 0.75.
Rgba Paint::shade(std::uint32_t rgb, double extraAlpha) const { return sdl::shade(rgb, color, alpha * extraAlpha); }

std::optional<double> Paint::read(std::string_view field) const {
  // The cast gives null both for a stage without a root and for a root that is not Inspectable, so
  // one test covers the two cases.
  const auto* fields = dynamic_cast<const Inspectable*>(clip.stage().root());
  if (!fields) return std::nullopt;
  auto text = fields->getField(field);
  // A field the root does not give and a text that does not parse as a number both end as nullopt,
  // so a painter needs its own fallback value.
  return text ? valuetext::parseNumber(*text) : std::nullopt;
}

namespace {

// One row of the table below. The names are views of string literals, which lets the table be
// built at compile time and live as long as the program.
struct Entry {
  std::string_view name;
  bool family;  // a prefix of class names rather than one name
  Painter painter;
};

// clang-format off
constexpr Entry kPainters[] = {
    {"HeroClip_st", true,  look::paintHero},
    {"enemy_",      true,  look::paintOpponent},
    {"boss_",       true,  look::paintOpponent},
    {"e_box",       true,  look::paintChest},
    {"ShopByHero_dojo_hito", false, look::paintShopHero},
    {"_hero_food0_543",      false, look::paintShopHero},
    {"_hero_jem0_815",       false, look::paintShopHeroFacingLeft},
    {"shop_gem",             false, look::paintGemRoom},
    {"btn_storeGem_822",     false, look::paintGemBoard},
    {"btn_storeGem_822_text", false, look::paintPriceTags},
    {"jemBox1_832",          false, look::paintGemBox},
    {"jemBox2_835",          false, look::paintGemBox},
    {"jemBox3_827",          false, look::paintGemBox},
    {"jemBox1_832_closed",   false, look::paintGemBoxLid},
    {"jemBox2_835_closed",   false, look::paintGemBoxLid},
    {"jemBox3_827_closed",   false, look::paintGemBoxLid},
    {"fu_jem_buy_525",       false, look::paintGemCheer},
    {"gemMaskMc_838",        false, look::paintPurchaseMask},
    {"pendingPurchasesMC_502", false, look::paintPendingPack},
    {"mc_btn_c_418_btn",     false, look::paintCarpenter},
    {"mc_btn_c_tu_389_btn",  false, look::paintCarpenter},
    {"c_shop_d_btn1_btn",    false, look::paintUpgradeCarpenter},
    {"c_shop_l_btn1_btn",    false, look::paintUpgradeCarpenter},
    {"c_shop_f_btn1_btn",    false, look::paintUpgradeCarpenter},
    {"carpenter_talking",    false, look::paintCarpenterTalking},
    {"c_tataku2_482",        false, look::paintCarpenterHammering},
    {"_hero_carpenter_397",  false, look::paintCarpenterHero},
    {"carpenter_talk",       false, look::paintCarpenterTalk},
    {"cMC_wait",             false, look::paintCarpenterNote},
    {"cMC_f1",               false, look::paintCarpenterPointer},
    {"cMC_f2",               false, look::paintCarpenterPointer},
    {"carpenter_at_work",    false, look::paintBuildingSign},
    {"excavator_btn",        false, look::paintExcavator},
    {"excavator_rest",       false, look::paintParkedExcavator},
    {"rubble_pile",          false, look::paintRubble},
    {"rubble_cleared",       false, look::paintClearedGround},
    {"robotLabo_258",        false, look::paintRobotLab},
    {"orderExcavator_986_back", false, look::paintOrderBackdrop},
    {"labo_p_MC",            true,  look::paintLabMachine},
    {"labo_btn1",            false, look::paintLabShutter},
    {"labo_shut",            false, look::paintLabSoldCover},
    {"labo_lp",              false, look::paintPricePlate},
    {"d_makimono_mg",        false, look::paintPricePlate},
    {"sp_d_makimono_mg",     false, look::paintPricePlate},
    {"_hero_labo0_685",      false, look::paintShopHero},
    {"room1_901_",           true,  look::paintMansionRoom},
    {"room2_902_",           true,  look::paintMansionRoom},
    {"room3_903_",           true,  look::paintMansionRoom},
    {"room4_904_",           true,  look::paintMansionRoom},
    {"room5_905_",           true,  look::paintMansionRoom},
    {"room6_906_",           true,  look::paintMansionRoom},
    {"hero_set_look",        true,  look::paintChosenCharacter},
    {"tv_850_off",           false, look::paintTvScreen},
    {"tv_850_p1",            false, look::paintTvScreen},
    {"tv_850_p2",            false, look::paintTvScreen},
    {"dvdMc_894",            false, look::paintDvdShelf},
    {"dvdMc_894_btn",        true,  look::paintDvdCase},
    {"ss_caption_",          true,  look::paintCutInBanner},
    {"btn_df_u_151_btn",    false, look::paintGuardButton},
    {"btn_df_d_149_btn",    false, look::paintGuardButton},
    {"btn_df_u_fever_155",  false, look::paintChanceButton},
    {"btn_df_d_fever_154",  false, look::paintChanceButton},
    {"btn_final_blow1_138", false, look::paintChanceButton},
    {"btn_final_blow2_140", false, look::paintChanceButton},
    {"btn_fight_",  true,  look::paintMenuFace},
    {"num_digit",   false, look::paintDigit},
    {"nabi_digit",  false, look::paintDigit},
    {"m0",          false, look::paintDamage},
    {"m1",          false, look::paintDamage},
    {"m2",          false, look::paintDamage},
    {"m5",          false, look::paintCoinPop},
    {"nc",          false, look::paintCoinPop},
    {"fg",          false, look::paintCoinPop},
    {"bar_p",       false, look::paintGauge},
    {"bar_k",       false, look::paintGauge},
    {"icon_p_228",  false, look::paintGaugeIcon},
    {"icon_k_229",  false, look::paintGaugeIcon},
    {"mc_combo_4",  false, look::paintStamina},
    {"stw_combo_bg", false, look::paintNothing},
    {"stw_bar_h",   false, look::paintHpBar},
    {"eHP_bar_e",   false, look::paintHpBar},
    {"bg_battle_picture", false, look::paintBattleBackdrop},
    {"bg_sky_201",  false, look::paintNothing},
    {"gb5", false, look::paintBanner},
    {"gb6", false, look::paintBanner},
    {"gb7", false, look::paintBanner},
    {"gb8", false, look::paintBanner},
    {"gb9", false, look::paintBanner},
    {"gb10", false, look::paintBanner},
    {"gf", false, look::paintBanner},
    {"gf2", false, look::paintBanner},
    {"gf3", false, look::paintBanner},
    {"gf4", false, look::paintBanner},
    {"lv",          false, look::paintBanner},
    {"lvI",         false, look::paintBanner},
    {"lvP",         false, look::paintBanner},
    {"lvK",         false, look::paintBanner},
    {"btn_df_u_fever_atk", true, look::paintFeverZone},
    {"btn_df_d_fever_atk", true, look::paintFeverZone},
    {"fever_effect", false, look::paintBurst},
    {"stw_icon",    false, look::paintStatusIcon},
    {"stw_i_h",     false, look::paintHeroFace},
    {"g1",          false, look::paintCoin},
    {"hero_clear_title", false, look::paintTitle},
    {"fuelGauge",   false, look::paintFuelGauge},
    {"navi_18",     false, look::paintProgressBar},
    {"nabi_hero_22", false, look::paintProgressHero},
    {"nabi_icon_tr", false, look::paintProgressIcon},
    {"nabi_icon_boss", false, look::paintProgressIcon},
    {"cmd_stroke_icon", false, look::paintCommandStroke},
    {"sk_icon_s",   true,  look::paintSkillTier},
    {"car_body_725_car", false, look::paintSmashCar},
    {"car_body_725_end", false, look::paintSmashCar},
    {"car_smash_hero", false, look::paintShopHero},
    {"fuelpanel_957", false, look::paintFuelPanel},
    {"fuelDown",    false, look::paintFuelSpent},
    {"town_bg",     false, look::paintTownGround},
    {"town_s_f",    false, look::paintBuilding},
    {"town_s_d",    false, look::paintBuilding},
    {"town_s_l",    false, look::paintBuilding},
    {"town_s_j",    false, look::paintBuilding},
    {"town_s_h",    false, look::paintBuilding},
    {"town_s_m",    false, look::paintBuilding},
    {"mc_btn_s4_504_btn",   false, look::paintFactory},
    {"mc_btn_park_505_btn", false, look::paintPark},
    {"fu_heroMc_350",       false, look::paintTownHero},
    {"mc_btn_battle_360_btn", false, look::paintTaxi},
    {"heriTown_337_btn",    false, look::paintHelicopter},
    {"town_cat",    false, look::paintCat},
    {"review_mc_320", false, look::paintReviewSign},
    {"_op_hero_jump1_408", false, look::paintOpeningHero},
    {"op_bg", false, look::paintOpeningBackdrop},
    {"btn_dog_326_btn", false, look::paintTownDog},
    {"dog_asleep", false, look::paintTownDog},
    {"dog_roll", false, look::paintTownDog},
    {"seFigureMC_hito", false, look::paintVolumeListener},
    {"bgmFigureMC_hito", false, look::paintVolumeListener},
    {"op_c", false, look::paintOpeningCoins},
    {"mc_btn_h1_karate_342_btn", false, look::paintTownsperson},
    {"mc_btn_h2_324_btn", false, look::paintTownsperson},
    {"mc_btn_h2_2_428_btn", false, look::paintTownsperson},
    {"mc_btn_h3_327_btn", false, look::paintTownsperson},
    {"mc_btn_h4_330_btn", false, look::paintTownsperson},
    {"mc_btn_h5_331_btn", false, look::paintTownsperson},
    {"mc_btn_h6_347_btn", false, look::paintTownsperson},
    {"mapPicture",  false, look::paintMapLand},
    {"mapHeriMarker", false, look::paintMapMarker},
    {"mapMC_230",   false, look::paintNothing},
    {"mc_btn_st",   true,  look::paintStageBadge},
    {"mtMc_",       true,  look::paintMaterialCounter},
    {"fuki_mt",     false, look::paintMaterialFind},
};

// A box with a caption that takes taps is a button wherever it stands.
bool looksLikeButton(const Clip& c) {
  // Asked only after both passes over the table have missed, so a row for a class takes
  // precedence. A box lacking the caption or the taps gets no painter and keeps its placeholder.
  const Look& look = c.timeline().look;
  return look.shape == Look::Shape::Rect && !look.caption.empty() && c.interactive();
}
// clang-format on

}  // namespace

// Makes two passes so that an exact row beats a prefix covering the same class, wherever the two
// stand in the table. Among prefixes the first match wins, so a longer prefix has to stand before
// a shorter one it begins with. The renderer asks again for each clip it draws, and a class
// without a row costs both full scans, so the work per row should stay small.
Painter painterFor(const Clip& c) {
  std::string_view className = c.className();
  for (const Entry& e : kPainters) {
    if (!e.family && className == e.name) return e.painter;
  }
  for (const Entry& e : kPainters) {
    // substr stops at the end of a class name shorter than the prefix, so such a name compares
    // unequal instead of reading past its end. "dvdMc_894" alone does not match the family
    // "dvdMc_894_btn", while "dvdMc_894_btn2" does.
    if (e.family && className.substr(0, e.name.size()) == e.name) return e.painter;
  }
  // Null is a normal answer: it makes the renderer draw the look's shape.
  return looksLikeButton(c) ? look::paintButton : nullptr;
}

}  // namespace zuvo::platform::sdl
