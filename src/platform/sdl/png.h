// A PNG writer with no library behind it: the picture goes out as stored
// (uncompressed) deflate blocks, which every viewer reads. A matching reader
// takes back only what the writer makes, for checks of saved screenshots.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zuvo::platform::sdl {

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t adler32(const std::uint8_t* data, std::size_t size);

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // row by row, 3 bytes a pixel
};

// Throws std::invalid_argument when the pixels do not match the size.
std::vector<std::uint8_t> encodePng(const Picture& pic);
// nullopt for anything but an 8-bit RGB PNG of stored blocks with intact
// checksums.
std::optional<Picture> decodeStoredPng(const std::vector<std::uint8_t>& bytes);

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> readFile(const std::string& path);

}  // namespace zuvo::platform::sdl
