// The dojo's back room, where the eight super moves are sold for gems: the
// room with its sliding doors and its own blocker, the panel of eight scrolls
// with the master's speech, the buy routines, and the dojo's button that
// opens the room.
#include <string>
#include <vector>

#include "core/clip_classes.h"
#include "core/clip_script.h"
#include "platform/numbers.h"
#include "skills/command_skills.h"
#include "skills/super_moves.h"

namespace zuvo {

namespace skills {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

constexpr const char* kRoom = "sp";
constexpr const char* kPanel = "dojo_sp_panel_1213";
constexpr const char* kSpeech = "dojo_sp_serifu";
constexpr const char* kBlocker = "sp_noweat";
constexpr const char* kButton = "sp_panel_btn_646";

// The room stands at the stage's centre; the status window's strip above y = 40 stays in sight.
constexpr double kLeft = -240, kTop = 40, kWidth = 480, kHeight = 280;

// Gives the move and shows what it cost; the caller has checked the price.
void buy(GameRoot& g, const SuperMove& m) {
  // A move owned already is never offered: a second call takes nothing.
  if (owned(g, m)) return;
  g.*m.sideOwned = true;
  (g.*m.saveSide)();
  setAt(g.*m.owned, m.entry, 1);
  (g.*m.saveOwned)();
  g.skillOn();
  g.jem = toInt(static_cast<double>(g.jem) - g.*m.price);
  g.setJem();
  g.boundJem();
}

// ---- The scroll: one timeline for all eight, bound to its move -----------------------------------

// Frames: 1 rolled, 2..6 unrolling, 6 open, 7 "end" .. 12 rolled up, 13 "buy" .. 76 bought, 77 "have".
constexpr int kOpen = 6, kEnd = 7, kRolled = 12, kBuy = 13, kBought = 76, kHave = 77;

Clip* panelOf(Clip& scroll) { return scroll.parent(); }

ClipRef speechOf(Clip& scroll) {
  Clip* panel = panelOf(scroll);
  return panel ? panel->child("serifu") : ClipRef();
}

ClipRef blockerOf(Clip& scroll) {
  Clip* panel = panelOf(scroll);
  Clip* room = panel ? panel->parent() : nullptr;
  return room ? room->child("noweat") : ClipRef();
}

// Rolls up the scroll that is unrolled, if any; spNum stays as it is.
void spCheck(const GameRoot& g, Clip& panel) {
  if (g.spNum >= 1 && g.spNum <= 8) panel.child("sp" + std::to_string(g.spNum)).gotoAndPlay("end");
}

// The open scroll shows its move across the panel's foot, wherever its tag hangs.
constexpr double kTagW = 52, kTagStep = 58, kTagsX = -228, kTagsY = 56;
constexpr double kOpenX = -150, kOpenY = 174;

void defineScroll(platform::Library& lib, const SuperMove& m) {
  const std::string parts = std::string(m.scroll) + "_";
  const bool punch = m.number <= 4;
  const std::string shortName = (punch ? "Punch " : "Kick ") + std::to_string(punch ? m.number : m.number - 4);
  clips::definePicture(lib, parts + "btn1", {Look::Shape::Rect, punch ? 0xd8b070u : 0xa8c0d8u, kTagW, 80, shortName});
  clips::definePicture(lib, parts + "open", {Look::Shape::Rect, 0xfff4d8, kTagW, 80, shortName});
  clips::definePicture(lib, parts + "paper", {Look::Shape::Rect, 0xf8f0d8, 300, 40, m.name});
  clips::definePicture(lib, parts + "have", {Look::Shape::Rect, 0x707060, kTagW, 80, shortName});

  const double tagX = kTagsX + (m.number - 1) * kTagStep;
  const double openX = kOpenX - tagX, openY = kOpenY - kTagsY;
  TimelineBuilder tl(m.scroll);
  tl.frames(kHave);
  tl.label("end", kEnd).label("buy", kBuy).label("have", kHave);
  tl.child("btn1", parts + "btn1", 1, 1);
  tl.child("tag", parts + "open", 2, kRolled);
  tl.child("mg", "sp_d_makimono_mg", 1, kRolled, 0, 84);
  tl.child("paper", parts + "paper", kOpen, kOpen, openX, openY);
  tl.child("btn2", "sp_d_makimono_btn2", kOpen, kOpen, openX + 306, openY);
  tl.child("btn3", "sp_d_makimono_btn3", kOpen, kOpen, openX + 306, openY + 46);
  tl.child("bought", "sp_d_makimono_bought", kBuy, kBought - 1, 0, 0);
  tl.child("tied", parts + "have", kBought, kHave, 0, 0);
  tl.child("have", "sp_d_makimono_have", kBought, kHave, 0, 84);
  const SuperMove* move = &m;
  tl.frame(1, clips::withGame([move](GameRoot& g, Clip& self) {
    restRolled(self, owned(g, *move), g.*move->price);
  }));
  tl.frame(2, clips::withGame([move](GameRoot& g, Clip& self) {
    g.se_play_paper2();
    if (Clip* panel = panelOf(self)) spCheck(g, *panel);
    g.spNum = move->number;
  }));
  tl.frame(kOpen, [move](Clip& self) {
    self.stop();
    speechOf(self).gotoAndPlay(lineLabel(*move));
    clips::arm(self.child("btn2"), [](Clip& b) {
      Clip* s = b.parent();
      if (!s) return;
      speechOf(*s).gotoAndPlay("s0");
      s->play();
    });
    clips::arm(self.child("btn3"), clips::withGame([move](GameRoot& g, Clip& b) {
      if (Clip* s = b.parent()) buyOrShort(g, *s, g.jem >= g.*move->price, move->buy, &GameRoot::noJem);
    }));
  });
  tl.frame(kEnd, clips::call(&GameRoot::se_play_paper2));
  tl.frame(kRolled, clips::withGame([move](GameRoot& g, Clip& self) {
    if (g.spNum == move->number) g.spNum = 0;
    self.gotoAndStop(1);
  }));
  tl.frame(kBuy, clips::withGame([](GameRoot& g, Clip& self) {
    blockerOf(self).gotoAndStop("on");
    g.se_play_register();
    g.spNum = 0;
  }));
  tl.frame(31, clips::call(&GameRoot::se_play_paper2));
  tl.frame(34, clips::call(&GameRoot::se_play_tojiru));
  tl.frame(kBought - 1, [](Clip& self) { blockerOf(self).gotoAndStop("off"); });
  tl.frame(kBought, sc::stop());
  tl.frame(kHave, sc::stop());
  lib.define(tl.build());
}

void defineScrollParts(platform::Library& lib) {
  TimelineBuilder mg("sp_d_makimono_mg");
  mg.look({Look::Shape::Rect, 0xf8f0d8, kTagW, 18, ""});
  lib.define(mg.build());
  clips::definePicture(lib, "sp_d_makimono_btn2", {Look::Shape::Rect, 0xb09060, 80, 40, "Roll up"});
  clips::definePicture(lib, "sp_d_makimono_btn3", {Look::Shape::Rect, 0xc04030, 80, 30, "Buy"});
  clips::definePicture(lib, "sp_d_makimono_bought", {Look::Shape::Rect, 0xe0c070, kTagW, 80, "Got!"});
  clips::definePicture(lib, "sp_d_makimono_have", {Look::Shape::Rect, 0x505048, kTagW, 18, "Owned"});
}

// ---- The master's speech: 1 while the doors move, 2 while the room stands open ------------------

void defineSpeech(platform::Library& lib) {
  std::vector<Line> lines = {
      {"", ""}, {"", "Welcome. Unroll a scroll to see a super move."}, {"s0", "Another scroll, then?"}};
  for (const SuperMove& m : kSuperMoves) lines.push_back({lineLabel(m), std::string(m.name) + ": " + m.line});
  defineLines(lib, kSpeech, {Look::Shape::Rect, 0xfaf6ea, 380, 30, ""}, lines);
}

// ---- The panel: the master, his speech and the eight scrolls ------------------------------------

void definePanel(platform::Library& lib) {
  clips::definePicture(lib, "dojo_sp_master", {Look::Shape::Rect, 0x6a4a8a, 70, 96, "Master"});
  TimelineBuilder tl(kPanel);
  tl.child("master", "dojo_sp_master", 1, 1, -230, 174);
  tl.child("serifu", kSpeech, 1, 1, -230, 12);
  for (const SuperMove& m : kSuperMoves) {
    tl.child("sp" + std::to_string(m.number), m.scroll, 1, 1, kTagsX + (m.number - 1) * kTagStep, kTagsY);
  }
  tl.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    self.stop();
    g.spNum = 0;
  }));
  lib.define(tl.build());
}

// ---- The room ----------------------------------------------------------------------------------

// The two sliding doors, by how far each leaf has slid aside: they open over
// frames 2 to 25 and close over 26 to 41.
struct DoorSpan {
  int first, last;
  double open;
};
// clang-format off
constexpr DoorSpan kDoors[] = {
    {1, 3, 0}, {4, 7, 40}, {8, 11, 80}, {12, 15, 120}, {16, 19, 160}, {20, 23, 200},
    {26, 28, 200}, {29, 31, 160}, {32, 34, 120}, {35, 37, 80}, {38, 40, 40}, {41, 41, 0},
};
// clang-format on

void defineBlocker(platform::Library& lib) {
  // It rests on "on" from its first frame: no scroll opens before the doors do.
  TimelineBuilder tl(kBlocker);
  tl.frames(2).label("on", 1).label("off", 2);
  tl.frame(1, [](Clip& self) {
    self.stop();
    self.setCover([](const Clip& c) { return c.currentLabel() == "on"; });
  });
  tl.frame(2, sc::stop());
  lib.define(tl.build());
}

void defineRoom(platform::Library& lib) {
  clips::definePicture(lib, "sp_room_bg", {Look::Shape::Rect, 0x4a3828, kWidth, kHeight, ""});
  clips::definePicture(lib, "sp_door", {Look::Shape::Rect, 0xe8dcc0, kWidth / 2, kHeight, ""});
  clips::definePicture(lib, "sp_btn2", {Look::Shape::Rect, 0xa04040, 60, 26, "Close"});
  defineBlocker(lib);

  constexpr int kLast = 41;
  TimelineBuilder tl(kRoom);
  tl.frames(kLast);
  tl.child("bg", "sp_room_bg", 1, kLast, kLeft, kTop);
  tl.child("spp", kPanel, 1, kLast, 0, kTop);
  for (const DoorSpan& d : kDoors) {
    tl.child("doorL", "sp_door", d.first, d.last, kLeft - d.open, kTop);
    tl.child("doorR", "sp_door", d.first, d.last, d.open, kTop);
  }
  tl.child("btn2", "sp_btn2", 1, kLast, 170, kTop + 6);
  tl.child("noweat", kBlocker, 1, kLast);
  // Nothing beneath the room takes a tap while it stands: not the dojo, not its exit.
  tl.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    clips::coverScreen(self);
    g.wakuOff();
  }));
  tl.frame(2, clips::call(&GameRoot::se_play_fusuma));
  tl.frame(9, [](Clip& self) { self.child("noweat").gotoAndStop("on"); });
  tl.frame(25, clips::withGame([](GameRoot& g, Clip& self) {
    self.stop();
    g.wakuJ();
    self.child("noweat").gotoAndStop("off");
    self.find("spp.serifu").gotoAndStop(2);
    clips::arm(self.child("btn2"), &playHolder);
  }));
  tl.frame(26, clips::withGame([](GameRoot& g, Clip& self) {
    g.wakuOff();
    self.child("noweat").gotoAndStop("on");
    self.find("spp.serifu").gotoAndStop(1);
    g.se_play_fusuma();
  }));
  tl.frame(kLast, clips::withGame([](GameRoot& g, Clip& self) {
    g.wakuG();
    self.stop();
    self.removeFromParent();
  }));
  lib.define(tl.build());
}

// ---- The dojo's button into the room: frame 2 while the gem shop is not built ------------------

void defineRoomButton(platform::Library& lib) {
  clips::definePicture(lib, std::string(kButton) + "_btn1", {Look::Shape::Rect, 0x605080, 110, 30, "Super moves"});
  clips::definePicture(lib, std::string(kButton) + "_btn1_2", {Look::Shape::Rect, 0x4a4458, 110, 30, "Super moves"});
  TimelineBuilder tl(kButton);
  tl.frames(2);
  tl.child("btn1", std::string(kButton) + "_btn1", 1, 1);
  tl.child("btn1", std::string(kButton) + "_btn1_2", 2, 2);
  tl.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    if (g.j_shopL > 1) {
      self.stop();
    } else {
      self.gotoAndStop(2);
    }
    clips::arm(self.child("btn1"), clips::withGame([](GameRoot& game) { game.add_sp_panel(); }));
  }));
  tl.frame(2, sc::stop());
  lib.define(tl.build());
}

}  // namespace

void defineLines(platform::Library& lib, const std::string& className, Look look, const std::vector<Line>& lines) {
  TimelineBuilder tl(className);
  tl.frames(static_cast<int>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int frame = static_cast<int>(i) + 1;
    if (!lines[i].label.empty()) tl.label(lines[i].label, frame);
    tl.frame(frame, sc::stop());
    if (lines[i].text.empty()) continue;
    const std::string line = className + "_" + std::to_string(frame);
    Look shown = look;
    shown.caption = lines[i].text;
    clips::definePicture(lib, line, std::move(shown));
    tl.child("line", line, frame, frame);
  }
  lib.define(tl.build());
}

}  // namespace skills

void GameRoot::add_sp_panel() {
  platform::ClipRef room = stage().spawn(skills::kRoom, *this, start_point, 0);
  if (room) room->setName(skills::kRoom);
}

// ---- The eight purchases: the move's row holds its flag, entry and price ----
#define ZUVO_BUY_SP(n) \
  void GameRoot::buy_sp_##n() { skills::buy(*this, skills::superMove(n)); }
ZUVO_BUY_SP(1) ZUVO_BUY_SP(2) ZUVO_BUY_SP(3) ZUVO_BUY_SP(4) ZUVO_BUY_SP(5) ZUVO_BUY_SP(6) ZUVO_BUY_SP(7) ZUVO_BUY_SP(8)
#undef ZUVO_BUY_SP

void defineSuperMoveRoom(platform::Library& lib) {
  skills::defineScrollParts(lib);
  for (const skills::SuperMove& m : skills::kSuperMoves) skills::defineScroll(lib, m);
  skills::defineSpeech(lib);
  skills::definePanel(lib);
  skills::defineRoom(lib);
  skills::defineRoomButton(lib);
}

}  // namespace zuvo
