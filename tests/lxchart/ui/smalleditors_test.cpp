/*
 * Opens the small modal editors and the component chooser, works them with scripted clicks, and
 * checks what each shows, accepts and answers. A DialogScript is built before DoModal, since the
 * modal call blocks until a script step closes the dialog. The steps copy what they see into
 * locals of the test, which are checked once DoModal has returned. The dialogs' public fields
 * carry values both ways: preset before the call, read back after it.
 */
#include <string>

#include "lxchart/ui/qvgcomponentchoice.h"
#include "lxchart/ui/qvgraphannotationedit.h"
#include "lxchart/ui/qvgraphitemedit.h"
#include "lxchart/ui/qvgraphvalueedit.h"
#include "lxchart/ui/editor_support.h"

namespace {

using SmallEditors = EditorTest;

// Call it from a script step, while the dialog and its controls still exist; the returned copy
// outlives them.
CString ItemText(CWnd* dialog, int id) {
  CString text;
  dialog->GetDlgItemText(id, text);
  return text;
}

// The text is emptied in every case, so the code alone decides whether OK closes the editor.
TEST_F(SmallEditors, AnnotationCodesOutsideOneToNinetyNineKeepTheEditorOpen) {
  struct Case {
    const char* code;
    bool accepted;
  } cases[] = {{"0", false}, {"100", false}, {"-5", false}, {"x", false}, {"1", true}, {"99", true}};
  for (const Case& c : cases) {
    MessageBoxLog boxes;
    QVGraphAnnotationEdit edit;
    edit.Code = 7;
    edit.Text = "before";
    CString shownText, shownCode;
    // Only the second step can set this, so it stays false when the first OK closes the editor.
    bool stillOpen = false;
    DialogScript script({[&](CWnd* d) {
                           shownText = ItemText(d, IDC_ANNOTATION_TEXT);
                           shownCode = ItemText(d, IDC_ANNOTATION_CODE);
                           d->SetDlgItemText(IDC_ANNOTATION_TEXT, "");
                           d->SetDlgItemText(IDC_ANNOTATION_CODE, c.code);
                           Click(d, IDOK);
                         },
                         [&](CWnd* d) {
                           // Reached when OK was refused. Comparing with the editor proves that
                           // the same dialog is still waiting; Cancel then ends it, which is why
                           // refused codes give IDCANCEL.
                           stillOpen = d == &edit;
                           Click(d, IDCANCEL);
                         }});
    const INT_PTR result = edit.DoModal();
    EXPECT_STREQ(shownText, "before");
    EXPECT_STREQ(shownCode, "7");
    if (c.accepted) {
      EXPECT_EQ(result, IDOK) << c.code;
      EXPECT_EQ(edit.Code, atoi(c.code));
      EXPECT_STREQ(edit.Text, "");  // an empty text is a valid annotation
      EXPECT_TRUE(boxes.texts.empty());
    } else {
      EXPECT_EQ(result, IDCANCEL) << c.code;
      EXPECT_TRUE(stillOpen) << c.code;
      EXPECT_EQ(boxes.texts.size(), 1u) << c.code;
    }
    EXPECT_EQ(script.Cancels(), 0);
  }
}

TEST_F(SmallEditors, ComponentChooserOpensOnSelectionAndAnswersTheRowChosen) {
  QVGComponentChoice choice;
  choice.Selection = 2;
  CString opened;
  int rows = 0;
  DialogScript script({[&](CWnd* d) {
    CComboBox* list = &choice.List;
    ASSERT_EQ(d, &choice);
    rows = list->GetCount();
    // Read before the selection changes below, or it would return row 4 instead of the preset row
    // 2.
    list->GetLBText(list->GetCurSel(), opened);
    list->SetCurSel(4);
    Click(d, IDOK);
  }});
  EXPECT_EQ(choice.DoModal(), IDOK);
  EXPECT_EQ(rows, 5);
  EXPECT_STREQ(opened, "Legend");
  EXPECT_EQ(choice.Selection, 4);

  // Nothing selected answers -1; Cancel keeps the preset.
  QVGComponentChoice none;
  none.Selection = 1;
  DialogScript noneScript({[&](CWnd* d) {
    // Clears the preset row 1, so the -1 expected below must come from the empty selection.
    none.List.SetCurSel(-1);
    Click(d, IDOK);
  }});
  EXPECT_EQ(none.DoModal(), IDOK);
  EXPECT_EQ(none.Selection, -1);

  QVGComponentChoice cancelled;
  cancelled.Selection = 3;
  DialogScript cancelScript({[&](CWnd* d) {
    cancelled.List.SetCurSel(0);
    Click(d, IDCANCEL);
  }});
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(cancelled.Selection, 3);
}

TEST_F(SmallEditors, ChartItemEditorShowsBothSwitchesAndCancelKeepsThem) {
  QVGraphItemEdit edit;
  edit.BackgroundDraw = TRUE;
  edit.Feedback = FALSE;
  // 9 is neither BST_UNCHECKED nor BST_CHECKED, so a step that never ran cannot pass for a shown
  // state.
  UINT shownBackground = 9, shownFeedback = 9;
  DialogScript script({[&](CWnd* d) {
    shownBackground = d->IsDlgButtonChecked(IDC_GRAPH_BACKGROUND_DRAW);
    shownFeedback = d->IsDlgButtonChecked(IDC_GRAPH_FEEDBACK);
    d->CheckDlgButton(IDC_GRAPH_BACKGROUND_DRAW, BST_UNCHECKED);
    d->CheckDlgButton(IDC_GRAPH_FEEDBACK, BST_CHECKED);
    Click(d, IDCANCEL);
  }});
  EXPECT_EQ(edit.DoModal(), IDCANCEL);
  EXPECT_EQ(shownBackground, (UINT)BST_CHECKED);
  EXPECT_EQ(shownFeedback, (UINT)BST_UNCHECKED);
  EXPECT_TRUE(edit.BackgroundDraw);
  EXPECT_FALSE(edit.Feedback);

  // The same editor object is opened again. Cancel left it at TRUE and FALSE, so the same two
  // changes followed by OK must now swap both.
  DialogScript okScript({[&](CWnd* d) {
    d->CheckDlgButton(IDC_GRAPH_BACKGROUND_DRAW, BST_UNCHECKED);
    d->CheckDlgButton(IDC_GRAPH_FEEDBACK, BST_CHECKED);
    Click(d, IDOK);
  }});
  EXPECT_EQ(edit.DoModal(), IDOK);
  EXPECT_FALSE(edit.BackgroundDraw);
  EXPECT_TRUE(edit.Feedback);
}

TEST_F(SmallEditors, ValueEditorTakesDecimalNumbersOnly) {
  struct Case {
    const char* text;
    bool accepted;
    // Blanks around a number and an exponent are accepted: " -1e3 " gives -1000. "nan" is refused
    // although C's own number parsing knows it.
    double value;
  } cases[] = {{"7.5", true, 7.5}, {" -1e3 ", true, -1000.0}, {"abc", false, 0}, {"nan", false, 0}, {"", false, 0}};
  for (const Case& c : cases) {
    MessageBoxLog boxes;
    QVGraphValueEdit edit;
    edit.Value = 2.25;
    CString shown;
    DialogScript script({[&](CWnd* d) {
                           shown = ItemText(d, IDC_GRAPH_VALUE);
                           d->SetDlgItemText(IDC_GRAPH_VALUE, c.text);
                           Click(d, IDOK);
                         },
                         [&](CWnd* d) { Click(d, IDCANCEL); }});
    const INT_PTR result = edit.DoModal();
    EXPECT_STREQ(shown, "2.25");
    EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << c.text;
    // A refused text leaves the preset 2.25. The accepted values and the preset are exact in
    // binary, so plain equality is enough.
    EXPECT_EQ(edit.Value, c.accepted ? c.value : 2.25) << c.text;
    EXPECT_EQ(boxes.texts.size(), c.accepted ? 0u : 1u) << c.text;
  }
}

}  // namespace
