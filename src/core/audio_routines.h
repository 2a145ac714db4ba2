// The no-argument GameRoot routines defined in core/audio.cpp.
#pragma once

#include "core/audio_players.h"
#include "core/macro_each.h"

// One routine per row of the sound players' lists.
#define ZUVO_AUDIO_SE_ROUTINE(x) , se_play_##x
#define ZUVO_AUDIO_NAMED_ROUTINE(x, s) , se_play_##x
#define ZUVO_AUDIO_SHORT_ROUTINE(p, s) , p
#define ZUVO_AUDIO_TRACK_ROUTINE(x, n) , bgm_##x##_play
#define ZUVO_AUDIO_PLAYER_ROUTINES(R)                                                                     \
  ZUVO_EACH(R, ZUVO_EFFECT_PLAYERS(ZUVO_AUDIO_SE_ROUTINE, ZUVO_AUDIO_NAMED_ROUTINE, ZUVO_AUDIO_SHORT_ROUTINE, \
                                   ZUVO_AUDIO_NAMED_ROUTINE)                                              \
               ZUVO_MUSIC_TRACKS(ZUVO_AUDIO_TRACK_ROUTINE) ZUVO_MUSIC_ONESHOTS(ZUVO_AUDIO_SE_ROUTINE))

// clang-format off
#define ZUVO_ROUTINES_AUDIO(R, LATER)                                                                      \
  /* Root frame 17: every sound object, both transforms at 1, bgmCheck false, then nowSeVolumeSet and */   \
  /* nowBgmVolumeSet. */                                                                                   \
  R(makeSounds) ZUVO_AUDIO_PLAYER_ROUTINES(R) R(bgm_stop) R(seON1) R(seON2) R(seON3) R(seOff) R(bgmON1)    \
  R(bgmON2) R(bgmON3) R(bgmOff) R(nowSeVolumeSet) R(nowBgmVolumeSet)                                       \
  R(bgmTime) /* silences everything while away (Android deactivation) */ R(bgmFade6) R(bgmFade5)           \
  R(bgmFade4) R(bgmFade3) R(bgmFade2) R(bgmFade1) R(bgmFade0)
// clang-format on
