#include <gtest/gtest.h>

#include "platform/platform.h"

TEST(CStringFormat, ExponentsHaveThreeDigits) {
  CString s;
  s.Format("%g", 1e6);
  EXPECT_STREQ(s, "1e+006");
  s.Format("%g", 2.5e-7);
  EXPECT_STREQ(s, "2.5e-007");
  s.Format("%g", 0.1);
  EXPECT_STREQ(s, "0.1");
  s.Format("%.2f", 3.14159);
  EXPECT_STREQ(s, "3.14");
  s.Format("[%10.2e]", 12345.0);
  EXPECT_STREQ(s, "[ 1.23e+004]");
  s.Format("[%-10.1e]", -1.0);
  EXPECT_STREQ(s, "[-1.0e+000 ]");
}
