// The town's speech balloon stage_t.fuki and the townspeople who open it.
// Each talk opens (a sound, the hero steps aside, the other town dialogs
// close), waits on its close button, and closes with the hero back. The
// material talk brings the menu and the mixer; the dog's talk shows its find.
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/clip_script.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::Script;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;
using clips::withGame;

constexpr int kClosed = 1, kFrames = 85;
constexpr int kFlag = 3;  // the balloon's entry in the town's open-panel flags
constexpr double kTalkX = 110, kTalkY = 128, kTalkW = 260, kTalkH = 64, kOfferH = 96;

struct Talk {
  const char* label;  // on the opening frame; nullptr for the talks no one opens
  int open, wait, close;  // wait 0: the talk plays through
  void (GameRoot::*sound)();
  const char* text;
  const char* offer = nullptr;  // a reward panel or offer; its buttons play the balloon on
};

// The material talk is "h3", the dog's find "h4", the gem refresh "h5". The
// rating, the movie offer and the other apps stand in "h1", "h2" and "h6",
// which close by showing the gems, so a reward just taken shows at once.
const std::vector<Talk>& talks() {
  static const std::vector<Talk> rows = {
      {"h1", 2, 5, 8, &GameRoot::se_p, "Like the game? Rate it!", "review_944"},
      {"h2", 12, 15, 18, &GameRoot::se_p, "The factory fixes cars.", "mc_movie_942"},
      {"h3", 24, 27, 35, &GameRoot::se_k, "Five of a material make one of the next."},
      {"h4", 38, 41, 44, &GameRoot::se_p, "Look what the dog found!"},
      {"h5", 49, 0, 54, nullptr, "Your gems, counted anew."},
      {"h6", 59, 62, 65, &GameRoot::se_p, "My grandson makes games too.", "link_game_939"},
      {nullptr, 67, 71, 76, &GameRoot::secat, "Meow."},
      {nullptr, 79, 82, 85, &GameRoot::se_p, "Nice weather for a fight."},
  };
  return rows;
}
constexpr int kMaterialTalk = 2, kDogTalk = 3, kCarTalk = 1, kGemTalk = 4;

Script flag(std::int32_t value) {
  return withGame([value](GameRoot& g) { setAt(g.cC, kFlag, value); });
}

// A talk that opens over another one replaces it: its flag is cleared first,
// so checkC closes the other dialogs and leaves this balloon playing.
Script opening(const Talk& t, bool materials) {
  std::vector<Script> steps;
  if (t.sound) steps.push_back(call(t.sound));
  steps.push_back(flag(0));
  if (!materials) steps.push_back(call(&GameRoot::materialMenuOut));
  steps.push_back(call(&GameRoot::heroOut));
  steps.push_back(call(&GameRoot::checkC));
  if (materials) steps.push_back(call(&GameRoot::materialMenuIn));
  return sc::seq(steps);
}

double height(const Talk& t) { return t.offer ? kOfferH : kTalkH; }

Script closing(const Talk& t) {
  if (t.offer) return sc::seq({call(&GameRoot::heroIn), call(&GameRoot::setJem), sc::gotoAndStop(kClosed)});
  return sc::seq({call(&GameRoot::heroIn), sc::gotoAndStop(kClosed)});
}

void defineTalkPictures(platform::Library& lib) {
  // The line reads along the top; the room beneath holds the mixer, the find or the car line.
  for (std::size_t i = 0; i < talks().size(); ++i) {
    const std::string name = "fuki_talk_" + std::to_string(i + 1);
    clips::definePicture(lib, name + "_line", {Look::Shape::None, 0x202020, kTalkW, 22, talks()[i].text});
    TimelineBuilder talk(name);
    talk.look(clips::solid({Look::Shape::Rect, 0x2e3548, kTalkW, height(talks()[i]), ""})).child("line", name + "_line", 1, 1, 0, 2);
    lib.define(talk.build());
  }

  // The dog's find: hidden until the dog brings it, then one of the three materials.
  TimelineBuilder find("fuki_mt");
  find.look({Look::Shape::Rect, 0x8a6a3a, 40, 22, "", true});
  find.segment("mt1", 1, 1).at(0, sc::stop()).segment("mt2", 2, 1).at(0, sc::stop());
  find.segment("mt3", 3, 1).at(0, sc::stop());
  lib.define(find.build());
  TimelineBuilder hito("fuki_hito");
  hito.child("hito", "fuki_mt", 1, 1).frame(1, clips::show(false));
  lib.define(hito.build());

  // The wrecked car's line answers the hint while the car is wrecked.
  clips::definePicture(lib, "car_serifu_text", {Look::Shape::None, 0x000000, 200, 14, "Your car is wrecked? Come by!"});
  TimelineBuilder car("car_serifu_512");
  car.frames(2).child("text", "car_serifu_text", 2, 2);
  car.frame(1, withGame([](GameRoot& g, Clip& self) {
    g.fuki_tu = false;
    if (g.carLv == 0) {
      self.gotoAndStop(2);
    } else {
      self.stop();
    }
  }));
  car.frame(2, withGame([](GameRoot& g, Clip& self) {
    self.stop();
    g.fuki_tu = true;
  }));
  lib.define(car.build());
}

void defineBalloon(platform::Library& lib) {
  TimelineBuilder tl("fukidashi_gf_508");
  tl.frames(kFrames);
  tl.frame(kClosed, sc::seq({flag(0), sc::stop()}));
  for (std::size_t i = 0; i < talks().size(); ++i) {
    const Talk& t = talks()[i];
    const bool materials = i == kMaterialTalk;
    if (t.label) tl.label(t.label, t.open);
    tl.child("talk", "fuki_talk_" + std::to_string(i + 1), t.open, t.close, kTalkX, kTalkY);
    tl.frame(t.open, opening(t, materials));
    if (t.wait) {
      tl.frame(t.wait, sc::seq({flag(1), sc::stop()}));
      tl.child("close", "mc_btn_fuki_close", t.wait, t.wait, kTalkX + kTalkW - 48, kTalkY + height(t) - 18);
    }
    if (t.offer) tl.child("offer", t.offer, t.open, t.close, kTalkX + 8, kTalkY + (i == kCarTalk ? 50 : 30));
    tl.frame(t.close, closing(t));
  }
  const Talk& gem = talks()[kGemTalk];
  tl.frame(gem.open + 1, sc::seq({call(&GameRoot::setJem), call(&GameRoot::boundJem), call(&GameRoot::saveJem),
                                  call(&GameRoot::se_play_jem)}));
  const Talk& mat = talks()[kMaterialTalk];
  tl.frame(32, call(&GameRoot::materialMenuOut));
  tl.child("mix", "mtChangeMt_515", mat.open, mat.close, kTalkX + 20, kTalkY + 30);
  const Talk& dog = talks()[kDogTalk];
  tl.child("hito", "fuki_hito", dog.open, dog.close, kTalkX + 110, kTalkY + 30);
  const Talk& car = talks()[kCarTalk];
  tl.child("car", "car_serifu_512", car.open, car.close, kTalkX + 8, kTalkY + 30);
  // A talk left open as the player walks into a place lies under its
  // interior there: nothing in it answers until the town waits again.
  tl.child("guard", "fuki_guard", kClosed + 1, kFrames, kTalkX, kTalkY);
  lib.define(tl.build());

  TimelineBuilder guard("fuki_guard");
  guard.look({Look::Shape::None, 0, kTalkW, kOfferH, ""});
  guard.frame(1, withGame([](GameRoot& g, Clip& self) {
    self.stop();
    const GameRoot* game = &g;  // the root outlives every clip on it
    self.setCover([game](const Clip&) { return !townWaits(*game); });
  }));
  lib.define(guard.build());

  // The close button plays the balloon on from its wait frame.
  lib.define(clips::buttonClip(lib, "mc_btn_fuki_close", {Look::Shape::Rect, 0x3c6fb0, 44, 16, "Close"},
                               [](Clip& btn) {
                                 Clip* button = btn.parent();
                                 Clip* balloon = button ? button->parent() : nullptr;
                                 if (balloon) balloon->play();
                               })
                 .build());
}

// ---- The townspeople ----------------------------------------------------------------------

struct Person {
  const char* className;
  const char* talk;
  const char* caption;
  bool carHint;  // answers the wrecked car's hint and wakes the main carpenter's second pointer
};

constexpr Person kPeople[] = {
    {"mc_btn_h1_karate_342", "h1", "Karate", false}, {"mc_btn_h2_324", "h2", "Mechanic", false},
    {"mc_btn_h2_2_428", "h2", "Driver", true},       {"mc_btn_h3_327", "h3", "Mixer", false},
    {"mc_btn_h4_330", "h4", "Boy", false},           {"mc_btn_h5_331", "h5", "Banker", false},
    {"mc_btn_h6_347", "h6", "Granny", false},
};

void definePeople(platform::Library& lib) {
  for (const Person& p : kPeople) {
    const Person* person = &p;
    lib.define(clips::buttonClip(lib, p.className, {Look::Shape::Circle, 0xd09070, 22, 22, p.caption},
                                 withGame([person](GameRoot& g) {
                                   if (!townWaits(g)) return;
                                   if (person->carHint) {
                                     g.fuki_tu = true;
                                     g.stage_t.find("ct.f2").gotoAndPlay("st");
                                   }
                                   g.stage_t.child("fuki").gotoAndPlay(person->talk);
                                 }))
                   .build());
  }
}

}  // namespace

void defineBalloonClips(platform::Library& lib) {
  defineTalkPictures(lib);
  defineBalloon(lib);
  definePeople(lib);
}

}  // namespace zuvo
