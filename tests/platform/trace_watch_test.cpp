// The tests' watch on the runtime's traces: a trace nobody declared fails the
// test, and so does an expected one that never came.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/traces.h"

namespace zuvo::test {
namespace {

TEST(TraceWatch, AnUndeclaredTraceFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        StageWorld w;
        w.stage.trace("s_b.mc_h.h: no label \"jupm\"");
      },
      "a trace no one declared: s_b.mc_h.h: no label \"jupm\"");
}

TEST(TraceWatch, AnExpectedTraceThatNeverCameFailsToo) {
  EXPECT_NONFATAL_FAILURE(
      {
        StageWorld w;
        w.expectTrace("pending: setAllSt");
      },
      "an expected trace never came: pending: setAllSt");
}

// A declaration claims every trace that begins with its text, whether it was
// made before or after the trace came; a trace a test took is its own.
TEST(TraceWatch, DeclarationsClaimByTheBeginningOfTheText) {
  StageWorld w;
  w.stage.trace("s_b.mc_e: no label \"e_3\"");
  w.allowTrace("s_b.mc_e: no label \"");
  w.expectTrace("pending: cP");
  w.stage.trace("pending: cP");
  w.stage.trace("pending: cP");
  w.stage.trace("root: no frame 0");
  EXPECT_EQ(w.traces.take(), (std::vector<std::string>{"s_b.mc_e: no label \"e_3\"", "pending: cP", "pending: cP",
                                                       "root: no frame 0"}));
  EXPECT_TRUE(w.traces.take().empty());
}

}  // namespace
}  // namespace zuvo::test
