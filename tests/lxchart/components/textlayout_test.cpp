// The line walk that titles break and measure text with, on a fixed-pitch
// measure (every byte 10 units wide) so that the expected lines are plain.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lxchart/components/textlayout.h"

namespace {

struct Walked {
  int count;
  std::vector<QVGTextLine> lines;
};

Walked Walk(const char* text, bool wrap, int limit, int max = 1000) {
  Walked w{0, {}};
  w.count = QVGWalkTextLines(
      text, (int)std::strlen(text), wrap, limit, [](int s, int e) { return (e - s) * 10; },
      [&](const QVGTextLine& line) {
        w.lines.push_back(line);
        return (int)w.lines.size() < max;
      });
  return w;
}

std::vector<std::string> Texts(const char* text, const Walked& w) {
  std::vector<std::string> out;
  for (const QVGTextLine& l : w.lines) out.emplace_back(text + l.start, l.length);
  return out;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, LineBreaksEndLinesAndAClosingBreakAddsAnEmptyLine) {
  struct Case {
    const char* text;
    Lines lines;
  } cases[] = {
      {"A\r\nB", {"A", "B"}},
      {"A\nB", {"A", "B"}},
      {"A\rB", {"A", "B"}},
      {"A\r\n", {"A", ""}},
      {"A\r\r", {"A", "", ""}},
      {"\nB", {"", "B"}},
      {" ", {" "}},
      {"tab\there", {"tab\there"}},
  };
  for (const Case& c : cases) {
    const Walked w = Walk(c.text, false, 0);
    EXPECT_EQ(Texts(c.text, w), c.lines) << c.text;
    EXPECT_EQ(w.count, (int)c.lines.size()) << c.text;
  }
}

TEST(TextLayout, EmptyTextHasNoLines) {
  EXPECT_EQ(Walk("", true, 100).count, 0);
  EXPECT_EQ(QVGWalkTextLines(nullptr, 5, true, 10, [](int, int) { return 0; },
                             [](const QVGTextLine&) { return true; }),
            0);
}

TEST(TextLayout, WrapEndsALineBeforeTheOverflowingWord) {
  // "aa bb cc": "aa bb" measures 50, "aa bb cc" 80.
  const char* text = "aa bb cc";
  const Walked w = Walk(text, true, 60);
  EXPECT_EQ(Texts(text, w), (Lines{"aa bb ", "cc"}));
  // The first line counts up to the start of the overflowing word, its
  // blanks included; the last line without trailing blanks.
  EXPECT_EQ(w.lines[0].width, 60);
  EXPECT_EQ(w.lines[1].width, 20);
}

TEST(TextLayout, AWordWiderThanTheLimitStaysWholeAndTheNextLineStartsAtItsFirstCharacter) {
  const char* text = "abcdefgh   next";
  const Walked w = Walk(text, true, 30);
  EXPECT_EQ(Texts(text, w), (Lines{"abcdefgh   ", "next"}));
  EXPECT_EQ(w.lines[0].width, 80);
  EXPECT_EQ(w.lines[1].width, 40);
  // A break straight after the over-wide word is taken with it.
  const char* broken = "abcdefgh\r\nnext";
  EXPECT_EQ(Texts(broken, Walk(broken, true, 30)), (Lines{"abcdefgh", "next"}));
}

TEST(TextLayout, WithoutWrapOnlyBreaksEndLines) {
  const char* text = "a very long line that never wraps\nshort";
  const Walked w = Walk(text, false, 10);
  EXPECT_EQ(Texts(text, w), (Lines{"a very long line that never wraps", "short"}));
  EXPECT_EQ(w.lines[0].width, 330);
}

TEST(TextLayout, LeadingBlanksStayWithTheFirstWordAndWidthsExcludeTrailingBlanks) {
  const char* text = "  ab  \ncd";
  const Walked w = Walk(text, false, 0);
  EXPECT_EQ(Texts(text, w), (Lines{"  ab  ", "cd"}));
  EXPECT_EQ(w.lines[0].width, 40);
}

TEST(TextLayout, TheWalkStopsWhenTheVisitorSaysSo) {
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "x\n";
  const Walked all = Walk(forty.c_str(), false, 0);
  EXPECT_EQ(all.count, 41);  // 40 lines and the empty one after the last break
  const Walked first = Walk(forty.c_str(), false, 0, 32);
  EXPECT_EQ((int)first.lines.size(), 32);
}

TEST(TextLayout, MultiByteCharactersAreNeverSplit) {
  const char* text = "\xC3\xA9t\xC3\xA9 caf\xC3\xA9";  // UTF-8 words of 5 bytes each
  const Walked w = Walk(text, true, 60);
  EXPECT_EQ(Texts(text, w), (Lines{"\xC3\xA9t\xC3\xA9 ", "caf\xC3\xA9"}));
}

}  // namespace
