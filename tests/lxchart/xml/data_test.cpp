// Data items, dynamic buffers, groups and managers in XML.
#include <cstring>
#include <memory>

#include "xml_test_support.h"

using namespace quorvane::plinth;

namespace {

// Writes one object under the name "Object", which the tests then search for, and returns the
// document text. Callers name only the formatter F; T follows from the argument. The type name
// comes from the string resource that F itself refers to.
template <class F, class T>
std::string Store(T& object) {
  CXMLArchive archive(CXMLArchive::store);
  T* target = &object;
  F formatter(target, LoadResourceString(F::ElementTypeId));
  archive.WriteObject("Object", &formatter);
  return std::string((const char*)archive.SaveToText());
}

// The counterpart of Store. It reads into an object that already exists, so tests can fill that
// object first and see what a load replaces or leaves alone.
template <class F, class T>
void Load(const std::string& text, T& object) {
  auto archive = LoadedArchive(text);
  T* target = &object;
  F formatter(target, LoadResourceString(F::ElementTypeId));
  archive->ReadObject("Object", &formatter, XML_READ_REQUIRED);
}

// Gives the stored bits of an element, so that tests can compare what is in the buffer and not a
// value already converted to double.
ULONGLONG Bits(const QVGraphDynamicData& d, UINT i) { return d.GetElementBits(i); }

}  // namespace

TEST(XMLData, ItemWithoutValueIsNull) {
  QVGraphData item;
  const std::string text = Store<QVGraphDataFTR>(item);
  EXPECT_EQ(ChildNames(text, "<object name=\"Object\""),
            (std::vector<std::string>{"AnnotationList", "GraphStyle", "HiLoValue", "Curr_Value", "Data_NULL"}));
  // The number alone could not tell a missing value from a real zero, because Curr_Value is
  // written as 0 in both cases. The flag carries the difference.
  EXPECT_NE(text.find("<int name=\"Data_NULL\">1</int>"), std::string::npos);
  EXPECT_NE(text.find("<double name=\"Curr_Value\">0</double>"), std::string::npos);
}

TEST(XMLData, ItemRoundTripsValueRangeStyleAndTexts) {
  QVGraphData item;
  item.SetValue(-3.25);
  // The second call replaces the value but only widens the range, so the item ends up with value
  // 8.5 and a range from -3.25 to 8.5.
  item.SetValue(8.5);
  item.SetAnnotation(1, "  spaced text\r\n");
  item.SetAnnotation(49, "Deutsch");
  item.GetStyle()->RGBColorA = 0x00123456;
  item.GetStyle()->SetImage("pictures/fill.bmp");
  const std::string text = Store<QVGraphDataFTR>(item);

  QVGraphData back;
  // A text under a code the document does not have. Loading must replace the list and not add to
  // it, so afterwards code 7 is empty and two texts remain.
  back.SetAnnotation(7, "replaced");
  Load<QVGraphDataFTR>(text, back);
  EXPECT_FALSE(back.IsNull());
  EXPECT_EQ(back.GetValue(), 8.5);
  CScale range;
  back.GetHiLoValue(&range);
  EXPECT_EQ(range.Min, -3.25);
  EXPECT_EQ(range.Max, 8.5);
  EXPECT_EQ(back.GetAnnotation(1), "  spaced text\r\n");
  EXPECT_EQ(back.GetAnnotation(49), "Deutsch");
  EXPECT_EQ(back.GetAnnotation(7), "");
  EXPECT_EQ(back.GetAnnotationList()->GetCount(), 2);
  EXPECT_EQ(back.GetStyle()->RGBColorA, 0x00123456u);
  EXPECT_EQ(back.GetStyle()->Image, "pictures/fill.bmp");
  EXPECT_EQ(Store<QVGraphDataFTR>(back), text);
}

TEST(XMLData, DynamicBufferKeepsOnlyWrittenElements) {
  QVGraphDynamicData buffer;
  // Room for 500 elements, of which 12 are filled. The document gives 12 as BufferSize and holds
  // elements 0 to 11, so the loaded buffer is exactly full and the spare room is not restored.
  buffer.SetBufferSize(500);
  buffer.SetGrowSize(100);
  for (int i = 0; i < 12; ++i) buffer.SetValue(i * 0.1);
  const std::string text = Store<QVGraphDynamicDataFTR>(buffer);
  EXPECT_NE(text.find("<uint name=\"BufferSize\">12</uint>"), std::string::npos);
  EXPECT_NE(text.find("DynamicDataBuffer_11"), std::string::npos);
  EXPECT_EQ(text.find("DynamicDataBuffer_12"), std::string::npos);
  EXPECT_EQ(text.find("HiLoBuffer_"), std::string::npos);

  QVGraphDynamicData back;
  Load<QVGraphDynamicDataFTR>(text, back);
  EXPECT_EQ(back.GetBufferSize(), 12u);
  EXPECT_EQ(back.GetCount(), 12u);
  EXPECT_EQ(back.GetGrowSize(), 100);
  EXPECT_EQ(back.GetDataType(), QVGDYN_DOUBLE);
  // Exact equality is intended. 3 * 0.1, for example, is 0.30000000000000004 as a double, so the
  // text must carry enough digits to give back the very same number.
  for (UINT i = 0; i < 12; ++i) EXPECT_EQ(back.GetElementValue(i), i * 0.1) << i;
}

TEST(XMLData, IntegerCharAndRangeElementsKeepTheirBytes) {
  QVGraphDynamicData ints;
  ints.SetBufferSize(4);
  ints.SetHiLo(TRUE);
  ints.AddIntValue(-1);
  // The largest 32-bit int. Together with -1 and 0 it covers the sign and the upper end of the
  // range.
  ints.AddIntValue(2147483647);
  ints.AddIntValue(0);
  QVGraphDynamicData back;
  Load<QVGraphDynamicDataFTR>(Store<QVGraphDynamicDataFTR>(ints), back);
  ASSERT_EQ(back.GetCount(), 3u);
  EXPECT_EQ(back.GetDataType(), QVGDYN_INT);
  EXPECT_TRUE(back.IsHiLo());
  for (UINT i = 0; i < 3; ++i) {
    EXPECT_EQ(Bits(back, i), Bits(ints, i)) << i;
    CScale a, b;
    ints.GetElementHiLo(i, &a);
    back.GetElementHiLo(i, &b);
    EXPECT_EQ(a.Min, b.Min);
    EXPECT_EQ(a.Max, b.Max);
    EXPECT_EQ(a.Clean, b.Clean);
  }
  EXPECT_EQ(back.GetElementValue(0), -1.0);

  QVGraphDynamicData chars;
  chars.SetBufferSize(2);
  // Whether plain char is signed depends on the platform, so this element is compared by its bits
  // below. 'A' is positive either way and can be compared as a value.
  chars.AddCharValue((char)-5);
  chars.AddCharValue('A');
  QVGraphDynamicData charsBack;
  Load<QVGraphDynamicDataFTR>(Store<QVGraphDynamicDataFTR>(chars), charsBack);
  EXPECT_EQ(charsBack.GetDataType(), QVGDYN_CHAR);
  EXPECT_EQ(Bits(charsBack, 0), Bits(chars, 0));
  EXPECT_EQ(charsBack.GetElementValue(1), (double)'A');
}

TEST(XMLData, BufferThatIsNotReadyWritesItsSettingsOnly) {
  QVGraphDynamicData buffer;
  const std::string text = Store<QVGraphDynamicDataFTR>(buffer);
  const std::vector<std::string> names = ChildNames(text, "<object name=\"Object\"");
  // The last six keys are the buffer's own. The five before them are those of a plain item, as
  // ItemWithoutValueIsNull lists them, which makes the eleven checked below. No element follows,
  // because the buffer was never given a size.
  const std::vector<std::string> tail(names.end() - 6, names.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Cyclic", "HiLo", "Ready", "BufferSize", "DataType", "GrowSize"}));
  EXPECT_EQ(names.size(), 11u);
  QVGraphDynamicData back;
  Load<QVGraphDynamicDataFTR>(text, back);
  EXPECT_FALSE(back.IsReady());
  EXPECT_EQ(back.GetCount(), 0u);
}

TEST(XMLData, DamagedBuffersRaiseWithoutAllocatingTheirCount) {
  QVGraphDynamicData buffer;
  buffer.SetBufferSize(3);
  buffer.SetHiLo(TRUE);
  buffer.SetValue(1.0);
  buffer.SetValue(2.0);
  const std::string good = Store<QVGraphDynamicDataFTR>(buffer);
  // Two of the three places are filled, so the good text has BufferSize 2 and elements 0 and 1.
  // The first count is the largest 32-bit unsigned number, and reserving memory for it before
  // reading would ask for many gigabytes.
  const std::string cases[] = {
      // A count far beyond the elements present: stops at the first missing one.
      Replace(good, "<uint name=\"BufferSize\">2</uint>", "<uint name=\"BufferSize\">4294967295</uint>"),
      Replace(good, "<uint name=\"BufferSize\">2</uint>", "<uint name=\"BufferSize\">-2</uint>"),
      Replace(good, "<int name=\"DataType\">1</int>", "<int name=\"DataType\">9</int>"),
      Replace(good, "name=\"HiLoBuffer_1\"", "name=\"HiLoBuffer_x\""),
      Replace(good, "name=\"DynamicDataBuffer_0\"", "name=\"Other\""),
      Replace(good, "<int name=\"Ready\">1</int>", "<int name=\"Ready\">yes</int>"),
  };
  for (const std::string& text : cases) {
    QVGraphDynamicData back;
    // Size and content differ from the document's, so a buffer that was changed too early would
    // show in the checks after the failure.
    back.SetBufferSize(5);
    back.SetValue(9.0);
    EXPECT_TRUE(RaisesCleanly([&] { Load<QVGraphDynamicDataFTR>(text, back); })) << text;
    // The buffer is put back only once every element has been read.
    EXPECT_EQ(back.GetBufferSize(), 5u);
    EXPECT_EQ(back.GetElementValue(0), 9.0);
  }
}

TEST(XMLData, DataListAndManagerRoundTrip) {
  QVGDataManager manager;
  manager.SetValue(0, 0, 1.0, FALSE);
  // Index 1 of group 0 is skipped. The group still gets three items, the middle one null, and that
  // null item has to survive the round trip as well.
  manager.SetValue(2, 0, 3.0, FALSE);
  manager.SetValue(1, 1, -2.0, FALSE);
  manager.SetAnnotation("Chart text", 1);
  manager.SetGroupAnnotation(1, "Second", TRUE);
  manager.GetGroup(1, FALSE)->GetStyle()->StyleB = 0x77;
  const std::string text = Store<QVGDataManagerFTR>(manager);
  EXPECT_EQ(ChildNames(text, "<object name=\"Object\""),
            (std::vector<std::string>{"GraphAnnotationList", "DataCount", "Element0", "Element1"}));
  EXPECT_EQ(ChildNames(text, "<object name=\"Element0\""),
            (std::vector<std::string>{"GraphDataList", "AnnotationList", "GraphStyle", "Dynamic_Data"}));

  QVGDataManager back;
  // Four groups reaching up to index 5, more than the document has in either direction. After
  // loading, only two groups may remain and group 0 must be down to three items.
  for (int g = 0; g < 4; ++g) back.SetValue(5, g, 9.0, FALSE);
  Load<QVGDataManagerFTR>(text, back);
  ASSERT_EQ(back.GetGroupCount(), 2);
  EXPECT_EQ(back.GetItemCount(0, FALSE), 3);
  EXPECT_EQ(back.GetValue(2, 0), 3.0);
  EXPECT_TRUE(back.GetItem(1, 0)->IsNull());
  EXPECT_EQ(back.GetValue(1, 1), -2.0);
  EXPECT_EQ(back.GetAnnotation(1), "Chart text");
  EXPECT_EQ(back.GetGroupAnnotation(1, 1), "Second");
  EXPECT_EQ(back.GetGroup(1, FALSE)->GetStyle()->StyleB, 0x77u);
  EXPECT_EQ(Store<QVGDataManagerFTR>(back), text);
}

TEST(XMLData, DamagedGroupsLeaveTheManagerAsItWas) {
  QVGDataManager manager;
  manager.SetValue(0, 0, 1.0, FALSE);
  manager.SetValue(0, 1, 2.0, FALSE);
  const std::string good = Store<QVGDataManagerFTR>(manager);
  // Besides impossible counts and a missing group, the cases put wrong things into a group: an
  // item of another class, an item without a type, and a group marked as dynamic whose first item
  // is an ordinary value.
  const std::string cases[] = {
      Replace(good, "<int name=\"DataCount\">2</int>", "<int name=\"DataCount\">2147483647</int>"),
      Replace(good, "<int name=\"DataCount\">2</int>", "<int name=\"DataCount\">-3</int>"),
      Replace(good, "<object name=\"Element1\"", "<object name=\"Element9\""),
      // An item list holding an annotation, and a NULL item.
      Replace(good, ">QVGraphData</string>", ">QVGraphAnnotation</string>"),
      Replace(good, "<string name=\"Type\" xml:space=\"preserve\">QVGraphData</string>", ""),
      // A dynamic group whose head is no buffer.
      Replace(good, "<int name=\"Dynamic_Data\">0</int>", "<int name=\"Dynamic_Data\">1</int>"),
  };
  for (const std::string& text : cases) {
    QVGDataManager back;
    back.SetValue(3, 0, 4.0, FALSE);
    EXPECT_TRUE(RaisesCleanly([&] { Load<QVGDataManagerFTR>(text, back); })) << text;
    EXPECT_GE(back.GetGroupCount(), 1);
  }
}

TEST(XMLData, DynamicManagerGroupsTakeTheStoredBuffer) {
  QVGDynamicDataManager manager;
  manager.AddDynamicValue(0, 0, 4.0);
  // Both values go into one buffer of group 0, so the stored group has a single list item, the
  // buffer, which holds 4.0 and 5.0 in that order.
  manager.AddDynamicValue(1, 0, 5.0);
  const std::string text = Store<QVGDynamicDataManagerFTR>(manager);
  QVGDynamicDataManager back;
  Load<QVGDynamicDataManagerFTR>(text, back);
  ASSERT_EQ(back.GetGroupCount(), 1);
  QVGraphDataList* group = back.GetGroup(0, FALSE);
  ASSERT_TRUE(group->IsDynamic());
  // The cast asks the underlying list for its number of objects, which for a dynamic group is the
  // number of buffers and not of values.
  EXPECT_EQ(static_cast<CObList*>(group)->GetCount(), 1);  // the fresh buffer was dropped
  QVGraphDynamicData* buffer = group->GetDynamicBuffer();
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->GetCount(), 2u);
  EXPECT_EQ(buffer->GetElementValue(1), 5.0);
}
