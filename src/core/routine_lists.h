// Every no-argument routine of GameRoot, one list per feature.
//
// A feature's list sits beside its source as <folder>/<feature>_routines.h:
//   #define ZUVO_ROUTINES_<FEATURE>(R, LATER) R(built) LATER(notBuiltYet) ...
// R(name) is a routine `void GameRoot::name()` that the feature's source
// defines. LATER(name) is one whose feature is not built yet: its body is
// made in core/later_routines.cpp and only records the call. The one
// expansion in core/game_root.h declares every entry, the one in
// core/routine_registry.cpp registers every entry by its name. Adding a
// routine is one entry in its feature's list and its body in the source.
#pragma once

#include "core/audio_routines.h"
#include "core/clip_classes_routines.h"
#include "core/data_tables_routines.h"
#include "core/fuel_routines.h"
#include "core/lifecycle_routines.h"
#include "core/opening_routines.h"
#include "core/save_store_routines.h"
#include "stages/attack_pickers_routines.h"
#include "stages/battle_background_routines.h"
#include "stages/battle_exits_routines.h"
#include "stages/chara_switch_routines.h"
#include "stages/defeat_record_routines.h"
#include "stages/defeat_steps_routines.h"
#include "stages/encounters_routines.h"
#include "stages/enemy_records_routines.h"
#include "stages/hero_stats_routines.h"
#include "stages/progress_bar_routines.h"
#include "stages/scouter_routines.h"
#include "stages/stage_run_routines.h"
#include "stages/treasure_boxes_routines.h"
#include "stages/weakness_chart_routines.h"
#include "stages/world_map_routines.h"
#include "stages/map_orders_routines.h"
#include "battle/ability_growth_routines.h"
#include "battle/attack_input_routines.h"
#include "battle/battle_menu_routines.h"
#include "battle/car_smash_routines.h"
#include "battle/charge_routines.h"
#include "battle/combo_coins_routines.h"
#include "battle/commands_routines.h"
#include "battle/damage_routines.h"
#include "battle/fever_routines.h"
#include "battle/groggy_routines.h"
#include "battle/guard_routines.h"
#include "battle/popups_routines.h"
#include "battle/tints_routines.h"
#include "battle/turn_flow_routines.h"
#include "battle_anim/hp_bars_routines.h"
#include "battle_anim/move_gauges_routines.h"
#include "battle_anim/readout_flags_routines.h"
#include "battle_anim/stamina_bar_routines.h"
#include "town/car_repair_routines.h"
#include "town/car_smash_game_routines.h"
#include "town/construction_routines.h"
#include "town/cut_ins_routines.h"
#include "town/dog_routines.h"
#include "town/food_counters_routines.h"
#include "town/material_menu_routines.h"
#include "town/robot_routines.h"
#include "town/town_hub_routines.h"
#include "town/upgrades_routines.h"
#include "skills/coin_counters_routines.h"
#include "skills/command_skills_routines.h"
#include "skills/super_move_room_routines.h"
#include "growth/bonus_totals_routines.h"
#include "growth/family_powers_routines.h"
#include "growth/items_routines.h"
#include "growth/laboratory_routines.h"
#include "growth/meals_routines.h"
#include "growth/food_shop_routines.h"
#include "growth/mansion_routines.h"
#include "growth/home_routines.h"
#include "store/ad_hooks_routines.h"
#include "store/back_key_routines.h"
#include "store/gem_refuel_routines.h"
#include "store/gem_rewards_routines.h"
#include "store/gem_shop_routines.h"
#include "store/net_check_routines.h"
#include "store/purchases_routines.h"

// clang-format off
#define ZUVO_ALL_ROUTINES(R, LATER)           \
  ZUVO_ROUTINES_AUDIO(R, LATER)               \
  ZUVO_ROUTINES_CLIP_CLASSES(R, LATER)        \
  ZUVO_ROUTINES_DATA_TABLES(R, LATER)         \
  ZUVO_ROUTINES_FUEL(R, LATER)                \
  ZUVO_ROUTINES_LIFECYCLE(R, LATER)           \
  ZUVO_ROUTINES_OPENING(R, LATER)             \
  ZUVO_ROUTINES_SAVE_STORE(R, LATER)          \
  ZUVO_ROUTINES_ATTACK_PICKERS(R, LATER)      \
  ZUVO_ROUTINES_BATTLE_BACKGROUND(R, LATER)   \
  ZUVO_ROUTINES_BATTLE_EXITS(R, LATER)        \
  ZUVO_ROUTINES_CHARA_SWITCH(R, LATER)        \
  ZUVO_ROUTINES_DEFEAT_RECORD(R, LATER)       \
  ZUVO_ROUTINES_DEFEAT_STEPS(R, LATER)        \
  ZUVO_ROUTINES_ENCOUNTERS(R, LATER)          \
  ZUVO_ROUTINES_ENEMY_RECORDS(R, LATER)       \
  ZUVO_ROUTINES_HERO_STATS(R, LATER)          \
  ZUVO_ROUTINES_PROGRESS_BAR(R, LATER)        \
  ZUVO_ROUTINES_SCOUTER(R, LATER)             \
  ZUVO_ROUTINES_STAGE_RUN(R, LATER)           \
  ZUVO_ROUTINES_TREASURE_BOXES(R, LATER)      \
  ZUVO_ROUTINES_WEAKNESS_CHART(R, LATER)      \
  ZUVO_ROUTINES_WORLD_MAP(R, LATER)           \
  ZUVO_ROUTINES_MAP_ORDERS(R, LATER)          \
  ZUVO_ROUTINES_ABILITY_GROWTH(R, LATER)      \
  ZUVO_ROUTINES_ATTACK_INPUT(R, LATER)        \
  ZUVO_ROUTINES_BATTLE_MENU(R, LATER)         \
  ZUVO_ROUTINES_CAR_SMASH(R, LATER)           \
  ZUVO_ROUTINES_CHARGE(R, LATER)              \
  ZUVO_ROUTINES_COMBO_COINS(R, LATER)         \
  ZUVO_ROUTINES_COMMANDS(R, LATER)            \
  ZUVO_ROUTINES_DAMAGE(R, LATER)              \
  ZUVO_ROUTINES_FEVER(R, LATER)               \
  ZUVO_ROUTINES_GROGGY(R, LATER)              \
  ZUVO_ROUTINES_GUARD(R, LATER)               \
  ZUVO_ROUTINES_POPUPS(R, LATER)              \
  ZUVO_ROUTINES_TINTS(R, LATER)               \
  ZUVO_ROUTINES_TURN_FLOW(R, LATER)           \
  ZUVO_ROUTINES_HP_BARS(R, LATER)             \
  ZUVO_ROUTINES_MOVE_GAUGES(R, LATER)         \
  ZUVO_ROUTINES_READOUT_FLAGS(R, LATER)       \
  ZUVO_ROUTINES_STAMINA_BAR(R, LATER)         \
  ZUVO_ROUTINES_CAR_REPAIR(R, LATER)          \
  ZUVO_ROUTINES_CAR_SMASH_GAME(R, LATER)      \
  ZUVO_ROUTINES_CONSTRUCTION(R, LATER)        \
  ZUVO_ROUTINES_CUT_INS(R, LATER)             \
  ZUVO_ROUTINES_DOG(R, LATER)                 \
  ZUVO_ROUTINES_FOOD_COUNTERS(R, LATER)       \
  ZUVO_ROUTINES_MATERIAL_MENU(R, LATER)       \
  ZUVO_ROUTINES_ROBOT(R, LATER)               \
  ZUVO_ROUTINES_TOWN_HUB(R, LATER)            \
  ZUVO_ROUTINES_UPGRADES(R, LATER)            \
  ZUVO_ROUTINES_COIN_COUNTERS(R, LATER)       \
  ZUVO_ROUTINES_COMMAND_SKILLS(R, LATER)      \
  ZUVO_ROUTINES_SUPER_MOVE_ROOM(R, LATER)     \
  ZUVO_ROUTINES_BONUS_TOTALS(R, LATER)        \
  ZUVO_ROUTINES_FAMILY_POWERS(R, LATER)       \
  ZUVO_ROUTINES_ITEMS(R, LATER)               \
  ZUVO_ROUTINES_LABORATORY(R, LATER)          \
  ZUVO_ROUTINES_MEALS(R, LATER)               \
  ZUVO_ROUTINES_FOOD_SHOP(R, LATER)           \
  ZUVO_ROUTINES_MANSION(R, LATER)             \
  ZUVO_ROUTINES_HOME(R, LATER)                \
  ZUVO_ROUTINES_AD_HOOKS(R, LATER)            \
  ZUVO_ROUTINES_BACK_KEY(R, LATER)            \
  ZUVO_ROUTINES_GEM_REFUEL(R, LATER)          \
  ZUVO_ROUTINES_GEM_REWARDS(R, LATER)         \
  ZUVO_ROUTINES_GEM_SHOP(R, LATER)            \
  ZUVO_ROUTINES_NET_CHECK(R, LATER)           \
  ZUVO_ROUTINES_PURCHASES(R, LATER)
// clang-format on
