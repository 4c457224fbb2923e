/*
 * Drives CGenDialog against a live host dialog to check that a template's controls become direct
 * children of that host. The fixture makes the frame, then the host on it; each test builds a
 * group and calls CreateControls or Show, then mostly looks up the results by control id on the
 * host. The group's origin is either a placeholder's corner or a given pixel position.
 */
#include "lxchart/ui/cgendialog.h"
#include "editor_support.h"

namespace {

// A page-like host with the placeholder control where the group goes.
const char kHost[] = R"(DIALOG 0, 0, 240, 200
STYLE WS_CHILD | WS_VISIBLE
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "", 21808, 12, 40, 200, 20
    EDITTEXT 21700, 12, 10, 60, 12
END
)";

class GenDialogTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    frame.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0);
    ASSERT_TRUE(host.CreateIndirect(kHost, &frame));
  }
  void TearDown() override {
    // The host is a child of the frame, so it goes first, while its window still exists.
    host.DestroyWindow();
    frame.DestroyWindow();
    EditorTest::TearDown();
  }
  CRect ClientRectOf(int id) {
    CRect r;
    ::GetWindowRect(::GetDlgItem(host.m_hWnd, id), &r);
    host.ScreenToClient(&r);
    return r;
  }
  CWnd frame;
  CDialog host;
};

TEST_F(GenDialogTest, TheGroupStandsAtThePlaceholderAsTheHostsOwnControls) {
  // The title group: a label at (0, 2) and edit 21738 at (48, 0) in dialog units.
  CGenDialog group(21710, 21808, &host);
  ASSERT_TRUE(group.CreateControls());
  EXPECT_TRUE(group.Created);
  EXPECT_EQ(group.ItemCount, 2);
  EXPECT_FALSE(group.Extended);
  int size = 0;
  EXPECT_STREQ(group.GetTemplateFont(&size), "MS Sans Serif");
  EXPECT_EQ(size, 8);
  CRect place = ClientRectOf(21808);
  EXPECT_EQ(group.OriginX, place.left);
  EXPECT_EQ(group.OriginY, place.top);
  HWND edit = ::GetDlgItem(host.m_hWnd, 21738);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(::GetParent(edit), host.m_hWnd);
  // Position and size are in dialog units. They are mapped to pixels before the offset is added,
  // because the placeholder's corner is already in pixels.
  CRect units(48, 0, 48 + 176, 12);
  host.MapDialogRect(&units);
  units.OffsetRect(place.left, place.top);
  EXPECT_EQ(ClientRectOf(21738), units);
  // An edit gets the client edge whether or not the template asks for it.
  EXPECT_TRUE(::GetWindowLong(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  // A control window starts without the dialog's font, so equal handles show that the group passed
  // it on.
  EXPECT_EQ((HFONT)::SendMessage(edit, WM_GETFONT, 0, 0), (HFONT)host.SendMessage(WM_GETFONT));
  // Made once: a second call makes no second edit.
  ASSERT_TRUE(group.CreateControls());
  int edits = 0;
  // GetDlgItem stops at the first match and would hide a duplicate, so every child is counted.
  for (HWND child = ::GetWindow(host.m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    edits += ::GetDlgCtrlID(child) == 21738;
  EXPECT_EQ(edits, 1);
}

TEST_F(GenDialogTest, HidingKeepsWhatWasTypedAndShowingPutsItBack) {
  // This constructor takes the origin in pixels, and Show makes the controls without an earlier
  // CreateControls call.
  CGenDialog group(21710, 40, 60, &host);
  ASSERT_TRUE(group.Show(TRUE));
  HWND edit = ::GetDlgItem(host.m_hWnd, 21738);
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(::IsWindowVisible(edit));
  EXPECT_EQ(group.OriginX, 40);
  EXPECT_EQ(group.OriginY, 60);
  CRect units(48, 0, 48 + 176, 12);
  host.MapDialogRect(&units);
  EXPECT_EQ(ClientRectOf(21738).TopLeft(), CPoint(40 + units.left, 60 + units.top));
  ::SetWindowText(edit, "abc");
  // Hiding stores "abc"; the next Show(TRUE) writes it back over text set in between.
  ASSERT_TRUE(group.Show(FALSE));
  EXPECT_FALSE(::IsWindowVisible(edit));
  ::SetWindowText(edit, "something else");
  ASSERT_TRUE(group.Show(TRUE));
  char text[16] = {};
  ::GetWindowText(edit, text, sizeof text);
  EXPECT_STREQ(text, "abc");
}

TEST_F(GenDialogTest, ARichEditIsMadeAndAnActiveXControlIsReported) {
  CGenDialog group(21710, 21808, &host);
  auto add = [&](const char* cls, UINT id) {
    auto* control = new CGenDialog::Control;
    control->ClassName = cls;
    control->Text = "text";
    control->Style = WS_VISIBLE;
    control->Rect = CRect(10, 10, 110, 60);
    control->Id = id;
    group.Controls.AddTail(control);
  };
  add("RICHEDIT", 31001);
  // A class id in braces can't be created here: it costs one message box, yet CreateControls still
  // succeeds.
  add("{8E27C92B-1264-101C-8A2F-040224009C02}", 31002);
  MessageBoxLog boxes;
  ASSERT_TRUE(group.CreateControls());
  HWND rich = ::GetDlgItem(host.m_hWnd, 31001);
  ASSERT_NE(rich, nullptr);
  // Only WS_VISIBLE was asked for, so the group itself added ES_MULTILINE.
  EXPECT_TRUE(::GetWindowLong(rich, GWL_STYLE) & ES_MULTILINE);
  char text[16] = {};
  ::GetWindowText(rich, text, sizeof text);
  EXPECT_STREQ(text, "text");
  EXPECT_EQ(::GetDlgItem(host.m_hWnd, 31002), nullptr);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_STREQ(boxes.texts[0], "Can't create control: {8E27C92B-1264-101C-8A2F-040224009C02}\n");
}

TEST_F(GenDialogTest, AMissingTemplateMakesNothing) {
  CGenDialog group(4242, 21808, &host);
  EXPECT_FALSE(group.Show(TRUE));
  EXPECT_FALSE(group.Created);
  EXPECT_TRUE(group.Controls.IsEmpty());
  // A failed call without a host must leave the group able to try again after SetParent.
  CGenDialog hostless(21710, 21808, nullptr);
  EXPECT_FALSE(hostless.CreateControls());
  hostless.SetParent(&host);
  EXPECT_TRUE(hostless.CreateControls());
}

}  // namespace
