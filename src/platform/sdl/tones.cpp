#include "platform/sdl/tones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zuvo::platform::sdl {

namespace {

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double wave(int kind, double phase) {  // phase in cycles
  double f = phase - std::floor(phase);
  switch (kind) {
    case 1: return f < 0.5 ? 1.0 : -1.0;
    case 2: return 4.0 * std::abs(f - 0.5) - 1.0;
    case 3: return 2.0 * f - 1.0;
    default: return std::sin(2.0 * std::numbers::pi * f);
  }
}

// Square and saw are loud for their peak; even them out.
double waveGain(int kind) { return kind == 1 ? 0.5 : kind == 3 ? 0.6 : 1.0; }

std::int16_t toSample(double v) {
  v = std::clamp(v, -1.0, 1.0);
  return static_cast<std::int16_t>(std::lround(v * 32767.0));
}

void pushStereo(std::vector<std::int16_t>& out, double v) {
  std::int16_t s = toSample(v);
  out.push_back(s);
  out.push_back(s);
}

constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};
constexpr std::array<int, 6> kIntervals{0, 3, 5, 7, 12, -5};

}  // namespace

std::uint64_t nameHash(std::string_view name) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : name) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

ToneRecipe effectRecipe(std::string_view name) {
  std::uint64_t h = nameHash(name);
  auto take = [&h](std::uint64_t n) {
    auto v = static_cast<int>(h % n);
    h /= n;
    return v;
  };
  int degree = take(15);  // three octaves of the pentatonic scale from C5
  int start = 72 + 12 * (degree / 5) + kPentatonic[static_cast<std::size_t>(degree % 5)];
  int end = start + kIntervals[static_cast<std::size_t>(take(kIntervals.size()))];
  ToneRecipe r;
  r.startHz = noteHz(start);
  r.endHz = noteHz(end);
  r.wave = take(4);
  r.durationMs = 80 + 30 * take(6);
  return r;
}

std::vector<std::int16_t> effectSamples(std::string_view name) {
  ToneRecipe r = effectRecipe(name);
  int n = kSampleRate * r.durationMs / 1000;
  std::vector<std::int16_t> out;
  out.reserve(static_cast<std::size_t>(n) * 2);
  double phase = 0;
  double gain = 0.4 * waveGain(r.wave);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / n;
    // The first half holds the start note, the second glides to the end note.
    double hz = t < 0.5 ? r.startHz : r.startHz + (r.endHz - r.startHz) * (t - 0.5) * 2.0;
    phase += hz / kSampleRate;
    double attack = std::min(1.0, i / (0.005 * kSampleRate));
    double env = attack * std::exp(-3.0 * t) * (1.0 - t);
    pushStereo(out, gain * env * wave(r.wave, phase));
  }
  return out;
}

std::vector<std::int16_t> musicSamples(std::string_view name) {
  std::uint64_t h = nameHash(name);
  int root = 48 + static_cast<int>(h % 12);
  h /= 12;
  int tempoBpm = 96 + 8 * static_cast<int>(h % 6);
  h /= 6;
  int kind = static_cast<int>(h % 3);  // sine, square or triangle lead
  h /= 3;
  // Sixteen eighth notes over a major or minor arpeggio, picked from the hash.
  bool minor = h & 1;
  h >>= 1;
  std::array<int, 4> chord{0, minor ? 3 : 4, 7, 12};
  std::array<int, 16> steps{};
  for (auto& s : steps) {
    s = chord[static_cast<std::size_t>(h & 3)] + ((h & 4) ? 12 : 0);
    h = h * 6364136223846793005ull + 1442695040888963407ull;
    h ^= h >> 29;
  }
  int stepLen = kSampleRate * 60 / tempoBpm / 2;
  std::vector<std::int16_t> out;
  out.reserve(static_cast<std::size_t>(stepLen) * steps.size() * 2);
  double lead = 0, bass = 0;
  for (std::size_t s = 0; s < steps.size(); ++s) {
    double leadHz = noteHz(root + 12 + steps[s]);
    // The bass follows the chord's root every half bar, the fifth in between.
    double bassHz = noteHz(root - 12 + ((s / 4) % 2 ? 7 : 0));
    for (int i = 0; i < stepLen; ++i) {
      double t = static_cast<double>(i) / stepLen;
      lead += leadHz / kSampleRate;
      bass += bassHz / kSampleRate;
      double env = std::min(1.0, i / (0.004 * kSampleRate)) * std::exp(-2.5 * t);
      double v = 0.16 * waveGain(kind) * env * wave(kind, lead) + 0.12 * wave(2, bass);
      pushStereo(out, v);
    }
  }
  // Fades at both ends of the pass keep the seam of the loop from clicking.
  std::size_t frames = out.size() / 2, fade = kSampleRate / 200;
  for (std::size_t i = 0; i < fade && i < frames; ++i) {
    double g = static_cast<double>(i) / static_cast<double>(fade);
    for (std::size_t at : {i, frames - 1 - i}) {
      for (std::size_t c = 0; c < 2; ++c) {
        auto& smp = out[at * 2 + c];
        smp = static_cast<std::int16_t>(std::lround(smp * g));
      }
    }
  }
  return out;
}

}  // namespace zuvo::platform::sdl
