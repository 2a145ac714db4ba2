// Drawing a command as a row of stroke icons, shared by the dojo's fixed
// strips and the skill list's strips.
#pragma once

#include <array>
#include <string_view>

#include "platform/clip.h"
#include "skills/command_skills.h"

namespace zuvo::skills {

// Sets s0.. from the command's presses; icons past its end stay on frame 1.
void drawCommand(platform::Clip& strip, std::string_view word);

// The skill list's strip and tier icon of each family, punch and kick in turn.
struct Family {
  const char* strip;
  const char* icon;
  Side side;
  int family;
};

// clang-format off
inline constexpr std::array<Family, 8> kFamilies{{
    {"skillbtn_mc0_1176", "sk_icon_sp1_1177", Side::Punch, 1},
    {"skillbtn_mc1_1167", "sk_icon_sk1_1169", Side::Kick, 1},
    {"skillbtn_mc2_1178", "sk_icon_sp2_1179", Side::Punch, 2},
    {"skillbtn_mc3_1170", "sk_icon_sk2_1171", Side::Kick, 2},
    {"skillbtn_mc4_1180", "sk_icon_sp3_1181", Side::Punch, 3},
    {"skillbtn_mc5_1172", "sk_icon_sk3_1173", Side::Kick, 3},
    {"skillbtn_mc6_1182", "sk_icon_sp4_1183", Side::Punch, 4},
    {"skillbtn_mc7_1174", "sk_icon_sk4_1175", Side::Kick, 4},
}};
// clang-format on

}  // namespace zuvo::skills
