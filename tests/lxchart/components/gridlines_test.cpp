// Grid lines through a scale's recorded positions, on a recording device
// context: the lines drawn per axis type and direction, their pens, and the
// archive layout with its version.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "lxchart/components/qvggridlines.h"
#include "lxchart/model/archive_bytes.h"
#include "platform/core/exceptions.h"
#include "platform/gdi/recordingdc.h"

namespace {

const COLORREF kMajor = RGB(200, 0, 0);
const COLORREF kMinor = RGB(0, 0, 200);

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

// A drawn polyline: its MoveTo point and every LineTo after it.
struct Line {
  std::vector<POINT> points;
  COLORREF color;
  int width;
  UINT style;
};

std::vector<Line> Lines(const CRecordingDC& dc) {
  std::vector<Line> lines;
  for (const LxRecordedCall& c : dc.GetCalls()) {
    if (c.name == "MoveTo") lines.push_back({{{c.logical[0], c.logical[1]}}, 0, 0, 0});
    if (c.name == "LineTo" && !lines.empty()) {
      lines.back().points.push_back({c.logical[0], c.logical[1]});
      lines.back().color = c.penColor;
      lines.back().width = c.penWidth;
      lines.back().style = c.penStyle;
    }
  }
  return lines;
}

std::vector<int> Starts(const std::vector<Line>& lines, COLORREF color, BOOL x) {
  std::vector<int> v;
  for (const Line& l : lines)
    if (l.color == color) v.push_back(x ? l.points[0].x : l.points[0].y);
  std::sort(v.begin(), v.end());
  return v;
}

void Configure(QVGGridLines& grid, CPtrList* positions, int axisType, BOOL vertical, int minorCount) {
  grid.SetTickList(positions);
  grid.SetGridRect(60, 20, 230, 300);
  grid.SetVertical(vertical);
  grid.SetMajorColor(kMajor);
  grid.SetMinorColor(kMinor);
  grid.SetMinorCount(minorCount);
  grid.GetStyle()->Style = (DWORD)axisType << 24;
  grid.DrawPass = 1;
}

TEST(GridLines, VerticalLinesWithMinorsInsideTheGrid) {
  PointList positions({{100, 300}, {150, 300}, {200, 300}});
  QVGGridLines grid;
  Configure(grid, positions.get(), 0x02, TRUE, 1);
  CRecordingDC dc;
  grid.Draw(&dc, nullptr);
  std::vector<Line> lines = Lines(dc);
  EXPECT_EQ(Starts(lines, kMajor, TRUE), (std::vector<int>{100, 150, 200}));
  // Leading 75 lies right of 60, trailing 225 left of 230.
  EXPECT_EQ(Starts(lines, kMinor, TRUE), (std::vector<int>{75, 125, 175, 225}));
  for (const Line& l : lines) {
    ASSERT_EQ(l.points.size(), 2u);
    EXPECT_EQ(l.points[1].x, l.points[0].x);
    EXPECT_EQ(l.points[0].y, 300);
    EXPECT_EQ(l.points[1].y, 20);
  }
  // The background mode is put back.
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

TEST(GridLines, HorizontalLinesFromAnUpwardAxis) {
  PointList positions({{60, 250}, {60, 200}, {60, 150}});
  QVGGridLines grid;
  Configure(grid, positions.get(), 0x02, FALSE, 1);
  CRecordingDC dc;
  grid.Draw(&dc, nullptr);
  std::vector<Line> lines = Lines(dc);
  EXPECT_EQ(Starts(lines, kMajor, FALSE), (std::vector<int>{150, 200, 250}));
  EXPECT_EQ(Starts(lines, kMinor, FALSE), (std::vector<int>{125, 175, 225, 275}));
  for (const Line& l : lines) {
    EXPECT_EQ(l.points[0].x, 60);
    EXPECT_EQ(l.points[1].x, 230);
  }
  for (const LxRecordedCall* c : dc.Calls("LineTo")) EXPECT_EQ(c->bkMode, TRANSPARENT);
}

TEST(GridLines, ShapesByAxisType) {
  struct Case {
    int axis;
    BOOL vertical;
    POINT at;
    std::vector<POINT> line;  // empty: nothing drawn
  };
  const Case cases[] = {
      {0x00, TRUE, {100, 300}, {}},
      {0x04, TRUE, {100, 300}, {}},
      {0x09, FALSE, {60, 200}, {}},
      {0x0E, FALSE, {60, 200}, {}},
      {0x0A, TRUE, {100, 100}, {{100, 100}, {100, 380}}},          // plain, from elsewhere: down by H
      {0x0A, FALSE, {230, 200}, {{230, 200}, {60, 200}}},          // plain, from the right: back by W
      {0x0B, TRUE, {100, 300}, {{100, 300}, {110, 290}, {110, 20}}},  // floor then back wall
      {0x0B, TRUE, {100, 50}, {{100, 50}, {100, 320}, {90, 330}}},
      {0x0B, FALSE, {60, 200}, {{60, 200}, {70, 190}, {230, 190}}},
      {0x0B, FALSE, {230, 200}, {{230, 200}, {70, 200}, {60, 210}}},
      {0x0D, FALSE, {230, 200}, {{230, 200}, {60, 200}, {60, 210}}},  // value scale on the right
  };
  for (const Case& c : cases) {
    PointList positions({c.at});
    QVGGridLines grid;
    Configure(grid, positions.get(), c.axis, c.vertical, 0);
    CRecordingDC dc;
    grid.Draw(&dc, nullptr);
    std::vector<Line> lines = Lines(dc);
    if (c.line.empty()) {
      EXPECT_TRUE(lines.empty()) << std::hex << c.axis;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << std::hex << c.axis;
    ASSERT_EQ(lines[0].points.size(), c.line.size()) << std::hex << c.axis;
    for (size_t i = 0; i < c.line.size(); ++i) {
      EXPECT_EQ(lines[0].points[i].x, c.line[i].x) << std::hex << c.axis << " point " << i;
      EXPECT_EQ(lines[0].points[i].y, c.line[i].y) << std::hex << c.axis << " point " << i;
    }
  }
}

TEST(GridLines, AutomaticAxisTypeFollowsTheGraphTypeWithoutChangingTheStyle) {
  struct Case {
    int graph;
    int axis;
  };
  const Case cases[] = {{0x01, 0x02}, {0x02, 0x0A}, {0x04, 0x09}, {0x09, 0x06}, {0x0F, 0x0B},
                        {0x12, 0x0E}, {0x32, 0x02}, {0x00, 0x00}, {0x33, 0x00}};
  for (const Case& c : cases) {
    QVGGridLines grid;
    grid.GetStyle()->Style = (0x01u << 24) | ((DWORD)c.graph << 16);
    EXPECT_EQ(grid.GetGridAxisType(), c.axis) << std::hex << c.graph;
  }

  PointList positions({{100, 300}});
  QVGGridLines grid;
  Configure(grid, positions.get(), 0x01, TRUE, 0);
  grid.GetStyle()->Style |= 0x10u << 16;  // EX_HBAR: pseudo-3-D classic
  grid.GetStyle()->Modified = 0;
  const DWORD before = grid.GetStyle()->Style;
  CRecordingDC dc;
  grid.Draw(&dc, nullptr);
  EXPECT_EQ(Lines(dc).at(0).points.size(), 3u);
  EXPECT_EQ(grid.GetStyle()->Style, before);
  EXPECT_EQ(grid.GetStyle()->Modified, 0);
}

TEST(GridLines, PensFromLogPensDashArraysAndTheChartCache) {
  PointList positions({{100, 300}, {150, 300}});
  DWORD dashes[] = {4, 2};
  QVGGridLines grid;
  Configure(grid, positions.get(), 0x02, TRUE, 1);
  // A user-dashed major line three pixels wide needs a geometric pen.
  grid.SetMajorStyle(PS_USERSTYLE);
  grid.SetMajorWidth(3);
  grid.SetMajorStyleArray(dashes);
  grid.SetMajorStyleCount(2);
  LOGPEN minorPen{PS_DOT, {1, 0}, RGB(0, 128, 0)};
  grid.SetMinorLogPen(&minorPen);
  CRecordingDC dc;
  grid.Draw(&dc, nullptr);
  std::vector<Line> lines = Lines(dc);
  int majors = 0, minors = 0;
  for (const Line& l : lines) {
    if (l.width == 3) {
      ++majors;
      EXPECT_EQ(l.style & PS_STYLE_MASK, (UINT)PS_USERSTYLE);
      EXPECT_EQ(l.style & PS_TYPE_MASK, (UINT)PS_GEOMETRIC);
      EXPECT_EQ(l.color, kMajor);
    } else {
      ++minors;
      EXPECT_EQ(l.color, RGB(0, 128, 0));
      EXPECT_EQ(l.style & PS_STYLE_MASK, (UINT)PS_DOT);
    }
  }
  EXPECT_EQ(majors, 2);
  EXPECT_EQ(minors, 3);

  // Style 7 without a dash array falls back to the cached pen of that style.
  QVGraph chart;
  QVGGridLines plain;
  plain.SetParent(&chart);
  Configure(plain, positions.get(), 0x02, TRUE, 0);
  plain.SetMajorStyle(PS_USERSTYLE);
  CRecordingDC dc2;
  plain.Draw(&dc2, nullptr);
  EXPECT_EQ(Lines(dc2).size(), 2u);
}

TEST(GridLines, NothingWithoutPositionsOrDrawPass) {
  QVGGridLines grid;
  PointList none({});
  Configure(grid, none.get(), 0x02, TRUE, 1);
  CRecordingDC dc;
  grid.Draw(&dc, nullptr);
  grid.SetTickList(nullptr);
  grid.Draw(&dc, nullptr);
  PointList positions({{100, 300}});
  grid.SetTickList(positions.get());
  grid.DrawPass = 0;
  grid.Draw(&dc, nullptr);
  EXPECT_EQ(dc.Count("LineTo"), 0);
  EXPECT_EQ(dc.Count("MoveTo"), 0);
}

TEST(GridLines, ArchiveOrderAndVersion) {
  QVGGridLines grid;
  EXPECT_EQ(grid.GetType(), QVG_GRIDLINES);
  grid.MajorGridStyle = 1;
  grid.MinorGridStyle = 2;
  grid.MajorGridWidth = 3;
  grid.MinorGridWidth = 4;
  grid.RGBMajorGridColor = 0x0A0B0C;
  grid.RGBMinorGridColor = 0x0D0E0F;
  grid.Vertical = TRUE;
  grid.MinorGridRatio = 5;
  std::vector<BYTE> bytes = StoreBytes(grid);
  QVGraphComponent plain;
  ASSERT_EQ(bytes.size(), StoreBytes(plain).size() + 32);
  LONG tail[8];
  std::memcpy(tail, bytes.data() + bytes.size() - sizeof tail, sizeof tail);
  EXPECT_EQ(tail[0], 1);
  EXPECT_EQ(tail[2], 3);
  EXPECT_EQ((DWORD)tail[4], 0x0A0B0Cu);
  EXPECT_EQ(tail[6], 1);
  EXPECT_EQ(tail[7], 5);

  QVGGridLines loaded;
  LoadBytes(loaded, bytes);
  EXPECT_EQ(loaded.MajorGridStyle, 1);
  EXPECT_EQ(loaded.MinorGridStyle, 2);
  EXPECT_EQ(loaded.MajorGridWidth, 3);
  EXPECT_EQ(loaded.MinorGridWidth, 4);
  EXPECT_EQ(loaded.RGBMajorGridColor, 0x0A0B0Cu);
  EXPECT_EQ(loaded.RGBMinorGridColor, 0x0D0E0Fu);
  EXPECT_TRUE(loaded.Vertical);
  EXPECT_EQ(loaded.MinorGridRatio, 5);

  // A version 1 archive has no minor ratio: the current value stays.
  class VersionOne : public QVGGridLines {
  public:
    CScale* GetVersionStamp(CScale* out) override {
      QVGGridLines::GetVersionStamp(out);
      out->Min = 1;
      return out;
    }
  } old;
  old.MinorGridRatio = 9;
  // Written before the minor ratio and the component's steps were archived.
  std::vector<BYTE> oldBytes = StoreBytes(old);
  oldBytes.resize(oldBytes.size() - 4);
  oldBytes.erase(oldBytes.end() - 28 - 8, oldBytes.end() - 28);
  QVGGridLines fromOld;
  fromOld.MinorGridRatio = 3;
  LoadBytes(fromOld, oldBytes);
  EXPECT_EQ(fromOld.MinorGridRatio, 3);
  EXPECT_EQ(fromOld.RGBMajorGridColor, 0x808000u);

  bytes.resize(bytes.size() - 6);
  QVGGridLines damaged;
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
