/*
 * Chooses the function that draws a clip from the clip's class name, and gives painters the
 * lookups they need to reach other clips and placements. The choice runs through one constant
 * table: exact names are tried first, then name prefixes, and a clip the table does not know may
 * still be drawn as a button if it looks and behaves like one. The lookups return plain pointers
 * into the clip tree or a timeline, with null for not found, so callers test the result before
 * using it. Nothing here changes a clip or keeps state between calls.
 */
#include "look/painters.h"

#include <algorithm>
#include <utility>

#include "look/battle_look.h"
#include "look/carpenter_look.h"
#include "look/cut_in_look.h"
#include "look/dojo_look.h"
#include "look/excavator_look.h"
#include "look/fighter_look.h"
#include "look/gem_shop_look.h"
#include "look/home_look.h"
#include "look/lab_look.h"
#include "look/mansion_look.h"
#include "look/overlay_look.h"
#include "look/town_look.h"

namespace zuvo::look {

// Looks through the direct children only, not deeper; pathFrom repeats it to go down several
// levels. If two children share a name, the earlier one in children() is returned. The pointer is
// borrowed: the parent's list still holds the child, so the result must not be deleted or kept
// after the child is gone.
const Clip* childNamed(const Clip& parent, std::string_view name) {
  for (const auto& child : parent.children()) {
    if (child->name() == name) return child.get();
  }
  return nullptr;
}

// Walks down one child for each part of the path. For "a.b" the first turn finds child "a" and
// leaves "b", the second finds "b" inside it and leaves nothing, which ends the loop. An empty
// path returns `from` itself. A part that is not found makes `at` null, which stops the walk and
// is what the caller gets.
const Clip* pathFrom(const Clip& from, std::string_view dottedPath) {
  const Clip* at = &from;
  while (at && !dottedPath.empty()) {
    std::size_t dot = dottedPath.find('.');
    // With no dot left, `dot` is npos and substr takes the whole remainder as the last name.
    at = childNamed(*at, dottedPath.substr(0, dot));
    // The npos case needs its own branch: npos + 1 wraps round to 0, so substr would hand back the
    // same name and the walk would look for it again one level further down.
    dottedPath = dot == std::string_view::npos ? std::string_view() : dottedPath.substr(dot + 1);
  }
  return at;
}

// Searches the placements listed in the timeline, not the child clips that childNamed looks
// through, so it answers where a child is placed rather than what it is doing now. The laboratory
// uses it to read a child's first frame. If a name is placed more than once, the first in list
// order is returned, whatever its frame. The pointer refers to the timeline's own entry and is
// valid only as long as that entry is.
const Placement* placementOf(const Clip& c, std::string_view name) {
  for (const Placement& p : c.timeline().children) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

namespace {

// One row of the table below, tying a class name or prefix to its painter. A row with `family`
// false must equal the whole class name; with it true, the class name only has to begin with
// `name`. The row "room3_903_" therefore takes "room3_903_lit" as well as any other ending, and
// paintMansionRoom reads the ending itself to choose between the lit and the curtained window.
struct Entry {
  // A view into a string literal, which lives as long as the program, so the table owns no text.
  std::string_view name;
  bool family;  // a prefix of class names rather than one name
  // Several rows may share a painter, which can then tell them apart by the clip's class name:
  // paintPricePlate draws gems for "sp_d_makimono_mg" and coins for its other rows. Renaming a
  // class here means checking its painter for such tests too.
  Painter painter;
};

// clang-format off
constexpr Entry kPainters[] = {
    {"HeroClip_st", true,  paintHero},
    {"enemy_",      true,  paintOpponent},
    {"boss_",       true,  paintOpponent},
    {"e_box",       true,  paintChest},
    {"ShopByHero_dojo_hito", false, paintShopHero},
    {"_hero_food0_543",      false, paintShopHero},
    {"_hero_jem0_815",       false, paintShopHeroFacingLeft},
    {"shop_gem",             false, paintGemRoom},
    {"btn_storeGem_822",     false, paintGemBoard},
    {"btn_storeGem_822_text", false, paintPriceTags},
    {"jemBox1_832",          false, paintGemBox},
    {"jemBox2_835",          false, paintGemBox},
    {"jemBox3_827",          false, paintGemBox},
    {"jemBox1_832_closed",   false, paintGemBoxLid},
    {"jemBox2_835_closed",   false, paintGemBoxLid},
    {"jemBox3_827_closed",   false, paintGemBoxLid},
    {"fu_jem_buy_525",       false, paintGemCheer},
    {"gemMaskMc_838",        false, paintPurchaseMask},
    {"pendingPurchasesMC_502", false, paintPendingPack},
    {"mc_btn_c_418_btn",     false, paintCarpenter},
    {"mc_btn_c_tu_389_btn",  false, paintCarpenter},
    {"c_shop_d_btn1_btn",    false, paintUpgradeCarpenter},
    {"c_shop_l_btn1_btn",    false, paintUpgradeCarpenter},
    {"c_shop_f_btn1_btn",    false, paintUpgradeCarpenter},
    {"carpenter_talking",    false, paintCarpenterTalking},
    {"c_tataku2_482",        false, paintCarpenterHammering},
    {"_hero_carpenter_397",  false, paintCarpenterHero},
    {"carpenter_talk",       false, paintCarpenterTalk},
    {"carpenter_talk_short", false, paintCarpenterTalk},
    {"cMC_wait",             false, paintCarpenterNote},
    {"cMC_f1",               false, paintCarpenterPointer},
    {"cMC_f2",               false, paintCarpenterPointer},
    {"carpenter_at_work",    false, paintBuildingSign},
    {"c_tyuumonn_short",     false, paintNotice},
    {"c_tyuumonn_row",       true,  paintCostRow},
    {"town_knockout_note",   false, paintNotice},
    {"excavator_btn",        false, paintExcavator},
    {"excavator_rest",       false, paintParkedExcavator},
    {"rubble_pile",          false, paintRubble},
    {"rubble_cleared",       false, paintClearedGround},
    {"robotLabo_258",        false, paintRobotLab},
    {"orderExcavator_986_back", false, paintOrderBackdrop},
    {"labo_p_MC",            true,  paintLabMachine},
    {"labo_btn1",            false, paintLabShutter},
    {"labo_shut",            false, paintLabSoldCover},
    {"labo_lp",              false, paintPricePlate},
    {"d_makimono_mg",        false, paintPricePlate},
    {"sp_d_makimono_mg",     false, paintPricePlate},
    {"d_makimono_bought",    false, paintScrollStamp},
    {"d_makimono_have",      false, paintScrollStamp},
    {"sp_d_makimono_bought", false, paintScrollStamp},
    {"_hero_labo0_685",      false, paintShopHero},
    {"dojo_sp_master",       false, paintDojoMaster},
    {"room1_901_",           true,  paintMansionRoom},
    {"room2_902_",           true,  paintMansionRoom},
    {"room3_903_",           true,  paintMansionRoom},
    {"room4_904_",           true,  paintMansionRoom},
    {"room5_905_",           true,  paintMansionRoom},
    {"room6_906_",           true,  paintMansionRoom},
    {"hero_set_look",        true,  paintChosenCharacter},
    {"tv_850_off",           false, paintTvScreen},
    {"tv_850_p1",            false, paintTvScreen},
    {"tv_850_p2",            false, paintTvScreen},
    {"dvdMc_894",            false, paintDvdShelf},
    {"dvdMc_894_btn",        true,  paintDvdCase},
    {"dvd_movie1_1006",      false, paintMovie},
    {"dvd_movie2_1013",      false, paintMovie},
    {"dvd_movie3_1015",      false, paintMovie},
    {"ss_caption_",          true,  paintCutInBanner},
    {"mcapp_dim",            false, paintDim},
    {"ss_dim",               false, paintDim},
    {"mcapp_bg",             false, paintDialogPanel},
    {"b_taxi_dim",           false, paintDim},
    {"b_heri_dim",           false, paintDim},
    {"b_taxi_bg",            false, paintDialogPanel},
    {"b_heri_bg",            false, paintDialogPanel},
    {"refl_dim",             false, paintDim},
    {"refl_bg",              false, paintDialogPanel},
    {"fueljemT_1096",        false, paintFuelPrice},
    {"a_hph_dim",            false, paintDim},
    {"a_hph_bg",             false, paintDialogPanel},
    {"a_hph_i_h",            false, paintHeroFace},
    {"carRepair_343",        false, paintReadout},
    {"fukidashi_tu2_425_text", false, paintHintBubble},
    {"sc_panel",             false, paintScouterWindow},
    {"sc_mt_1103",           false, paintScouterMaterials},
    {"type",                 true,  paintWeaknessIcon},
    {"item_i_892",           false, paintItemIcon},
    {"item_bar_star_889",    false, paintItemBar},
    {"btnATK_MC_90_btnP",   false, paintButton},
    {"btnATK_MC_90_btnK",   false, paintButton},
    {"btn_df_u_151_btn",    false, paintGuardButton},
    {"btn_df_d_149_btn",    false, paintGuardButton},
    {"btn_df_u_fever_155",  false, paintChanceButton},
    {"btn_df_d_fever_154",  false, paintChanceButton},
    {"btn_final_blow1_138", false, paintChanceButton},
    {"btn_final_blow2_140", false, paintChanceButton},
    {"btn_fight_",  true,  paintMenuFace},
    {"btn_skill_scouter1_121_btn", false, paintScouterButton},
    {"num_digit",   false, paintDigit},
    {"nabi_digit",  false, paintDigit},
    {"m0",          false, paintDamage},
    {"m1",          false, paintDamage},
    {"m2",          false, paintDamage},
    {"m5",          false, paintCoinPop},
    {"nc",          false, paintCoinPop},
    {"fg",          false, paintCoinPop},
    {"bar_p",       false, paintGauge},
    {"bar_k",       false, paintGauge},
    {"icon_p_228",  false, paintGaugeIcon},
    {"icon_k_229",  false, paintGaugeIcon},
    {"mc_combo_4",  false, paintStamina},
    {"stw_combo_bg", false, paintNothing},
    {"stw_bar_h",   false, paintHpBar},
    {"eHP_bar_e",   false, paintHpBar},
    {"bg_battle_picture", false, paintBattleBackdrop},
    {"bg_sky_201",  false, paintNothing},
    {"_hero_heri_jumpMC0_203", false, paintHelicopterLeap},
    {"_hero_randingMC0_212", false, paintHelicopterLanding},
    {"gb5", false, paintBanner},
    {"gb6", false, paintBanner},
    {"gb7", false, paintBanner},
    {"gb8", false, paintBanner},
    {"gb9", false, paintBanner},
    {"gb10", false, paintBanner},
    {"gf", false, paintBanner},
    {"gf2", false, paintBanner},
    {"gf3", false, paintBanner},
    {"gf4", false, paintBanner},
    {"lv",          false, paintBanner},
    {"lvI",         false, paintBanner},
    {"lvP",         false, paintBanner},
    {"lvK",         false, paintBanner},
    {"btn_df_u_fever_atk", true, paintFeverZone},
    {"btn_df_d_fever_atk", true, paintFeverZone},
    {"fever_effect", false, paintBurst},
    {"stw_icon",    false, paintStatusIcon},
    {"stw_short_coin", false, paintNotice},
    {"stw_short_jem",  false, paintNotice},
    {"stw_count",   false, paintStatusCount},
    {"stw_i_h",     false, paintHeroFace},
    {"fu_hero_levelMC_970", false, paintHeroFace},
    {"fu_hero_iconL", false, paintMealMark},
    {"g1",          false, paintCoin},
    {"hero_clear_title", false, paintTitle},
    {"fight_win_title", false, paintTitle},
    {"fight_ko_title",  false, paintTitle},
    {"fuelGauge",   false, paintFuelGauge},
    {"navi_18",     false, paintProgressBar},
    {"nabi_hero_22", false, paintProgressHero},
    {"nabi_icon_tr", false, paintProgressIcon},
    {"nabi_icon_boss", false, paintProgressIcon},
    {"cmd_stroke_icon", false, paintCommandStroke},
    {"sk_icon_s",   true,  paintSkillTier},
    {"car_body_725_car", false, paintSmashCar},
    {"car_body_725_end", false, paintSmashCar},
    {"car_smash_wreck",  false, paintSmashWreck},
    {"resalt_car_mt_772", false, paintHaul},
    {"car_smash_effect", false, paintSmashBurst},
    {"get_mt",           true,  paintPickUp},
    {"car_smash_hero", false, paintShopHero},
    {"carRankingMC_722", false, paintSmashBoard},
    {"fuelpanel_957", false, paintFuelPanel},
    {"fuelDown",    false, paintFuelSpent},
    {"town_bg",     false, paintTownGround},
    {"town_s_f",    false, paintBuilding},
    {"town_s_d",    false, paintBuilding},
    {"town_s_l",    false, paintBuilding},
    {"town_s_j",    false, paintBuilding},
    {"town_s_h",    false, paintBuilding},
    {"town_s_m",    false, paintBuilding},
    {"mc_btn_s4_504_btn",   false, paintFactory},
    {"mc_btn_park_505_btn", false, paintPark},
    {"town_park",           false, paintParkScene},
    {"fu_heroMc_350",       false, paintTownHero},
    {"mc_btn_battle_360_btn", false, paintTaxi},
    {"heriTown_337_btn",    false, paintHelicopter},
    {"town_cat",    false, paintCat},
    {"review_mc_320", false, paintReviewSign},
    {"_op_hero_jump1_408", false, paintOpeningHero},
    {"op_bg", false, paintOpeningBackdrop},
    {"btn_dog_326_btn", false, paintTownDog},
    {"dog_asleep", false, paintTownDog},
    {"dog_roll", false, paintTownDog},
    {"seFigureMC_hito", false, paintVolumeListener},
    {"bgmFigureMC_hito", false, paintVolumeListener},
    {"op_c", false, paintOpeningCoins},
    {"mc_btn_h1_karate_342_btn", false, paintTownsperson},
    {"mc_btn_h2_324_btn", false, paintTownsperson},
    {"mc_btn_h2_2_428_btn", false, paintTownsperson},
    {"mc_btn_h3_327_btn", false, paintTownsperson},
    {"mc_btn_h4_330_btn", false, paintTownsperson},
    {"mc_btn_h5_331_btn", false, paintTownsperson},
    {"mc_btn_h6_347_btn", false, paintTownsperson},
    {"mapPicture",  false, paintMapLand},
    {"mapHeriMarker", false, paintMapMarker},
    {"mapMC_230",   false, paintNothing},
    {"mc_btn_st",   true,  paintStageBadge},
    {"mtMc_",       true,  paintMaterialCounter},
    {"fuki_mt",     false, paintMaterialFind},
};

// A box with a caption that takes taps is a button wherever it stands.
bool looksLikeButton(const Clip& c) {
  const Look& look = c.timeline().look;
  // All three conditions must hold: a captioned box that takes no taps is a plain label or panel,
  // and a tappable box without a caption would give a button with no word on it.
  return look.shape == Look::Shape::Rect && !look.caption.empty() && c.interactive();
}
// clang-format on

}  // namespace

// Returns the painter for a clip, or null when no row matches and the clip does not look like a
// button, so the caller must be ready for null. Only the class name and, at the end, the look and
// interactivity are read; the clip's instance name and frame play no part. Each call scans the
// table from the top, up to twice.
Painter painterFor(const Clip& c) {
  std::string_view className = c.className();
  // Exact names get a full pass of their own, so a row for one class wins over a prefix that also
  // fits it, wherever the two stand in the table.
  for (const Entry& e : kPainters) {
    if (!e.family && className == e.name) return e.painter;
  }
  // Among prefixes the first fitting row wins, so a longer prefix has to stand above a shorter one
  // that it begins with.
  for (const Entry& e : kPainters) {
    // substr stops at the end of a class name shorter than the prefix, so such a name simply
    // compares unequal.
    if (e.family && className.substr(0, e.name.size()) == e.name) return e.painter;
  }
  // Reached only by classes outside the table. A row with paintNothing is therefore not the same
  // as no row: it returns a painter, and the clip is not tested for being a button.
  return looksLikeButton(c) ? paintButton : nullptr;
}

}  // namespace zuvo::look
