#include <gtest/gtest.h>

#include "platform/core/cstring.h"

TEST(CStringTest, OutOfRangeArgumentsAreClamped) {
  CString s("abcdef");
  EXPECT_STREQ(s.Mid(2), "cdef");
  EXPECT_STREQ(s.Mid(2, 2), "cd");
  EXPECT_STREQ(s.Mid(-3, 2), "ab");
  EXPECT_STREQ(s.Mid(4, 100), "ef");
  EXPECT_STREQ(s.Mid(10), "");
  EXPECT_STREQ(s.Left(-1), "");
  EXPECT_STREQ(s.Left(10), "abcdef");
  EXPECT_STREQ(s.Right(2), "ef");
  EXPECT_STREQ(s.Right(10), "abcdef");
}

TEST(CStringTest, FindTrimCase) {
  CString s("  Hello, World  ");
  EXPECT_EQ(s.Find('o'), 6);
  EXPECT_EQ(s.Find('o', 7), 10);
  EXPECT_EQ(s.Find("World"), 9);
  EXPECT_EQ(s.Find("world"), -1);
  EXPECT_EQ(s.Find('o', 100), -1);
  EXPECT_EQ(s.ReverseFind('o'), 10);
  s.TrimLeft();
  EXPECT_STREQ(s, "Hello, World  ");
  s.TrimRight();
  s.MakeUpper();
  EXPECT_STREQ(s, "HELLO, WORLD");
  EXPECT_EQ(s.CompareNoCase("hello, world"), 0);
  EXPECT_LT(CString("a").Compare("b"), 0);
  EXPECT_EQ(_mbsicmp((const unsigned char*)"LXchart.DLL", (const unsigned char*)"lxchart.dll"), 0);
}

TEST(CStringTest, BufferAndConcatenation) {
  CString s;
  char* p = s.GetBuffer(10);
  strcpy(p, "abc");
  s.ReleaseBuffer();
  EXPECT_EQ(s.GetLength(), 3);
  p = s.GetBuffer(0);
  p[1] = 0;
  s.ReleaseBuffer();
  EXPECT_STREQ(s, "a");
  s.GetBufferSetLength(4);
  s.ReleaseBuffer(2);
  EXPECT_EQ(s.GetLength(), 2);
  CString t = "x" + CString("y") + 'z' + "!";
  EXPECT_STREQ(t, "xyz!");
  EXPECT_TRUE(t == "xyz!");
  EXPECT_TRUE(CString("a") < CString("b"));
}
