#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lxchart/lxchart.h"
#include "platform/core/resources.h"

namespace {

// Component kind name from the library's string table.
constexpr UINT kBackgroundNameId = 53527;

std::vector<CDynLinkLibrary*> Links() {
  std::vector<CDynLinkLibrary*> links;
  AfxLockGlobals(CRIT_DYNLINKLIST);
  for (CDynLinkLibrary* link = AfxGetModuleState()->m_libraryList; link; link = link->m_pNextDLL) links.push_back(link);
  AfxUnlockGlobals(CRIT_DYNLINKLIST);
  return links;
}

int LinksOf(HMODULE module, BOOL system) {
  int count = 0;
  for (CDynLinkLibrary* link : Links()) count += link->m_hModule == module && link->m_bSystem == system;
  return count;
}

class LibraryLifetime : public ::testing::Test {
protected:
  void TearDown() override {
    while (LinksOf(GetModuleResourceHandle(), FALSE)) TermLXchart();
    while (GetLXcoreInitCount()) TermLXcore();
  }
  HMODULE Module() const { return GetModuleResourceHandle(); }
};

}  // namespace

TEST_F(LibraryLifetime, RecordHoldsTheLoadedLibrary) {
  ASSERT_NE(Module(), nullptr);
  char path[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameA(Module(), path, MAX_PATH), 0u);
  EXPECT_NE(std::string(path).find("libLXchart.so"), std::string::npos) << path;
}

TEST_F(LibraryLifetime, InitTwiceAddsOneLinkAndStartsTheSiblingTwice) {
  const int started = GetLXcoreInitCount();
  InitLXchart();
  InitLXchart();
  EXPECT_EQ(LinksOf(Module(), FALSE), 1);
  EXPECT_EQ(GetLXcoreInitCount(), started + 2);
  TermLXchart();
  EXPECT_EQ(LinksOf(Module(), FALSE), 0);
  EXPECT_EQ(GetLXcoreInitCount(), started + 1);
}

TEST_F(LibraryLifetime, ResourcesAreFoundThroughTheLinkOnlyWhileItExists) {
  CString text;
  EXPECT_NE(AfxFindStringResourceHandle(kBackgroundNameId), Module());
  InitLXchart();
  EXPECT_EQ(AfxFindStringResourceHandle(kBackgroundNameId), Module());
  ASSERT_TRUE(text.LoadString(kBackgroundNameId));
  EXPECT_STREQ(text, "Background");
  TermLXchart();
  EXPECT_NE(AfxFindStringResourceHandle(kBackgroundNameId), Module());
  EXPECT_FALSE(text.LoadString(kBackgroundNameId));
}

TEST_F(LibraryLifetime, TermWithoutInitStopsTheSiblingAndDeletesNothing) {
  InitLXcore();
  const int started = GetLXcoreInitCount();
  AFX_EXTENSION_MODULE other{};
  static const BYTE otherModule = 0;
  AfxInitExtensionModule(other, (HMODULE)const_cast<BYTE*>(&otherModule));
  auto* otherLink = new CDynLinkLibrary(other, FALSE);
  const size_t before = Links().size();
  TermLXchart();
  EXPECT_EQ(GetLXcoreInitCount(), started - 1);
  EXPECT_EQ(Links().size(), before);
  delete otherLink;
}

TEST_F(LibraryLifetime, SystemLinkOfTheLibraryIsNeitherCountedNorDeleted) {
  AFX_EXTENSION_MODULE record{};
  AfxInitExtensionModule(record, Module());
  auto* systemLink = new CDynLinkLibrary(record, TRUE);
  InitLXchart();
  EXPECT_EQ(LinksOf(Module(), FALSE), 1) << "a system link does not stand for the library's own";
  TermLXchart();
  TermLXchart();
  EXPECT_EQ(LinksOf(Module(), FALSE), 0);
  EXPECT_EQ(LinksOf(Module(), TRUE), 1);
  delete systemLink;
}

TEST_F(LibraryLifetime, LinkOfAFileWithTheLibrarysNameInAnyCaseCountsAsItsOwn) {
  // Another object, loaded from a file named like the library in other
  // letter case and with a version: its link is taken for the library's.
  auto directory = std::filesystem::temp_directory_path() / ("lxchart_module_" + std::to_string(getpid()));
  std::filesystem::create_directories(directory);
  auto copy = directory / "LibLxChart.SO.1";
  std::filesystem::copy_file(LXCORE_TEST_REGISTRANTS, copy, std::filesystem::copy_options::overwrite_existing);
  void* library = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  HMODULE lookalike = GetModuleHandle("LibLxChart.SO.1");
  ASSERT_NE(lookalike, nullptr);

  new CDynLinkLibrary(lookalike, lookalike);
  InitLXchart();
  EXPECT_EQ(LinksOf(Module(), FALSE), 0) << "the look-alike link already stands for the library";
  TermLXchart();
  EXPECT_EQ(LinksOf(lookalike, FALSE), 0) << "and it is the one deleted";
  std::filesystem::remove_all(directory);
}
