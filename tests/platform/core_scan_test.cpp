#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/core/scan.h"

// Each case is one where glibc's sscanf answers differently.
TEST(Scan, DecimalNumbersOnly) {
  struct Case {
    const char* text;
    int result;
    double value;
    int consumed;
  } cases[] = {
      {"nan", 0, -1, 0},
      {"inf", 0, -1, 0},
      {"-infinity", 0, -1, 0},
      {"0x1A", 1, 0, 1},         // glibc: 26 (hex float)
      {"100ergs", 1, 100, 3},    // read up to the 'e'
      {"1.5e+x", 1, 1.5, 3},     // the exponent has no digits
      {"-2.5E-3 ", 1, -2.5e-3, 7},
      {"+.5", 1, 0.5, 3},
      {"1.", 1, 1, 2},
      {".", 0, -1, 0},
      {"1.30104e-016", 1, 1.30104e-16, 12},
  };
  for (const Case& c : cases) {
    double value = -1;
    int consumed = 0;
    int result = LxScan(c.text, "%lg%n", &value, &consumed);
    EXPECT_EQ(result, c.result) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    if (result == 1) {
      EXPECT_EQ(consumed, c.consumed) << c.text;
    }
  }
  float f = 0;
  EXPECT_EQ(LxScan(" 3.25", "%f", &f), 1);
  EXPECT_EQ(f, 3.25f);
  // The C library's own answers, so that these cases stay ones that differ.
  double value = -1;
  EXPECT_EQ(sscanf("0x1A", "%lg", &value), 1);
  EXPECT_EQ(value, 26.0);
  EXPECT_EQ(sscanf("inf", "%lg", &value), 1);
}

TEST(Scan, ScanSets) {
  struct Case {
    const char* format;
    const char* text;
    const char* field;
  } cases[] = {
      {"%[-a]", "-a-b", "-a-"},
      {"%[a-]", "a--b", "a--"},
      {"%[a-c]", "abcd", "abc"},
      {"%[c-a]", "cbad", "cba"},     // a range in either order
      {"%[]a]", "]a]b", "]a]"},
      {"%[^]x]", "ab]x", "ab"},
      {"%[^,]", "one, two", "one"},
      {"%3[a-z]", "abcdef", "abc"},
      {"%[0-9.-]", "-1.5e3", "-1.5"},
  };
  for (const Case& c : cases) {
    char field[32] = "unset";
    EXPECT_EQ(LxScan(c.text, c.format, field), 1) << c.format;
    EXPECT_STREQ(field, c.field) << c.format;
  }
  char field[8] = "unset";
  EXPECT_EQ(LxScan("xyz", "%[a-c]", field), 0);
  EXPECT_STREQ(field, "unset");
}

TEST(Scan, FieldWidthsPastTheIntRangeReadAsUnlimited) {
  int a = 0;
  char text[8] = {};
  EXPECT_EQ(LxScan("12345", "%99999999999999999999d", &a), 1);
  EXPECT_EQ(a, 12345);
  EXPECT_EQ(LxScan("abc", "%99999999999999999999c", text), 1);
  EXPECT_STREQ(text, "abc");
}

TEST(Scan, IntegersStringsCharsAndCounts) {
  int a = 0, b = 0, n = -1;
  EXPECT_EQ(LxScan("  12 -7 rest", "%d %d %n", &a, &b, &n), 2);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -7);
  EXPECT_EQ(n, 8);

  unsigned x = 0;
  EXPECT_EQ(LxScan("0x1f", "%x", &x), 1);
  EXPECT_EQ(x, 0x1Fu);
  EXPECT_EQ(LxScan("ff", "%2x", &x), 1);
  EXPECT_EQ(x, 0xFFu);
  int i = 0;
  EXPECT_EQ(LxScan("010", "%i", &i), 1);
  EXPECT_EQ(i, 8);
  EXPECT_EQ(LxScan("12345", "%3d%d", &a, &b), 2);
  EXPECT_EQ(a, 123);
  EXPECT_EQ(b, 45);
  short s = 0;
  EXPECT_EQ(LxScan("-3", "%hd", &s), 1);
  EXPECT_EQ(s, -3);

  char word[16], c[3] = {};
  EXPECT_EQ(LxScan("label  x", "%s%n", word, &n), 1);
  EXPECT_STREQ(word, "label");
  EXPECT_EQ(n, 5);
  EXPECT_EQ(LxScan(" ab", "%2c", c), 1);
  EXPECT_STREQ(c, " a");
  EXPECT_EQ(LxScan("abcdef", "%3s", word), 1);
  EXPECT_STREQ(word, "abc");

  EXPECT_EQ(LxScan("5 9", "%*d %d", &a), 1);
  EXPECT_EQ(a, 9);
  EXPECT_EQ(LxScan("50%", "%d%%", &a), 1);
  EXPECT_EQ(LxScan("a=4", "a=%d", &a), 1);
  EXPECT_EQ(a, 4);
}

TEST(Scan, FailuresAndEndOfText) {
  int a = 0;
  EXPECT_EQ(LxScan("", "%d", &a), EOF);
  EXPECT_EQ(LxScan("   ", "%d", &a), EOF);
  EXPECT_EQ(LxScan("x", "%d", &a), 0);
  EXPECT_EQ(LxScan("-", "%d", &a), 0);
  EXPECT_EQ(LxScan("b=1", "a=%d", &a), 0);
  int b = 0;
  EXPECT_EQ(LxScan("1", "%d %d", &a, &b), 1);
  int n = -1;
  EXPECT_EQ(LxScan("", "%n", &n), 0);
  EXPECT_EQ(n, 0);
}
