/*
 * Checks that random sources stay at or above 0 and below 1, and that queued draws come out before
 * seeded ones. The generators are read through the shared `Random` interface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/host.h"
#include "platform/stand_ins.h"

namespace zuvo::platform {
namespace {

std::vector<double> draw(Random& r, int n) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i) out.push_back(r.next());
  return out;
}

TEST(QueuedRandom, PlaysQueuedDrawsThenTheSeededGenerator) {
  QueuedRandom a(7), b(7), c(8);
  a.queue({0.5, 0, 0.999});
  EXPECT_EQ(draw(a, 3), (std::vector<double>{0.5, 0, 0.999}));
  EXPECT_EQ(a.queued(), 0u);
  // `b` has drawn nothing yet, so equal runs show that the three queued draws did not advance the
  // seeded generator of `a`.
  EXPECT_EQ(draw(a, 20), draw(b, 20)) << "after the queue, the same seed gives the same draws";
  EXPECT_NE(draw(b, 20), draw(c, 20));
  EXPECT_EQ(a.draws(), 23u);
}

TEST(QueuedRandom, RejectsDrawsTheRealSourceNeverGives) {
  QueuedRandom r;
  for (double bad : {1.0, 1.5, -0.1, -std::numeric_limits<double>::min(), std::nan(""),
                     std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(r.queue(bad), std::invalid_argument) << bad;
  }
  EXPECT_EQ(r.queued(), 0u);
  // The largest double below 1 is still a valid draw.
  EXPECT_NO_THROW(r.queue(std::nextafter(1.0, 0.0)));
}

TEST(RandomSources, NeverReachOne) {
  EXPECT_EQ(unitFromBits(0), 0.0);
  EXPECT_LT(unitFromBits(~0ull), 1.0);
  QueuedRandom seeded(1);
  DeviceRandom device;
  for (Random* r : {static_cast<Random*>(&seeded), static_cast<Random*>(&device)}) {
    // The bounds start reversed so that the first draw replaces both.
    double lo = 1, hi = 0;
    for (int i = 0; i < 100'000; ++i) {
      double v = r->next();
      ASSERT_GE(v, 0.0);
      ASSERT_LT(v, 1.0);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001);
    EXPECT_GT(hi, 0.999);
  }
}

}  // namespace
}  // namespace zuvo::platform
