// The battle rules' constants, for the headless driver.
#include <string>

#include "core/game_root.h"
#include "platform/registry.h"

namespace zuvo {

namespace {

template <class T>
void constant(platform::Registry<GameRoot>& reg, std::string name, T value) {
  reg.custom(std::move(name), {[value](const GameRoot&) { return platform::valuetext::number(value); }, {}});
}

}  // namespace

#define C(name) constant(reg, #name, static_cast<double>(GameRoot::name))

void registerBattleConstants(platform::Registry<GameRoot>& reg) {
  // Damage table.
  C(dgx); C(td1); C(td2); C(td3); C(td4); C(td5); C(td6); C(td7); C(td8); C(td9); C(td10); C(td11); C(tdc);
  C(gg1); C(gg2); C(gg3); C(gg4); C(gg5); C(gg6); C(db5); C(abd);
  // Ability growth.
  C(abEx);
  // The fever blow's shares.
  C(fv); C(fc);
}

#undef C

}  // namespace zuvo
