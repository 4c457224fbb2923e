// The data-drawing primitives: the polygons that lines, markers, bars and
// line ends become, the markers chosen by object type and colour index,
// print scaling, and the tags that drawing appends to the chart.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/lxchart.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

// A component that keeps the shapes the primitives hand to the fills.
class Capture : public QVGraphComponent {
public:
  struct Shape {
    std::vector<POINT> points;
    int group;
  };
  void FillPolygon(POINT* points, int count, QVGraphStyle* style, int code) override {
    filled.push_back({std::vector<POINT>(points, points + count), CurrentGroup});
    QVGraphComponent::FillPolygon(points, count, style, code);
  }
  void DrawTag(int x, int y, QVGraphData* item) override {
    tags.push_back({x, y});
    if (drawTags) QVGraphComponent::DrawTag(x, y, item);
  }
  std::vector<Shape> filled;
  std::vector<POINT> tags;
  bool drawTags = false;
};

CRect Bounds(const std::vector<POINT>& points) {
  return QVGraphComponent::GetPointsRect(const_cast<POINT*>(points.data()), (int)points.size());
}

class DataDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }

  DataDrawingTest() : dc(400, 300) {}

  void SetUp() override {
    chart.PrepareSurface(&dc, nullptr);
    component = new Capture;
    chart.AddComponent(component);
    component->SetParent(&chart);
    component->DrawPass = 1;
    component->BeginDraw(&dc, nullptr);
    style.Style = 0x100 | 0x10 | QVG_LINE_SOLID;  // automatic object, automatic interior
  }
  void TearDown() override { chart.ClearDrawContext(); }

  void SetObjectType(int type) { style.Style = (style.Style & ~0xFF00u) | ((DWORD)type << 8); }

  QVGraph chart;
  CRecordingDC dc;
  Capture* component = nullptr;
  QVGraphStyle style;
};

TEST_F(DataDrawingTest, APointDrawsOnlyTheMarkerAtTheSecondPoint) {
  SetObjectType(2);
  component->DrawDataLine(10, 10, 200, 100, &style, 2, nullptr);
  EXPECT_EQ(dc.Count("LineTo"), 0);
  ASSERT_EQ(component->filled.size(), 1u);
  const CRect box = Bounds(component->filled[0].points);
  EXPECT_EQ(box.CenterPoint(), CPoint(200, 100));
}

TEST_F(DataDrawingTest, AnAutomaticMarkerTakesItsShapeByIndexAndItsColourFromTheIndexShiftedBy3) {
  component->CurrentGroup = 11;
  SetObjectType(1);
  component->DrawWiget(50, 60, &style, nullptr);
  ASSERT_EQ(component->filled.size(), 1u);
  EXPECT_EQ(component->filled[0].points.size(), 13u);  // the CIRCLE marker
  EXPECT_EQ(component->filled[0].group, 1);
  EXPECT_EQ(component->CurrentGroup, 11);
  auto polygons = dc.Calls("Polygon");
  ASSERT_FALSE(polygons.empty());
  EXPECT_EQ(polygons.back()->brushColor, QVGraphComponent::GetIndexColor(1));
}

TEST_F(DataDrawingTest, LineEndsComeFromTheTwoHalvesOfTheObjectName) {
  style.ObjectName = "ARROWA|TAILA";
  component->DrawDataLine(10, 10, 200, 10, &style, 2, nullptr);
  // Two markers, then the arrow at the first point and the tail at the second.
  ASSERT_EQ(component->filled.size(), 4u);
  EXPECT_EQ(component->filled[2].points.size(), 7u);
  EXPECT_EQ(component->filled[3].points.size(), 15u);
  EXPECT_EQ(dc.Count("LineTo"), 1);
  style.ObjectName = "ARROWA";
  component->filled.clear();
  component->DrawDataLine(10, 10, 200, 10, &style, 2, nullptr);
  EXPECT_EQ(component->filled.size(), 2u);
}

TEST_F(DataDrawingTest, ALineWithMarkersAndEndsDrawsAutomaticMarkers) {
  SetObjectType(18);
  style.ObjectName = "ARROWA|TAILA";
  EXPECT_NO_THROW(component->DrawDataLine(10, 10, 200, 10, &style, 2, nullptr));
  ASSERT_EQ(component->filled.size(), 4u);
  EXPECT_EQ(component->filled[0].points.size(), 11u);  // STAR, the automatic marker of index 0
}

TEST_F(DataDrawingTest, AutomaticLinesTakeTheIndexPenForAnyColourIndex) {
  struct Case {
    int index;
    UINT penStyle;
  } cases[] = {{9, PS_DASH}, {40, PS_DASH}, {63, PS_DASHDOT}, {2, PS_SOLID}};
  for (const Case& c : cases) {
    dc.ClearCalls();
    component->DrawLine(0, 0, 10, 10, &style, c.index, QVG_LINE_AUTO, nullptr);
    auto lines = dc.Calls("LineTo");
    ASSERT_EQ(lines.size(), 1u) << c.index;
    EXPECT_EQ(lines[0]->penStyle & PS_STYLE_MASK, c.penStyle) << c.index;
    EXPECT_EQ(lines[0]->penColor, QVGraphComponent::GetIndexColor(c.index)) << c.index;
  }
}

TEST_F(DataDrawingTest, AnUnknownMarkerRaisesCode19) {
  SetObjectType(3);
  style.ObjectName = "NO_SUCH_MARKER_ANYWHERE";
  try {
    component->DrawWiget(10, 10, &style, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (QVGraphException* e) {
    EXPECT_EQ(e->GetErrorCode(), 19);
    e->Delete();
  }
}

TEST_F(DataDrawingTest, ABarIsTheClosedRectangleWithItsEdgesOrdered) {
  SetObjectType(5);
  component->DrawDataObject(50, 80, 10, 20, 1, 2, &style, 0, nullptr);
  ASSERT_EQ(component->filled.size(), 1u);
  const std::vector<POINT> expected = {{10, 20}, {50, 20}, {50, 80}, {10, 80}, {10, 20}};
  ASSERT_EQ(component->filled[0].points.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(component->filled[0].points[i].x, expected[i].x);
    EXPECT_EQ(component->filled[0].points[i].y, expected[i].y);
  }
}

TEST_F(DataDrawingTest, ThreeDBarsDrawTopSideAndFrontFaces) {
  component->DrawDataObject(10, 50, 40, 100, 0, 0, &style, 6 << 8, nullptr);
  ASSERT_EQ(component->filled.size(), 3u);
  EXPECT_EQ(Bounds(component->filled[0].points), CRect(10, 40, 50, 50));
  EXPECT_EQ(Bounds(component->filled[1].points), CRect(40, 40, 50, 100));
  EXPECT_EQ(Bounds(component->filled[2].points), CRect(10, 50, 40, 100));
}

TEST_F(DataDrawingTest, AHugeExplicitSizeStaysWithinTheDevice) {
  SetObjectType(3);
  style.ObjectName = "SQUARE";
  style.StyleA |= QVG_A_EXPLICIT_SIZE;
  style.MaxWidth = 1e12;
  style.MaxHeight = -1e12;
  EXPECT_NO_THROW(component->DrawWiget(10, 10, &style, nullptr));
  SetObjectType(13);
  EXPECT_NO_THROW(component->DrawSymbol(10, 10, &style, nullptr));
}

TEST_F(DataDrawingTest, PolygonBarsAreLoadedOnce) {
  const std::string path = ::testing::TempDir() + "bar_polygon.txt";
  {
    std::ofstream out(path);
    out << "3\n0 0\n10 0\n5 8\n";
  }
  SetObjectType(10);
  style.ObjectName = path.c_str();
  component->DrawDataObject(0, 0, 50, 80, 0, 0, &style, 0, nullptr);
  const INT_PTR cached = chart.GetPolygonCache()->GetCount();
  for (int i = 0; i < 3; ++i) component->DrawDataObject(0, 0, 50, 80, 0, 0, &style, 0, nullptr);
  EXPECT_EQ(chart.GetPolygonCache()->GetCount(), cached);
  ASSERT_EQ(component->filled.size(), 4u);
  EXPECT_EQ(Bounds(component->filled[3].points), CRect(0, 0, 50, 80));
}

TEST_F(DataDrawingTest, ObjectTagsSitAtTheTagPosition) {
  QVGraphData item;
  item.SetValue(7.5);
  struct Case {
    int position;
    POINT at;
  } cases[] = {{1, {10, 20}}, {4, {50, 50}}, {6, {30, 80}}, {8, {30, 50}}, {0, {10, 50}}};
  for (const Case& c : cases) {
    component->tags.clear();
    item.GetStyle()->StyleC = (item.GetStyle()->StyleC & ~QVG_TAGPOSITION_MASK) | ((DWORD)c.position << 20);
    component->DrawDataObject(10, 20, 50, 80, 0, 0, &style, 5 << 8, &item);
    ASSERT_EQ(component->tags.size(), 1u);
    EXPECT_EQ(component->tags[0].x, c.at.x) << c.position;
    EXPECT_EQ(component->tags[0].y, c.at.y) << c.position;
  }
}

class TagTest : public DataDrawingTest {
protected:
  void SetTagMode(DWORD mode) { chart.GetStyle()->StyleC = (chart.GetStyle()->StyleC & ~QVG_TAGMODE_MASK) | (mode << 28); }
  void Tag(double value) {
    item.SetValue(value);
    item.GetStyle()->StyleC = (item.GetStyle()->StyleC & ~(QVG_LABELSTYLE_MASK | QVG_TAGPOSITION_MASK)) | (2u << 4) |
                              (4u << 20);
    component->drawTags = true;
    component->DrawTag(100, 100, &item);
  }
  QVGraphData item;
};

TEST_F(TagTest, ImmediateTagsDrawTheValueRightAway) {
  SetTagMode(0);
  Tag(7.5);
  auto calls = dc.Calls("ExtTextOut");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_STREQ(calls[0]->text, "7.5");
  EXPECT_EQ(chart.GetComponentList()->GetCount(), 1);
}

TEST_F(TagTest, TemporaryTagsAreAppendedToTheChart) {
  SetTagMode(2);
  Tag(1.0);
  Tag(2.0);
  CObList* list = chart.GetComponentList();
  ASSERT_EQ(list->GetCount(), 3);
  auto* tag = dynamic_cast<QVGraphLabel*>(list->GetTail());
  ASSERT_NE(tag, nullptr);
  EXPECT_STREQ(tag->GetStyle()->ObjectName, "_KC_TEMPORARY_TAG_OBJECT_");
  EXPECT_STREQ(tag->GetText(1), "2");
  EXPECT_TRUE(tag->IsInCompound());
  EXPECT_EQ(dc.Count("ExtTextOut"), 0);
}

TEST_F(TagTest, BlockTagsGatherInOneBlockThatMovesThemApart) {
  SetTagMode(3);
  Tag(1.0);
  Tag(2.0);
  CObList* list = chart.GetComponentList();
  ASSERT_EQ(list->GetCount(), 2);
  auto* block = dynamic_cast<QVGraphLabelBlock*>(list->GetTail());
  ASSERT_NE(block, nullptr);
  EXPECT_STREQ(block->GetStyle()->ObjectName, "_KC_TAG_BLOCK_");
  EXPECT_EQ(block->GetLabelCount(), 2);
  EXPECT_EQ(block->GetOverlapMode(), QVG_OVERLAP_MOVE);
  EXPECT_TRUE(block->GetCheckOverlaps());
  EXPECT_EQ(block->GetLabel(0)->GetVectorX(), 1.0);
  EXPECT_TRUE(block->GetLabel(0)->GetUseLocalFont());
}

TEST_F(TagTest, TagsOfTheLastDrawAreNotArchived) {
  SetTagMode(2);
  Tag(1.0);
  SetTagMode(3);
  Tag(2.0);
  ASSERT_EQ(chart.GetComponentList()->GetCount(), 3);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    chart.Serialize(ar);
  }
  file.SeekToBegin();
  QVGraph loaded;
  CArchive ar(&file, CArchive::load);
  loaded.Serialize(ar);
  EXPECT_EQ(loaded.GetComponentList()->GetCount(), 1);
}

TEST_F(TagTest, NoTagOutsideADrawOrForOtherKinds) {
  component->EndDraw();
  Tag(3.0);
  EXPECT_EQ(dc.Count("ExtTextOut"), 0);
  component->BeginDraw(&dc, nullptr);
  item.GetStyle()->StyleC &= ~QVG_LABELSTYLE_MASK;
  component->DrawTag(10, 10, &item);
  EXPECT_EQ(dc.Count("ExtTextOut"), 0);
}

}  // namespace
