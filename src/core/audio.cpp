// Sound effects and music, with the town and factory effect
// players: the sound objects, one generic effect player behind
// every row of core/audio_players.h, the music channel, the volume steps and
// the fades.
#include <array>
#include <optional>
#include <string>

#include "core/game_root.h"
#include "platform/stage.h"

namespace zuvo {

namespace {

using SeObject = GameRoot::SeObject;
constexpr std::size_t kObjects = static_cast<std::size_t>(SeObject::count);

// ---- Tables -----------------------------------------------------------------------

#define ZUVO_SOUND_SE(x) "se_" #x,
#define ZUVO_SOUND_NAMED(x, s) #s,
#define ZUVO_NAME_SE(x) "se_obj_" #x,
#define ZUVO_NAME_NAMED(x, s) "se_obj_" #x,
#define ZUVO_NAME_SHORT(p, s) "se_obj_" #p,
// The library sound of each sound object, and the object's field name, in SeObject order.
constexpr std::array<std::string_view, kObjects> kObjectSounds = {
    ZUVO_EFFECT_PLAYERS(ZUVO_SOUND_SE, ZUVO_SOUND_NAMED, ZUVO_SOUND_NAMED, ZUVO_AUDIO_SKIP2)};
constexpr std::array<std::string_view, kObjects> kObjectNames = {
    ZUVO_EFFECT_PLAYERS(ZUVO_NAME_SE, ZUVO_NAME_NAMED, ZUVO_NAME_SHORT, ZUVO_AUDIO_SKIP2)};
#undef ZUVO_SOUND_SE
#undef ZUVO_SOUND_NAMED
#undef ZUVO_NAME_SE
#undef ZUVO_NAME_NAMED
#undef ZUVO_NAME_SHORT

// Volume by step 1 to 4 (4 is off).
constexpr std::array<double, 4> kSeVolume = {1, 0.3, 0.05, 0};
constexpr std::array<double, 4> kBgmVolume = {1, 0.6, 0.2, 0};

// bgmFade1 to bgmFade6 by music step 1 to 3 (row n is bgmFade n); at step 4
// every fade does nothing. bgmFade0 goes back to kBgmVolume.
constexpr std::array<std::array<double, 3>, 7> kFades = {{
    {},                  // bgmFade0: see kBgmVolume
    {0.05, 0.05, 0.01},  // bgmFade1
    {0.1, 0.1, 0.02},    // bgmFade2
    {0.2, 0.2, 0.03},    // bgmFade3
    {0.4, 0.3, 0.05},    // bgmFade4
    {0.6, 0.4, 0.1},     // bgmFade5
    {0.8, 0.5, 0.16},    // bgmFade6
}};

constexpr int kTrackLoops = 999;

// The starters by track number 1 to 11.
#define ZUVO_STARTER(x, n) &GameRoot::bgm_##x##_play,
#define ZUVO_NUMBER(x, n) n,
constexpr std::array kStarters = {ZUVO_MUSIC_TRACKS(ZUVO_STARTER)};
constexpr std::array kTrackNumbers = {ZUVO_MUSIC_TRACKS(ZUVO_NUMBER)};
#undef ZUVO_STARTER
#undef ZUVO_NUMBER
constexpr bool numberedInOrder() {
  for (std::size_t i = 0; i < kTrackNumbers.size(); ++i) {
    if (kTrackNumbers[i] != static_cast<int>(i) + 1) return false;
  }
  return true;
}
static_assert(numberedInOrder(), "the track rows must be numbered 1, 2, 3, ... in order");

// A step's row of a volume table; none for a step outside the table
// (a stored step is not checked when it is loaded).
template <std::size_t N>
std::optional<double> row(const std::array<double, N>& table, std::uint32_t step) {
  if (step < 1 || step > N) return std::nullopt;
  return table[step - 1];
}

// ---- Mechanism ----------------------------------------------------------------------

// Each call is a new playback at the effect volume of this moment.
void playEffect(GameRoot& g, SeObject object, const char* player) {
  const auto i = static_cast<std::size_t>(object);
  if (i >= g.seObjects.size() || !g.seTrans) {
    g.stage().trace(std::string(player) + ": no sound objects before root frame 17");
    return;
  }
  g.services().sound.playEffect(g.seObjects[i].sound, *g.seTrans);
}

void setChannelVolume(GameRoot& g, double volume) {
  if (g.channel) g.services().sound.setChannelVolume(*g.channel, volume);
}

// A new instance of the sound on the music channel; `loops` extra plays.
void startMusic(GameRoot& g, std::string_view sound, int loops) {
  g.bgm_stop();
  // Before root frame 17 there is no transform: a playback without one plays at full volume.
  g.channel = g.services().sound.playMusic(sound, loops, g.bgmTrans.value_or(1));
  g.bgmCheck = true;
}

void setSeStep(GameRoot& g, std::uint32_t step) {
  if (g.seTrans) g.seTrans = kSeVolume[step - 1];
  g.nowSe = step;
  g.savenowSe();
}

void setBgmStep(GameRoot& g, std::uint32_t step) {
  const double v = kBgmVolume[step - 1];
  if (g.bgmTrans) g.bgmTrans = v;
  setChannelVolume(g, v);
  g.nowBgm = step;
  g.savenowBgm();
}

void fade(GameRoot& g, std::size_t n) {
  if (g.nowBgm < 1 || g.nowBgm > 3) return;  // off, or a step of no row
  const double v = kFades[n][g.nowBgm - 1];
  if (g.bgmTrans) g.bgmTrans = v;
  setChannelVolume(g, v);
}

}  // namespace

// ---- Start-up ---------------------------------------------------------------------------

void GameRoot::makeSounds() {
  seObjects.clear();
  seObjects.reserve(kObjects);
  for (std::string_view sound : kObjectSounds) seObjects.push_back(SoundObject{sound});
  seTrans = 1;
  bgmTrans = 1;
  bgmCheck = false;
  nowSeVolumeSet();
  nowBgmVolumeSet();
}

// ---- Effect players -----------------------------------------------------------------------

#define ZUVO_DEFINE_SE(x) \
  void GameRoot::se_play_##x() { playEffect(*this, SeObject::se_obj_##x, "se_play_" #x); }
#define ZUVO_DEFINE_NAMED(x, s) ZUVO_DEFINE_SE(x)
#define ZUVO_DEFINE_SHORT(p, s) \
  void GameRoot::p() { playEffect(*this, SeObject::se_obj_##p, #p); }
#define ZUVO_DEFINE_SHARED(x, y) \
  void GameRoot::se_play_##x() { playEffect(*this, SeObject::se_obj_##y, "se_play_" #x); }
ZUVO_EFFECT_PLAYERS(ZUVO_DEFINE_SE, ZUVO_DEFINE_NAMED, ZUVO_DEFINE_SHORT, ZUVO_DEFINE_SHARED)
#undef ZUVO_DEFINE_SE
#undef ZUVO_DEFINE_NAMED
#undef ZUVO_DEFINE_SHORT
#undef ZUVO_DEFINE_SHARED

// ---- Music ----------------------------------------------------------------------------------

#define ZUVO_DEFINE_TRACK(x, n)                   \
  void GameRoot::bgm_##x##_play() {               \
    startMusic(*this, "bgm_" #x, kTrackLoops);    \
    bgmACTIVATE = n;                              \
  }
#define ZUVO_DEFINE_ONESHOT(x) \
  void GameRoot::se_play_##x() { startMusic(*this, #x, 0); }
ZUVO_MUSIC_TRACKS(ZUVO_DEFINE_TRACK)
ZUVO_MUSIC_ONESHOTS(ZUVO_DEFINE_ONESHOT)
#undef ZUVO_DEFINE_TRACK
#undef ZUVO_DEFINE_ONESHOT

// A finished playback is stopped all the same: bgmCheck says only that one was started.
void GameRoot::bgm_stop() {
  if (!bgmCheck) return;
  if (channel) services().sound.stopChannel(*channel);
  bgmCheck = false;
}

bool GameRoot::startTrack(std::uint32_t number) {
  if (number < 1 || number > kStarters.size()) return false;
  (this->*kStarters[number - 1])();
  return true;
}

// ---- Volume steps -----------------------------------------------------------------------------

void GameRoot::seON1() { setSeStep(*this, 1); }
void GameRoot::seON2() { setSeStep(*this, 2); }
void GameRoot::seON3() { setSeStep(*this, 3); }
void GameRoot::seOff() { setSeStep(*this, 4); }
void GameRoot::bgmON1() { setBgmStep(*this, 1); }
void GameRoot::bgmON2() { setBgmStep(*this, 2); }
void GameRoot::bgmON3() { setBgmStep(*this, 3); }
void GameRoot::bgmOff() { setBgmStep(*this, 4); }

// A step of no row gives 1, the volume the transforms are made with; neither
// routine reaches a playing channel.
void GameRoot::nowSeVolumeSet() {
  if (seTrans) seTrans = row(kSeVolume, nowSe).value_or(1);
}

void GameRoot::nowBgmVolumeSet() {
  if (bgmTrans) bgmTrans = row(kBgmVolume, nowBgm).value_or(1);
}

// What does not exist yet (the transforms before frame 17, the channel before
// the first start) is left alone.
void GameRoot::bgmTime() {
  if (seTrans) seTrans = 0;
  if (bgmTrans) bgmTrans = 0;
  setChannelVolume(*this, 0);
}

// ---- Fades ----------------------------------------------------------------------------------------

void GameRoot::bgmFade6() { fade(*this, 6); }
void GameRoot::bgmFade5() { fade(*this, 5); }
void GameRoot::bgmFade4() { fade(*this, 4); }
void GameRoot::bgmFade3() { fade(*this, 3); }
void GameRoot::bgmFade2() { fade(*this, 2); }
void GameRoot::bgmFade1() { fade(*this, 1); }

// The next start only: the playing channel keeps its faded volume. Step 3
// gives 0.2 (not 0.3): the next track starts at step 3's own volume.
void GameRoot::bgmFade0() {
  if (nowBgm < 1 || nowBgm > 3 || !bgmTrans) return;
  bgmTrans = kBgmVolume[nowBgm - 1];
}

// ---- Registration ------------------------------------------------------------------------------------

void registerAudio(platform::Registry<GameRoot>& reg) {
  // Each sound object prints as the library sound it was made from; null before frame 17.
  for (std::size_t i = 0; i < kObjects; ++i) {
    reg.custom(std::string(kObjectNames[i]), {[i](const GameRoot& g) {
                                               if (i >= g.seObjects.size()) return std::string("null");
                                               return platform::valuetext::quoted(std::string(g.seObjects[i].sound));
                                             },
                                             {}});
  }
}

}  // namespace zuvo
