// The guard, charge, groggy and fever routines, for the headless driver.
#include <string>

#include "core/game_root.h"
#include "platform/registry.h"

namespace zuvo {

// The token gives both the registered text and the member pointer, so a routine's registered name
// cannot drift from its method, and renaming a method renames its entry too.
#define R(name) reg.routine(#name, &GameRoot::name)

void registerGuardAndCharge(platform::Registry<GameRoot>& reg) {
  R(h_df_r);
  R(eP1); R(eP2); R(eP3); R(eP4); R(eP5); R(eP6); R(eP7); R(eP8);
  R(eK1); R(eK2); R(eK3); R(eK4); R(eK5); R(eK6); R(eK7); R(eK8); R(eSP1); R(eSK1);
  R(cr_p1); R(cr_p2); R(cr_p3); R(cr_p4); R(cr_p5); R(cr_p6); R(cr_p7); R(cr_p8);
  R(cr_k1); R(cr_k2); R(cr_k3); R(cr_k4); R(cr_k5); R(cr_k6); R(cr_k7); R(cr_k8); R(cr_sp1); R(cr_sk1);
  R(df_p); R(df_p2); R(df_k); R(df_k2); R(df_sp); R(df_sp2); R(df_sk); R(df_sk2);

  R(chargeU); R(chargeD); R(btnP_LongPress); R(btnK_LongPress); R(resetAtkBtnP); R(resetAtkBtnK);
  R(sp_p1); R(sp_p2); R(sp_p3); R(sp_p4); R(sp_k1); R(sp_k2); R(sp_k3); R(sp_k4);
  R(icP_at); R(icK_at); R(icPK_at); R(icPK_df); R(icP_sp); R(icK_sp); R(reSpBar);
}

void registerChanceWindows(platform::Registry<GameRoot>& reg) {
  // Both values are read from the class itself, so the readers below need nothing from the
  // GameRoot they are handed.
  for (auto [name, value] : {std::pair{"fv", GameRoot::fv}, {"fc", GameRoot::fc}}) {
    // The value is captured by copy because the loop variables are gone by the time the reader
    // runs. The second, empty pair of braces supplies nothing beyond that reader.
    reg.custom(name, {[value](const GameRoot&) { return platform::valuetext::number(value); }, {}});
  }
  R(judge); R(setGy); R(gy1if); R(gy2if); R(s_w); R(s_e);
  R(fed1); R(fed2); R(fed3); R(fed4); R(fed5); R(fT); R(fEnd); R(feverEnd);
}

#undef R

}  // namespace zuvo
