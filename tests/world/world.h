// One test world for the game: the stand-in platform, every clip class, the
// root on the stage and its traces watched. Options name where it starts and
// which fixture fighters stand in the battle stage, so a suite states only
// what differs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_root.h"
#include "platform/stand_ins.h"
#include "world/traces.h"

namespace zuvo::test {

// What the store holds before the root is made.
using StoreSeed = std::function<void(platform::MemoryStore&)>;
StoreSeed seeded(std::vector<std::pair<std::string, platform::StoreValue>> keys);
// A launch after the opening has been seen.
void seenOpening(platform::MemoryStore& s);
// The home built and the taxi stored: a town with its taxi waiting at frame 2.
void taxiWaits(platform::MemoryStore& s);

enum class Start {
  Bare,    // the root on the stage at frame 1, held still; the store not read
  Loaded,  // Bare, with the start-up's loads done and the containers tied
  Launch,  // the root plays from frame 1; the test runs it
  Town,    // a launch after the opening, resting in the town
  Fight,   // Loaded, with the sounds made, the first attack labels set and the pop-ups placed from x = 160
};

// Small fighters in place of the real ones, each carrying the labels its
// rules send it to (see fighters.h).
enum class Fighters {
  None,
  Rules,    // the guard stance, the chance windows and the fever rush, on the battle stage
  Turns,    // the turn labels, with the real attack buttons, combo bar and button cover
  Records,  // an opponent holder and opponent with every label the set-ups send
  Sortie,   // a town launch whose holder shows the real boxes and whose hero holds the next button
};

struct Options {
  Options(Start s = Start::Loaded, Fighters f = Fighters::None) : start(s), fighters(f) {}
  // Town: the seed writes after the opening's key.
  Options(Start s, StoreSeed seed) : start(s), store(std::move(seed)) {}
  // Routines not built yet whose calls (and their traces) the suite expects.
  Options& expecting(std::vector<std::string> routines) {
    pending = std::move(routines);
    return *this;
  }

  Start start;
  Fighters fighters = Fighters::None;
  StoreSeed store;
  std::vector<std::string> pending;
};

// The devices come first so they outlive the stage and the root on it.
struct Devices {
  platform::StandIns si;
  platform::Services services = si.services();
};

class World : public Devices, public StageWorld {
 public:
  explicit World(Options options = {});
  explicit World(Start start, Fighters fighters = Fighters::None) : World(Options(start, fighters)) {}
  World(Start start, StoreSeed store) : World(Options(start, std::move(store))) {}
  ~World();

  std::shared_ptr<GameRoot> root;
  GameRoot& g() const { return *root; }

  // The progress bar stands on the battle stage's turn frames only: a test
  // that moves the run on while the stage waits off them allows its misses.
  void offTurns();

  // The start-up's loads of frames 2, 6, 7, 8 and 28, in frame order; the
  // hero's maximum HP stands in for the stats of frame 8 (level 1 gives 27).
  // The stamina bar's first frame is set from the stamina loaded, as frame 24
  // sets it: the battle stage shows here, so the hero's entrance runs on into
  // a turn start.
  void startUp(double maxHp = 27);
  // Ticks until the root stands still; false when it still plays after `max`.
  bool settle(int max = 600);

  // Calls of routines not built yet, as the game records them; a test that
  // checks for such a call declares its trace.
  bool called(std::string_view routine);
  int calls(std::string_view routine);
  // All of them in order, each declared.
  std::vector<std::string> pendingCalls();
  void forgetCalls() { root->pendingCalls.clear(); }

  platform::MemoryStore& store() { return si.memoryStore; }
  // The device's copy: what the last successful flush wrote.
  const platform::StoreValue& disk(const std::string& key) const;
  double diskNumber(const std::string& key) const;
  platform::QueuedRandom& random() { return si.random; }
  int sounds(std::string_view name) const { return si.sound.effectsPlayed(name); }
  platform::ClipRef find(std::string_view path) const { return root->find(path); }

  // A fixture clip of `className` where the child `name` was: the rules
  // under test reach it by the same path as the real one.
  platform::Clip* replaceChild(platform::Clip& parent, const std::string& name, const std::string& className);

  // The fixture fighters, where Options::fighters placed them.
  platform::Clip* hero = nullptr;
  platform::Clip* opponent = nullptr;
  std::string heroAt() const { return hero ? std::string(hero->currentLabel()) : ""; }
  std::string opponentAt() const { return opponent ? std::string(opponent->currentLabel()) : ""; }
  platform::Clip& heroChild(std::string_view name) const { return *hero->child(name).get(); }
  platform::Clip& attackButton(std::string_view name) const;
  // The fight's clips by their paths.
  platform::Clip& holderClip() const { return *find("s_b.mc_e").get(); }
  platform::Clip* cover() const { return find("s_b.btn_mask").get(); }
  std::string coverAt() const { return find("s_b.btn_mask").currentLabel(); }
  platform::Clip* comboBar() const { return find("stw.st.combo_bar").get(); }
  std::string coinText() const { return find("stw.st.coinmc")->text("coinT").text; }

  // The clips of one class on the root (pop-ups), oldest first.
  std::vector<platform::Clip*> popups(std::string_view className) const;
  platform::Clip* last(std::string_view className) const;
  // What the five digit clips of a number pop-up show, left to right.
  static std::string shown(platform::Clip& popup);

 private:
  void placeFighters(Fighters fighters);
};

}  // namespace zuvo::test
