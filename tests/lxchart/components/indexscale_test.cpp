// Index and group scales: labels from the data's annotations and group
// texts, in the cells or on their boundaries, thinned out on short axes.
#include <cstring>

#include "lxchart/model/archive_bytes.h"
#include "scalefixture.h"

namespace {

using Strings = std::vector<std::string>;

class IndexScaleTest : public ScaleFixture {
protected:
  void Fill(int indexes, int groups) {
    for (int g = 0; g < groups; ++g)
      for (int i = 0; i < indexes; ++i) {
        chart.SetValue(i, g, i + g);
        CString text;
        text.Format("i%d", i);
        if (g == 0) chart.SetDataText(i, g, text);
      }
  }
};

TEST_F(IndexScaleTest, EveryIndexInTheMiddleOfItsCell) {
  Fill(12, 2);
  QVGIndexScale scale;
  Prepare(scale, {0, 400}, {600, 400});
  scale.CreateLabels();
  Strings expected;
  for (int i = 0; i < 12; ++i) expected.push_back("i" + std::to_string(i));
  EXPECT_EQ(Texts(scale), expected);
  std::vector<CPoint> ticks = Ticks(scale);
  ASSERT_EQ(ticks.size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(ticks[i], CPoint(25 + 50 * i, 400));
  EXPECT_EQ(Positions(scale)[0], CPoint(25, 405));
}

TEST_F(IndexScaleTest, ShortAxesThinTheLabelsOut) {
  Fill(200, 1);
  QVGIndexScale scale;
  Prepare(scale, {0, 400}, {300, 400});
  scale.CreateLabels();
  // 16-pixel labels need 19 pixels: 15 fit, so every 20th index is labelled.
  Strings expected;
  for (int i = 0; i < 200; i += 20) expected.push_back("i" + std::to_string(i));
  EXPECT_EQ(Texts(scale), expected);

  scale.SetResolution(3);
  scale.SetScope(2, 13, -1, -1);
  scale.CreateLabels();
  EXPECT_EQ(Texts(scale), (Strings{"i2", "i5", "i8", "i11"}));
}

TEST_F(IndexScaleTest, OneCellOnItsBoundariesOrInItsMiddle) {
  Fill(1, 1);
  QVGIndexScale nodes;
  Prepare(nodes, {100, 300}, {500, 300});
  nodes.SetNodeAdjust(1);
  nodes.CreateLabels();
  EXPECT_EQ(Texts(nodes), (Strings{"i0", "i0"}));
  EXPECT_EQ(Ticks(nodes), (std::vector<CPoint>{{100, 300}, {500, 300}}));

  QVGIndexScale middle;
  Prepare(middle, {100, 300}, {500, 300});
  middle.CreateLabels();
  EXPECT_EQ(Ticks(middle), (std::vector<CPoint>{{300, 300}}));
}

TEST_F(IndexScaleTest, NoDataLeavesTheMembersAsTheyWere) {
  QVGIndexScale scale;
  Prepare(scale, {0, 400}, {300, 400});
  scale.AddLabel("kept");
  scale.CreateLabels();
  EXPECT_EQ(Texts(scale), Strings{"kept"});
  QVGGroupScale groups;
  Prepare(groups, {0, 400}, {300, 400});
  groups.AddLabel("kept");
  groups.CreateLabels();
  EXPECT_EQ(Texts(groups), Strings{"kept"});
}

TEST_F(IndexScaleTest, GroupScalesLabelTheGroupsWithTheirTexts) {
  Fill(3, 4);
  const char* names[] = {"North", "South", "East", "West"};
  for (int g = 0; g < 4; ++g) chart.SetGroupText(g, names[g], 0);
  QVGGroupScale scale;
  Prepare(scale, {0, 400}, {400, 400});
  scale.CreateLabels();
  EXPECT_EQ(Texts(scale), (Strings{"North", "South", "East", "West"}));
  EXPECT_EQ(Ticks(scale).front(), CPoint(50, 400));

  scale.SetGroupStep(2);
  scale.CreateLabels();
  EXPECT_EQ(Texts(scale), (Strings{"North", "East"}));
}

TEST_F(IndexScaleTest, ArchiveAddsTheNodeFlagToTheDecimalLayout) {
  QVGIndexScale scale;
  scale.SetNodeAdjust(1);
  scale.SetResolution(4);
  std::vector<BYTE> bytes = StoreBytes(scale);
  QVGDecimalScale decimal;
  ASSERT_EQ(bytes.size(), StoreBytes(decimal).size() + 4);
  LONG node;
  std::memcpy(&node, bytes.data() + bytes.size() - 4, 4);
  EXPECT_EQ(node, 1);

  QVGGroupScale loaded;
  LoadBytes(loaded, bytes);
  EXPECT_EQ(loaded.GetNodeAdjust(), 1);
  EXPECT_EQ(loaded.GetResolution(), 4);

  bytes.pop_back();
  QVGIndexScale damaged;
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
