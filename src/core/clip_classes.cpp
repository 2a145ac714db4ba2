// The game's clip classes and its root, made in one place for every front end.
#include "core/clip_classes.h"

#include "battle/turn_clips.h"
#include "battle_anim/hero_timeline.h"
#include "battle/battle_clips.h"
#include "battle_anim/enemy_clips.h"
#include "core/fuel_clips.h"
#include "core/game_root.h"
#include "core/root_frames.h"
#include "core/shell_clips.h"
#include "stages/travel_clips.h"
#include "store/ad_clips.h"
#include "store/purchase_clips.h"

namespace zuvo {

// Fills one library by passing it to each subsystem's define function in turn. A clip class whose
// define function is not reached from this list is missing from the library that makeGameRoot
// prepares.
void defineClipClasses(platform::Library& lib) {
  defineStatusWindow(lib);
  defineHpPopup(lib);
  defineQuitDialog(lib);
  defineOpening(lib);
  defineFuelClips(lib);
  defineWorldMap(lib);
  defineBattleBackground(lib);
  defineBattleExits(lib);
  defineScouter(lib);
  defineStageRunClips(lib);
  battle_anim::defineBattleStage(lib);
  battle_anim::defineEnemyHolder(lib);
  battle_anim::defineEnemyClips(lib);
  battle_anim::defineHeroClips(lib);
  battle::defineAttackClips(lib);
  battle::defineGaugeClips(lib);
  battle::defineGuardButtons(lib);
  battle::defineChanceButtons(lib);
  defineTown(lib);
  defineFoodShopClips(lib);
  defineMansionClips(lib);
  defineHomeScreen(lib);
  defineHomeMovies(lib);
  defineAdClips(lib);
  definePurchaseClips(lib);
  defineBattleMenu(lib);
  defineExitButtons(lib);
  defineCommandStrips(lib);
  defineSkillList(lib);
  defineDojo(lib);
  defineSuperMoveRoom(lib);
  defineItemReadouts(lib);
  defineLaboratory(lib);
  defineGemShop(lib);
  defineGemRewards(lib);
}

// The classes go into the stage's library before the root is constructed, so they are already
// there for whatever the root places by class name.
std::shared_ptr<GameRoot> makeGameRoot(platform::Stage& stage, platform::Services& services) {
  defineClipClasses(stage.library());
  return std::make_shared<GameRoot>(stage, services);
}

namespace {
// Entry i here belongs to entry i of kContainers: the two lists are matched by position alone, so
// a container added, removed or moved in one must change the same way in the other.
constexpr platform::ClipRef GameRoot::*kHandles[] = {&GameRoot::bg_b,   &GameRoot::s_b,    &GameRoot::ehp,
                                                     &GameRoot::pBar,   &GameRoot::kBar,   &GameRoot::icon_p,
                                                     &GameRoot::icon_k, &GameRoot::stage_i, &GameRoot::order,
                                                     &GameRoot::stage_t, &GameRoot::fm,    &GameRoot::mtl,
                                                     &GameRoot::st,     &GameRoot::stw,    &GameRoot::fmc};
// Compares lengths only; two swapped entries still compile and tie handles to the wrong clips.
static_assert(std::size(kHandles) == std::size(kContainers));
}  // namespace

// Start-up frame 2 ties the containers that stand on the whole run.
void GameRoot::connectContainers() {
  for (std::size_t i = 0; i < std::size(kHandles); ++i) {
    // Rows with any other first value are skipped here and left to placedChildMade, so each handle
    // is set by just one of the two routines.
    if (kContainers[i].first == 1) this->*kHandles[i] = child(kContainers[i].name);
  }
}

// A container of a stretch of the run (the town) is tied as each visit makes it.
void GameRoot::placedChildMade(platform::Clip& made) {
  for (std::size_t i = 0; i < std::size(kHandles); ++i) {
    // Matches by instance name and overwrites the handle, so a later visit's clip replaces the
    // earlier one. A child whose name is in no such row changes nothing.
    if (kContainers[i].first != 1 && made.name() == kContainers[i].name) this->*kHandles[i] = made.ref();
  }
}

}  // namespace zuvo
