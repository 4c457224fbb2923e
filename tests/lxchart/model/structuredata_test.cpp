#include <gtest/gtest.h>

#include <cstring>

#include "data_test_support.h"
#include "lxchart/model/qvgstructuredata.h"

namespace {

struct Record {
  int32_t id;
  int32_t value;
  double reading;
};
static_assert(sizeof(Record) == 16);

template <class View>
void MapView(View& view, void* records, int count, int size, int offset) {
  view.SetStructPointer(records);
  view.SetStructSize(size);
  view.SetMemberOffset(offset);
  view.SetBufferSize((UINT)count);
}

}  // namespace

TEST(QVGStructureData, ReadsAndWritesTheMemberInPlace) {
  Record records[3] = {{1, 10, 0.5}, {2, 20, 1.5}, {3, 30, 2.5}};
  QVGIntStructData values;
  MapView(values, records, 3, sizeof(Record), offsetof(Record, value));
  EXPECT_EQ(values.GetCount(), 3u);
  EXPECT_EQ(values.GetGrowSize(), 0);
  values.SetGrowSize(50);
  EXPECT_EQ(values.GetGrowSize(), 0);

  ASSERT_TRUE(values.SetWritePosition(2));  // the get index
  EXPECT_EQ(values.GetValue(), 30.0);       // byte 36 of the array
  EXPECT_EQ(values.GetValue(), 30.0);       // reading does not move
  EXPECT_EQ(values.NextGetIndex(), 3u);
  EXPECT_EQ(values.GetWritePosition(), 0u);
  EXPECT_EQ(values.PrevGetIndex(), 2u);

  values.SetReadPosition(1);  // the set index
  values.SetValue(-7.9);
  EXPECT_EQ(records[1].value, -7);
  EXPECT_EQ(records[1].id, 2);
  EXPECT_EQ(values.NextSetIndex(), 2u);
  EXPECT_EQ(values.NextSetIndex(), 3u);
  EXPECT_EQ(values.GetReadPosition(), 0u);
  EXPECT_EQ(values.PrevSetIndex(), 2u);

  QVGDoubleStructData readings;
  MapView(readings, records, 3, sizeof(Record), offsetof(Record, reading));
  EXPECT_EQ(readings.GetElementValue(2), 2.5);
  EXPECT_EQ(readings.GetElementValue(3), 0.0);  // outside: nothing is read
  readings.SetReadPosition(0);
  readings.SetValue(100.0);
  EXPECT_EQ(records[0].reading, 100.0);
  EXPECT_EQ(readings.GetValue(TRUE), 2.0);
}

TEST(QVGStructureData, EveryAccessStaysInsideTheRecords) {
  Record records[4] = {{1, 10, 0}, {2, 20, 0}, {3, 30, 0}, {99, 99, 99}};  // the last is not the view's
  QVGIntStructData view;
  MapView(view, records, 3, sizeof(Record), offsetof(Record, value));

  view.SetReadPosition(3);  // the size itself is a valid position...
  EXPECT_EQ(GraphErrorOf([&] { view.SetValue(1.0); }), QVGERR_INDEX_RANGE);  // ...but holds no record
  ASSERT_TRUE(view.SetWritePosition(2));
  view.SetBufferSize(2);  // the caller's array shrank under the get index
  EXPECT_EQ(GraphErrorOf([&] { view.GetValue(); }), QVGERR_INDEX_RANGE);
  EXPECT_EQ(records[3].value, 99);

  // A member that does not fit inside a record is refused.
  QVGDoubleStructData overhang;
  MapView(overhang, records, 3, sizeof(Record), 12);
  EXPECT_EQ(GraphErrorOf([&] { overhang.GetValue(); }), QVGERR_INDEX_RANGE);
  MapView(overhang, records, 3, sizeof(Record), -4);
  EXPECT_EQ(GraphErrorOf([&] { overhang.GetValue(); }), QVGERR_INDEX_RANGE);

  QVGIntStructData unmapped;
  unmapped.SetBufferSize(3);
  EXPECT_EQ(GraphErrorOf([&] { unmapped.GetValue(); }), QVGERR_NO_DATA_BUFFER);

  // The untyped view reads nothing.
  QVGStructureData untyped;
  MapView(untyped, records, 3, sizeof(Record), 0);
  EXPECT_EQ(untyped.GetValue(), 0.0);
  untyped.SetValue(5.0);
  untyped.AddIntValue(5);
  untyped.ShiftValue(5.0, TRUE);
  EXPECT_EQ(records[0].id, 1);
}

TEST(QVGStructureData, TypedConversions) {
  BYTE memory[16] = {};
  const auto check = [&](QVGStructureData& view, double written, double read) {
    std::memset(memory, 0, sizeof memory);
    MapView(view, memory, 1, 16, 0);
    view.SetValue(written);
    EXPECT_EQ(view.GetValue(), read) << written;
  };
  QVGShortStructData shorts;
  QVGIntStructData ints;
  QVGCharStructData chars;
  QVGFloatStructData floats;
  QVGDateStructData dates;
  check(shorts, 70000.0, 4464.0);
  check(shorts, -3.7, -3.0);
  check(ints, 2147483648.0, -2147483648.0);
  check(chars, 200.0, -56.0);
  check(chars, -1.5, -1.0);
  check(floats, 0.1, (double)0.1f);
  check(floats, 1e300, HUGE_VAL);
  check(dates, 45000.75, 45000.75);
  EXPECT_EQ(GraphErrorOf([&] { ints.SetValue(1e30); }), QVGERR_INCOMPATIBLE_DATA);
  EXPECT_EQ(GraphErrorOf([&] { chars.SetValue(std::nan("")); }), QVGERR_INCOMPATIBLE_DATA);

  MapView(ints, memory, 1, 16, 0);
  ints.SetValue(0.0);
  EXPECT_EQ(ints.GetValue(TRUE), -99.0);
}

TEST(QVGStructureData, StoresItsValuesAsADynamicBuffer) {
  Record records[3] = {{1, 10, 0}, {2, -20, 0}, {3, 30, 0}};
  QVGIntStructData view;
  MapView(view, records, 3, sizeof(Record), offsetof(Record, value));
  view.SetAnnotation(1, "records");
  EXPECT_EQ(view.GetRuntimeClass(), RUNTIME_CLASS(QVGraphDynamicData));
  std::vector<BYTE> bytes = StoreBytes(view);

  QVGraphDynamicData loaded;
  LoadBytes(loaded, bytes);
  ASSERT_EQ(loaded.GetCount(), 3u);
  EXPECT_EQ(loaded.GetDataType(), QVGDYN_DOUBLE);
  EXPECT_EQ(loaded.GetElementValue(1), -20.0);
  EXPECT_STREQ(loaded.GetAnnotation(1), "records");

  bool refused = false;
  try {
    LoadBytes(view, bytes);
  } catch (CNotSupportedException* e) {
    refused = true;
    e->Delete();
  }
  EXPECT_TRUE(refused);
  EXPECT_EQ(records[1].value, -20);
}
