// The scouter: a window over the fight that reads the opponent, the hero's
// weaknesses against it, the materials and the car's repair, once, as it
// opens. Each level of the scouter has its own section of the window.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/clip_script.h"
#include "stages/travel_clips.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

constexpr int kSectionLength = 15;
constexpr double kRepairBarWidth = 40;

// A read-out of the opponent: its value on frame 1, the opponent-down look
// on frame 2 while the opponent is down.
struct Readout {
  const char* className;
  const char* field;  // empty: the part shows no value
  std::string (*value)(const GameRoot&);
};

const Readout kReadouts[] = {
    {"sc_mc_atk_1137", "eat", [](const GameRoot& g) { return std::to_string(g.at_e); }},
    {"sc_mc_df_1136", "edf", [](const GameRoot& g) { return std::to_string(g.df_e); }},
    {"sc_mc_cash_1134", "ecash", [](const GameRoot& g) { return std::to_string(g.cash); }},
    {"sc_mc_hp_1107", "ehp", [](const GameRoot& g) { return std::to_string(g.nhp_e) + "/" + std::to_string(g.mhp_e); }},
    {"sc_scopeMC_1105", "", nullptr},
};

void defineReadout(platform::Library& lib, const Readout& r) {
  TimelineBuilder tl(r.className);
  tl.frames(2).look({Look::Shape::None, 0x40ff80, 60, 16, "", false});
  tl.frame(1, [r](Clip& self) {
    self.stop();
    GameRoot* g = clips::gameOf(self);
    if (!g) return;
    if (g->no_e) {
      self.gotoAndStop(2);
    } else if (r.value) {
      self.text(r.field).text = r.value(*g);
    }
  });
  lib.define(tl.build());
}

// A two-frame mask: frame 2 while its flag holds.
void defineMask(platform::Library& lib, const char* className, bool GameRoot::*flag) {
  TimelineBuilder tl(className);
  tl.frames(2).look({Look::Shape::None, 0x000000, 60, 16, "", true});
  tl.frame(1, [flag](Clip& self) {
    self.stop();
    GameRoot* g = clips::gameOf(self);
    if (g && g->*flag) self.gotoAndStop(2);
  });
  lib.define(tl.build());
}

// Icon i shows the effectiveness level of attack slot i as frame level + 1.
const char* const kWeaknessIcons[] = {"type0_1131", "type1_1129", "type2_1125", "type3_1121", "type4_689",
                                      "type5_1127", "type6_1123", "type7_1119", "type8_1115", "type9_1117"};

void defineWeaknessIcon(platform::Library& lib, const char* className, int slot) {
  TimelineBuilder tl(className);
  tl.frames(7).look({Look::Shape::Rect, 0x806020, 14, 14, "", false});
  tl.frame(1, [slot](Clip& self) {
    self.stop();
    GameRoot* g = clips::gameOf(self);
    if (!g) return;
    const std::int32_t level = at(g->etype, slot, 0);
    if (level >= 1 && level <= 6) self.gotoAndStop(level + 1);
  });
  lib.define(tl.build());
}

void defineMaterials(platform::Library& lib) {
  TimelineBuilder tl("sc_mt_1103");
  tl.look({Look::Shape::None, 0xffffff, 220, 16, "", false});
  tl.frame(1, [](Clip& self) {
    self.stop();
    GameRoot* g = clips::gameOf(self);
    if (!g) return;
    self.text("mt1").text = std::to_string(g->mt1);
    self.text("mt2").text = std::to_string(g->mt2);
    self.text("mt3").text = std::to_string(g->mt3);
  });
  lib.define(tl.build());
}

void defineRepairBar(platform::Library& lib) {
  clips::definePicture(lib, "wrecker2MC_bar", {Look::Shape::Bar, 0x40c0ff, kRepairBarWidth, 6, ""});
  TimelineBuilder tl("wrecker2MC_1101");
  tl.child("wbar", "wrecker2MC_bar", 1, 1);
  tl.frame(1, [](Clip& self) {
    self.stop();
    GameRoot* g = clips::gameOf(self);
    ClipRef bar = self.child("wbar");
    if (!g || !bar) return;
    bar->width = scouterRepairBar(g->carLv, g->carReNum, g->carReMax);
  });
  lib.define(tl.build());
}

void defineCloseButton(platform::Library& lib) {
  TimelineBuilder tl("btn_skill_scouter_st_1110");
  tl.look({Look::Shape::Rect, 0xa03030, 40, 20, "Close"});
  tl.frame(1, [](Clip& self) {
    self.stop();
    clips::arm(self.ref(), [](Clip& btn) {
      if (GameRoot* g = clips::gameOf(btn)) g->AdBannerOff();
      if (Clip* window = btn.parent()) window->play();
    });
  });
  lib.define(tl.build());
}

// The parts each level's section shows: every level reads the opponent's
// HP through the scope; higher levels add attack and defence, then coins
// and the weakness icons, then the materials, the car, the equipped item and
// the item mask. Each row is named on its left.
struct Part {
  const char* name;
  const char* className;
  int fromLevel;
  double x, y;
};

// The window is placed at (80, 0); its panel stands below the stage's progress
// bar and its Beaten/Record box, clear of the punch and kick buttons.
constexpr double kWindowX = -20, kWindowY = 66, kWindowW = 360, kWindowH = 184;
constexpr double kValueX = 96, kRowH = 18, kFirstRow = 26;

constexpr double row(int n) { return kFirstRow + n * kRowH; }

struct RowName {
  const char* text;
  int fromLevel;
  int row;
};
const RowName kRowNames[] = {
    {"HP", 1, 0},    {"Attack", 2, 1},    {"Defence", 2, 2},    {"Coins", 3, 3},
    {"Weak to", 3, 4}, {"Materials", 4, 5}, {"Car repair", 4, 6}, {"Item", 4, 7},
};

std::vector<Part> sectionParts() {
  std::vector<Part> parts = {
      {"scope", "sc_scopeMC_1105", 1, kWindowW - 72, 4},     {"hp", "sc_mc_hp_1107", 1, kValueX, row(0)},
      {"boss", "scboss_1108", 1, kValueX + 64, row(0)},      {"atk", "sc_mc_atk_1137", 2, kValueX, row(1)},
      {"df", "sc_mc_df_1136", 2, kValueX, row(2)},           {"cash", "sc_mc_cash_1134", 3, kValueX, row(3)},
      {"mt", "sc_mt_1103", 4, kValueX, row(5)},              {"wrecker", "wrecker2MC_1101", 4, kValueX, row(6) + 5},
      {"itemmask", "scitemmask_1104", 4, kValueX, row(7)},
      {"i", "item_i_892", 4, kValueX, row(7) - 2},           {"ib", "item_bar_star_889", 4, kValueX + 130, row(7) + 5},
      {"star", "item_s_891", 4, kValueX + 64, row(7)},
  };
  for (int i = 0; i < 10; ++i) parts.push_back({kWeaknessIcons[i], kWeaknessIcons[i], 3, kValueX + i * 18, row(4) + 1});
  return parts;
}

void defineWindow(platform::Library& lib) {
  lib.define(TimelineBuilder("sc_guard").build());
  for (const RowName& n : kRowNames) {
    clips::definePicture(lib, std::string("sc_name_") + std::to_string(n.row),
                         {Look::Shape::None, 0x90e0a0, 80, kRowH - 2, n.text, false});
  }
  clips::definePicture(lib, "sc_panel", clips::solid({Look::Shape::Rect, 0x10281c, kWindowW, kWindowH, "Scouter", false}));
  TimelineBuilder tl("sc");
  tl.frame(1, [](Clip& self) {
    self.stop();
    // Nothing of the fight beneath takes a tap while the window stands: an
    // exit would leave it open over the town, its own button open a second.
    // The guard has no size, so it holds the whole stage, and lies under the
    // window's own parts.
    if (Clip* guard = self.child("guard").get()) clips::coverScreen(*guard);
    GameRoot* g = clips::gameOf(self);
    if (!g) return;
    const std::int32_t level = at(g->BtnBt, 1, 0);
    if (level >= 1 && level <= 4) self.gotoAndPlay("sc" + std::to_string(level));
  });
  const std::vector<Part> parts = sectionParts();
  tl.child("guard", "sc_guard", 1, 1 + 4 * kSectionLength);
  tl.child("panel", "sc_panel", 1, 1 + 4 * kSectionLength, kWindowX, kWindowY);
  for (int level = 1; level <= 4; ++level) {
    const int first = 2 + (level - 1) * kSectionLength, last = first + kSectionLength - 1;
    tl.segment("sc" + std::to_string(level), first, kSectionLength)
        .at(0, clips::call(&GameRoot::se_play_scouter_on))
        .at(6, sc::stop())
        .at(7, clips::call(&GameRoot::se_play_scouter_off))
        .at(14, clips::removeSelf());
    for (const RowName& n : kRowNames) {
      if (n.fromLevel <= level) {
        const std::string name = "name" + std::to_string(n.row);
        tl.child(name, "sc_name_" + std::to_string(n.row), first, last, kWindowX + 10, kWindowY + row(n.row));
      }
    }
    for (const Part& p : parts) {
      if (p.fromLevel <= level) tl.child(p.name, p.className, first, last, kWindowX + p.x, kWindowY + p.y);
    }
    tl.child("close", "btn_skill_scouter_st_1110", first, last, kWindowX + kWindowW - 52, kWindowY + kWindowH - 28);
  }
  lib.define(tl.build());
}

}  // namespace

// With the car wrecked the bar fills as the defeats towards its free rebuild
// are counted; a count with nothing to count towards shows an empty bar.
double scouterRepairBar(std::int32_t carLevel, std::int32_t defeats, std::int32_t needed) {
  if (carLevel != 0) return kRepairBarWidth;
  const double w = static_cast<double>(defeats) / needed * kRepairBarWidth;
  if (std::isnan(w)) return 0;
  return std::clamp(w, 0.0, kRepairBarWidth);
}

void GameRoot::add_scouter() {
  platform::ClipRef window = stage().spawn("sc", *this, 80, 0);
  if (Clip* w = window.get()) w->setName("sc");
  AdBannerOn();
}

void defineScouter(platform::Library& lib) {
  for (const Readout& r : kReadouts) defineReadout(lib, r);
  defineMask(lib, "scboss_1108", &GameRoot::no_b);
  defineMask(lib, "scitemmask_1104", &GameRoot::itemOn);
  for (int i = 0; i < 10; ++i) defineWeaknessIcon(lib, kWeaknessIcons[i], i);
  defineMaterials(lib);
  defineRepairBar(lib);
  defineCloseButton(lib);
  defineWindow(lib);
}

}  // namespace zuvo
