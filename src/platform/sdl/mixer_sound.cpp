/*
 * Plays generated sound through SDL_mixer, with separate channel groups so that effects never take
 * a channel from music. Samples are made the first time a name is played and kept until
 * destruction. Music callers hold an id, not a mixer channel; owner_ links the two, and stopping
 * or changing volume looks the id up there first. If the device does not open, open_ stays false
 * and play calls return early.
 */
#include "platform/sdl/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/tones.h"

namespace zuvo::platform::sdl {

namespace {
constexpr int kMusicChannels = 4;
constexpr int kEffectChannels = 28;
constexpr int kMusicGroup = 1;
constexpr int kEffectGroup = 2;
}  // namespace

// Samples the chunk points into; the mixer does not copy them.
struct MixerSound::Clip {
  std::vector<std::int16_t> samples;
  Mix_Chunk* chunk = nullptr;
  // Runs before the samples member is destroyed, so the chunk goes before the memory it points
  // into.
  ~Clip() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

int mixerVolume(double volume) {
  // Negated so that NaN also gives 0. Otherwise 0.5 gives 64, and 1.7 is capped to give 128.
  if (!(volume > 0)) return 0;
  return static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME));
}

MixerSound::MixerSound() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "zuvo: no audio (%s); playing without sound\n", SDL_GetError());
    return;
  }
  // No format changes allowed: SDL converts, so the generated samples fit.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    std::fprintf(stderr, "zuvo: no audio device (%s); playing without sound\n", Mix_GetError());
    // Undone here because the destructor returns early when open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  int total = Mix_AllocateChannels(kMusicChannels + kEffectChannels);
  Mix_GroupChannels(0, kMusicChannels - 1, kMusicGroup);
  Mix_GroupChannels(kMusicChannels, total - 1, kEffectGroup);
  // 0 marks a channel without an owner; ids start at 1.
  owner_.assign(static_cast<std::size_t>(total), 0);
}

MixerSound::~MixerSound() {
  if (!open_) return;
  // Playback stops first, then the chunks are freed while the mixer is still open.
  Mix_HaltChannel(-1);
  effects_.clear();
  tracks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {
template <class Cache, class Make>
Mix_Chunk* cached(Cache& cache, std::string_view name, Make make) {
  auto it = cache.find(name);
  if (it == cache.end()) {
    auto clip = std::make_unique<typename Cache::mapped_type::element_type>();
    clip->samples = make(name);
    // The length is in bytes, so 1000 samples give 2000. The buffer must not be resized after
    // this; moving the unique_ptr leaves it in place.
    clip->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->samples.data()),
                                    static_cast<Uint32>(clip->samples.size() * sizeof(std::int16_t)));
    it = cache.emplace(std::string(name), std::move(clip)).first;
  }
  return it->second->chunk;
}
}  // namespace

Mix_Chunk* MixerSound::effect(std::string_view name) { return cached(effects_, name, effectSamples); }
Mix_Chunk* MixerSound::track(std::string_view name) { return cached(tracks_, name, musicSamples); }

int MixerSound::freeChannel(int group) {
  int ch = Mix_GroupAvailable(group);
  if (ch < 0) {
    // With the whole group busy, the longest-playing sound gives way: a fifth track stops the
    // oldest of four.
    ch = Mix_GroupOldest(group);
    if (ch >= 0) Mix_HaltChannel(ch);
  }
  return ch;
}

void MixerSound::playEffect(std::string_view name, double volume) {
  if (!open_) return;
  Mix_Chunk* chunk = effect(name);
  int ch = freeChannel(kEffectGroup);
  if (!chunk || ch < 0) return;
  // The volume goes on first so the start is not heard at an old level.
  Mix_Volume(ch, mixerVolume(volume));
  Mix_PlayChannel(ch, chunk, 0);
}

ChannelId MixerSound::playMusic(std::string_view name, int loops, double volume) {
  // An id is handed out even when nothing starts; later calls with it find no channel and do
  // nothing.
  ChannelId id = next_++;
  if (!open_) return id;
  Mix_Chunk* chunk = track(name);
  int ch = freeChannel(kMusicGroup);
  if (!chunk || ch < 0) return id;
  Mix_Volume(ch, mixerVolume(volume));
  // loops counts repeats, so 0 plays once and 2 plays three times; any negative value repeats
  // without end.
  if (Mix_PlayChannel(ch, chunk, loops < 0 ? -1 : loops) == ch) owner_[static_cast<std::size_t>(ch)] = id;
  return id;
}

int MixerSound::mixerChannel(ChannelId id) const {
  for (std::size_t ch = 0; ch < owner_.size(); ++ch) {
    // A track that ends by itself leaves its id in owner_, so the mixer is asked whether the
    // channel still plays.
    if (owner_[ch] == id && id != 0) return Mix_Playing(static_cast<int>(ch)) ? static_cast<int>(ch) : -1;
  }
  return -1;
}

void MixerSound::stopChannel(ChannelId id) {
  int ch = mixerChannel(id);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  owner_[static_cast<std::size_t>(ch)] = 0;
}

void MixerSound::setChannelVolume(ChannelId id, double volume) {
  int ch = mixerChannel(id);
  if (ch >= 0) Mix_Volume(ch, mixerVolume(volume));
}

}  // namespace zuvo::platform::sdl
