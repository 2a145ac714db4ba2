// The three buildings that grow past the main carpenter's work, each with
// a carpenter of its own: the sign in front of the building, its offers
// (one per level it can still rise from), their dialogs and prices.
#pragma once

#include <string>
#include <vector>

#include "core/game_root.h"

namespace zuvo {

struct Upgrade {
  const char* sign;  // the child of stage_t
  const char* signClass;
  const char* hostClass;  // each offer's host is this class with "_lv" and the offer's number
  const char* tapClass;   // the carpenter who opens a dialog
  std::int32_t GameRoot::*level;
  void (GameRoot::*levelUp)();
  const IntList GameRoot::*costs[3];
  int flag;          // the slot of cC its dialogs raise
  bool townToRest;   // the host's end sends the town to "st2"
  double x, y;       // where the carpenter waits
  const char* talk;
  std::vector<const char*> dialogs;  // the offer "lvN" shows dialogs[N - 1]
  std::vector<void (GameRoot::*)()> orders;
};

// The dojo, the laboratory and the food shop, in that order.
const std::vector<Upgrade>& upgrades();

// The first level an offer is made from; offer N is made at level N + 1.
constexpr std::int32_t kFirstUpgrade = 2;

inline std::string offerLabel(std::size_t n) { return "lv" + std::to_string(n); }
inline std::string hostClass(const Upgrade& u, std::size_t n) { return std::string(u.hostClass) + "_" + offerLabel(n); }

}  // namespace zuvo
