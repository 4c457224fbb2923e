// Label formats of the scales and the post-formatting of their number texts.
#include <gtest/gtest.h>

#include "lxchart/components/scalelabeltext.h"

namespace {

TEST(ScaleLabelText, FormatsOfOneDoubleAreAcceptedEverythingElseRefused) {
  struct Case {
    const char* format;
    BOOL accepted;
  };
  const Case cases[] = {
      {"%g", TRUE},          {" %g ", TRUE},       {" %.0f%% ", TRUE},  {"%5.2f", TRUE},
      {"%-+ #010.3e", TRUE}, {"%lf", TRUE},        {"%% %G units", TRUE}, {"%.f", TRUE},
      {"%99.99A", TRUE},     {"", FALSE},          {"plain", FALSE},    {"%s", FALSE},
      {"%n", FALSE},         {"%g%n", FALSE},      {"%d", FALSE},       {"%g %g", FALSE},
      {"%*g", FALSE},        {"%.*f", FALSE},      {"%100f", FALSE},    {"%.100f", FALSE},
      {"%Lf", FALSE},        {"%hg", FALSE},       {"%", FALSE},        {"%g%", FALSE},
      {"%%", FALSE},         {"%1$g", FALSE},      {"%'g", FALSE},
  };
  for (const Case& c : cases) EXPECT_EQ(QVGIsLabelFormat(c.format), c.accepted) << '"' << c.format << '"';
  EXPECT_FALSE(QVGIsLabelFormat(nullptr));
}

TEST(ScaleLabelText, UnfitFormatsFallBackToPlainG) {
  EXPECT_EQ(QVGFormatLabelValue("%s", 1.5), "1.5");
  EXPECT_EQ(QVGFormatLabelValue("%n%g", 1.5), "1.5");
  EXPECT_EQ(QVGFormatLabelValue("%g and %g", 2.0), "2");
  EXPECT_EQ(QVGFormatLabelValue("%999999f", 2.0), "2");
  EXPECT_EQ(QVGFormatLabelValue(nullptr, 3.0), "3");
  // Accepted formats keep their text, and the platform's three-digit exponents.
  EXPECT_EQ(QVGFormatLabelValue(" %g ", 1e6), " 1e+006 ");
  EXPECT_EQ(QVGFormatLabelValue(" %.0f%% ", 25.0), " 25% ");
}

TEST(ScaleLabelText, ExponentsLoseThePlusSignAndTheirLeadingZeros) {
  struct Case {
    const char* text;
    const char* shortened;
  };
  const Case cases[] = {
      {" 1e+006 ", " 1e6 "}, {"2.5e-007", "2.5e-7"}, {"1e+010", "1e10"},   {"1.5E+010", "1.5E10"},
      {"1e-005", "1e-5"},    {"-3E-012", "-3E-12"},  {"1e+000", "1e0"},    {"1e+100", "1e+100"},
      {"1e-300", "1e-300"},  {"42", "42"},           {"", ""},
  };
  for (const Case& c : cases) {
    CString text = c.text;
    QVGPostFormatLabel(text, FALSE);
    EXPECT_EQ(text, c.shortened) << c.text;
  }
}

TEST(ScaleLabelText, ThousandsAreGroupedInTheIntegerDigitsOnly) {
  struct Case {
    const char* text;
    const char* grouped;
  };
  const Case cases[] = {
      {" 123456 ", "123,456"},
      {"1234567", "1,234,567"},
      {"-1234567.891", "-1,234,567.891"},
      {" 999 ", "999"},
      {"1000", "1,000"},
      {" 12345% ", "12,345%"},
      {"0.123456", "0.123456"},
      {" units ", "units"},
      // An exponent text is shortened, never grouped.
      {" 1e+006 ", " 1e6 "},
  };
  for (const Case& c : cases) {
    CString text = c.text;
    QVGPostFormatLabel(text, TRUE);
    EXPECT_EQ(text, c.grouped) << c.text;
  }
  CString untouched = " 123456 ";
  QVGPostFormatLabel(untouched, FALSE);
  EXPECT_EQ(untouched, " 123456 ");
}

TEST(ScaleLabelText, FormattedValuesOverTinyAndHugeSpans) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1e-05, " 1e-5 "}, {3.0000000000000004e-7, " 3e-7 "}, {1e11, " 1e11 "},
      {-2.5e20, " -2.5e20 "}, {0.5, " 0.5 "}, {123456789.0, " 1.23457e8 "},
  };
  for (const Case& c : cases) {
    CString text = QVGFormatLabelValue(" %g ", c.value);
    QVGPostFormatLabel(text, FALSE);
    EXPECT_EQ(text, c.text) << c.value;
  }
}

}  // namespace
