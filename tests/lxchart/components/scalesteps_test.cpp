// Steps, decades and cell spacing of the scales.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "lxchart/components/datesteps.h"
#include "lxchart/components/scalelabeltext.h"
#include "lxchart/components/scalesteps.h"

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> Texts(const std::vector<QVGScaleMark>& marks, const char* format, BOOL blanks = TRUE) {
  std::vector<std::string> out;
  for (const QVGScaleMark& m : marks) {
    if (!m.labelled) {
      if (blanks) out.emplace_back();
      continue;
    }
    CString text = QVGFormatLabelValue(format, m.value);
    QVGPostFormatLabel(text, FALSE);
    out.push_back(text.str());
  }
  return out;
}

TEST(DecimalSteps, AutomaticStepsFollowOneTwoFive) {
  struct Case {
    double min, max, resolution;
    int height, length;
    BOOL percent;
    double step;
  };
  const Case cases[] = {
      {0, 100, 0, 16, 300, FALSE, 10},        // G = 6.4
      {0, 1, 0, 16, 300, FALSE, 0.1},         // G = 0.064
      {-50, 50, 0, 16, 300, FALSE, 10},       // across zero
      {0, 1e12, 0, 16, 300, FALSE, 1e11},     // G = 6.4e10
      {0, 1e-6, 0, 16, 300, FALSE, 1e-7},     // G = 6.4e-8
      {0, 100, 0, 73, 1200, TRUE, 14},        // G = 7.3: 8, back to 7, then 7 x 2
      {0, 100, 0, 16, 1000, TRUE, 2},         // G = 1.92
      {0, 100, 5, 16, 300, TRUE, 5},          // a percent step stays as given
      {0, 100, 0.5, 16, 300, FALSE, 5},       // grown by tens past G / 5
      {0, 100, 500, 16, 300, FALSE, 50},      // shrunk by tens below the range
      {0, 1, 0, 400, 100, FALSE, 1},          // f <= G: the two ends only
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(QVGDecimalStep(c.min, c.max, c.resolution, c.height, c.length, c.percent), c.step)
        << c.min << ".." << c.max << " res " << c.resolution;
}

TEST(DecimalSteps, OddResolutionsAndHeightsStillGiveAUsableStep) {
  // A negative or non-finite resolution is taken as automatic.
  EXPECT_DOUBLE_EQ(QVGDecimalStep(0, 100, -5, 16, 300, TRUE), QVGDecimalStep(0, 100, 0, 16, 300, TRUE));
  EXPECT_DOUBLE_EQ(QVGDecimalStep(0, 100, -5, 16, 300, FALSE), 10);
  EXPECT_DOUBLE_EQ(QVGDecimalStep(0, 100, kNaN, 16, 300, FALSE), 10);
  EXPECT_DOUBLE_EQ(QVGDecimalStep(0, 100, kInf, 16, 300, FALSE), 10);
  // A tiny percent step is grown in one stride, not in countless additions.
  double step = QVGDecimalStep(0, 1e9, 1e-300, 16, 300, TRUE);
  EXPECT_GT(step, 1e6);
  // A zero text height asks for at most one label per pixel.
  std::vector<QVGScaleMark> marks = QVGDecimalMarks(0, 100, QVGDecimalStep(0, 100, 0, 0, 300, FALSE), TRUE);
  EXPECT_LE(marks.size(), 301u);
  EXPECT_GE(marks.size(), 2u);
}

TEST(DecimalMarks, LabelsRunFromTheStartValueAndZeroReadsZero) {
  std::vector<QVGScaleMark> up = QVGDecimalMarks(0, 100, 10, TRUE);
  EXPECT_EQ(Texts(up, " %g "), (std::vector<std::string>{" 0 ", " 10 ", " 20 ", " 30 ", " 40 ", " 50 ", " 60 ",
                                                         " 70 ", " 80 ", " 90 ", " 100 "}));
  EXPECT_DOUBLE_EQ(up.back().offset, 100);

  std::vector<QVGScaleMark> down = QVGDecimalMarks(0, 100, 25, FALSE);
  EXPECT_EQ(Texts(down, "%g"), (std::vector<std::string>{"100", "75", "50", "25", "0"}));
  EXPECT_DOUBLE_EQ(down[1].offset, 25);

  // Accumulated steps across zero leave a residue that must read 0.
  std::vector<QVGScaleMark> cross = QVGDecimalMarks(-0.3, 0.3, 0.1, TRUE);
  EXPECT_EQ(Texts(cross, "%g"), (std::vector<std::string>{"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}));

  // The start value is not aligned to the step.
  EXPECT_EQ(Texts(QVGDecimalMarks(3, 30, 10, TRUE), "%g"), (std::vector<std::string>{"3", "13", "23"}));
  EXPECT_EQ(Texts(QVGDecimalMarks(0, 1e-6, 1e-7, TRUE), "%g").at(3), "3e-7");
  EXPECT_EQ(Texts(QVGDecimalMarks(0, 1e12, 1e11, TRUE), "%g").at(1), "1e11");
}

TEST(DecimalMarks, DegenerateInputsNeverLoop) {
  EXPECT_TRUE(QVGDecimalMarks(0, 100, 0, TRUE).empty());
  EXPECT_TRUE(QVGDecimalMarks(0, 100, -1, TRUE).empty());
  EXPECT_TRUE(QVGDecimalMarks(0, 100, kNaN, TRUE).empty());
  EXPECT_TRUE(QVGDecimalMarks(0, kInf, kInf, TRUE).empty());
  EXPECT_TRUE(QVGDecimalMarks(kNaN, kNaN, 1, TRUE).empty());
  EXPECT_TRUE(QVGDecimalMarks(100, 0, 10, TRUE).empty());
  // A step too small to move the value stops the run at once.
  EXPECT_EQ(QVGDecimalMarks(1e20, 2e20, 1, TRUE).size(), 1u);
  // Ranges past the double range: f = inf, and so is the step.
  double step = QVGDecimalStep(-1e308, 1e308, 0, 16, 300, FALSE);
  EXPECT_TRUE(QVGDecimalMarks(-1e308, 1e308, step, TRUE).empty());
  double nanStep = QVGDecimalStep(kNaN, 1, 0, 16, 300, FALSE);
  EXPECT_TRUE(QVGDecimalMarks(kNaN, 1, nanStep, TRUE).empty());
}

TEST(ScaleMarks, NoScaleMakesMoreThanTheCap) {
  // A loaded range over a step that asks for hundreds of millions of labels.
  EXPECT_EQ(QVGDecimalMarks(0, 1e9, 1, TRUE).size(), (size_t)QVGMaxScaleMarks);
  EXPECT_EQ(QVGDecimalMarks(0, 1e9, 1, FALSE, FALSE).size(), (size_t)QVGMaxScaleMarks);
  EXPECT_EQ(QVGDecimalMarks(0, 1e5 - 1, 1, TRUE).size(), (size_t)QVGMaxScaleMarks);  // up to the cap: unchanged
  const std::vector<QVGScaleMark> log = QVGLogMarks(1, 1e9, INT_MAX);
  ASSERT_EQ(log.size(), (size_t)QVGMaxScaleMarks);
  EXPECT_EQ(log.back().value, 1e9);  // the maximum still ends the axis
  EXPECT_EQ(QVGDateMarks(2.0, 2900000.0, 1.0 / 86400, TRUE).size(), (size_t)QVGMaxScaleMarks);
  EXPECT_EQ(QVGDateMarks(2.0, 2900000.0, 1.0 / 86400, FALSE).size(), (size_t)QVGMaxScaleMarks);
}

TEST(LogMarks, DecadesAreLabelledTheirMultiplesLeftBlank) {
  std::vector<QVGScaleMark> marks = QVGLogMarks(1, 1000, 10);
  std::vector<std::string> expected{"1"};
  for (const char* decade : {"", "0", "00"}) {
    if (*decade) expected.push_back(std::string("1") + decade);
    for (int i = 2; i <= 9; ++i) expected.emplace_back();
  }
  expected.push_back("1000");
  EXPECT_EQ(Texts(marks, "%g"), expected);
  // The blanks still stand at their values: 2 lies log10(2) decades along.
  EXPECT_NEAR(marks[1].offset, std::log10(2.0), 1e-12);
  EXPECT_DOUBLE_EQ(marks.back().offset, 3);

  EXPECT_EQ(Texts(QVGLogMarks(1, 50, 10), "%g"),
            (std::vector<std::string>{"1", "", "", "", "", "", "", "", "", "10", "", "", "", "50"}));
  EXPECT_EQ(Texts(QVGLogMarks(0.01, 100, 10), "%g", FALSE),
            (std::vector<std::string>{"0.01", "0.1", "1", "10", "100"}));
}

TEST(LogMarks, OneDecadeLabelsEveryDivision) {
  std::vector<std::string> expected;
  for (int i = 20; i <= 39; ++i) expected.push_back(std::to_string(i / 10) + (i % 10 ? "." + std::to_string(i % 10) : ""));
  expected.push_back("4");
  EXPECT_EQ(Texts(QVGLogMarks(2, 4, 30), "%g"), expected);
}

TEST(LogMarks, RoomForLabels) {
  EXPECT_EQ(QVGLogMaxLabels(300, 16), 15);
  EXPECT_EQ(QVGLogMaxLabels(300, 0), 300);
  EXPECT_EQ(QVGLogMaxLabels(300, -4), 300);
  // Many decades with room for all: still a bounded run.
  EXPECT_LT(QVGLogMarks(1e-300, 1e300, 100000).size(), 6000u);
}

struct CategoryCase {
  int cells;
  CPoint start, end;
  BOOL node;
  int height;
  double resolution;
  std::vector<int> cellsLabelled;
  double firstX, firstY, lastX, lastY;
};

TEST(CategoryMarks, SpacingAndThinningOut) {
  const CategoryCase cases[] = {
      // Every index, 50 pixels apart, from 25 to 575.
      {12, {0, 0}, {600, 0}, FALSE, 19, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 25, 0, 575, 0},
      // 15 labels fit; c = 14 is rounded to 20.
      {200, {0, 0}, {300, 0}, FALSE, 19, 0, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180}, 1, 0, 1 + 9 * 298.0 / 199 * 20, 0},
      // One cell on the boundaries: both ends, one text.
      {1, {10, 50}, {110, 50}, TRUE, 19, 0, {0, 0}, 10, 50, 110, 50},
      // One cell in its middle.
      {1, {10, 50}, {110, 50}, FALSE, 19, 0, {0}, 60, 50, 60, 50},
      // A spacing of three cells, whatever the length.
      {12, {0, 0}, {600, 0}, FALSE, 19, 3, {0, 3, 6, 9}, 25, 0, 475, 0},
      // Too wide a spacing with nodes: the two end cells.
      {12, {0, 0}, {110, 0}, TRUE, 19, 50, {0, 11}, 0, 0, 110, 0},
      // A vertical axis upwards; the half-cell shift truncates towards zero.
      {3, {50, 400}, {50, 100}, FALSE, 19, 0, {0, 1, 2}, 50, 351, 50, 149},
      // No label height: room for one label.
      {12, {0, 0}, {600, 0}, FALSE, 0, 0, {0}, 25, 0, 25, 0},
      // Unusable resolutions count as automatic or as one label.
      {12, {0, 0}, {600, 0}, FALSE, 19, std::numeric_limits<double>::quiet_NaN(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 25, 0, 575, 0},
      {12, {0, 0}, {600, 0}, FALSE, 19, 1e300, {0}, 25, 0, 25, 0},
      // Ten cells to a label moves on to twenty.
      {100, {0, 0}, {100, 0}, TRUE, 10, 0, {0, 20, 40, 60, 80}, 0, 0, 80 * 100.0 / 99, 0},
  };
  for (const CategoryCase& c : cases) {
    std::vector<QVGCategoryMark> marks =
        QVGCategoryMarks(c.cells, c.start, c.end, c.node, c.height, c.resolution);
    std::vector<int> labelled;
    for (const QVGCategoryMark& m : marks) labelled.push_back(m.cell);
    EXPECT_EQ(labelled, c.cellsLabelled) << c.cells << " cells";
    ASSERT_FALSE(marks.empty());
    EXPECT_NEAR(marks.front().x, c.firstX, 1e-9);
    EXPECT_NEAR(marks.front().y, c.firstY, 1e-9);
    EXPECT_NEAR(marks.back().x, c.lastX, 1e-9);
    EXPECT_NEAR(marks.back().y, c.lastY, 1e-9);
  }
}

}  // namespace
