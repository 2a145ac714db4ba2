// The one-time gem rewards: rating the game and opening the pages of the
// maker's two other apps each pay once, the first time. The reward is saved
// before any link opens, so a link the platform refuses still pays; the link
// itself opens on every tap. Rating also plays the review sign on the gem
// shop, whose frame 6 gives the dog its points.
#include <array>
#include <initializer_list>
#include <cstdint>
#include <string>

#include "core/checked.h"
#include "core/clip_classes.h"
#include "core/clip_script.h"
#include "platform/numbers.h"
#include "core/save_store.h"

namespace zuvo {

namespace {

using G = GameRoot;
using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

struct Reward {
  int entry;  // in dApp
  std::uint32_t gems;
  std::string G::*link;  // nullptr: no page opens
  bool playsSign;
};

constexpr Reward kRating{0, G::reviewJem, &G::appURL_zuvo_review, true};
constexpr Reward kRatingOnly{0, G::reviewJem, nullptr, true};
constexpr Reward kFirstApp{1, G::download1Jem, &G::appURL_qirn, false};
constexpr Reward kSecondApp{2, G::download2Jem, &G::appURL_lumo, false};

bool taken(const G& g, int entry) { return at(g.dApp, static_cast<std::size_t>(entry), 0) == 1; }

void take(G& g, const Reward& r) {
  if (!taken(g, r.entry)) {
    // A reward saved as taken never pays again: its gems go to the device with it.
    SaveStore::OneFlush together(g.saveStore(), g);
    if (g.dApp.size() < 3) g.dApp.resize(3, 0);
    setAt(g.dApp, static_cast<std::size_t>(r.entry), 1);
    g.savedApp();
    g.jem = addCapped(g.jem, r.gems);
    g.saveJem();
  }
  if (r.link) g.services().links.open(g.*r.link);
  if (r.playsSign) {
    // Played on from where it rests: only a sign still at frame 1 reaches frame 6.
    if (Clip* sign = clips::quietFind(g.stage_t.get(), "bg.s_j.review")) sign->play();
  }
}

// ---- The panels in the town's balloon ----------------------------------------------------

void playParent(const ClipRef& panel) {
  if (Clip* p = panel.get()) {
    if (Clip* holder = p->parent()) holder->play();
  }
}

// An amount label: its frame 2 stands for a reward already taken.
void defineAmountLabel(platform::Library& lib, const char* cls, int entry, std::uint32_t gems) {
  const std::string parts = cls;
  TimelineBuilder tl(cls);
  tl.look({Look::Shape::Rect, 0xf4d860, 40, 18, ""}).frames(2);
  tl.child("unit", parts + "_unit", 1, 1, 42, 0).child("done", parts + "_done", 2, 2);
  tl.frame(1, clips::withGame([entry, gems](G& g, Clip& self) {
    if (entry >= 0 && taken(g, entry)) {
      self.gotoAndStop(2);
      return;
    }
    platform::TextField& amount = self.text("jem");
    amount.text = "+" + std::to_string(gems);
    amount.color = 0x202020;
    self.stop();
  }));
  tl.frame(2, sc::stop());
  lib.define(tl.build());
  clips::definePicture(lib, parts + "_unit", {Look::Shape::None, 0xffffff, 40, 18, "gems"});
  clips::definePicture(lib, parts + "_done", {Look::Shape::Rect, 0xb0b0b0, 40, 18, "Taken"});
}

struct PanelButton {
  const char* name;
  const char* caption;
  double x, y, w;
  void (G::*reward)();
};

struct AmountLabel {
  const char* name;
  const char* cls;
  double x, y;
};

void definePanel(platform::Library& lib, const char* cls, Look look, const PanelButton* buttons, std::size_t count,
                 std::initializer_list<AmountLabel> labels) {
  TimelineBuilder tl(cls);
  tl.look(std::move(look));
  for (const AmountLabel& l : labels) tl.child(l.name, l.cls, 1, 1, l.x, l.y);
  for (std::size_t i = 0; i < count; ++i) {
    const PanelButton& b = buttons[i];
    const std::string picture = std::string(cls) + "_" + b.name;
    clips::definePicture(lib, picture, {Look::Shape::Rect, 0x3c6fb0, b.w, 22, b.caption});
    tl.child(b.name, picture, 1, 1, b.x, b.y);
  }
  tl.frame(1, [buttons, count](Clip& self) {
    const ClipRef panel = self.ref();
    for (std::size_t i = 0; i < count; ++i) {
      void (G::*reward)() = buttons[i].reward;
      clips::arm(self.child(buttons[i].name), clips::withGame([panel, reward](G& g) {
        (g.*reward)();
        playParent(panel);
      }));
    }
  });
  lib.define(tl.build());
}

// Only the two highest ratings lead to the store page.
constexpr std::array<PanelButton, 5> kStars = {{
    {"btn1", "1", 0, 22, 28, &G::app0_2},
    {"btn2", "2", 32, 22, 28, &G::app0_2},
    {"btn3", "3", 64, 22, 28, &G::app0_2},
    {"btn4", "4", 96, 22, 28, &G::app0},
    {"btn5", "5", 128, 22, 28, &G::app0},
}};

constexpr std::array<PanelButton, 2> kApps = {{
    {"btn1", "Game one", 0, 22, 100, &G::app1},
    {"btn2", "Game two", 110, 22, 100, &G::app2},
}};

}  // namespace

void G::app0() { take(*this, kRating); }
void G::app0_2() { take(*this, kRatingOnly); }
void G::app1() { take(*this, kFirstApp); }
void G::app2() { take(*this, kSecondApp); }

void defineGemRewards(platform::Library& lib) {
  defineAmountLabel(lib, "Review_jem_945", -1, G::reviewJem);  // the rating's label always offers
  defineAmountLabel(lib, "downlod1_jem_940", 1, G::download1Jem);
  defineAmountLabel(lib, "downlod2_jem_941", 2, G::download2Jem);
  definePanel(lib, "review_944", {Look::Shape::None, 0, 230, 44, ""}, kStars.data(), kStars.size(),
              {{"jem", "Review_jem_945", 164, 24}});
  definePanel(lib, "link_game_939", {Look::Shape::None, 0, 230, 44, ""}, kApps.data(), kApps.size(),
              {{"jem1", "downlod1_jem_940", 18, 0}, {"jem2", "downlod2_jem_941", 128, 0}});
}

}  // namespace zuvo
