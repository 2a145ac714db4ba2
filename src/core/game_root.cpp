/*
 * Sets up the root clip with its timeline and pop-up classes, and answers access by name to fields
 * and routines by passing each request, with the object itself, to one shared registry.
 */
#include "core/game_root.h"

namespace zuvo {

GameRoot::GameRoot(platform::Stage& stage, platform::Services& services)
    : platform::Clip(stage, buildRootTimeline()), services_(services), saveStore_(services.store) {
  definePopupClips(stage.library());
}

GameRoot::~GameRoot() = default;

// Built on the first call and shared by every GameRoot from then on. A field or routine can be
// reached by name only if one of these steps registers it.
const platform::Registry<GameRoot>& GameRoot::registry() {
  static const platform::Registry<GameRoot> reg = [] {
    platform::Registry<GameRoot> r;
    registerRoutines(r);
    registerShellFields(r);
    registerTableFields(r);
    registerOpponentFields(r);
    registerBattleConstants(r);
    registerAudio(r);
    registerCommandWords(r);
    r.field("pendingCalls", &GameRoot::pendingCalls);
    return r;
  }();
  return reg;
}

std::optional<std::string> GameRoot::getField(std::string_view name) const { return registry().get(*this, name); }

bool GameRoot::setField(std::string_view name, std::string_view text) { return registry().set(*this, name, text); }

bool GameRoot::setElement(std::string_view name, std::size_t index, std::string_view text) {
  return registry().setElement(*this, name, index, text);
}

bool GameRoot::callRoutine(std::string_view name) { return registry().call(*this, name); }

}  // namespace zuvo
