/*
 * Checks how doubles narrow to 32-bit integers, how integer sums wrap or stop at the top, and how
 * numbers turn into text and back. The tests share no state.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zuvo {
namespace {

TEST(Numbers, StoringADoubleIntoAnIntTruncatesAndWraps) {
  struct Case {
    double in;
    std::int32_t out;
  };
  // 4294967297.0 is 2^32 + 1, so wrapping by 2^32 leaves 1, while 2147483648.0 is 2^31 and lands
  // on the lowest int. Fractions are cut toward zero: -7.9 gives -7, not -8.
  const Case cases[] = {
      {2.0 / 25.0 * 100.0, 8},
      {7.9, 7},
      {-7.9, -7},
      {NAN, 0},
      {INFINITY, 0},
      {-INFINITY, 0},
      {2147483648.0, -2147483647 - 1},
      {4294967297.0, 1},
      {-1.0, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(toInt(c.in), c.out) << c.in;
  EXPECT_EQ(toUint(-1.0), 4294967295u);
  EXPECT_EQ(addWrap(2147483647, 1), -2147483647 - 1);
  EXPECT_EQ(subWrap(-2147483647 - 1, 1), 2147483647);
  EXPECT_EQ(mulWrap(65536, 65536), 0);
  // A payment stops a count at the top of its range.
  EXPECT_EQ(addCapped(2147483640, 6000), 2147483647);
  EXPECT_EQ(addCapped(-5, 10), 5);
}

TEST(Numbers, ShortestTextReadsBackTheSameDouble) {
  EXPECT_EQ(formatNumber(0.1), "0.1");
  EXPECT_EQ(formatNumber(27), "27");
  EXPECT_EQ(formatNumber(-0.0), "0");
  EXPECT_EQ(formatNumber(NAN), "NaN");
  // This sum is not the double 0.3, so text rounded to "0.3" would read back as another value.
  double v = 0.1 + 0.2;
  EXPECT_EQ(std::stod(formatNumber(v)), v);
}

TEST(Numbers, UntypedHoldsANumberThenItsText) {
  Untyped u;
  EXPECT_TRUE(u.isEmpty());
  u = Untyped(250.0);
  EXPECT_EQ(u.text(), "250");
  u = Untyped(std::string("aa250"));
  EXPECT_TRUE(u.isText());
  EXPECT_TRUE(std::isnan(u.number()));
  EXPECT_EQ(Untyped(std::string("12")).number(), 12);
}

}  // namespace
}  // namespace zuvo
