#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "user_testing.h"

namespace {

class FileDialogTest : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      boxes.push_back(r.text.str());
      return answer;
    });
    // One folder per process: test cases run side by side.
    folder = std::filesystem::temp_directory_path().string() + "/lx_filedialog_" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    SetMessageBoxHandler(previous);
    std::filesystem::remove_all(folder);
    UserTest::TearDown();
  }
  // Types name into the active dialog's name box and presses OK, or cancels.
  static std::function<void()> Enter(const std::string& name) {
    return [name] {
      CWnd* dialog = CWnd::GetActiveWindow();
      dialog->SetDlgItemText(IDC_FILE_NAME, name.c_str());
      dialog->PostMessage(WM_COMMAND, IDOK);
    };
  }
  static void Cancel() { CWnd::GetActiveWindow()->PostMessage(WM_COMMAND, IDCANCEL); }

  MessageBoxHandler previous;
  std::vector<std::string> boxes;
  int answer = IDYES;
  std::string folder;
};

const DWORD kSave = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_LONGNAMES;
const char kFilter[] = "Dib bitmap files(*.bmp)|*.bmp|All files(*.*)|*.*||";

TEST_F(FileDialogTest, NameWithoutExtensionTakesTheDefaultOne) {
  // The cancel only runs when the name was refused, so a failure cannot hang the test.
  InputScript script({Enter(folder + "/chart"), [] { Cancel(); }});
  CFileDialog dialog(FALSE, "bmp", nullptr, kSave, kFilter);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(std::string(dialog.GetPathName()), folder + "/chart.bmp");
  EXPECT_EQ(std::string(dialog.GetFileName()), "chart.bmp");
  EXPECT_EQ(std::string(dialog.GetFileExt()), "bmp");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FileDialogTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  const std::string existing = folder + "/old.bmp";
  fclose(fopen(existing.c_str(), "w"));
  answer = IDNO;
  InputScript script({Enter(existing), [] { Cancel(); }});
  CFileDialog dialog(FALSE, "bmp", nullptr, kSave, kFilter);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("already exists"), std::string::npos);

  answer = IDYES;
  InputScript again({Enter(existing), [] { Cancel(); }});
  CFileDialog second(FALSE, "bmp", nullptr, kSave, kFilter);
  EXPECT_EQ(second.DoModal(), IDOK);
  EXPECT_EQ(std::string(second.GetPathName()), existing);
}

TEST_F(FileDialogTest, AFolderThatDoesNotExistIsRefused) {
  InputScript script({Enter(folder + "/missing/chart.bmp"), [] { Cancel(); }});
  CFileDialog dialog(FALSE, "bmp", nullptr, kSave, kFilter);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Path does not exist"), std::string::npos);
}

}  // namespace
