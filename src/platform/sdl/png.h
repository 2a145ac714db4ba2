// Pictures in and out of PNG files, through SDL2_image.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zuvo::platform::sdl {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // row by row, 3 bytes a pixel
};

// False when the file cannot be written. Throws std::invalid_argument when
// the pixels do not match the size.
bool savePng(const Picture& pic, const std::string& path);
// Any PNG the library reads, as 8-bit RGB; nullopt for a missing, damaged or
// foreign file.
std::optional<Picture> loadPng(const std::string& path);

}  // namespace zuvo::platform::sdl
