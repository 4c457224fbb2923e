/*
 * Edits three style words through combo boxes, and the ranges and switches through dialog data
 * exchange. A row's position in its list is the code, so a word is turned into a row by shifting
 * it down and back by shifting the row up. Initialisation fills the lists, each activation selects
 * rows from the words, and leaving the page writes the selections back. A word changed while the
 * page is active is therefore not shown, and may be overwritten on leaving.
 */
#include "lxchart/ui/qvgcdisplaystyle.h"

IMPLEMENT_DYNCREATE(QVGCDisplayStyle, CPropertyPage)

BEGIN_MESSAGE_MAP(QVGCDisplayStyle, CPropertyPage)
END_MESSAGE_MAP()

namespace {

// Row n of each list stands for code n.
const char* const kAxisTypes[] = {"None",
                                  "Automatic axis selection",
                                  "Classic X,Y axis",
                                  "Reserved (unused)",
                                  "Platform (south-east)",
                                  "Platform (south-west)",
                                  "Stage (south east)",
                                  "Stage (south west)",
                                  "Reserved (unused)",
                                  "Pie chart",
                                  "Horizontal (yx)",
                                  "Classic 3D",
                                  "Classic (Y scale on the right)",
                                  "Classic 3D (y scale on the right)",
                                  "Web axis",
                                  "Scatter graph",
                                  "Classic 3D (Y,X)",
                                  "Polar chart axis",
                                  "Classic date scale",
                                  "Classic date scale (right handed)",
                                  "Classic 3D Date scale",
                                  "Classic 3D Date on right",
                                  "Date scale on 3D YX axis",
                                  "Date scale on YX axis",
                                  "Gantt chart with numeric scale",
                                  "Gantt chart with date scale"};

// The position is what gets stored: "Percentage" is row 3 and becomes 0x30 in the label word. Add
// new styles at the end, since inserting or removing a row would change the meaning of those after
// it.
const char* const kLabelStyles[] = {"None",
                                    "Automatic",
                                    "Value",
                                    "Percentage",
                                    "Combined value and percentage",
                                    "Annotation text",
                                    "Annotation and value",
                                    "Annotation, Value and Percenat",
                                    "Annotation and Percent",
                                    "Annotation, value and percentage",
                                    "Annotation and percentage",
                                    "Hide Labels (Label Block Style)",
                                    "Move Labels (Label Block Style)"};

// The reserved rows hold their places so that later rows stay on their codes: "Freestyle" is row
// 25, stored as 0x00190000, and "Vector (end)" is row 43, stored as 0x002B0000.
const char* const kGraphTypes[] = {"None",
                                   "Line plot",
                                   "Horizontal bar chart",
                                   "Vertical bar chart",
                                   "Pie chart",
                                   "Reserved (unused)",
                                   "Area under curve",
                                   "High - Low - Quotes",
                                   "Reserved (unused)",
                                   "3D bar chart \"Manhattan\"",
                                   "3D area chart \"Rooftop\"",
                                   "2D vertical stacked bar chart",
                                   "2D horizontal stacked bar chart",
                                   "3D pie chart",
                                   "Strata graph",
                                   "3D Vertical bars",
                                   "3D Horizontal bars",
                                   "3D Ribbon chart",
                                   "Web chart",
                                   "Scatter graph (alternate)",
                                   "Scatter graph (indeces)",
                                   "Scatter graph (groups)",
                                   "Reserved (unused)",
                                   "Area Web chart",
                                   "Area Stock (hi-lo-now)",
                                   "Freestyle",
                                   "Polar chart",
                                   "Polar chart (area fill)",
                                   "Candle chart",
                                   "Hi-Lo-Open-Close",
                                   "Gantt",
                                   "LineOnly",
                                   "Scatter-Alternate-EX",
                                   "Scatter-Index-EX",
                                   "Scatter-Group-EX",
                                   "Step",
                                   "Step-LineOnly",
                                   "Strata VBar",
                                   "Strata HBar",
                                   "Strata VBar (group)",
                                   "Strata HBar (group)",
                                   "Bubble (radius)",
                                   "Bubble (area)",
                                   "Vector (end)",
                                   "Vector (center)",
                                   "Vector (two points)",
                                   "Shaded Candle"};

template <size_t N>
void Fill(CComboBox& combo, const char* const (&rows)[N]) {
  // Clearing first keeps a second fill from doubling the rows. The combos must not sort, because
  // AddString has to append for row n to remain code n.
  combo.ResetContent();
  for (const char* row : rows) combo.AddString(row);
}

// A code without a row selects nothing; nothing selected keeps the word, so
// a code the lists do not name survives the page.
void StoreSelection(CComboBox& combo, DWORD& word, int shift) {
  const int row = combo.GetCurSel();
  // The whole word is replaced, not just the bits of the code: row 4 with shift 16 leaves exactly
  // 0x00040000.
  if (row >= 0) word = (DWORD)row << shift;
}

}  // namespace

QVGCDisplayStyle::QVGCDisplayStyle() : CPropertyPage(IDD_DISPLAY_PAGE) {}

void QVGCDisplayStyle::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  // The combos are only attached to their controls here. Their selections move in OnSetActive and
  // OnKillActive, unlike the fields below, which are exchanged directly.
  DDX_Control(dx, 21516, AxisCombo);
  DDX_Control(dx, 21517, LabelCombo);
  DDX_Control(dx, 21515, GraphCombo);
  DDX_Text(dx, 21501, FirstGroup);
  DDX_Text(dx, 21502, LastGroup);
  DDX_Text(dx, 21503, FirstIndex);
  DDX_Text(dx, 21504, LastIndex);
  DDX_Check(dx, 21518, LogScale);
  DDX_Check(dx, 21535, AlwaysShowZero);
  DDX_Check(dx, 21536, ShowXLabels);
  DDX_Check(dx, 21537, ShowYLabels);
  DDX_Check(dx, 21568, ShowZLabels);
  DDX_Check(dx, 21566, ShowXGridLines);
  DDX_Check(dx, 21567, ShowYGridLines);
  DDX_Check(dx, 21569, ShowZGridLines);
  DDX_Check(dx, 21570, ShowTickMarks);
  DDX_Check(dx, 21565, ShowGridOnTop);
}

BOOL QVGCDisplayStyle::OnInitDialog() {
  // The base call runs the data exchange that attaches the combos, so it must come before the
  // lists are filled.
  CPropertyPage::OnInitDialog();
  Fill(AxisCombo, kAxisTypes);
  Fill(LabelCombo, kLabelStyles);
  Fill(GraphCombo, kGraphTypes);
  return TRUE;
}

BOOL QVGCDisplayStyle::OnSetActive() {
  if (!CPropertyPage::OnSetActive()) return FALSE;
  // 0x000B0000 selects row 11, the 2D vertical stacked bar chart. A code beyond the last row
  // clears the selection, which later tells StoreSelection to leave the word alone.
  GraphCombo.SetCurSel((int)((GraphType >> 16) & 0xFFFF));
  // The axis code sits in the top byte: 0x09000000 selects row 9, the pie chart.
  AxisCombo.SetCurSel((int)((AxisType >> 24) & 0xFF));
  // The label code starts at bit 4, so 0x40 selects row 4. No mask is applied: higher bits make
  // the row number too large, and nothing is selected.
  LabelCombo.SetCurSel((int)(LabelStyle >> 4));
  return TRUE;
}

BOOL QVGCDisplayStyle::OnKillActive() {
  // The base call reads and validates the edit fields. If it refuses, the page stays active and
  // the three words keep their earlier values.
  if (!CPropertyPage::OnKillActive()) return FALSE;
  // The shifts must mirror those in OnSetActive, or a word would come back as another code on the
  // next visit.
  StoreSelection(GraphCombo, GraphType, 16);
  StoreSelection(AxisCombo, AxisType, 24);
  StoreSelection(LabelCombo, LabelStyle, 4);
  return TRUE;
}
