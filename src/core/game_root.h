// The state root: every game-state field, the data tables and the root clip.
// Members are grouped as the state record groups them; each subsystem adds
// the routines of its features to its group and defines them in its own folder.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio_players.h"
#include "battle/flinches.h"
#include "core/save_store.h"
#include "core/settings.h"
#include "store/ad_hooks.h"
#include "platform/clip.h"
#include "platform/numbers.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace zuvo {

using IntList = std::vector<std::int32_t>;
using TextList = std::vector<std::string>;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class GameRoot : public platform::Clip, public platform::Inspectable {
 public:
  GameRoot(platform::Stage& stage, platform::Services& services);
  ~GameRoot() override;

  platform::Services& services() const { return services_; }

  // Calls whose feature is not built yet land here (see core/pending.cpp):
  // each leaves its name, so a run shows what is still missing.
  void pending(const char* routine);
  std::vector<std::string> pendingCalls;

  // Inspectable: every registered field and no-argument routine by name.
  std::optional<std::string> getField(std::string_view name) const override;
  bool setField(std::string_view name, std::string_view text) override;
  bool setElement(std::string_view name, std::size_t index, std::string_view text) override;
  bool callRoutine(std::string_view name) override;
  static const platform::Registry<GameRoot>& registry();

  // ---- 1. Containers placed in the editor --------------------------------
  platform::ClipRef stage_t, stage_i, s_b, bg_b, ehp, stw, st, fmc, pBar, kBar, icon_p, icon_k, fm, mtl, order;
  // Ties the handles above to the containers placed on the root (start-up frame 2).
  void connectContainers();

  // ---- 2. Device, links and keys -------------------------------------------
  std::string phoneLang;
  std::string p_lang;
  std::string appURL_qirn, appURL_lumo, appURL_zuvo_review;
  bool osAndroid = false;
  bool netWork = false;
  bool close_key_boolean = false, backKeyBoolean = false;
  double stage_w = kNaN, start_point = kNaN;
  Settings settings;  // store links and the store's key, set per build
  void handleBack(platform::KeyEvent& e);
  bool getAndroid();
  void netCheck();
  void add_AppClose();    // the quit dialog mcapp
  void closeKeyChange();  // its cancel re-arms the back key

  // ---- 3. Scene flow -------------------------------------------------------
  bool map_judge = false, town_judge = false, h_hp_judge = false, townHp = false;
  std::int32_t bgFrame = 0;

  // ---- 4. Time away and HP recovery -----------------------------------------
  bool appOff = false;
  double HpDe = kNaN, HpAc = kNaN, sthp = kNaN;
  std::int32_t hph = 0;
  static constexpr std::int32_t supplyHp = 300000;
  void appDeactivateHandler();
  void appActivateHandler();
  void appInvokeEventHandler();
  void startHph();
  void add_hph();  // the pop-up a_hph that collects the offer
  void setHph();
  void maxHp();

  // ---- 5. Fuel ----------------------------------------------------------------
  std::int32_t fuelNow = 0;
  double timeLf = kNaN;
  static constexpr std::int32_t fuelMax = 5;
  static constexpr std::int32_t supplyT = 901000;
  static constexpr std::int32_t fuelPrice = 30;
  std::int32_t supplyMax = 0;
  double timeAc = kNaN, timeNow = kNaN, timeDif = kNaN, timeEx = kNaN;
  bool isEf = false;
  std::unique_ptr<platform::RepeatingTimer> timer;
  double time = kNaN;  // the countdown being shown
  // Trips into a fight: each spends a unit, or opens the refuel pop-up.
  void fuelMinusT();
  void fuelMinusM();
  void fuelMinusBoss();
  // The meter: slide in, show at rest, slide out; each opening catches up.
  void fuelIn();
  void fuelSt();
  void fuelOut();
  void fuelOpen();
  void startRefuel();  // the catch-up of an invoke while the clock runs
  // Start-up frame 2 makes the clock's timer with this; it is not started.
  void makeFuelTimer();
  void startTimer();
  void timerOn();
  void timerOff();
  void tClock();
  void fuelPlus();
  void refuelAll();
  void fuelCap();
  void fuelIcon();
  void fuelDwon();
  void fuelPanel1();
  void getTimeLastfuel();
  void fuelGem();
  void add_fuel();

  // ---- 6. Saved fields not held by another group ---------------------------
  bool tutorialcheck = false;
  bool kakin = false;
  std::int32_t coin = 0, jem = 0;
  std::int32_t nowStage = 0, maxStage = 0;
  std::int32_t twP = 0;
  IntList dApp, sdr;
  // Coin and gem counters of the status panel.
  void setCion();
  void boundCoin();
  void noMoney();
  void wakuG();
  void wakuGj();
  // Gem counter of the status panel.
  void setJem();
  void boundJem();
  void noJem();
  void wakuJ();
  void wakuOff();

  // ---- 7. Save store ---------------------------------------------------------
  // One store reference stands for the per-key handles: every flush writes every key.
  void saveappOff();
  void saveHpDe();
  void savefuelNow();
  void savetimeLf();
  void saveTutorial();
  void saveCoin();
  void saveJem();
  void savePcar();
  void savePtaxi();
  void savef_shopL();
  void saved_shopL();
  void savel_shopL();
  void savej_shopL();
  void saveh_shopL();
  void savem_shopL();
  void savemt1();
  void savemt2();
  void savemt3();
  void saveMt();
  void savenowStage();
  void savemaxStage();
  void savenowItem();
  void savegyNum();
  void savegy2Num();
  void savecritical();
  void saveitemOn();
  void saveitemDvd();
  void savestamina();
  void saverobotLv();
  void saverobothaveTrue();
  void saverobothaveFalse();
  void savespPoss();
  void saveskPoss();
  void savedogP();
  void savefood_p();
  void savecharaNum();
  void saveCheckReCarFast();
  void saveu_p();
  void saved_p();
  void savecarReNum();
  void saveabP();
  void saveitemExp();
  void saveitemArr();
  void saveitemP();
  void saveitemLv();
  void saveBtnBt();
  void savelaboProduct();
  void saveabLv();
  void saveabUp();
  void savemapLv();
  void savedApp();
  void savefStamina();
  void savesdr();
  void saveroomArr();
  void savecR();
  void saveallP();
  void saveallK();
  void saveallSPp();
  void saveallSPk();
  void saveh_level();
  void savecarLv();
  void savetwP();
  void savekakin();
  void saveCheckReCar();
  void savefdCt();
  void savenowSe();
  void savenowBgm();
  void savenhp_h();
  void savecharaP();
  // Start-up loads, one per start-up frame that reads the store.
  void loadLifecycleKeys();  // frame 2
  void loadSavedFields();    // frame 7, ends with fixFinalBossStage
  void loadHeroHp();         // frame 8, after the hero's stats: defaults to mhp_h
  void loadCharaP();         // frame 28, before charaSwitch
  void fixFinalBossStage();
  // Puts the live shared lists into the store; every flush does this first.
  void syncSharedLists();
  SaveStore& saveStore() { return saveStore_; }

  // ---- 8. Hero -------------------------------------------------------------------
  std::int32_t h_level = 0;
  std::int32_t hp_h = 0, at_h = 0, df_h = 0;
  double mhp_h = kNaN, nhp_h = kNaN;
  std::int32_t dmg_h = 0, dmg_h1 = 0, dmg_h2 = 0, dmg_b = 0;
  static constexpr std::uint32_t f_hp = 24, f_at = 11, f_df = 6;
  static constexpr double rate_hp = 2.6, rate_at = 1.6, rate_df = 1.2;
  static constexpr double gard1 = 2, gard2 = 4;
  // Hero stats from the level, and what the current opponent takes off the hero.
  void setStatus();
  void dmgH();
  void dmg_h_hp();
  void dmg_h_hp1();
  void dmg_h_hp2();
  void dmg_h_b();

  // ---- 9. Current opponent -------------------------------------------------------
  std::int32_t mhp_e = 0, at_e = 0, df_e = 0, cash = 0, ty_e = 0, hard_e = 0, fi = 0, gy = 0, nhp_e = 0;
  std::uint32_t bash3 = 0, bash4 = 0, bash5 = 0, bash6 = 0, bash7 = 0, bash8 = 0, bash9 = 0, bash10 = 0;
  IntList sTr;
  Untyped bbb;  // the encounter draw; start-up empties it to ""
  std::string ccc;
  bool bossjudge = false;
  std::int32_t eAtkR = 0;
  bool no_e = false, no_b = false;
  void onB();
  void setBoss();
  // Opponent set-ups: regular enemies by record, the stage boss, the boxes.
  void setE1(); void setE2(); void setE3(); void setE4(); void setE5(); void setE6(); void setE7();
  void setE8(); void setE9(); void setE10(); void setE11(); void setE12(); void setE13(); void setE14();
  void setE15(); void setE16(); void setE17(); void setE18(); void setE19(); void setE20(); void setE21();
  void setE22(); void setE23(); void setE24(); void setE25(); void setE26(); void setE27(); void setE28();
  void strongly();
  void setB();
  void setT1();
  void setT2();
  void setT3();
  void setBash();
  void hp_e_set();
  // Defeat steps, run on three consecutive frames of every defeat.
  void dE1();
  void dE2();
  void dE3();
  // Encounter draw of the stage's table.
  void setEneStage();
  void setEnemy1(); void setEnemy2(); void setEnemy3(); void setEnemy4(); void setEnemy5();
  void setEnemy6(); void setEnemy7(); void setEnemy8(); void setEnemy9(); void setEnemy11();
  // Attack pickers, one per opponent, chosen by ccc.
  void eAtk();
  void eAtk1(); void eAtk2(); void eAtk3(); void eAtk4(); void eAtk5(); void eAtk6(); void eAtk7();
  void eAtk8(); void eAtk9(); void eAtk10(); void eAtk11(); void eAtk12(); void eAtk13(); void eAtk14();
  void eAtk15(); void eAtk16(); void eAtk17(); void eAtk18(); void eAtk19(); void eAtk20(); void eAtk21();
  void eAtk22(); void eAtk23(); void eAtk24(); void eAtk25(); void eAtk26(); void eAtk27(); void eAtk28();
  void bAtk2(); void bAtk3(); void bAtk4(); void bAtk5(); void bAtk6(); void bAtk7(); void bAtk8(); void bAtk9();
  // Scouter blanks.
  void noE();
  void onE();

  // ---- 10. Stage run -------------------------------------------------------------
  std::int32_t nowPosition = 0, stageNum = 0, stageDepth = 0, boxNum = 0, tBox = 0;
  bool clearStageJudg = false;
  double downNum = kNaN;
  std::string downString, rankString;
  std::int32_t stage_n = 0;
  bool noget = false, taxitap = false, heritap = false;
  void setMap();
  void setBg();
  // The exits of a fight: the dialogs, and the trips they confirm.
  void add_taxi();
  void add_heri();
  void taxi_town();
  void heri_map();
  // One sortie: its counters at entry, a step per tap on the next button,
  // and the box or boss that ends each stretch.
  void stageJudg();
  void eneBoxBossJudg();
  void stageNumCount();
  void setBox1();
  void setBox2();
  void setBox3();
  // The progress bar: the hero marker, the icons, the replay's count and record.
  void nabiHeroMove();
  void getBox();
  void setNaviIcon();
  void StartDown();
  void down_e_Num();
  void downRank();
  // Treasure boxes: the reward of an opened box, coins or a medicine.
  void add_b1(); void add_b2(); void add_b3();
  void rdmt();
  void cash_t1(); void cash_t2(); void cash_t3();
  void add_medicine1(); void add_medicine2(); void add_medicine3();
  void medicine1(); void medicine2(); void medicine3();
  // The turn flow's calls from the stage run and the boxes.
  void heroStay();
  void bgChange1();
  void bgChange2();
  void sp_end();

  // ---- 11. Fight input and combo ---------------------------------------------------
  std::string atk_p, atk_k;
  std::string cdN, cdN2, cdN3, cdN4;
  double ctA = kNaN, ctSp1 = kNaN, ctSp2 = kNaN, ctSp3 = kNaN, ctSp4 = kNaN;
  std::int32_t stamina = 0;
  std::int32_t stamina_num = 0;
  bool stano = false;
  std::int32_t btn_bt2 = 0, btn_bt3 = 0, btn_bt4 = 0;
  static constexpr std::int32_t btn_bt1 = 1;
  void reAtk();
  void reA();
  void reP();
  void reK();
  // The command check of each tap and the recognizer's stages.
  void sPC();
  void sKC();
  void setctSp1();
  void setctSp2();
  void setctSp3();
  void setctSp4();
  void reSetCtSp();
  // Battle menu: the windows its buttons open over the fight.
  void add_skill();
  void add_scouter();
  // Stamina bar and its dimming.
  void setStamina();
  void combo();
  void combo_re();
  void setComboBg();
  void cst();
  void alphaOn();
  void alphaOff();
  // Taps and the command input's reset; a press that may start a charge.
  void btnU();
  void btnD();
  void cdR();
  void chargeU();
  void chargeD();

  // ---- 12. Chance draws and windows ----------------------------------------------------
  std::int32_t r_num = 0, r_d = 0;
  double timeNum1 = kNaN, timeNum2 = kNaN;
  bool gyCheck = false;
  std::string h_df;
  std::string at_e_num;
  static constexpr std::uint32_t gy_time1 = 6, gy_time2 = 4;
  static constexpr double fv = 0.1, fc = 0.05;  // the fever blow's share of eD and of cash
  void rd();
  void rNum();
  // The battle-button cover.
  void btn_on();
  void btn_off();
  void btn_end();
  void btn_crea();
  // Ends of the hero's attacks, of a counter or a special; the knock-out test.
  void atk_end();
  void nost_end();
  void cr_end();
  void hD();
  // The opponent's flinches.
#define ZUVO_FLINCH(routine, label) void routine();
  ZUVO_FLINCHES(ZUVO_FLINCH)
#undef ZUVO_FLINCH
  // The guard state and the opponent's hits resolved against it.
  void h_df_r();
  void eP1(); void eP2(); void eP3(); void eP4(); void eP5(); void eP6(); void eP7(); void eP8();
  void eK1(); void eK2(); void eK3(); void eK4(); void eK5(); void eK6(); void eK7(); void eK8();
  void eSP1(); void eSK1();
  void cr_p1(); void cr_p2(); void cr_p3(); void cr_p4(); void cr_p5(); void cr_p6(); void cr_p7(); void cr_p8();
  void cr_k1(); void cr_k2(); void cr_k3(); void cr_k4(); void cr_k5(); void cr_k6(); void cr_k7(); void cr_k8();
  void cr_sp1(); void cr_sk1();
  void df_p(); void df_p2(); void df_k(); void df_k2(); void df_sp(); void df_sp2(); void df_sk(); void df_sk2();
  void h_d1(); void h_d2(); void h_d3(); void h_d4(); void h_d5(); void h_d6();
  // The groggy window and its final blows; the fever window and its rush.
  void judge();
  void setGy();
  void gy1if();
  void gy2if();
  void s_w();
  void s_e();
  void fed1(); void fed2(); void fed3(); void fed4(); void fed5();
  void fT();
  void fEnd();
  void feverEnd();

  // ---- 13. Damage to the opponent ---------------------------------------------------------
  std::int32_t eD = 0, dmg_e = 0, eDmgN = 0;
  std::int32_t ednp1 = 0, ednp2 = 0, ednp3 = 0, ednp4 = 0, ednp5 = 0, ednp6 = 0;
  std::int32_t ednk1 = 0, ednk2 = 0, ednk3 = 0, ednk4 = 0, ednk5 = 0, ednk6 = 0;
  std::int32_t cdmgp = 0, cdmgk = 0, eDmgNb = 0, tmD = 0;
  IntList tDmg, spDmg, etype;
  double dg1 = kNaN, dg2 = kNaN, dg3 = kNaN, dg4 = kNaN, dg5 = kNaN, dg6 = kNaN, f_n = kNaN;
  std::uint32_t nowbash = 0;
  std::string lvab;
  Untyped dmageNum;
  std::optional<platform::ColorOffset> colorE;
  static constexpr std::uint32_t dgx = 9999;  // damage cap
  static constexpr double td1 = 0.02, td2 = 0.06, td3 = 0.08, td4 = 0.1, td5 = 0.12, td6 = 0.16, td7 = 0.2,
                          td8 = 0.3, td9 = 0.4, td10 = 0.5, td11 = 0.6, tdc = 0.8;
  static constexpr double gg1 = 0.1, gg2 = 0.3, gg3 = 0.5, gg4 = 1, gg5 = 1.5, gg6 = 2.5;
  static constexpr std::uint32_t db5 = 3;  // critical multiplier
  static constexpr double abd = 0.3;       // ability factor
  // The damage table of one opponent, built at its set-up.
  void dmgE();
  void setTmD();
  void setDmgSML();
  void setSc();  // the weakness chart's row of ty_e into etype and spDmg
  void tmD0(); void tmD1(); void tmD2(); void tmD3(); void tmD4(); void tmD5(); void tmD6(); void tmD7();
  void tmD8(); void tmD9(); void tmD10(); void tmD11(); void tmDc();
  // Hits on the opponent.
  void dgp();
  void dgk();
  void dmgp1(); void dmgp2(); void dmgp3(); void dmgp4(); void dmgp5(); void dmgp6();
  void dmgk1(); void dmgk2(); void dmgk3(); void dmgk4(); void dmgk5(); void dmgk6();
  void dmgb();
  void dmg_sp1_e_hp(); void dmg_sp2_e_hp(); void dmg_sp3_e_hp(); void dmg_sp4_e_hp();
  void dmg_sk1_e_hp(); void dmg_sk2_e_hp(); void dmg_sk3_e_hp(); void dmg_sk4_e_hp();
  // Combo coins.
  void cob5(); void cob6(); void cob7(); void cob8(); void cob9(); void cob10();
  void bash_p();
  // Tints of the opponent clip.
  void colorReset(); void colorSp2(); void colorSp3(); void colorSp4();
  void ColorUpdate();

  // ---- 14. Special gauges --------------------------------------------------------------------
  std::int32_t u_p = 0, d_p = 0;
  static constexpr std::uint32_t lNumP = 70, lNumK = 70;
  static constexpr double bar_size_pk = 80;
  void countU();
  void countD();
  void setP();
  void setK();
  // The charge offered on a full gauge, and the specials it launches.
  void btnP_LongPress();
  void btnK_LongPress();
  void resetAtkBtnP();
  void resetAtkBtnK();
  void sp_p1(); void sp_p2(); void sp_p3(); void sp_p4();
  void sp_k1(); void sp_k2(); void sp_k3(); void sp_k4();
  void icP_at(); void icK_at(); void icPK_at(); void icPK_df(); void icP_sp(); void icK_sp(); void reSpBar();

  // ---- 15. Pop-up values -----------------------------------------------------------------------
  Untyped coinNum;
  std::int32_t r_m = 0;
  // Number strings for the next number pop-up.
  void dmg_h_play(); void dmg_h_play1(); void dmg_h_play2(); void dmg_h_playb();
  void dmg_e_play(); void dmg_e_p();
  void dmg_sp1_e_play(); void dmg_sp2_e_play(); void dmg_sp3_e_play(); void dmg_sp4_e_play();
  void dmg_sp5_e_play(); void dmg_sp6_e_play(); void dmg_sp7_e_play(); void dmg_sp8_e_play();
  void coin_p();
  // Pop-up creators: each puts its clip on top of the root.
  void add_d_h(); void add_d_h1(); void add_d_h2(); void add_d_b();
  void add_d_e(); void add_critical(); void addd();
  void add_spp1_d_e(); void add_spp2_d_e(); void add_spp3_d_e(); void add_spp4_d_e();
  void add_spk1_d_e(); void add_spk2_d_e(); void add_spk3_d_e(); void add_spk4_d_e();
  void add_coin_n(); void add_nc();
  void add_gb5(); void add_gb6(); void add_gb7(); void add_gb8(); void add_gb9(); void add_gb10();
  void add_coin_f(); void add_coin_f2(); void add_coin_f3(); void add_coin_f4();
  void add_lv(); void add_lvItem(); void add_lvP(); void add_lvK();
  void add_coin();

  // ---- 16. Bar sizes and display flags ---------------------------------------------------------
  double bar_size_e = kNaN, bar_size_h = kNaN, bar_size_l = kNaN, bar_size_car = kNaN;
  double lv_up_exp = kNaN;
  bool lavelupcheck = false, wakuB = false;
  void setBar_e();
  void set_expBar();
  void setBar_h();

  // ---- 17. Town, materials and robot ---------------------------------------------------------------
  std::int32_t p_car = 0, p_taxi = 0;
  std::int32_t f_shopL = 0, d_shopL = 0, l_shopL = 0, j_shopL = 0, h_shopL = 0, m_shopL = 0;
  std::int32_t mt1 = 0, mt2 = 0, mt3 = 0;
  std::int32_t robotLv = 0, dogP = 0, cicoin = 0;
  IntList mapLv, BtnBt, cC;
  bool robotHave = false, fuki_tu = false;
  std::string ssn;
  double mansionNum = kNaN, makimonoNum = kNaN, nowLboItem = kNaN;
  double checkMtMenu = kNaN;
  void add_op();
  void setAllSt();  // every read-out of the status window
  void heroOut();
  void robot0();  // the robot is used up
  void ssPlay();  // the cut-in at the label in ssn
  void foodCt();

  // ---- 18. Car smash ----------------------------------------------------------------------------------
  std::int32_t carLv = 0, carReNum = 0;
  IntList cR;
  bool CheckReCar = false, CheckReCarFast = false;
  std::int32_t carReMax = 0, resaltMt1 = 0, resaltMt2 = 0, resaltMt3 = 0, sCar = 0;
  double m_chp = kNaN, n_chp = kNaN, cDmg = kNaN, carGetMt1 = kNaN, carGetMt2 = kNaN, carGetMt3 = kNaN;
  double carLastLv = kNaN;
  void setCarHp();
  void countCarReNum();
  // One hit, the drop to the next level, the time-up and the free repair.
  void dmgCar();
  void car_shake();
  void carDown();
  void resetCar();
  void btnFactOn();
  void btnFactOff();
  void set_bar_c1(); void set_bar_c2(); void set_bar_c3(); void set_bar_c4();
  // The factory screen's own: the bar, the level drop and the materials it pays.
  void car();
  void car_lv_down();
  void getMt_2();
  void reCar_false();

  // ---- 19. Items, characters and bonus totals ------------------------------------------------------------
  std::int32_t nowItem = 0, charaNum = 0;
  IntList itemArr, itemExp, itemP, itemLv, laboProduct, fStamina, fdCt, roomArr, charaP;
  bool itemOn = false, itemDvd = false;
  double food_p = kNaN;
  std::int32_t atPlus = 0, dfPlus = 0, boxPlus = 0, carPlus = 0, criPlus = 0, gyPlus = 0, gy2Plus = 0;
  double cashPlus = kNaN;
  std::int32_t ab0Plus = 0, ab1Plus = 0, ab2Plus = 0, ab3Plus = 0, ab4Plus = 0, ab5Plus = 0, ab6Plus = 0,
               ab7Plus = 0;
  std::int32_t ap0 = 0, ap1 = 0, ap2 = 0, ap3 = 0, ap4 = 0, ap5 = 0, ap6 = 0, ap7 = 0;
  std::int32_t gyNum = 0, gy2Num = 0, critical = 0;
  bool checkCash = false;
  std::uint32_t homeCar = 0;
  std::string roomSwitch1, roomSwitch2, roomSwitch3, roomSwitch4, roomSwitch5, roomSwitch6;
  std::string homeAbBox, homeAbCash, homeAbGy2, homeAbCar, homeAbGy1, homeAbCri;
  void charaSwitch();
  void buy_laboProduct_18();
  void buy_laboProduct_19();
  void buy_laboProduct_20();
  void setAb5Plus();
  void setAb6Plus();
  void setAb7Plus();
  void setAbAll();
  void setAp0(); void setAp1(); void setAp2(); void setAp3(); void setAp4(); void setAp5(); void setAp6();
  void setAp7();
  void colorSk3();
  void colorSk4();
  void setReCarMax();
  void setBoxPlus();
  void setItemCharaAb();
  void setItemAb();
  void cP();
  void setItemP();

  // ---- 20. Skills -----------------------------------------------------------------------------------------
  IntList allP, allK, allSPp, allSPk, abLv, abP, abUp;
  bool spPoss = false, skPoss = false;
  TextList skU, skD, skSP;
  // The 32 command words: a row per family, a column per tier.
  static constexpr std::string_view sp0 = "pkpp", sp4 = "pkppp", sp8 = "pkpppp", sp12 = "pkppppp";
  static constexpr std::string_view sp1 = "kppp", sp5 = "kpppp", sp9 = "kppppp", sp13 = "kpppppp";
  static constexpr std::string_view sp2 = "kpkp", sp6 = "kpkpp", sp10 = "kpkppp", sp14 = "kpkpppp";
  static constexpr std::string_view sp3 = "kkpp", sp7 = "kkppp", sp11 = "kkpppp", sp15 = "kkppppp";
  static constexpr std::string_view sk0 = "kpkk", sk4 = "kpkkk", sk8 = "kpkkkk", sk12 = "kpkkkkk";
  static constexpr std::string_view sk1 = "pkkk", sk5 = "pkkkk", sk9 = "pkkkkk", sk13 = "pkkkkkk";
  static constexpr std::string_view sk2 = "pkpk", sk6 = "pkpkk", sk10 = "pkpkkk", sk14 = "pkpkkkk";
  static constexpr std::string_view sk3 = "ppkk", sk7 = "ppkkk", sk11 = "ppkkkk", sk15 = "ppkkkkk";
  void skillOn();
  void allSetabup();
  static constexpr std::uint32_t abEx = 50;  // ability points per level
  void abAtk1(); void abAtk2(); void abAtk3(); void abAtk4(); void abAtk5(); void abAtk6(); void abAtk7();
  void abAtk8();
  void setAbUpP1(); void setAbUpP2(); void setAbUpP3(); void setAbUpP4(); void setAbUpP5(); void setAbUpP6();
  void setAbUpP7(); void setAbUpP8();

  // ---- 21. Purchases ------------------------------------------------------------------------------------------
  std::string GOOGLE_PLAY_INAPP_BILLING_KEY;
  bool _isSetup = false, products_success_check = false, buyCheck = false, fuelChancelCheck = false,
       fuelNonetwork = false, switchGem = false, buyfuel = false, gemmaskonboo = false;
  TextList _productIds, _subscriptionIds;
  std::optional<std::vector<platform::Product>> _products;  // absent until products have loaded once
  std::vector<platform::Purchase> _inventory, _purchases;
  TextList priceStringArr;
  std::function<void()> _setup_onSuccess, _getProducts_onSuccess;
  std::int32_t storeCeck = 0, getJem = 0, jemBoxNum = 0;
  static constexpr const char* TEST_PRODUCT_ID_1_ANDROID = "com.brelvik.zuvo_1";
  static constexpr const char* TEST_PRODUCT_ID_2_ANDROID = "com.brelvik.zuvo_2";
  static constexpr const char* TEST_PRODUCT_ID_3_ANDROID = "com.brelvik.zuvo_3";
  static constexpr std::int32_t gem_01 = 100, gem_02 = 600, gem_03 = 6000;
  // Advertising hooks: the game shows no adverts, so each does nothing.
#define ZUVO_AD_HOOK(name) void name();
  ZUVO_AD_HOOKS(ZUVO_AD_HOOK)
#undef ZUVO_AD_HOOK
  void gemRewordCheck();
  void gemGet10_fuel();
  void gemEnd_fuel();
  void start();

  // ---- 22. Audio ------------------------------------------------------------------------------------------------
  std::uint32_t nowSe = 0, nowBgm = 0;
  std::optional<double> seTrans, bgmTrans;  // absent until the sounds are made
  bool bgmCheck = false;
  std::optional<platform::ChannelId> channel;
  std::uint32_t bgmACTIVATE = 0;

  // Root frame 17: every sound object, both transforms at 1, bgmCheck false,
  // then nowSeVolumeSet and nowBgmVolumeSet.
  void makeSounds();
  // One member per row of core/audio_players.h (defined in core/audio.cpp).
#define ZUVO_AUDIO_SE(x) void se_play_##x();
#define ZUVO_AUDIO_NAMED(x, s) void se_play_##x();
#define ZUVO_AUDIO_SHORT(p, s) void p();
#define ZUVO_AUDIO_TRACK(x, n) void bgm_##x##_play();
  ZUVO_EFFECT_PLAYERS(ZUVO_AUDIO_SE, ZUVO_AUDIO_NAMED, ZUVO_AUDIO_SHORT, ZUVO_AUDIO_NAMED)
  ZUVO_MUSIC_TRACKS(ZUVO_AUDIO_TRACK)
  ZUVO_MUSIC_ONESHOTS(ZUVO_AUDIO_SE)
#undef ZUVO_AUDIO_SE
#undef ZUVO_AUDIO_NAMED
#undef ZUVO_AUDIO_SHORT
#undef ZUVO_AUDIO_TRACK
  void bgm_stop();
  void seON1();
  void seON2();
  void seON3();
  void seOff();
  void bgmON1();
  void bgmON2();
  void bgmON3();
  void bgmOff();
  void nowSeVolumeSet();
  void nowBgmVolumeSet();
  void bgmTime();  // silences everything while away (Android deactivation)
  void bgmFade6();
  void bgmFade5();
  void bgmFade4();
  void bgmFade3();
  void bgmFade2();
  void bgmFade1();
  void bgmFade0();
  // Starts track `number` (bgmACTIVATE's numbering) with its starter, as a
  // reactivation does; false, and nothing happens, for 0 or a number of no track.
  bool startTrack(std::uint32_t number);

  // A sound object (the se_obj_ fields): the library sound it was made from.
  struct SoundObject {
    std::string_view sound;
  };
  enum class SeObject : std::uint16_t {
#define ZUVO_AUDIO_SE(x) se_obj_##x,
#define ZUVO_AUDIO_NAMED(x, s) se_obj_##x,
#define ZUVO_AUDIO_SHORT(p, s) se_obj_##p,
    ZUVO_EFFECT_PLAYERS(ZUVO_AUDIO_SE, ZUVO_AUDIO_NAMED, ZUVO_AUDIO_SHORT, ZUVO_AUDIO_SKIP2)
#undef ZUVO_AUDIO_SE
#undef ZUVO_AUDIO_NAMED
#undef ZUVO_AUDIO_SHORT
    count
  };
  std::vector<SoundObject> seObjects;  // by SeObject; empty until makeSounds

  // ---- 23. Tables and tuning constants ------------------------------------------------------------------------------
  // Filled once by fillTables (start-up frame 6), read only afterwards.
  void fillTables();
  void fillEnemyTables();  // enemy records and scaling rows; defined with the opponents

  IntList food1, food2, food3, food4, food5, food6, food7, food8, food9, food10, food11, food12;
  std::vector<double> StaminaPr;
  std::int32_t ssP1 = 0, ssP2 = 0, ssP3 = 0, ssP4 = 0, ssP5 = 0, ssP6 = 0, ssP7 = 0, ssP8 = 0;
  IntList citycoin;
  std::int32_t CARMAX = 0;
  IntList itemE;
  IntList cMt1, cMt2, cMt3;
  IntList foodMt1, foodMt2, foodMt3;
  IntList dojoMt1, dojoMt2, dojoMt3;
  IntList laboMt1, laboMt2, laboMt3;
  IntList mapMt1, mapMt2, mapMt3;
  IntList cashBox;
  IntList carMt1, carMt2, carMt3;
  IntList maxPosition;
  // Opponents: eight numbers per record (base HP, attack, defence, coins,
  // type, hardness, fever resistance, groggy resistance).
  using EnemyRecord = IntList;
  EnemyRecord E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, E11, E12, E13, E14;
  EnemyRecord E15, E16, E17, E18, E19, E20, E21, E22, E23, E24, E25, E26, E27, E28;
  EnemyRecord B1, B2, B3, B4, B5, B6, B7, B8, B9;
  // Per-stage multipliers and per-step depth additions, read at nowStage - 1.
  std::vector<double> stgh, stga, stgd, stgc, dhp, dak, ddf, dca;
  static constexpr std::uint32_t brate3 = 50, brate4 = 45, brate5 = 40, brate6 = 35, brate7 = 30, brate8 = 25,
                                 brate9 = 20, brate10 = 10;

  static constexpr std::uint32_t healBox1 = 15, healBox2 = 9, healBox3 = 5;
  // Save defaults.
  static constexpr std::int32_t stfi = 0, stgy = 0, stc = 0, twNum = 100;
  // Food shop.
  static constexpr std::int32_t refoodP = 30;
  static constexpr std::uint32_t fastex = 1, nextex = 6;
  // Dojo prices: the first punch command is free, so its list starts at 1.
  static constexpr std::uint32_t spP1 = 400, spP2 = 500, spP3 = 800, spP4 = 1800, spP5 = 2600, spP6 = 3600,
                                 spP7 = 5500, spP8 = 9000, spP9 = 12000, spP10 = 15000, spP11 = 20000,
                                 spP12 = 30000, spP13 = 35000, spP14 = 40000, spP15 = 50000;
  static constexpr std::uint32_t skP0 = 300, skP1 = 400, skP2 = 500, skP3 = 800, skP4 = 1800, skP5 = 2600,
                                 skP6 = 3600, skP7 = 5500, skP8 = 9000, skP9 = 12000, skP10 = 15000,
                                 skP11 = 20000, skP12 = 30000, skP13 = 35000, skP14 = 40000, skP15 = 50000;
  // Laboratory products.
  static constexpr std::uint32_t laboProductP1 = 800, laboProductP2 = 50, laboProductP3 = 600,
                                 laboProductP4 = 200, laboProductP5 = 3500, laboProductP6 = 5000,
                                 laboProductP7 = 4000, laboProductP8 = 500, laboProductP9 = 15000,
                                 laboProductP10 = 5000, laboProductP11 = 12000, laboProductP12 = 1000,
                                 laboProductP13 = 30000, laboProductP14 = 30000, laboProductP15 = 32000,
                                 laboProductP16 = 32000, laboProductP17 = 40000, laboProductP18 = 40000,
                                 laboProductP19 = 45000, laboProductP20 = 45000;
  // Item and character bonuses.
  static constexpr std::uint32_t START_AT = 3, START_DF = 3, START_BOX = 15, START_CAR = 2, START_CRI = 2,
                                 START_CASH = 5, START_GY = 8, START_GY2 = 4, START_AB = 10;
  static constexpr std::uint32_t lvbox = 20, stb = 0, lvcri = 4, lvchash = 5, lvgy = 20, lvgy2 = 10;
  static constexpr std::uint32_t charaPrice1 = 300, charaPrice2 = 700, charaPrice3 = 2500, charaPrice4 = 200,
                                 charaPrice5 = 500, charaPrice6 = 1500;
  static constexpr std::uint32_t charaAb_box = 200, charaAb_fv2 = 50, charaAb_car = 2, charaAb_fv1 = 100,
                                 charaAb_cr = 20;
  static constexpr double charaAb_gd = 80;
  // Town, car and dog.
  static constexpr std::int32_t roboPrice = 1000;
  static constexpr std::int32_t wjem = 15, wcoin = 30;
  static constexpr std::uint32_t dogMax = 8;
  // Gem rewards and shown-only numbers.
  static constexpr std::uint32_t farstjem = 20, reviewJem = 10, download1Jem = 10, download2Jem = 5;
  static constexpr std::int32_t creaGem = 10, rewordGem = 5;

 private:
  platform::Services& services_;
  SaveStore saveStore_;
};

// The root timeline (class "root", 399 frames): the start-up and scene
// scripts are laid out here.
std::shared_ptr<const platform::Timeline> buildRootTimeline();

// The pop-up classes (numbers, banners, the coin drop) into the library.
void definePopupClips(platform::Library& lib);

// Field registration by group; each subsystem adds its own function.
void registerShellFields(platform::Registry<GameRoot>& reg);
void registerSaveRoutines(platform::Registry<GameRoot>& reg);
void registerTableFields(platform::Registry<GameRoot>& reg);
void registerBattleGauges(platform::Registry<GameRoot>& reg);
void registerCoinCounters(platform::Registry<GameRoot>& reg);
void registerAdHooks(platform::Registry<GameRoot>& reg);
void registerStartup(platform::Registry<GameRoot>& reg);
void registerFuel(platform::Registry<GameRoot>& reg);
void registerOpponentFields(platform::Registry<GameRoot>& reg);
void registerWeaknessChart(platform::Registry<GameRoot>& reg);
void registerFightDamage(platform::Registry<GameRoot>& reg);
void registerGuardAndCharge(platform::Registry<GameRoot>& reg);
void registerChanceWindows(platform::Registry<GameRoot>& reg);
void registerSpecialPowers(platform::Registry<GameRoot>& reg);
void registerLifecycle(platform::Registry<GameRoot>& reg);
void registerBackKey(platform::Registry<GameRoot>& reg);
void registerAudio(platform::Registry<GameRoot>& reg);
void registerStageRun(platform::Registry<GameRoot>& reg);
void registerBattleMenu(platform::Registry<GameRoot>& reg);
void registerCarSmash(platform::Registry<GameRoot>& reg);
void registerLaboProducts(platform::Registry<GameRoot>& reg);
void registerCharaSwitch(platform::Registry<GameRoot>& reg);
void registerTurnFlow(platform::Registry<GameRoot>& reg);

void registerWorldMap(platform::Registry<GameRoot>& reg);
void registerBattleBackground(platform::Registry<GameRoot>& reg);
void registerBattleExits(platform::Registry<GameRoot>& reg);
void registerScouter(platform::Registry<GameRoot>& reg);
}  // namespace zuvo
