// Printer contexts opened by name on what the system offers: its print
// queues (through stand-ins for the print commands), else a PDF file named
// by the port; and the abort procedure asked after each page.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/gdi/printer.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteScript(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body;
  chmod(path.c_str(), 0755);
}

// Stand-ins for lpstat and lp on PATH: one queue, "Office Laser"; lp notes
// its arguments and keeps the file it was given.
class PrintQueueTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/lxchart-queue-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    WriteScript(dir + "/lpstat", "[ \"$1\" = -p ] && [ \"$2\" = 'Office Laser' ] && [ $# -eq 2 ]\n");
    WriteScript(dir + "/lp", "for a in \"$@\"; do echo \"$a\"; done > '" + dir + "/lp.args'\ncp \"$4\" '" + dir +
                                 "/spooled.pdf'\n");
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
    setenv("PATH", (dir + ":" + oldPath).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    std::system(("rm -rf '" + dir + "'").c_str());
  }
  static void PrintTwoPages(CDC& dc) {
    ASSERT_GT(dc.StartDoc("Report"), 0);
    for (int page = 0; page < 2; ++page) {
      ASSERT_GT(dc.StartPage(), 0);
      dc.FillSolidRect(10, 10, 50, 50, RGB(255, 0, 0));
      ASSERT_GT(dc.EndPage(), 0);
    }
    EXPECT_GT(dc.EndDoc(), 0);
  }
  std::string dir, oldPath;
};

TEST_F(PrintQueueTest, AQueueOfTheSystemGetsThePdfThroughItsPrintCommand) {
  CDC dc;
  ASSERT_TRUE(dc.CreateDC("WINSPOOL", "Office Laser", "ignored.pdf", nullptr));
  EXPECT_TRUE(dc.IsPrinting());
  PrintTwoPages(dc);
  const std::string args = ReadAll(dir + "/lp.args");
  EXPECT_EQ(args.substr(0, args.find("/")), "-d\nOffice Laser\n--\n");
  EXPECT_EQ(ReadAll(dir + "/spooled.pdf").substr(0, 5), "%PDF-");
  // The spooled copy is gone; the port named no file.
  std::string spooled = args.substr(args.rfind("--\n") + 3);
  spooled.pop_back();
  EXPECT_NE(access(spooled.c_str(), F_OK), 0);
  EXPECT_NE(access("ignored.pdf", F_OK), 0);
}

TEST_F(PrintQueueTest, ANameWithoutAQueueWritesThePortsPdfOrOpensNothing) {
  const std::string port = dir + "/port.pdf";
  {
    CDC dc;
    ASSERT_TRUE(dc.CreateDC("WINSPOOL", "Nowhere", port.c_str(), nullptr));
    PrintTwoPages(dc);
  }
  const std::string pdf = ReadAll(port);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
  EXPECT_EQ(access((dir + "/lp.args").c_str(), F_OK), -1);
  // Names the print commands would read as options are no queue's.
  for (const char* name : {"Nowhere", "-p", ""}) {
    CDC none;
    EXPECT_FALSE(none.CreateDC("WINSPOOL", name, nullptr, nullptr)) << name;
  }
}

TEST_F(PrintQueueTest, TheAbortProcedureIsAskedAfterEachPageAndEndsTheJob) {
  CPageCollector pages;
  LX_PRINTER spec;
  spec.pageWidth = spec.physicalWidth = 100;
  spec.pageHeight = spec.physicalHeight = 100;
  LxAddPrinter("Collector", spec, &pages);
  CDC dc;
  ASSERT_TRUE(dc.CreateDC("WINSPOOL", "Collector", nullptr, nullptr));
  static int asked;
  asked = 0;
  ASSERT_GT(dc.SetAbortProc([](HDC, int) -> BOOL { return ++asked < 2; }), 0);
  ASSERT_GT(dc.StartDoc("Report"), 0);
  ASSERT_GT(dc.StartPage(), 0);
  EXPECT_EQ(dc.EndPage(), 1);
  ASSERT_GT(dc.StartPage(), 0);
  EXPECT_EQ(dc.EndPage(), SP_APPABORT);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(pages.m_aborted);
  EXPECT_EQ(pages.m_documentsEnded, 0);
  EXPECT_EQ(dc.StartPage(), SP_ERROR);  // the job is over
  dc.DeleteDC();
  LxRemovePrinter("Collector");
  CDC screen;
  screen.CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  EXPECT_EQ(screen.SetAbortProc(nullptr), SP_ERROR);
}

}  // namespace
