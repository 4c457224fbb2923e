#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lxcore/lxcore.h"

using namespace quorvane::plinth;

namespace {

struct Inner {
  double weight = 0;
  CString label;
};

struct Item {
  int value = 0;
};

struct Sample {
  int i = 0;
  UINT u = 0;
  LONG l = 0;
  DWORD d = 0;
  std::vector<double> doubles;
  CString text;
  Inner inner;
  std::vector<Item*> items;
  ~Sample() {
    for (Item* item : items) delete item;
  }
};

// Formatters in the shape the library's own take: bound to the caller's
// pointer, one XMLSerialize for both directions.
class CInnerFTR : public IXMLSerialize {
public:
  explicit CInnerFTR(Inner*& object) : m_object(object) {}
  void GetElementType(char* buffer) override { strcpy(buffer, "Inner"); }
  BOOL HasObject() override { return m_object != nullptr; }
  void EnsureObject() override {}
  void XMLSerialize(IXMLArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteDouble("Weight", m_object->weight);
      ar.WriteString("Label", m_object->label, XML_STRING_EMPTY | XML_STRING_EXACT);
    } else {
      ar.ReadDouble("Weight", &m_object->weight, 0);
      ar.ReadString("Label", &m_object->label, 0);
    }
  }
  IXMLSerialize* GetXMLSerialize() override { return this; }

private:
  Inner*& m_object;
};

class CItemListFTR : public IXMLSerialize {
public:
  explicit CItemListFTR(std::vector<Item*>*& list) : m_list(list) {}
  void GetElementType(char* buffer) override { strcpy(buffer, "ItemList"); }
  BOOL HasObject() override { return m_list != nullptr; }
  void EnsureObject() override {}
  void XMLSerialize(IXMLArchive& ar) override {
    char name[32];
    if (ar.IsStoring()) {
      ar.WriteInt("Size", (int)m_list->size());
      for (size_t k = 0; k < m_list->size(); ++k) {
        snprintf(name, sizeof name, "Element%d", (int)k);
        ar.OpenElement(name, 0);
        if (Item* item = (*m_list)[k]) {
          ar.WriteString("Type", "Item", 3);
          ar.WriteInt("Value", item->value);
        }
        ar.CloseElement(name);
      }
      return;
    }
    int size = 0;
    ar.ReadInt("Size", &size, 0);
    for (int k = 0; k < size; ++k) {
      snprintf(name, sizeof name, "Element%d", k);
      ar.OpenElement(name, 0);
      Item* item = nullptr;
      CString type;
      if (ar.ReadString("Type", &type, 0)) {
        item = new Item;
        ar.ReadInt("Value", &item->value, 0);
      }
      ar.CloseElement(name);
      m_list->push_back(item);
    }
  }
  IXMLSerialize* GetXMLSerialize() override { return this; }

private:
  std::vector<Item*>*& m_list;
};

class CSampleFTR : public IXMLSerialize {
public:
  explicit CSampleFTR(Sample*& object) : m_object(object) {}
  void GetElementType(char* buffer) override { strcpy(buffer, "Sample"); }
  BOOL HasObject() override { return m_object != nullptr; }
  void EnsureObject() override {
    if (!m_object) m_object = new Sample;
  }
  void XMLSerialize(IXMLArchive& ar) override {
    Inner* inner = &m_object->inner;
    CInnerFTR innerFTR(inner);
    std::vector<Item*>* items = &m_object->items;
    CItemListFTR itemsFTR(items);
    if (ar.IsStoring()) {
      ar.WriteInt("Int", m_object->i);
      ar.WriteUInt("UInt", m_object->u);
      ar.WriteLong("Long", m_object->l);
      ar.WriteDWord("DWord", m_object->d);
      ar.WriteInt("Count", (int)m_object->doubles.size());
      for (double value : m_object->doubles) ar.WriteDouble("Value", value);
      ar.WriteString("Text", m_object->text, 3);
      ar.WriteObject("Inner", innerFTR.GetXMLSerialize());
      ar.WriteObject("Items", itemsFTR.GetXMLSerialize());
    } else {
      ar.ReadInt("Int", &m_object->i, 0);
      ar.ReadUInt("UInt", &m_object->u, 0);
      ar.ReadLong("Long", &m_object->l, 0);
      ar.ReadDWord("DWord", &m_object->d, 0);
      int count = 0;
      ar.ReadInt("Count", &count, 0);
      m_object->doubles.assign(count, 0.0);
      for (double& value : m_object->doubles) ar.ReadDouble("Value", &value, 0);
      ar.ReadString("Text", &m_object->text, 0);
      ar.ReadObject("Inner", innerFTR.GetXMLSerialize(), 0);
      ar.ReadObject("Items", itemsFTR.GetXMLSerialize(), 0);
    }
  }
  IXMLSerialize* GetXMLSerialize() override { return this; }

private:
  Sample*& m_object;
};

CString Store(Sample& sample) {
  CXMLArchive ar(CXMLArchive::store);
  Sample* pointer = &sample;
  CSampleFTR formatter(pointer);
  ar.WriteObject("Sample", &formatter);
  return ar.SaveToText();
}

// Loads the text into a new Sample; NULL when the document has none.
Sample* Load(const std::string& text) {
  CXMLArchive ar(CXMLArchive::load);
  ar.LoadFromText(text.data(), text.size());
  Sample* sample = nullptr;
  CSampleFTR formatter(sample);
  try {
    ar.ReadObject("Sample", &formatter, 0);
  } catch (...) {
    delete sample;
    throw;
  }
  return sample;
}

// The archive error that loading raises; -1 when it loads.
int LoadError(const std::string& text, CString* description = nullptr) {
  try {
    delete Load(text);
  } catch (CArchiveException* e) {
    int cause = e->m_cause;
    if (description) {
      char buffer[256];
      e->GetErrorMessage(buffer, sizeof buffer);
      *description = buffer;
    }
    e->Delete();
    return cause;
  }
  return -1;
}

bool SameBits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0; }

std::string Document(const std::string& body) { return "<LXcoreArchive version=\"1\">" + body + "</LXcoreArchive>"; }

}  // namespace

TEST(XMLArchive, RoundTripsEveryValueKindNestedObjectsAndLists) {
  Sample sample;
  sample.i = INT_MIN;
  sample.u = UINT_MAX;
  sample.l = -123456789;
  sample.d = 0xFFFFFFFFu;
  sample.doubles = {0.1, 1e-300, -0.0, 1.0 / 3.0, DBL_MAX, 4.9e-324, -2.5e17, HUGE_VAL};
  sample.text = "  <a & \"b\" 'c'>\r\n\tGr\xC3\xB6\xC3\x9F" "e\r  ";
  sample.inner.weight = 6.02214076e23;
  sample.inner.label = "";
  sample.items = {new Item{7}, nullptr, new Item{-3}};

  CString text = Store(sample);
  Sample* loaded = Load(text.str());
  ASSERT_NE(loaded, nullptr) << text.GetString();
  EXPECT_EQ(loaded->i, INT_MIN);
  EXPECT_EQ(loaded->u, UINT_MAX);
  EXPECT_EQ(loaded->l, -123456789);
  EXPECT_EQ(loaded->d, 0xFFFFFFFFu);
  ASSERT_EQ(loaded->doubles.size(), sample.doubles.size());
  for (size_t k = 0; k < sample.doubles.size(); ++k)
    EXPECT_TRUE(SameBits(loaded->doubles[k], sample.doubles[k])) << k << ": " << loaded->doubles[k];
  EXPECT_STREQ(loaded->text, sample.text);
  EXPECT_TRUE(SameBits(loaded->inner.weight, sample.inner.weight));
  EXPECT_STREQ(loaded->inner.label, "");
  ASSERT_EQ(loaded->items.size(), 3u);
  ASSERT_NE(loaded->items[0], nullptr);
  EXPECT_EQ(loaded->items[0]->value, 7);
  EXPECT_EQ(loaded->items[1], nullptr);
  ASSERT_NE(loaded->items[2], nullptr);
  EXPECT_EQ(loaded->items[2]->value, -3);
  delete loaded;

  // Plain and readable: the values stand as text a person can check.
  EXPECT_NE(text.Find("<double name=\"Value\">0.1</double>"), -1) << text.GetString();
  EXPECT_NE(text.Find("<double name=\"Value\">-0</double>"), -1);
  EXPECT_NE(text.Find("<dword name=\"DWord\">0xFFFFFFFF</dword>"), -1);
  EXPECT_NE(text.Find("<object name=\"Inner\" type=\"Inner\">"), -1);
  EXPECT_EQ(text.Find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), 0);
}

TEST(XMLArchive, RoundTripsThroughAFile) {
  auto path = std::filesystem::temp_directory_path() / ("lxcore_xml_" + std::to_string(getpid()) + ".xml");
  Sample sample;
  sample.doubles = {0.1};
  sample.text = "file";
  {
    CXMLArchive ar(CXMLArchive::store);
    Sample* pointer = &sample;
    CSampleFTR formatter(pointer);
    ar.WriteObject("Sample", &formatter);
    ar.SaveToFile(path.c_str());
  }
  CXMLArchive ar(CXMLArchive::load);
  ar.LoadFromFile(path.c_str());
  Sample* loaded = nullptr;
  CSampleFTR formatter(loaded);
  EXPECT_TRUE(ar.ReadObject("Sample", &formatter, 0));
  ASSERT_NE(loaded, nullptr);
  EXPECT_STREQ(loaded->text, "file");
  EXPECT_EQ(loaded->doubles.at(0), 0.1);
  delete loaded;
  std::filesystem::remove(path);

  CXMLArchive missing(CXMLArchive::load);
  try {
    missing.LoadFromFile(path.c_str());
    ADD_FAILURE() << "a missing file loads";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    e->Delete();
  }
}

// The writer makes no document that the reader's limit refuses, and a save
// it refuses leaves the file that was there.
TEST(XMLArchive, WriterAndReaderAgreeOnTheSizeLimit) {
  EXPECT_EQ(CXMLArchive::GetMaxDocumentBytes(), CXMLArchive::kDefaultMaxDocumentBytes);
  auto path = std::filesystem::temp_directory_path() / ("lxcore_xml_limit_" + std::to_string(getpid()) + ".xml");
  CXMLArchive ar(CXMLArchive::store);
  ar.WriteString("Text", std::string(300, 'a').c_str(), 0);
  const CString whole = ar.SaveToText();
  ar.SaveToFile(path.c_str());

  CXMLArchive::SetMaxDocumentBytes((size_t)whole.GetLength());
  {
    CXMLArchive in(CXMLArchive::load);
    in.LoadFromFile(path.c_str());
  }
  CXMLArchive bigger(CXMLArchive::store);
  bigger.WriteString("Text", std::string(301, 'b').c_str(), 0);
  for (bool toFile : {false, true}) {
    try {
      if (toFile)
        bigger.SaveToFile(path.c_str());
      else
        bigger.SaveToText();
      ADD_FAILURE() << "a document beyond the limit was written";
    } catch (CXMLArchiveException* e) {
      EXPECT_EQ(e->m_cause, CArchiveException::bufferFull);
      EXPECT_NE(std::string((const char*)e->m_strDescription).find("bytes a reader accepts"), std::string::npos);
      if (toFile) {
        EXPECT_EQ(e->m_strFileName, path.c_str());
      }
      e->Delete();
    }
  }
  CXMLArchive::SetMaxDocumentBytes(CXMLArchive::kDefaultMaxDocumentBytes);
  CXMLArchive in(CXMLArchive::load);
  in.LoadFromFile(path.c_str());
  CString text;
  EXPECT_TRUE(in.ReadString("Text", &text, 0));
  EXPECT_EQ(text, std::string(300, 'a').c_str());
  std::filesystem::remove(path);
}

TEST(XMLArchive, AbsentNamesAnswerNoValueAndRequiredOnesRaise) {
  std::string text = Document("<int name='Present'>5</int><element name='E'/>");
  CXMLArchive ar(CXMLArchive::load);
  ar.LoadFromText(text.data(), text.size());
  int i = 11;
  UINT u = 12;
  LONG l = 13;
  DWORD d = 14;
  double x = 15;
  CString s = "keep";
  EXPECT_FALSE(ar.ReadInt("Absent", &i, 0));
  EXPECT_FALSE(ar.ReadUInt("Absent", &u, 0));
  EXPECT_FALSE(ar.ReadLong("Absent", &l, 0));
  EXPECT_FALSE(ar.ReadDWord("Absent", &d, 0));
  EXPECT_FALSE(ar.ReadDouble("Absent", &x, 0));
  EXPECT_FALSE(ar.ReadString("Absent", &s, 0));
  EXPECT_EQ(i, 11);
  EXPECT_EQ(u, 12u);
  EXPECT_EQ(l, 13);
  EXPECT_EQ(d, 14u);
  EXPECT_EQ(x, 15);
  EXPECT_STREQ(s, "keep");
  Sample* none = nullptr;
  CSampleFTR formatter(none);
  EXPECT_FALSE(ar.ReadObject("Absent", &formatter, 0));
  EXPECT_EQ(none, nullptr);

  // Every value kind reads a value written as another kind when it fits.
  EXPECT_TRUE(ar.ReadDouble("Present", &x, 0));
  EXPECT_EQ(x, 5);

  // An optional element that is absent reads as empty; a plain one raises.
  EXPECT_FALSE(ar.OpenElement("Missing", XML_OPEN_OPTIONAL));
  EXPECT_FALSE(ar.ReadInt("Present", &i, 0));
  ar.CloseElement("Missing");
  EXPECT_TRUE(ar.OpenElement("E", 0));
  ar.CloseElement("E");
  for (int which = 0; which < 3; ++which) {
    try {
      if (which == 0) ar.OpenElement("Missing", 0);
      if (which == 1) ar.ReadInt("Absent", &i, XML_READ_REQUIRED);
      if (which == 2) ar.ReadObject("Absent", &formatter, XML_READ_REQUIRED);
      ADD_FAILURE() << which;
    } catch (CXMLArchiveException* e) {
      e->Delete();
    }
  }
}

TEST(XMLArchive, RepeatedNamesReadInWrittenOrder) {
  CXMLArchive out(CXMLArchive::store);
  out.WriteInt("Style", 1);
  out.WriteString("Name", "x", 3);
  out.WriteInt("Style", 2);
  CString text = out.SaveToText();

  CXMLArchive in(CXMLArchive::load);
  in.LoadFromText(text, text.GetLength());
  int first = 0, second = 0, third = 0;
  EXPECT_TRUE(in.ReadInt("Style", &first, 0));
  EXPECT_TRUE(in.ReadInt("Style", &second, 0));
  EXPECT_FALSE(in.ReadInt("Style", &third, 0));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

TEST(XMLArchive, StringFlagsDecideEmptyValuesAndWhiteSpace) {
  CXMLArchive out(CXMLArchive::store);
  out.WriteString("NullKept", nullptr, XML_STRING_EMPTY);
  out.WriteString("EmptyDropped", "", 0);
  out.WriteString("Trimmed", "  a b \r\n", 0);
  out.WriteString("Exact", "  a b \r\n", XML_STRING_EXACT);
  out.WriteString("Blanks", " \t ", XML_STRING_EXACT);
  out.WriteString("TrimmedBlanks", "  ", 0);
  CString text = out.SaveToText();

  CXMLArchive in(CXMLArchive::load);
  in.LoadFromText(text, text.GetLength());
  CString s = "x";
  EXPECT_TRUE(in.ReadString("NullKept", &s, 0));
  EXPECT_STREQ(s, "");
  EXPECT_FALSE(in.ReadString("EmptyDropped", &s, 0));
  EXPECT_TRUE(in.ReadString("Trimmed", &s, 0));
  EXPECT_STREQ(s, "a b");
  EXPECT_TRUE(in.ReadString("Exact", &s, 0));
  EXPECT_STREQ(s, "  a b \r\n");
  EXPECT_TRUE(in.ReadString("Blanks", &s, 0));
  EXPECT_STREQ(s, " \t ");
  EXPECT_TRUE(in.ReadString("TrimmedBlanks", &s, 0));
  EXPECT_STREQ(s, "");
}

TEST(XMLArchive, DamagedDocumentsRaiseCleanErrors) {
  const std::string good = Store(*std::make_unique<Sample>()).str();
  const struct {
    const char* what;
    std::string text;
    int cause;
  } cases[] = {
      {"empty", "", CArchiveException::genericException},
      {"binary", std::string("\x00\xFF\xFE\x01garbage", 11), CArchiveException::genericException},
      {"unclosed", "<LXcoreArchive version='1'><object name='Sample'>", CArchiveException::genericException},
      {"mismatched", Document("<object name='Sample'></element>"), CArchiveException::genericException},
      {"not ours", "<html><body/></html>", CArchiveException::badClass},
      {"no version", "<LXcoreArchive/>", CArchiveException::badSchema},
      {"newer version", "<LXcoreArchive version='2'/>", CArchiveException::badSchema},
      {"int not a number", Document("<object name='Sample'><int name='Int'>12x</int></object>"),
       CArchiveException::genericException},
      {"int too large", Document("<object name='Sample'><int name='Int'>2147483648</int></object>"),
       CArchiveException::genericException},
      {"negative unsigned", Document("<object name='Sample'><uint name='UInt'>-1</uint></object>"),
       CArchiveException::genericException},
      {"double out of range", Document("<object name='Sample'><int name='Count'>1</int><double name='Value'>1e999</double></object>"),
       CArchiveException::genericException},
      {"double in another locale", Document("<object name='Sample'><int name='Count'>1</int><double name='Value'>0,5</double></object>"),
       CArchiveException::genericException},
      // A count far beyond the elements present stops at the first missing
      // element instead of making room for it.
      {"oversized count", Document("<object name='Sample'><object name='Items'><int name='Size'>2000000000</int>"
                                   "<element name='Element0'/></object></object>"),
       CArchiveException::endOfFile},
  };
  for (const auto& c : cases) {
    CString description;
    EXPECT_EQ(LoadError(c.text, &description), c.cause) << c.what;
    EXPECT_FALSE(description.IsEmpty()) << c.what;
  }

  // Every cut of a good document short of its end is refused.
  const size_t end = good.rfind('>');
  for (size_t cut = 0; cut < end; ++cut)
    EXPECT_EQ(LoadError(good.substr(0, cut)), CArchiveException::genericException) << cut;
  EXPECT_EQ(LoadError(good), -1);
}

namespace {

// Reads a chain of objects each holding the next, as compound components do.
class CChainFTR : public IXMLSerialize {
public:
  explicit CChainFTR(int* depth) : m_depth(depth) {}
  void GetElementType(char* buffer) override { strcpy(buffer, "Chain"); }
  BOOL HasObject() override { return TRUE; }
  void EnsureObject() override {}
  void XMLSerialize(IXMLArchive& ar) override {
    ++*m_depth;
    CChainFTR next(m_depth);
    ar.ReadObject("Next", &next, 0);
  }
  IXMLSerialize* GetXMLSerialize() override { return this; }

private:
  int* m_depth;
};

}  // namespace

TEST(XMLArchive, DeepNestingRaisesInsteadOfExhaustingTheStack) {
  auto chain = [](int levels) {
    std::string text = "<LXcoreArchive version='1'>";
    for (int k = 0; k < levels; ++k) text += "<object name='Next'>";
    for (int k = 0; k < levels; ++k) text += "</object>";
    return text + "</LXcoreArchive>";
  };
  int depth = 0;
  CChainFTR formatter(&depth);
  CXMLArchive shallow(CXMLArchive::load);
  const std::string ok = chain(100);
  shallow.LoadFromText(ok.data(), ok.size());
  EXPECT_TRUE(shallow.ReadObject("Next", &formatter, 0));
  EXPECT_EQ(depth, 100);

  CXMLArchive deep(CXMLArchive::load);
  const std::string tooDeep = chain(100000);
  deep.LoadFromText(tooDeep.data(), tooDeep.size());
  try {
    deep.ReadObject("Next", &formatter, 0);
    ADD_FAILURE() << "a document nested 100000 deep loads";
  } catch (CXMLArchiveException* e) {
    e->Delete();
  }
  int after = 0;
  EXPECT_FALSE(deep.ReadInt("Anything", &after, 0)) << "the archive is usable after the error";
}

TEST(XMLArchive, RefusesWrongDirectionAndUnbalancedElements) {
  CXMLArchive out(CXMLArchive::store);
  int value = 0;
  auto raises = [](auto&& call) {
    try {
      call();
    } catch (CException* e) {
      e->Delete();
      return true;
    }
    return false;
  };
  EXPECT_TRUE(raises([&] { out.ReadInt("A", &value, 0); }));
  EXPECT_TRUE(raises([&] { out.CloseElement("A"); }));
  out.OpenElement("A", 0);
  EXPECT_TRUE(raises([&] { out.CloseElement("B"); }));
  out.CloseElement("A");

  CXMLArchive in(CXMLArchive::load);
  EXPECT_TRUE(raises([&] { in.WriteInt("A", 1); }));
  EXPECT_TRUE(raises([&] { in.SaveToText(); }));
  EXPECT_FALSE(in.ReadInt("A", &value, 0)) << "nothing loaded reads as empty";
}
