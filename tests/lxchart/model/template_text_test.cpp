// Annotation texts in template lines: escaped so that a line break in a text
// can never end the line early.
#include <gtest/gtest.h>

#include "lxchart/model/templatetext.h"

TEST(TemplateText, LineBreaksAndBackslashesRoundTrip) {
  const char* texts[] = {"plain", "two\nlines", "cr\r\nlf", "back\\slash", "\\n literally", "", "end\n"};
  for (const char* text : texts) {
    const CString escaped = QVGEscapeTemplateText(text);
    EXPECT_EQ(escaped.Find('\n'), -1) << text;
    EXPECT_EQ(escaped.Find('\r'), -1) << text;
    EXPECT_STREQ(QVGUnescapeTemplateText(escaped), text);
  }
}

TEST(TemplateText, AnInjectedCommandStaysInsideTheText) {
  EXPECT_STREQ(QVGEscapeTemplateText("x\nbackground 0 0 1 1 0 0 0 0"), "x\\nbackground 0 0 1 1 0 0 0 0");
}

TEST(TemplateText, OtherBackslashesReadAsTheyStand) {
  EXPECT_STREQ(QVGUnescapeTemplateText("C:\\temp\\x"), "C:\\temp\\x");
  EXPECT_STREQ(QVGUnescapeTemplateText("trailing\\"), "trailing\\");
}
