#include <gtest/gtest.h>

#include "platform/core/cstring.h"

TEST(CStringFormat, DoublesAsTheOriginalRunTimeWroteThem) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  } cases[] = {
      {"%g", 1e6, "1e+006"},
      {"%g", 2.5e-7, "2.5e-007"},
      {"%g", 0.1, "0.1"},
      {"%g", 123456, "123456"},
      {"%g", 1e100, "1e+100"},
      {"%G", 1e-10, "1E-010"},
      {"%.2f", 3.14159, "3.14"},
      {"%.2f", -0.005, "-0.01"},
      {"%e", 0.0, "0.000000e+000"},
      {"[%10.2e]", 12345.0, "[ 1.23e+004]"},
      {"[%-10.1e]", -1.0, "[-1.0e+000 ]"},
      {"[%012.3e]", 1.5, "[001.500e+000]"},
      {"%.3g", 0.0001234, "0.000123"},
      {"%.3g", 0.00001234, "1.23e-005"},
  };
  for (const Case& c : cases) {
    CString s;
    s.Format(c.format, c.value);
    EXPECT_STREQ(s, c.text) << c.format << " " << c.value;
  }
  CString mixed;
  mixed.Format("%s=%d %g%%", "x", 3, 1e7);
  EXPECT_STREQ(mixed, "x=3 1e+007%");
}

TEST(MulDivTest, RoundsHalfAwayFromZero) {
  struct Case {
    int number, numerator, denominator, result;
  } cases[] = {
      {5, 1, 2, 3},      {-5, 1, 2, -3},   {5, -1, 2, -3},  {-5, -1, -2, -3},
      {7, 1, 3, 2},      {8, 1, 3, 3},     {-8, 1, 3, -3},  {1, 1, 0, -1},
      {0x40000000, 4, 2, -1},  // does not fit
      {0x40000000, 4, 4, 0x40000000},  // the product needs 64 bits
      {96, 72, 96, 72},  {10, 96, 72, 13},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
        << c.number << " * " << c.numerator << " / " << c.denominator;
}
