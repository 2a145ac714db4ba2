// The town container stage_t and the clips it holds.
#pragma once

#include "core/game_root.h"
#include "platform/stage.h"

namespace zuvo {

// The town waits for the player: the root rests in its town scene and the
// container on "st" or "st2". The town's buttons, the taxi, the helicopter,
// the townspeople, the carpenters and the dog answer only then.
bool townWaits(const GameRoot& g);

// The container's children: the town picture with its buildings and
// buttons, the hero figure, the taxi, the interiors, the exits, the blocker.
void defineTownClips(platform::Library& lib);
// The main carpenter cMC_384 with its scenes, dialogs, order panel and buttons.
void defineCarpenterClips(platform::Library& lib);
// The upgrade carpenters' signs ct_d, ct_l and ct_f, their hosts and dialogs.
void defineUpgradeClips(platform::Library& lib);
// The town's resting frames place the signs anew, so their offers are tested again.
platform::Script placeUpgradeSigns();
// The material menu mtl, and the food shop's stamina pop-up staminaD.
void defineMaterialMenu(platform::Library& lib);
void defineFoodCounterClips(platform::Library& lib);
// Where every carpenter's talk stands: under the material menu and below the
// upgrade carpenters' feet, so neither covers the other's line or taps.
inline constexpr double kCarpenterTalkX = 76, kCarpenterTalkY = 98;
// The three materials' colours, wherever their counts show.
inline constexpr std::uint32_t kMaterialColours[3] = {0x8a6a3a, 0x7a8a9a, 0xc0a030};
// The balloon fuki with its talks and the townspeople; the dog; the mixer
// in the balloon; the volume figures of the town picture.
void defineBalloonClips(platform::Library& lib);
void defineDogClips(platform::Library& lib);
void defineMixerClips(platform::Library& lib);
void defineVolumeFigures(platform::Library& lib);
// The cut-in player ss and the movie overlays dvd1..dvd3.
void defineCutIns(platform::Library& lib);

}  // namespace zuvo
