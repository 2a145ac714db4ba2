// The learned command skills: not built yet. Each LATER routine records its call until its
// feature defines it in skills/command_skills.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_COMMAND_SKILLS(R, LATER)\
  LATER(skillOn)
// clang-format on
