// The formatter base, the geometry formatters, object lists and the factory
// registrations.
#include <cstring>
#include <memory>

#include "xml_test_support.h"

using namespace quorvane::plinth;

namespace {

// Stores the list under the name "List", the name LoadList asks for. The items stay with the
// caller.
std::string StoreList(CObList& list) {
  CXMLArchive archive(CXMLArchive::store);
  CObList* target = &list;
  CObListFTR formatter(target, "ObList");
  archive.WriteObject("List", &formatter);
  return std::string((const char*)archive.SaveToText());
}

// Reads the list "List" into `list`, the items it held taken out (not deleted).
void LoadList(const std::string& text, CObList& list) {
  auto archive = LoadedArchive(text);
  CObList* target = &list;
  CObListFTR formatter(target, "ObList");
  archive->ReadObject("List", &formatter, XML_READ_REQUIRED);
}

// The base with nothing of its own to write.
struct Bare : CXMLSerializeImp {
  using CXMLSerializeImp::CXMLSerializeImp;
  void XMLSerialize(IXMLArchive&) override {}
};

// A CObList does not delete the objects it points to, so the destructor does it. It also runs when
// an ASSERT leaves the test early. Only objects made with new may go in here; tests with items on
// the stack use a plain CObList.
struct OwnedItems {
  CObList list{10};
  ~OwnedItems() { DeleteListItems(list); }
};

}  // namespace

TEST(XMLFormatterBase, ElementTypeIsCopiedAndCut) {
  char buffer[XML_ELEMENT_TYPE_SIZE];
  // Filling the buffer first makes sure that the empty string below was really written and is not
  // there by chance.
  memset(buffer, 'x', sizeof buffer);
  Bare none(nullptr);
  none.GetElementType(buffer);
  EXPECT_STREQ(buffer, "");

  std::string name = "Chart";
  Bare named(name.c_str());
  name = "changed";  // the formatter keeps its own copy
  named.GetElementType(buffer);
  EXPECT_STREQ(buffer, "Chart");
  EXPECT_TRUE(named.HasObject());
  EXPECT_EQ(named.GetXMLSerialize(), &named);

  // Longer than the buffer, so the name has to be cut to one character less than its size, which
  // leaves room for the terminating zero.
  const std::string longName(300, 'n');
  Bare cut(longName.c_str());
  cut.GetElementType(buffer);
  EXPECT_EQ(strlen(buffer), (size_t)XML_ELEMENT_TYPE_SIZE - 1);
}

TEST(XMLFormatterBase, RectAndPointRoundTrip) {
  // Right and bottom lie close to the limits of a 32-bit int, and bottom is above top. The
  // rectangle has to come back as it was, without its sides being swapped into order.
  CRect rect(-3, 4, 2000000000, -2000000000);
  CPoint point(-7, 9);
  CXMLArchive store(CXMLArchive::store);
  {
    // The formatters live only inside this block and are gone when the text is made. WriteObject
    // must therefore have taken over the values by the time it returns.
    CRect* r = &rect;
    CPoint* p = &point;
    CRectFTR rf(r, "CRect");
    CPointFTR pf(p, "CPoint");
    store.WriteObject("R", &rf);
    store.WriteObject("P", &pf);
  }
  std::string text((const char*)store.SaveToText());
  EXPECT_EQ(ChildNames(text, "<object name=\"R\""), (std::vector<std::string>{"Left", "Top", "Right", "Bottom"}));
  EXPECT_EQ(ChildNames(text, "<object name=\"P\""), (std::vector<std::string>{"XVal", "YVal"}));

  CRect rectBack;
  CPoint pointBack;
  auto load = LoadedArchive(text);
  CRect* r = &rectBack;
  CPoint* p = &pointBack;
  CRectFTR rf(r, "CRect");
  CPointFTR pf(p, "CPoint");
  load->ReadObject("R", &rf);
  load->ReadObject("P", &pf);
  EXPECT_EQ(rectBack, rect);
  EXPECT_EQ(pointBack, point);
}

TEST(XMLObjectList, EmptyListWritesSizeOnlyAndEmptiesTarget) {
  CObList empty(10);
  const std::string text = StoreList(empty);
  EXPECT_EQ(ChildNames(text, "<object name=\"List\""), (std::vector<std::string>{"Size"}));

  QVGraphAnnotation kept;
  CObList target(10);
  target.AddTail(&kept);
  LoadList(text, target);
  EXPECT_TRUE(target.IsEmpty());  // taken out, not deleted: `kept` lives on the stack
}

TEST(XMLObjectList, NullItemWritesEmptyElementAndReadsBackNull) {
  CObList list(10);
  // CObList has one AddTail for an object and one for a whole list. The cast picks the first; a
  // bare nullptr would fit both.
  list.AddTail((CObject*)nullptr);
  const std::string text = StoreList(list);
  EXPECT_EQ(ChildNames(text, "<object name=\"List\""), (std::vector<std::string>{"Size", "Element0"}));
  EXPECT_TRUE(ChildNames(text, "<element name=\"Element0\"").empty());

  CObList back(10);
  LoadList(text, back);
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_EQ(back.GetHead(), nullptr);
}

TEST(XMLObjectList, ItemsOfDifferentClassesCarryTheirTypes) {
  OwnedItems items;
  items.list.AddTail(new QVGraphAnnotation(7, "seven"));
  auto* scale = new CScale;
  // Including one value in a new scale makes it both minimum and maximum and clears Clean, which
  // is what the checks after loading look for.
  scale->Include(-2.5);
  items.list.AddTail(scale);
  auto* style = new QVGraphStyle;
  style->StyleC = 0xABCD;
  items.list.AddTail(style);
  const std::string text = StoreList(items.list);

  EXPECT_EQ(ChildNames(text, "<object name=\"List\""),
            (std::vector<std::string>{"Size", "Element0", "Element1", "Element2"}));
  EXPECT_EQ(ChildNames(text, "<element name=\"Element0\""), (std::vector<std::string>{"Type", "Code", "Annotation"}));
  EXPECT_EQ(ChildNames(text, "<element name=\"Element1\""), (std::vector<std::string>{"Type", "Max", "Min", "Clean"}));
  EXPECT_NE(text.find("<string name=\"Type\" xml:space=\"preserve\">QVGraphStyle</string>"), std::string::npos);

  OwnedItems back;
  LoadList(text, back.list);
  ASSERT_EQ(back.list.GetCount(), 3);
  // GetNext moves pos on with each call, so the three casts below have to stay in the order in
  // which the items were added.
  POSITION pos = back.list.GetHeadPosition();
  auto* a = dynamic_cast<QVGraphAnnotation*>(back.list.GetNext(pos));
  auto* s = dynamic_cast<CScale*>(back.list.GetNext(pos));
  auto* st = dynamic_cast<QVGraphStyle*>(back.list.GetNext(pos));
  // A cast to the wrong class gives null, so this check has to come before the fields are read.
  ASSERT_TRUE(a && s && st);
  EXPECT_EQ(a->Code, 7);
  EXPECT_EQ(a->Annotation, "seven");
  EXPECT_DOUBLE_EQ(s->Min, -2.5);
  EXPECT_FALSE(s->Clean);
  EXPECT_EQ(st->StyleC, 0xABCDu);
}

TEST(XMLObjectList, UnknownOrUncreatableItemsReadAsNull) {
  // A class without a formatter is written as an empty element.
  OwnedItems items;
  // This item is itself a list. The cast makes AddTail add it as one object and not append the
  // items it contains.
  items.list.AddTail(static_cast<CObject*>(new QVGraphAnnotationList));
  const std::string text = StoreList(items.list);
  EXPECT_TRUE(ChildNames(text, "<element name=\"Element0\"").empty());

  for (const char* type : {"NoSuchClass", "QVGDisplayBase", "CObList", ""}) {
    // Starts from the document of an empty list and puts one handwritten element in place of its
    // size line, so that the type name can be chosen freely. The temporary list lives until the
    // end of this statement, long enough for StoreList.
    const std::string document = Replace(StoreList(*std::make_unique<CObList>(10)), "<int name=\"Size\">0</int>",
                                         std::string("<int name=\"Size\">1</int><element name=\"Element0\">"
                                                     "<string name=\"Type\">") + type + "</string></element>");
    OwnedItems back;
    LoadList(document, back.list);
    // The item that could not be created still takes up its place as a null entry, so the count
    // agrees with the document.
    ASSERT_EQ(back.list.GetCount(), 1) << type;
    EXPECT_EQ(back.list.GetHead(), nullptr) << type;
  }
}

TEST(XMLObjectList, DamagedListsRaise) {
  OwnedItems items;
  items.list.AddTail(new QVGraphAnnotation(1, "a"));
  items.list.AddTail(new QVGraphAnnotation(2, "b"));
  const std::string good = StoreList(items.list);
  // An unknown type only gives a null item, but a broken structure or number raises: a size that
  // is too large, negative, not a number or missing, an element under the wrong name, or the
  // hexadecimal 0x2 where a decimal number is expected.
  const std::string cases[] = {
      Replace(good, "<int name=\"Size\">2</int>", "<int name=\"Size\">2000000000</int>"),
      Replace(good, "<int name=\"Size\">2</int>", "<int name=\"Size\">-1</int>"),
      Replace(good, "<int name=\"Size\">2</int>", "<int name=\"Size\">two</int>"),
      Replace(good, "<int name=\"Size\">2</int>", ""),
      Replace(good, "name=\"Element1\"", "name=\"Element7\""),
      Replace(good, "<int name=\"Code\">2</int>", "<int name=\"Code\">0x2</int>"),
  };
  for (const std::string& text : cases) {
    OwnedItems back;
    EXPECT_TRUE(RaisesCleanly([&] { LoadList(text, back.list); })) << text;
  }
}

TEST(XMLOwnedList, StoringAnItemWithoutXMLFormRaises) {
  CObList list(10);
  QVGraphAnnotationList noForm;
  list.AddTail(static_cast<CObject*>(&noForm));
  CXMLArchive archive(CXMLArchive::store);
  // WriteOwnedList is stricter than CObListFTR. The formatter writes an empty element for an item
  // it cannot store, while this function raises, for an item without a formatter as well as for a
  // null one.
  EXPECT_TRUE(RaisesCleanly([&] { WriteOwnedList(archive, "L", list, RUNTIME_CLASS(CObject)); }));
  CObList withNull(10);
  withNull.AddTail((CObject*)nullptr);
  EXPECT_TRUE(RaisesCleanly([&] { WriteOwnedList(archive, "L", withNull, RUNTIME_CLASS(CObject)); }));
}

TEST(XMLOwnedList, ItemsOfAnotherKindAreRefusedAndNothingIsKept) {
  OwnedItems items;
  items.list.AddTail(new QVGraphAnnotation(1, "a"));
  items.list.AddTail(new CScale);
  CXMLArchive store(CXMLArchive::store);
  // With CObject as the required class, the mixed list can be stored. Reading it back below asks
  // for annotations, so the first item fits and the second, a CScale, does not.
  WriteOwnedList(store, "L", items.list, RUNTIME_CLASS(CObject));
  const std::string text((const char*)store.SaveToText());

  auto load = LoadedArchive(text);
  QVGraphAnnotationList target;
  target.SetAnnotation(5, "old");
  EXPECT_TRUE(RaisesCleanly([&] { XMLSerializeOwnedList(*load, "L", target, RUNTIME_CLASS(QVGraphAnnotation)); }));
  // The first annotation had already been read when the second item was refused. It must not turn
  // up here, so new items may go into the list only after the last one has passed.
  ASSERT_EQ(target.GetCount(), 1);  // the list is left as it was
  EXPECT_EQ(target.GetAnnotation(5), "old");

  // A new archive, because reading from the first one was broken off in the middle. A list that is
  // not in the document is no error: the function returns false and leaves the target alone.
  auto absent = LoadedArchive(text);
  EXPECT_FALSE(XMLSerializeOwnedList(*absent, "Other", target, RUNTIME_CLASS(QVGraphAnnotation)));
  EXPECT_EQ(target.GetCount(), 1);
}

TEST(XMLFactory, TitleIsCreatedWithItsOwnFormatter) {
  CObject* object = nullptr;
  IXMLSerialize* formatter = nullptr;
  ASSERT_TRUE(GetFTRFactory().CreateObjectByType("QVGraphTitle", object, formatter));
  // The factory hands over both the object and its formatter, and the caller has to delete them.
  std::unique_ptr<CObject> owned(object);
  std::unique_ptr<IXMLSerialize> ownedFormatter(formatter);
  EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(QVGraphTitle)));
  // IsKindOf also accepts derived classes, so the exact class is compared as well.
  EXPECT_EQ(object->GetRuntimeClass(), RUNTIME_CLASS(QVGraphTitle));
  EXPECT_NE(dynamic_cast<QVGraphTitleFTR*>(formatter), nullptr);
  char type[XML_ELEMENT_TYPE_SIZE];
  formatter->GetElementType(type);
  EXPECT_STREQ(type, "QVGraphTitle");
}

TEST(XMLFactory, FormatterOfTheExactClass) {
  QVGraphDisplay display;
  CObject* object = &display;
  IXMLSerialize* formatter = nullptr;
  ASSERT_TRUE(GetFTRFactory().GetFormatter(object, formatter));
  // Only the formatter is owned here. The display is on the stack and must not be deleted through
  // it.
  std::unique_ptr<IXMLSerialize> owned(formatter);
  EXPECT_NE(dynamic_cast<QVGraphDisplayFTR*>(formatter), nullptr);
  char type[XML_ELEMENT_TYPE_SIZE];
  formatter->GetElementType(type);
  EXPECT_STREQ(type, "QVGraphDisplay");

  // The abstract display base has a name but no objects.
  CObject* none = nullptr;
  IXMLSerialize* noFormatter = nullptr;
  EXPECT_EQ(GetFTRFactory().LookupType("QVGDisplayBase"), RUNTIME_CLASS(QVGDisplayBase));
  // The name is known, but an abstract class cannot be created. The call reports failure and
  // leaves both pointers null, so there is nothing to delete.
  EXPECT_FALSE(GetFTRFactory().CreateObjectByType("QVGDisplayBase", none, noFormatter));
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(noFormatter, nullptr);
}

TEST(XMLFactory, EveryClassIsRegisteredUnderItsOwnName) {
  // A class that gets a formatter belongs in this list. The loop checks both directions, from name
  // to class and from class to creator, and that the formatter writes the same name the lookup
  // expects; otherwise stored objects could not be created again.
  const CRuntimeClass* classes[] = {
      RUNTIME_CLASS(CScale), RUNTIME_CLASS(QVGraphStyle), RUNTIME_CLASS(QVGraphAnnotation),
      RUNTIME_CLASS(QVGraphData), RUNTIME_CLASS(QVGraphDataList), RUNTIME_CLASS(QVGraphDynamicData),
      RUNTIME_CLASS(QVGraphRect), RUNTIME_CLASS(QVGraphComponent), RUNTIME_CLASS(QVGCompoundComponent),
      RUNTIME_CLASS(QVGDataManager), RUNTIME_CLASS(QVGDynamicDataManager), RUNTIME_CLASS(QVGGridLines),
      RUNTIME_CLASS(QVGraphBackground), RUNTIME_CLASS(QVGraphTitle), RUNTIME_CLASS(QVGraphTitleResizeable),
      RUNTIME_CLASS(QVGraphLabel), RUNTIME_CLASS(QVGraphLabelBlock), RUNTIME_CLASS(QVGTickMarks),
      RUNTIME_CLASS(QVGDecimalScale), RUNTIME_CLASS(QVGLogScale), RUNTIME_CLASS(QVGDateScale),
      RUNTIME_CLASS(QVGIndexScale), RUNTIME_CLASS(QVGGroupScale), RUNTIME_CLASS(QVGDisplayBase),
      RUNTIME_CLASS(QVGraphDisplay), RUNTIME_CLASS(QVGraph), RUNTIME_CLASS(QVDynamicGraph),
      RUNTIME_CLASS(QVGraphLegend), RUNTIME_CLASS(QVGDataWatcher), RUNTIME_CLASS(QVGScaleBar),
      RUNTIME_CLASS(QVGIndexBar), RUNTIME_CLASS(QVGGroupBar), RUNTIME_CLASS(QVGDateBar), RUNTIME_CLASS(QVGLogBar),
      RUNTIME_CLASS(QVGAxisManager),
  };
  CFTRFactory& factory = GetFTRFactory();
  for (const CRuntimeClass* c : classes) {
    EXPECT_EQ(factory.LookupType(c->m_lpszClassName), c) << c->m_lpszClassName;
    IFTRCreator* creator = factory.LookupCreator(c);
    ASSERT_NE(creator, nullptr) << c->m_lpszClassName;
    CObject* none = nullptr;
    // A formatter can be made for a null object as long as only its type name is asked for, which
    // spares the test from creating objects, impossible anyway for the abstract display base.
    std::unique_ptr<IXMLSerialize> formatter(creator->CreateFormatter(none));
    char type[XML_ELEMENT_TYPE_SIZE];
    formatter->GetElementType(type);
    EXPECT_STREQ(type, c->m_lpszClassName);
  }
}

TEST(XMLFactory, SecondInitializeKeepsTheFirstRegistration) {
  CFTRFactory& factory = GetFTRFactory();
  IFTRCreator* first = factory.LookupCreator(RUNTIME_CLASS(QVGraphStyle));
  ASSERT_NE(first, nullptr);
  // Registering again must not replace the creator. The pointer comparison below would notice even
  // a new creator of the same kind.
  QVGraphStyleFTR::FactoryInitializer.Initialize();
  EXPECT_EQ(factory.LookupCreator(RUNTIME_CLASS(QVGraphStyle)), first);
  EXPECT_EQ(factory.LookupType("QVGraphStyle"), RUNTIME_CLASS(QVGraphStyle));
}

TEST(XMLFactory, DummyItemIsNullWithValueZero) {
  EXPECT_TRUE(g_dummyGraphData.IsNull());
  EXPECT_EQ(g_dummyGraphData.GetValue(FALSE), 0.0);
}

TEST(XMLFactory, ComponentTypeTableListsTheFiveKinds) {
  const UINT ids[] = {QVG_BACKGROUND, QVG_DISPLAY, QVG_TITLE, QVG_LEGEND, QVG_TEXTPANEL};
  const CRuntimeClass* classes[] = {RUNTIME_CLASS(QVGraphBackground), RUNTIME_CLASS(QVGraphDisplay),
                                    RUNTIME_CLASS(QVGraphTitle), RUNTIME_CLASS(QVGraphLegend),
                                    RUNTIME_CLASS(QVGTextPanel)};
  // The bound comes from the library, while the two arrays are written out here. If the table
  // gains a row, both need another entry, or the loop reads past their ends. The order of the rows
  // is checked as well.
  for (int i = 0; i < QVG_COMPONENT_TYPE_COUNT; ++i) {
    EXPECT_EQ(g_componentTypeTable[i].TypeNameId, ids[i]) << i;
    EXPECT_EQ(g_componentTypeTable[i].RuntimeClass, classes[i]) << i;
  }
}
