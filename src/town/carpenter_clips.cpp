// The main carpenter on screen: cMC_384 shows the scene of the building on
// offer; each scene is a build animation holding its order dialog, whose
// tap target opens it, whose order panel shows counts against costs, and
// whose build and close buttons place the order or shut it again.
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/clip_script.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::Script;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;
using clips::withGame;
using Routine = void (GameRoot::*)();

// ---- Where things stand in the town ---------------------------------------------------------

constexpr double kCarpenterX = 30, kCarpenterY = 226;
// The carpenter's signs stand above the townspeople and right of the home's Enter button.
constexpr double kSignX = kCarpenterX + 100, kSignY = kCarpenterY - 28;
// The talk sits under the material menu, beside the carpenter.
constexpr double kTalkX = kCarpenterTalkX, kTalkY = kCarpenterTalkY, kTalkW = 340, kTalkH = 146;
constexpr double kPanelX = kTalkX + 230, kPanelY = kTalkY + 32;
constexpr double kBuildX = kTalkX + 50, kCloseX = kTalkX + 180, kButtonY = kTalkY + kTalkH - 32;
// A talk with no order panel needs room for its line and buttons alone; it
// keeps its foot beside the carpenter (the first talks, before any upgrade
// carpenter stands above them).
constexpr double kShortTalkH = 66, kShortTalkY = 228 - kShortTalkH;

// ---- The dialogs' shared frames -------------------------------------------------------------

// The five twins, and the home's longer talk.
constexpr int kDialogFrames = 39, kDialogWait = 21, kDialogEnd = 22, kDialogOk = 31;
constexpr int kHomeFrames = 78, kHomeWait = 60, kHomeSt2 = 45, kHomeEnd = 61, kHomeOk = 70;
constexpr int kLeave = 8;  // "end" and "ok" each last this many frames past their first

Script clearFlag() {
  return withGame([](GameRoot& g) { setAt(g.cC, 4, std::int32_t{0}); });
}

// The scene around the dialog plays its build animation.
Script sceneOn() {
  return [](Clip& self) {
    if (Clip* scene = self.parent()) scene->play();
  };
}

struct Building {
  const char* letter;
  int frame;  // of the main carpenter
  const char* scene;
  const char* dialog;
  const char* build;
  Routine order;
  const char* tap;
  Routine costs;  // none for the home
  std::vector<Script> grant;
  const char* talk;
};

std::vector<Building> buildings() {
  return {
      {"h", 2, "carpenterMC_h_415", "carpenters2_416", "btn_c_food2_421", &GameRoot::btn_c_shop_h,
       "mc_btn_c_418", nullptr, {}, "Carpenter: A home and a taxi, free of charge!"},
      {"f", 4, "carpenterMC_f_386", "carpenters_387", "btn_c_food_393", &GameRoot::btn_c_shop_f,
       "mc_btn_c_tu_389", &GameRoot::setMtText_f,
       {withGame([](GameRoot& g) { g.stamina = addWrap(g.stamina, 1); }), call(&GameRoot::savestamina)},
       "Carpenter: A food shop! One more attack a turn."},
      {"d", 5, "carpenterMC_d_429", "carpenters3_430", "btn_c_food_d_431", &GameRoot::btn_c_shop_d,
       "mc_btn_c_418", &GameRoot::setMtText_d, {call(&GameRoot::setBtnBt2), call(&GameRoot::buy_skillP_0)},
       "Carpenter: A dojo, with your first punch scroll."},
      {"j", 6, "carpenterMC_j_432", "carpenters4_433", "btn_c_food_j_434", &GameRoot::btn_c_shop_j,
       "mc_btn_c_418", &GameRoot::setMtText_j,
       // Saved here: the cut-in that shows the gift comes long after the
       // building is stored as built, and a close before it would lose them.
       {withGame([](GameRoot& g) { g.jem = addWrap(g.jem, static_cast<std::int32_t>(GameRoot::farstjem)); }),
        call(&GameRoot::saveJem)},
       "Carpenter: A gem shop, and gems to open it with."},
      {"l", 7, "carpenterMC_l_435", "carpenters6_436", "btn_c_food_l_437", &GameRoot::btn_c_shop_l,
       "mc_btn_c_418", &GameRoot::setMtText_l, {call(&GameRoot::setBtnBt3)},
       "Carpenter: A laboratory: its scouter reads your foes."},
      {"m", 8, "carpenterMC_m_438", "carpenters5_439", "btn_c_food_m_440", &GameRoot::btn_c_shop_m,
       "mc_btn_c_418", &GameRoot::setMtText_m, {call(&GameRoot::setBtnBt4)},
       "Carpenter: A mansion, with a helicopter on its roof."},
  };
}

void placeDialogChildren(platform::Library& lib, TimelineBuilder& tl, const Building& b, int last, int wait) {
  clips::definePicture(lib, std::string(b.dialog) + "_say", {Look::Shape::Rect, 0x2a2f48, kTalkW - 16, 20, b.talk});
  tl.child("btn1", b.tap, 1, 1, kCarpenterX, kCarpenterY);
  tl.child("carpenter", "carpenter_talking", 2, last - 1, kCarpenterX, kCarpenterY);
  const double top = b.costs ? kTalkY : kShortTalkY;
  tl.child("talk", b.costs ? "carpenter_talk" : "carpenter_talk_short", 2, last - 1, kTalkX, top);
  tl.child("say", std::string(b.dialog) + "_say", 2, last - 1, kTalkX + 8, top + 6);
  if (b.costs) tl.child("t", "c_tyuumonn_390", 2, last - 1, kPanelX, kPanelY);
  tl.child("btn", b.build, wait, wait, kBuildX, kButtonY);
  tl.child("close", "btnfuki2_392", wait, wait, kCloseX, kButtonY);
}

void defineDialog(platform::Library& lib, const Building& b) {
  TimelineBuilder tl(b.dialog);
  tl.frames(kDialogFrames);
  tl.frame(1, sc::stop());
  tl.segment("st", 2, kDialogWait - 1)
      .at(0, sc::seq({call(b.costs), call(&GameRoot::materialMenuIn)}))
      .at(kDialogWait - 2, sc::stop());
  tl.segment("end", kDialogEnd, kLeave + 1)
      .at(0, sc::seq({clearFlag(), call(&GameRoot::se_play_btn_cancel), call(&GameRoot::materialMenuOut)}))
      .at(kLeave, sc::seq({call(&GameRoot::heroIn), sc::gotoAndStop(1)}));
  std::vector<Script> ok = {clearFlag()};
  ok.insert(ok.end(), b.grant.begin(), b.grant.end());
  ok.push_back(call(&GameRoot::se_play_btn_rehome));
  tl.segment("ok", kDialogOk, kLeave + 1)
      .at(0, sc::seq(ok))
      .at(kLeave, sc::seq({call(&GameRoot::materialMenuOut), sceneOn(), sc::stop()}));
  placeDialogChildren(lib, tl, b, kDialogFrames, kDialogWait);
  lib.define(tl.build());
}

// The home's talk is told whole once; every later opening of the same
// dialog skips from frame 6 to "st2", which rests after as many frames as
// the other dialogs do. The dialog remembers in stNum, an unseen child
// that lives as long as the dialog: its frame 1 is 0, frame 2 is 1.
constexpr const char* kStNum = "carpenters2_stNum";

void defineHomeDialog(platform::Library& lib, const Building& b) {
  TimelineBuilder st(kStNum);
  st.frames(2).frame(1, sc::stop()).frame(2, sc::stop());
  lib.define(st.build());

  TimelineBuilder tl(b.dialog);
  tl.frames(kHomeFrames);
  tl.frame(1, sc::stop());
  tl.segment("st", 2, kHomeWait - 1)
      .at(4, [](Clip& self) {
        if (self.child("stNum").currentFrame() == 2) self.gotoAndPlay("st2");
      })
      .at(5, [](Clip& self) { self.child("stNum").gotoAndStop(2); })
      .at(kHomeWait - 2, sc::stop());
  tl.label("st2", kHomeSt2);
  tl.segment("end", kHomeEnd, kLeave + 1)
      .at(0, sc::seq({clearFlag(), call(&GameRoot::se_play_btn_cancel)}))
      .at(kLeave, sc::seq({call(&GameRoot::heroIn), sc::gotoAndStop(1)}));
  tl.segment("ok", kHomeOk, kLeave + 1)
      .at(0, sc::seq({clearFlag(), call(&GameRoot::se_play_btn_rehome)}))
      .at(kLeave, sc::seq({sceneOn(), sc::stop()}));
  placeDialogChildren(lib, tl, b, kHomeFrames, kHomeWait);
  tl.child("stNum", kStNum, 1, kHomeFrames).hidden(1, kHomeFrames);
  lib.define(tl.build());
}

// ---- The order panel ----------------------------------------------------------------------

// Its six numbers stack from the panel's corner in the order of their names
// (counts m1..m3, then costs mt1..mt3); a caption beside each line says which.
constexpr double kLine = 12.65;
constexpr int kPanelFrames = 14, kNo = 2;

void definePanel(platform::Library& lib) {
  const char* rows[] = {"Material 1: you have", "Material 2: you have", "Material 3: you have",
                        "Material 1: it costs", "Material 2: it costs", "Material 3: it costs"};
  TimelineBuilder tl("c_tyuumonn_390");
  tl.frames(kPanelFrames);
  tl.frame(1, sc::seq({sc::stop(), call(&GameRoot::se_k)}));
  // The shake: side to side about where the dialog placed it, then still.
  tl.label("no", kNo);
  const double swing[] = {4, -4, 4, -4, 3, -3, 3, -3, 2, -2, 1, 0};
  for (int i = 0; i < 12; ++i) {
    const double dx = swing[i];
    tl.frame(kNo + i, [dx](Clip& self) {
      if (Clip* holder = self.parent()) {
        for (const auto& p : holder->timeline().children) {
          if (p.name == self.name()) self.x = p.x + dx;
        }
      }
    });
  }
  tl.frame(kPanelFrames, sc::stop());
  for (int i = 0; i < 6; ++i) {
    const std::string cls = "c_tyuumonn_row" + std::to_string(i + 1);
    clips::definePicture(lib, cls, {Look::Shape::Rect, 0x3a4068, 150, kLine - 1, rows[i]});
    tl.child("row" + std::to_string(i + 1), cls, 1, kPanelFrames, -156, kLine * i);
  }
  tl.child("navi", "c_tyuumonn_navi", 1, kPanelFrames, -156, kLine * 6 + 4);
  // A refused order says so beside the red counts until the dialog closes.
  tl.child("short", "c_tyuumonn_short", kNo, kPanelFrames, 24, kLine * 1.5);
  clips::definePicture(lib, "c_tyuumonn_short", {Look::Shape::Rect, 0xC02020, 86, 36, "Not enough!", false});
  clips::definePicture(lib, "c_tyuumonn_navi", {Look::Shape::None, 0, 0, 0, ""});
  lib.define(tl.build());
}

// ---- The buttons --------------------------------------------------------------------------

// A tap on the carpenter opens its dialog, while the town waits for the player.
void openDialog(GameRoot& g, Clip& btn) {
  Clip* target = btn.parent();
  Clip* dialog = target ? target->parent() : nullptr;
  if (!dialog || !townWaits(g)) return;
  g.heroOut();
  g.checkC();
  setAt(g.cC, 4, std::int32_t{1});
  dialog->gotoAndPlay("st");
}

void defineButtons(platform::Library& lib, const std::vector<Building>& rows) {
  const Look carpenter{Look::Shape::Circle, 0xd08a3a, 40, 40, "Carpenter"};
  lib.define(clips::buttonClip(lib, "mc_btn_c_418", carpenter, withGame(openDialog)).build());
  // The food shop's carpenter puts its pointer away first.
  lib.define(clips::buttonClip(lib, "mc_btn_c_tu_389", carpenter, withGame([](GameRoot& g, Clip& btn) {
                                 if (!townWaits(g)) return;
                                 if (Clip* main = g.stage_t.child("ct").get()) {
                                   for (const auto& kid : main->children()) {
                                     if (kid->name() == "f1") kid->gotoAndStop("st");
                                   }
                                 }
                                 openDialog(g, btn);
                               }))
                 .build());

  // A dialog left open as the player walks into a place lies under its
  // interior there, and must not build from beneath it.
  for (const Building& b : rows) {
    const Routine order = b.order;
    lib.define(clips::buttonClip(lib, b.build, {Look::Shape::Rect, 0x3c8a4a, 110, 26, "Build"},
                                 withGame([order](GameRoot& g) {
                                   if (townWaits(g)) (g.*order)();
                                 }))
                   .build());
  }
  // Nor close from there: its cancel would take a place's material menu away.
  lib.define(clips::buttonClip(lib, "btnfuki2_392", {Look::Shape::Rect, 0xa04040, 110, 26, "Close"},
                               withGame([](GameRoot& g, Clip& btn) {
                                 Clip* close = btn.parent();
                                 if (townWaits(g) && close && close->parent()) close->parent()->gotoAndPlay("end");
                               }))
                 .build());
}

// ---- The build animations -----------------------------------------------------------------

struct Cue {
  int frame;
  std::vector<Script> steps;
};

Script cutIn(const char* letter) {
  const std::string scene = letter;
  return sc::seq({withGame([scene](GameRoot& g) { g.ssn = scene; }), call(&GameRoot::ssPlay), sc::stop()});
}

// Frame 1 waits for the dialog's "ok"; the cut-in ends each one.
std::vector<Cue> buildCues(const Building& b) {
  const Script rehome = call(&GameRoot::se_play_rehome);
  std::vector<Cue> cues = {{1, {sc::stop()}},
                           {2, {call(&GameRoot::heroOut)}},
                           {42, {call(&GameRoot::se_play_house)}},
                           {63, {call(&GameRoot::setShop)}}};
  if (std::string(b.letter) == "f") {
    cues.push_back({108, {rehome}});
    cues.push_back({109, {cutIn(b.letter)}});
  } else {
    cues.push_back({109, {rehome}});
    cues.push_back({110, {cutIn(b.letter)}});
  }
  return cues;
}

// The home's scene: the carpenter drives the hero round before the build.
std::vector<Cue> homeCues() {
  const auto s = [](Routine r) { return std::vector<Script>{call(r)}; };
  return {{1, {sc::stop()}},
          {2, s(&GameRoot::heroOut)},
          {16, s(&GameRoot::se_play_se12)},
          {29, s(&GameRoot::se_play_kaiten)},
          {41, s(&GameRoot::se_play_car_door)},
          {80, s(&GameRoot::se_play_kaiten)},
          {93, s(&GameRoot::se_play_car_door)},
          {135, s(&GameRoot::se_play_kaiten)},
          {149, s(&GameRoot::se_play_car_door)},
          {174, s(&GameRoot::se_play_se12)},
          {184, s(&GameRoot::se_play_se13)},
          {210, s(&GameRoot::se_play_house)},
          {231, s(&GameRoot::setShop)},
          {266, s(&GameRoot::se_play_se12)},
          {279, s(&GameRoot::se_play_down1)},
          {294, s(&GameRoot::se_play_rehome)},
          {295, {cutIn("h")}}};
}

void defineScene(platform::Library& lib, const Building& b) {
  const bool home = std::string(b.letter) == "h";
  const std::vector<Cue> cues = home ? homeCues() : buildCues(b);
  const int last = cues.back().frame;
  const int built = home ? 231 : 63;
  TimelineBuilder tl(b.scene);
  tl.frames(last);
  for (const Cue& c : cues) tl.frame(c.frame, sc::seq(c.steps));
  tl.child("ct", b.dialog, 1, last);
  // At work until the building stands; the home's carpenter takes the hero along.
  tl.child("work", "carpenter_at_work", 2, built - 1, kSignX, kSignY);
  tl.child("tataku", "c_tataku2_482", 2, built - 1, kCarpenterX, kCarpenterY);
  if (home) tl.child("hero", "_hero_carpenter_397", 2, built - 1, kCarpenterX + 44, kCarpenterY + 10);
  lib.define(tl.build());
}

// ---- The figures and pointers -------------------------------------------------------------

void defineFigures(platform::Library& lib) {
  TimelineBuilder hero("_hero_carpenter_397");
  hero.frames(8).look({Look::Shape::Circle, 0xf0c080, 20, 20, "Hero"});
  hero.frame(1, withGame([](GameRoot& g, Clip& self) { self.gotoAndStop("st" + std::to_string(g.charaNum)); }));
  for (int c = 0; c <= 6; ++c) hero.segment("st" + std::to_string(c), c + 2, 1).at(0, sc::stop());
  lib.define(hero.build());

  // Hammering without end; each blow sounds.
  constexpr int kBlow = 12;
  TimelineBuilder tataku("c_tataku2_482");
  tataku.frames(kBlow).look({Look::Shape::Circle, 0xd08a3a, 40, 40, "Carpenter"});
  tataku.frame(2, call(&GameRoot::se_play_hammer)).blowOn(2);
  tataku.frame(kBlow, sc::gotoAndPlay(1));
  lib.define(tataku.build());

  clips::definePicture(lib, "carpenter_talk", clips::solid({Look::Shape::Rect, 0x2a2f48, kTalkW, kTalkH, ""}));
  clips::definePicture(lib, "carpenter_talk_short", clips::solid({Look::Shape::Rect, 0x2a2f48, kTalkW, kShortTalkH, ""}));
  clips::definePicture(lib, "carpenter_talking", {Look::Shape::Circle, 0xd08a3a, 40, 40, "Carpenter"});
  clips::definePicture(lib, "carpenter_at_work", {Look::Shape::Rect, 0x806030, 150, 22, "Building..."});
  clips::definePicture(lib, "cMC_wait", clips::solid({Look::Shape::Rect, 0x2a2f48, 200, 22, "Carpenter: ride the taxi first!"}));

  // f1 bobs over the food shop's carpenter until "st" puts it away.
  TimelineBuilder f1("cMC_f1");
  f1.frames(9).look({Look::Shape::Rect, 0xf0e040, 16, 16, "<"});
  f1.frame(1, clips::show(true));
  f1.frame(4, [](Clip& self) { self.x += 3; });
  f1.frame(8, sc::seq({[](Clip& self) { self.x -= 3; }, sc::gotoAndPlay(1)}));
  f1.segment("st", 9, 1).at(0, sc::seq({sc::stop(), clips::show(false)}));
  lib.define(f1.build());

  // f2 hides until a town button plays it from "st", then points a while.
  TimelineBuilder f2("cMC_f2");
  f2.frames(40).look({Look::Shape::Rect, 0xf0e040, 16, 16, "<"});
  f2.frame(1, sc::seq({sc::stop(), clips::show(false)}));
  f2.segment("st", 2, 39).at(0, clips::show(true)).at(38, sc::gotoAndStop(1));
  lib.define(f2.build());
  clips::definePicture(lib, "cMC_car", {Look::Shape::None, 0, 0, 0, ""});
}

// ---- The main carpenter --------------------------------------------------------------------

constexpr int kCarpenterFrames = 9, kLastProgress = 8;

void defineMainCarpenter(platform::Library& lib, const std::vector<Building>& rows) {
  TimelineBuilder tl("cMC_384");
  tl.frames(kCarpenterFrames);
  // A stored progress outside the table shows no scene: frame 1 again would run this anew without end.
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    self.stop();
    if (g.p_car >= 1 && g.p_car <= kLastProgress) g.setCt();
  }));
  for (int f = 2; f <= kCarpenterFrames; ++f) tl.frame(f, sc::stop());
  for (const Building& b : rows) tl.child("ct", b.scene, b.frame, b.frame);
  tl.child("note", "cMC_wait", 3, 3, kSignX, kSignY);
  tl.child("f1", "cMC_f1", 4, 4, kCarpenterX + 56, kCarpenterY + 12);
  tl.child("f2", "cMC_f2", 1, kCarpenterFrames, kCarpenterX + 56, kCarpenterY + 12);
  tl.child("car", "cMC_car", 1, kCarpenterFrames);
  lib.define(tl.build());
}

}  // namespace

void defineCarpenterClips(platform::Library& lib) {
  const std::vector<Building> rows = buildings();
  definePanel(lib);
  defineButtons(lib, rows);
  defineFigures(lib);
  for (const Building& b : rows) {
    if (b.costs) {
      defineDialog(lib, b);
    } else {
      defineHomeDialog(lib, b);
    }
    defineScene(lib, b);
  }
  defineMainCarpenter(lib, rows);
}

}  // namespace zuvo
