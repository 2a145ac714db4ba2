// The state root: every game-state field, the data tables and the root clip.
// Fields are grouped as the state record groups them; the no-argument
// routines come from one list per feature (core/routine_lists.h).
#pragma once

#include <algorithm>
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
#include "core/routine_lists.h"
#include "core/save_store.h"
#include "core/settings.h"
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

  // Every no-argument routine, declared from its feature's list and defined
  // in that feature's file (core/routine_lists.h); no other is declared here.
#define ZUVO_DECLARE_ROUTINE(name) void name();
  ZUVO_ALL_ROUTINES(ZUVO_DECLARE_ROUTINE, ZUVO_DECLARE_ROUTINE)
#undef ZUVO_DECLARE_ROUTINE

  // The routines whose feature is not built yet land here (core/later_routines.cpp):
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
  // The town stands on the root's town stretch alone: each visit makes it
  // afresh, and its handle follows the new one as it is made.
  void placedChildMade(platform::Clip& child) override;
  platform::ClipRef stage_t, stage_i, s_b, bg_b, ehp, stw, st, fmc, pBar, kBar, icon_p, icon_k, fm, mtl, order;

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

  // ---- 3. Scene flow -------------------------------------------------------
  bool map_judge = false, town_judge = false, h_hp_judge = false, townHp = false;
  std::int32_t bgFrame = 0;

  // ---- 4. Time away and HP recovery -----------------------------------------
  bool appOff = false;
  double HpDe = kNaN, HpAc = kNaN, sthp = kNaN;
  // The latest wall-clock reading the game has taken, saved with the time
  // stamps: no stamp is set before it, so no time is counted twice.
  double timeSeen = kNaN;
  // The clock's elapsed time at that reading: while the wall clock stands set
  // back, the time played since moves timeSeen on.
  double elapsedSeen = kNaN;
  struct ClockReading {
    double now;
    bool back;  // the clock stands before timeSeen: it was set back
  };
  // Every reading that a time stamp or a time away is taken from goes through here.
  ClockReading readClock();
  std::int32_t hph = 0;
  static constexpr std::int32_t supplyHp = 300000;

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

  // ---- 6. Saved fields not held by another group ---------------------------
  bool tutorialcheck = false;
  bool kakin = false;
  std::int32_t coin = 0, jem = 0;
  std::int32_t nowStage = 0, maxStage = 0;
  static constexpr std::int32_t firstStage = 1, lastStage = 11, lastTaxiStage = 9;
  // A stored stage may lie outside the game's stages: it stands for the nearest one.
  std::int32_t stageInRange(std::int32_t last = lastStage) const { return std::clamp(nowStage, firstStage, last); }
  std::int32_t twP = 0;
  IntList dApp, sdr;

  // ---- 7. Save store ---------------------------------------------------------
  SaveStore& saveStore() { return saveStore_; }

  // ---- 8. Hero -------------------------------------------------------------------
  std::int32_t h_level = 0;
  std::int32_t hp_h = 0, at_h = 0, df_h = 0;
  double mhp_h = kNaN, nhp_h = kNaN;
  std::int32_t dmg_h = 0, dmg_h1 = 0, dmg_h2 = 0, dmg_b = 0;
  static constexpr std::uint32_t f_hp = 24, f_at = 11, f_df = 6;
  static constexpr double rate_hp = 2.6, rate_at = 1.6, rate_df = 1.2;
  static constexpr double gard1 = 2, gard2 = 4;

  // ---- 9. Current opponent -------------------------------------------------------
  std::int32_t mhp_e = 0, at_e = 0, df_e = 0, cash = 0, ty_e = 0, hard_e = 0, fi = 0, gy = 0, nhp_e = 0;
  std::uint32_t bash3 = 0, bash4 = 0, bash5 = 0, bash6 = 0, bash7 = 0, bash8 = 0, bash9 = 0, bash10 = 0;
  IntList sTr;
  Untyped bbb;  // the encounter draw; start-up empties it to ""
  std::string ccc;
  bool bossjudge = false;
  std::int32_t eAtkR = 0;
  bool no_e = false, no_b = false;

  // ---- 10. Stage run -------------------------------------------------------------
  std::int32_t nowPosition = 0, stageNum = 0, stageDepth = 0, boxNum = 0, tBox = 0;
  bool clearStageJudg = false;
  double downNum = kNaN;
  std::string downString, rankString;
  std::int32_t stage_n = 0;
  bool noget = false, taxitap = false, heritap = false;

  // ---- 11. Fight input and combo ---------------------------------------------------
  std::string atk_p, atk_k;
  std::string cdN, cdN2, cdN3, cdN4;
  double ctA = kNaN, ctSp1 = kNaN, ctSp2 = kNaN, ctSp3 = kNaN, ctSp4 = kNaN;
  std::int32_t stamina = 0;
  std::int32_t stamina_num = 0;
  bool stano = false;
  std::int32_t btn_bt2 = 0, btn_bt3 = 0, btn_bt4 = 0;
  static constexpr std::int32_t btn_bt1 = 1;

  // ---- 12. Chance draws and windows ----------------------------------------------------
  std::int32_t r_num = 0, r_d = 0;
  double timeNum1 = kNaN, timeNum2 = kNaN;
  bool gyCheck = false;
  std::string h_df;
  std::string at_e_num;
  static constexpr std::uint32_t gy_time1 = 6, gy_time2 = 4;
  static constexpr double fv = 0.1, fc = 0.05;  // the fever blow's share of eD and of cash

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

  // ---- 14. Special gauges --------------------------------------------------------------------
  std::int32_t u_p = 0, d_p = 0;
  static constexpr std::uint32_t lNumP = 70, lNumK = 70;
  static constexpr double bar_size_pk = 80;

  // ---- 15. Pop-up values -----------------------------------------------------------------------
  Untyped coinNum;
  std::int32_t r_m = 0;

  // ---- 16. Bar sizes and display flags ---------------------------------------------------------
  double bar_size_e = kNaN, bar_size_h = kNaN, bar_size_l = kNaN, bar_size_car = kNaN;
  double lv_up_exp = kNaN;
  bool lavelupcheck = false, wakuB = false;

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

  // ---- 18. Car smash ----------------------------------------------------------------------------------
  std::int32_t carLv = 0, carReNum = 0;
  IntList cR;
  bool CheckReCar = false, CheckReCarFast = false;
  std::int32_t carReMax = 0, resaltMt1 = 0, resaltMt2 = 0, resaltMt3 = 0, sCar = 0;
  double m_chp = kNaN, n_chp = kNaN, cDmg = kNaN, carGetMt1 = kNaN, carGetMt2 = kNaN, carGetMt3 = kNaN;
  double carLastLv = kNaN;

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

  // ---- 20. Skills -----------------------------------------------------------------------------------------
  IntList allP, allK, allSPp, allSPk, abLv, abP, abUp;
  bool spPoss = false, skPoss = false;
  // The super move whose scroll is unrolled in the back room, else 0; each room starts it at 0.
  std::int32_t spNum = 0;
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
  static constexpr std::uint32_t abEx = 50;  // ability points per level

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
  // Tokens of every record whose gems were added, saved under "s_gemLedger" with `jem`.
  TextList gemLedger;
  // Amounts delivered from earlier runs that the town's pop-up has still to show, one per town display.
  IntList pendingShows;
  // The purchase client's handlers, attached to the service's events.
  void setup(std::function<void()> onSuccess);
  void getProducts(std::function<void()> onSuccess);
  void makePurchaseByProductId(const std::string& productId);
  void setup_successHandler(const platform::PurchaseEventData& e);
  void setup_failureHandler(const platform::PurchaseEventData& e);
  void products_loadedHandler(const platform::PurchaseEventData& e);
  void purchases_updatedHandler(const platform::PurchaseEventData& e);
  void purchase_failedHandler(const platform::PurchaseEventData& e);
  void consumePurchase_successHandler(const platform::PurchaseEventData& e);
  void consumePurchase_failedHandler(const platform::PurchaseEventData& e);
  static constexpr const char* TEST_PRODUCT_ID_1_ANDROID = "com.brelvik.zuvo_1";
  static constexpr const char* TEST_PRODUCT_ID_2_ANDROID = "com.brelvik.zuvo_2";
  static constexpr const char* TEST_PRODUCT_ID_3_ANDROID = "com.brelvik.zuvo_3";
  static constexpr std::int32_t gem_01 = 100, gem_02 = 600, gem_03 = 6000;

  // ---- 22. Audio ------------------------------------------------------------------------------------------------
  std::uint32_t nowSe = 0, nowBgm = 0;
  std::optional<double> seTrans, bgmTrans;  // absent until the sounds are made
  bool bgmCheck = false;
  std::optional<platform::ChannelId> channel;
  std::uint32_t bgmACTIVATE = 0;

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
  // The purchase client's once-only bookkeeping (store/purchases.cpp).
  void purchasePack(int pack);
  void consumePack(int pack);
  int creditRecord(const platform::Purchase& p);
  bool settleRecord(const platform::Purchase& p);
  void deliverPending(int onlyPack);
  void creditConsumed(const platform::PurchaseEventData& e);
  bool gemLedgerLoaded_ = false, gemLedgerUnsaved_ = false;
  // Start-up has read the saved fields: gems credited before would be saved
  // over the player's own and then read back in place of them.
  bool savedFieldsLoaded_ = false;
};

// The root timeline (class "root", 399 frames): the start-up and scene
// scripts are laid out here.
std::shared_ptr<const platform::Timeline> buildRootTimeline();

// The pop-up classes (numbers, banners, the coin drop) into the library.
void definePopupClips(platform::Library& lib);

// Every routine of the feature lists (core/routine_registry.cpp).
void registerRoutines(platform::Registry<GameRoot>& reg);
// Field and constant registration by group.
void registerShellFields(platform::Registry<GameRoot>& reg);
void registerTableFields(platform::Registry<GameRoot>& reg);
void registerOpponentFields(platform::Registry<GameRoot>& reg);
void registerBattleConstants(platform::Registry<GameRoot>& reg);
void registerAudio(platform::Registry<GameRoot>& reg);
void registerCommandWords(platform::Registry<GameRoot>& reg);

}  // namespace zuvo
