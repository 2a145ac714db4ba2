// A small root that shows the driver at work until the game's own root takes
// its place: a few fields and routines, a timeline with labels, a stop, a
// go-to, a button and a clip spawned at run time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace zuvo::sim {

class DemoRoot : public platform::Clip, public platform::Inspectable {
 public:
  static std::shared_ptr<DemoRoot> make(platform::Stage& stage, platform::Services& services);
  DemoRoot(platform::Stage& stage, platform::Services& services);
  ~DemoRoot() override;

  std::optional<std::string> getField(std::string_view name) const override;
  bool setField(std::string_view name, std::string_view text) override;
  bool setElement(std::string_view name, std::size_t index, std::string_view text) override;
  bool callRoutine(std::string_view name) override;

  // Fields.
  std::int32_t coin = 0;
  std::string title = "demo";
  double speed = 1.5;
  std::vector<std::int32_t> levels{1, 1, 0};
  bool holdKeys = true;
  std::int32_t keys = 0;
  std::int32_t seconds = 0;
  double awayFrom = 0;
  double awayFor = 0;
  bool online = false;
  bool linkOpened = false;
  double draw = 0;
  std::string lastStore;  // "ok" or "failed": how the last save went

  // Routines.
  void boot();
  void addCoin();
  void saveLevels();
  void startTimer();
  void stopTimer();
  void playTheme();
  void stopTheme();
  void beep();
  void checkNet();
  void openLink();
  void drawOne();
  void quit();

 private:
  static const platform::Registry<DemoRoot>& registry();
  void save(const std::string& key, platform::StoreValue v);

  platform::Services& services_;
  std::unique_ptr<platform::RepeatingTimer> timer_;
  std::optional<platform::ChannelId> music_;
};

}  // namespace zuvo::sim
