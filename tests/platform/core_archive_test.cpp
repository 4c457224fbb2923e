#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/archive.h"
#include "platform/core/lists.h"

// Serial classes live outside the anonymous namespace: their extraction
// operators are found by name.
class CArchivePoint : public CObject {
  DECLARE_SERIAL(CArchivePoint)
public:
  CArchivePoint() = default;
  explicit CArchivePoint(LONG value) : m_value(value) {}
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << m_value;
    else
      ar >> m_value;
  }
  LONG m_value = 0;
};
IMPLEMENT_SERIAL(CArchivePoint, CObject, 1)

// Reads whatever schema it meets and remembers it.
class CArchiveVersioned : public CObject {
  DECLARE_SERIAL(CArchiveVersioned)
public:
  void Serialize(CArchive& ar) override {
    if (ar.IsLoading()) m_loadedSchema = ar.GetObjectSchema();
  }
  UINT m_loadedSchema = 0;
};
IMPLEMENT_SERIAL(CArchiveVersioned, CObject, VERSIONABLE_SCHEMA | 2)

// Creatable by name, but not serial.
class CArchiveDynamic : public CObject {
  DECLARE_DYNCREATE(CArchiveDynamic)
};
IMPLEMENT_DYNCREATE(CArchiveDynamic, CObject)

// Owns its children, as the chart's component lists do.
class CArchiveNode : public CObject {
  DECLARE_SERIAL(CArchiveNode)
public:
  ~CArchiveNode() override {
    while (!m_children.IsEmpty()) delete m_children.RemoveHead();
  }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      m_children.Serialize(ar);
    else
      ar.ReadOwnedList(m_children, RUNTIME_CLASS(CArchiveNode));
  }
  CObList m_children;
};
IMPLEMENT_SERIAL(CArchiveNode, CObject, 1)

namespace {

typedef std::vector<BYTE> Bytes;

template <class F>
Bytes Store(F write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
  }
  return file.Data();
}

template <class F>
void Load(const Bytes& bytes, F read) {
  CMemFile file(bytes.data(), (UINT)bytes.size());
  CArchive ar(&file, CArchive::load);
  read(ar);
}

// The cause of the CArchiveException that loading raises, or -1 for none.
template <class F>
int LoadCause(const Bytes& bytes, F read) {
  try {
    Load(bytes, read);
  } catch (CArchiveException* e) {
    int cause = e->m_cause;
    e->Delete();
    return cause;
  }
  return -1;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes Text(const char* s) { return Bytes(s, s + strlen(s)); }

const Bytes kPointClass = Concat({{0xFF, 0xFF, 1, 0, 13, 0}, Text("CArchivePoint")});

}  // namespace

TEST(ArchiveBytes, Scalars) {
  EXPECT_EQ(Store([](CArchive& ar) { ar << (BYTE)0xAB; }), (Bytes{0xAB}));
  EXPECT_EQ(Store([](CArchive& ar) { ar << 'x'; }), (Bytes{'x'}));
  EXPECT_EQ(Store([](CArchive& ar) { ar << true << false; }), (Bytes{1, 0}));
  EXPECT_EQ(Store([](CArchive& ar) { ar << (WORD)0x1234; }), (Bytes{0x34, 0x12}));
  EXPECT_EQ(Store([](CArchive& ar) { ar << (SHORT)-2; }), (Bytes{0xFE, 0xFF}));
  EXPECT_EQ(Store([](CArchive& ar) { ar << (LONG)-2; }), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Store([](CArchive& ar) { ar << (DWORD)0x01020304; }), (Bytes{4, 3, 2, 1}));
  EXPECT_EQ(Store([](CArchive& ar) { ar << (LONGLONG)-1; }), Bytes(8, 0xFF));
  EXPECT_EQ(Store([](CArchive& ar) { ar << (ULONGLONG)0x0102030405060708ull; }), (Bytes{8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(Store([](CArchive& ar) { ar << 1.0f; }), (Bytes{0, 0, 0x80, 0x3F}));
  EXPECT_EQ(Store([](CArchive& ar) { ar << 1.0; }), (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFE); }), (Bytes{0xFE, 0xFF}));
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFF); }), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
}

TEST(ArchiveBytes, ScalarsRoundTrip) {
  Bytes bytes = Store([](CArchive& ar) {
    ar << (BYTE)7 << 'c' << true << (WORD)65535 << (SHORT)-300 << (LONG)-70000 << (DWORD)4000000000u
       << (LONGLONG)-5 << (ULONGLONG)6 << 2.5f << -0.125;
  });
  Load(bytes, [](CArchive& ar) {
    BYTE b; char c; bool t; WORD w; SHORT s; LONG l; DWORD d; LONGLONG ll; ULONGLONG ull; float f; double x;
    ar >> b >> c >> t >> w >> s >> l >> d >> ll >> ull >> f >> x;
    EXPECT_EQ(b, 7); EXPECT_EQ(c, 'c'); EXPECT_TRUE(t); EXPECT_EQ(w, 65535); EXPECT_EQ(s, -300);
    EXPECT_EQ(l, -70000); EXPECT_EQ(d, 4000000000u); EXPECT_EQ(ll, -5); EXPECT_EQ(ull, 6u);
    EXPECT_EQ(f, 2.5f); EXPECT_EQ(x, -0.125);
  });
}

TEST(ArchiveBytes, StringLengthPrefixAtEachBoundary) {
  struct Case {
    int length;
    Bytes prefix;
  } cases[] = {
      {0, {0}},
      {254, {254}},
      {255, {0xFF, 0xFF, 0}},
      {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}},
      {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}},
  };
  for (const Case& c : cases) {
    CString s(std::string((size_t)c.length, 'q'));
    Bytes bytes = Store([&](CArchive& ar) { ar << s; });
    ASSERT_EQ(bytes.size(), c.prefix.size() + (size_t)c.length) << c.length;
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + (long)c.prefix.size()), c.prefix) << c.length;
    CString back;
    Load(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(back, s) << c.length;
  }
}

TEST(ArchiveBytes, WideStringIsConverted) {
  // 0xFF 0xFFFE announces UTF-16: "é€" then a surrogate pair for U+1F600.
  Bytes bytes = {0xFF, 0xFE, 0xFF, 4, 0xE9, 0, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE};
  CString s;
  Load(bytes, [&](CArchive& ar) { ar >> s; });
  EXPECT_STREQ(s, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(ArchiveBytes, ListOfTwoObjectsOfOneClass) {
  CArchivePoint a(1), b(2);
  CObList list;
  list.AddTail(&a);
  list.AddTail(&b);
  Bytes bytes = Store([&](CArchive& ar) { list.Serialize(ar); });
  // Count, new class (schema 1, name) and the first object; then a class
  // back-reference to index 1 and the second object.
  Bytes expected = Concat({{2, 0}, kPointClass, {1, 0, 0, 0}, {0x01, 0x80}, {2, 0, 0, 0}});
  EXPECT_EQ(bytes, expected);

  CObList loaded;
  Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  ASSERT_EQ(loaded.GetCount(), 2);
  auto* first = static_cast<CArchivePoint*>(loaded.GetHead());
  auto* second = static_cast<CArchivePoint*>(loaded.GetTail());
  ASSERT_TRUE(first->IsKindOf(RUNTIME_CLASS(CArchivePoint)));
  EXPECT_EQ(first->m_value, 1);
  EXPECT_EQ(second->m_value, 2);
  delete first;
  delete second;
}

TEST(ArchiveBytes, SharedObjectWrittenTwice) {
  CArchivePoint a(5);
  Bytes bytes = Store([&](CArchive& ar) { ar << &a << &a << (CObject*)nullptr; });
  // The class takes index 1, the object 2: the second write is the object's index.
  EXPECT_EQ(bytes, Concat({kPointClass, {5, 0, 0, 0}, {2, 0}, {0, 0}}));

  CObject *x = nullptr, *y = nullptr, *z = &a;
  Load(bytes, [&](CArchive& ar) { ar >> x >> y >> z; });
  EXPECT_EQ(x, y);
  EXPECT_EQ(z, nullptr);
  EXPECT_EQ(static_cast<CArchivePoint*>(x)->m_value, 5);
  delete x;
}

TEST(ArchiveBytes, LargeIndexesUseTheEscape) {
  std::vector<CArchivePoint> points(0x7FFF);
  Bytes bytes = Store([&](CArchive& ar) {
    for (CArchivePoint& p : points) ar << &p;
    ar << &points.back();
  });
  // Indexes: class 1, objects 2 to 0x8000; the last one is past 0x7FFE.
  Bytes tail(bytes.end() - 6, bytes.end());
  EXPECT_EQ(tail, (Bytes{0xFF, 0x7F, 0x00, 0x80, 0, 0}));

  std::vector<CObject*> loaded;
  Load(bytes, [&](CArchive& ar) {
    for (size_t i = 0; i <= points.size(); ++i) loaded.push_back(ar.ReadObject(RUNTIME_CLASS(CArchivePoint)));
  });
  EXPECT_EQ(loaded.back(), loaded[loaded.size() - 2]);
  loaded.pop_back();
  for (CObject* o : loaded) delete o;
}

TEST(ArchiveBytes, VersionableSchemaReachesTheObject) {
  Bytes bytes = Concat({{0xFF, 0xFF, 7, 0, 17, 0}, Text("CArchiveVersioned")});
  CObject* object = nullptr;
  Load(bytes, [&](CArchive& ar) { ar >> object; });
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(static_cast<CArchiveVersioned*>(object)->m_loadedSchema, 7u);
  delete object;
}

TEST(ArchiveDamage, TruncatedAtEveryByte) {
  CArchivePoint a(1), b(2);
  CObList list;
  list.AddTail(&a);
  list.AddTail(&b);
  list.AddTail(&a);
  CString text("some text");
  Bytes bytes = Store([&](CArchive& ar) {
    list.Serialize(ar);
    ar << text << 1.5;
  });
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    Bytes shortened(bytes.begin(), bytes.begin() + (long)cut);
    CObList loaded;
    int cause = LoadCause(shortened, [&](CArchive& ar) {
      CString s;
      double d;
      loaded.Serialize(ar);
      ar >> s >> d;
    });
    EXPECT_EQ(cause, CArchiveException::endOfFile) << "cut at " << cut;
    // Objects completed before the cut are in the list, some twice.
    std::set<CObject*> owned;
    for (POSITION pos = loaded.GetHeadPosition(); pos;) owned.insert(loaded.GetNext(pos));
    for (CObject* o : owned) delete o;
  }
}

TEST(ArchiveDamage, CorruptedArchivesRaise) {
  auto readObject = [](CArchive& ar) {
    CObject* o = ar.ReadObject(nullptr);
    delete o;
  };
  struct Case {
    const char* what;
    Bytes bytes;
    int cause;
  } cases[] = {
      {"unknown class", Concat({{0xFF, 0xFF, 1, 0, 7, 0}, Text("CNobody")}), CArchiveException::badClass},
      {"class name too long", Concat({{0xFF, 0xFF, 1, 0, 200, 0}, Bytes(200, 'A')}), CArchiveException::badClass},
      {"wrong schema", Concat({{0xFF, 0xFF, 9, 0, 13, 0}, Text("CArchivePoint"), {1, 0, 0, 0}}),
       CArchiveException::badSchema},
      {"object index never defined", {5, 0}, CArchiveException::badIndex},
      {"class index never defined", {0x03, 0x80}, CArchiveException::badIndex},
      {"big class index never defined", {0xFF, 0x7F, 0x09, 0, 0, 0x80}, CArchiveException::badIndex},
      {"object reference to a class", Concat({kPointClass, {1, 0, 0, 0}, {1, 0}}), CArchiveException::badIndex},
      {"not a registered class", Concat({{0xFF, 0xFF, 0xFF, 0xFF, 8, 0}, Text("CMemFile")}), CArchiveException::badClass},
      {"not a serial class", Concat({{0xFF, 0xFF, 0xFF, 0xFF, 15, 0}, Text("CArchiveDynamic")}),
       CArchiveException::badClass},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadCause(c.bytes, [&](CArchive& ar) {
                readObject(ar);
                readObject(ar);
              }),
              c.cause)
        << c.what;
  }

  // Counts and lengths beyond what remains never allocate.
  EXPECT_EQ(LoadCause({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, [](CArchive& ar) { ar.ReadCount(); }),
            CArchiveException::endOfFile);
  EXPECT_EQ(LoadCause({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}, [](CArchive& ar) {
              CString s;
              ar >> s;
            }),
            CArchiveException::endOfFile);
  EXPECT_EQ(LoadCause({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, [](CArchive& ar) {
              CString s;
              ar >> s;
            }),
            CArchiveException::endOfFile);
}

TEST(ArchiveOwnedLists, EveryElementMustBeANewObjectOfTheClass) {
  CArchiveNode a, b, holder;
  CArchiveVersioned other;
  auto listOf = [](std::initializer_list<CObject*> items) {
    return Store([&](CArchive& ar) {
      CObList list;
      for (CObject* item : items) list.AddTail(item);
      list.Serialize(ar);
    });
  };
  // A node that holds itself: storing writes a reference back to it.
  holder.m_children.AddTail(&holder);
  Bytes cycle = Store([&](CArchive& ar) { ar << &holder; });
  holder.m_children.RemoveAll();
  struct Case {
    const char* what;
    Bytes bytes;
    int cause;
  } cases[] = {
      {"two new objects", listOf({&a, &b}), -1},
      {"an object twice", listOf({&a, &b, &a}), CArchiveException::badIndex},
      {"a null element", listOf({&a, nullptr}), CArchiveException::badIndex},
      {"another class", listOf({&a, &other}), CArchiveException::badClass},
      {"cut short", [&] {
         Bytes whole = listOf({&a, &b});
         return Bytes(whole.begin(), whole.end() - 3);
       }(), CArchiveException::endOfFile},
  };
  for (const Case& c : cases) {
    CArchiveNode existing;
    CObList list;
    list.AddTail(&existing);
    EXPECT_EQ(LoadCause(c.bytes, [&](CArchive& ar) { ar.ReadOwnedList(list, RUNTIME_CLASS(CArchiveNode)); }), c.cause)
        << c.what;
    // A failed read leaves the list as it was; the sanitizer run sees every
    // object read on the way deleted once.
    EXPECT_EQ(list.GetCount(), c.cause == -1 ? 3 : 1) << c.what;
    EXPECT_EQ(list.RemoveHead(), &existing) << c.what;
    while (!list.IsEmpty()) delete list.RemoveHead();
  }
  EXPECT_EQ(LoadCause(cycle, [](CArchive& ar) { delete ar.ReadObject(nullptr); }), CArchiveException::badIndex);
}

TEST(ArchiveDamage, TypedExtractionChecksTheClass) {
  CArchivePoint a(3);
  Bytes bytes = Store([&](CArchive& ar) { ar << &a; });
  EXPECT_EQ(LoadCause(bytes,
                      [](CArchive& ar) {
                        CObList* list = nullptr;
                        ReadTyped(ar, list);
                      }),
            CArchiveException::badClass);
  CArchivePoint* point = nullptr;
  Load(bytes, [&](CArchive& ar) { ar >> point; });
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->m_value, 3);
  delete point;
}

TEST(ArchiveModes, WrongDirectionRaises) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  int cause = -1;
  try {
    BYTE b;
    ar >> b;
  } catch (CArchiveException* e) {
    cause = e->m_cause;
    e->Delete();
  }
  EXPECT_EQ(cause, CArchiveException::writeOnly);
}
