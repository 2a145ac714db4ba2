// Stand-ins for the special gauge bars and their button icons, until the
// charge gauges and special moves are built.
#include "core/clip_classes.h"
#include "core/stand_in.h"

namespace zuvo {

void defineGaugeStandIns(platform::Library& lib) {
  const platform::Look bar{platform::Look::Shape::Bar, 0xF0C030, 8, 80, "", false};
  const std::vector<std::pair<std::string, int>> runs{{"at", 1}, {"df", 2}, {"sp", 3}, {"ns", 4}, {"full", 5}};
  defineStandIns(lib, {
      {.className = "bar_p", .frames = 2, .labels = {{"sp", 2}}, .look = bar},
      {.className = "bar_k", .frames = 2, .labels = {{"sp", 2}}, .look = bar},
      {.className = "icon_p_228", .frames = 5, .labels = runs},
      {.className = "icon_k_229", .frames = 5, .labels = runs},
  });
}

}  // namespace zuvo
