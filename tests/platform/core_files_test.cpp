#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/findfile.h"
#include "platform/core/path.h"
#include "platform/core/stdiofile.h"

namespace {

class TempDir : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/lxchart-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const char* name) const { return (dir / name).string(); }
  std::string Contents(const char* name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Create(const char* name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }

  std::filesystem::path dir;
};

using StdioFile = TempDir;
using FileFind = TempDir;

}  // namespace

TEST_F(StdioFile, TextModeWritesCrLfBinaryDoesNot) {
  {
    CStdioFile file(Path("text").c_str(), CFile::modeCreate | CFile::modeWrite);
    EXPECT_TRUE(file.IsTextMode());
    file.WriteString("one\ntwo\n");
    file.WriteString("three");
  }
  EXPECT_EQ(Contents("text"), "one\r\ntwo\r\nthree");
  {
    CStdioFile file(Path("binary").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    file.WriteString("one\n");
  }
  EXPECT_EQ(Contents("binary"), "one\n");
}

TEST_F(StdioFile, ReadStringTakesEveryLineEnd) {
  std::string longLine(100000, 'x');
  Create("mixed", "a\r\nb\nc\rd\r\r\n" + longLine + "\nlast");
  CStdioFile file(Path("mixed").c_str(), CFile::modeRead);
  std::vector<std::string> lines;
  CString line;
  while (file.ReadString(line)) lines.push_back(line.str());
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "", longLine, "last"}));
  EXPECT_FALSE(file.ReadString(line));
}

TEST_F(StdioFile, BufferReadsInPieces) {
  Create("lines", "0123456789\r\nab\rc");
  CStdioFile file(Path("lines").c_str(), CFile::modeRead);
  char buffer[6];
  ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
  EXPECT_STREQ(buffer, "01234");
  EXPECT_EQ(file.GetPosition(), 5u);
  ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
  EXPECT_STREQ(buffer, "56789");
  ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
  EXPECT_STREQ(buffer, "\n");
  ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
  EXPECT_STREQ(buffer, "ab\n");
  ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
  EXPECT_STREQ(buffer, "c");
  EXPECT_EQ(file.ReadString(buffer, sizeof buffer), nullptr);

  // Reading ahead must not move what Seek, Read and Write see.
  file.SeekToBegin();
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(file.GetPosition(), 12u);
  char two[2];
  EXPECT_EQ(file.Read(two, 2), 2u);
  EXPECT_EQ(std::string(two, 2), "ab");
}

TEST_F(StdioFile, MissingFileRaises) {
  try {
    CStdioFile file(Path("none").c_str(), CFile::modeRead);
    FAIL();
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    e->Delete();
  }
}

TEST(PathHelpers, Table) {
  struct Case {
    const char* path;
    const char* fileName;
    const char* extension;
    const char* removed;
    BOOL removedResult;
  } cases[] = {
      {"/usr/lib/libLXchart.so", "libLXchart.so", ".so", "/usr/lib", TRUE},
      {"/a", "a", "", "/", TRUE},
      {"/", "", "", "/", FALSE},
      {"name.tar.gz", "name.tar.gz", ".gz", "", TRUE},
      {"dir.d/file", "file", "", "dir.d", TRUE},
      {"dir/sub/", "sub/", "", "dir/sub", TRUE},
      {"", "", "", "", FALSE},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(PathFindFileName(c.path), c.fileName) << c.path;
    EXPECT_STREQ(PathFindExtension(c.path), c.extension) << c.path;
    char buffer[MAX_PATH];
    strcpy(buffer, c.path);
    EXPECT_EQ(PathRemoveFileSpec(buffer), c.removedResult) << c.path;
    EXPECT_STREQ(buffer, c.removed) << c.path;
  }
}

TEST(PathHelpers, Append) {
  char path[MAX_PATH] = "/usr";
  EXPECT_TRUE(PathAppend(path, "lib"));
  EXPECT_STREQ(path, "/usr/lib");
  EXPECT_TRUE(PathAppend(path, "/x.so"));
  EXPECT_STREQ(path, "/usr/lib/x.so");
  char empty[MAX_PATH] = "";
  EXPECT_TRUE(PathAppend(empty, "a"));
  EXPECT_STREQ(empty, "a");
  char root[MAX_PATH] = "/";
  EXPECT_TRUE(PathAppend(root, "a"));
  EXPECT_STREQ(root, "/a");
  std::string tooLong(MAX_PATH - 2, 'x');
  char full[MAX_PATH] = "/a";
  EXPECT_FALSE(PathAppend(full, tooLong.c_str()));
  EXPECT_STREQ(full, "/a");
}

TEST_F(FileFind, WildcardsCaseAndOrder) {
  Create("b.TXT", "12345");
  Create("a.txt", "");
  Create("c.dat", "");
  std::filesystem::create_directory(dir / "sub");

  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFile(Path("*.txt").c_str(), &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(data.cFileName, "a.txt");
  ASSERT_TRUE(FindNextFile(search, &data));
  EXPECT_STREQ(data.cFileName, "b.TXT");
  EXPECT_EQ(data.nFileSizeLow, 5u);
  EXPECT_STREQ(data.cAlternateFileName, "");
  EXPECT_FALSE(FindNextFile(search, &data));
  EXPECT_TRUE(FindClose(search));

  EXPECT_EQ(FindFirstFile(Path("*.png").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(FindFirstFile(Path("nothing").c_str(), &data), INVALID_HANDLE_VALUE);
  search = FindFirstFile(Path("c.dat").c_str(), &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(data.cFileName, "c.dat");
  FindClose(search);
  search = FindFirstFile(Path("?.t*").c_str(), &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(data.cFileName, "a.txt");
  FindClose(search);
}

TEST_F(FileFind, ClassWalk) {
  Create("one.txt", "1");
  std::filesystem::create_directory(dir / "sub");
  CFileFind find;
  std::vector<std::string> names;
  int dirs = 0, dots = 0;
  BOOL more = find.FindFile(Path("*.*").c_str());
  ASSERT_TRUE(more);
  while (more) {
    more = find.FindNextFile();
    names.push_back(find.GetFileName().str());
    dirs += find.IsDirectory();
    dots += find.IsDots();
    if (find.GetFileName() == "one.txt") {
      EXPECT_EQ(find.GetFilePath().str(), Path("one.txt"));
      EXPECT_STREQ(find.GetFileTitle(), "one");
      EXPECT_EQ(find.GetLength(), 1u);
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "one.txt", "sub"}));
  EXPECT_EQ(dirs, 3);
  EXPECT_EQ(dots, 2);
  EXPECT_EQ(find.GetRoot().str(), dir.string());
  EXPECT_FALSE(find.FindFile(Path("*.none").c_str()));
}

TEST(MemFile, ReadWriteSeekAndGrow) {
  CMemFile file;
  file.Write("abcdef", 6);
  EXPECT_EQ(file.GetLength(), 6u);
  EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
  char buffer[8] = {};
  EXPECT_EQ(file.Read(buffer, 8), 4u);
  EXPECT_STREQ(buffer, "cdef");
  EXPECT_EQ(file.Read(buffer, 8), 0u);
  file.Seek(-1, CFile::end);
  file.Write("XY", 2);
  EXPECT_EQ(file.GetLength(), 7u);
  file.SetLength(3);
  EXPECT_EQ(file.GetPosition(), 3u);
  try {
    file.Seek(-4, CFile::current);
    ADD_FAILURE() << "a seek before the start must raise";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::badSeek);
    e->Delete();
  }
}

TEST_F(StdioFile, PlainFileCausesAndNames) {
  CFileException error;
  CFile file;
  EXPECT_FALSE(file.Open(Path("missing/file.txt").c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_FALSE(file.Open(dir.c_str(), CFile::modeRead, &error));  // a directory is no file
  ASSERT_TRUE(file.Open(Path("data.bin").c_str(), CFile::modeCreate | CFile::modeReadWrite, &error));
  EXPECT_STREQ(file.GetFileName(), "data.bin");
  EXPECT_STREQ(file.GetFileTitle(), "data");
  file.Write("12345", 5);
  file.SeekToBegin();
  char buffer[5];
  EXPECT_EQ(file.Read(buffer, 5), 5u);
  EXPECT_EQ(file.GetLength(), 5u);
  file.Close();
  EXPECT_FALSE(file.IsOpen());
}
