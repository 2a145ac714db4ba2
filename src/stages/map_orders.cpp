// The excavator order screen over the map: a block per map area and one for
// the robot, each opening on a panel that sets the stocks against the costs,
// waiting for the order or the cancel, then closing or playing the clearing;
// and the robot lab's not-yet notice. An order pays and saves everything at
// the tap, before any of its animation runs.
#include <string>

#include "core/checked.h"
#include "core/clip_script.h"
#include "core/save_store.h"
#include "platform/numbers.h"
#include "stages/map_figures.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;
using clips::withGame;

// Area block K starts at 2 + 92 (K - 1); its scripts stand at these offsets.
constexpr int kBlockFrames = 92;
constexpr int kWait = 19, kCancelSound = 20, kClosed = 28, kOrdered = 29, kDig = 38, kHouse = 56, kGround = 75,
              kCutIn = 90;
constexpr int blockStart(int area) { return 2 + kBlockFrames * (area - 1); }

// The robot block and the not-yet notice.
constexpr int kRobot = 1106, kRobotWait = 1125, kRobotCancel = 1126, kRobotClosed = 1134, kRobotOrdered = 1135,
              kRobotCutIn = 1143;
constexpr int kNotYet = 1144, kNotYetTap = 1156, kNotYetEnd = 1238, kNotYetClosed = 1247;
constexpr int kRobotIndex = 12;
constexpr std::uint32_t kShort = 0xFF0000, kPanelInk = 0xFFFFFF;

// ---- The panel ----------------------------------------------------------------------------

// The panel's fields are drawn one line each in name order, centred in its
// box; a legend beside each line says what it counts.
constexpr double kPanelW = 120, kLineH = 13 * 1.15;
// The shortage notice stands on the panel's frames 2 to this one; the next rests again.
constexpr int kNoticeLast = 40;
double panelH(int lines) { return lines * kLineH + 16; }
double lineY(int lines, int i) { return (panelH(lines) - kLineH * lines) / 2 + kLineH * i; }

void definePanel(platform::Library& lib, const std::string& cls, bool withCoins) {
  struct Legend {
    std::string text;
    std::uint32_t colour;
  };
  std::vector<Legend> legends;
  if (withCoins) legends = {{"Your coins", 0x806020}, {"Price", 0x806020}};
  // Each legend names its material, as the carpenters' panels do: the colour alone told them apart.
  const auto material = [](int m) { return "Material " + std::to_string(m + 1); };
  for (int m = 0; m < 3; ++m) legends.push_back({"Have " + material(m), kMaterialColours[m]});
  for (int m = 0; m < 3; ++m) legends.push_back({"Need " + material(m), kMaterialColours[m]});
  const int lines = static_cast<int>(legends.size());

  TimelineBuilder panel(cls);
  panel.frames(kNoticeLast + 1).look({Look::Shape::Rect, 0x20283a, kPanelW, panelH(lines), ""}).frame(1, sc::stop());
  for (int i = 0; i < lines; ++i) {
    const std::string legend = cls + "_legend" + std::to_string(i);
    clips::definePicture(lib, legend, {Look::Shape::Rect, legends[i].colour, 70, kLineH - 1, legends[i].text});
    panel.child("legend" + std::to_string(i), legend, 1, kNoticeLast + 1, -72, lineY(lines, i));
  }
  // The shortage notice over the panel, a second and a half to read, then rest.
  clips::definePicture(lib, cls + "_no", {Look::Shape::Rect, 0xa02020, kPanelW + 72, 24, "Not enough!"});
  panel.segment("no", 2, kNoticeLast).at(kNoticeLast - 1, sc::gotoAndStop(1));
  panel.child("notice", cls + "_no", 2, kNoticeLast, -72, panelH(lines) + 4);
  lib.define(panel.build());
}

void setField(Clip& t, const char* field, std::int32_t have, std::int32_t need, bool isStock) {
  platform::TextField& f = t.text(field);
  f.text = std::to_string(isStock ? have : need);
  if (isStock) f.color = have < need ? kShort : kPanelInk;
}

// The stocks against this block's costs, the short ones red.
void setUpPanel(GameRoot& g, Clip& order, int index, bool withCoins) {
  Clip* t = order.child("t").get();
  if (!t) return;
  const std::int32_t have[3] = {g.mt1, g.mt2, g.mt3};
  const std::int32_t need[3] = {at(g.mapMt1, index, 0), at(g.mapMt2, index, 0), at(g.mapMt3, index, 0)};
  const char* stocks[3] = {"m1", "m2", "m3"};
  const char* costs[3] = {"mt1", "mt2", "mt3"};
  for (int m = 0; m < 3; ++m) {
    setField(*t, stocks[m], have[m], need[m], true);
    setField(*t, costs[m], have[m], need[m], false);
  }
  if (withCoins) {
    setField(*t, "g", g.coin, GameRoot::roboPrice, true);
    setField(*t, "gd", g.coin, GameRoot::roboPrice, false);
  }
}

// ---- The orders ---------------------------------------------------------------------------

bool affords(const GameRoot& g, int index) {
  return g.mt1 >= at(g.mapMt1, index, 0) && g.mt2 >= at(g.mapMt2, index, 0) && g.mt3 >= at(g.mapMt3, index, 0);
}

void pay(GameRoot& g, int index) {
  g.mt1 -= at(g.mapMt1, index, 0);
  g.mt2 -= at(g.mapMt2, index, 0);
  g.mt3 -= at(g.mapMt3, index, 0);
  g.saveMt();
}

void refuse(GameRoot& g) {
  g.se_play_nomoney();
  g.order.child("t").gotoAndPlay("no");
}

constexpr void (GameRoot::*kRewards[kMapAreas])() = {
    &GameRoot::citycoinget1, &GameRoot::citycoinget2,  &GameRoot::citycoinget3,  &GameRoot::citycoinget4,
    &GameRoot::citycoinget5, &GameRoot::citycoinget6,  &GameRoot::citycoinget7,  &GameRoot::citycoinget8,
    &GameRoot::citycoinget9, &GameRoot::citycoinget10, &GameRoot::citycoinget11, &GameRoot::citycoinget12};
constexpr void (GameRoot::*kLevelUps[kMapAreas])() = {
    &GameRoot::mapLvUp1, &GameRoot::mapLvUp2,  &GameRoot::mapLvUp3,  &GameRoot::mapLvUp4,
    &GameRoot::mapLvUp5, &GameRoot::mapLvUp6,  &GameRoot::mapLvUp7,  &GameRoot::mapLvUp8,
    &GameRoot::mapLvUp9, &GameRoot::mapLvUp10, &GameRoot::mapLvUp11, &GameRoot::mapLvUp12};

// An area clears once: a second order would pay again and lift robotLv past 12.
void levelUp(GameRoot& g, int area) {
  const int i = area - 1;
  if (at(g.mapLv, i, 0) == 1) return;
  if (!affords(g, i)) {
    refuse(g);
    return;
  }
  SaveStore::OneFlush together(g.saveStore(), g);
  pay(g, i);
  setAt(g.mapLv, i, 1);
  g.savemapLv();
  g.order.gotoAndPlay("ok" + std::to_string(area));
  g.robotLv = addWrap(g.robotLv, 1);
  g.saverobotLv();
  (g.*kRewards[i])();
}

void cityCoins(GameRoot& g, int area) {
  g.cicoin = g.coin;
  g.coin = addWrap(g.coin, at(g.citycoin, area - 1, 0));
  g.saveCoin();
}

// ---- The screen ---------------------------------------------------------------------------

platform::Script onMap(std::string path, platform::Script action) {
  return withGame([path = std::move(path), action = std::move(action)](GameRoot& g) {
    if (platform::Clip* c = g.stage_i.find(path).get()) action(*c);
  });
}

platform::Script cutIn(const char* scene) {
  return sc::seq({withGame([scene](GameRoot& g) {
                    g.ssn = scene;
                    g.ssPlay();
                  }),
                  sc::gotoAndStop(1)});
}

// The waiting frame: the order button orders, the cancel button plays on into the closing.
platform::Script waitFor(const std::string& orderBtn, const std::string& cancelBtn, void (GameRoot::*order)()) {
  return [orderBtn, cancelBtn, order](Clip& self) {
    self.stop();
    clips::arm(self.child(orderBtn), clips::withGame([order](GameRoot& g) { (g.*order)(); }));
    platform::ClipRef screen = self.ref();
    clips::arm(self.child(cancelBtn), [screen](Clip&) { screen.play(); });
  };
}

constexpr double kPanelX = 200, kPanelY = 86, kButtonsY = 246;

// The block's backdrop and title, beneath its panel.
void placeBackdrop(platform::Library& lib, TimelineBuilder& tl, const std::string& title, int first, int last,
                   double top) {
  const std::string cls = "orderExcavator_986_title_" + std::to_string(first);
  clips::definePicture(lib, cls, {Look::Shape::Rect, 0x2f4f7a, 190, 20, title});
  tl.child("back", "orderExcavator_986_back", first, last, kPanelX - 82, top)
      .child("title", cls, first, last, kPanelX - 72, top + 4);
}

void placeButtons(TimelineBuilder& tl, const std::string& orderBtn, const std::string& cancelBtn, int wait) {
  tl.child(orderBtn, "orderExcavator_986_order", wait, wait, kPanelX - 72, kButtonsY)
      .child(cancelBtn, "orderExcavator_986_cancel", wait, wait, kPanelX + 50, kButtonsY);
}

void defineScreen(platform::Library& lib) {
  definePanel(lib, "orderExcavator_986_t", false);
  definePanel(lib, "orderExcavator_986_robot_t", true);
  clips::definePicture(lib, "orderExcavator_986_back", clips::solid({Look::Shape::Rect, 0x151a26, 210, 236, ""}));
  clips::definePicture(lib, "orderExcavator_986_order", {Look::Shape::Rect, 0x2f8f5a, 70, 26, "Order"});
  clips::definePicture(lib, "orderExcavator_986_cancel", {Look::Shape::Rect, 0x8f3a3a, 70, 26, "Cancel"});
  clips::definePicture(lib, "orderExcavator_986_close", {Look::Shape::Rect, 0x8f3a3a, 70, 26, "Close"});
  clips::definePicture(lib, "orderExcavator_986_notYet",
                       {Look::Shape::Rect, 0x20283a, 360, 60, "The robot can be ordered once every area is cleared"});

  TimelineBuilder tl("orderExcavator_986");
  tl.frames(kNotYetClosed);
  // Closed, it shows nothing and lets the map be; open, it takes every tap beneath it.
  tl.frame(1, [](Clip& self) {
    self.stop();
    self.setCover([](const Clip& c) { return c.currentFrame() != 1; });
  });

  for (int k = 1; k <= kMapAreas; ++k) {
    const int b = blockStart(k), i = k - 1;
    const std::string n = std::to_string(k), e = "stage_i.e" + n;
    const std::string orderBtn = "btn" + n, cancelBtn = k == 1 ? "btnP" : "btnP" + n;
    tl.segment("s" + n, b, kBlockFrames)
        .at(0, withGame([i](GameRoot& g, Clip& self) { setUpPanel(g, self, i, false); }))
        .at(kWait, waitFor(orderBtn, cancelBtn, kLevelUps[i]))
        .at(kCancelSound, call(&GameRoot::se_play_btn_cancel))
        .at(kClosed, sc::gotoAndStop(1));
    tl.label("ok" + n, b + kOrdered);
    tl.range(b, kBlockFrames)
        .at(kOrdered, sc::seq({call(&GameRoot::se_play_btn_rehome), call(&GameRoot::bgm_stop)}))
        .at(kDig, sc::seq({onMap("stage_i.heri", [](Clip& c) { c.gotoAndStop(1); }),
                           onMap(e, [](Clip& c) { c.gotoAndStop("end"); }),
                           call(&GameRoot::se_play_construction)}))
        .at(kHouse, call(&GameRoot::se_play_house))
        .at(kGround, onMap("stage_i.rubble.r" + n, [](Clip& c) { c.gotoAndStop(2); }))
        .at(kCutIn, cutIn("r"));
    placeBackdrop(lib, tl, "Clear area " + n, b, b + kClosed, kPanelY - 40);
    tl.child("t", "orderExcavator_986_t", b, b + kClosed, kPanelX, kPanelY);
    placeButtons(tl, orderBtn, cancelBtn, b + kWait);
  }

  tl.label("robot", kRobot)
      .frame(kRobot, sc::seq({call(&GameRoot::se_k),
                              withGame([](GameRoot& g, Clip& self) { setUpPanel(g, self, kRobotIndex, true); })}))
      .frame(kRobotWait, waitFor("btn13", "btnP13", &GameRoot::mapLvUpRobot))
      .frame(kRobotCancel, call(&GameRoot::se_play_btn_cancel))
      .frame(kRobotClosed, sc::gotoAndStop(1))
      .label("okRobot", kRobotOrdered)
      .frame(kRobotOrdered, sc::seq({call(&GameRoot::se_play_btn_rehome), call(&GameRoot::bgm_stop)}))
      .frame(kRobotCutIn, cutIn("robot"));
  placeBackdrop(lib, tl, "Build the robot", kRobot, kRobotClosed, kPanelY - 44);
  tl.child("t", "orderExcavator_986_robot_t", kRobot, kRobotClosed, kPanelX, kPanelY - 18);
  placeButtons(tl, "btn13", "btnP13", kRobotWait);

  // The not-yet notice closes by itself, or sooner by its button.
  tl.label("robotNon", kNotYet)
      .frame(kNotYet, call(&GameRoot::se_p))
      .frame(kNotYetTap,
             [](Clip& self) {
               platform::ClipRef screen = self.ref();
               clips::arm(self.child("btnP14"), [screen](Clip&) { screen.gotoAndPlay("robotNonEnd"); });
             })
      .label("robotNonEnd", kNotYetEnd)
      .frame(kNotYetClosed, sc::gotoAndStop(1));
  tl.child("notice", "orderExcavator_986_notYet", kNotYet, kNotYetClosed - 1, 60, 110);
  tl.child("btnP14", "orderExcavator_986_close", kNotYetTap, kNotYetEnd - 1, 205, 180);
  lib.define(tl.build());
}

}  // namespace

void defineOrderScreen(platform::Library& lib) { defineScreen(lib); }

#define ZUVO_MAP_AREA(n)                                            \
  void GameRoot::mapOrder##n() { order.gotoAndPlay("s" #n); }       \
  void GameRoot::mapLvUp##n() { levelUp(*this, n); }                \
  void GameRoot::citycoinget##n() { cityCoins(*this, n); }
ZUVO_MAP_AREA(1)
ZUVO_MAP_AREA(2)
ZUVO_MAP_AREA(3)
ZUVO_MAP_AREA(4)
ZUVO_MAP_AREA(5)
ZUVO_MAP_AREA(6)
ZUVO_MAP_AREA(7)
ZUVO_MAP_AREA(8)
ZUVO_MAP_AREA(9)
ZUVO_MAP_AREA(10)
ZUVO_MAP_AREA(11)
ZUVO_MAP_AREA(12)
#undef ZUVO_MAP_AREA

void GameRoot::mapOrderRobot() { order.gotoAndPlay("robot"); }
void GameRoot::mapOrderRobotNon() { order.gotoAndPlay("robotNon"); }

// An owned robot shows the order spot after a restart (level 12, owned):
// a second one is refused until robot0 has taken the first.
void GameRoot::mapLvUpRobot() {
  if (robotHave || !affords(*this, kRobotIndex) || coin < roboPrice) {
    refuse(*this);
    return;
  }
  SaveStore::OneFlush together(saveStore(), *this);
  pay(*this, kRobotIndex);
  coin -= roboPrice;
  setCion();  // the map shows the coins left at once
  order.gotoAndPlay("okRobot");
  robot1();
}

}  // namespace zuvo
