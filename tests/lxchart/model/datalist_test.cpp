#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data_test_support.h"
#include "lxchart/model/qvgitemcursor.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphdynamicdata.h"

namespace {

// An item that counts its deletions.
struct CountedItem : QVGraphData {
  explicit CountedItem(int* deleted) : deleted(deleted) {}
  ~CountedItem() override { ++*deleted; }
  int* deleted;
};

void Fill(QVGraphDataList& list, std::initializer_list<double> values) {
  int i = 0;
  for (double v : values) list.GetItem(i++, TRUE)->SetValue(v);
}

std::vector<double> Values(QVGraphDataList& list) {
  std::vector<double> values;
  for (int i = 0; i < (int)list.GetCount(); ++i) values.push_back(list.GetItem(i)->GetValue());
  return values;
}

QVGraphDataList* DynamicList(std::initializer_list<double> values) {
  auto* list = new QVGraphDataList;
  auto* buffer = new QVGraphDynamicData;
  buffer->SetBufferSize(10);
  for (double v : values) buffer->SetValue(v);
  list->AddTail(buffer);
  list->SetDynamic(1);
  return list;
}

}  // namespace

TEST(QVGraphDataList, GetItemCreatesOnlyWhenAsked) {
  QVGraphDataList list;
  EXPECT_EQ(GraphErrorOf([&] { list.GetItem(-1, FALSE); }), QVGERR_INDEX_RANGE);
  EXPECT_EQ(GraphErrorOf([&] { list.GetItem(-3, TRUE); }), QVGERR_INDEX_RANGE);
  EXPECT_EQ(list.GetCount(), 0);

  QVGraphData* last = list.GetItem(5, TRUE);
  EXPECT_EQ(list.GetCount(), 6);
  EXPECT_EQ(last, list.GetTail());
  EXPECT_TRUE(last->IsNull());
  EXPECT_EQ(GraphErrorOf([&] { list.GetItem(6, FALSE); }), QVGERR_INDEX_RANGE);
  EXPECT_EQ(list.GetItem(-1), last);
  EXPECT_EQ(list.GetItem(-2), list.GetHead());

  QVGraphDataList single;
  QVGraphData* created = single.GetItem(-1, TRUE);
  EXPECT_EQ(single.GetCount(), 1);
  EXPECT_EQ(created, single.GetHead());
}

TEST(QVGraphDataList, AnyAccessOrderReachesTheRightItem) {
  QVGraphDataList list;
  for (int i = 0; i < 50; ++i) list.GetItem(i, TRUE)->SetValue(i);
  for (int index : {0, 1, 2, 49, 48, 25, 24, 26, 3, 47, 0, 49, 12, 37, 36, 1}) {
    EXPECT_EQ(list.GetItem(index)->GetValue(), index);
    EXPECT_EQ(list.FindItem(index)->GetValue(), index);
  }
  EXPECT_EQ(list.FindItem(50), nullptr);
  EXPECT_EQ(list.FindItem(-3), nullptr);
}

TEST(QVGraphDataList, SetItemPadsReplacesAndInserts) {
  int deleted = 0;
  QVGraphDataList list;
  auto* third = new CountedItem(&deleted);
  list.SetItem(third, 3);
  ASSERT_EQ(list.GetCount(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(list.GetItem(i)->IsNull());
  EXPECT_EQ(list.GetItem(3), third);

  auto* replacement = new CountedItem(&deleted);
  QVGraphData* old = list.GetItem(1);
  list.SetItem(replacement, 1);
  EXPECT_EQ(list.GetItem(1), replacement);
  EXPECT_NE(list.GetItem(1), old);
  list.SetItem(replacement, 1);  // the same item again stays
  EXPECT_EQ(list.GetItem(1), replacement);
  EXPECT_EQ(deleted, 0);
  list.SetItem(new QVGraphData, 1);
  EXPECT_EQ(deleted, 1);

  // Inserting at the head keeps the cursor on the item it named.
  QVGraphData* second = list.GetItem(2);
  list.SetItem(new QVGraphData, -2);
  EXPECT_EQ(list.GetItem(3), second);
  EXPECT_EQ(list.GetItem(4), third);

  auto* refused = new CountedItem(&deleted);
  EXPECT_EQ(GraphErrorOf([&] { list.SetItem(refused, -3); }), QVGERR_INDEX_RANGE);
  EXPECT_EQ(list.GetCount(), 5);
  delete refused;  // still the caller's
}

TEST(QVGraphDataList, ShiftValueScrollsAtEitherEnd) {
  const struct {
    BOOL atHead;
    int cursorAt;
    std::vector<double> expected;
  } cases[] = {{FALSE, 0, {2, 3, 7}}, {FALSE, 2, {2, 3, 7}}, {TRUE, 0, {7, 1, 2}}, {TRUE, 2, {7, 1, 2}},
               {TRUE, 1, {7, 1, 2}}};
  for (const auto& c : cases) {
    QVGraphDataList list;
    Fill(list, {1, 2, 3});
    list.GetItem(c.cursorAt);  // the cursor sits on the item that may move
    list.ShiftValue(7.0, c.atHead);
    EXPECT_EQ(list.GetItem(c.cursorAt)->GetValue(), c.expected[c.cursorAt]);
    EXPECT_EQ(Values(list), c.expected) << c.atHead << " " << c.cursorAt;
  }

  QVGraphDataList empty;
  empty.ShiftValue(7.0, TRUE);
  EXPECT_EQ(empty.GetCount(), 0);

  QVGraphDataList one;
  Fill(one, {1});
  one.ShiftValue(5.0, FALSE);
  EXPECT_EQ(Values(one), std::vector<double>{5});
  // The moved item keeps its range, which now takes the new value too.
  EXPECT_EQ(one.GetItem(0)->GetHiLoScale()->Min, 1.0);
  EXPECT_EQ(one.GetItem(0)->GetHiLoScale()->Max, 5.0);
}

TEST(QVGraphDataList, GroupTexts) {
  QVGraphDataList list("North", 1);
  EXPECT_EQ(list.GetStyle()->GetStyleKind(), 0u);
  EXPECT_STREQ(list.GetAnnotation(1), "North");
  EXPECT_STREQ(list.GetAnnotation(2), "");
  list.SetAnnotation(1, "South");
  EXPECT_EQ(list.GetAnnotationList()->CObList::GetCount(), 1);
  EXPECT_STREQ(list.GetAnnotation(1), "South");
  EXPECT_EQ(QVGraphDataList().GetStyle()->GetStyleKind(), (DWORD)QVG_KIND_DATA);
}

TEST(QVGraphDataList, ArchiveRoundTripReplacesItems) {
  QVGraphDataList stored("Group", 1);
  Fill(stored, {1.5, -2.0, 1e300});
  stored.GetItem(1)->SetAnnotation(1, "minus two");
  stored.GetItem(4, TRUE);  // null item
  stored.GetStyle()->SetStyleKind(QVG_KIND_DATA);
  std::vector<BYTE> bytes = StoreBytes(stored);

  QVGraphDataList loaded;
  Fill(loaded, {9, 9, 9, 9, 9, 9, 9});
  loaded.GetItem(6);  // a cursor that must not outlive the old items
  LoadBytes(loaded, bytes);
  ASSERT_EQ(loaded.GetCount(), 5);
  EXPECT_EQ(loaded.GetItem(0)->GetValue(), 1.5);
  EXPECT_EQ(loaded.GetItem(2)->GetValue(), 1e300);
  EXPECT_TRUE(loaded.GetItem(3)->IsNull());
  EXPECT_STREQ(loaded.GetItem(1)->GetAnnotation(1), "minus two");
  EXPECT_STREQ(loaded.GetAnnotation(1), "Group");
  EXPECT_EQ(loaded.GetStyle()->GetStyleKind(), (DWORD)QVG_KIND_DATA);
  EXPECT_FALSE(loaded.IsDynamic());
}

TEST(QVGraphDataList, DamagedArchivesRaiseArchiveErrors) {
  QVGraphDataList stored;
  Fill(stored, {1, 2});
  std::vector<BYTE> bytes = StoreBytes(stored);
  for (size_t cut : {size_t(1), size_t(30), bytes.size() - 3}) {
    std::vector<BYTE> shorter(bytes.begin(), bytes.end() - (long)cut);
    QVGraphDataList loaded;
    EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(loaded, shorter); }), CArchiveException::endOfFile) << cut;
  }

  // The dynamic flag over a plain item.
  std::vector<BYTE> flagged = bytes;
  flagged[flagged.size() - 4] = 1;
  QVGraphDataList loaded;
  EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(loaded, flagged); }), CArchiveException::badClass);

  // An element that is not a data item.
  QVGraphDataList wrong;
  wrong.CObList::AddTail(new QVGraphAnnotation(1, "not an item"));
  std::vector<BYTE> wrongBytes = StoreBytes(wrong);
  EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(loaded, wrongBytes); }), CArchiveException::badClass);
}

TEST(QVGraphDataList, DynamicListWithoutBufferRaisesCode6) {
  QVGraphDataList list;
  list.SetDynamic(1);
  EXPECT_EQ(GraphErrorOf([&] { list.GetCount(); }), QVGERR_NO_DATA_BUFFER);
  EXPECT_EQ(GraphErrorOf([&] { list.GetItem(0, TRUE); }), QVGERR_NO_DATA_BUFFER);
  EXPECT_EQ(GraphErrorOf([&] { list.ShiftValue(1.0, TRUE); }), QVGERR_NO_DATA_BUFFER);
}

TEST(QVGraphDataList, DynamicItemsEachKeepTheirElement) {
  std::unique_ptr<QVGraphDataList> list(DynamicList({10, 20, 30}));
  EXPECT_EQ(list->GetCount(), 3);
  QVGraphData* first = list->GetItem(0);
  QVGraphData* second = list->GetItem(1);
  EXPECT_EQ(first->GetValue(), 10.0);
  EXPECT_EQ(first->GetValue(), 10.0);  // reading twice gives the same value
  EXPECT_EQ(second->GetValue(), 20.0);
  EXPECT_EQ(list->GetItem(-1)->GetValue(), 30.0);
  EXPECT_EQ(list->GetItem(-2)->GetValue(), 10.0);
  EXPECT_EQ(GraphErrorOf([&] { list->GetItem(-3); }), QVGERR_INDEX_RANGE);

  // Reading past the written elements is null and neither grows nor complains.
  MessageBoxRecorder boxes;
  auto* buffer = list->GetDynamicBuffer();
  QVGraphData* unwritten = list->GetItem(5);
  QVGraphData* outside = list->GetItem(5000, TRUE);
  EXPECT_TRUE(unwritten->IsNull());
  EXPECT_TRUE(outside->IsNull());
  EXPECT_EQ(outside->GetValue(), 0.0);
  EXPECT_EQ(buffer->GetBufferSize(), 10u);
  EXPECT_TRUE(boxes.types.empty());

  // Texts and style are the buffer's, shared by every index.
  first->SetAnnotation(1, "shared");
  EXPECT_STREQ(list->GetItem(2)->GetAnnotation(1), "shared");
  EXPECT_EQ(list->GetItem(2)->GetStyle(), buffer->GetStyle());

  // Writing through an item writes its element.
  list->GetItem(1)->SetValue(25.0);
  EXPECT_EQ(buffer->GetElementValue(1), 25.0);
  EXPECT_EQ(buffer->GetCount(), 3u);

  list->ShiftValue(40.0, FALSE);
  EXPECT_EQ(list->GetItem(0)->GetValue(), 25.0);
  EXPECT_EQ(list->GetItem(2)->GetValue(), 40.0);
}

// The step to the item after the cursor must follow the list through every
// change that moves items: inserting at the head, scrolling, replacing.
TEST(QVGraphDataList, AscendingReadsFollowChangesToTheList) {
  QVGraphDataList list;
  Fill(list, {0, 1, 2, 3, 4, 5});
  auto expectAscending = [&](const std::vector<double>& expected) {
    for (int i = 0; i < (int)expected.size(); ++i) {
      QVGraphData* item = list.FindItem(i);
      ASSERT_NE(item, nullptr) << i;
      EXPECT_EQ(item->GetValue(), expected[i]) << i;
    }
    EXPECT_EQ(list.FindItem((int)expected.size()), nullptr);
  };
  expectAscending({0, 1, 2, 3, 4, 5});
  list.FindItem(2);
  list.SetItem(new QVGraphData(9.0, "", 0), -2);
  expectAscending({9, 0, 1, 2, 3, 4, 5});
  list.FindItem(3);
  list.ShiftValue(7.0, FALSE);
  expectAscending({0, 1, 2, 3, 4, 5, 7});
  list.FindItem(1);
  list.SetItem(new QVGraphData(8.0, "", 0), 2);
  expectAscending({0, 1, 8, 3, 4, 5, 7});
  list.RemoveAll();
  Fill(list, {4, 3});
  expectAscending({4, 3});
}

TEST(QVGItemCursor, WalksTheGroupWithAStrideAndEndsInNulls) {
  QVGraphDataList list;
  for (int i = 0; i < 100; ++i) list.GetItem(i, TRUE)->SetValue(i);
  QVGItemCursor every(&list, 10);
  for (int i = 10; i < 100; ++i) ASSERT_EQ(every.Next()->GetValue(), i);
  EXPECT_EQ(every.Next(), nullptr);

  QVGItemCursor thinned(&list, 1, 7);
  for (int i = 1; i < 100; i += 7) ASSERT_EQ(thinned.Next()->GetValue(), i);
  EXPECT_EQ(thinned.Next(), nullptr);

  // The views of a dynamic group last a few look-ups: each is read as it comes.
  std::unique_ptr<QVGraphDataList> dynamic(DynamicList({10, 20, 30, 40, 50, 60, 70, 80, 90}));
  QVGItemCursor views(dynamic.get(), 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(views.Next()->GetValue(), 10.0 * (i + 1));
}

// Items share pooled storage; many made and freed in any order keep their values.
TEST(QVGraphData, ItemsMadeAndFreedInAnyOrderKeepTheirValues) {
  std::vector<std::unique_ptr<QVGraphData>> items;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 10000; ++i) items.push_back(std::make_unique<QVGraphData>(i + round * 0.5, "t", 0));
    for (size_t i = 0; i < items.size(); i += 3) items[i].reset();
    for (size_t i = 0; i < items.size(); ++i) {
      if (!items[i]) continue;
      ASSERT_EQ(items[i]->GetValue(), (double)(i % 10000) + (double)(i / 10000) * 0.5) << i;
    }
  }
  int deleted = 0;
  QVGraphData* derived = new CountedItem(&deleted);
  delete derived;
  EXPECT_EQ(deleted, 1);
}
