#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/resources.h"

namespace {

// A module of its own: a table registered under a handle that is no loaded object.
const char kFakeModuleAnchor = 0;
HMODULE FakeModule() { return (HMODULE)const_cast<char*>(&kFakeModuleAnchor); }

const BYTE kTableBytes[] = {'a', 'b', 'c'};
const LX_RESOURCE_ENTRY kEntries[] = {
    {"TABLE", "ONLY_IN_LINK", kTableBytes, 3},
    {"LINE_ENDS", "ARROW", kTableBytes, 3},  // also in the program's own resources
};
const LX_STRING_ENTRY kStrings[] = {{5000, "from the link"}, {1000, "shadowed"}};
const LX_RESOURCE_TABLE kTable = {kEntries, 2, kStrings, 2};

struct FakeModuleResources {
  FakeModuleResources() { LxRegisterModuleResources(FakeModule(), &kTable); }
  ~FakeModuleResources() { LxUnregisterModuleResources(FakeModule()); }
};

bool Found(LPCSTR name, LPCSTR type, HINSTANCE* where = nullptr) {
  HINSTANCE h = AfxFindResourceHandle(name, type);
  if (where) *where = h;
  return FindResource(h, name, type) != nullptr;
}

std::filesystem::path TempDir() {
  char pattern[] = "/tmp/lxchart-resources-XXXXXX";
  return mkdtemp(pattern);
}

}  // namespace

TEST(CompiledResources, FoundInTheProgramByNameAndNumber) {
  HMODULE program = GetModuleHandle(nullptr);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(AfxGetResourceHandle(), program);

  HRSRC arrow = FindResource(program, "arrow", "Line_Ends");
  ASSERT_NE(arrow, nullptr);
  ASSERT_EQ(SizeofResource(program, arrow), 23u);
  const char* text = static_cast<const char*>(LockResource(LoadResource(program, arrow)));
  EXPECT_EQ(std::string(text, 23), "3\r\n0 0\r\n1 2\r\n-3.5 4e1\r\n");
  EXPECT_EQ(text[23], 0);  // the NUL after the data

  HRSRC bitmap = FindResource(program, MAKEINTRESOURCE(201), RT_BITMAP);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(FindResource(program, "#201", RT_BITMAP), bitmap);
  EXPECT_EQ(FindResource(program, "#0201", RT_BITMAP), bitmap);
  EXPECT_EQ(FindResource(program, "ARROW", "line_ends"), arrow);
  EXPECT_EQ(FindResource(program, "201", RT_BITMAP), nullptr);
  EXPECT_EQ(FindResource(program, MAKEINTRESOURCE(201), RT_DIALOG), nullptr);
  EXPECT_EQ(FindResource(program, "ARROW", "WIGETS"), nullptr);
}

TEST(CompiledResources, StringTable) {
  HMODULE program = GetModuleHandle(nullptr);
  char buffer[64];
  EXPECT_EQ(LoadString(program, 1000, buffer, sizeof buffer), 10);
  EXPECT_STREQ(buffer, "Plain text");
  EXPECT_EQ(LoadString(program, 1000, buffer, 6), 5);
  EXPECT_STREQ(buffer, "Plain");
  EXPECT_EQ(LoadString(program, 4242, buffer, sizeof buffer), 0);

  CString s;
  ASSERT_TRUE(s.LoadString(1001));
  EXPECT_STREQ(s, "  kept blanks  ");
  ASSERT_TRUE(s.LoadString(1002));
  EXPECT_STREQ(s, "Tab\there\r\nquote \" backslash \\ byte A");
  ASSERT_TRUE(s.LoadString(1003));
  EXPECT_STREQ(s, "");
  s = "unchanged";
  EXPECT_FALSE(s.LoadString(4242));
  EXPECT_STREQ(s, "unchanged");
}

TEST(ResourceChain, FoundThroughTheLinkAndNotAfterItIsRemoved) {
  FakeModuleResources resources;
  AFX_EXTENSION_MODULE record{};
  ASSERT_TRUE(AfxInitExtensionModule(record, FakeModule()));
  EXPECT_EQ(record.hResource, FakeModule());

  CString s;
  EXPECT_FALSE(Found("ONLY_IN_LINK", "TABLE"));
  EXPECT_FALSE(s.LoadString(5000));

  CDynLinkLibrary* link = new CDynLinkLibrary(record);
  EXPECT_EQ(AfxGetModuleState()->m_libraryList, link);
  HINSTANCE where = nullptr;
  EXPECT_TRUE(Found("only_in_link", "table", &where));
  EXPECT_EQ(where, FakeModule());
  ASSERT_TRUE(s.LoadString(5000));
  EXPECT_STREQ(s, "from the link");
  EXPECT_FALSE(s.LoadString(GetModuleHandle(nullptr), 5000));
  ASSERT_TRUE(s.LoadString(FakeModule(), 1000));
  EXPECT_STREQ(s, "shadowed");
  // The current resource module comes before the links.
  EXPECT_TRUE(Found("ARROW", "LINE_ENDS", &where));
  EXPECT_EQ(where, GetModuleHandle(nullptr));
  ASSERT_TRUE(s.LoadString(1000));
  EXPECT_STREQ(s, "Plain text");

  delete link;
  EXPECT_EQ(AfxGetModuleState()->m_libraryList, nullptr);
  EXPECT_FALSE(Found("ONLY_IN_LINK", "TABLE"));
  EXPECT_FALSE(s.LoadString(5000));
  AfxTermExtensionModule(record);
  EXPECT_FALSE(record.bInitialized);
}

TEST(ResourceChain, SystemLinksComeLastAndTermRemovesOnlyItsOwn) {
  FakeModuleResources resources;
  static const BYTE other = 0;
  AFX_EXTENSION_MODULE mine{}, system{};
  AfxInitExtensionModule(mine, FakeModule());
  AfxInitExtensionModule(system, (HMODULE)const_cast<BYTE*>(&other));
  // A system link at the head holds nothing here; the search goes on to the others.
  CDynLinkLibrary* own = new CDynLinkLibrary(mine);
  CDynLinkLibrary* systemLink = new CDynLinkLibrary(system, TRUE);
  ASSERT_EQ(AfxGetModuleState()->m_libraryList, systemLink);
  HINSTANCE where = nullptr;
  EXPECT_TRUE(Found("ONLY_IN_LINK", "TABLE", &where));
  EXPECT_EQ(where, FakeModule());

  AfxTermExtensionModule(mine);  // deletes own
  EXPECT_EQ(AfxGetModuleState()->m_libraryList, systemLink);
  EXPECT_EQ(systemLink->m_pNextDLL, nullptr);
  EXPECT_FALSE(Found("ONLY_IN_LINK", "TABLE"));
  AfxTermExtensionModule(system, TRUE);
  EXPECT_EQ(AfxGetModuleState()->m_libraryList, nullptr);
  (void)own;
}

TEST(ResourceChain, LockIsRecursive) {
  AfxLockGlobals(CRIT_DYNLINKLIST);
  AfxLockGlobals(CRIT_DYNLINKLIST);
  EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandle(nullptr));  // takes the lock once more
  AfxUnlockGlobals(CRIT_DYNLINKLIST);
  AfxUnlockGlobals(CRIT_DYNLINKLIST);
}

TEST(ModuleFiles, NamesOfProgramAndLibrary) {
  char path[4096];
  ASSERT_GT(GetModuleFileName(nullptr, path, sizeof path), 0u);
  EXPECT_EQ(std::filesystem::path(path).filename(), "test_platform");

  HMODULE platform = LxModuleOfAddress(reinterpret_cast<const void*>(&AfxGetModuleState));
  ASSERT_NE(platform, nullptr);
  EXPECT_NE(platform, GetModuleHandle(nullptr));
  DWORD n = GetModuleFileName(platform, path, sizeof path);
  ASSERT_GT(n, 0u);
  std::string leaf = std::filesystem::path(path).filename().string();
  EXPECT_EQ(leaf.rfind("libLXplatform.so", 0), 0u) << path;
  EXPECT_EQ(GetModuleHandle(leaf.c_str()), platform);
  EXPECT_EQ(GetModuleHandle(path), platform);
  EXPECT_EQ(GetModuleHandle("libNoSuchModule.so"), nullptr);

  char small[5];
  EXPECT_EQ(GetModuleFileName(platform, small, sizeof small), 5u);  // cut short
  EXPECT_EQ(strlen(small), 4u);
  EXPECT_EQ(GetModuleFileName(FakeModule(), path, sizeof path), 0u);
  EXPECT_EQ(LX_THIS_MODULE(), GetModuleHandle(nullptr));
}

TEST(ResourceOrFile, ResourceThenFileWithinLimit) {
  std::vector<BYTE> data;
  ASSERT_TRUE(LxLoadResourceOrFile("ARROW", "LINE_ENDS", data));
  EXPECT_EQ(data.size(), 23u);

  std::filesystem::path dir = TempDir();
  std::filesystem::path file = dir / "ARROW";
  std::ofstream(file) << "2 1 1 2 2";
  ASSERT_TRUE(LxLoadResourceOrFile(file.c_str(), "LINE_ENDS", data));
  EXPECT_EQ(std::string(data.begin(), data.end()), "2 1 1 2 2");

  CFileException error;
  EXPECT_FALSE(LxLoadResourceOrFile((dir / "missing").c_str(), "LINE_ENDS", data, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);

  std::filesystem::path big = dir / "big";
  std::ofstream(big).close();
  std::filesystem::resize_file(big, LX_MAX_TABLE_FILE + 1);  // sparse
  EXPECT_FALSE(LxLoadResourceOrFile(big.c_str(), "LINE_ENDS", data, &error));
  EXPECT_EQ(error.m_cause, CFileException::genericException);
  std::filesystem::remove_all(dir);
}

TEST(GlobalMemory, ZeroFillLockCountAndResize) {
  HGLOBAL h = GlobalAlloc(GHND, 8);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GlobalSize(h), 8u);
  BYTE* p = static_cast<BYTE*>(GlobalLock(h));
  EXPECT_EQ(GlobalLock(h), p);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i], 0);
  memset(p, 7, 8);
  EXPECT_TRUE(GlobalUnlock(h));
  EXPECT_FALSE(GlobalUnlock(h));
  EXPECT_FALSE(GlobalUnlock(h));
  ASSERT_EQ(GlobalReAlloc(h, 16, GMEM_ZEROINIT), h);
  p = static_cast<BYTE*>(GlobalLock(h));
  EXPECT_EQ(p[7], 7);
  EXPECT_EQ(p[15], 0);
  GlobalUnlock(h);
  EXPECT_EQ(GlobalFree(h), nullptr);

  HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_NE(GlobalLock(empty), nullptr);
  GlobalFree(empty);
}
