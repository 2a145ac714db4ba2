// The home's inside: the four status panels, the eight ability panels, the
// item screen with its sixteen buttons, the ability-bonus panel, the
// television and the DVD shelf. Every panel reads the game once, on its first
// frame, so a value that changes while the home is open shows at the next
// entry.
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/checked.h"
#include "core/clip_classes.h"
#include "core/clip_script.h"
#include "growth/bonus_totals.h"
#include "growth/items.h"
#include "platform/numbers.h"
#include "skills/command_skills.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::withGame;
using G = GameRoot;

constexpr int kItems = growth::kItems;
// These are frame numbers of the item button clips: defineItemButtons lays its children on them,
// and setItemBtn and setNowItem jump to them, so the two sides must change together.
constexpr int kOwned = 1, kEquipped = 2, kNotOwned = 3;
// Both the bar picture's drawn width and the factor in abilityBar, so a ratio of 1 gives the
// picture its own full width.
constexpr double kAbilityBar = 25;

bool owns(const GameRoot& g, int item) { return at(g.itemArr, item, 0) != 0; }
bool equipped(const GameRoot& g) { return inside(kItems, g.nowItem); }

// Looks the clip up by path from stage_t, with dots stepping into nested clips, as in "ib.bar".
// The result can be empty, so test it before use.
ClipRef screenChild(GameRoot& g, const std::string& name) { return g.stage_t.find("shop." + name); }
// Items count from 0 but their clips from 1: item 0 is "item1" and item 15 is "item16", the names
// defineInside gives them.
ClipRef itemButton(GameRoot& g, int item) { return screenChild(g, "item" + std::to_string(item + 1)); }

// With value 12 and bonus 3 this gives "12+3" when shown is true and plain "12" otherwise. The
// callers pass ownership of the matching item as shown, so the bonus appears whether or not that
// item is equipped.
std::string lvPlus(std::int64_t value, bool shown, std::int64_t bonus) {
  return shown ? std::to_string(value) + "+" + std::to_string(bonus) : std::to_string(value);
}

// ---- The status panels ----------------------------------------------------------------------

struct Status {
  const char* name;
  const char* cls;
  const char* caption;
  // Builds the panel's figure; it runs when the panel reaches its first frame, not when the class
  // is defined.
  std::string (*text)(const GameRoot&);
};

const Status kStatus[] = {
    {"lv", "statusLvMC_845", "Level", [](const G& g) { return std::to_string(g.h_level); }},
    {"hp", "statusHpMC_847", "HP",
     [](const G& g) { return formatNumber(g.nhp_h) + "/" + formatNumber(g.mhp_h); }},
    {"atk", "statusAtkMC_848", "Attack", [](const G& g) { return lvPlus(g.at_h, owns(g, 0), g.atPlus); }},
    {"dfe", "statusDfeMC_849", "Defence", [](const G& g) { return lvPlus(g.df_h, owns(g, 1), g.dfPlus); }},
};

void defineStatusPanels(platform::Library& lib) {
  for (const Status& s : kStatus) {
    TimelineBuilder tl(s.cls);
    tl.look({Look::Shape::Rect, 0x2a3550, 56, 30, s.caption});
    auto text = s.text;
    tl.frame(1, withGame([text](GameRoot& g, Clip& self) {
      self.stop();
      self.text("t").text = text(g);
    }));
    lib.define(tl.build());
  }
}

// ---- The ability panels -----------------------------------------------------------------------

struct Ability {
  const char* cls;
  const char* caption;
  skills::Side side;
  // Picks the entry in the side's super list and, with 4 added, the tier-2 command that unlocked
  // asks about.
  int family;  // 0 .. 3
  int index;   // into abLv, abP, abUp
  // A pointer to the member, not its value, so the panel reads the bonus current at the time it
  // opens.
  std::int32_t G::*bonus;
  int item;
};

using skills::Side;
// Items 8 to 15 alternate punch and kick, and so do ab0Plus to ab7Plus. A punch row therefore
// takes item 8 + 2 * family and a kick row the one after: family 1 gives item 10 with ab2Plus for
// Punch 2, and item 11 with ab3Plus for Kick 2. The index field instead runs through the four
// punches, then the four kicks.
const Ability kAbilities[] = {
    {"statusMC1_852", "Punch 1", Side::Punch, 0, 0, &G::ab0Plus, 8},
    {"statusMC2_854", "Punch 2", Side::Punch, 1, 1, &G::ab2Plus, 10},
    {"statusMC3_856", "Punch 3", Side::Punch, 2, 2, &G::ab4Plus, 12},
    {"statusMC4_858", "Punch 4", Side::Punch, 3, 3, &G::ab6Plus, 14},
    {"statusMC5_861", "Kick 1", Side::Kick, 0, 4, &G::ab1Plus, 9},
    {"statusMC6_863", "Kick 2", Side::Kick, 1, 5, &G::ab3Plus, 11},
    {"statusMC7_865", "Kick 3", Side::Kick, 2, 6, &G::ab5Plus, 13},
    {"statusMC8_867", "Kick 4", Side::Kick, 3, 7, &G::ab7Plus, 15},
};

// The family's tier-2 command learned, or its super move owned.
bool unlocked(const GameRoot& g, const Ability& a) {
  // The super lists are kept per side, so family alone indexes them. Either condition is enough:
  // for family 2 that is command 6 learned, or entry 2 of the side's list equal to 1.
  const IntList& supers = a.side == Side::Punch ? g.allSPp : g.allSPk;
  return skills::learned(g, a.side, 4 + a.family) || at(supers, a.family, 0) == 1;
}

// Points over the level's need; a need of 0 draws the bar empty.
double abilityBar(const GameRoot& g, int index) {
  const std::int32_t need = at(g.abUp, index, 0);
  if (need <= 0) return 0;
  // The cast comes before the division, which would otherwise drop the fraction: 30 points of 120
  // give 0.25, a bar 6.25 wide.
  return static_cast<double>(at(g.abP, index, 0)) / need * kAbilityBar;
}

void defineAbilityPanels(platform::Library& lib) {
  clips::definePicture(lib, "status_ab_bar", {Look::Shape::Bar, 0x60c0f0, kAbilityBar, 4, ""});
  clips::definePicture(lib, "status_ab_lock", {Look::Shape::Rect, 0x202020, 56, 10, "Locked"});
  for (const Ability& a : kAbilities) {
    TimelineBuilder tl(a.cls);
    tl.look({Look::Shape::Rect, 0x35506a, 56, 34, a.caption}).frames(2);
    // Present on frame 2 only, so moving the panel to that frame is what shows it as locked.
    tl.child("lock", "status_ab_lock", 2, 2, 0, 34);
    // The x of 15.5 centres the 25 wide bar under the 56 wide panel. It spans both frames because
    // a locked panel shows its points too.
    tl.child("b", "status_ab_bar", 1, 2, 15.5, 45);
    // The ability is captured by value, and the script carries on after the jump to frame 2, so
    // the bar and the text are set for locked and unlocked panels alike.
    tl.frame(1, withGame([a](GameRoot& g, Clip& self) {
      self.stop();
      if (!unlocked(g, a)) self.gotoAndStop(2);
      if (ClipRef bar = self.child("b")) bar->width = abilityBar(g, a.index);
      self.text("t").text = lvPlus(at(g.abLv, a.index, 0), owns(g, a.item), g.*a.bonus);
    }));
    tl.frame(2, sc::stop());
    lib.define(tl.build());
  }
}

// ---- The item screen ----------------------------------------------------------------------------

struct Item {
  const char* cls;
  // The GameRoot routine a tap on the button calls; each one passes its own item index to select.
  void (G::*select)();
};

// The position in this table is the item index, and it must agree with growth::kItemNames, kInfo
// and the numbers given to ZUVO_HOME_SELECT. The numbers inside the class names follow no such
// order.
const Item kItemButtons[kItems] = {
    {"itemBtnAtk_879", &G::itemAtk},     {"itemBtnDfe_885", &G::itemDfe},
    {"itemBtnBox_886", &G::itemBox},     {"itemBtnCar_881", &G::itemCar},
    {"itemBtnCritical_883", &G::itemCritical}, {"itemBtnGold_887", &G::itemGold},
    {"itemBtnDizzy_888", &G::itemDizzy}, {"itemBtnFever_884", &G::itemFever},
    {"itemBtnSp1_874", &G::itemSp1},     {"itemBtnSk1_869", &G::itemSk1},
    {"itemBtnSp2_876", &G::itemSp2},     {"itemBtnSk2_871", &G::itemSk2},
    {"itemBtnSp3_877", &G::itemSp3},     {"itemBtnSk3_872", &G::itemSk3},
    {"itemBtnSp4_878", &G::itemSp4},     {"itemBtnSk4_873", &G::itemSk4},
};

constexpr double kButtonW = 44, kButtonH = 20;

// Frame 1 owned, 2 equipped (ringed), 3 not owned: the last has no button,
// so a tap cannot equip an item the player does not have.
void defineItemButtons(platform::Library& lib) {
  clips::definePicture(lib, "item_btn_ring", {Look::Shape::Frame, 0xf0d040, kButtonW, kButtonH, ""});
  for (int k = 0; k < kItems; ++k) {
    const Item& item = kItemButtons[k];
    const std::string name = growth::kItemNames[static_cast<std::size_t>(k)];
    clips::definePicture(lib, std::string(item.cls) + "_btn", {Look::Shape::Rect, 0x3c6fb0, kButtonW, kButtonH, name});
    clips::definePicture(lib, std::string(item.cls) + "_no", {Look::Shape::Rect, 0x404048, kButtonW, kButtonH, "-"});
    TimelineBuilder tl(item.cls);
    tl.frames(3);
    // Spans the owned and equipped frames, so the equipped item's button still takes a tap; select
    // then simply runs again for the same item.
    tl.child("btn", std::string(item.cls) + "_btn", kOwned, kEquipped);
    tl.child("ring", "item_btn_ring", kEquipped, kEquipped);
    tl.child("no", std::string(item.cls) + "_no", kNotOwned, kNotOwned);
    auto select = item.select;
    // Shared by frames 1 and 2, since setItemBtn and setNowItem send a button straight to either
    // and it must stop and be armed on both.
    const platform::Script rest = [select](Clip& self) {
      self.stop();
      clips::arm(self.child("btn"), clips::call(select));
    };
    tl.frame(kOwned, rest).frame(kEquipped, rest).frame(kNotOwned, sc::stop());
    lib.define(tl.build());
  }
}

// Frame k + 2 writes item k's bonus; frames 4 to 6 recompute theirs first.
struct Info {
  // Run before value is read, for figures that have to be worked out anew; null where the stored
  // field is used as it stands.
  void (G::*refresh)();
  double (*value)(const GameRoot&);
  bool percent;
};

// The field is a template argument, so each use is an ordinary function that fits Info::value
// without a capture.
template <std::int32_t G::*field>
double plain(const GameRoot& g) {
  return g.*field;
}
// For fields kept in tenths of a percent: 125 becomes 12.5.
template <std::int32_t G::*field>
double perMille(const GameRoot& g) {
  return (g.*field) / 10.0;
}

// Indexed by item, like kItemButtons. Gold cuts its figure to a whole percent, so a cashPlus of
// 125 shows 12, and a cashPlus that is not finite counts as 0. homeCar is already a whole percent
// and is not divided again.
const Info kInfo[kItems] = {
    {nullptr, plain<&G::atPlus>, false},
    {nullptr, plain<&G::dfPlus>, false},
    {&G::setBoxPlus, perMille<&G::boxPlus>, true},
    {&G::setHomeCar, [](const G& g) { return static_cast<double>(g.homeCar); }, true},
    {&G::setCriPlus, perMille<&G::criPlus>, true},
    {nullptr, [](const G& g) { return std::isfinite(g.cashPlus) ? std::trunc(g.cashPlus / 10) : 0.0; }, true},
    {nullptr, perMille<&G::gyPlus>, true},
    {nullptr, perMille<&G::gy2Plus>, true},
    {nullptr, plain<&G::ab0Plus>, false},
    {nullptr, plain<&G::ab1Plus>, false},
    {nullptr, plain<&G::ab2Plus>, false},
    {nullptr, plain<&G::ab3Plus>, false},
    {nullptr, plain<&G::ab4Plus>, false},
    {nullptr, plain<&G::ab5Plus>, false},
    {nullptr, plain<&G::ab6Plus>, false},
    {nullptr, plain<&G::ab7Plus>, false},
};

void defineItemInfo(platform::Library& lib) {
  TimelineBuilder tl("labo_comando_home_899");
  tl.look({Look::Shape::Rect, 0x203040, 80, 20, ""}).frames(kItems + 1);
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    self.stop();
    // Item 0 goes to frame 2 and item 15 to frame 17, the last one. Without an equipped item the
    // clip rests on frame 1, which writes no text.
    if (g.itemOn && equipped(g)) self.gotoAndStop(g.nowItem + 2);
  }));
  for (int k = 0; k < kItems; ++k) {
    const Info info = kInfo[k];
    // The work is done on entering the frame, so select brings the figure up to date by sending
    // this clip to the item's frame.
    tl.frame(k + 2, withGame([info](GameRoot& g, Clip& self) {
      self.stop();
      if (info.refresh) (g.*info.refresh)();
      self.text("t").text = growth::bonusText(info.value(g), info.percent);
    }));
  }
  lib.define(tl.build());
}

// Frame 2 covers the screen while no item has been granted.
void defineItemMask(platform::Library& lib) {
  TimelineBuilder tl("itemMask_893");
  tl.frames(2).look({Look::Shape::None, 0, 200, 118, "", false});
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    self.stop();
    if (!g.itemOn) self.gotoAndStop(2);
  }));
  clips::definePicture(lib, "itemMask_893_cover", {Look::Shape::Rect, 0x18181c, 200, 118, "No items yet"});
  tl.child("cover", "itemMask_893_cover", 2, 2);
  tl.frame(2, [](Clip& self) {
    self.stop();
    // Called on frame 2 alone, so once itemOn is set and the mask rests on frame 1, the item
    // buttons under it stay within reach.
    clips::coverScreen(self);
  });
  lib.define(tl.build());
}

// ---- The ability-bonus panel ------------------------------------------------------------------

void defineBonusPanel(platform::Library& lib) {
  TimelineBuilder tl("skillpanel_898");
  tl.look({Look::Shape::Rect, 0x2a3a30, 150, 84, ""});
  // Used twice: to place the boards now, and inside the frame script to fill them, so a board and
  // its figure cannot drift apart.
  const struct {
    const char* field;
    const char* caption;
    std::string G::*text;
  } rows[] = {
      {"up1", "Box", &G::homeAbBox},   {"up2", "Gold", &G::homeAbCash}, {"up3", "Fever", &G::homeAbGy2},
      {"up4", "Car", &G::homeAbCar},   {"up5", "Dizzy", &G::homeAbGy1}, {"up6", "Critical", &G::homeAbCri},
  };
  // Each field is a small board that names what it raises above its figure.
  int row = 0;
  for (const auto& r : rows) {
    const std::string cls = std::string("skillpanel_898_") + r.field;
    clips::definePicture(lib, cls, {Look::Shape::Rect, 0x34483c, 72, 24, r.caption});
    // Two columns, filled row by row, with row / 2 as whole division: the fourth board, row 3,
    // lands at x 78, y 31. The last line of boards ends at 4 + 54 + 24 = 82, inside the panel's
    // 84.
    tl.child(r.field, cls, 1, 1, 2 + (row % 2) * 76, 4 + (row / 2) * 27.0);
    ++row;
  }
  // The rows are captured by value because the script runs after this function has returned and
  // its local table is gone.
  tl.frame(1, withGame([rows](GameRoot& g, Clip& self) {
    self.stop();
    // Must come before the loop: it writes the six strings the loop copies into the boards.
    g.setHomeAbP();
    for (const auto& r : rows) {
      if (ClipRef field = self.child(r.field)) field->text("t").text = g.*r.text;
    }
  }));
  lib.define(tl.build());
}

// ---- The television -----------------------------------------------------------------------------

constexpr int kTvFirstEnd = 290, kTvSecondEnd = 487, kTvFrames = 488, kTvBackFrom = 20;

// The set rests on frame 1. On plays the first programme, frames 2 to 290, where it stops until
// Next plays the second, 291 to 487. If nobody switches it off, that one runs into frame 488,
// which leads back to frame 1.
void defineTelevision(platform::Library& lib) {
  clips::definePicture(lib, "tv_850_off", {Look::Shape::Rect, 0x101010, 96, 60, "TV"});
  clips::definePicture(lib, "tv_850_p1", {Look::Shape::Rect, 0x3070a0, 96, 60, "News"});
  clips::definePicture(lib, "tv_850_p2", {Look::Shape::Rect, 0x70a030, 96, 60, "Cartoons"});
  clips::definePicture(lib, "tv_850_btn", {Look::Shape::Rect, 0x40a050, 30, 14, "On"});
  clips::definePicture(lib, "tv_850_btn1", {Look::Shape::Rect, 0x905050, 30, 14, "Off"});
  clips::definePicture(lib, "tv_850_btn2", {Look::Shape::Rect, 0x3c6fb0, 30, 14, "Next"});
  clips::definePicture(lib, "tv_850_btn3", {Look::Shape::Rect, 0x905050, 30, 14, "Off"});

  TimelineBuilder tl("tv_850");
  tl.frames(kTvFrames).label("off", kTvFrames);
  // The four pictures share the name "screen" and their frame spans meet without overlapping, so
  // exactly one is present on every frame.
  tl.child("screen", "tv_850_off", 1, 1).child("screen", "tv_850_p1", 2, kTvFirstEnd);
  tl.child("screen", "tv_850_p2", kTvFirstEnd + 1, kTvSecondEnd).child("screen", "tv_850_off", kTvFrames, kTvFrames);
  tl.child("btn", "tv_850_btn", 1, 1, 0, 62);
  // Reaches to the frame where the first programme stops, so there the player can choose between
  // Off and, beside it, Next.
  tl.child("btn1", "tv_850_btn1", kTvBackFrom, kTvFirstEnd, 0, 62);
  tl.child("btn2", "tv_850_btn2", kTvFirstEnd, kTvFirstEnd, 33, 62);
  tl.child("btn3", "tv_850_btn3", kTvFirstEnd + 1, kTvSecondEnd, 0, 62);
  // Each button is armed by the script of the first frame it is present on. If its span is moved,
  // that script must move with it.
  const auto armTv = [](Clip& self, const char* button, platform::Listener tap) { clips::arm(self.child(button), tap); };
  const platform::Listener onTv = [](Clip& btn) {
    if (Clip* tv = btn.parent()) tv->play();
  };
  tl.frame(1, [armTv, onTv](Clip& self) {
    self.stop();
    armTv(self, "btn", onTv);
  });
  // There is no stop here, so the programme runs on while its Off button waits.
  tl.frame(kTvBackFrom, [armTv](Clip& self) {
    armTv(self, "btn1", [](Clip& btn) {
      if (Clip* tv = btn.parent()) tv->gotoAndStop(1);
    });
  });
  tl.frame(kTvFirstEnd, [armTv, onTv](Clip& self) {
    self.stop();
    armTv(self, "btn2", onTv);
  });
  tl.frame(kTvFirstEnd + 1, [armTv](Clip& self) {
    armTv(self, "btn3", [](Clip& btn) {
      // Goes by way of the last frame, the same path the second programme takes when it runs out.
      if (Clip* tv = btn.parent()) tv->gotoAndStop("off");
    });
  });
  // The off frame is frame 1 again, whose button switches the set on.
  tl.frame(kTvFrames, sc::gotoAndStop(1));
  lib.define(tl.build());
}

// ---- The DVD shelf --------------------------------------------------------------------------------

// The shelf shows while the town walks in and out too: a movie begun then
// would play over the town, which starts its own music under it.
platform::Listener whileHomeRests(void (G::*open)()) {
  // The test is made at each tap, not when the button is armed. A tap while stage_t is missing or
  // playing does nothing, and the button stays armed for later.
  return withGame([open](GameRoot& g) {
    if (g.stage_t && !g.stage_t->playing()) (g.*open)();
  });
}

void defineShelf(platform::Library& lib) {
  for (int n = 1; n <= 3; ++n) {
    clips::definePicture(lib, "dvdMc_894_btn" + std::to_string(n),
                         {Look::Shape::Rect, 0x604080, 28, 40, std::to_string(n)});
  }
  TimelineBuilder tl("dvdMc_894");
  tl.frames(2).look({Look::Shape::Rect, 0x4a3a2a, 96, 48, ""});
  tl.child("btn1", "dvdMc_894_btn1", 1, 2, 2, 4).child("btn2", "dvdMc_894_btn2", 1, 2, 34, 4);
  tl.child("btn3", "dvdMc_894_btn3", 2, 2, 66, 4);
  // Run by both frames, because the first two buttons are present on both and the shelf can come
  // to rest on either.
  const auto wire = [](Clip& self) {
    clips::arm(self.child("btn1"), whileHomeRests(&G::add_dvd1));
    clips::arm(self.child("btn2"), whileHomeRests(&G::add_dvd2));
  };
  tl.frame(1, withGame([wire](GameRoot& g, Clip& self) {
    self.stop();
    wire(self);
    if (g.itemDvd) self.gotoAndStop(2);
  }));
  // Reached only with itemDvd set. The third button is present on this frame alone, so it is armed
  // here and not in wire.
  tl.frame(2, [wire](Clip& self) {
    self.stop();
    wire(self);
    clips::arm(self.child("btn3"), whileHomeRests(&G::add_dvd3));
  });
  lib.define(tl.build());
}

// ---- The home inside -----------------------------------------------------------------------------

void defineInside(platform::Library& lib) {
  clips::definePicture(lib, "homeMC_841_items", {Look::Shape::Rect, 0x2a2a3a, 200, 118, ""});
  TimelineBuilder tl("homeMC_841");
  tl.look({Look::Shape::Rect, 0x3a3a2a, 480, 280, ""});
  // Two status panels either side of the material menu, which slides in between them.
  const double statusX[] = {6, 64, 304, 362};
  // The child names come from the table: "lv", "hp", "atk" and "dfe". The panels are 56 wide, so
  // the left pair ends at 120 and the right pair starts at 304.
  for (std::size_t p = 0; p < std::size(kStatus); ++p) tl.child(kStatus[p].name, kStatus[p].cls, 1, 1, statusX[p], 4);
  // A step of 59 leaves 3 between the 56 wide panels, and the eighth, at x 419, ends at 475 within
  // the 480 wide room.
  for (int a = 0; a < 8; ++a) tl.child("ab" + std::to_string(a + 1), kAbilities[a].cls, 1, 1, 6 + a * 59.0, 40);
  // The item screen: the buttons in four rows, the equipped item's read-outs
  // to their right, the mask over them all.
  constexpr double kScreenX = 6, kScreenY = 94;
  tl.child("items", "homeMC_841_items", 1, 1, kScreenX, kScreenY);
  // Four to a row with a gap of 2: k = 5 becomes "item6" in the second column and second row, at x
  // 54, y 118. itemButton finds the buttons by these names.
  for (int k = 0; k < kItems; ++k) {
    tl.child("item" + std::to_string(k + 1), kItemButtons[k].cls, 1, 1, kScreenX + 2 + (k % 4) * (kButtonW + 2),
             kScreenY + 2 + (k / 4) * (kButtonH + 2.0));
  }
  // The names i, star, ib and itemInfo are the ones screenChild is asked for. Renaming one here
  // would make its update silently do nothing.
  tl.child("i", "item_i_892", 1, 1, kScreenX + 2, kScreenY + 94);
  tl.child("star", "item_s_891", 1, 1, kScreenX + 66, kScreenY + 94);
  tl.child("ib", "item_bar_star_889", 1, 1, kScreenX + 66, kScreenY + 110);
  tl.child("itemInfo", "labo_comando_home_899", 1, 1, kScreenX + 116, kScreenY + 94);
  // Shares the origin and the 200 by 118 size of the items board, so its cover hides the buttons
  // and the read-outs together.
  tl.child("mask", "itemMask_893", 1, 1, kScreenX, kScreenY);
  tl.child("skillpanel", "skillpanel_898", 1, 1, 220, 94);
  tl.child("tv", "tv_850", 1, 1, 220, 186);
  tl.child("dvd", "dvdMc_894", 1, 1, 376, 186);
  // setItemBtn comes first because it puts every button on its owned or not owned frame, which
  // would wipe the ring setNowItem adds. Both find the buttons through stage_t, not through self.
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    self.stop();
    g.setItemBtn();
    g.setNowItem();
  }));
  lib.define(tl.build());
}

// The one path for equipping an item. nowItem is set first because the calls after it read it, and
// setItemBtn has to precede setNowItem so that the old ring goes before the new one is drawn. For
// item 5 the icon goes to label "i5" and the info clip to frame 7. It does not check ownership:
// that rests on the not owned frame having no button.
void select(GameRoot& g, int item) {
  g.nowItem = item;
  g.savenowItem();
  g.setItemBtn();
  g.setNowItem();
  g.Changei();
  g.setItemBar();
  g.setItemStar();
  g.se_play_switch();
  if (ClipRef info = screenChild(g, "itemInfo")) info->gotoAndStop(item + 2);
}

std::string homePercent(double value) { return growth::bonusText(value, true); }

}  // namespace

#define ZUVO_HOME_SELECT(name, k) \
  void GameRoot::name() { select(*this, k); }
ZUVO_HOME_SELECT(itemAtk, 0) ZUVO_HOME_SELECT(itemDfe, 1) ZUVO_HOME_SELECT(itemBox, 2) ZUVO_HOME_SELECT(itemCar, 3)
ZUVO_HOME_SELECT(itemCritical, 4) ZUVO_HOME_SELECT(itemGold, 5) ZUVO_HOME_SELECT(itemDizzy, 6)
ZUVO_HOME_SELECT(itemFever, 7) ZUVO_HOME_SELECT(itemSp1, 8) ZUVO_HOME_SELECT(itemSk1, 9)
ZUVO_HOME_SELECT(itemSp2, 10) ZUVO_HOME_SELECT(itemSk2, 11) ZUVO_HOME_SELECT(itemSp3, 12)
ZUVO_HOME_SELECT(itemSk3, 13) ZUVO_HOME_SELECT(itemSp4, 14) ZUVO_HOME_SELECT(itemSk4, 15)
#undef ZUVO_HOME_SELECT

void GameRoot::setItemBtn() {
  for (int k = 0; k < kItems; ++k) {
    // Only an entry of exactly 1 counts as owned here. An equipped button drops back to its plain
    // frame, so a caller that wants the ring must call setNowItem afterwards.
    if (ClipRef button = itemButton(*this, k)) button->gotoAndStop(at(itemArr, k, 0) == 1 ? kOwned : kNotOwned);
  }
}

void GameRoot::setNowItem() {
  if (!itemOn || !equipped(*this)) return;
  if (ClipRef button = itemButton(*this, nowItem)) button->gotoAndStop(kEquipped);
}

// The labels "i0" to "i15" are set by defineIcon in items.cpp and count from 0, unlike the button
// names. With no item equipped the icon is left as it is.
void GameRoot::Changei() {
  if (!equipped(*this)) return;
  if (ClipRef icon = screenChild(*this, "i")) icon->gotoAndStop("i" + std::to_string(nowItem));
}

void GameRoot::setItemBar() {
  // Comes first because itemBarWidth divides by the item's threshold, which setItemExp takes
  // afresh from the item's level and saves. With no item equipped it changes nothing and the width
  // becomes 0.
  setItemExp();
  if (ClipRef bar = screenChild(*this, "ib.bar")) bar->width = growth::itemBarWidth(*this);
}

void GameRoot::setItemStar() {
  // Read before the equipped test, so nowItem may be out of range here; the fallback of -1 then
  // fails the level test too. Only levels 0 to 5 have a label in defineStars.
  const std::int32_t level = at(itemLv, nowItem, -1);
  if (!equipped(*this) || level < 0 || level > 5) return;
  if (ClipRef star = screenChild(*this, "star")) star->gotoAndStop("s" + std::to_string(level));
}

void GameRoot::setHomeCar() {
  // Keeps the divisions below from dividing by zero.
  if (CARMAX <= 0) {
    homeCar = 0;
    return;
  }
  const double carMax = CARMAX;
  // carMax is a double, so the share keeps its fraction until trunc. With a CARMAX of 40, a
  // START_CAR of 2 and item 3 at level 3, 5 / 40 is 12.5 percent and homeCar becomes 12.
  homeCar = toUint(std::trunc((at(itemLv, 3, 0) + double{START_CAR}) / carMax * 100));
  // Adds to the figure already cut to a whole number and cuts again. From 12, a charaAb_car of 3
  // with a CARMAX of 40 adds 7.5 and gives 19, where one division of the whole sum would give 20.
  if (at(roomArr, 4, 0) == 1) homeCar = toUint(std::trunc(homeCar + charaAb_car / carMax * 100));
}

void GameRoot::setHomeAbP() {
  // Keep this ahead of the lines below, so that they read the bonus fields only after it has run.
  setItemCharaAb();
  homeAbBox = homePercent(boxPlus / 10.0);
  // Passes the fraction on, so a cashPlus of 125 goes in as 12.5, while the Gold row of kInfo cuts
  // it to 12.
  homeAbCash = homePercent(std::isfinite(cashPlus) ? cashPlus / 10 : 0);
  homeAbGy2 = homePercent(gy2Plus / 10.0);
  // The share of CARMAX that remains once carPlus is taken away: 40 and 30 give 25 percent. A
  // CARMAX of 0 or less gives 0 instead of a division by zero.
  homeAbCar = homePercent(CARMAX > 0 ? std::trunc((CARMAX - carPlus) / double(CARMAX) * 100) : 0);
  homeAbGy1 = homePercent(gyPlus / 10.0);
  homeAbCri = homePercent(criPlus / 10.0);
}

// defineInside places the other classes by name. It also places item_i_892, item_s_891 and
// item_bar_star_889, which defineItemReadouts in items.cpp defines, so the home needs that call as
// well.
void defineHomeScreen(platform::Library& lib) {
  defineStatusPanels(lib);
  defineAbilityPanels(lib);
  defineItemButtons(lib);
  defineItemInfo(lib);
  defineItemMask(lib);
  defineBonusPanel(lib);
  defineTelevision(lib);
  defineShelf(lib);
  defineInside(lib);
}

}  // namespace zuvo
