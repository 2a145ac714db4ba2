// The no-argument GameRoot routines defined in store/ad_hooks.cpp.
#pragma once

#include "store/ad_hooks.h"

#define ZUVO_ROUTINES_AD_HOOKS(R, LATER) ZUVO_AD_HOOKS(R) R(gemRewordCheck)
