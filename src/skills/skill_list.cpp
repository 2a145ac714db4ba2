// The fight's skill list s1: a paper scroll of two pages over the battle.
// Page 1 shows the best learned command of each family, page 2 the eight
// super moves, owned or not, and what each one is. It only shows: every
// part reads the game as it first appears, and nothing is written.
#include <cstdint>
#include <string>
#include <vector>

#include "core/clip_classes.h"
#include "core/clip_script.h"
#include "skills/command_strips.h"
#include "skills/super_moves.h"

namespace zuvo {

namespace skills {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

constexpr const char* kWindow = "s1";
constexpr const char* kSuperPage = "makimono2_4_1187";
constexpr const char* kPageButton = "mc_btn_maki2_1186";
constexpr const char* kBackButton = "mc_btn_maki1_1210";

// Frames of the window: 1..7 unrolling, 7 page 1, 8 "m2" .. 22 page 2, 23 "go_st" .. 34 gone,
// 35 "m3" .. 45 back to page 1, 46 "go_st2" .. 70 gone.
constexpr int kPage1 = 7, kPage2 = 22, kLast = 70;
constexpr double kPaperW = 320, kPaperH = 312, kButtonsY = 280;
constexpr std::uint32_t kPaper = 0xe8d8b0;

// Words written on the paper itself.
Look onPaper(std::string words, double width) { return {Look::Shape::Rect, kPaper, width, 18, std::move(words)}; }

// ---- Page 2: the super-move buttons ---------------------------------------------------------------

// Punch and kick in turn, so a row pairs the punch and kick moves of one rank.
struct InfoButton {
  const char* className;
  int move;
};
// clang-format off
constexpr InfoButton kInfoButtons[] = {
    {"spInfo1_1188", 1}, {"spInfo2_1190", 5}, {"spInfo3_1191", 2}, {"spInfo4_1192", 6},
    {"spInfo5_1193", 3}, {"spInfo6_1194", 7}, {"spInfo7_1195", 4}, {"spInfo8_1196", 8},
};
// clang-format on
constexpr double kInfoW = 148, kInfoH = 28;

// Frame 1 the owned look, frame 2 the look of a move not owned; both take a tap.
void defineInfoButton(platform::Library& lib, const InfoButton& b) {
  const SuperMove& m = superMove(b.move);
  const std::string btn = std::string(b.className) + "_btn";
  clips::definePicture(lib, btn, {Look::Shape::Rect, 0xe0b040, kInfoW, kInfoH, m.name});
  clips::definePicture(lib, btn + "2", {Look::Shape::Rect, 0x5a5a60, kInfoW, kInfoH, m.name});
  TimelineBuilder tl(b.className);
  tl.frames(2);
  tl.child("btn", btn, 1, 1);
  tl.child("btn", btn + "2", 2, 2);
  const SuperMove* move = &m;
  tl.frame(1, clips::withGame([move](GameRoot& g, Clip& self) {
    if (owned(g, *move)) {
      self.stop();
    } else {
      self.gotoAndStop(2);
    }
    clips::arm(self.child("btn"), clips::withGame([move](GameRoot& game, Clip& tapped) {
      game.se_p();
      Clip* button = tapped.parent();
      Clip* page = button ? button->parent() : nullptr;
      if (!page) return;
      page->child("serifu").gotoAndStop(lineLabel(*move));
      page->child("pb").gotoAndStop(lineLabel(*move));
    }));
  }));
  tl.frame(2, sc::stop());
  lib.define(tl.build());
}

void defineSuperPage(platform::Library& lib) {
  std::vector<Line> lines = {{"s0", "Tap a super move to read about it."}};
  std::vector<Line> panels = {{"", ""}};
  for (const SuperMove& m : kSuperMoves) {
    lines.push_back({lineLabel(m), m.line});
    panels.push_back({lineLabel(m), std::string(m.name) + ": hold " + (m.number <= 4 ? "Punch" : "Kick") +
                                        " on a full gauge"});
  }
  defineLines(lib, std::string(kSuperPage) + "_serifu", {Look::Shape::Rect, 0xfaf6ea, 300, 28, ""}, lines);
  defineLines(lib, std::string(kSuperPage) + "_pb", {Look::Shape::Rect, 0x705030, 300, 28, ""}, panels);
  clips::definePicture(lib, std::string(kSuperPage) + "_title", onPaper("Super moves", 100));
  clips::definePicture(lib, std::string(kSuperPage) + "_key", onPaper("Gold: owned. Grey: not yet.", 300));
  for (const InfoButton& b : kInfoButtons) defineInfoButton(lib, b);

  TimelineBuilder tl(kSuperPage);
  tl.child("title", std::string(kSuperPage) + "_title", 1, 1, 0, 0);
  tl.child("serifu", std::string(kSuperPage) + "_serifu", 1, 1, 0, 24);
  tl.child("pb", std::string(kSuperPage) + "_pb", 1, 1, 0, 58);
  tl.child("key", std::string(kSuperPage) + "_key", 1, 1, 0, 240);
  for (std::size_t i = 0; i < std::size(kInfoButtons); ++i) {
    const double x = i % 2 == 0 ? 0 : kInfoW + 4, y = 100 + static_cast<double>(i / 2) * (kInfoH + 6);
    tl.child("spInfo" + std::to_string(i + 1), kInfoButtons[i].className, 1, 1, x, y);
  }
  tl.frame(1, [](Clip& self) {
    self.stop();
    self.child("serifu").gotoAndStop("s0");
  });
  lib.define(tl.build());
}

// ---- The page buttons ----------------------------------------------------------------------------

// A tap plays the window, the button's parent, from `run`.
platform::Listener playWindow(std::string run) {
  return [run = std::move(run)](Clip& btn) {
    Clip* button = btn.parent();
    if (Clip* window = button ? button->parent() : nullptr) window->gotoAndPlay(run);
  };
}

void definePageButtons(platform::Library& lib) {
  // Frame 2 while no super move is owned; either look turns the page.
  const std::string btn = std::string(kPageButton) + "_btn";
  clips::definePicture(lib, btn, {Look::Shape::Rect, 0x3c6fb0, 110, 22, "Super moves"});
  clips::definePicture(lib, btn + "2", {Look::Shape::Rect, 0x5a5a60, 110, 22, "Super moves"});
  TimelineBuilder page(kPageButton);
  page.frames(2);
  page.child("btn", btn, 1, 1);
  page.child("btn", btn + "2", 2, 2);
  page.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    if (g.spPoss || g.skPoss) {
      self.stop();
    } else {
      self.gotoAndStop(2);
    }
    clips::arm(self.child("btn"), playWindow("m2"));
  }));
  page.frame(2, sc::stop());
  lib.define(page.build());

  lib.define(clips::buttonClip(lib, kBackButton, {Look::Shape::Rect, 0x3c6fb0, 110, 22, "Commands"}, playWindow("m3"))
                 .build());
}

// ---- Page 1: the families' strips and tier icons --------------------------------------------------

void placeCommands(TimelineBuilder& tl) {
  for (std::size_t i = 0; i < kFamilies.size(); ++i) {
    const Family& f = kFamilies[i];
    const double y = 32 + static_cast<double>(i) * 30;
    tl.child("name" + std::to_string(i), f.side == Side::Punch ? "s1_name_p" + std::to_string(f.family)
                                                                : "s1_name_k" + std::to_string(f.family),
             kPage1, kPage1, 12, y + 3);
    tl.child("icon" + std::to_string(i), f.icon, kPage1, kPage1, 80, y);
    tl.child("skill" + std::to_string(i), f.strip, kPage1, kPage1, 112, y);
  }
}

void defineWindow(platform::Library& lib) {
  clips::definePicture(lib, "s1_paper", {Look::Shape::Rect, kPaper, kPaperW, kPaperH, ""});
  clips::definePicture(lib, "s1_title", onPaper("Commands", 100));
  for (int family = 1; family <= 4; ++family) {
    clips::definePicture(lib, "s1_name_p" + std::to_string(family),
                         onPaper("Punch " + std::to_string(family), 60));
    clips::definePicture(lib, "s1_name_k" + std::to_string(family),
                         onPaper("Kick " + std::to_string(family), 60));
  }

  TimelineBuilder tl(kWindow);
  tl.frames(kLast);
  tl.label("m1", kPage1).label("m2", 8).label("go_st", 23).label("m3", 35).label("go_st2", 46);
  tl.child("paper", "s1_paper", 1, kLast, 0, 4);
  tl.child("title", "s1_title", kPage1, kPage1, 10, 10);
  placeCommands(tl);
  tl.child("btn_page", kPageButton, kPage1, kPage1, 20, kButtonsY);
  tl.child("btn_st", "btn_skill_menu_st_1185", kPage1, kPage1, 248, kButtonsY);
  tl.child("page2", kSuperPage, kPage2, kPage2, 10, 12);
  tl.child("btn_back", kBackButton, kPage2, kPage2, 20, kButtonsY);
  tl.child("btn_st2", "btn_skill_menu_stコピー_1209", kPage2, kPage2, 248, kButtonsY);

  const platform::Script gone = clips::removeSelf();
  // Nothing of the fight beneath takes a tap while the list stands.
  tl.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    clips::coverScreen(self);
    g.se_play_paper2();
  }));
  tl.frame(kPage1, sc::stop());
  tl.frame(12, clips::call(&GameRoot::se_play_paper1));
  tl.frame(kPage2, sc::stop());
  tl.frame(27, clips::call(&GameRoot::se_play_paper2));
  tl.frame(34, gone);
  tl.frame(35, clips::call(&GameRoot::se_play_paper1));
  tl.frame(45, sc::gotoAndStop("m1"));
  tl.frame(64, clips::call(&GameRoot::se_play_paper2));
  tl.frame(kLast, gone);
  lib.define(tl.build());
}

}  // namespace

}  // namespace skills

void defineSkillList(platform::Library& lib) {
  skills::defineSuperPage(lib);
  skills::definePageButtons(lib);
  skills::defineWindow(lib);
}

}  // namespace zuvo
