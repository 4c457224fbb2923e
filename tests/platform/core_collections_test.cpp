#include <gtest/gtest.h>

#include <list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/core/collections.h"

namespace {

std::vector<BYTE> Store(CObject& object) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
  }
  return file.Data();
}

void Load(CObject& object, const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), (UINT)bytes.size());
  CArchive ar(&file, CArchive::load);
  object.Serialize(ar);
}

template <class F>
bool Throws(F f) {
  try {
    f();
  } catch (CException* e) {
    e->Delete();
    return true;
  }
  return false;
}

}  // namespace

TEST(CArrayTest, GrowInsertRemove) {
  CDWordArray a;
  a.SetAtGrow(3, 7);
  ASSERT_EQ(a.GetSize(), 4);
  EXPECT_EQ(a[0], 0u);
  EXPECT_EQ(a[3], 7u);
  a.InsertAt(1, 5, 2);
  EXPECT_EQ(a.GetUpperBound(), 5);
  EXPECT_EQ(a[1], 5u);
  EXPECT_EQ(a[2], 5u);
  a.RemoveAt(0, 3);
  ASSERT_EQ(a.GetSize(), 3);
  EXPECT_EQ(a[2], 7u);
  EXPECT_EQ(a.Add(9), 3);
  a.InsertAt(6, 1);  // past the end grows first
  EXPECT_EQ(a.GetSize(), 7);
  EXPECT_EQ(a[5], 0u);
  EXPECT_EQ(a[6], 1u);

  CDWordArray b;
  b.Add(100);
  a.InsertAt(0, &b);
  EXPECT_EQ(a[0], 100u);
  EXPECT_EQ(a.Append(b), 8);
  EXPECT_EQ(a.GetSize(), 9);
}

TEST(CArrayTest, OutOfRangeRaisesInsteadOfCorrupting) {
  CPtrArray a;
  a.Add(nullptr);
  EXPECT_TRUE(Throws([&] { a.GetAt(1); }));
  EXPECT_TRUE(Throws([&] { a.SetAt(-1, nullptr); }));
  EXPECT_TRUE(Throws([&] { a.RemoveAt(0, 2); }));
  EXPECT_TRUE(Throws([&] { a.SetSize(-1); }));
  EXPECT_EQ(a.GetSize(), 1);
}

TEST(CArrayTest, InsertOfOwnElementCopiesFirst) {
  CStringArray a;
  for (int i = 0; i < 4; ++i) a.Add(std::to_string(i).c_str());
  a.InsertAt(0, a[3], 3);
  EXPECT_STREQ(a[0], "3");
  EXPECT_STREQ(a[2], "3");
  EXPECT_STREQ(a[3], "0");
}

TEST(CArrayTest, FixedTypeArchiveBytes) {
  CDWordArray dwords;
  dwords.Add(0x01020304);
  EXPECT_EQ(Store(dwords), (std::vector<BYTE>{1, 0, 4, 3, 2, 1}));

  CWordArray words;
  words.Add(0xABCD);
  EXPECT_EQ(Store(words), (std::vector<BYTE>{1, 0, 0xCD, 0xAB}));

  CStringArray strings;
  strings.Add("ab");
  strings.Add("");
  EXPECT_EQ(Store(strings), (std::vector<BYTE>{2, 0, 2, 'a', 'b', 0}));

  CStringArray loaded;
  loaded.Add("old");
  Load(loaded, Store(strings));
  ASSERT_EQ(loaded.GetSize(), 2);
  EXPECT_STREQ(loaded[0], "ab");
  EXPECT_STREQ(loaded[1], "");
}

TEST(CArrayTest, DamagedArchiveRaises) {
  CByteArray bytes;
  // A count far beyond the bytes that follow.
  EXPECT_TRUE(Throws([&] { Load(bytes, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2}); }));
  EXPECT_TRUE(Throws([&] { Load(bytes, {3, 0, 1, 2}); }));
  CPtrArray pointers;
  pointers.Add(&bytes);
  EXPECT_TRUE(Throws([&] { Store(pointers); }));
}

TEST(CListTest, TailAppendDuringWalkIsVisited) {
  CList<int, int> list;
  list.AddTail(1);
  list.AddTail(2);
  std::vector<int> seen;
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    int v = list.GetNext(pos);
    seen.push_back(v);
    if (v < 3) list.AddTail(v + 10);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 11, 12}));
  EXPECT_EQ(list.Find(11), list.FindIndex(2));
  EXPECT_EQ(list.Find(99), nullptr);
}

TEST(CListTest, EmptyEndsAndNullPositionsRaise) {
  CObList list;
  EXPECT_TRUE(Throws([&] { list.GetHead(); }));
  EXPECT_TRUE(Throws([&] { list.RemoveTail(); }));
  POSITION pos = list.GetHeadPosition();
  EXPECT_TRUE(Throws([&] { list.GetNext(pos); }));
  EXPECT_TRUE(Throws([&] { list.RemoveAt(nullptr); }));
  list.AddTail((CObject*)nullptr);
  EXPECT_EQ(list.RemoveHead(), nullptr);
  EXPECT_TRUE(list.IsEmpty());
}

// Nodes come from shared blocks and are reused after removal: a long churn of
// inserts and removals anywhere must keep the order a plain list keeps, and
// strings must be neither lost nor leaked when their node is recycled.
TEST(CListTest, NodeReuseKeepsOrderAndValues) {
  CStringList list(3);
  std::list<std::string> model;
  std::mt19937 random(7);
  for (int step = 0; step < 4000; ++step) {
    const std::string text = "item " + std::to_string(step);
    const size_t at = model.empty() ? 0 : random() % model.size();
    POSITION pos = list.FindIndex((INT_PTR)at);
    auto it = std::next(model.begin(), (long)at);
    switch (random() % 5) {
      case 0: list.AddHead(text.c_str()); model.push_front(text); break;
      case 1: list.AddTail(text.c_str()); model.push_back(text); break;
      case 2:
        list.InsertBefore(pos, text.c_str());
        model.insert(it, text);
        break;
      case 3:
        if (pos) {
          list.RemoveAt(pos);
          model.erase(it);
        }
        break;
      default:
        if (step % 997 == 0) {
          list.RemoveAll();
          model.clear();
        }
    }
  }
  ASSERT_EQ(list.GetCount(), (INT_PTR)model.size());
  POSITION pos = list.GetHeadPosition();
  for (const std::string& text : model) EXPECT_EQ(std::string(list.GetNext(pos).str()), text);
  EXPECT_EQ(pos, nullptr);
}

TEST(CListTest, RoundTrip) {
  CList<double, double> list;
  list.AddTail(1.5);
  list.AddHead(-2.0);
  CList<double, double> loaded;
  Load(loaded, Store(list));
  ASSERT_EQ(loaded.GetCount(), 2);
  EXPECT_EQ(loaded.GetHead(), -2.0);
  EXPECT_EQ(loaded.GetTail(), 1.5);
}

TEST(CMapTest, LookupSetRemoveAndWalk) {
  CMapStringToPtr map;
  int values[100];
  for (int i = 0; i < 100; ++i) map.SetAt(CString(std::to_string(i)), &values[i]);
  EXPECT_EQ(map.GetCount(), 100);
  void* p = nullptr;
  ASSERT_TRUE(map.Lookup("42", p));
  EXPECT_EQ(p, &values[42]);
  EXPECT_FALSE(map.Lookup("100", p));
  map["42"] = &values[0];
  ASSERT_TRUE(map.Lookup("42", p));
  EXPECT_EQ(p, &values[0]);
  EXPECT_TRUE(map.RemoveKey("7"));
  EXPECT_FALSE(map.RemoveKey("7"));

  std::set<std::string> keys;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    CString key;
    map.GetNextAssoc(pos, key, p);
    keys.insert(key.str());
  }
  EXPECT_EQ(keys.size(), 99u);
  EXPECT_EQ(keys.count("7"), 0u);
  map.RemoveAll();
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(CMapTest, TemplateWithValueKeys) {
  CMap<int, int, CString, const char*> map;
  map.InitHashTable(3);
  EXPECT_EQ(map.GetHashTableSize(), 3u);
  map[5] = "five";
  map.SetAt(-1, "minus");
  auto* pair = map.PLookup(5);
  ASSERT_NE(pair, nullptr);
  EXPECT_STREQ(pair->value, "five");
  EXPECT_EQ(map.PLookup(6), nullptr);
}

TEST(CMapTest, StringMapsRoundTrip) {
  CMapStringToString map;
  map.SetAt("a", "1");
  map.SetAt("b", "");
  CMapStringToString loaded;
  Load(loaded, Store(map));
  CString v;
  EXPECT_EQ(loaded.GetCount(), 2);
  EXPECT_TRUE(loaded.Lookup("a", v));
  EXPECT_STREQ(v, "1");
  EXPECT_TRUE(loaded.Lookup("b", v));
  EXPECT_STREQ(v, "");

  CMapStringToOb obs;
  CStringArray* array = new CStringArray;
  array->Add("x");
  obs.SetAt("k", array);
  obs.SetAt("same", array);
  CMapStringToOb loadedObs;
  Load(loadedObs, Store(obs));
  CObject *k = nullptr, *same = nullptr;
  ASSERT_TRUE(loadedObs.Lookup("k", k));
  ASSERT_TRUE(loadedObs.Lookup("same", same));
  EXPECT_EQ(k, same);  // one object written once and referenced again
  ASSERT_TRUE(k->IsKindOf(RUNTIME_CLASS(CStringArray)));
  EXPECT_STREQ(static_cast<CStringArray*>(k)->GetAt(0), "x");
  delete k;
  delete array;
}
