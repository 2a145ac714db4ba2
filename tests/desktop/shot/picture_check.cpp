// Checks a screenshot of the desktop front end: a readable PNG of the
// window's size that shows more than an empty backdrop.
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/sdl/png.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: picture_check FILE WIDTH HEIGHT\n");
    return 2;
  }
  using namespace zuvo::platform::sdl;
  auto pic = loadPng(argv[1]);
  if (!pic) {
    std::fprintf(stderr, "%s: not a readable screenshot\n", argv[1]);
    return 1;
  }
  if (pic->width != std::atoi(argv[2]) || pic->height != std::atoi(argv[3])) {
    std::fprintf(stderr, "%s: %dx%d, expected %sx%s\n", argv[1], pic->width, pic->height, argv[2], argv[3]);
    return 1;
  }
  std::map<std::uint32_t, long> counts;
  for (std::size_t i = 0; i + 2 < pic->rgb.size(); i += 3) {
    ++counts[(std::uint32_t{pic->rgb[i]} << 16) | (std::uint32_t{pic->rgb[i + 1]} << 8) | pic->rgb[i + 2]];
  }
  long total = static_cast<long>(pic->rgb.size() / 3), top = 0;
  for (auto& [colour, n] : counts) top = std::max(top, n);
  // Drawn shapes and anti-aliased text give many colours; a blank or
  // single-fill picture gives one or two.
  std::printf("%s: %zu colours, the commonest on %.1f%% of the picture\n", argv[1], counts.size(), 100.0 * static_cast<double>(top) / static_cast<double>(total));
  if (counts.size() < 8 || top * 1000 > total * 995) {
    std::fprintf(stderr, "%s: the picture is blank\n", argv[1]);
    return 1;
  }
  return 0;
}
