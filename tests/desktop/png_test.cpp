/*
 * Saves pictures with savePng in a temporary folder and reads them back with loadPng, comparing
 * size and pixel bytes. Failures come in two kinds: a file that cannot be read or written gives a
 * false result, while a Picture whose pixels do not fit its size throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/png.h"

namespace zuvo::platform::sdl {
namespace {

namespace fs = std::filesystem;

// The three channels follow different patterns, so swapped channels or shifted rows change the
// bytes. The casts wrap at 256: x = 299 gives red 43.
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

class Png : public ::testing::Test {
 protected:
  // The process id keeps test programs running at the same time out of each other's folder, which
  // TearDown deletes whole.
  fs::path dir_ = fs::temp_directory_path() / ("zuvo_png_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir_); }
  void TearDown() override { fs::remove_all(dir_); }
  std::string file(const char* name) const { return (dir_ / name).string(); }
};

TEST_F(Png, PicturesComeBackWhole) {
  for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {300, 200}}) {  // odd rows, and one larger than a block
    Picture in = gradient(w, h);
    ASSERT_TRUE(savePng(in, file("p.png"))) << w << "x" << h;
    auto out = loadPng(file("p.png"));
    ASSERT_TRUE(out) << w << "x" << h;
    EXPECT_EQ(out->width, w);
    EXPECT_EQ(out->height, h);
    EXPECT_EQ(out->rgb, in.rgb);
  }
}

TEST_F(Png, DamagedMissingAndForeignFilesAreRefused) {
  ASSERT_TRUE(savePng(gradient(40, 30), file("good.png")));
  std::ifstream good(file("good.png"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(good)), std::istreambuf_iterator<char>());
  auto write = [&](const char* name, const std::string& content) {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the returned path reaches loadPng.
    std::ofstream(file(name), std::ios::binary) << content;
    return file(name);
  };
  EXPECT_FALSE(loadPng(write("half.png", bytes.substr(0, bytes.size() / 2))));
  EXPECT_FALSE(loadPng(write("empty.png", "")));
  EXPECT_FALSE(loadPng(write("text.png", std::string(64, 'x'))));
  EXPECT_FALSE(loadPng(file("missing.png")));
  EXPECT_FALSE(savePng(gradient(2, 2), (dir_ / "no" / "such" / "folder.png").string()));
}

TEST_F(Png, PixelsThatDoNotFillThePictureAreAnError) {
  // A 2x2 picture needs 2 * 2 * 3 = 12 bytes, so 11 is one short. The 0x0 picture below has
  // exactly the zero bytes it needs and is refused for its size alone.
  EXPECT_THROW(savePng(Picture{2, 2, std::vector<std::uint8_t>(11)}, file("x.png")), std::invalid_argument);
  EXPECT_THROW(savePng(Picture{0, 0, {}}, file("x.png")), std::invalid_argument);
}

}  // namespace
}  // namespace zuvo::platform::sdl
