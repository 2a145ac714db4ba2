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

// The stage picture of the fight just left, as it was when the hero left it.
void showLeftPicture(GameRoot& g) { g.bg_b.find("bg.bg1").gotoAndStop(g.bgFrame); }

void fightByAir(GameRoot& g) {
  g.setBar_e();
  gauges(g);
  if (!finalBossStage(g)) g.bgm_fight_play();
  if (finalBossStage(g)) {
    g.setBoss();
  } else {
    g.setEneStage();
  }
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
  if (g.nowStage > 9) {
    g.nowStage = 9;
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

}  // namespace

void runSceneFrame(GameRoot& g, int frame) {
  switch (frame) {
    // "s_b": the fight reached by taxi.
    case 68:
      g.stop();
      g.bgm_fight_play();
      g.setBar_e();
      g.setBg();
      gauges(g);
      g.s_b.gotoAndPlay("st");
      break;
    // "s_b_i": the fight reached by air; the landing started the stage.
    case 75: fightByAir(g); break;
    case 86: g.stw.gotoAndPlay("bt_op"); break;
    case 92: g.stop(); break;
    // "go_i_b2": the helicopter lands at a stage.
    case 93: flightLanding(g, "heri2"); break;
    case 104: g.stop(); break;
    // "go_i": by helicopter from the fight to the map.
    case 105:
      g.setMap();
      gauges(g);
      break;
    case 122: g.stw.gotoAndPlay("bt_end"); break;
    case 162: g.gotoAndPlay("go_i2"); break;
    // "go_boss": the flight to stage 10 or 11 leaves the fuel meter alone.
    case 163: flightLanding(g, g.nowStage == 10 ? "heriBoss" : "endStage"); break;
    case 174: g.stop(); break;
    // "go_b2": the taxi arrives at the fight.
    case 187:
      g.setBg();
      gauges(g);
      g.stw.gotoAndPlay("st");
      break;
    case 194: taxiArrives(g); break;
    case 205:
      if (finalBossStage(g)) {
        g.setBoss();
      } else {
        g.setEneStage();
      }
      break;
    case 220: g.stw.gotoAndPlay("bt_op"); break;
    case 225: g.gotoAndPlay("s_b"); break;
    // "go_t": by taxi from the fight to the town.
    case 227: taxiToTown(g); break;
    case 243: g.gotoAndPlay("town"); break;
    // "go_t0": knocked out, carried back; plays on into "town".
    case 244: knockedOutToTown(g); break;
    case 273: showLeftPicture(g); break;
    // "town".
    case 282: townEntry(g); break;
    case 286: townRest(g); break;
    // "go_b": the taxi leaves the town.
    case 287: taxiFromTown(g); break;
    case 307: g.gotoAndPlay("go_b2"); break;
    // "town_go_map": the mansion's helicopter.
    case 308: townToMap(g); break;
    case 309:
      g.bgm_map_play();
      g.stage_t.find("bg.s_m.heri").gotoAndStop(2);
      break;
    case 363:
      g.town_judge = true;
      g.gotoAndPlay("go_i2");
      break;
    // "go_i2": the map.
    case 366: mapArrival(g); break;
    case 370:
      g.map_judge = true;
      g.stage_i.child("stage_i").gotoAndStop("st");
      g.stop();
      break;
    // "go_i_b": the helicopter leaves the map for a stage.
    case 371: g.fuelOut(); break;
    case 385:
      g.map_judge = false;
      g.gotoAndPlay("go_i_b2");
      break;
    // "map_go_town".
    case 399: g.gotoAndPlay("town"); break;
    default: break;
  }
}

}  // namespace zuvo
