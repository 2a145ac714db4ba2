// The no-argument GameRoot routines defined in store/net_check.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_NET_CHECK(R, LATER)\
  R(netCheck)
// clang-format on
