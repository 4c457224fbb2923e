#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "file_size_limit.h"
#include "platform/core/replacingfile.h"

namespace {

namespace fs = std::filesystem;

class ReplacingFile : public testing::Test {
protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("replacing-" + std::to_string(getpid()));
    fs::create_directories(m_dir);
    m_path = (m_dir / "chart.qvg").string();
    std::ofstream(m_path, std::ios::binary) << "the saved chart";
  }
  void TearDown() override { fs::remove_all(m_dir); }

  std::string Content() const {
    std::ifstream in(m_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  size_t FilesInFolder() const { return (size_t)std::distance(fs::directory_iterator(m_dir), {}); }

  fs::path m_dir;
  std::string m_path;
};

}  // namespace

TEST_F(ReplacingFile, TheDestinationChangesOnlyWhenCommitted) {
  {
    LxReplacingFile file(m_path.c_str());
    file.Write("new", 3);
    EXPECT_EQ(Content(), "the saved chart");
    EXPECT_EQ(file.GetFilePath(), m_path.c_str());
    file.Commit();
  }
  EXPECT_EQ(Content(), "new");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ReplacingFile, AnAbandonedSaveLeavesTheFileAndNoTemporary) {
  {
    LxReplacingFile file(m_path.c_str());
    file.Write("half of it", 10);
  }
  EXPECT_EQ(Content(), "the saved chart");
  {
    LxReplacingFile file;
    ASSERT_TRUE(file.Open(m_path.c_str()));
    file.Write("x", 1);
    file.Abort();
  }
  EXPECT_EQ(Content(), "the saved chart");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ReplacingFile, AMissingFolderRaisesWithTheFileName) {
  const std::string missing = (m_dir / "no such folder" / "chart.qvg").string();
  try {
    LxReplacingFile file(missing.c_str());
    ADD_FAILURE() << "opened";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e->m_strFileName, missing.c_str());
    e->Delete();
  }
  CFileException error;
  LxReplacingFile file;
  EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeWrite, &error));
  EXPECT_EQ(error.m_strFileName, missing.c_str());
}

TEST_F(ReplacingFile, AWriteThatFailsLeavesTheFileIntact) {
  bool raised = false;
  try {
    FileSizeLimit limit(4096);
    LxReplacingFile file(m_path.c_str());
    std::string big(10000, 'x');
    file.Write(big.data(), (UINT)big.size());
    file.Commit();
  } catch (CFileException* e) {
    raised = true;
    e->Delete();
  }
  EXPECT_TRUE(raised);
  EXPECT_EQ(Content(), "the saved chart");
  EXPECT_EQ(FilesInFolder(), 1u);
}
