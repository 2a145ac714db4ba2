// Sound on SDL_mixer, with every effect and track made from its name
// (tones.h). Effects go to a pool of channels and overlap; each music start
// takes a channel of its own from a small reserved group.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

struct Mix_Chunk;

namespace zuvo::platform::sdl {

class MixerSound : public Sound {
 public:
  // Opens the audio device. Without one the game plays on in silence, and
  // says so once on stderr.
  MixerSound();
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  bool audible() const { return open_; }

  void playEffect(std::string_view name, double volume) override;
  ChannelId playMusic(std::string_view name, int loops, double volume) override;
  // A channel that was never handed out, or whose track has ended or was
  // replaced, is left alone.
  void stopChannel(ChannelId ch) override;
  void setChannelVolume(ChannelId ch, double volume) override;

 private:
  struct Clip;
  Mix_Chunk* effect(std::string_view name);
  Mix_Chunk* track(std::string_view name);
  int mixerChannel(ChannelId ch) const;  // -1 when the id no longer owns one
  int freeChannel(int group);

  bool open_ = false;
  std::map<std::string, std::unique_ptr<Clip>, std::less<>> effects_;
  std::map<std::string, std::unique_ptr<Clip>, std::less<>> tracks_;
  std::vector<ChannelId> owner_;  // by mixer channel: the music id playing on it
  ChannelId next_ = 1;
};

// The game's volume 0..1 as the mixer's 0..128; out-of-range values clamp.
int mixerVolume(double volume);

}  // namespace zuvo::platform::sdl
