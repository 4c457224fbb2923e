// A data list holds plain items as values and null flags, and gives an item
// an object only when it has something of its own or is asked for by
// pointer; what any caller or stored file sees stays what a list of objects
// shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "archive_bytes.h"
#include "lxchart/model/qvgitemcursor.h"
#include "lxchart/model/qvgraphdatalist.h"

namespace {

struct Step {
  const char* name;
  std::function<void(QVGraphDataList&)> apply;
};

const Step kSteps[] = {
    {"values", [](QVGraphDataList& l) { for (int i = 0; i < 20; ++i) l.SetValueAt(i, i * 1.5 - 7.0); }},
    {"a value set again", [](QVGraphDataList& l) { l.SetValueAt(3, 100.0); l.SetValueAt(4, 4 * 1.5 - 7.0); }},
    {"padding beyond the end", [](QVGraphDataList& l) { l.SetValueAt(25, 2.0); }},
    {"the last and the first", [](QVGraphDataList& l) { l.SetValueAt(-1, 9.0); l.SetValueAt(-2, -9.0); }},
    {"null flags", [](QVGraphDataList& l) { l.SetNullAt(5, TRUE); l.SetNullAt(22, FALSE); l.SetNullAt(27, TRUE); }},
    {"items by pointer",
     [](QVGraphDataList& l) {
       l.GetItem(7)->SetAnnotation(1, "seven");
       l.GetItem(8)->GetStyle()->SetHighlight(0x300);
       l.GetItem(9)->Reset();
       l.FindItem(10);
     }},
    {"styles copied",
     [](QVGraphDataList& l) {
       QVGraphStyle style;
       style.SetStyleKind(QVG_KIND_DATA);
       l.CopyStyleAt(11, style);
       style.FrameWidth = 4;
       l.CopyStyleAt(12, style);
       l.CopyStyleAt(-1, style);
     }},
    {"an item inserted at the head", [](QVGraphDataList& l) { l.SetItem(new QVGraphData(5.0, "head", 0x112), -2); }},
    {"an item replaced", [](QVGraphDataList& l) { l.SetItem(new QVGraphData(6.0, "six", 0), 13); }},
    {"an item set beyond the end", [](QVGraphDataList& l) { l.SetItem(new QVGraphData, 31); }},
    {"a shift at the head", [](QVGraphDataList& l) { l.ShiftValue(50.0, TRUE); }},
    {"shifts at the tail", [](QVGraphDataList& l) { l.ShiftValue(-50.0, FALSE); l.ShiftValue(-51.0, FALSE); }},
    {"non-numbers", [](QVGraphDataList& l) { l.SetValueAt(33, NAN); l.SetValueAt(34, -0.0); l.SetValueAt(34, 0.0); }},
};

TEST(DataStore, ArrayItemsStoreWhatObjectItemsStore) {
  QVGraphDataList arrays, objects;
  objects.GetHeadPosition();  // walked: its items live in its nodes
  ASSERT_TRUE(objects.IsObjectList());
  for (const Step& step : kSteps) {
    step.apply(arrays);
    step.apply(objects);
    EXPECT_EQ(arrays.GetCount(), objects.GetCount()) << step.name;
    EXPECT_EQ(StoreBytes(arrays), StoreBytes(objects)) << step.name;
  }
  EXPECT_FALSE(arrays.IsObjectList());

  QVGraphDataList loaded;
  LoadBytes(loaded, StoreBytes(objects));
  EXPECT_FALSE(loaded.IsObjectList());
  EXPECT_EQ(StoreBytes(loaded), StoreBytes(objects));
}

// Values set in index order append to the arrays; set from the last index
// down they pad the list first and then fill each item: the lists agree.
TEST(DataStore, ValuesSetInOrderMakeWhatValuesSetOutOfOrderMake) {
  constexpr int kCount = 300000;  // arrays large enough for pages of their own
  const auto value = [](int i) { return i % 1000 == 7 ? NAN : std::sin(i * 0.01) * 50.0 + i * 1e-3; };
  QVGraphDataList inOrder, fromTheEnd;
  for (int i = 0; i < kCount; ++i) inOrder.SetValueAt(i, value(i));
  for (int i = kCount; i-- > 0;) fromTheEnd.SetValueAt(i, value(i));
  ASSERT_EQ(inOrder.GetCount(), kCount);
  ASSERT_EQ(fromTheEnd.GetCount(), kCount);
  EXPECT_TRUE(inOrder.HasPlainItemsOnly());
  EXPECT_TRUE(fromTheEnd.HasPlainItemsOnly());
  EXPECT_EQ(std::memcmp(inOrder.GetValueArray(), fromTheEnd.GetValueArray(), kCount * sizeof(double)), 0);
  CScale a, b;
  INT_PTR aNulls = -1, bNulls = -1;
  ASSERT_TRUE(inOrder.GetPlainRange(&a, &aNulls));
  ASSERT_TRUE(fromTheEnd.GetPlainRange(&b, &bNulls));
  EXPECT_EQ(a.Min, b.Min);
  EXPECT_EQ(a.Max, b.Max);
  EXPECT_EQ(aNulls, 0);
  EXPECT_EQ(bNulls, 0);
  // A second value of an item widens its hi/lo range in either list.
  inOrder.SetValueAt(10, 1.0);
  fromTheEnd.SetValueAt(10, 1.0);
  CScale hiLo;
  inOrder.GetItem(10)->GetHiLoValue(&hiLo);
  EXPECT_EQ(hiLo.Max, value(10));
  EXPECT_EQ(StoreBytes(*inOrder.GetItem(10)), StoreBytes(*fromTheEnd.GetItem(10)));
}

// A list of another class makes its items with its own CreateItem, even when
// values arrive in index order.
TEST(DataStore, AListOfAnotherClassMakesItsOwnItems) {
  struct TaggedItem : QVGraphData {};
  struct TaggedList : QVGraphDataList {
    QVGraphData* CreateItem() override { return new TaggedItem; }
  };
  TaggedList list;
  for (int i = 0; i < 3; ++i) list.SetValueAt(i, i + 0.5);
  EXPECT_TRUE(list.IsObjectList());
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(typeid(*list.GetItem(2)), typeid(TaggedItem));
  EXPECT_EQ(list.GetItem(2)->GetValue(), 2.5);
}

TEST(DataStore, AnItemsPointerFollowsItWhileItLives) {
  QVGraphDataList list;
  for (int i = 0; i < 10; ++i) list.SetValueAt(i, i);
  QVGraphData* five = list.GetItem(5);
  EXPECT_EQ(list.GetItem(5), five);
  list.SetItem(new QVGraphData, -2);
  EXPECT_EQ(list.GetItem(6), five);
  list.ShiftValue(1.0, FALSE);  // the head leaves for the tail
  EXPECT_EQ(list.GetItem(5), five);
  list.SetValueAt(5, 8.0);
  EXPECT_EQ(five->GetValue(), 8.0);
  EXPECT_EQ(list.ViewItem(5), five);
  // The walk gives the object the pointer names.
  POSITION pos = list.FindIndex(5);
  EXPECT_EQ(list.CObList::GetAt(pos), five);
  EXPECT_EQ(five->GetValue(), 8.0);
}

TEST(DataStore, ReadingPlainItemsMakesNoObjects) {
  QVGraphDataList list;
  for (int i = 0; i < 1000; ++i) list.SetValueAt(i, i * 0.25);
  EXPECT_TRUE(list.HasPlainItemsOnly());
  EXPECT_EQ(list.ViewItem(400)->GetValue(), 100.0);
  CScale range;
  list.ViewItem(400)->GetHiLoValue(&range);
  EXPECT_EQ(range.Min, 100.0);
  EXPECT_EQ(list.ViewItem(1000), nullptr);
  QVGItemCursor items(&list, 998);
  EXPECT_EQ(items.Next()->GetValue(), 998 * 0.25);
  EXPECT_EQ(items.Next()->GetValue(), 999 * 0.25);
  EXPECT_EQ(items.Next(), nullptr);
  EXPECT_TRUE(list.HasPlainItemsOnly());
  list.FindItem(3);
  EXPECT_FALSE(list.HasPlainItemsOnly());
}

TEST(DataStore, TheKeptRangeFollowsTheValues) {
  QVGraphDataList list;
  CScale range;
  INT_PTR nulls = -1;
  ASSERT_TRUE(list.GetPlainRange(&range, &nulls));
  EXPECT_TRUE(range.Clean);
  for (int i = 0; i < 100; ++i) list.SetValueAt(i, i);
  list.SetValueAt(104, INFINITY);  // padded with four nulls; not a number for a range
  ASSERT_TRUE(list.GetPlainRange(&range, &nulls));
  EXPECT_EQ(range.Min, 0.0);
  EXPECT_EQ(range.Max, 99.0);
  EXPECT_EQ(nulls, 4);
  list.SetNullAt(99, TRUE);
  list.SetNullAt(0, TRUE);
  ASSERT_TRUE(list.GetPlainRange(&range, &nulls));
  EXPECT_EQ(range.Min, 1.0);
  EXPECT_EQ(range.Max, 98.0);
  EXPECT_EQ(nulls, 6);
  list.SetNullAt(99, FALSE);
  list.SetValueAt(101, -3.0);
  ASSERT_TRUE(list.GetPlainRange(&range, &nulls));
  EXPECT_EQ(range.Min, -3.0);
  EXPECT_EQ(range.Max, 99.0);
  EXPECT_EQ(nulls, 4);
  // An item with an object of its own is read from the object.
  list.GetItem(50);
  EXPECT_FALSE(list.GetPlainRange(&range, &nulls));
}

}  // namespace
