#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "platform/core/file.h"
#include "user_testing.h"

namespace {

std::vector<std::string> g_log;

class NoteDoc : public CDocument {
  DECLARE_DYNCREATE(NoteDoc)
public:
  NoteDoc() { g_log.push_back("doc+"); }
  ~NoteDoc() override { g_log.push_back("doc-"); }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << m_nValue << m_strNote;
    else
      ar >> m_nValue >> m_strNote;
  }
  void DeleteContents() override {
    m_nValue = 0;
    m_strNote.Empty();
  }
  LONG m_nValue = 0;
  CString m_strNote;
};
IMPLEMENT_DYNCREATE(NoteDoc, CDocument)

class NoteView : public CView {
  DECLARE_DYNCREATE(NoteView)
public:
  int updates = 0;
  int draws = 0;
  void OnDraw(CDC* dc) override {
    ++draws;
    CRect r;
    GetClientRect(&r);
    dc->FillSolidRect(&r, RGB(200, 0, 0));
  }
  void OnUpdate(CView* sender, LPARAM hint, CObject* object) override {
    ++updates;
    CView::OnUpdate(sender, hint, object);
  }
};
IMPLEMENT_DYNCREATE(NoteView, CView)

class DocViewTest : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    g_log.clear();
    previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      boxes.push_back((const char*)r.text);
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(previous);
    UserTest::TearDown();
  }
  static CMultiDocTemplate* NewTemplate(const char* strings, CRuntimeClass* frame = RUNTIME_CLASS(CFrameWnd)) {
    auto* t = new CMultiDocTemplate(0, RUNTIME_CLASS(NoteDoc), frame, RUNTIME_CLASS(NoteView));
    t->m_strDocStrings = strings;
    return t;
  }
  static NoteView* FirstView(CDocument* doc) {
    POSITION pos = doc->GetFirstViewPosition();
    return pos ? static_cast<NoteView*>(doc->GetNextView(pos)) : nullptr;
  }
  std::string TempPath(const char* name) { return ::testing::TempDir() + name; }

  std::vector<std::string> boxes;
  MessageBoxHandler previous;
};

TEST_F(DocViewTest, DocStringsAreTheNewlineSeparatedFields) {
  std::unique_ptr<CMultiDocTemplate> t(NewTemplate("\nChart\nChart Document\nCharts (*.qvg)\n.qvg"));
  struct Case { CDocTemplate::DocStringIndex index; const char* text; BOOL found; };
  const Case cases[] = {{CDocTemplate::windowTitle, "", FALSE},
                        {CDocTemplate::docName, "Chart", TRUE},
                        {CDocTemplate::fileNewName, "Chart Document", TRUE},
                        {CDocTemplate::filterExt, ".qvg", TRUE},
                        {CDocTemplate::regFileTypeName, "", FALSE}};
  for (const Case& c : cases) {
    CString s;
    EXPECT_EQ(t->GetDocString(s, c.index), c.found) << c.index;
    EXPECT_STREQ(s, c.text) << c.index;
  }
}

TEST_F(DocViewTest, NewDocumentGetsAFrameAViewAndANumberedTitle) {
  std::unique_ptr<CMultiDocTemplate> t(NewTemplate("\nChart\nChart Document"));
  CDocument* a = t->OpenDocumentFile(nullptr, TRUE);
  ASSERT_NE(a, nullptr);
  CDocument* b = t->OpenDocumentFile(nullptr, FALSE);
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(a->GetTitle(), "Chart1");
  EXPECT_STREQ(b->GetTitle(), "Chart2");
  EXPECT_EQ(a->GetDocTemplate(), t.get());
  NoteView* view = FirstView(a);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetDocument(), a);
  EXPECT_EQ(view->updates, 1);  // the initial update
  CFrameWnd* frame = view->GetParentFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_FALSE(FirstView(b)->GetParentFrame()->IsWindowVisible());
  EXPECT_EQ(frame->GetActiveView(), view);
  EXPECT_EQ(frame->GetActiveDocument(), a);

  // The view fills the frame's client area, also after a resize.
  frame->MoveWindow(0, 0, 300, 200);
  CRect client, viewRect;
  frame->GetClientRect(&client);
  view->GetClientRect(&viewRect);
  EXPECT_EQ(viewRect.Size(), client.Size());

  // The view paints through OnDraw on its window surface.
  view->UpdateWindow();
  EXPECT_GE(view->draws, 1);
  CDC* dc = view->GetDC();
  EXPECT_EQ(dc->GetPixel(5, 5), RGB(200, 0, 0));
  view->ReleaseDC(dc);

  // Closing the frame closes and deletes its document.
  g_log.clear();
  frame->SendMessage(WM_CLOSE);
  EXPECT_EQ(g_log, std::vector<std::string>{"doc-"});
  POSITION pos = t->GetFirstDocPosition();
  EXPECT_EQ(t->GetNextDoc(pos), b);
  EXPECT_EQ(pos, nullptr);
  t->CloseAllDocuments(FALSE);
  EXPECT_EQ(t->GetFirstDocPosition(), nullptr);
}

TEST_F(DocViewTest, UpdateAllViewsSkipsTheSender) {
  std::unique_ptr<CMultiDocTemplate> t(NewTemplate("\nChart\nChart"));
  CDocument* doc = t->OpenDocumentFile(nullptr, TRUE);
  NoteView* first = FirstView(doc);
  // A second view on the same document, in its own frame.
  CFrameWnd* other = t->CreateNewFrame(doc, nullptr);
  ASSERT_NE(other, nullptr);
  NoteView* second = static_cast<NoteView*>(other->GetActiveView());
  ASSERT_NE(second, nullptr);
  int before1 = first->updates, before2 = second->updates;
  doc->UpdateAllViews(first);
  EXPECT_EQ(first->updates, before1);
  EXPECT_EQ(second->updates, before2 + 1);
  // Closing one of two frames keeps the document.
  g_log.clear();
  other->SendMessage(WM_CLOSE);
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(FirstView(doc), first);
  t->CloseAllDocuments(FALSE);
  EXPECT_EQ(g_log, std::vector<std::string>{"doc-"});
}

TEST_F(DocViewTest, DocumentsSaveAndOpenThroughTheirArchive) {
  std::unique_ptr<CMultiDocTemplate> t(NewTemplate("\nNote\nNote", nullptr));
  auto* doc = static_cast<NoteDoc*>(t->OpenDocumentFile(nullptr));
  ASSERT_NE(doc, nullptr);
  doc->m_nValue = 77;
  doc->m_strNote = "hello";
  doc->SetModifiedFlag();
  const std::string path = TempPath("note.doc");
  ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
  EXPECT_FALSE(doc->IsModified());

  auto* opened = static_cast<NoteDoc*>(t->OpenDocumentFile(path.c_str()));
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->m_nValue, 77);
  EXPECT_STREQ(opened->m_strNote, "hello");
  EXPECT_STREQ(opened->GetPathName(), path.c_str());
  EXPECT_STREQ(opened->GetTitle(), "note.doc");
  EXPECT_TRUE(boxes.empty());
  t->CloseAllDocuments(FALSE);
  EXPECT_EQ(t->GetFirstDocPosition(), nullptr);
  remove(path.c_str());
}

// A write the system refuses part-way: the save fails and the file saved
// before stays as it was.
TEST_F(DocViewTest, AFailedSaveLeavesTheSavedFile) {
  std::unique_ptr<CMultiDocTemplate> t(NewTemplate("\nNote\nNote", nullptr));
  auto* doc = static_cast<NoteDoc*>(t->OpenDocumentFile(nullptr));
  ASSERT_NE(doc, nullptr);
  doc->m_strNote = "first";
  const std::string path = TempPath("kept.doc");
  ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
  const auto savedSize = std::filesystem::file_size(path);

  doc->m_strNote = CString(std::string(20000, 'x'));
  BOOL result;
  {
    FileSizeLimit limit(4096);
    result = doc->OnSaveDocument(path.c_str());
  }
  EXPECT_FALSE(result);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(std::filesystem::file_size(path), savedSize);
  auto* opened = static_cast<NoteDoc*>(t->OpenDocumentFile(path.c_str()));
  ASSERT_NE(opened, nullptr);
  EXPECT_STREQ(opened->m_strNote, "first");
  t->CloseAllDocuments(FALSE);
  remove(path.c_str());
}

TEST_F(DocViewTest, DamagedOrUnsuitableFilesAreRefusedCleanly) {
  std::unique_ptr<CMultiDocTemplate> t(NewTemplate("\nNote\nNote"));
  const std::string damaged = TempPath("damaged.doc");
  {
    CFile f(damaged.c_str(), CFile::modeCreate | CFile::modeWrite);
    const BYTE bytes[] = {1, 0, 0, 0, 0xFF, 0xFF, 0xFF};  // a string length that runs past the end
    f.Write(bytes, sizeof bytes);
  }
  const std::string big = TempPath("big.doc");
  {
    int fd = open(big.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, (off_t)LX_MAX_DOCUMENT_FILE + 1), 0);  // sparse: no space is used
    close(fd);
  }
  const std::string fifo = TempPath("pipe.doc");
  remove(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string paths[] = {damaged, big, fifo, ::testing::TempDir(), TempPath("missing.doc")};
  for (const std::string& path : paths) {
    boxes.clear();
    g_log.clear();
    EXPECT_EQ(t->OpenDocumentFile(path.c_str()), nullptr) << path;
    EXPECT_EQ(boxes.size(), 1u) << path;
    // The document made for the file is gone again, with its frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"doc+", "doc-"})) << path;
  }
  EXPECT_EQ(t->GetFirstDocPosition(), nullptr);
  remove(damaged.c_str());
  remove(big.c_str());
  remove(fifo.c_str());
}

TEST_F(DocViewTest, FileNewChoosesTheTemplate) {
  {
    CDocManager manager;
    manager.OnFileNew();
    EXPECT_EQ(boxes.size(), 1u);  // no template to make a document from
    EXPECT_EQ(manager.GetOpenDocumentCount(), 0);
  }
  CDocManager manager;
  CMultiDocTemplate* first = NewTemplate("\nA\nFirst kind");
  CMultiDocTemplate* second = NewTemplate("\nB\nSecond kind");
  manager.AddDocTemplate(first);
  manager.AddDocTemplate(second);
  // The user picks the second row of the list and presses OK.
  SetMessageWaitHook([] {
    CWnd* dialog = CWnd::GetActiveWindow();
    if (!dialog) return;
    HWND list = ::GetDlgItem(dialog->m_hWnd, 101);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(::SendMessage(list, LB_GETCOUNT, 0, 0), 2);
    ::SendMessage(list, LB_SETCURSEL, 1, 0);
    dialog->SendMessage(WM_COMMAND, IDOK);
  });
  manager.OnFileNew();
  SetMessageWaitHook(nullptr);
  EXPECT_EQ(first->GetFirstDocPosition(), nullptr);
  POSITION pos = second->GetFirstDocPosition();
  ASSERT_NE(pos, nullptr);
  EXPECT_STREQ(second->GetNextDoc(pos)->GetTitle(), "B1");
  EXPECT_EQ(manager.GetOpenDocumentCount(), 1);
  // Cancel makes nothing.
  SetMessageWaitHook([] {
    if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
  });
  manager.OnFileNew();
  SetMessageWaitHook(nullptr);
  EXPECT_EQ(manager.GetOpenDocumentCount(), 1);
}

}  // namespace
