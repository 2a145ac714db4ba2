// Draws a stage as the desktop window does, offscreen, and hands back the
// picture: the look tests compare its pixels.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "look/painters.h"
#include "platform/sdl/png.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"

namespace zuvo::platform::sdl {

// A root of the stage's size that draws nothing, defined and set on the stage.
inline void setBlankRoot(Library& lib, Stage& stage, const std::string& name) {
  TimelineBuilder root(name);
  root.look({Look::Shape::None, 0, 480, 320, ""});
  lib.define(root.build());
  stage.setRoot(stage.create(name));
}

class LookCamera {
 public:
  explicit LookCamera(const std::string& tag)
      : window_(std::make_unique<Window>(true, zuvo::look::painterFor)),
        file_((std::filesystem::temp_directory_path() / ("zuvo_" + tag + "_" + std::to_string(::getpid()) + ".png"))
                  .string()) {}
  ~LookCamera() { std::filesystem::remove(file_); }
  LookCamera(const LookCamera&) = delete;
  LookCamera& operator=(const LookCamera&) = delete;

  Picture shoot(Stage& stage) {
    EXPECT_EQ(window_->shoot(stage, file_), "");
    auto pic = loadPng(file_);
    EXPECT_TRUE(pic);
    return pic ? *pic : Picture{};
  }

 private:
  std::unique_ptr<Window> window_;
  std::string file_;
};

}  // namespace zuvo::platform::sdl
