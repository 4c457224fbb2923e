// Tick marks drawn from a scale's recorded positions, on a recording device
// context: where the major and minor ticks stand and which way they point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "lxchart/components/qvgtickmarks.h"
#include "lxchart/model/archive_bytes.h"
#include "platform/core/exceptions.h"
#include "platform/gdi/recordingdc.h"

namespace {

const COLORREF kMajor = RGB(255, 0, 0);
const COLORREF kMinor = RGB(0, 0, 255);

class PointList {
public:
  explicit PointList(std::vector<POINT> points) : m_points(std::move(points)) {
    for (POINT& p : m_points) m_list.AddTail(&p);
  }
  CPtrList* get() { return &m_list; }

private:
  std::vector<POINT> m_points;
  CPtrList m_list;
};

struct Tick {
  POINT from, to;
  COLORREF color;
  int width;
};

// Each tick is a MoveTo followed by a LineTo.
std::vector<Tick> Ticks(const CRecordingDC& dc) {
  std::vector<Tick> ticks;
  const LxRecordedCall* move = nullptr;
  for (const LxRecordedCall& c : dc.GetCalls()) {
    if (c.name == "MoveTo") move = &c;
    if (c.name == "LineTo" && move)
      ticks.push_back({{move->logical[0], move->logical[1]}, {c.logical[0], c.logical[1]}, c.penColor, c.penWidth});
  }
  return ticks;
}

std::vector<int> Xs(const std::vector<Tick>& ticks, COLORREF color) {
  std::vector<int> xs;
  for (const Tick& t : ticks)
    if (t.color == color) xs.push_back(t.from.x);
  std::sort(xs.begin(), xs.end());
  return xs;
}

std::vector<int> Ys(const std::vector<Tick>& ticks, COLORREF color) {
  std::vector<int> ys;
  for (const Tick& t : ticks)
    if (t.color == color) ys.push_back(t.from.y);
  std::sort(ys.begin(), ys.end());
  return ys;
}

void Configure(QVGTickMarks& marks, CPtrList* points, int minorCount) {
  marks.SetTickPoints(points);
  marks.SetMajorTickColor(kMajor);
  marks.SetMinorTickColor(kMinor);
  marks.SetMajorTickWidth(2);
  marks.SetMinorTickCount(minorCount);
  marks.DrawPass = 1;
}

TEST(TickMarks, MajorAndMinorTicksAlongAHorizontalRow) {
  PointList points({{100, 50}, {150, 50}, {200, 50}});
  QVGTickMarks marks;
  Configure(marks, points.get(), 4);
  marks.SetClipRect({60, 50, 240, 50});
  CRecordingDC dc;
  marks.Draw(&dc, nullptr);

  std::vector<Tick> ticks = Ticks(dc);
  EXPECT_EQ(Xs(ticks, kMajor), (std::vector<int>{100, 150, 200}));
  // Leading 90, 80, 70 (60 is not right of the clip), trailing up to 230.
  EXPECT_EQ(Xs(ticks, kMinor), (std::vector<int>{70, 80, 90, 110, 120, 130, 140, 160, 170, 180, 190, 210, 220, 230}));
  for (const Tick& t : ticks) {
    // Below the axis: majors 5 long, minors round(5 x 0.75) = 4.
    EXPECT_EQ(t.to.x, t.from.x);
    EXPECT_EQ(t.to.y - t.from.y, t.color == kMajor ? 5 : 4);
    EXPECT_EQ(t.width, t.color == kMajor ? 2 : 1);
  }
}

TEST(TickMarks, SidesLengthsAndRowKinds) {
  // A negative length and the other side both turn the ticks over.
  for (int side : {0, 1}) {
    for (int length : {5, -5}) {
      PointList points({{100, 50}, {150, 50}});
      QVGTickMarks marks;
      Configure(marks, points.get(), 0);
      marks.SetTickSide(side);
      marks.SetTickLength(length);
      CRecordingDC dc;
      marks.Draw(&dc, nullptr);
      std::vector<Tick> ticks = Ticks(dc);
      ASSERT_EQ(ticks.size(), 2u);
      EXPECT_EQ(ticks[0].to.y - ticks[0].from.y, (side ? -1 : 1) * length) << side << " " << length;
    }
  }

  // An upward vertical row: ticks point left; the partial intervals reach
  // the clip's bottom and top.
  PointList up({{50, 300}, {50, 250}, {50, 200}});
  QVGTickMarks vertical;
  Configure(vertical, up.get(), 1);
  vertical.SetClipRect({50, 180, 50, 330});
  CRecordingDC dc;
  vertical.Draw(&dc, nullptr);
  std::vector<Tick> ticks = Ticks(dc);
  EXPECT_EQ(Ys(ticks, kMajor), (std::vector<int>{200, 250, 300}));
  EXPECT_EQ(Ys(ticks, kMinor), (std::vector<int>{225, 275, 325}));
  for (const Tick& t : ticks) EXPECT_EQ(t.to.x - t.from.x, t.color == kMajor ? -5 : -4);

  // A decreasing row has neither kind: majors and inner minors only.
  PointList back({{200, 50}, {150, 50}, {100, 50}});
  QVGTickMarks reverse;
  Configure(reverse, back.get(), 1);
  reverse.SetClipRect({0, 0, 400, 100});
  CRecordingDC dc2;
  reverse.Draw(&dc2, nullptr);
  EXPECT_EQ(Xs(Ticks(dc2), kMinor), (std::vector<int>{125, 175}));
}

TEST(TickMarks, OnePointNoMinorsAndNothingWithoutTheDrawPass) {
  PointList one({{80, 40}});
  QVGTickMarks marks;
  Configure(marks, one.get(), 3);
  CRecordingDC dc;
  marks.Draw(&dc, nullptr);
  std::vector<Tick> ticks = Ticks(dc);
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0].color, kMajor);

  CRecordingDC quiet;
  marks.DrawPass = 0;
  marks.Draw(&quiet, nullptr);
  EXPECT_EQ(quiet.Count("LineTo"), 0);

  PointList none({});
  marks.SetTickPoints(none.get());
  marks.DrawPass = 1;
  marks.Draw(&quiet, nullptr);
  marks.SetTickPoints(nullptr);
  marks.Draw(&quiet, nullptr);
  EXPECT_EQ(quiet.Count("LineTo"), 0);
}

TEST(TickMarks, AnEmptyClipIsTakenFromEachDrawingsOwnEnds) {
  QVGTickMarks marks;
  PointList first({{100, 50}, {150, 50}, {200, 50}});
  Configure(marks, first.get(), 4);
  CRecordingDC dc;
  marks.Draw(&dc, nullptr);
  EXPECT_EQ(Xs(Ticks(dc), kMinor).size(), 8u);

  // After a resize the row lies elsewhere; a clip kept from the first
  // drawing would let leading minors through.
  PointList moved({{300, 50}, {350, 50}, {400, 50}});
  marks.SetTickPoints(moved.get());
  CRecordingDC dc2;
  marks.Draw(&dc2, nullptr);
  EXPECT_EQ(Xs(Ticks(dc2), kMinor).size(), 8u);
  RECT clip;
  marks.GetClipRect(&clip);
  EXPECT_EQ(clip.left | clip.top | clip.right | clip.bottom, 0);
}

TEST(TickMarks, MinorCountsFromArchivesAreBoundedByTheInterval) {
  PointList points({{100, 50}, {110, 50}});
  QVGTickMarks marks;
  Configure(marks, points.get(), 2000000000);
  CRecordingDC dc;
  marks.Draw(&dc, nullptr);
  // At most one minor tick per pixel between the two majors.
  EXPECT_LE(Xs(Ticks(dc), kMinor).size(), 10u);
}

TEST(TickMarks, TickLinesMoveAcrossTheSegment) {
  QVGTickMarks marks;
  POINT a{0, 0}, b{100, 0};
  marks.CalcTickLine(&a, &b);
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(a.y, 5);
  EXPECT_EQ(b.x, 100);
  EXPECT_EQ(b.y, 5);
  marks.SetTickSide(1);
  marks.SetMinorTickSize(2.0);
  marks.CalcTickLine(&a, &b);
  EXPECT_EQ(a.y, -5);
  EXPECT_EQ(b.y, -5);
}

TEST(TickMarks, ArchiveKeepsEveryFieldInOrder) {
  QVGTickMarks marks;
  EXPECT_EQ(marks.GetType(), QVG_TICKMARKS);
  marks.MinorTickWidth = 2;
  marks.MajorTickWidth = 3;
  marks.RGBMinorTickColor = 0x010203;
  marks.RGBMajorTickColor = 0x040506;
  marks.TickSide = 1;
  marks.TickLength = -7;
  marks.MinorTickSize = 0.5;
  marks.MinorTickRatio = 4;
  std::vector<BYTE> bytes = StoreBytes(marks);

  QVGraphComponent plain;
  ASSERT_EQ(bytes.size(), StoreBytes(plain).size() + 36);
  // After the component's part: six ints, a double and an int.
  const BYTE* own = bytes.data() + bytes.size() - 36;
  LONG ints[6];
  std::memcpy(ints, own, sizeof ints);
  EXPECT_EQ(ints[0], 2);
  EXPECT_EQ(ints[1], 3);
  EXPECT_EQ((DWORD)ints[2], 0x010203u);
  EXPECT_EQ((DWORD)ints[3], 0x040506u);
  EXPECT_EQ(ints[4], 1);
  EXPECT_EQ(ints[5], -7);

  QVGTickMarks loaded;
  LoadBytes(loaded, bytes);
  EXPECT_EQ(loaded.MinorTickWidth, 2);
  EXPECT_EQ(loaded.MajorTickWidth, 3);
  EXPECT_EQ(loaded.RGBMinorTickColor, 0x010203u);
  EXPECT_EQ(loaded.RGBMajorTickColor, 0x040506u);
  EXPECT_EQ(loaded.TickSide, 1);
  EXPECT_EQ(loaded.TickLength, -7);
  EXPECT_DOUBLE_EQ(loaded.MinorTickSize, 0.5);
  EXPECT_EQ(loaded.MinorTickRatio, 4);

  bytes.resize(bytes.size() - 5);
  QVGTickMarks damaged;
  EXPECT_THROW(
      {
        try {
          LoadBytes(damaged, bytes);
        } catch (CArchiveException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
}

}  // namespace
