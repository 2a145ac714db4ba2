/*
 * Converts between Picture, whose rows are packed without gaps, and PNG files, with SDL surfaces
 * as the step between.
 */
#include "platform/sdl/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace zuvo::platform::sdl {

bool savePng(const Picture& pic, const std::string& path) {
  // SDL will read height rows of width * 3 bytes through a bare pointer, so the buffer must match
  // exactly: 4 by 2 pixels need 24 bytes. The casts come before the multiplication so that it does
  // not overflow int.
  if (pic.width <= 0 || pic.height <= 0 ||
      pic.rgb.size() != static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height) * 3) {
    throw std::invalid_argument("picture size does not match its pixels");
  }
  // The surface only borrows the pixels; the library reads them as they are.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pic.rgb.data()), pic.width,
                                                      pic.height, 24, pic.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

std::optional<Picture> loadPng(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return std::nullopt;
  if (!IMG_isPNG(file)) {
    SDL_RWclose(file);
    return std::nullopt;
  }
  SDL_Surface* read = IMG_LoadPNG_RW(file);
  // IMG_LoadPNG_RW leaves the stream open, so it is closed here before the result is tested,
  // whether or not the load worked.
  SDL_RWclose(file);
  if (!read) return std::nullopt;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(read);
  if (!rgb) return std::nullopt;
  Picture pic{rgb->w, rgb->h, {}};
  const std::size_t stride = static_cast<std::size_t>(pic.width) * 3;
  pic.rgb.resize(stride * static_cast<std::size_t>(pic.height));
  SDL_LockSurface(rgb);
  for (int y = 0; y < pic.height; ++y) {
    // Copied by row because SDL may pad surface rows: 5 pixels take 15 bytes, but the pitch can be
    // 16.
    std::memcpy(pic.rgb.data() + stride * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch, stride);
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return pic;
}

}  // namespace zuvo::platform::sdl
