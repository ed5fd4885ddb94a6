/*
 * Checks the two conversions between a depth and its text: LeadingNumber reads the number a text
 * begins with, DepthText writes a double as a plain decimal, and the last test passes the text of
 * one to the other.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "entry/depth_text.h"

namespace {

using entry::DepthText;
using entry::LeadingNumber;

// An exponent counts only when a digit follows it: "2e3x" gives 2000, while "3e" and "4E+" stop at
// 3 and 4.
TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},          {"abc", 0},  {"10", 10}, {"12.5.3", 12.5}, {"10 ft", 10},  {"  7", 7},
      {"-3.25", -3.25}, {".5", 0.5}, {"5.", 5},  {"1E-7", 1e-7},   {"2e3x", 2000}, {"3e", 3},
      {"4E+", 4},       {"-", 0},    {".", 0},   {"+8", 8},        {"007", 7},     {"1,5", 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(LeadingNumber, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(LeadingNumber("1e999"), std::numeric_limits<double>::max());
  EXPECT_EQ(LeadingNumber("-1e999"), -std::numeric_limits<double>::max());
  EXPECT_EQ(LeadingNumber("1e-999"), 0.0);
  EXPECT_EQ(LeadingNumber(std::string(400, '9')), std::numeric_limits<double>::max());
  EXPECT_EQ(LeadingNumber("1.5e999"), std::numeric_limits<double>::max());
  // 1e-401 written out in full, far below the smallest double, so it reads as 0.
  EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(LeadingNumber("123e-400"), 0.0);
}

TEST(DepthText, ShortestDecimalWithoutExponent) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {10, "10"},
      {2.5, "2.5"},
      {0.1, "0.1"},
      {12.25, "12.25"},
      {1e-7, "0.0000001"},
      {123456789.125, "123456789.125"},
      {1.0 / 3, "0.333333333333333"},
      {1e20, "100000000000000000000"},
      {-4.75, "-4.75"},
      {1234567890123456789.0, "1234567890123460000"},
      {200000, "200000"},
      {100000, "100000"},
      {0.0001, "0.0001"},
      {1e-5, "0.00001"},
      {-1.5e-7, "-0.00000015"},
      {1e15, "1000000000000000"},
  };
  // Fifteen significant digits are kept and the places after them filled with zeros:
  // 1234567890123456789 becomes 123456789012346 and four zeros.
  for (const Case& c : cases) EXPECT_EQ(DepthText(c.value), c.text) << c.value;
}

TEST(DepthText, ReadsBackToTheValueShown) {
  // The text is compared with its own value, not with v, because fifteen digits may show less than
  // v holds.
  for (double v : {0.1, 2.5, 12.5, 99.99, 1e-7, 5280.0, 0.30000000000000004})
    EXPECT_DOUBLE_EQ(LeadingNumber(DepthText(v)), std::stod(DepthText(v)));
}

}  // namespace
