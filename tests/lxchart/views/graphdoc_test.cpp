/*
 * Tests linked documents, which talk to each other through typed messages, and the chart document
 * that turns such messages into changes of its chart. ProcessComMessage is the way in: it picks a
 * handler by message type, and a notification carries a command code plus either a pointer to a
 * record or a packed pair of numbers. LogDoc records which handlers ran, with answers distinct
 * enough to trace a result to its source. Parent and child links are set from both sides and are
 * undone when a document is destroyed. The chart tests count view updates to tell which commands
 * refresh the views.
 */
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/lxchart_module.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphexception.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/zekdocmanager.h"
#include "platform/user_testing.h"

namespace {

// A linked document that logs what reaches its handlers.
class LogDoc : public ZEKComDoc {
  DECLARE_DYNCREATE(LogDoc)
public:
  // With echo set, the notification goes on to the children and 0x10 is added to their combined
  // answer, which shows that it passed through here. Otherwise the fixed answer is returned.
  int OnComNotify(int code, LPARAM data) override {
    log.push_back("notify " + std::to_string(code));
    if (code == GDC_VALUE_DRAGGED) {
      const auto* r = reinterpret_cast<const GraphDocCommandData*>(data);
      dragged.push_back(*r);
    }
    if (echo) return NotifyChildren(code, data) | 0x10;
    return answer;
  }
  int OnComUserMessage(UINT type, WPARAM second, LPARAM) override {
    log.push_back("user " + std::to_string(type) + " " + std::to_string(second));
    return 7;
  }
  int OnComStart() override {
    log.push_back("start");
    return 5;
  }
  // A null name is logged as a dash. The base must be called because it frees the handle; its
  // answer is added to 9, so a total of 9 means the base gave 0.
  int OnComData(const char* name, HGLOBAL handle) override {
    log.push_back(std::string("data ") + (name ? name : "-"));
    return ZEKComDoc::OnComData(name, handle) + 9;
  }
  std::vector<std::string> log;
  std::vector<GraphDocCommandData> dragged;
  int answer = 3;
  BOOL echo = FALSE;
};
IMPLEMENT_DYNCREATE(LogDoc, ZEKComDoc)

// A view without a window that counts the document's updates.
class CountingView : public CView {
public:
  // CView leaves OnDraw pure, so it needs a body even though nothing is drawn.
  void OnDraw(CDC*) override {}
  void OnUpdate(CView*, LPARAM, CObject*) override { ++updates; }
  int updates = 0;
};

class ComDocTest : public UserTest {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  void SetUp() override {
    UserTest::SetUp();
    previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      boxes.push_back((const char*)r.text);
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(previous);
    UserTest::TearDown();
  }
  std::vector<std::string> boxes;
  MessageBoxHandler previous;
};

TEST_F(ComDocTest, MessagesAreDispatchedByType) {
  LogDoc doc;
  // A null in the last field means that no handler may run: the query is answered TRUE by the
  // dispatcher itself, and the types 4 and 0x7FFF get 0. Types from 0x8000 up count as user
  // messages, so 0x9000 is logged as 36864.
  struct Case { UINT type; int answer; const char* logged; };
  const Case cases[] = {{ZEKCOM_QUERY, TRUE, nullptr},       {ZEKCOM_START, 5, "start"},
                        {ZEKCOM_DATA, 9, "data -"},          {ZEKCOM_NOTIFY, 3, "notify 4"},
                        {ZEKCOM_USER, 7, "user 32768 4"},    {0x9000, 7, "user 36864 4"},
                        {4, 0, nullptr},                     {0x7FFF, 0, nullptr}};
  for (const Case& c : cases) {
    doc.log.clear();
    // The second argument of a data message is a name pointer, which LogDoc reads, so it has to be
    // 0 there; the 4 given to the other types would be taken for an address.
    EXPECT_EQ(doc.ProcessComMessage(c.type, c.type == ZEKCOM_DATA ? 0 : 4, 0), c.answer) << c.type;
    EXPECT_EQ(doc.log.size(), c.logged ? 1u : 0u) << c.type;
    if (c.logged && !doc.log.empty()) {
      EXPECT_EQ(doc.log[0], c.logged);
    }
  }
  // The receiver of a data message owns the handle: the base frees it (ASan would see a leak).
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_DATA, 0, (LPARAM)GlobalAlloc(GMEM_FIXED, 16)), 9);
}

TEST_F(ComDocTest, ANotifyingChildIsNotReenteredByItsParent) {
  LogDoc parent, child, sibling;
  // The two calls each set one side of the link: SetParentDoc gives the child its way up,
  // AddChildDoc gives the parent its way down.
  child.SetParentDoc(&parent);
  sibling.SetParentDoc(&parent);
  parent.AddChildDoc(&child);
  parent.AddChildDoc(&sibling);
  // The expected answer combines 0x10 from the parent, TRUE from the busy child and 3 from the
  // sibling, 0x13 in all. The 3 already contains the bit of TRUE, so the logs are needed to show
  // which child really handled it.
  parent.echo = TRUE;
  EXPECT_EQ(parent.GetChildDocCount(), 2);
  // The parent passes the notification on to its children; the child that
  // is notifying answers TRUE without dispatching, the sibling handles it.
  EXPECT_EQ(child.NotifyParent(42, 0), 0x10 | TRUE | 3);
  EXPECT_EQ(child.log, std::vector<std::string>{});
  EXPECT_EQ(sibling.log, std::vector<std::string>{"notify 42"});
  // The busy mark must be cleared once NotifyParent returns, or the child would go on ignoring
  // notifications.
  EXPECT_FALSE(child.m_bComBusy);

  // While busy, user messages still get through.
  parent.echo = FALSE;
  // Calls back into the document that is notifying it, and keeps both answers for the test to
  // read.
  struct Reentering : LogDoc {
    int OnComNotify(int, LPARAM) override {
      busyAnswer = target->ProcessComMessage(ZEKCOM_NOTIFY, 1, 0);
      userAnswer = target->ProcessComMessage(ZEKCOM_USER + 1, 2, 0);
      return 11;
    }
    ZEKComDoc* target = nullptr;
    int busyAnswer = -1, userAnswer = -1;
  } top;
  LogDoc lower;
  lower.SetParentDoc(&top);
  top.target = &lower;
  // While lower waits for its parent, the notification sent back to it is answered TRUE and not
  // logged, but the user message reaches its handler and gives 7. The 11 is the parent's own
  // answer coming back.
  EXPECT_EQ(lower.NotifyParent(1, 0), 11);
  EXPECT_EQ(top.busyAnswer, TRUE);
  EXPECT_EQ(top.userAnswer, 7);
  EXPECT_EQ(lower.log, std::vector<std::string>{"user 32769 2"});
  EXPECT_EQ(LogDoc().NotifyParent(1, 0), 0);  // no parent
}

TEST_F(ComDocTest, DestroyingADocumentUnlinksItFromBothSides) {
  auto parent = std::make_unique<LogDoc>();
  auto* child = new LogDoc;
  auto* grandchild = new LogDoc;
  child->SetParentDoc(parent.get());
  parent->AddChildDoc(child);
  grandchild->SetParentDoc(child);
  child->AddChildDoc(grandchild);
  // Deleting the middle document must drop it from its parent's list and clear the grandchild's
  // parent pointer, or both would keep a dangling address.
  delete child;
  EXPECT_EQ(parent->GetChildDocCount(), 0);
  EXPECT_EQ(grandchild->GetParentDoc(), nullptr);
  parent->AddChildDoc(grandchild);
  grandchild->SetParentDoc(parent.get());
  // The parent doesn't delete its children: the grandchild lives on without a parent and is
  // deleted by the test.
  parent.reset();
  EXPECT_EQ(grandchild->GetParentDoc(), nullptr);
  delete grandchild;
}

TEST_F(ComDocTest, PseudoPathsOpenEmptyDocuments) {
  // Without frame and view classes the template makes documents that have no windows.
  CMultiDocTemplate t(0, RUNTIME_CLASS(LogDoc), nullptr, nullptr);
  t.m_strDocStrings = "\nLinked\nLinked";
  // The number after the prefix decides what the new document does: 1 runs its start handler,
  // while 2 or no number leaves it quiet. The text isn't kept as a path, and the title comes from
  // the template's name and a counter.
  auto* started = static_cast<LogDoc*>(t.OpenDocumentFile("ZEK++ 1"));
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(started->log, std::vector<std::string>{"start"});
  EXPECT_STREQ(started->GetPathName(), "");
  EXPECT_STREQ(started->GetTitle(), "Linked1");
  auto* quiet = static_cast<LogDoc*>(t.OpenDocumentFile("ZEK++ 2"));
  ASSERT_NE(quiet, nullptr);
  EXPECT_TRUE(quiet->log.empty());
  auto* bare = static_cast<LogDoc*>(t.OpenDocumentFile("ZEK++ "));
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->log.empty());
  EXPECT_TRUE(boxes.empty());
  // Without its blank the prefix is a file name like any other.
  EXPECT_EQ(t.OpenDocumentFile("ZEK++"), nullptr);
  // Failing to open the file raises one box; the pseudo paths above raised none.
  EXPECT_EQ(boxes.size(), 1u);
  t.CloseAllDocuments(FALSE);
}

TEST_F(ComDocTest, ChildDocumentsComeFromTheTemplateChosenByName) {
  LogDoc parent;
  {
    // A manager without templates answers null and says so in a box.
    ZEKDocManager manager;
    EXPECT_EQ(manager.OpenChildDocument("Any", ZEKCOM_START, 0, 0, &parent), nullptr);
    EXPECT_EQ(boxes.size(), 1u);
  }
  ZEKDocManager manager;
  auto* a = new CMultiDocTemplate(0, RUNTIME_CLASS(LogDoc), nullptr, nullptr);
  // The strings are separated by line feeds. The two templates differ in the second and share the
  // third, so asking for "Chart" matches both.
  a->m_strDocStrings = "\nA\nChart";
  auto* b = new CMultiDocTemplate(0, RUNTIME_CLASS(LogDoc), nullptr, nullptr);
  b->m_strDocStrings = "\nB\nChart";
  manager.AddDocTemplate(a);
  manager.AddDocTemplate(b);
  // The message type and its arguments are handed to the new document as its first message, so
  // code 12 turns up in its log.
  CDocument* doc = manager.OpenChildDocument("Chart", ZEKCOM_NOTIFY, 12, 0, &parent);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetDocTemplate(), b);  // the last match wins
  auto* child = static_cast<LogDoc*>(doc);
  EXPECT_EQ(child->log, std::vector<std::string>{"notify 12"});
  EXPECT_EQ(child->GetParentDoc(), &parent);
  POSITION pos = parent.GetFirstChildDocPosition();
  EXPECT_EQ(parent.GetNextChildDoc(pos), child);

  // The same choice by name, but opening a pseudo path instead of sending a message.
  manager.OpenChildDocumentFile("Chart", "ZEK++ 1", &parent);
  EXPECT_EQ(parent.GetChildDocCount(), 2);

  // No match: the ordinary new command asks; cancelled, nothing is made.
  int asked = 0;
  // The hook runs while the dialog waits for input, which is the one chance to cancel it from
  // inside the blocking call.
  SetMessageWaitHook([&asked] {
    if (CWnd* dialog = CWnd::GetActiveWindow()) {
      ++asked;
      dialog->SendMessage(WM_COMMAND, IDCANCEL);
    }
  });
  EXPECT_EQ(manager.OpenChildDocument("Other", ZEKCOM_START, 0, 0, &parent), nullptr);
  SetMessageWaitHook(nullptr);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(parent.GetChildDocCount(), 2);
  // Closing deletes the child documents, and their destructors take them off the parent's list.
  manager.CloseAllDocuments(FALSE);
  EXPECT_EQ(parent.GetChildDocCount(), 0);
}

class GraphDocTest : public ComDocTest {
protected:
  void SetUp() override {
    ComDocTest::SetUp();
    doc.AddView(&view);
    // The document is a member of the fixture. With automatic deletion left on, as in MFC,
    // removing its last view in TearDown would make it delete itself.
    doc.m_bAutoDelete = FALSE;
  }
  void TearDown() override {
    doc.RemoveView(&view);
    ComDocTest::TearDown();
  }
  // The record travels as an address, so it needs to live no longer than this call.
  int Notify(int code, const GraphDocCommandData& record) {
    return doc.ProcessComMessage(ZEKCOM_NOTIFY, code, (LPARAM)&record);
  }
  // Builds a text command in storage, which is what the caller must send; the returned record has
  // no text. The first 8 bytes are the group and the index, and the text starts at kTextOffset.
  // The extra record size at the end keeps a read of a whole record inside the buffer, however
  // short the text is.
  static GraphDocCommandData TextRecord(int group, int index, const char* text, std::vector<char>& storage) {
    storage.assign(GraphDocCommandData::kTextOffset + strlen(text) + 1 + sizeof(GraphDocCommandData), 0);
    GraphDocCommandData r{group, index, 0.0, 0};
    memcpy(storage.data(), &r, 8);
    strcpy(storage.data() + GraphDocCommandData::kTextOffset, text);
    return r;
  }
  CGraphDoc doc;
  CountingView view;
};

TEST_F(GraphDocTest, ValueCommandsWriteTheChartAndUpdateTheViews) {
  // A record names the group first and then the index, while the chart's calls take the index
  // first: group 1, index 2 is read back with GetValue(2, 1).
  GraphDocCommandData set{1, 2, 4.5, 0};
  EXPECT_EQ(Notify(GDC_SET_VALUE, set), TRUE);
  EXPECT_DOUBLE_EQ(doc.m_graph.GetValue(2, 1), 4.5);
  EXPECT_EQ(view.updates, 1);
  // The null flag only marks the item; a later value makes it non-null again.
  GraphDocCommandData null{1, 2, 99.0, 1};
  EXPECT_EQ(Notify(GDC_SET_VALUE, null), TRUE);
  QVGraphData* item = doc.m_graph.GetDataItem(2, 1);
  EXPECT_TRUE(item->IsNull());
  // The 99 sent along with the null flag was not stored: the item still holds 4.5.
  EXPECT_DOUBLE_EQ(item->GetValue(FALSE), 4.5);
  EXPECT_EQ(Notify(GDC_SET_VALUE, set), TRUE);
  EXPECT_FALSE(item->IsNull());

  std::vector<char> storage;
  TextRecord(0, 1, "North", storage);
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_SET_DATA_TEXT, (LPARAM)storage.data()), TRUE);
  EXPECT_STREQ(doc.m_graph.GetDataText(0, 1, 1), "North");
  TextRecord(1, 12345, "Second", storage);  // the index is not read
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_SET_GROUP_TEXT, (LPARAM)storage.data()), TRUE);
  EXPECT_STREQ(doc.m_graph.GetGroupText(1, 1), "Second");
  // Three value commands and two text commands make five updates.
  EXPECT_EQ(view.updates, 5);

  // Codes outside the table, and the dragged-value report, change nothing.
  for (int code : {3, 5, 12, (int)GDC_VALUE_DRAGGED}) EXPECT_EQ(Notify(code, set), 0) << code;
  EXPECT_EQ(view.updates, 5);
}

TEST_F(GraphDocTest, ItemsBeyondAnyChartAreRefused) {
  const int groups = doc.m_graph.GetGroupCount();
  // One group and one index far past any real chart. They must be refused before the chart grows
  // to hold them, so the group count stays as it was and no view is updated.
  const GraphDocCommandData bad[] = {{0x7FFFFFFF, 0, 1.0, 0}, {0, 0x10000, 1.0, 0}};
  for (const auto& r : bad) EXPECT_EQ(Notify(GDC_SET_VALUE, r), 0);
  EXPECT_EQ(doc.m_graph.GetGroupCount(), groups);
  // A null record is answered with 0 instead of being read.
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_SET_VALUE, 0), 0);
  EXPECT_EQ(view.updates, 0);
}

TEST_F(GraphDocTest, NegativeItemsRaiseTheChartsOutOfRangeCodes) {
  // With three groups of six indexes filled in, the errors below can come from the negative
  // numbers alone, not from an empty chart.
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 6; ++i) doc.m_graph.SetValue(i, g, 1.0);
  // Runs a command and gives the code of the exception it raised, or 0 if none. The exception is
  // thrown by pointer, so it has to be released with Delete after the code is read.
  auto code = [](auto send) {
    try {
      send();
    } catch (QVGraphException* e) {
      const int c = e->GetErrorCode();
      e->Delete();
      return c;
    }
    return 0;
  };
  std::vector<char> storage;
  struct Case {
    int command, group, index, error;
  };
  // 2 "Out of range accessing GROUP", 3 "Out of range accessing INDEX"
  // (indexes -1 and -2 name a list's tail and head).
  const Case cases[] = {
      {GDC_SET_VALUE, -1, 0, 2},     {GDC_SET_VALUE, 0, -3, 3},  {GDC_SET_DATA_TEXT, -1, 0, 2},
      {GDC_SET_DATA_TEXT, 0, -3, 3}, {GDC_SET_GROUP_TEXT, -1, 0, 2},
  };
  for (const Case& c : cases) {
    TextRecord(c.group, c.index, "x", storage);
    GraphDocCommandData* record = reinterpret_cast<GraphDocCommandData*>(storage.data());
    EXPECT_EQ(code([&] { doc.ProcessComMessage(ZEKCOM_NOTIFY, c.command, (LPARAM)record); }), c.error)
        << c.command << " " << c.group << " " << c.index;
  }
  // Highlight commands have no record: group and index are packed into the message argument, and a
  // negative group must survive the packing to raise code 2.
  EXPECT_EQ(code([&] { doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_HIGHLIGHT_ITEM, GraphDocPack(-1, 5)); }), 2);
  EXPECT_EQ(code([&] { doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_UNHIGHLIGHT_ITEM, GraphDocPack(-2, 0)); }), 2);
  EXPECT_EQ(doc.m_graph.GetGroupCount(), 3);
  // The exception leaves the handler before the views are updated.
  EXPECT_EQ(view.updates, 0);

  // Index -1 is the tail, which is index 5 in a group filled from 0 to 5.
  GraphDocCommandData tail{1, -1, 7.5, 0};
  EXPECT_EQ(Notify(GDC_SET_VALUE, tail), TRUE);
  EXPECT_DOUBLE_EQ(doc.m_graph.GetValue(5, 1), 7.5);
}

TEST_F(GraphDocTest, HighlightCommandsTestTheChartSize) {
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 6; ++i) doc.m_graph.SetValue(i, g, 1.0);
  // The last group and the last index of the chart, so the size test is tried right at its edge.
  // The pair is packed with the group first.
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_HIGHLIGHT_ITEM, GraphDocPack(2, 5)), TRUE);
  EXPECT_EQ(doc.m_graph.GetDataItem(5, 2)->GetStyle()->StyleC & QVG_HIGHLIGHT_MASK, 0x100u);
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_UNHIGHLIGHT_ITEM, GraphDocPack(2, 5)), TRUE);
  EXPECT_EQ(doc.m_graph.GetDataItem(5, 2)->GetStyle()->StyleC & QVG_HIGHLIGHT_MASK, 0u);
  // Outside the chart nothing changes but the views are updated.
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_HIGHLIGHT_ITEM, GraphDocPack(3, 5)), TRUE);
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_HIGHLIGHT_ITEM, GraphDocPack(0, 6)), TRUE);
  EXPECT_EQ(doc.m_graph.GetGroupCount(), 3);
  // Two commands inside the chart and two outside it give four updates.
  EXPECT_EQ(view.updates, 4);
}

TEST_F(GraphDocTest, DisplayScopeCommandsReachTheNthDisplay) {
  auto* first = new QVGraphDisplay;
  auto* second = new QVGraphDisplay;
  doc.m_graph.AddComponent(first);
  doc.m_graph.AddComponent(second);
  // Both fields are set away from the expected result, so the command's effect on the limit and on
  // the dirty mark can be seen.
  second->MaxIndex = 4;
  second->Dirty = FALSE;
  // The first number of the pair picks the display, counted from 0 in the order of adding; the
  // second is the limit. 0xFFFF is read as a signed 16-bit number, which gives -1.
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_SET_DISPLAY_MAX_INDEX, GraphDocPack(1, 0xFFFF)), TRUE);
  EXPECT_EQ(second->GetMaxIndex(), -1);
  EXPECT_TRUE(second->Dirty);
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_SET_DISPLAY_MIN_GROUP, GraphDocPack(0, 2)), TRUE);
  EXPECT_EQ(first->GetMinGroup(), 2);
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_SET_DISPLAY_MAX_GROUP, GraphDocPack(0, 3)), TRUE);
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_SET_DISPLAY_MIN_INDEX, GraphDocPack(1, 1)), TRUE);
  EXPECT_EQ(first->GetMaxGroup(), 3);
  EXPECT_EQ(second->GetMinIndex(), 1);
  // No third display: nothing happens.
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_NOTIFY, GDC_SET_DISPLAY_MIN_INDEX, GraphDocPack(2, 1)), TRUE);
  // These commands mark the display dirty but leave updating the views to others.
  EXPECT_EQ(view.updates, 0);
}

TEST_F(GraphDocTest, DataMessagesParseTheirTextAndFreeTheHandle) {
  // The text ends at the block's end, without a NUL.
  const char text[] = "1,2\n3,4";
  // The block takes the 7 characters without their closing NUL, so the parser has to stop at the
  // block's size.
  HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, sizeof text - 1);
  memcpy(GlobalLock(handle), text, sizeof text - 1);
  GlobalUnlock(handle);
  // The document now owns the handle and frees it, so the test must not.
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_DATA, 0, (LPARAM)handle), TRUE);
  EXPECT_EQ(doc.m_graph.GetGroupCount(), 2);
  EXPECT_DOUBLE_EQ(doc.m_graph.GetValue(1, 1), 4.0);
  // A data message without a handle is accepted too.
  EXPECT_EQ(doc.ProcessComMessage(ZEKCOM_DATA, 0, 0), TRUE);
}

TEST_F(GraphDocTest, TheChartDocumentArchivesItsChartTheHostDocumentNothing) {
  doc.m_graph.SetValue(0, 0, 3.0);
  CMemFile viaDoc, viaChart;
  {
    // The inner scope ends the archive, which writes its buffer out to the file before the length
    // and bytes are compared.
    CArchive ar(&viaDoc, CArchive::store);
    doc.Serialize(ar);
  }
  {
    CArchive ar(&viaChart, CArchive::store);
    doc.m_graph.Serialize(ar);
  }
  EXPECT_GT(viaDoc.GetLength(), 0u);
  // The document adds nothing of its own: its bytes equal those of the chart written directly.
  EXPECT_EQ(viaDoc.Data(), viaChart.Data());
  viaDoc.SeekToBegin();
  CGraphDoc loaded;
  {
    CArchive ar(&viaDoc, CArchive::load);
    loaded.Serialize(ar);
  }
  EXPECT_DOUBLE_EQ(loaded.m_graph.GetValue(0, 0), 3.0);

  CTBWGraphDoc host;
  host.m_graph.SetValue(0, 0, 3.0);
  CMemFile empty;
  {
    CArchive ar(&empty, CArchive::store);
    host.Serialize(ar);
  }
  EXPECT_EQ(empty.GetLength(), 0u);
  empty.SeekToBegin();
  CArchive ar(&empty, CArchive::load);
  // Reading past the end of an empty file would raise an archive exception, so loading must not
  // read at all, and the value set before stays.
  host.Serialize(ar);
  EXPECT_DOUBLE_EQ(host.m_graph.GetValue(0, 0), 3.0);
  EXPECT_TRUE(RUNTIME_CLASS(CTBWGraphDoc)->IsDerivedFrom(RUNTIME_CLASS(CGraphDoc)));
}

}  // namespace
