// The drawn gem shop: each price hangs over its own box and an unpriced pack
// shows none, a box's lid follows its frames, an open box shows its gems where
// the closed one is shut, and the buy and close buttons stay plain buttons.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/clip_classes.h"
#include "desktop/look_camera.h"
#include "look/battle_look.h"
#include "look/gem_shop_look.h"
#include "platform/stage.h"

namespace zuvo::look {
namespace {

// The shop's interior on a bare stage, at the stage's top-left corner: its
// frame scripts find no game and do nothing.
class GemShopLook : public ::testing::Test {
 protected:
  void SetUp() override {
    defineGemShop(lib_);
    TimelineBuilder root("gem_look_test_root");
    root.look({Look::Shape::None, 0, 480, 320, ""});
    lib_.define(root.build());
    stage_.setRoot(stage_.create("gem_look_test_root"));
    shop_ = stage_.spawn("shop_gem", *stage_.root(), 0, 0);
  }

  Picture shot() { return camera_.shoot(stage_); }
  Clip& clip(const char* path) const {
    ClipRef c = shop_->child(path);
    EXPECT_TRUE(c) << path;
    return *c.get();
  }
  void openBoard(const std::array<const char*, 3>& prices) {
    clip("btngem").gotoAndStop(15);
    Clip& strip = *clip("btngem").child("gemtext").get();
    const char* fields[] = {"gem100", "gem600", "gem6000"};
    for (int i = 0; i < 3; ++i) strip.text(fields[i]).text = prices[static_cast<std::size_t>(i)];
  }
  // A box's left edge and width on the stage.
  std::pair<double, double> column(int pack) {
    Clip& box = clip(("box" + std::to_string(pack)).c_str());
    return {shop_->x + box.x, box.timeline().look.width};
  }
  // Pixels in a stage rectangle that pass `keep` (the window is twice the stage's size).
  template <typename Keep>
  static long count(const Picture& p, double x, double y, double w, double h, Keep keep) {
    long n = 0;
    for (int py = static_cast<int>(y * 2); py < static_cast<int>((y + h) * 2); ++py) {
      for (int px = static_cast<int>(x * 2); px < static_cast<int>((x + w) * 2); ++px) {
        std::size_t i = (static_cast<std::size_t>(py) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(px)) * 3;
        if (keep(p.rgb[i], p.rgb[i + 1], p.rgb[i + 2])) ++n;
      }
    }
    return n;
  }

  Library lib_;
  Stage stage_{lib_};
  ClipRef shop_;
  LookCamera camera_{"gem_look"};
};

// The deep red of a price; the tags' other words are plum or grey.
bool priceInk(int r, int g, int b) { return r > 110 && g < 70 && b < 80; }

TEST_F(GemShopLook, EachPriceHangsOverItsOwnBoxAndAnUnpricedPackShowsNone) {
  struct Case {
    std::array<const char*, 3> prices;
  };
  const Case cases[] = {
      {{"$0.99", "$4.99", "$49.99"}},
      {{"", "$4.99", ""}},
      {{"$0.99", "", ""}},
      {{"", "", "$49.99"}},
  };
  for (const Case& c : cases) {
    openBoard(c.prices);
    const Picture p = shot();
    const Clip& board = clip("btngem");
    const double tagsTop = shop_->y + board.y + board.child("gemtext")->y;
    for (int pack = 1; pack <= 3; ++pack) {
      const auto [left, width] = column(pack);
      const long ink = count(p, left, tagsTop, width, 34, priceInk);
      const bool priced = *c.prices[static_cast<std::size_t>(pack - 1)] != '\0';
      if (priced) {
        EXPECT_GT(ink, 40) << "pack " << pack << "'s price stands over its box";
      } else {
        EXPECT_EQ(ink, 0) << "pack " << pack << " has no price to show";
      }
    }
  }
}

TEST_F(GemShopLook, ALidFollowsItsBoxsFrames) {
  struct Case {
    const char* box;
    int frame;
    double opening;
  };
  // Box 1: "on" 3, "st" 4, open at 23, shut again at 40, "end" 41 to 59.
  // Box 3: "on" 2, "st" 3, open at 25, shut at 37, "end" 38 to 59.
  const Case cases[] = {
      {"box1", 1, 0},  {"box1", 3, 0},  {"box1", 23, 1}, {"box1", 40, 0}, {"box1", 59, 0},
      {"box3", 2, 0},  {"box3", 25, 1}, {"box3", 37, 0}, {"box3", 59, 0}, {"box2", 23, 1},
  };
  for (const Case& c : cases) {
    Clip& box = clip(c.box);
    box.gotoAndStop(c.frame);
    EXPECT_DOUBLE_EQ(lidOpening(box), c.opening) << c.box << " frame " << c.frame;
  }
  // On the way, partly open: rising as it opens, falling as it closes either way.
  Clip& box = clip("box1");
  auto at = [&](int frame) {
    box.gotoAndStop(frame);
    return lidOpening(box);
  };
  EXPECT_LT(at(8), at(16));
  EXPECT_GT(at(16), 0);
  EXPECT_LT(at(16), 1);
  EXPECT_GT(at(28), at(36));
  EXPECT_GT(at(45), at(55));
}

TEST_F(GemShopLook, AnOpenBoxShowsItsGemsWhereTheClosedOneIsShut) {
  openBoard({"$0.99", "$4.99", "$49.99"});
  for (const char* b : {"box1", "box2", "box3"}) clip(b).gotoAndStop("on");
  const Picture closed = shot();
  clip("box2").gotoAndStop(23);
  const Picture open = shot();

  // The band above box 2's rim, where the heap rises out of the chest.
  const auto [left, width] = column(2);
  const double top = shop_->y + clip("box2").y;
  auto gemBlue = [](int r, int g, int b) { return b > 180 && r < 120 && g > 110; };
  EXPECT_EQ(count(closed, left, top, width, 52, gemBlue), 0) << "a shut chest shows no gems";
  EXPECT_GT(count(open, left, top, width, 52, gemBlue), 20) << "the open chest shows its heap";
  // The other boxes are drawn alike in both.
  const auto [left1, width1] = column(1);
  long differ = 0, elsewhere = 0;
  for (std::size_t i = 0; i + 2 < open.rgb.size(); i += 3) {
    const double x = static_cast<double>((i / 3) % static_cast<std::size_t>(open.width)) / 2;
    const bool same = open.rgb[i] == closed.rgb[i] && open.rgb[i + 1] == closed.rgb[i + 1] && open.rgb[i + 2] == closed.rgb[i + 2];
    if (!same && x >= left && x < left + width) ++differ;
    if (!same && x >= left1 && x < left1 + width1) ++elsewhere;
  }
  EXPECT_GT(differ, 1500) << "the lid and the heap, not a few pixels";
  EXPECT_LT(elsewhere, 60) << "only box 1's glint may change";
}

TEST_F(GemShopLook, TheBoxesButtonsStayPlainButtons) {
  openBoard({"$0.99", "$4.99", "$49.99"});
  Clip& box = clip("box1");
  box.gotoAndStop(23);
  for (const char* button : {"btn", "btn3"}) {
    ClipRef b = box.child(button);
    ASSERT_TRUE(b) << button;
    EXPECT_EQ(painterFor(*b.get()), &paintButton) << button;
  }
}

}  // namespace
}  // namespace zuvo::look
