// Start-up: the scripts of root frames 2 to 56, run once per launch.
#include "core/checked.h"
#include "core/game_root.h"
#include "core/root_frames.h"

namespace zuvo {

namespace {

// Platform listeners outlive nothing: once the root is gone they do nothing.
template <class F>
auto whileAlive(GameRoot& g, F f) {
  // The lambda holds only a weak pointer, so a listener the platform keeps does not keep the root
  // alive. Each call locks it, which holds the root until f returns; the cast is valid because the
  // pointer came from a GameRoot.
  std::weak_ptr<platform::Clip> weak = g.weak_from_this();
  return [weak, f](auto&&... args) {
    if (auto c = weak.lock()) f(static_cast<GameRoot&>(*c), args...);
  };
}

void platformModes(GameRoot& g) {
  platform::System& sys = g.services().system;
  g.connectContainers();
  g.phoneLang = sys.language();
  sys.setMultiTouch(false);
  sys.setAmbientAudio();
  // Emptied before the loads of this frame and of frame 7. A loaded list is shared with the store,
  // so clearing it later would let the next flush write it out empty.
  for (IntList* list : {&g.itemExp, &g.abLv, &g.abP, &g.abUp, &g.mapLv, &g.dApp, &g.BtnBt, &g.allP, &g.allK,
                        &g.allSPp, &g.allSPk, &g.laboProduct, &g.fStamina, &g.sdr, &g.roomArr, &g.cR, &g.itemArr,
                        &g.itemP, &g.itemLv, &g.fdCt, &g.cashBox}) {
    list->clear();
  }
  g.etype.assign(8, 6);
  g.supplyMax = GameRoot::fuelMax * GameRoot::supplyT;
  g.stage_w = sys.stageWidth();
  // Half the width read on the line above, so the two must stay in this order.
  g.start_point = g.stage_w / 2;
  g.hph = 0;
  // Keeps the store out of backups, then appOff, HpDe, fuelNow and timeLf.
  g.loadLifecycleKeys();
  platform::Lifecycle& life = g.services().lifecycle;
  // The handlers are attached after the lifecycle keys are loaded, so none of them runs on an
  // appOff or fuelNow that has not been read yet.
  life.onDeactivate(whileAlive(g, [](GameRoot& r) { r.appDeactivateHandler(); }));
  life.onActivate(whileAlive(g, [](GameRoot& r) { r.appActivateHandler(); }));
  life.onInvoke(whileAlive(g, [](GameRoot& r) { r.appInvokeEventHandler(); }));
  g.makeFuelTimer();
}

void keysAndPurchases(GameRoot& g) {
  g.close_key_boolean = false;
  g.backKeyBoolean = false;
  // whileAlive passes its arguments on as lvalues, which is what lets this handler take the event
  // by non-const reference.
  g.services().system.onKeyDown(whileAlive(g, [](GameRoot& r, platform::KeyEvent& e) { r.handleBack(e); }));
  g.osAndroid = g.getAndroid();
  g.GOOGLE_PLAY_INAPP_BILLING_KEY = g.settings.billingKey;
  g._isSetup = false;
  g._setup_onSuccess = nullptr;
  g._getProducts_onSuccess = nullptr;
  g.products_success_check = g.buyCheck = g.fuelChancelCheck = g.fuelNonetwork = false;
  g.switchGem = g.buyfuel = g.gemmaskonboo = false;
  g.priceStringArr.clear();
  g.storeCeck = g.getJem = g.jemBoxNum = 0;
  g.netCheck();
  // Comes last, so that none of the resets above can wipe what start() sets.
  if (g.netWork) g.start();
}

void hero(GameRoot& g) {
  g.setStatus();
  g.loadHeroHp();
  g.dmg_h = g.dmg_h1 = g.dmg_h2 = g.dmg_b = 0;
}

void stageRun(GameRoot& g) {
  g.fuki_tu = g.no_e = g.no_b = false;
  // The fields count from 2 and the saved list from 0: btn_bt2 takes element 0, btn_bt4 element 2.
  // The list has been loaded since frame 7.
  g.btn_bt2 = at(g.BtnBt, 0, 0);
  g.btn_bt3 = at(g.BtnBt, 1, 0);
  g.btn_bt4 = at(g.BtnBt, 2, 0);
  g.nowPosition = g.stageNum = g.stageDepth = 0;
  g.noget = g.taxitap = g.heritap = false;
}

void fightInput(GameRoot& g) {
  g.cdN = g.cdN2 = g.cdN3 = g.cdN4 = "";
  g.ctA = 0;
  g.ctSp1 = 1;
  g.ctSp2 = g.ctSp3 = g.ctSp4 = 0;
  g.reAtk();
  g.at_e_num = "p1";
  g.h_df = "hit";
  g.rd();
  g.timeNum1 = GameRoot::gy_time1;
  g.timeNum2 = GameRoot::gy_time2;
  g.gyCheck = false;
}

void bars(GameRoot& g) {
  g.bar_size_e = 40;
  g.bar_size_h = 140;
  if (platform::Clip* bar = g.ehp.find("hp.bar_e").get()) bar->width = 40;
  // 140 is also the width stw_bar_h is drawn with, so the bar starts unscaled. A bar that is not
  // found is skipped, while its size field is set all the same.
  if (platform::Clip* bar = g.st.child("bar_h").get()) bar->width = 140;
  g.setStamina();
  g.stano = false;
  g.bar_size_l = 50;
  g.set_expBar();
  g.lavelupcheck = false;
}

void learnedCommands(GameRoot& g) {
  g.wakuB = false;
  g.skU.assign(16, "");
  g.skD.assign(16, "");
  g.skSP.assign(8, "");
  // Must follow the three assigns, which replace every element and would blank any entry written
  // before them.
  g.skillOn();
  g.makimonoNum = 0;
}

void storeLinks(GameRoot& g) {
  const Settings& s = g.settings;
  // Needs phoneLang from frame 2. The whole string is compared: "ja" gives "jp", and the links
  // then continue with /jp/app/ and the id, while "en-US" matches no row and gets otherCountry.
  g.p_lang = s.countryCode(g.phoneLang);
  g.appURL_qirn = s.iosAppPage(g.p_lang, s.qirnStoreId);
  g.appURL_lumo = s.iosAppPage(g.p_lang, s.lumoStoreId);
  g.appURL_zuvo_review = s.reviewPage();
}

void damageTables(GameRoot& g) {
  g.tmD = 0;
  g.tDmg.assign(14, 0);
  g.spDmg.assign(8, 1);
  g.f_n = 0;
  g.allSetabup();
}

void bonusTotals(GameRoot& g) {
  // The totals are cleared before setItemCharaAb() and setItemAb() run; clearing them afterwards
  // would lose the boosters.
  g.atPlus = g.dfPlus = g.boxPlus = g.carPlus = g.criPlus = g.gyPlus = g.gy2Plus = 0;
  g.cashPlus = 0;
  for (std::int32_t* f : {&g.ab0Plus, &g.ab1Plus, &g.ab2Plus, &g.ab3Plus, &g.ab4Plus, &g.ab5Plus, &g.ab6Plus,
                          &g.ab7Plus, &g.ap0, &g.ap1, &g.ap2, &g.ap3, &g.ap4, &g.ap5, &g.ap6, &g.ap7}) {
    *f = 0;
  }
  // The cast keeps the division from being done in integers: 30 of 120 would give 25 percent, not
  // 0.
  g.sCar = toInt(static_cast<double>(GameRoot::START_CAR) / g.CARMAX * 100);
  g.setReCarMax();
  g.checkCash = false;
  g.setItemCharaAb();
  g.setItemAb();
  // The powers from the boosters just computed, so none reads 0 before the first fight.
  g.setAbAll();
}

void firstScreen(GameRoot& g) {
  if (!g.tutorialcheck) {
    // The opening plays over the root, which runs on to its rest at 56.
    g.add_op();
    return;
  }
  // All four conditions must hold. Full HP, or an sthp of exactly half of supplyHp, goes straight
  // to the town.
  if (!g.townHp && g.appOff && g.nhp_h < g.mhp_h && g.sthp > GameRoot::supplyHp / 2) {
    // Holds the root on this frame, so it does not run on to 56 under the popup.
    g.stop();
    g.startHph();
    return;
  }
  g.gotoAndPlay("town");
}

// Frame 1 carries none; a frame between two rows carries artwork only.
// The start-up's saves (a first start's defaults, the ability thresholds)
// reach the device in one commit, at the end of the computing frames.
constexpr RootStep kSteps[] = {
    {2,
     [](GameRoot& g) {
       g.saveStore().holdStartUp();
       platformModes(g);
     }},
    {3, keysAndPurchases},
    {6, [](GameRoot& g) { g.fillTables(); }},
    {7, [](GameRoot& g) { g.loadSavedFields(); }},  // ends with the saved stage-10 fix-up
    {8, hero},
    {10,
     [](GameRoot& g) {
       g.bossjudge = false;
       g.bbb = Untyped(std::string());
       g.ccc = "";
     }},
    {12, [](GameRoot& g) { g.eAtkR = 12; }},
    {13, stageRun},
    {14,
     [](GameRoot& g) {
       g.ssn = "";
       g.h_hp_judge = false;
       g.cC.assign(5, 0);
     }},
    {17, [](GameRoot& g) { g.makeSounds(); }},
    {18, [](GameRoot& g) { g.coinNum = Untyped(std::string()); }},
    {19, fightInput},
    {23,
     [](GameRoot& g) {
       // One hit on the car does the launch's maxStage until the next launch.
       g.cDmg = g.maxStage;
       g.setCarHp();
       g.bar_size_car = 100;
       g.checkMtMenu = 0;
     }},
    {24, bars},
    {25, learnedCommands},
    {26, [](GameRoot& g) { g.downNum = 0; }},
    {28,
     [](GameRoot& g) {
       g.loadCharaP();
       g.charaSwitch();
       g.mansionNum = 0;
     }},
    {29, storeLinks},
    {30, damageTables},
    {31,
     [](GameRoot& g) {
       bonusTotals(g);
       g.saveStore().endStartUp(g);
     }},
    {32, [](GameRoot& g) { g.se_play_logo(); }},
    {54, firstScreen},
    {56, [](GameRoot& g) { g.stop(); }},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run. Its rows are in rising
// frame order, one per frame.
std::span<const RootStep> startupSteps() { return kSteps; }

}  // namespace zuvo
