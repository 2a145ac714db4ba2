// The four small exit buttons: each plays the clip that carries it, on from
// where it stopped or from one of its labels.
#include <string>

#include "core/clip_classes.h"
#include "core/clip_script.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;

struct ExitButton {
  const char* className;
  const char* from;  // null: on from where the carrier stopped
};

constexpr ExitButton kExits[] = {
    {"mc_btn_out_1_596", nullptr},
    {"mc_btn_out_2_1232", "g1"},
    {"mc_btn_out_3_1234", "g2"},
    {"mc_btn_out_5_1236", "g4"},
};

}  // namespace

void defineExitButtons(platform::Library& lib) {
  for (const ExitButton& e : kExits) {
    const char* from = e.from;
    lib.define(clips::buttonClip(lib, e.className, {Look::Shape::Rect, 0xa04040, 60, 26, "Exit"},
                                 [from](Clip& btn) {
                                   Clip* exit = btn.parent();
                                   Clip* carrier = exit ? exit->parent() : nullptr;
                                   if (!carrier) return;
                                   if (from) {
                                     carrier->gotoAndPlay(from);
                                   } else {
                                     carrier->play();
                                   }
                                 })
                   .build());
  }
}

}  // namespace zuvo
