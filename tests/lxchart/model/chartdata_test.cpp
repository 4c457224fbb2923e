#include <gtest/gtest.h>

#include "lxchart/model/qvdynamicgraph.h"
#include "lxchart/model/qvgdatamanager.h"
#include "lxchart/model/qvgdynamicdatamanager.h"
#include "lxchart/model/qvgraph.h"

TEST(ChartData, SetDataManagerWithTheSameManagerKeepsIt) {
  QVGraph chart;
  QVGDataManager* manager = chart.GetDataManager();
  chart.SetValue(0, 0, 5.0);
  chart.SetDataManager(manager, TRUE);
  EXPECT_EQ(chart.GetDataManager(), manager);
  EXPECT_DOUBLE_EQ(chart.GetValue(0, 0), 5.0);

  auto* other = new QVGDataManager;
  chart.SetDataManager(other, FALSE);  // the first is deleted: it was owned
  EXPECT_FALSE(chart.IsDataManagerOwned());
  chart.SetDataManager(nullptr, FALSE);
  delete other;
}

TEST(ChartData, WithoutAManagerEverythingAnswersNothing) {
  QVGraph chart(nullptr, FALSE);
  chart.SetValue(0, 0, 1.0);
  chart.SetDataText(0, 0, "x");
  chart.SetGroupText(0, "x", 1);
  chart.SetLabelText("x", 1);
  chart.ShiftValue(0, 1.0, TRUE);
  chart.ClearData();
  chart.ResetDataCursor();
  chart.ParseData("1,2\n3,4");
  EXPECT_EQ(chart.GetValue(0, 0), 0.0);
  EXPECT_EQ(chart.GetGroupCount(), 0);
  EXPECT_EQ(chart.GetIndexCount(), 0);
  EXPECT_EQ(chart.GetTotal(), 0.0);
  EXPECT_EQ(chart.GetDataItem(0, 0), nullptr);
  EXPECT_EQ(chart.FindDataItem(0, 0), nullptr);
  EXPECT_EQ(chart.GetGroup(0, TRUE), nullptr);
  EXPECT_EQ(chart.NewDataList(), nullptr);
  EXPECT_EQ(chart.GetDefaultDataStyle(), nullptr);
  EXPECT_EQ(chart.GetLabelList(), nullptr);
  EXPECT_EQ(chart.GetLabelText(1), "");
  EXPECT_EQ(chart.GetDataText(0, 0, 1), "");
  POSITION pos = chart.GetFirstGroupPosition();
  EXPECT_EQ(pos, nullptr);
}

TEST(ChartData, ForwardersReachTheManager) {
  QVGraph chart;
  EXPECT_TRUE(chart.GetIsEmpty());
  chart.SetValue(0, 0, 1.0);
  chart.SetValue(1, 0, 2.0);
  chart.SetValue(2, 0, 3.0);
  EXPECT_FALSE(chart.GetIsEmpty());
  EXPECT_DOUBLE_EQ(chart.GetTotal(), 6.0);
  EXPECT_DOUBLE_EQ(chart.GetGroupTotal(0), 6.0);
  EXPECT_DOUBLE_EQ(chart.GetAverage(0, 2, 0), 2.0);
  EXPECT_EQ(chart.GetGroupSize(0, FALSE), 3);
  EXPECT_EQ(chart.GetIndexCount(), 3);
  chart.ParseData("1,2\n3,4");
  EXPECT_EQ(chart.GetGroupCount(), 2);
  EXPECT_DOUBLE_EQ(chart.GetValue(1, 1), 4.0);
  EXPECT_EQ(chart.GetGroupText(1, 1), "1");
  EXPECT_EQ(chart.GetDataText(0, 1, 1), "B");
  chart.ResetChart();
  EXPECT_TRUE(chart.GetIsEmpty());
  EXPECT_EQ(chart.GetGroupCount(), 0);
}

TEST(ChartData, DynamicChartFillsItsBuffers) {
  QVDynamicGraph chart;
  EXPECT_TRUE(chart.IsDynamic());
  EXPECT_FALSE(QVGraph().IsDynamic());
  ASSERT_TRUE(chart.GetDataManager()->IsKindOf(RUNTIME_CLASS(QVGDynamicDataManager)));
  EXPECT_TRUE(chart.IsDataManagerOwned());
  // Each group's buffer holds one value type.
  chart.AddDynamicValue(0, 0, 2.5);
  chart.AddDynamicValue(1, 0, -1.0);
  chart.AddIntValue(0, 1, 3);
  chart.AddCharValue(0, 2, 'A');
  EXPECT_DOUBLE_EQ(chart.GetValue(0, 0), 2.5);
  EXPECT_DOUBLE_EQ(chart.GetValue(1, 0), -1.0);
  EXPECT_DOUBLE_EQ(chart.GetValue(0, 1), 3.0);
  EXPECT_DOUBLE_EQ(chart.GetValue(0, 2), 65.0);
  chart.SetDynamicDataText(1, 0, "shared");
  EXPECT_EQ(chart.GetDataText(0, 1, 1), "shared");

  // Over a plain manager the dynamic operations have nothing to fill.
  QVDynamicGraph plain(new QVGDataManager, TRUE);
  plain.AddDynamicValue(0, 0, 1.0);
  EXPECT_EQ(plain.GetGroupCount(), 0);
}
