// Draws the live display tree with SDL: every visible clip in display order,
// at its place on the stage, as its class's placeholder look with its
// caption, its text fields and, for fighters, its current label.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/sdl/canvas.h"
#include "platform/sdl/paint.h"
#include "platform/sdl/png.h"
#include "platform/sdl/viewport.h"
#include "platform/stage.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace zuvo::platform::sdl {

// A clip's colour after its colour offsets (added per channel, clamped) and
// its alpha (0..1, clamped).
Rgba shade(std::uint32_t rgb, const ColorOffset& offset, double alpha);

class Renderer {
 public:
  // Without the font (missing file, no SDL_ttf) shapes still draw, and the
  // reason goes to stderr once. Without painters every clip is its placeholder.
  Renderer(SDL_Renderer* sdl, std::string fontPath, double stageW, double stageH, PainterLookup painters);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool hasFont() const { return fontOk_; }
  // The stage's place in the output at its current size.
  Viewport viewport() const;

  // Draws a whole frame (not presented).
  void draw(const Stage& stage);
  // The drawn frame as it is now in the output, before presenting.
  std::optional<Picture> capture() const;

 private:
  struct Text {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t used = 0;
  };
  struct Walk {
    double x, y, alpha;
    ColorOffset color;
  };
  void drawClip(const Clip& c, const Walk& at);
  void drawShape(const Look& look, double x, double y, double w, double h, Rgba col);
  // Text centred on a point of the stage, `size` in stage units.
  void drawText(const std::string& s, double x, double y, double size, Rgba col);
  const Text* text(const std::string& s, int px, Rgba col);
  TTF_Font* font(int px);
  void dropUnusedText();

  SDL_Renderer* sdl_;
  std::string fontPath_;
  PainterLookup painters_;
  double stageW_, stageH_;
  Viewport vp_;
  bool fontOk_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, std::uint32_t>, Text> texts_;
  std::uint64_t frame_ = 0;
};

}  // namespace zuvo::platform::sdl
