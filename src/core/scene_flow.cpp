// The scenes of the root timeline: what each entry, exit and wait frame does.
#include "core/game_root.h"
#include "core/root_frames.h"

namespace zuvo {

namespace {

// Stage 10 has no encounter table: every trip there meets the final boss,
// also after it was beaten once (maxStage 12), so no fight is left empty.
bool finalBossStage(const GameRoot& g) { return g.nowStage == 10; }

void gauges(GameRoot& g) {
  g.setP();
  g.setK();
}

// The stage picture of the fight just left, as it was when the hero left it;
// before any fight left one (bgFrame 0) the stage's own picture stays.
void showLeftPicture(GameRoot& g) {
  if (g.bgFrame >= 1) g.bg_b.find("bg.bg1").gotoAndStop(g.bgFrame);
}

void meetOpponent(GameRoot& g) {
  if (finalBossStage(g)) {
    g.setBoss();
  } else {
    g.setEneStage();
  }
}

void fightByAir(GameRoot& g) {
  g.setBar_e();
  gauges(g);
  if (!finalBossStage(g)) g.bgm_fight_play();
  meetOpponent(g);
  g.stw.gotoAndPlay("st");
}

void taxiFromTown(GameRoot& g) {
  g.fuelOut();
  g.stw.gotoAndPlay("end");
  g.bgm_stop();
  g.savenhp_h();
  g.townHp = false;
  if (g.p_taxi == 0) g.savePtaxi();  // stores 1: the first ride ever
  g.p_taxi = 2;
}

void taxiArrives(GameRoot& g) {
  if (g.p_car == 2) {
    g.p_car = 3;
    g.savePcar();
  }
  g.p_taxi = 1;
}

void taxiToTown(GameRoot& g) {
  g.setBg();
  if (g.nowStage != g.stageInRange(GameRoot::lastTaxiStage)) {
    g.nowStage = g.stageInRange(GameRoot::lastTaxiStage);
    g.savenowStage();
  }
  showLeftPicture(g);
  gauges(g);
}

void knockedOutToTown(GameRoot& g) {
  g.setBg();
  gauges(g);
  showLeftPicture(g);
  g.stw.gotoAndPlay("bt_end");
}

void townEntry(GameRoot& g) {
  g.ad_gdpr_set();
  g.stageDepth = 0;
  g.bgm_stop();
  g.bgm_town_play();
  g.savenhp_h();
  g.stw.gotoAndPlay("op");
  // After a knock-out the town opens on the food shop, without the meter.
  if (!g.h_hp_judge) {
    if (g.map_judge) {
      g.fuelSt();  // from the map, where the meter already shows
    } else if (g.p_car > 2) {
      g.fuelIn();
    }
  }
  g.map_judge = false;
}

void townRest(GameRoot& g) {
  g.townHp = true;
  if (g.h_hp_judge) {
    g.stage_t.gotoAndPlay("hp0");
    g.h_hp_judge = false;
  } else {
    g.stage_t.gotoAndStop("st");
  }
  g.stop();
}

void townToMap(GameRoot& g) {
  g.stw.gotoAndPlay("end");
  g.setMap();
  g.townHp = false;
  g.bgm_stop();
  g.savenhp_h();
}

void mapArrival(GameRoot& g) {
  if (!g.town_judge) g.fuelIn();  // from a fight; from the town it shows already
  g.town_judge = false;
  g.stageDepth = 0;
  g.setMap();
}

void flightLanding(GameRoot& g, const char* landing) {
  g.setMap();
  g.setBg();
  gauges(g);
  g.bg_b.gotoAndPlay(landing);
  g.stw.gotoAndPlay("st");
}

// A wait: the root holds still until a tap or a clip sends it on.
void rest(GameRoot& g) { g.stop(); }

constexpr RootStep kSteps[] = {
    // "s_b": the fight reached by taxi.
    {68,
     [](GameRoot& g) {
       g.stop();
       g.bgm_fight_play();
       g.setBar_e();
       g.setBg();
       gauges(g);
       g.s_b.gotoAndPlay("st");
       // The hero gets out of the taxi.
       g.s_b.find("mc_h.h").gotoAndPlay("st");
     }},
    // "s_b_i": the fight reached by air; the landing started the stage.
    {75, fightByAir},
    {86, [](GameRoot& g) { g.stw.gotoAndPlay("bt_op"); }},
    {92, rest},
    // "go_i_b2": the helicopter lands at a stage.
    {93, [](GameRoot& g) { flightLanding(g, "heri2"); }},
    {104, rest},
    // "go_i": by helicopter from the fight to the map.
    {105,
     [](GameRoot& g) {
       g.setMap();
       gauges(g);
     }},
    {122, [](GameRoot& g) { g.stw.gotoAndPlay("bt_end"); }},
    {162, [](GameRoot& g) { g.gotoAndPlay("go_i2"); }},
    // "go_boss": the flight to stage 10 or 11 leaves the fuel meter alone.
    {163, [](GameRoot& g) { flightLanding(g, g.nowStage == 10 ? "heriBoss" : "endStage"); }},
    {174, rest},
    // "go_b2": the taxi arrives at the fight.
    {187,
     [](GameRoot& g) {
       g.setBg();
       gauges(g);
       g.stw.gotoAndPlay("st");
     }},
    {194, taxiArrives},
    {205, meetOpponent},
    {220, [](GameRoot& g) { g.stw.gotoAndPlay("bt_op"); }},
    {225, [](GameRoot& g) { g.gotoAndPlay("s_b"); }},
    // "go_t": by taxi from the fight to the town.
    {227, taxiToTown},
    {243, [](GameRoot& g) { g.gotoAndPlay("town"); }},
    // "go_t0": knocked out, carried back; plays on into "town".
    {244, knockedOutToTown},
    {273, showLeftPicture},
    // "town".
    {282, townEntry},
    {286, townRest},
    // "go_b": the taxi leaves the town.
    {287, taxiFromTown},
    {307, [](GameRoot& g) { g.gotoAndPlay("go_b2"); }},
    // "town_go_map": the mansion's helicopter.
    {308, townToMap},
    {309,
     [](GameRoot& g) {
       g.bgm_map_play();
       g.stage_t.find("bg.s_m.heri").gotoAndStop(2);
     }},
    {363,
     [](GameRoot& g) {
       g.town_judge = true;
       g.gotoAndPlay("go_i2");
     }},
    // "go_i2": the map.
    {366, mapArrival},
    {370,
     [](GameRoot& g) {
       g.map_judge = true;
       g.stage_i.child("stage_i").gotoAndStop("st");
       g.stop();
     }},
    // "go_i_b": the helicopter leaves the map for a stage.
    {371, [](GameRoot& g) { g.fuelOut(); }},
    {385,
     [](GameRoot& g) {
       g.map_judge = false;
       g.gotoAndPlay("go_i_b2");
     }},
    // "map_go_town".
    {399, [](GameRoot& g) { g.gotoAndPlay("town"); }},
};

}  // namespace

std::span<const RootStep> sceneSteps() { return kSteps; }

}  // namespace zuvo
