// The volume buttons: each listens for a tap on its inner button `btn`,
// attached on its first frame, and then sets its step and shows it in the
// figure: the figure's person `hito` and the button's own panel go to the
// button's frame (5 minus the step), and the figure replays "tap".
#include "core/volume_buttons.h"

#include <array>
#include <string>

#include "core/clip_script.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;

struct VolumeButton {
  const char* className;
  void (GameRoot::*routine)();
  int frame;
};

constexpr std::array<VolumeButton, 8> kButtons = {{
    {"mc_btn_se_1_304", &GameRoot::seOff, 1},
    {"mc_btn_se_2_300", &GameRoot::seON3, 2},
    {"mc_btn_se_3_302", &GameRoot::seON2, 3},
    {"mc_btn_se_4_303", &GameRoot::seON1, 4},
    {"mc_btn_bgm_1_315", &GameRoot::bgmOff, 1},
    {"mc_btn_bgm_2_312", &GameRoot::bgmON3, 2},
    {"mc_btn_bgm_3_313", &GameRoot::bgmON2, 3},
    {"mc_btn_bgm_4_314", &GameRoot::bgmON1, 4},
}};

// The inner buttons, by frame: both figures share them.
constexpr std::array<const char*, 4> kInnerClass = {"btn_volume_1", "btn_volume_2", "btn_volume_3", "btn_volume_4"};
constexpr std::array<const char*, 4> kCaption = {"Off", "Low", "Mid", "Loud"};

ClipRef parentOf(Clip* c) { return c && c->parent() ? c->parent()->ref() : ClipRef(); }

void tapped(Clip& btn, const VolumeButton& b) {
  GameRoot* game = clips::gameOf(btn);
  if (!game) return;
  // Taken before the routine runs: the go-tos below may replace this button.
  ClipRef panel = parentOf(btn.parent());
  ClipRef figure = parentOf(panel.get());
  (game->*b.routine)();
  figure.child("hito").gotoAndStop(b.frame);
  figure.gotoAndPlay("tap");
  panel.gotoAndStop(b.frame);
}

}  // namespace

void defineVolumeButtons(platform::Library& lib) {
  for (std::size_t i = 0; i < kInnerClass.size(); ++i) {
    platform::TimelineBuilder inner(kInnerClass[i]);
    inner.look({platform::Look::Shape::Rect, 0x4060A0, 28, 20, kCaption[i]});
    lib.define(inner.build());
  }
  for (const VolumeButton& b : kButtons) {
    platform::TimelineBuilder tl(b.className);
    tl.child("btn", kInnerClass[static_cast<std::size_t>(b.frame - 1)], 1, 1);
    tl.frame(1, [&b](Clip& self) { clips::arm(self.child("btn"), [&b](Clip& target) { tapped(target, b); }); });
    lib.define(tl.build());
  }
}

}  // namespace zuvo
