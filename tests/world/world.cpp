/*
 * Sets up a whole game on a test stage and gives tests ways to read it. The constructor keeps a
 * fixed order: fixture classes and store contents, then the root, then the steps the chosen start
 * asks for, then the fighters; a town start is last ticked until the root stops. Traces from that
 * stretch are still checked at the end of the test.
 */
#include "world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/clip_classes.h"
#include "core/root_frames.h"
#include "core/routine_lists.h"
#include "world/fighters.h"

namespace zuvo::test {

namespace {

// The routines not built yet that a launch calls on its way to the town.
const std::vector<const char*> kLaunchPending = {};

// The routines whose feature is not built yet.
bool notBuiltYet(std::string_view routine) {
// ZUVO_ALL_ROUTINES applies one of these two macros to each routine. The first expands to nothing
// and the second to a quoted name with a comma, so the set holds just the routines listed as
// later.
#define ZUVO_WORLD_BUILT(name)
#define ZUVO_WORLD_LATER(name) #name,
  static const std::set<std::string, std::less<>> later = {ZUVO_ALL_ROUTINES(ZUVO_WORLD_BUILT, ZUVO_WORLD_LATER)};
#undef ZUVO_WORLD_BUILT
#undef ZUVO_WORLD_LATER
  return later.count(routine) > 0;
}

// Frame 68, where the fight's screens stand.
constexpr int kFightFrame = 68;

}  // namespace

StoreSeed seeded(std::vector<std::pair<std::string, platform::StoreValue>> keys) {
  return [keys = std::move(keys)](platform::MemoryStore& s) {
    for (const auto& [k, v] : keys) s.set(k, v);
  };
}

void seenOpening(platform::MemoryStore& s) { s.set("s_tutorial", true); }

void taxiWaits(platform::MemoryStore& s) {
  s.set("s_h_shopL", std::int32_t{2});
  s.set("s_p_car", std::int32_t{2});
  s.set("s_p_taxi", std::int32_t{1});
}

World::World(Options options) {
  for (const std::string& p : options.pending) allowTrace("pending: " + p);
  // The device's touch mode reaches the stage, as the front ends wire it.
  si.system.onMultiTouchChange([this](bool on) { stage.setMultiTouch(on); });
  // An empty clip for a suite's own fixture containers.
  library.define(platform::TimelineBuilder("fixture_container").build());
  if (options.fighters != Fighters::None) fighters::define(library);
  if (options.start == Start::Town) seenOpening(store());
  // The seed runs after seenOpening, so it can replace what that wrote, and before the root is
  // made, so the game starts on the seeded values.
  if (options.store) options.store(store());
  root = makeGameRoot(stage, services);
  stage.setRoot(root);
  switch (options.start) {
    case Start::Bare:
      root->stop();
      break;
    case Start::Loaded:
    case Start::Fight:
      root->stop();
      root->connectContainers();
      startUp();
      if (options.start == Start::Fight) {
        root->makeSounds();
        root->reAtk();
        root->start_point = 160;
      }
      break;
    case Start::Launch:
      for (const char* p : kLaunchPending) allowTrace(std::string("pending: ") + p);
      break;
    case Start::Town:
      for (const char* p : kLaunchPending) expectTrace(std::string("pending: ") + p);
      break;
  }
  // Comes before settle(), so a town launch plays out with the fixture fighters already in place.
  // The clip s_b must stand on the root by now.
  placeFighters(options.fighters);
  if (options.start == Start::Town) {
    EXPECT_TRUE(settle()) << "the launch never came to rest";
  }
  // The root rests in the town; the sortie's clips are seen as in a fight.
  if (options.fighters == Fighters::Sortie) showScreensAt(*root, kFightFrame);
  // From here take() returns only what the test itself causes.
  traces.startTaking();
}

World::~World() = default;

void World::offTurns() { allowTrace("s_b: no child \"navi\""); }

void World::startUp(double maxHp) {
  root->loadLifecycleKeys();
  root->fillTables();
  root->loadSavedFields();
  // Set between the two loads, so loadHeroHp() runs with the caller's maximum in place.
  root->mhp_h = maxHp;
  root->loadHeroHp();
  root->loadCharaP();
  root->setStamina();
}

bool World::settle(int max) {
  for (int i = 0; i < max && root->playing(); ++i) stage.tick();
  // Read again after the loop, so a root that stops on the very last allowed tick still counts as
  // settled, and one already at rest needs no tick.
  return !root->playing();
}

bool World::called(std::string_view routine) { return calls(routine) > 0; }

int World::calls(std::string_view routine) {
  // A built routine leaves no record: its effect is what to check.
  if (!notBuiltYet(routine)) ADD_FAILURE() << routine << " is built: check what it does instead";
  // Asking about a routine also claims its trace, so a test need not declare it separately.
  allowTrace("pending: " + std::string(routine));
  return static_cast<int>(std::count(root->pendingCalls.begin(), root->pendingCalls.end(), routine));
}

std::vector<std::string> World::pendingCalls() {
  for (const std::string& c : root->pendingCalls) allowTrace("pending: " + c);
  return root->pendingCalls;
}

const platform::StoreValue& World::disk(const std::string& key) const { return si.memoryStore.flushedImage().at(key); }

// Reads the flushed image, not the live store. Doubles and 32-bit integers both come back as
// double; another type, such as a bool, gives kNaN, so an equality check on it fails.
double World::diskNumber(const std::string& key) const {
  const platform::StoreValue& v = disk(key);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  return kNaN;
}

platform::Clip* World::replaceChild(platform::Clip& parent, const std::string& name, const std::string& className) {
  // The old clip is looked up with peek(), so a missing one leaves no trace, and it goes first so
  // that the name leads to the new clip.
  if (platform::ClipRef old = peek(parent, name)) parent.removeChild(*old.get());
  auto c = stage.create(className);
  c->setName(name);
  return parent.addChild(c).get();
}

platform::Clip& World::attackButton(std::string_view name) const {
  return *hero->find(std::string("btnPK_MC.") + std::string(name)).get();
}

std::vector<platform::Clip*> World::popups(std::string_view className) const {
  std::vector<platform::Clip*> out;
  for (const auto& c : root->children()) {
    if (c->className() == className) out.push_back(c.get());
  }
  return out;
}

platform::Clip* World::last(std::string_view className) const {
  auto all = popups(className);
  return all.empty() ? nullptr : all.back();
}

std::string World::shown(platform::Clip& popup) {
  std::string out;
  for (const char* d : {"d5", "d4", "d3", "d2", "d1"}) {
    std::string_view label = popup.find(std::string("dNum.") + d)->currentFrameLabel();
    // Digits are read from d5 down to d1. The second character of a two-character label is the
    // digit, and any other label gives '?', so an unset place stays visible in the result.
    out += label.size() == 2 ? label[1] : '?';
  }
  return out;
}

void World::placeFighters(Fighters fighters) {
  platform::Clip& s_b = *peek(*root, "s_b").get();
  switch (fighters) {
    case Fighters::None:
      hero = peek(s_b, "mc_h.h").get();
      opponent = peek(s_b, "mc_e.e").get();
      break;
    case Fighters::Rules:
      hero = replaceChild(*peek(s_b, "mc_h").get(), "h", "test_hero");
      opponent = replaceChild(*peek(s_b, "mc_e").get(), "e", "test_opponent");
      break;
    case Fighters::Turns:
      hero = replaceChild(*peek(s_b, "mc_h").get(), "h", "turn_hero");
      opponent = replaceChild(*peek(s_b, "mc_e").get(), "e", "turn_opponent");
      break;
    // Only opponent is set here, and only hero in the sortie case, so a test must not rely on the
    // other pointer in those set-ups.
    case Fighters::Records: {
      offTurns();
      platform::Clip& holderClip = *replaceChild(s_b, "mc_e", "mc_e_fixture");
      opponent = replaceChild(holderClip, "e", "e_fixture");
      replaceChild(*peek(*root, "stw.st").get(), "i_h", "face_fixture");
      // Parked off the opponents' labels, so that a set-up's own jump can be told from the
      // starting state.
      holderClip.gotoAndStop("none");
      opponent->gotoAndStop("stay2");
      break;
    }
    case Fighters::Sortie:
      replaceChild(s_b, "mc_e", "sortie_holder");
      hero = replaceChild(*peek(s_b, "mc_h").get(), "h", "sortie_hero");
      break;
  }
}

}  // namespace zuvo::test
