/*
 * Checks that eng::Random repeats its sequence for a seed and keeps its ranges: the integer range
 * leaves out its upper end, while the float range may touch both.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, OneSeedGivesOneSequence) {
  eng::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    float x = a.range(0.0f, 1.0f);
    EXPECT_EQ(x, b.range(0.0f, 1.0f));
    // Gathered over the whole run, so a chance equal draw does not fail the test.
    differs |= x != c.range(0.0f, 1.0f);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, RangesKeepTheirEnds) {
  eng::Random r(7);
  std::set<int> ints;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(3, 6);
    ints.insert(v);
    float f = r.range(-2.0f, 2.0f);
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 2.0f);
    eng::Vec3 p = r.onUnitSphere();
    EXPECT_NEAR(p.length(), 1.0f, 1e-5);
  }
  EXPECT_EQ(ints, (std::set<int>{3, 4, 5}));  // the upper end never comes
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(1.5f, 1.5f), 1.5f);
}

}  // namespace
