// The command words, for the headless driver.
#include <string>
#include <string_view>

#include "core/game_root.h"
#include "platform/registry.h"

namespace zuvo {

namespace {

// The capture copies the view and not its characters, so the text behind it must outlive the
// registry. A std::string is made afresh at each read.
void word(platform::Registry<GameRoot>& reg, const char* name, std::string_view value) {
  reg.custom(name, {[value](const GameRoot&) { return platform::valuetext::quoted(std::string(value)); }, {}});
}

}  // namespace

// Passes the member's own name as the entry name, so the two always agree.
#define W(name) word(reg, #name, GameRoot::name)

void registerCommandWords(platform::Registry<GameRoot>& reg) {
  W(sp0); W(sp1); W(sp2); W(sp3); W(sp4); W(sp5); W(sp6); W(sp7);
  W(sp8); W(sp9); W(sp10); W(sp11); W(sp12); W(sp13); W(sp14); W(sp15);
  W(sk0); W(sk1); W(sk2); W(sk3); W(sk4); W(sk5); W(sk6); W(sk7);
  W(sk8); W(sk9); W(sk10); W(sk11); W(sk12); W(sk13); W(sk14); W(sk15);
}

#undef W

}  // namespace zuvo
