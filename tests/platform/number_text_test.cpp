// The C library's reading and writing of numbers, which the page uses, against
// <charconv>'s, which the desktop has.
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Gives both readers the same text and compares error code, characters consumed and value, so they
// must agree on failures as well as on successes.
template <class T>
void readsAsTheStandard(const std::string& text) {
  // from_chars leaves its target alone on failure. No text here spells -7, so a reader that writes
  // a value despite an error is caught.
  T mine = -7, standard = -7;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto a = eng::portable::readNumber(first, last, mine);
  const auto b = std::from_chars(first, last, standard);
  EXPECT_EQ(a.ec, b.ec) << text;
  // Where the reading stops matters too: "12abc" gives 12 and stops at offset 2, and "1e" gives 1
  // and stops at offset 1.
  EXPECT_EQ(a.ptr - first, b.ptr - first) << text;
  // NaN is unequal to itself, so EXPECT_EQ would fail even when both readers agree.
  if (std::isnan(standard))
    EXPECT_TRUE(std::isnan(mine)) << text;
  else
    EXPECT_EQ(mine, standard) << text;
}

TEST(NumberText, ReadsEveryFormAsCharconvDoes) {
  // Includes forms that strtod takes and from_chars does not: a leading plus or blank is an error,
  // and "0x1p3" reads as 0, stopping at the x.
  const char* texts[] = {
      "0",     "-0",    "1.5",    "-0.620",       ".5",          "5.",  "1e3",     "2.5E-3",   "1e", "1e+", "12abc",
      "0x1p3", "-0x10", "inf",    "-Infinity",    "nan",         "+1",  " 1",      "\t1",      "",   "-",   ".",
      "e5",    "1e400", "-1e400", "3.4028235e38", "0.016666667", "1,5", "16384px", "1.0000001"};
  for (const char* t : texts) {
    // The type decides what overflows: 3.4028235e38 is the very edge of float but ordinary for
    // double.
    readsAsTheStandard<float>(t);
    readsAsTheStandard<double>(t);
  }
}

TEST(NumberText, WritesTheShortestTextAsCharconvDoes) {
  // The shorter of fixed and scientific form wins, so 100000 becomes 1e+05 while 123456 stays as
  // it is. The float -0.62f, widened to double, needs many more digits than -0.62.
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           0.5,
                           12.75,
                           0.1,
                           1.0 / 3,
                           16384,
                           100000,
                           123456,
                           1e6,
                           1234567,
                           1e21,
                           1e-4,
                           1.5e-7,
                           0.001,
                           5e-324,
                           std::numeric_limits<double>::max(),
                           0.016666667,
                           -0.62f,
                           2.5e-3,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (double v : values) {
    std::array<char, 40> text{};
    // to_chars writes no terminating null, so the string is built from the returned end pointer.
    const std::string standard(text.data(), std::to_chars(text.data(), text.data() + text.size(), v).ptr);
    EXPECT_EQ(eng::portable::shortestText(v), standard) << standard;
  }
  EXPECT_EQ(eng::portable::shortestText(std::nan("")), "nan");
}

}  // namespace
