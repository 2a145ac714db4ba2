// The turn flow, attack input and command routines and the command words,
// for the headless driver.
#include <string>
#include <string_view>

#include "core/game_root.h"
#include "platform/registry.h"

namespace zuvo {

namespace {

void word(platform::Registry<GameRoot>& reg, const char* name, std::string_view value) {
  reg.custom(name, {[value](const GameRoot&) { return platform::valuetext::quoted(std::string(value)); }, {}});
}

}  // namespace

#define R(name) reg.routine(#name, &GameRoot::name)
#define W(name) word(reg, #name, GameRoot::name)

void registerTurnFlow(platform::Registry<GameRoot>& reg) {
  R(btn_on); R(btn_off); R(btn_end); R(btn_crea);
  R(atk_end); R(nost_end); R(cr_end); R(sp_end); R(hD); R(heroStay); R(bgChange1); R(bgChange2);
  R(h_d1); R(h_d2); R(h_d3); R(h_d4); R(h_d5); R(h_d6);
#define ZUVO_FLINCH(routine, label) R(routine);
  ZUVO_FLINCHES(ZUVO_FLINCH)
#undef ZUVO_FLINCH

  R(btnU); R(btnD); R(reAtk); R(reA); R(cdR); R(reP); R(reK);
  R(sPC); R(sKC); R(setctSp1); R(setctSp2); R(setctSp3); R(setctSp4); R(reSetCtSp);
  W(sp0); W(sp1); W(sp2); W(sp3); W(sp4); W(sp5); W(sp6); W(sp7);
  W(sp8); W(sp9); W(sp10); W(sp11); W(sp12); W(sp13); W(sp14); W(sp15);
  W(sk0); W(sk1); W(sk2); W(sk3); W(sk4); W(sk5); W(sk6); W(sk7);
  W(sk8); W(sk9); W(sk10); W(sk11); W(sk12); W(sk13); W(sk14); W(sk15);
}

#undef R
#undef W

}  // namespace zuvo
