#include <gtest/gtest.h>

#include <vector>

#include "lxchart/model/qvdynamicgraph.h"
#include "lxchart/model/qvgdatamanager.h"
#include "lxchart/model/qvgdynamicdatamanager.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "platform/core/exceptions.h"
#include "platform/core/file.h"

namespace {

std::vector<BYTE> Store(QVGraph& chart) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    chart.Serialize(ar);
  }
  ULONGLONG n = file.GetLength();
  std::vector<BYTE> bytes((size_t)n);
  file.SeekToBegin();
  file.Read(bytes.data(), (UINT)n);
  return bytes;
}

void Load(QVGraph& chart, const std::vector<BYTE>& bytes) {
  CMemFile file;
  file.Write(bytes.data(), (UINT)bytes.size());
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  chart.Serialize(ar);
}

QVGraphComponent* Named(const char* name, int type) {
  auto* c = new QVGraphComponent;
  c->GetStyle()->SetObjectName(name);
  c->Type = type;
  return c;
}

void Fill(QVGraph& chart) {
  chart.AddComponent(Named("first", QVG_TITLE));
  chart.AddComponent(Named("second", QVG_DISPLAY));
  chart.SetValue(0, 0, 1.5);
  chart.SetValue(2, 0, -4.0);
  chart.SetValue(1, 1, 7.25);
  chart.SetLabelText("Sales", 1);
  chart.SetGroupText(1, "West", 1);
  chart.SetDataText(2, 0, "March");
  chart.SetBackgroundDraw(FALSE);
  chart.SetCountryCode(49);
  chart.GetDataManager()->SetDefaultGroup(1);
  chart.GetStyle()->StyleA = 0x1234;
}

}  // namespace

TEST(ChartArchive, RoundTripOfComponentsAndData) {
  QVGraph chart;
  Fill(chart);
  std::vector<BYTE> bytes = Store(chart);

  QVGraph loaded;
  Load(loaded, bytes);
  ASSERT_EQ(loaded.GetComponentList()->GetCount(), 2);
  QVGraphComponent* first = loaded.GetComponent(0, -1);
  EXPECT_EQ(first->GetStyle()->ObjectName, "first");
  EXPECT_EQ(first->GetType(), QVG_TITLE);
  EXPECT_EQ(first->GetParent(), &loaded);
  EXPECT_EQ(loaded.GetComponent(1, -1)->GetStyle()->ObjectName, "second");
  EXPECT_EQ(loaded.GetGroupCount(), 2);
  EXPECT_DOUBLE_EQ(loaded.GetValue(0, 0), 1.5);
  EXPECT_DOUBLE_EQ(loaded.GetValue(2, 0), -4.0);
  EXPECT_DOUBLE_EQ(loaded.GetValue(1, 1), 7.25);
  EXPECT_EQ(loaded.GetLabelText(1), "Sales");
  EXPECT_EQ(loaded.GetGroupText(1, 1), "West");
  EXPECT_EQ(loaded.GetDataText(0, 2, 1), "March");
  EXPECT_FALSE(loaded.GetBackgroundDraw());
  EXPECT_FALSE(loaded.GetIsEmpty());
  EXPECT_EQ(loaded.GetCountryCode(), 49);
  EXPECT_EQ(loaded.GetDataManager()->GetDefaultGroup(), 1);
  EXPECT_EQ(loaded.GetStyle()->StyleA, 0x1234u);
  // Stored again, the loaded chart gives the same bytes.
  EXPECT_EQ(Store(loaded), bytes);
}

TEST(ChartArchive, LoadingReplacesDataAndTextsButAppendsComponents) {
  QVGraph source;
  Fill(source);
  std::vector<BYTE> bytes = Store(source);

  QVGraph chart;
  chart.AddComponent(Named("existing", QVG_LEGEND));
  for (int g = 0; g < 5; ++g) chart.SetValue(0, g, 99.0);
  chart.SetLabelText("Old text", 1);
  Load(chart, bytes);
  EXPECT_EQ(chart.GetComponentList()->GetCount(), 3);
  EXPECT_EQ(chart.GetComponent(0, -1)->GetStyle()->ObjectName, "existing");
  EXPECT_EQ(chart.GetGroupCount(), 2);
  EXPECT_DOUBLE_EQ(chart.GetValue(0, 0), 1.5);
  EXPECT_EQ(chart.GetLabelText(1), "Sales");
  EXPECT_EQ(chart.GetLabelList()->GetCount(), 1);
}

TEST(ChartArchive, ChartWithoutAManager) {
  QVGraph empty(nullptr, FALSE);
  empty.AddComponent(Named("only", QVG_TITLE));
  std::vector<BYTE> bytes = Store(empty);
  QVGraph plain;
  std::vector<BYTE> plainBytes;
  {
    QVGraph reference;
    reference.AddComponent(Named("only", QVG_TITLE));
    plainBytes = Store(reference);
  }
  EXPECT_EQ(bytes, plainBytes);

  QVGraph target(nullptr, FALSE);
  Load(target, plainBytes);
  ASSERT_NE(target.GetDataManager(), nullptr);
  EXPECT_TRUE(target.IsDataManagerOwned());
  EXPECT_EQ(target.GetComponentList()->GetCount(), 1);
  EXPECT_EQ(target.GetGroupCount(), 0);
}

TEST(ChartArchive, DamagedArchivesRaiseArchiveExceptions) {
  QVGraph source;
  Fill(source);
  std::vector<BYTE> bytes = Store(source);
  for (size_t cut : {size_t(0), size_t(1), size_t(5), bytes.size() / 3, bytes.size() / 2, bytes.size() - 1}) {
    std::vector<BYTE> damaged(bytes.begin(), bytes.begin() + cut);
    QVGraph chart;
    bool raised = false;
    try {
      Load(chart, damaged);
    } catch (CArchiveException* e) {
      raised = true;
      e->Delete();
    }
    EXPECT_TRUE(raised) << cut;
  }
}

TEST(ChartArchive, DynamicChartRoundTrip) {
  QVDynamicGraph chart;
  EXPECT_TRUE(chart.IsDynamic());
  EXPECT_TRUE(chart.GetDataManager()->IsKindOf(RUNTIME_CLASS(QVGDynamicDataManager)));
  chart.AddDynamicValue(0, 0, 2.5);
  chart.AddIntValue(0, 1, 3);
  chart.AddComponent(Named("d", QVG_DISPLAY));
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << &chart;
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CObject* object = nullptr;
  ar >> object;
  auto* loaded = dynamic_cast<QVDynamicGraph*>(object);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetComponentList()->GetCount(), 1);
  EXPECT_DOUBLE_EQ(loaded->GetValue(0, 0), 2.5);
  EXPECT_DOUBLE_EQ(loaded->GetValue(0, 1), 3.0);
  delete loaded;
}

