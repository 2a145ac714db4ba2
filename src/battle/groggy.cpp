// The groggy window: a draw when the opponent falls, a window of loops of its
// groggy run, and the two final blows that can be taken in it.
#include "battle/fighters.h"

namespace zuvo {

void GameRoot::judge() {
  rNum();
  if (static_cast<double>(r_num) + gy < gyNum) {
    battle::opponentClip(*this).gotoAndPlay("gy1");
    btn_on();
  }
}

void GameRoot::setGy() {
  timeNum1 = gy_time1;
  timeNum2 = gy_time2;
}

// Once the button is taken the loop only counts on, until the blow moves the
// opponent out of it.
void GameRoot::gy1if() {
  if (timeNum1 <= 0 && !gyCheck) {
    setGy();
    s_b.gotoAndPlay("e_atk");
  } else {
    timeNum1 -= 1;
    battle::opponentClip(*this).gotoAndPlay("gy1_1");
  }
}

void GameRoot::s_w() { battle::heroClip(*this).gotoAndPlay("sya_w"); }
void GameRoot::s_e() { battle::heroClip(*this).gotoAndPlay("sya_e"); }

}  // namespace zuvo
