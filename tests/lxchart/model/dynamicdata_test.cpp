#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "data_test_support.h"
#include "lxchart/model/qvgraphdynamicdata.h"

namespace {

std::vector<double> Elements(const QVGraphDynamicData& buffer) {
  std::vector<double> values;
  for (UINT i = 0; i < buffer.GetCount(); ++i) values.push_back(buffer.GetElementValue(i));
  return values;
}

// The six settings sit at the end of a buffer that holds no elements.
void PatchSettings(std::vector<BYTE>& bytes, LONG cyclic, LONG hiLo, LONG ready, DWORD count, LONG type, LONG grow) {
  LONG values[6] = {cyclic, hiLo, ready, (LONG)count, type, grow};
  std::memcpy(bytes.data() + bytes.size() - sizeof values, values, sizeof values);
}

}  // namespace

TEST(QVGraphDynamicData, GrowsByWholeSteps) {
  QVGraphDynamicData buffer;
  buffer.SetBufferSize(500);
  buffer.SetGrowSize(100);
  ASSERT_TRUE(buffer.SetWritePosition(500));
  buffer.SetValue(1.0);
  EXPECT_EQ(buffer.GetBufferSize(), 600u);
  EXPECT_EQ(buffer.GetCount(), 501u);
  EXPECT_TRUE(buffer.SetWritePosition(750));
  EXPECT_EQ(buffer.GetBufferSize(), 800u);
  EXPECT_EQ(buffer.GetWritePosition(), 750u);
  EXPECT_EQ(buffer.GetElementValue(500), 1.0);
}

TEST(QVGraphDynamicData, CyclicBufferWraps) {
  QVGraphDynamicData buffer;
  buffer.SetBufferSize(10);
  buffer.SetCyclic(TRUE);
  ASSERT_TRUE(buffer.SetWritePosition(23));
  EXPECT_EQ(buffer.GetWritePosition(), 3u);
  buffer.SetValue(5.0);
  EXPECT_EQ(buffer.GetElementValue(3), 5.0);
  EXPECT_EQ(buffer.GetBufferSize(), 10u);

  // With no elements there is nothing to wrap to: the write is refused.
  MessageBoxRecorder boxes;
  QVGraphDynamicData empty;
  empty.SetBufferSize(0);
  empty.SetCyclic(TRUE);
  empty.SetValue(1.0);
  EXPECT_EQ(empty.GetCount(), 0u);
  EXPECT_EQ(boxes.types.size(), 1u);
}

TEST(QVGraphDynamicData, FullBufferShowsMessageAndDropsValue) {
  MessageBoxRecorder boxes;
  QVGraphDynamicData buffer;
  buffer.SetBufferSize(2);
  buffer.SetValue(1.0);
  buffer.SetValue(2.0);
  buffer.SetValue(3.0);
  ASSERT_EQ(boxes.types.size(), 1u);
  EXPECT_EQ(boxes.types[0] & 0xF0, MB_ICONSTOP);
  EXPECT_EQ(Elements(buffer), (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(buffer.GetBufferSize(), 2u);
  EXPECT_FALSE(buffer.SetWritePosition(-1));
  EXPECT_EQ(buffer.GetWritePosition(), 0u);
}

TEST(QVGraphDynamicData, TypedBuffersAndTheirErrors) {
  QVGraphDynamicData unready;
  EXPECT_EQ(GraphErrorOf([&] { unready.SetValue(1.0); }), QVGERR_NO_DATA_BUFFER);

  QVGraphDynamicData ints;
  ints.SetBufferSize(8);
  ints.AddIntValue(7);
  EXPECT_EQ(ints.GetDataType(), QVGDYN_INT);
  EXPECT_EQ(GraphErrorOf([&] { ints.AddCharValue(1); }), QVGERR_BUFFER_USAGE);
  ints.SetValue(3.9);
  ints.SetValue(-3.9);
  EXPECT_EQ(GraphErrorOf([&] { ints.SetValue(3e9); }), QVGERR_INCOMPATIBLE_DATA);
  EXPECT_EQ(GraphErrorOf([&] { ints.SetValue(std::nan("")); }), QVGERR_INCOMPATIBLE_DATA);
  EXPECT_EQ(Elements(ints), (std::vector<double>{7, 3, -3}));

  QVGraphDynamicData bytes;
  bytes.SetBufferSize(8);
  bytes.SetHiLo(TRUE);
  bytes.AddCharValue((char)200);
  EXPECT_EQ(bytes.GetDataType(), QVGDYN_CHAR);
  EXPECT_EQ(GraphErrorOf([&] { bytes.AddIntValue(1); }), QVGERR_BUFFER_USAGE);
  bytes.SetValue(127.9);
  bytes.SetValue(-128.5);
  // Values a byte cannot give back are refused before anything changes.
  for (double refused : {128.0, 200.0, 255.0, -129.0, std::nan("")})
    EXPECT_EQ(GraphErrorOf([&] { bytes.SetValue(refused); }), QVGERR_INCOMPATIBLE_DATA) << refused;
  EXPECT_EQ(Elements(bytes), (std::vector<double>{-56, 127, -128}));
  EXPECT_EQ(bytes.GetCount(), 3u);
  CScale range;
  bytes.GetElementHiLo(0, &range);
  EXPECT_EQ(range.Max, -56.0);

  QVGraphDynamicData doubles;
  doubles.SetBufferSize(4);
  doubles.SetValue(0.1);
  EXPECT_EQ(doubles.GetDataType(), QVGDYN_DOUBLE);
  EXPECT_EQ(GraphErrorOf([&] { doubles.AddIntValue(1); }), QVGERR_BUFFER_USAGE);
}

TEST(QVGraphDynamicData, ReadingAdvancesAndWraps) {
  QVGraphDynamicData buffer;
  buffer.SetBufferSize(3);
  buffer.SetHiLo(TRUE);
  buffer.SetValue(100.0);
  buffer.SetValue(0.0);
  EXPECT_FALSE(buffer.IsNull());
  EXPECT_EQ(buffer.GetValue(TRUE), 2.0);
  EXPECT_EQ(buffer.GetValue(TRUE), -99.0);  // no -inf for zero
  EXPECT_TRUE(buffer.IsNull());             // past the written elements
  EXPECT_EQ(buffer.GetValue(), 0.0);
  EXPECT_EQ(buffer.GetValue(), 100.0);  // wrapped to the start
  EXPECT_EQ(buffer.GetReadPosition(), 1u);

  buffer.ResetReadPosition();
  CScale range;
  buffer.GetHiLoValue(&range);
  EXPECT_EQ(range.Max, 100.0);
  EXPECT_EQ(buffer.GetReadPosition(), 1u);

  buffer.SetReadPosition(3);
  EXPECT_EQ(GraphErrorOf([&] { buffer.SetReadPosition(4); }), QVGERR_INDEX_RANGE);
  EXPECT_EQ(buffer.GetValue(), 100.0);

  QVGraphDynamicData unready;
  EXPECT_EQ(unready.GetValue(), 0.0);
  unready.GetHiLoValue(&range);
  EXPECT_TRUE(range.IsClean());
}

TEST(QVGraphDynamicData, ShiftValueScrollsElementsAndRanges) {
  for (BOOL atHead : {TRUE, FALSE}) {
    QVGraphDynamicData buffer;
    buffer.SetBufferSize(5);
    buffer.SetHiLo(TRUE);
    for (double v : {1.0, 2.0, 3.0}) buffer.SetValue(v);
    buffer.ShiftValue(9.0, atHead);
    std::vector<double> expected = atHead ? std::vector<double>{9, 1, 2} : std::vector<double>{2, 3, 9};
    EXPECT_EQ(Elements(buffer), expected);
    CScale entered, kept;
    buffer.GetElementHiLo(atHead ? 0 : 2, &entered);
    buffer.GetElementHiLo(1, &kept);
    EXPECT_EQ(entered.Min, 9.0);
    EXPECT_EQ(entered.Max, 9.0);
    EXPECT_EQ(kept.Max, atHead ? 1.0 : 3.0);
    EXPECT_EQ(buffer.GetCount(), 3u);
    EXPECT_EQ(buffer.GetWritePosition(), 3u);
  }
  QVGraphDynamicData empty;
  empty.SetBufferSize(5);
  empty.ShiftValue(1.0, TRUE);
  EXPECT_EQ(empty.GetCount(), 0u);

  QVGraphDynamicData ints;
  ints.SetBufferSize(2);
  ints.AddIntValue(1);
  EXPECT_EQ(GraphErrorOf([&] { ints.ShiftValue(1e12, TRUE); }), QVGERR_INCOMPATIBLE_DATA);
  EXPECT_EQ(Elements(ints), std::vector<double>{1});
}

TEST(QVGraphDynamicData, ResizeKeepsElementsAndClampsPositions) {
  QVGraphDynamicData buffer;
  buffer.SetBufferSize(6);
  buffer.SetHiLo(TRUE);
  for (double v : {1.0, 2.0, 3.0, 4.0, 5.0}) buffer.SetValue(v);
  buffer.SetReadPosition(5);
  buffer.SetBufferSize(3);
  EXPECT_EQ(buffer.GetBufferSize(), 3u);
  EXPECT_EQ(buffer.GetCount(), 3u);
  EXPECT_EQ(buffer.GetReadPosition(), 3u);
  EXPECT_EQ(buffer.GetWritePosition(), 3u);
  EXPECT_EQ(Elements(buffer), (std::vector<double>{1, 2, 3}));
  buffer.SetBufferSize(8);
  EXPECT_EQ(buffer.GetElementValue(5), 0.0);
  CScale range;
  buffer.GetElementHiLo(2, &range);
  EXPECT_EQ(range.Max, 3.0);
  buffer.GetElementHiLo(6, &range);
  EXPECT_TRUE(range.IsClean());
  buffer.SetHiLo(FALSE);
  buffer.GetElementHiLo(2, &range);
  EXPECT_TRUE(range.IsClean());
}

TEST(QVGraphDynamicData, ArchiveRoundTripKeepsValues) {
  const struct {
    int type;
    BOOL hiLo;
  } cases[] = {{QVGDYN_DOUBLE, TRUE}, {QVGDYN_INT, FALSE}, {QVGDYN_CHAR, TRUE}};
  for (const auto& c : cases) {
    QVGraphDynamicData stored;
    stored.SetHiLo(c.hiLo);
    stored.SetBufferSize(500);
    stored.SetGrowSize(100);
    stored.SetAnnotation(1, "buffer");
    std::vector<double> expected;
    for (int i = 0; i < 12; ++i) {
      double v = (c.type == QVGDYN_DOUBLE) ? i * 0.1 - 0.5 : i * 10 - 60;
      if (c.type == QVGDYN_INT)
        stored.AddIntValue((int)v);
      else if (c.type == QVGDYN_CHAR)
        stored.AddCharValue((char)v);
      else
        stored.SetValue(v);
      expected.push_back(v);
    }
    std::vector<BYTE> bytes = StoreBytes(stored);

    QVGraphDynamicData loaded;
    loaded.SetBufferSize(3);
    loaded.SetValue(99.0);
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetBufferSize(), 12u);
    EXPECT_EQ(loaded.GetCount(), 12u);
    EXPECT_EQ(loaded.GetDataType(), c.type);
    EXPECT_EQ(loaded.GetGrowSize(), 100);
    EXPECT_EQ(loaded.IsHiLo(), c.hiLo);
    EXPECT_EQ(Elements(loaded), expected) << c.type;
    EXPECT_STREQ(loaded.GetAnnotation(1), "buffer");
    if (c.hiLo) {
      CScale range;
      loaded.GetElementHiLo(11, &range);
      EXPECT_EQ(range.Max, expected[11]);
    }
    EXPECT_LE(loaded.GetWritePosition(), 12u);
  }
}

TEST(QVGraphDynamicData, DamagedArchivesLoadCleanly) {
  QVGraphDynamicData unready;
  std::vector<BYTE> base = StoreBytes(unready);

  // A buffer that was never allocated has no elements to read, whatever it claims.
  std::vector<BYTE> claims = base;
  PatchSettings(claims, 0, 0, 0, 5, QVGDYN_DOUBLE, 0);
  QVGraphDynamicData loaded;
  LoadBytes(loaded, claims);
  EXPECT_EQ(loaded.GetBufferSize(), 0u);
  EXPECT_EQ(loaded.GetCount(), 0u);
  EXPECT_TRUE(loaded.IsNull());
  EXPECT_EQ(loaded.GetValue(), 0.0);

  // A count beyond the bytes that follow is refused before any allocation.
  std::vector<BYTE> huge = base;
  PatchSettings(huge, 0, 1, 1, 0xFFFFFFF0u, QVGDYN_DOUBLE, 0);
  EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(loaded, huge); }), CArchiveException::endOfFile);

  std::vector<BYTE> badType = base;
  PatchSettings(badType, 0, 0, 0, 0, 9, 0);
  EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(loaded, badType); }), CArchiveException::badSchema);

  // A ready buffer of no elements that wraps refuses writes instead of dividing by zero.
  std::vector<BYTE> emptyCyclic = base;
  PatchSettings(emptyCyclic, 1, 0, 1, 0, QVGDYN_DOUBLE, 0);
  LoadBytes(loaded, emptyCyclic);
  MessageBoxRecorder boxes;
  loaded.SetValue(1.0);
  EXPECT_EQ(loaded.GetCount(), 0u);
  EXPECT_EQ(loaded.GetValue(), 0.0);

  QVGraphDynamicData full;
  full.SetBufferSize(4);
  for (double v : {1.0, 2.0, 3.0}) full.SetValue(v);
  std::vector<BYTE> bytes = StoreBytes(full);
  std::vector<BYTE> cut(bytes.begin(), bytes.end() - 3);
  EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(loaded, cut); }), CArchiveException::endOfFile);
}

TEST(QVGraphDynamicData, RestoredBufferTakesStoredElements) {
  QVGraphDynamicData buffer;
  buffer.SetBufferSize(2);
  buffer.SetValue(1.0);
  EXPECT_FALSE(buffer.RestoreBuffer(FALSE, TRUE, TRUE, 3, 7, 0));
  EXPECT_EQ(buffer.GetElementValue(0), 1.0);  // unchanged

  ASSERT_TRUE(buffer.RestoreBuffer(TRUE, TRUE, TRUE, 3, QVGDYN_INT, 10));
  EXPECT_EQ(buffer.GetBufferSize(), 3u);
  EXPECT_EQ(buffer.GetCount(), 3u);
  EXPECT_TRUE(buffer.IsCyclic());
  EXPECT_EQ(buffer.GetElementValue(0), 0.0);
  buffer.SetElementBits(2, (ULONGLONG)(uint32_t)-5);
  buffer.SetElementBits(3, 99);  // no such element: ignored
  CScale range;
  range.Include(-5.0);
  buffer.SetElementHiLo(2, range);
  EXPECT_EQ(buffer.GetElementValue(2), -5.0);
  EXPECT_EQ(buffer.GetElementBits(2), (ULONGLONG)(uint32_t)-5);
  EXPECT_EQ(buffer.GetElementBits(3), 0u);
  CScale read;
  buffer.GetElementHiLo(2, &read);
  EXPECT_EQ(read.Min, -5.0);

  ASSERT_TRUE(buffer.RestoreBuffer(FALSE, FALSE, FALSE, 3, QVGDYN_DOUBLE, 0));
  EXPECT_FALSE(buffer.IsReady());
  EXPECT_EQ(buffer.GetBufferSize(), 0u);
}
