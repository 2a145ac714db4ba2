#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/png.h"

namespace zuvo::platform::sdl {
namespace {

const std::uint8_t* bytes(const std::string& s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }

TEST(Png, ChecksumsMatchTheirPublishedCheckValues) {
  EXPECT_EQ(crc32(bytes("123456789"), 9), 0xCBF43926u);
  EXPECT_EQ(crc32(bytes("IEND"), 4), 0xAE426082u);  // the trailer every PNG ends with
  EXPECT_EQ(adler32(bytes("Wikipedia"), 9), 0x11E60398u);
  EXPECT_EQ(adler32(nullptr, 0), 1u);
}

Picture gradient(int w, int h) {
  Picture p{w, h, {}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      p.rgb.push_back(static_cast<std::uint8_t>(x));
      p.rgb.push_back(static_cast<std::uint8_t>(y));
      p.rgb.push_back(static_cast<std::uint8_t>(x ^ y));
    }
  }
  return p;
}

TEST(Png, PicturesComeBackWholeAcrossSeveralStoredBlocks) {
  for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {300, 200}}) {  // 300x200 needs three blocks
    Picture in = gradient(w, h);
    auto png = encodePng(in);
    ASSERT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    auto out = decodeStoredPng(png);
    ASSERT_TRUE(out) << w << "x" << h;
    EXPECT_EQ(out->width, w);
    EXPECT_EQ(out->height, h);
    EXPECT_EQ(out->rgb, in.rgb);
  }
}

TEST(Png, DamagedFilesAreRefused) {
  auto png = encodePng(gradient(40, 30));
  auto flipped = png;
  flipped[flipped.size() / 2] ^= 0x10;  // inside the picture data: the chunk's CRC no longer matches
  EXPECT_FALSE(decodeStoredPng(flipped));
  EXPECT_FALSE(decodeStoredPng({png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)}));
  EXPECT_FALSE(decodeStoredPng({}));
  EXPECT_FALSE(decodeStoredPng(std::vector<std::uint8_t>(64, 0)));
}

TEST(Png, PixelsThatDoNotFillThePictureAreAnError) {
  EXPECT_THROW(encodePng(Picture{2, 2, std::vector<std::uint8_t>(11)}), std::invalid_argument);
  EXPECT_THROW(encodePng(Picture{0, 0, {}}), std::invalid_argument);
}

}  // namespace
}  // namespace zuvo::platform::sdl
