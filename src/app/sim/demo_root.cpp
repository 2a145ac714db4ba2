/*
 * Builds a small root clip that exercises the platform's timeline and services. make() puts the
 * button and pop classes into the stage's library and then constructs the root, whose first
 * timeline segment calls boot() to load saved values and hook up the handlers and the timer. A
 * click on the button adds a coin and plays "run", which spawns the pop and ends back at "idle".
 * Fields and routines are reached by name through one shared registry.
 */
#include "app/sim/demo_root.h"

namespace zuvo::sim {

using platform::Clip;
using platform::PointerEvent;
using platform::StoreValue;
using platform::TimelineBuilder;

namespace {

// The cast is unchecked, so the timelines below may run only on a stage whose root is a DemoRoot.
DemoRoot& rootOf(Clip& c) { return static_cast<DemoRoot&>(*c.stage().root()); }

// A segment gives its first frame and its length, and at() counts from the segment's start. "run"
// covers frames 7 to 12, so at(5) falls on frame 12.
std::shared_ptr<const platform::Timeline> rootTimeline() {
  return TimelineBuilder("demo_root")
      .segment("boot", 1, 1)
      .at(0, [](Clip& self) { rootOf(self).boot(); })
      .segment("intro", 2, 4)
      .at(0, [](Clip& self) { rootOf(self).beep(); })
      .segment("idle", 6, 1)
      .at(0, platform::scripts::stop())
      .segment("run", 7, 6)
      .at(0,
          [](Clip& self) {
            auto pop = self.stage().spawn("demo_pop", self, 240, 0);
            if (pop) pop->setName("pop");
          })
      .at(5, platform::scripts::gotoAndStop("idle"))
      .child("btn", "demo_button", 6, 12, 40, 280)
      .build();
}

void defineClasses(platform::Library& lib) {
  platform::Look button;
  button.shape = platform::Look::Shape::Rect;
  button.color = 0x3080ff;
  button.width = 80;
  button.height = 32;
  button.caption = "Go";
  lib.define(TimelineBuilder("demo_button")
                 .look(button)
                 .frame(1,
                        [](Clip& self) {
                          self.on(PointerEvent::Click, [](Clip& b) {
                            // The coin is added before the jump, so the pop that "run" spawns
                            // shows the new total.
                            DemoRoot& root = rootOf(b);
                            root.addCoin();
                            root.gotoAndPlay("run");
                          });
                        })
                 .build());
  // The pop cleans up after itself: its first frame writes the coin count of that moment and its
  // fourth takes it off its parent.
  lib.define(TimelineBuilder("demo_pop")
                 .frames(4)
                 .frame(1, [](Clip& self) { self.text("t").text = std::to_string(rootOf(self).coin); })
                 .frame(4, [](Clip& self) { self.removeFromParent(); })
                 .build());
}

}  // namespace

std::shared_ptr<DemoRoot> DemoRoot::make(platform::Stage& stage, platform::Services& services) {
  defineClasses(stage.library());
  return std::make_shared<DemoRoot>(stage, services);
}

DemoRoot::DemoRoot(platform::Stage& stage, platform::Services& services)
    : Clip(stage, rootTimeline()), services_(services) {}

DemoRoot::~DemoRoot() = default;

// Built once, on first use, and shared by all instances. A new field or routine cannot be reached
// by name until it is listed here; boot() is left out, so callRoutine() has no entry for it.
const platform::Registry<DemoRoot>& DemoRoot::registry() {
  static const platform::Registry<DemoRoot> reg = [] {
    platform::Registry<DemoRoot> r;
    r.field("coin", &DemoRoot::coin);
    r.field("title", &DemoRoot::title);
    r.field("speed", &DemoRoot::speed);
    r.field("levels", &DemoRoot::levels);
    r.field("holdKeys", &DemoRoot::holdKeys);
    r.field("keys", &DemoRoot::keys);
    r.field("seconds", &DemoRoot::seconds);
    r.field("awayFrom", &DemoRoot::awayFrom);
    r.field("awayFor", &DemoRoot::awayFor);
    r.field("online", &DemoRoot::online);
    r.field("linkOpened", &DemoRoot::linkOpened);
    r.field("draw", &DemoRoot::draw);
    r.field("lastStore", &DemoRoot::lastStore);
    r.routine("addCoin", &DemoRoot::addCoin);
    r.routine("saveLevels", &DemoRoot::saveLevels);
    r.routine("startTimer", &DemoRoot::startTimer);
    r.routine("stopTimer", &DemoRoot::stopTimer);
    r.routine("playTheme", &DemoRoot::playTheme);
    r.routine("stopTheme", &DemoRoot::stopTheme);
    r.routine("beep", &DemoRoot::beep);
    r.routine("checkNet", &DemoRoot::checkNet);
    r.routine("openLink", &DemoRoot::openLink);
    r.routine("drawOne", &DemoRoot::drawOne);
    r.routine("quit", &DemoRoot::quit);
    return r;
  }();
  return reg;
}

std::optional<std::string> DemoRoot::getField(std::string_view name) const { return registry().get(*this, name); }
bool DemoRoot::setField(std::string_view name, std::string_view text) { return registry().set(*this, name, text); }
bool DemoRoot::setElement(std::string_view name, std::size_t index, std::string_view text) {
  return registry().setElement(*this, name, index, text);
}
bool DemoRoot::callRoutine(std::string_view name) { return registry().call(*this, name); }

// Flushes after each set. A StoreError stops here and shows only in lastStore, so callers carry on
// with the changed value.
void DemoRoot::save(const std::string& key, StoreValue v) {
  services_.store.set(key, std::move(v));
  try {
    services_.store.flush();
    lastStore = "ok";
  } catch (const platform::StoreError&) {
    lastStore = "failed";  // the value waits in memory for the next flush
  }
}

// Must run before startTimer() or stopTimer(), which use timer_ without a null check.
void DemoRoot::boot() {
  auto& store = services_.store;
  auto c = store.get("s_coin");
  // A missing key and a value of another type are treated alike: coin becomes 2 and is saved.
  if (c && std::holds_alternative<std::int32_t>(*c)) {
    coin = std::get<std::int32_t>(*c);
  } else {
    coin = 2;
    save("s_coin", coin);
  }
  // Without a stored list the header's {1, 1, 0} stays, and nothing is written until saveLevels().
  if (auto l = store.get("s_levels"); l && std::holds_alternative<std::vector<std::int32_t>>(*l)) {
    levels = std::get<std::vector<std::int32_t>>(*l);
  }

  services_.lifecycle.onDeactivate([this] {
    awayFrom = services_.clock.nowMs();
    save("s_awayFrom", awayFrom);
  });
  services_.lifecycle.onActivate([this] { stage().setFrameRate(26); });
  // Leaving at 1000 ms and being invoked at 4500 ms gives awayFor = 3500.
  services_.lifecycle.onInvoke([this] { awayFor = services_.clock.nowMs() - awayFrom; });
  services_.system.onKeyDown([this](platform::KeyEvent& e) {
    ++keys;
    if (holdKeys) {
      e.preventDefault();
      e.stopPropagation();
    }
  });
  timer_ = services_.timers.createRepeating(1000, [this] { ++seconds; });
}

void DemoRoot::addCoin() {
  ++coin;
  save("s_coin", coin);
}

void DemoRoot::saveLevels() { save("s_levels", levels); }
void DemoRoot::startTimer() { timer_->start(); }
void DemoRoot::stopTimer() { timer_->stop(); }

// Stops the earlier theme first, because music_ can hold just one channel id.
void DemoRoot::playTheme() {
  stopTheme();
  music_ = services_.sound.playMusic("bgm_demo", 999, 0.6);
}

// Clearing the id makes a second call do nothing.
void DemoRoot::stopTheme() {
  if (music_) services_.sound.stopChannel(*music_);
  music_.reset();
}

void DemoRoot::beep() { services_.sound.playEffect("se_beep", 0.3); }
void DemoRoot::checkNet() { online = services_.network.supported() && services_.network.reachable(); }
void DemoRoot::openLink() { linkOpened = services_.links.open("https://example.invalid/zuvo"); }
void DemoRoot::drawOne() { draw = services_.random.next(); }
void DemoRoot::quit() { services_.lifecycle.exitApp(); }

}  // namespace zuvo::sim
