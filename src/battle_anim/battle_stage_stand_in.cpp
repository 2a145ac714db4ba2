// Stand-in for the final-stage hero timeline (stages 10 and 11) until it is built: the labels the battle
// stage, the opponent and the battle rules send the hero to, each holding
// still, and a look that names the label it stands on.
#include <string>
#include <vector>

#include "battle_anim/enemy_clips.h"
#include "core/stand_in.h"

namespace zuvo::battle_anim {

void defineHeroStandIn(platform::Library& lib) {
  std::vector<std::string> labels = {
      "stay",  "stay2", "stay3", "stay3_end", "nost",    "jump",    "run",    "jumprun", "nextStop", "final_blow",
      "sya_w", "sya_e", "clear", "town",      "map",     "map2",    "end_h",  "end_boss", "sd1",     "btn_1",
      "btn_2", "df_p",  "df_p2", "df_k",      "df_k2",   "df_sp",   "df_sp2", "df_sk",   "df_sk2",   "feverU",
      "feverD", "fever", "Bdrop", "Jpanchi",  "Inage",   "Tneck",   "Supper", "Dscrew",  "Wwind",    "Wwind2",
      "Lkick", "Ssalt", "Rkick", "RefP",      "RefK"};
  auto numbered = [&labels](const std::string& stem, int from, int to) {
    for (int i = from; i <= to; ++i) labels.push_back(stem + std::to_string(i));
  };
  numbered("d", 1, 6);
  numbered("p", 0, 11);
  numbered("k", 0, 11);
  numbered("spU", 0, 15);
  numbered("spD", 0, 15);
  numbered("spp", 1, 4);
  numbered("spk", 1, 4);
  numbered("f_p", 1, 5);
  numbered("f_k", 1, 5);
  StandIn hero{.className = "s_b_hero",
               .frames = static_cast<int>(labels.size()),
               .look = {platform::Look::Shape::Rect, 0x3a7a5a, 60, 84, "Hero", true}};
  for (std::size_t i = 0; i < labels.size(); ++i) hero.labels.emplace_back(labels[i], static_cast<int>(i) + 1);
  defineStandIns(lib, {hero});
}

}  // namespace zuvo::battle_anim
