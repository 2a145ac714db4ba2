// Sounds made from their names, because the game ships no sound assets: the
// same name always gives the same samples, and names differ audibly.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zuvo::platform::sdl {

constexpr int kSampleRate = 44100;

// 64-bit FNV-1a: stable across runs and machines, unlike std::hash.
std::uint64_t nameHash(std::string_view name);

struct ToneRecipe {
  double startHz = 0;
  double endHz = 0;
  int wave = 0;  // 0 sine, 1 square, 2 triangle, 3 saw
  int durationMs = 0;
};
ToneRecipe effectRecipe(std::string_view name);

// Interleaved 16-bit stereo at kSampleRate.
std::vector<std::int16_t> effectSamples(std::string_view name);
// One pass of a track's loop; the mixer repeats it seamlessly.
std::vector<std::int16_t> musicSamples(std::string_view name);

}  // namespace zuvo::platform::sdl
