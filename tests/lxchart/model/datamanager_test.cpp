#include <gtest/gtest.h>

#include <cmath>

#include "data_test_support.h"
#include "lxchart/model/qvgdatamanager.h"
#include "lxchart/model/qvgdynamicdatamanager.h"
#include "lxchart/model/qvgstructuredata.h"

namespace {

// Group g holds the values of rows[g]; NAN leaves the item null.
void Fill(QVGDataManager& manager, const std::vector<std::vector<double>>& rows) {
  for (int g = 0; g < (int)rows.size(); ++g) {
    manager.GetGroup(g, TRUE);
    for (int i = 0; i < (int)rows[g].size(); ++i) {
      if (std::isnan(rows[g][i]))
        manager.GetOrCreateItem(i, g);
      else
        manager.SetValue(i, g, rows[g][i], FALSE);
    }
  }
}

void Hide(QVGDataManager& manager, int group) {
  manager.GetGroup(group, FALSE)->GetStyle()->StyleA |= QVG_A_HIDDEN_NO_Z_LABELS;
}

}  // namespace

TEST(QVGDataManager, SetValueCreatesAndReadsNeverDo) {
  QVGDataManager manager;
  manager.SetValue(3, 2, 5.0, FALSE);
  EXPECT_EQ(manager.GetGroupCount(), 3);
  EXPECT_EQ(manager.GetItemCount(2, FALSE), 4);
  EXPECT_EQ(manager.GetItemCount(0, FALSE), 0);
  EXPECT_EQ(manager.GetValue(3, 2), 5.0);
  EXPECT_EQ(manager.GetValue(0, 7), 0.0);
  QVGraphData* dummy = manager.GetItem(0, 7);
  EXPECT_TRUE(dummy->IsNull());
  EXPECT_EQ(manager.GetItem(9, 2), dummy);
  EXPECT_EQ(manager.GetItem(0, -1), dummy);
  EXPECT_EQ(manager.GetGroupCount(), 3);
  EXPECT_EQ(manager.GetIndexCount(), 4);
  EXPECT_EQ(GraphErrorOf([&] { manager.GetGroup(3, FALSE); }), QVGERR_GROUP_RANGE);
  EXPECT_EQ(GraphErrorOf([&] { manager.GetGroup(-1, TRUE); }), QVGERR_GROUP_RANGE);

  manager.GetDefaultStyle()->SetHighlight(0x500);
  manager.SetValue(0, 0, 1.0, TRUE);
  manager.SetValue(1, 0, 1.0, FALSE);
  EXPECT_EQ(manager.GetItem(0, 0)->GetStyle()->GetHighlight(), 0x500u);
  EXPECT_EQ(manager.GetItem(1, 0)->GetStyle()->GetHighlight(), 0u);
}

TEST(QVGDataManager, GroupsAreReachedFromAnyDirection) {
  QVGDataManager manager;
  for (int g = 0; g < 40; ++g) manager.SetValue(0, g, g, FALSE);
  for (int g : {0, 39, 38, 1, 20, 21, 19, 2, 37, 0})
    EXPECT_EQ(manager.GetGroup(g, FALSE)->GetItem(0)->GetValue(), g);
}

TEST(QVGDataManager, HiddenGroupsAreMissingToLookUps) {
  QVGDataManager manager;
  Fill(manager, {{1}, {1, 2, 3, 4, 5}, {2}});
  Hide(manager, 1);
  EXPECT_EQ(GraphErrorOf([&] { manager.GetGroup(1, FALSE); }), QVGERR_GROUP_RANGE);
  EXPECT_EQ(GraphErrorOf([&] { manager.GetGroupTotal(1); }), QVGERR_GROUP_RANGE);
  EXPECT_EQ(manager.GetIndexCount(), 5);
  EXPECT_TRUE(manager.GetItem(0, 1)->IsNull());
  EXPECT_EQ(manager.GetGrandTotal(), 1 + 15 + 2);

  QVGraphStyle style;
  style.SetHighlight(0x700);
  manager.ApplyStyle(-1, -1, -1, -1, &style, TRUE);
  EXPECT_EQ(manager.GetItem(0, 0)->GetStyle()->GetHighlight(), 0x700u);
  EXPECT_EQ(manager.GetGroup(2, FALSE)->GetStyle()->GetHighlight(), 0x700u);
  auto* hidden = static_cast<QVGraphDataList*>(manager.GetGroupList()->GetAt(manager.GetGroupList()->FindIndex(1)));
  EXPECT_EQ(hidden->GetStyle()->GetHighlight(), 0u);
  EXPECT_EQ(static_cast<QVGraphData*>(hidden->GetHead())->GetStyle()->GetHighlight(), 0u);
}

TEST(QVGDataManager, ApplyStyleCoversOnlyItsRange) {
  QVGDataManager manager;
  Fill(manager, {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
  QVGraphStyle style;
  style.SetHighlight(0x100);
  manager.ApplyStyle(1, 5, 1, 1, &style, FALSE);  // groups 1.., index 1 only
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(manager.GetItem(i, g)->GetStyle()->GetHighlight(), (g >= 1 && i == 1) ? 0x100u : 0u) << g << i;
  EXPECT_EQ(manager.GetGroup(1, FALSE)->GetStyle()->GetHighlight(), 0u);
}

TEST(QVGDataManager, TotalsTakeTheirArgumentsInTheirOwnOrder) {
  QVGDataManager manager;
  Fill(manager, {{1, 2, 3}, {10, NAN, 30, 40}, {100, 200}});
  EXPECT_EQ(manager.GetGrandTotal(), 386.0);
  EXPECT_EQ(manager.GetGroupTotal(1), 80.0);
  // GetRangeTotal(firstGroup, firstIndex, lastGroup, lastIndex)
  EXPECT_EQ(manager.GetRangeTotal(1, 2, 2, 3), 70.0);
  EXPECT_EQ(manager.GetRangeTotal(0, 1, 9, 1), 202.0);
  EXPECT_EQ(manager.GetRangeTotal(3, 0, 5, 5), 0.0);
  // GetIndexTotal(index, firstGroup, lastGroup); 0, 0 means every group.
  EXPECT_EQ(manager.GetIndexTotal(0, 0, 0), 111.0);
  EXPECT_EQ(manager.GetIndexTotal(0, 1, 1), 10.0);
  EXPECT_EQ(manager.GetIndexTotal(1, 1, 9), 200.0);  // a null item counts its stored 0.0
  EXPECT_EQ(manager.GetIndexTotal(3, 0, 2), 40.0);
  EXPECT_EQ(manager.GetIndexTotal(0, 3, 4), 0.0);
  EXPECT_EQ(GraphErrorOf([&] { manager.GetIndexTotal(4, 0, 0); }), QVGERR_INDEX_RANGE);
  // GetIndexRangeAverage(firstIndex, lastIndex, group)
  EXPECT_EQ(manager.GetIndexRangeAverage(1, 99, 1), 35.0);
  EXPECT_EQ(manager.GetIndexRangeAverage(0, 0, 2), 100.0);
  EXPECT_EQ(manager.GetIndexRangeAverage(4, 9, 1), 0.0);
  EXPECT_EQ(manager.GetIndexRangeAverage(1, 1, 1), 0.0);  // only a null item
  EXPECT_EQ(manager.GetGroupAverage(1), 80.0 / 3);
  EXPECT_EQ(manager.GetGroupAverage(7), 0.0);
}

TEST(QVGDataManager, StatisticsOfEmptyAndNullGroups) {
  QVGDataManager manager;
  EXPECT_EQ(manager.GetGrandTotal(), 0.0);
  EXPECT_EQ(manager.GetGroupTotal(-1), 0.0);
  Fill(manager, {{NAN, NAN}, {}});
  EXPECT_EQ(manager.GetGroupAverage(0), 0.0);  // not 0/0
  EXPECT_EQ(manager.GetGroupAverage(1), 0.0);
  EXPECT_FALSE(std::isnan(manager.GetIndexRangeAverage(0, 1, 0)));

  manager.SetValue(0, 1, 6.0, FALSE);
  manager.SetDefaultGroup(4);
  EXPECT_EQ(manager.GetGroupTotal(-1), 0.0);
  EXPECT_EQ(manager.GetGroupCount(), 2);  // a read creates nothing
  EXPECT_EQ(manager.GetGroupTotal(2), 0.0);
  EXPECT_EQ(manager.GetGroupCount(), 2);
  manager.SetDefaultGroup(1);
  EXPECT_EQ(manager.GetGroupTotal(-1), 6.0);
}

TEST(QVGDataManager, ScaleCountsEveryItem) {
  QVGDataManager manager;
  Fill(manager, {{4, 2}, {8}});
  manager.GetItem(1, 0)->SetValue(-3.0);
  manager.GetItem(1, 0)->SetNull(1);
  Hide(manager, 1);
  CScale scale;
  manager.GetScale(&scale, FALSE);
  EXPECT_EQ(scale.Min, -3.0);
  EXPECT_EQ(scale.Max, 8.0);
  manager.GetScale(&scale, TRUE);
  EXPECT_EQ(scale.Min, -3.0);
  EXPECT_EQ(scale.Max, 8.0);

  QVGDataManager empty;
  EXPECT_TRUE(empty.GetScale(&scale, FALSE)->IsClean());
}

TEST(QVGDataManager, Texts) {
  QVGDataManager manager;
  manager.SetAnnotation("Chart", 1);
  manager.SetItemAnnotation(2, 1, "Item");
  manager.SetGroupAnnotation(1, "Group", FALSE);
  manager.SetGroupAnnotation(1, "Groupe", FALSE);
  EXPECT_STREQ(manager.GetAnnotation(1), "Chart");
  EXPECT_STREQ(manager.GetAnnotation(2), "");
  // Text getters take the group first.
  EXPECT_STREQ(manager.GetItemAnnotation(1, 2, 1), "Item");
  EXPECT_STREQ(manager.GetGroupAnnotation(1, 1), "Groupe");
  EXPECT_STREQ(manager.GetGroupAnnotation(5, 1), "");
  EXPECT_STREQ(manager.GetItemAnnotation(5, 0, 1), "");
  EXPECT_EQ(GraphErrorOf([&] { manager.GetItemAnnotation(1, 3, 1); }), QVGERR_INDEX_RANGE);
  manager.RemoveAll();
  EXPECT_EQ(manager.GetGroupCount(), 0);
  EXPECT_STREQ(manager.GetAnnotation(1), "");
}

TEST(QVGDataManager, ShiftValueScrollsAGroup) {
  QVGDataManager manager;
  Fill(manager, {{1, 2, 3}});
  manager.ShiftValue(0, 7.0, FALSE);
  EXPECT_EQ(manager.GetValue(0, 0), 2.0);
  EXPECT_EQ(manager.GetValue(2, 0), 7.0);
  manager.ShiftValue(2, 1.0, TRUE);  // creates the group, which stays empty
  EXPECT_EQ(manager.GetGroupCount(), 3);
}

TEST(QVGDataManager, ArchiveRoundTripReplacesEverything) {
  QVGDataManager stored;
  stored.SetAnnotation("new", 1);
  Fill(stored, {{1, 2}, {NAN, 5.5}, {}, {7}});
  stored.SetGroupAnnotation(3, "last", TRUE);
  std::vector<BYTE> bytes = StoreBytes(stored);

  QVGDataManager loaded;
  loaded.SetAnnotation("old", 1);
  Fill(loaded, {{9}, {9}, {9}, {9}, {9}, {9}});
  loaded.GetGroup(5, FALSE);  // a group cursor on a group that goes away
  LoadBytes(loaded, bytes);
  EXPECT_STREQ(loaded.GetAnnotation(1), "new");
  EXPECT_EQ(loaded.GetAnnotationList()->CObList::GetCount(), 1);
  ASSERT_EQ(loaded.GetGroupCount(), 4);
  EXPECT_STREQ(loaded.GetGroupAnnotation(3, 1), "last");
  EXPECT_EQ(loaded.GetValue(0, 3), 7.0);
  EXPECT_EQ(loaded.GetValue(1, 1), 5.5);
  EXPECT_TRUE(loaded.GetItem(0, 1)->IsNull());
  EXPECT_EQ(loaded.GetItemCount(2, FALSE), 0);
  EXPECT_EQ(loaded.GetGrandTotal(), 15.5);
}

TEST(QVGDataManager, DamagedArchivesRaiseArchiveErrors) {
  QVGDataManager stored;
  Fill(stored, {{1, 2}, {3}});
  std::vector<BYTE> bytes = StoreBytes(stored);
  // The group count follows the two-byte count of an empty annotation list.
  std::vector<BYTE> huge = bytes;
  huge[2] = huge[3] = huge[4] = 0xFF;
  QVGDataManager loaded;
  EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(loaded, huge); }), CArchiveException::endOfFile);

  std::vector<BYTE> cut(bytes.begin(), bytes.end() - 10);
  EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(loaded, cut); }), CArchiveException::endOfFile);
  EXPECT_EQ(loaded.GetGroupCount(), 1);  // the groups read before the damage
  EXPECT_EQ(loaded.GetValue(1, 0), 2.0);
}

TEST(QVGDynamicDataManager, AddValuesWriteTheGroupBuffer) {
  QVGDynamicDataManager manager;
  manager.AddDynamicValue(4, 0, 1.5);
  ASSERT_EQ(manager.GetGroupCount(), 1);
  QVGraphDataList* list = manager.GetGroup(0, FALSE);
  EXPECT_TRUE(list->IsDynamic());
  QVGraphDynamicData* buffer = list->GetDynamicBuffer();
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->GetBufferSize(), 500u);
  EXPECT_EQ(buffer->GetGrowSize(), 100);
  EXPECT_EQ(buffer->GetElementValue(4), 1.5);
  EXPECT_EQ(manager.GetValue(4, 0), 1.5);
  EXPECT_EQ(manager.GetIndexCount(), 5);

  manager.AddDynamicValue(-1, 0, 2.5);  // the last written element
  EXPECT_EQ(buffer->GetElementValue(4), 2.5);
  manager.AddDynamicValue(600, 0, 3.0);
  EXPECT_EQ(buffer->GetBufferSize(), 700u);
  EXPECT_EQ(GraphErrorOf([&] { manager.AddDynamicValue(-3, 0, 1.0); }), QVGERR_INDEX_RANGE);

  manager.AddIntValue(0, 1, 42);
  EXPECT_EQ(GraphErrorOf([&] { manager.AddCharValue(1, 1, 'x'); }), QVGERR_BUFFER_USAGE);
  manager.AddCharValue(2, 2, (char)-7);
  EXPECT_EQ(manager.GetValue(0, 1), 42.0);
  EXPECT_EQ(manager.GetValue(2, 2), -7.0);

  // Every index shares the buffer's text, and reading it grows nothing.
  manager.SetItemAnnotation(3, 1, "sensor");
  EXPECT_STREQ(manager.GetItemAnnotation(1, 40000, 1), "sensor");
  EXPECT_EQ(manager.GetGroup(1, FALSE)->GetDynamicBuffer()->GetBufferSize(), 500u);

  QVGDynamicDataManager unbuffered;
  unbuffered.GetGroupList()->AddTail(new QVGraphDataList);
  EXPECT_EQ(GraphErrorOf([&] { unbuffered.AddDynamicValue(0, 0, 1.0); }), QVGERR_NO_DATA_BUFFER);
  CScale scale;
  EXPECT_EQ(GraphErrorOf([&] { unbuffered.GetScale(&scale, FALSE); }), QVGERR_GRAPH_CLASS);
}

TEST(QVGDynamicDataManager, StatisticsReadEveryElement) {
  QVGDynamicDataManager manager;
  for (int i = 0; i < 4; ++i) manager.AddDynamicValue(i, 0, i * 2.0 - 1.0);
  // A structure view as a second group.
  int records[5] = {7, -9, 3, 12, 0};
  auto* view = new QVGIntStructData;
  view->SetStructPointer(records);
  view->SetStructSize(sizeof(int));
  view->SetBufferSize(5);
  auto* list = new QVGraphDataList;
  list->AddTail(view);
  list->SetDynamic(1);
  manager.GetGroupList()->AddTail(list);

  CScale scale;
  manager.GetScale(&scale, FALSE);
  EXPECT_EQ(scale.Min, -9.0);
  EXPECT_EQ(scale.Max, 12.0);
  EXPECT_EQ(manager.GetBufferTotal(0), 8.0);
  EXPECT_EQ(manager.GetBufferTotal(1), 13.0);
  EXPECT_EQ(manager.GetBufferTotal(5), 0.0);
  manager.SetDefaultGroup(1);
  EXPECT_EQ(manager.GetBufferTotal(-1), 13.0);
  EXPECT_EQ(manager.GetIndexCount(), 5);
  EXPECT_EQ(manager.GetValue(3, 1), 12.0);
  EXPECT_EQ(manager.GetGroupTotal(1), 13.0);
}

TEST(QVGDynamicDataManager, ArchiveRoundTripKeepsTheValues) {
  QVGDynamicDataManager stored;
  for (int i = 0; i < 12; ++i) stored.AddDynamicValue(i, 1, i * 1.25);
  stored.AddIntValue(0, 0, 5);
  std::vector<BYTE> bytes = StoreBytes(stored);

  QVGDynamicDataManager loaded;
  LoadBytes(loaded, bytes);
  ASSERT_EQ(loaded.GetGroupCount(), 2);
  QVGraphDynamicData* buffer = loaded.GetGroup(1, FALSE)->GetDynamicBuffer();
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(loaded.GetGroup(1, FALSE)->CObList::GetCount(), 1);
  EXPECT_EQ(buffer->GetBufferSize(), 12u);
  EXPECT_EQ(buffer->GetCount(), 12u);
  EXPECT_EQ(loaded.GetValue(11, 1), 11 * 1.25);
  EXPECT_EQ(loaded.GetValue(0, 0), 5.0);
  EXPECT_EQ(loaded.GetIndexCount(), 12);
  loaded.AddDynamicValue(12, 1, 1.0);  // the loaded buffer grows on
  EXPECT_EQ(buffer->GetCount(), 13u);
}
