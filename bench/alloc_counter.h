// Counts every heap allocation of the benchmark program.
#pragma once

#include <cstddef>

namespace zuvo::bench {
std::size_t allocations();
}
