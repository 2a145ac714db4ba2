// The town dog stage_t.dog: asleep and dreaming while its points grow, awake
// from dogMax on. A tap pays its find at once (points back to 0, one random
// material, one flush), opens the balloon's "h4" and rolls; the roll shows
// the find in the balloon 22 frames later.
#include <cmath>

#include "core/checked.h"
#include "core/save_store.h"
#include "core/clip_script.h"
#include "town/town_hub.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;
using clips::withGame;

// The awake loop "lp1" 2-10, the roll "get" 11-111, the sleep stretch after it.
constexpr int kAwake = 2, kAwakeEnd = 10, kGet = 11, kFind = 33, kBackToSleep = 111;
constexpr int kSleep = 112, kSleepEnd = 160;

void defineDream(platform::Library& lib) {
  clips::definePicture(lib, "dog_dream_1", {Look::Shape::Circle, 0xe8e8f8, 18, 14, "z"});
  clips::definePicture(lib, "dog_dream_2", {Look::Shape::Circle, 0xe8e8f8, 22, 16, "zZ"});
  clips::definePicture(lib, "dog_dream_3", {Look::Shape::Circle, 0xe8e8f8, 28, 18, "zZZ"});
  TimelineBuilder tl("dogDream_951");
  tl.frames(67);
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    if (g.dogP < 3) {
      self.gotoAndPlay("lp1");
    } else if (g.dogP < 6) {
      self.gotoAndPlay("lp2");
    } else {
      self.gotoAndStop("lp3");
    }
  }));
  tl.segment("lp1", 2, 8).at(7, sc::gotoAndPlay("lp1"));
  tl.segment("lp2", 10, 57).at(56, sc::gotoAndPlay("lp2"));
  tl.segment("lp3", 67, 1).at(0, sc::stop());
  tl.child("dream", "dog_dream_1", 2, 9).child("dream", "dog_dream_2", 10, 66).child("dream", "dog_dream_3", 67, 67);
  lib.define(tl.build());
}

// The tap target on the awake frames: the dog's sound, then the find paid in one flush.
void defineButton(platform::Library& lib) {
  lib.define(clips::buttonClip(lib, "btn_dog_326", {Look::Shape::Rect, 0xc08040, 34, 24, "Dog"},
                               withGame([](GameRoot& g, Clip& btn) {
                                 if (!townWaits(g)) return;
                                 Clip* holder = btn.parent();
                                 ClipRef dog = holder && holder->parent() ? holder->parent()->ref() : ClipRef();
                                 g.sedog();
                                 SaveStore::OneFlush once(g.saveStore(), g);
                                 g.dogP = 0;
                                 g.savedogP();
                                 g.stage_t.child("fuki").gotoAndPlay("h4");
                                 g.dogGet();
                                 dog.gotoAndPlay("get");
                               }))
                 .build());
}

void defineDog(platform::Library& lib) {
  clips::definePicture(lib, "dog_asleep", {Look::Shape::Rect, 0x9a7040, 34, 18, "Dog"});
  clips::definePicture(lib, "dog_roll", {Look::Shape::Circle, 0xc08040, 26, 26, "Dog"});
  TimelineBuilder tl("dogMC");
  tl.frames(kSleepEnd);
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    self.gotoAndPlay(g.dogP >= 0 && static_cast<std::uint32_t>(g.dogP) >= GameRoot::dogMax ? "lp1" : "sleep");
  }));
  tl.segment("lp1", kAwake, kAwakeEnd - kAwake + 1).at(kAwakeEnd - kAwake, sc::gotoAndPlay("lp1"));
  tl.segment("get", kGet, kBackToSleep - kGet + 1).at(0, call(&GameRoot::se_play_roll));
  // The find was paid on the tap; here it shows, if its talk is still open.
  tl.frame(kFind, withGame([](GameRoot& g) {
    if (Clip* find = clips::quietFind(g.stage_t.get(), "fuki.hito")) find->visible = true;
  }));
  tl.frame(kBackToSleep, sc::gotoAndPlay("sleep"));
  // The sleep stretch loops on itself: the dog wakes only when the town shows it anew.
  tl.segment("sleep", kSleep, kSleepEnd - kSleep + 1).at(kSleepEnd - kSleep, sc::gotoAndPlay("sleep"));
  tl.child("btn", "btn_dog_326", kAwake, kAwakeEnd);
  tl.child("roll", "dog_roll", kGet, kBackToSleep, 4, -2);
  tl.child("body", "dog_asleep", kSleep, kSleepEnd);
  tl.child("dream", "dogDream_951", kSleep, kSleepEnd, -4, -20);  // over the dog, clear of the mechanic
  lib.define(tl.build());
}

}  // namespace

void defineDogClips(platform::Library& lib) {
  defineDream(lib);
  defineButton(lib);
  defineDog(lib);
}

// One of the three materials, each a third of the time, stored at once.
void GameRoot::dogGet() {
  const int r = static_cast<int>(std::floor(services().random.next() * 3));
  static constexpr const char* kFrames[] = {"mt1", "mt2", "mt3"};
  const int m = r < 0 ? 0 : (r > 2 ? 2 : r);
  std::int32_t* const stocks[] = {&mt1, &mt2, &mt3};
  *stocks[m] = addWrap(*stocks[m], 1);
  if (m == 0) savemt1();
  if (m == 1) savemt2();
  if (m == 2) savemt3();
  if (Clip* find = clips::quietFind(stage_t.get(), "fuki.hito.hito")) find->gotoAndStop(kFrames[m]);
}

}  // namespace zuvo
