// The test store's purchase screen as the desktop draws it: a panel over the
// dimmed game naming the pack and its price, saying that no money is taken,
// with Buy / Decline; once the pack is delivered it says so, with Ok. While it
// shows it takes every click and key; Escape declines or closes, as a phone's
// back key leaves a store screen.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/desktop/test_store.h"
#include "platform/sdl/viewport.h"

union SDL_Event;
struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace zuvo::desktop {

// Stage coordinates of the panel and its buttons.
struct PanelBox {
  double x, y, w, h;
  bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

class StorePanel {
 public:
  static constexpr PanelBox kPanel{80, 70, 320, 170};
  static constexpr PanelBox kBuy{110, 180, 110, 40};
  static constexpr PanelBox kDecline{260, 180, 110, 40};
  static constexpr PanelBox kOk{185, 180, 110, 40};

  // The panel's two lines: the pack and what it costs, then what this store is.
  static std::string heading(const TestStore::Offer& offer);
  static std::string subline(const TestStore::Offer& offer);

  StorePanel() = default;
  ~StorePanel();
  StorePanel(const StorePanel&) = delete;
  StorePanel& operator=(const StorePanel&) = delete;

  // While the store's screen shows: true when the event was the panel's
  // (every pointer and key event is); a click released on the button it was
  // pressed on, or Escape, answers the store.
  bool handle(const SDL_Event& e, const platform::sdl::Viewport& view, TestStore& store);
  // Drawn over the game's frame, before it is presented.
  void draw(SDL_Renderer* renderer, const platform::sdl::Viewport& view, const TestStore::Offer& offer);

 private:
  std::optional<TestStore::Answer> buttonAt(const platform::sdl::Viewport& view, const TestStore& store, int wx,
                                            int wy) const;
  void text(SDL_Renderer* renderer, const std::string& s, int px, double cx, double cy, unsigned rgb);
  TTF_Font* font(int px);

  std::optional<TestStore::Answer> pressed_;
  std::map<int, TTF_Font*> fonts_;
  bool fontFailed_ = false;
};

}  // namespace zuvo::desktop
