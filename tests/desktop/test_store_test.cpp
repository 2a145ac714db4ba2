#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/desktop/store_panel.h"
#include "app/desktop/test_store.h"
#include "app/sim/driver.h"
#include "platform/sdl/event_router.h"

namespace zuvo::desktop {
namespace {

using platform::sdl::EventRouter;
using platform::sdl::fitStage;
using platform::sdl::Viewport;

const std::string kPack1 = "com.brelvik.zuvo_1";
const std::string kPack2 = "com.brelvik.zuvo_2";

std::filesystem::path freshFile(const std::string& name) {
  auto p = std::filesystem::temp_directory_path() / ("zuvo-test-store-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove(p);
  std::filesystem::remove(p.string() + ".corrupt-1");
  return p;
}

std::string read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The game as the desktop runs it, on the stand-ins' clock and memory store:
// the test store and its panel, the window's event router, and a driver for
// the roads the player takes.
struct DesktopGame {
  platform::StandIns si;
  platform::ScriptedNetwork network;
  TestStore store;
  platform::Services services;
  platform::Library library;
  platform::Stage stage{library};
  sim::SimRoot root;
  const Viewport view = fitStage(480, 320, 960, 640);
  EventRouter router{stage, si.system, si.lifecycle, [this] { return view; }};
  StorePanel panel;
  std::ostringstream out;
  std::unique_ptr<sim::Driver> driver;

  DesktopGame(bool net, const std::filesystem::path& file)
      : network(true, net),
        store(file),
        services{si.clock, si.clock, si.random, si.lifecycle, si.system, network, si.links, si.sound, si.memoryStore,
                 store} {
    si.clock.setTo(sim::Headless::kStartMs);
    root = sim::makeRoot(stage, services);
    sim::Rig rig;
    rig.stage = &stage;
    rig.services = &services;
    rig.root = &root;
    rig.system = &si.system;
    rig.lifecycle = &si.lifecycle;
    rig.network = &network;
    rig.clock = &si.clock;
    rig.random = &si.random;
    rig.sound = &si.sound;
    rig.purchases = &store.simulated();
    rig.frame = [this] {
      store.betweenFrames(router);
      stage.tick();
    };
    driver = std::make_unique<sim::Driver>(rig, out);
  }

  void play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream err;
    ASSERT_EQ(driver->runScript(in, "road", err), 0) << err.str();
  }

  // A press and a release at the middle of a button, in window pixels.
  void click(const PanelBox& b) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(view.left + (b.x + b.w / 2) * view.scale);
      e.button.y = static_cast<int>(view.top + (b.y + b.h / 2) * view.scale);
      EXPECT_TRUE(panel.handle(e, view, store));
    }
  }
};

const char* const kToTown =
    "store s_tutorial flag true\n"
    "until root 286 max 400\n"
    "expect _isSetup true\n";

// The refuel pop-up's pack through the panel: the game is away while it
// shows; Buy credits and saves 100 gems, Decline closes the pop-up's mask.
TEST(TestStore, ThePanelsButtonsAnswerTheRefuelPopUpsPack) {
  struct Row {
    const char* what;
    PanelBox button;
    int jem;
    int storeCeck;  // a cancel leaves the mark to the next tap
  };
  for (const Row& row : {Row{"Buy", StorePanel::kBuy, 100, 0}, Row{"Decline", StorePanel::kDecline, 0, 4}}) {
    SCOPED_TRACE(row.what);
    DesktopGame game(true, {});
    game.play(std::string(kToTown) +
              "call add_fuel\n"
              "until refl.fj s1 max 100\n"
              "tick 20\n"
              "tap refl.fj.fj.btn\n"
              "tick\n"
              "expect app:fps 0\n");
    ASSERT_EQ(game.store.screen(), kPack1);
    EXPECT_FALSE(game.router.active());
    // The pack by its gems and the price the game was given, not its product id.
    EXPECT_EQ(StorePanel::heading(*game.store.offer()), "100 gems, $0.99");
    EXPECT_EQ(StorePanel::subline(*game.store.offer()), "test store, no money is taken");
    game.click(StorePanel::kPanel);  // beside the buttons: nothing
    ASSERT_TRUE(game.store.screen());
    game.click(row.button);
    if (row.jem > 0) {
      // Bought: the game has its record, and the screen says so until Ok.
      ASSERT_TRUE(game.store.offer());
      EXPECT_EQ(StorePanel::heading(*game.store.offer()), "100 gems delivered");
      EXPECT_EQ(game.root.fields->getField("jem"), std::to_string(row.jem));
      game.click(StorePanel::kBuy);  // where Buy stood: nothing
      ASSERT_TRUE(game.store.screen());
      game.click(StorePanel::kOk);
    }
    EXPECT_FALSE(game.store.screen());
    game.play("tick\n"
              "expect app:fps 26\n"
              "until refl.noweat end max 60\n"
              "expect jem " + std::to_string(row.jem) + "\n"
              "expect store:s_jem " + std::to_string(row.jem) + "\n"
              "expect storeCeck " + std::to_string(row.storeCeck) + "\n"
              "expect buyCheck false\n");
  }
}

// Escape is the phone's back key on a store screen: it declines.
TEST(TestStore, EscapeDeclines) {
  TestStore store({});
  int cancelled = 0;
  store.attach(platform::PurchaseEvent::PurchaseFailed, "h", [&](const platform::PurchaseEventData& e) {
    cancelled += e.error == platform::PurchaseError::UserCancelled;
  });
  store.makePurchase(kPack2, 1);
  StorePanel panel;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  EXPECT_TRUE(panel.handle(e, fitStage(480, 320, 960, 640), store));
  EXPECT_FALSE(store.screen());
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(store.simulated().records().empty());
}

// What the store sold outlives the run in the file beside the save: a record
// nobody finished is pending at the next start, and tokens never repeat. A
// file that is not ours is kept aside, not written over.
TEST(TestStore, ItsRecordsOutliveARestart) {
  const auto file = freshFile("restart");
  std::string firstToken;
  {
    TestStore first(file);
    first.makePurchase(kPack2, 1);
    first.answer(TestStore::Answer::Buy);  // nobody listens: never finished
    firstToken = first.simulated().records().at(0).purchase.token;
  }
  {
    TestStore second(file);
    auto pending = second.pendingPurchases();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].productId, kPack2);
    EXPECT_EQ(pending[0].token, firstToken);
    second.finishPurchase(pending[0]);
    second.makePurchase(kPack1, 1);
    second.answer(TestStore::Answer::Buy);
  }
  TestStore third(file);
  auto pending = third.pendingPurchases();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].productId, kPack1);
  EXPECT_NE(pending[0].token, firstToken);

  const auto bad = freshFile("bad");
  { std::ofstream(bad) << "not a store\n"; }
  TestStore fresh(bad);
  EXPECT_TRUE(fresh.pendingPurchases().empty());
  EXPECT_EQ(read(bad.string() + ".corrupt-1"), "not a store\n");
  std::filesystem::remove(file);
  std::filesystem::remove(bad);
  std::filesystem::remove(bad.string() + ".corrupt-1");
}

// Without the network a pack tap asks the store for nothing: the gem shop's
// mask shows its notice, and the refuel pop-up's offer keeps waiting.
TEST(TestStore, WithoutTheNetworkAPackShowsTheNotice) {
  DesktopGame game(false, {});
  game.play("store s_tutorial flag true\n"
            "until root 286 max 400\n"
            "expect _isSetup false\n"
            "call gemGet60\n"
            "expect label:stage_t.gemmask wifi\n"
            "call add_fuel\n"
            "tick 80\n"
            "expect label:refl.fj lp\n");
  EXPECT_FALSE(game.store.screen());
  EXPECT_TRUE(game.store.simulated().log().empty());
}

// The panel as the player sees it: the dimmed game, the panel and its two
// buttons in their colours, the title written on it.
TEST(TestStore, ThePanelIsDrawnOverTheGame) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA8888);
  ASSERT_TRUE(surface);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(r);
  SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
  SDL_RenderClear(r);
  const Viewport v = fitStage(480, 320, 960, 640);
  {
    StorePanel panel;
    panel.draw(r, v, TestStore::Offer{kPack1, "100 gems", "$0.99", false});
  }
  auto at = [&](double sx, double sy) {
    const int x = static_cast<int>(v.left + sx * v.scale), y = static_cast<int>(v.top + sy * v.scale);
    Uint32 px = static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    Uint8 cr, cg, cb, ca;
    SDL_GetRGBA(px, surface->format, &cr, &cg, &cb, &ca);
    return std::array<int, 3>{cr, cg, cb};
  };
  EXPECT_LT(at(10, 10)[0], 128) << "the game is dimmed";
  EXPECT_GT(at(StorePanel::kPanel.x + 4, StorePanel::kPanel.y + 4)[0], 200) << "the panel is light";
  auto buy = at(StorePanel::kBuy.x + 3, StorePanel::kBuy.y + 3);
  EXPECT_GT(buy[1], buy[0] + 60) << "Buy is green";
  // Some of the title's strokes are dark on the light panel.
  int dark = 0;
  for (double sx = StorePanel::kPanel.x; sx < StorePanel::kPanel.x + StorePanel::kPanel.w; sx += 0.5) {
    for (double sy = StorePanel::kPanel.y + 20; sy < StorePanel::kPanel.y + 36; sy += 0.5) dark += at(sx, sy)[0] < 100;
  }
  EXPECT_GT(dark, 50);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace zuvo::desktop
