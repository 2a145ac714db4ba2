// The upgrade carpenters on screen: each sign in front of its building
// waits on its first frame or on the offer of the building's level, where
// the carpenter's work animation holds the order dialog.
#include <algorithm>
#include <string>

#include "core/checked.h"
#include "core/clip_script.h"
#include "town/order_panel.h"
#include "town/town_hub.h"
#include "town/upgrades.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::Script;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;
using clips::withGame;

// The talk and its panel stand where the main carpenter's do.
constexpr double kTalkX = kCarpenterTalkX, kTalkY = kCarpenterTalkY, kTalkW = 340;
constexpr double kPanelX = kTalkX + 230, kPanelY = kTalkY + 32;
constexpr double kOrderX = kTalkX + 50, kCloseX = kTalkX + 180, kButtonY = kTalkY + 146 - 32;

// Every dialog's frames, the same as the main carpenter's dialogs.
constexpr int kFrames = 39, kWait = 21, kEnd = 22, kOk = 31, kLeave = 8;
constexpr int kHostFrames = 110, kHouse = 42, kBuilt = 63;

Script lowerFlag(int slot) {
  return withGame([slot](GameRoot& g) { setAt(g.cC, slot, std::int32_t{0}); });
}

void defineTapTarget(platform::Library& lib, const Upgrade& u) {
  const int slot = u.flag;
  const Look carpenter{Look::Shape::Circle, 0xd0a03a, 32, 32, "Up!"};
  lib.define(clips::buttonClip(lib, u.tapClass, carpenter, withGame([slot](GameRoot& g, Clip& btn) {
                                 Clip* dialog = btn.parent() ? btn.parent()->parent() : nullptr;
                                 if (!dialog || !townWaits(g)) return;
                                 g.checkC();
                                 setAt(g.cC, slot, std::int32_t{1});
                                 g.heroOut();
                                 dialog->gotoAndPlay("st");
                               }))
                 .build());
}

void defineDialog(platform::Library& lib, const Upgrade& u, std::size_t n) {
  const std::string cls = u.dialogs[n - 1];
  const int index = static_cast<int>(n) - 1;
  const Upgrade* up = &u;
  const std::string order = cls + "_order";
  // A dialog left open as the player walks into a place lies under its
  // interior there, and must not sell from beneath it.
  const auto routine = u.orders[n - 1];
  lib.define(clips::buttonClip(lib, order, {Look::Shape::Rect, 0x3c8a4a, 110, 26, "Upgrade"},
                               withGame([routine](GameRoot& g) {
                                 if (townWaits(g)) (g.*routine)();
                               }))
                 .build());

  TimelineBuilder tl(cls);
  tl.frames(kFrames);
  tl.frame(1, sc::stop());
  const Script fill = withGame([up, index](GameRoot& g, Clip& self) {
    fillOrderPanel(g, self.child("t"), priceAt(g.*up->costs[0], g.*up->costs[1], g.*up->costs[2], index));
  });
  tl.segment("st", 2, kWait - 1).at(0, sc::seq({fill, call(&GameRoot::materialMenuIn)})).at(kWait - 2, sc::stop());
  tl.segment("end", kEnd, kLeave + 1)
      .at(0, sc::seq({lowerFlag(u.flag), call(&GameRoot::se_play_btn_cancel), call(&GameRoot::materialMenuOut)}))
      .at(kLeave, sc::seq({call(&GameRoot::heroIn), sc::gotoAndStop(1)}));
  tl.segment("ok", kOk, kLeave + 1)
      .at(0, sc::seq({lowerFlag(u.flag), call(&GameRoot::se_play_btn_rehome)}))
      .at(kLeave, sc::seq({call(&GameRoot::materialMenuOut),
                           [](Clip& self) {
                             if (Clip* host = self.parent()) host->play();
                           },
                           sc::stop()}));
  tl.child("btn1", u.tapClass, 1, 1, u.x, u.y);
  tl.child("carpenter", "carpenter_talking", 2, kFrames - 1, u.x, u.y);
  tl.child("talk", "carpenter_talk", 2, kFrames - 1, kTalkX, kTalkY);
  tl.child("say", std::string(u.signClass) + "_say", 2, kFrames - 1, kTalkX + 8, kTalkY + 6);
  tl.child("t", "c_tyuumonn_390", 2, kFrames - 1, kPanelX, kPanelY);
  tl.child("btn", order, kWait, kWait, kOrderX, kButtonY);
  tl.child("close", "btnfuki2_392", kWait, kWait, kCloseX, kButtonY);
  lib.define(tl.build());
}

// The work animation: it rests on frame 1 with the dialog until the
// dialog's order lets it play; the hero is out since the dialog opened.
void defineHost(platform::Library& lib, const Upgrade& u, std::size_t n) {
  TimelineBuilder tl(hostClass(u, n));
  tl.frames(kHostFrames);
  tl.frame(1, sc::stop());
  tl.frame(kHouse, call(&GameRoot::se_play_house));
  tl.frame(kBuilt, call(&GameRoot::setShop));
  std::vector<Script> end = {call(&GameRoot::heroIn)};
  // Only a town at rest: a place the player walked into meanwhile ends
  // on "st2" by its own way out, which runs its leave steps.
  if (u.townToRest) {
    end.push_back(withGame([](GameRoot& g) {
      if (townWaits(g)) g.stage_t.gotoAndStop("st2");
    }));
  }
  end.push_back(sc::stop());
  tl.frame(kHostFrames, sc::seq(end));
  tl.child("ct", u.dialogs[n - 1], 1, kHostFrames);
  // The work's sign stays on the stage for the carpenter at the right.
  tl.child("work", "carpenter_at_work", 2, kBuilt - 1, std::min(u.x + 44, 480.0 - 150 - 4), u.y + 10);
  tl.child("tataku", "c_tataku2_482", 2, kBuilt - 1, u.x, u.y);
  lib.define(tl.build());
}

void defineSign(platform::Library& lib, const Upgrade& u, void (GameRoot::*test)()) {
  TimelineBuilder tl(u.signClass);
  const std::size_t offers = u.dialogs.size();
  tl.frames(static_cast<int>(offers) + 1);
  tl.frame(1, sc::seq({sc::stop(), call(test)}));
  for (std::size_t n = 1; n <= offers; ++n) {
    const int f = static_cast<int>(n) + 1;
    tl.segment(offerLabel(n), f, 1).at(0, sc::stop());
    tl.child("ct", hostClass(u, n), f, f);
  }
  lib.define(tl.build());
}

}  // namespace

void defineUpgradeClips(platform::Library& lib) {
  void (GameRoot::*const tests[])() = {&GameRoot::setDojoC, &GameRoot::setLaboC, &GameRoot::setFoodC};
  for (std::size_t b = 0; b < upgrades().size(); ++b) {
    const Upgrade& u = upgrades()[b];
    clips::definePicture(lib, std::string(u.signClass) + "_say", {Look::Shape::Rect, 0x2a2f48, kTalkW - 16, 20, u.talk});
    defineTapTarget(lib, u);
    for (std::size_t n = 1; n <= u.dialogs.size(); ++n) {
      defineDialog(lib, u, n);
      defineHost(lib, u, n);
    }
    defineSign(lib, u, tests[b]);
  }
}

// Each sign back to its first frame, where its test runs again; but not
// one whose dialog the player has open (opening, open or closing): another
// carpenter's work that ends on "st2" would take it away under the player's
// finger and leave the material menu in.
Script placeUpgradeSigns() {
  return [](Clip& town) {
    for (const Upgrade& u : upgrades()) {
      const Clip* dialog = clips::quietFind(clips::quietChild(&town, u.sign), "ct.ct");
      if (dialog && dialog->currentFrame() > 1 && dialog->currentFrame() < kOk) continue;
      town.child(u.sign).gotoAndStop(1);
    }
  };
}

}  // namespace zuvo
