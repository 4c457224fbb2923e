// Legends: entries from the linked display's data, the grid of cells, keys,
// font fitting, template lines and archives.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "lxchart/components/legendgrid.h"
#include "lxchart/components/qvgraphlegend.h"
#include "../textfixture.h"

namespace {

struct LoggedKey {
  char kind;  // 'L' line, 'W' marker, 'B' box
  int a, b, c, d;
  int group, index;  // of a box
};

// Keys are logged instead of drawn.
class LoggingLegend : public QVGraphLegend {
public:
  void DrawLine(int x1, int y1, int x2, int y2, QVGraphStyle*, int, int type, QVGraphData*) override {
    keys.push_back({'L', x1, y1, x2, y2, 0, type});
  }
  void DrawWiget(int x, int y, QVGraphStyle*, QVGraphData*) override { keys.push_back({'W', x, y, x, y, 0, 0}); }
  void DrawDataObject(int l, int t, int r, int b, int group, int index, QVGraphStyle*, int, QVGraphData*) override {
    keys.push_back({'B', l, t, r, b, group, index});
  }
  std::vector<LoggedKey> keys;
};

class LegendTest : public TextFixture {
protected:
  // groups x indexes items; group g is named "G<g>".
  void SetData(int groups, int indexes) {
    for (int g = 0; g < groups; ++g) {
      for (int i = 0; i < indexes; ++i) chart.SetValue(i, g, 1.0 + g + i);
      CString name;
      name.Format("G%d", g);
      chart.SetGroupText(g, name, TRUE);
    }
  }
  LoggingLegend* AddLegend(int l, int t, int r, int b) {
    auto* legend = new LoggingLegend;
    chart.AddComponent(legend);
    legend->SetRect(l, t, r, b);
    legend->SetComponentStyle(0);  // no border, shadow or fill
    return legend;
  }
  QVGraphComponent* AddDisplay(int graphType) {
    QVGraphComponent* display = chart.CreateComponent(QVG_DISPLAY, 0, CRect(0, 0, 200, 200), 0, 0, 0,
                                                      graphType << 16, AXIS_CLASSIC << 24);
    return display;
  }
  void Draw() {
    // Straight onto the recording context, without the off-screen picture.
    chart.SetBackgroundDraw(FALSE);
    chart.SetSurfaceRect(0, 0, 400, 300, TRUE);
    dc.ClearCalls();
    chart.DrawGraph(&dc, nullptr);
  }
  std::vector<CString> Texts() {
    std::vector<CString> out;
    for (const LxRecordedCall* call : dc.Calls("ExtTextOut")) out.push_back(call->text);
    return out;
  }
  static CRect Cached(const QVGraphRect& r) {
    CRect out;
    r.GetCachedRect(&out);
    return out;
  }
};

TEST(LegendGrid, ColumnsAndRows) {
  struct Case {
    int entries, width, cell;
    BOOL fixed;
    int fixedColumns, fixedRows, columns, rows;
  } cases[] = {
      {5, 250, 100, FALSE, 0, 0, 2, 3},  // room for two cells
      {3, 1000, 100, FALSE, 0, 0, 3, 1},  // one row: no more columns than entries
      {4, 50, 100, FALSE, 0, 0, 1, 4},   // narrower than a cell: still one column
      {4, 400, 0, FALSE, 0, 0, 4, 1},    // no cell width: no division
      {7, 100, 100, TRUE, 3, 2, 3, 2},   // a fixed grid as it stands
      {2, 100, 100, TRUE, 5, 1, 2, 1},
      {2, 100, 100, TRUE, 0, -4, 1, 1},
  };
  for (const Case& c : cases) {
    const QVGLegendGrid grid = QVGComputeLegendGrid(c.entries, c.width, c.cell, c.fixed, c.fixedColumns, c.fixedRows);
    EXPECT_EQ(grid.Columns, c.columns) << c.entries << " " << c.width;
    EXPECT_EQ(grid.Rows, c.rows) << c.entries << " " << c.width;
  }
  EXPECT_EQ(QVGLegendGridCount(3.9), 3);
  EXPECT_EQ(QVGLegendGridCount(-2.0), 1);
  EXPECT_EQ(QVGLegendGridCount(NAN), 1);
  EXPECT_EQ(QVGLegendGridCount(1e12), 4096);
}

TEST(LegendGrid, FontFittingFindsTheLargestHeightThatHoldsEveryEntry) {
  // A character cell half as wide as it is high.
  auto cell = [](int h) { return SIZE{h / 2, h}; };
  QVGLegendFit fit;
  fit.Width = 400;
  fit.Height = 100;
  fit.KeyCell = 24;
  fit.MaxChar = 10;
  fit.MaxLine = 1;
  fit.Entries = 6;
  const int h = QVGFitLegendFontHeight(fit, cell);
  auto fits = [&](int height) {
    const SIZE c = cell(height);
    const int columns = fit.Width / (fit.KeyCell + fit.MaxChar * c.cx);
    const int rows = fit.Height / (int)std::ceil(1.15 * c.cy);
    return columns * rows >= fit.Entries;
  };
  EXPECT_GT(h, fit.Floor);
  EXPECT_TRUE(fits(h));
  EXPECT_FALSE(fits(h + 1));

  // A fixed grid of 2 x 2 cells on 200 x 100: each row is 50 high.
  fit.Fixed = TRUE;
  fit.FixedColumns = 2;
  fit.FixedRows = 2;
  fit.Width = 200;
  const int fixed = QVGFitLegendFontHeight(fit, cell);
  EXPECT_LE((int)std::ceil(1.15 * fixed), 50);
  EXPECT_LE(24 + 10 * (fixed / 2), 100);

  // Nothing fits: the search ends at the floor instead of going on.
  fit.Fixed = FALSE;
  fit.Width = 10;
  fit.Height = 10;
  EXPECT_LE(QVGFitLegendFontHeight(fit, cell), fit.Floor);
}

TEST_F(LegendTest, AFirstComponentListsGroupsWithLineKeysOrBoxes) {
  SetData(3, 2);
  LoggingLegend* legend = AddLegend(0, 0, 400, 300);
  Draw();
  EXPECT_EQ(legend->GetLinkedDisplay(), nullptr);
  EXPECT_EQ(legend->GetEffectiveLegendStyle(), QVG_LEGEND_BY_GROUP);
  ASSERT_EQ(legend->GetEntryCount(), 3);
  const std::vector<CString> texts = Texts();
  EXPECT_EQ(std::set<CString>(texts.begin(), texts.end()), (std::set<CString>{"G0", "G1", "G2"}));
  ASSERT_EQ(legend->keys.size(), 3u);
  for (const LoggedKey& key : legend->keys) EXPECT_EQ(key.kind, 'L');

  legend->keys.clear();
  legend->SetKeyLine(FALSE);
  Draw();
  ASSERT_EQ(legend->keys.size(), 3u);
  for (const LoggedKey& key : legend->keys) EXPECT_EQ(key.kind, 'B');
  EXPECT_EQ(legend->keys[2].group, 2);
}

TEST_F(LegendTest, APieDisplayGivesOneEntryPerItem) {
  SetData(2, 2);
  chart.SetDataText(1, 0, "Apples");
  AddDisplay(PIE);
  LoggingLegend* legend = AddLegend(0, 200, 400, 300);
  Draw();
  ASSERT_NE(legend->GetLinkedDisplay(), nullptr);
  EXPECT_EQ(legend->GetEffectiveLegendStyle(), QVG_LEGEND_BY_ITEM);
  ASSERT_EQ(legend->GetEntryCount(), 4);
  QVGraphLabelBlock* entries = legend->GetEntries();
  EXPECT_EQ(entries->GetLabel(0)->GetText(1), "Data at group 0 index 0 ");
  EXPECT_EQ(entries->GetLabel(1)->GetText(1), "Apples");
  EXPECT_EQ(entries->GetLabel(3)->GetText(1), "Data at group 1 index 1 ");
  // A pie is not line-like: automatic keys are boxes.
  ASSERT_EQ(legend->keys.size(), 4u);
  EXPECT_EQ(legend->keys[3].kind, 'B');
  EXPECT_EQ(legend->keys[3].group, 1);
  EXPECT_EQ(legend->keys[3].index, 1);
}

TEST_F(LegendTest, ALineDisplayGivesLinesWithMarkers) {
  SetData(2, 3);
  AddDisplay(LINE);
  LoggingLegend* legend = AddLegend(0, 200, 400, 300);
  Draw();
  ASSERT_EQ(legend->GetEntryCount(), 2);
  std::string kinds;
  for (const LoggedKey& key : legend->keys) kinds += key.kind;
  EXPECT_EQ(kinds, "LWLW");
}

TEST_F(LegendTest, ALegendAfterACompoundLinksToTheFirstDisplayInIt) {
  SetData(4, 5);
  auto* compound = new QVGCompoundComponent;
  chart.AddComponent(compound);
  auto* display = new QVGraphDisplay;
  QVGraph::ApplyDisplayTypes(display->GetStyle(), XYSCATTERI << 16, 0);
  // An even number of indexes: the scatter pairs them.
  display->SetScope(1, 4, 0, 1);
  compound->AddComponent(display);
  LoggingLegend* legend = AddLegend(0, 200, 400, 300);
  Draw();
  EXPECT_EQ(legend->GetLinkedDisplay(), display);
  EXPECT_EQ(legend->GetMinIndex(), 1);
  EXPECT_EQ(legend->GetMaxIndex(), 4);
  // XYSCATTERI lists indexes.
  EXPECT_EQ(legend->GetEffectiveLegendStyle(), QVG_LEGEND_BY_INDEX);
  // ... with the display's steps.
  const int step = display->GetIndexStep();
  EXPECT_EQ(legend->GetIndexStep(), step);
  EXPECT_EQ(legend->GetEntryCount(), (4 + step - 1) / step);
}

TEST_F(LegendTest, FiveEntriesInTwoColumns) {
  SetData(5, 1);
  LoggingLegend* legend = AddLegend(0, 0, 400, 300);
  Draw();  // measures the cell of this font
  const int K = 20;
  const int KW = (int)std::ceil(K * 1.2);
  legend->CreateFont();
  SIZE cell;
  legend->BeginDraw(&dc, nullptr);
  legend->GetCharCellSize(&cell, legend->GetFontObject());
  const int entryWidth = KW + 10 * cell.cx;
  const int inset = (int)legend->MarginX;
  // Room for two cells and a half.
  legend->SetRect(0, 0, 2 * inset + entryWidth * 5 / 2, 300);
  Draw();
  const CRect layout = legend->GetLayoutRect();
  QVGraphLabel* last = legend->GetEntries()->GetLabel(4);
  const int cellWidth = layout.Width() / 2;
  const int cellHeight = std::max(legend->GetRowHeight(), layout.Height() / 3);
  EXPECT_EQ(last->GetPosX(), layout.left);                    // column 0
  EXPECT_EQ(last->GetPosY(), layout.top + 2 * cellHeight);    // row 2
  EXPECT_EQ(legend->GetEntries()->GetLabel(1)->GetPosX(), layout.left + cellWidth);
}

TEST_F(LegendTest, OneRowIsCentredVertically) {
  SetData(3, 1);
  LoggingLegend* legend = AddLegend(0, 0, 400, 100);
  Draw();
  const CRect layout = legend->GetLayoutRect();
  const int y0 = (layout.Height() - legend->GetRowHeight()) / 2;
  for (int j = 0; j < 3; ++j) EXPECT_EQ(legend->GetEntries()->GetLabel(j)->GetPosY(), layout.top + y0);
  EXPECT_EQ(legend->GetEntries()->GetLabel(2)->GetPosX(), layout.left + 2 * (layout.Width() / 3));
}

TEST_F(LegendTest, AutoSizeMovesTheEdgeNotKept) {
  SetData(2, 1);
  LoggingLegend* legend = AddLegend(100, 50, 380, 250);
  legend->SetAutoSizeFlags(QVG_LEGEND_AUTOSIZE_X | QVG_LEGEND_AUTOSIZE_Y | QVG_LEGEND_KEEP_TOP);
  Draw();
  const CRect layout = legend->GetLayoutRect();
  const int inset = (int)legend->MarginX;
  EXPECT_EQ(layout.right, 380 - inset);  // the right edge stays
  EXPECT_GT(layout.left, 100 + inset);    // the left edge moves
  EXPECT_EQ(layout.top, 50 + inset);      // kept
  EXPECT_EQ(layout.Height(), legend->GetRowHeight());
}

TEST_F(LegendTest, ResizeShrinksTheRectangleForOneDrawOnly) {
  SetData(2, 1);
  LoggingLegend* legend = AddLegend(0, 0, 400, 300);
  legend->SetResize(TRUE);
  Draw();
  QVGraphRect drawn;
  legend->GetRect(&drawn);
  EXPECT_EQ(Cached(drawn).Height(), legend->GetRowHeight() + 2 * (int)legend->MarginY);
  // The user's rectangle is put back.
  EXPECT_EQ(legend->GetGraphRect()->Bottom, 300.0);
  // Measuring on another context gives the same box.
  CRecordingDC other(400, 300);
  QVGraphRect measured;
  legend->GetRect(&measured, &other, nullptr);
  EXPECT_EQ(Cached(measured), Cached(drawn)) << Cached(measured).left << " " << Cached(measured).top << " "
                                             << Cached(measured).right << " " << Cached(measured).bottom << " / "
                                             << Cached(drawn).left << " " << Cached(drawn).top << " "
                                             << Cached(drawn).right << " " << Cached(drawn).bottom;
  EXPECT_EQ(chart.GetCurrentDC(), nullptr);
}

TEST_F(LegendTest, KeyAtTheRightEndsAPadBeforeTheCellEdge) {
  SetData(1, 1);
  LoggingLegend* legend = AddLegend(0, 0, 400, 100);
  legend->SetKeyStyle(QVG_KEY_LINE);
  Draw();
  ASSERT_EQ(legend->keys.size(), 1u);
  const LoggedKey& key = legend->keys[0];
  // One entry: the cell spans the layout; key cell 24, pad 2.
  const CRect layout = legend->GetLayoutRect();
  EXPECT_EQ(key.c - key.a, 20);
  EXPECT_EQ(key.c, layout.left + layout.Width() - 2);
  // Solid black item lines are drawn in the automatic colour.
  chart.GetDataItem(0, 0)->GetStyle()->SetLineType(QVG_LINE_SOLID);
  legend->keys.clear();
  legend->SetKeyLeft(TRUE);
  Draw();
  ASSERT_EQ(legend->keys.size(), 1u);
  EXPECT_EQ(legend->keys[0].a, layout.left);
  EXPECT_EQ(legend->keys[0].index, 1);
}

TEST_F(LegendTest, KeyStylesTable) {
  struct Case {
    int key;
    BOOL keyLine;
    const char* kinds;
  } cases[] = {
      {QVG_KEY_NONE, TRUE, ""},       {QVG_KEY_LINE, FALSE, "L"},  {QVG_KEY_BOX, TRUE, "B"},
      {QVG_KEY_WIGET, TRUE, "LW"},    {QVG_KEY_WIGET, FALSE, "W"}, {0x7000, TRUE, ""},
  };
  SetData(1, 1);
  LoggingLegend* legend = AddLegend(0, 0, 400, 100);
  for (const Case& c : cases) {
    legend->SetKeyStyle(c.key);
    legend->SetKeyLine(c.keyLine);
    legend->keys.clear();
    Draw();
    std::string kinds;
    for (const LoggedKey& key : legend->keys) kinds += key.kind;
    EXPECT_EQ(kinds, c.kinds) << std::hex << c.key;
  }
  // The item's own key style.
  legend->SetKeyStyle(QVG_KEY_DATA);
  chart.GetDataItem(0, 0)->GetStyle()->SetKeyStyle(QVG_KEY_BOX);
  legend->keys.clear();
  Draw();
  ASSERT_EQ(legend->keys.size(), 1u);
  EXPECT_EQ(legend->keys[0].kind, 'B');
}

TEST_F(LegendTest, NoStyleAndNoDataDrawNothing) {
  SetData(2, 1);
  LoggingLegend* legend = AddLegend(0, 0, 400, 300);
  legend->SetLegendStyle(QVG_LEGEND_NONE);
  Draw();
  EXPECT_TRUE(Texts().empty());
  EXPECT_TRUE(legend->keys.empty());

  QVGraph empty;
  auto* lonely = new LoggingLegend;
  empty.AddComponent(lonely);
  empty.DrawGraph(&dc, nullptr);
  EXPECT_EQ(lonely->GetEntryCount(), 0);
  EXPECT_TRUE(lonely->keys.empty());
}

TEST_F(LegendTest, ScopesAreCutToTheDataAndNeverCreateIt) {
  SetData(3, 2);
  AddDisplay(PIE)->SetScope(0, 2147483646, 1, 2147483646);
  LoggingLegend* legend = AddLegend(0, 200, 400, 300);
  Draw();
  EXPECT_EQ(legend->GetEntryCount(), 4);  // groups 1 and 2, two items each
  EXPECT_EQ(chart.GetGroupCount(), 3);
  EXPECT_EQ(chart.GetIndexCount(), 2);

  // Reversed and negative scopes are empty.
  chart.GetComponent(0, QVG_DISPLAY)->SetScope(0, 1, 2, 1);
  Draw();
  EXPECT_EQ(legend->GetEntryCount(), 0);
  chart.GetComponent(0, QVG_DISPLAY)->SetScope(-5, 1, 0, 1);
  Draw();
  EXPECT_EQ(legend->GetEntryCount(), 0);

  // Steps from a template or archive cannot make the walk endless.
  chart.GetComponent(0, QVG_DISPLAY)->SetScope(-1, -1, -1, -1);
  Draw();
  legend->SetLegendStyle(QVG_LEGEND_BY_GROUP);
  legend->SetGroupStep(0);
  legend->UpdateContent();
  EXPECT_EQ(legend->GetEntryCount(), 3);
  legend->SetGroupStep(2147483647);
  legend->UpdateContent();
  EXPECT_EQ(legend->GetEntryCount(), 1);
}

TEST_F(LegendTest, EntriesFollowChangedTextsInAnyCountryCode) {
  SetData(2, 1);
  chart.SetCountryCode(2);
  LoggingLegend* legend = AddLegend(0, 0, 400, 300);
  Draw();
  chart.SetGroupText(0, "Renamed", TRUE);
  Draw();
  const std::vector<CString> texts = Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), CString("Renamed")), texts.end());
  // Fewer groups, fewer entries.
  legend->SetMaxGroup(0);
  Draw();
  EXPECT_EQ(legend->GetEntries()->GetLabelCount(), 1);
}

TEST_F(LegendTest, KeysLeaveNoHitRecordsAndTheStateComesBack) {
  SetData(2, 1);
  LoggingLegend* legend = AddLegend(0, 0, 400, 300);
  legend->SetKeyStyle(QVG_KEY_BOX);
  chart.SetFeedback(TRUE);
  Draw();
  EXPECT_TRUE(chart.GetFeedback());
}

TEST_F(LegendTest, KeySizeByUnit) {
  QVGraphLegend legend;
  EXPECT_EQ(legend.GetKeySizePixels(), 30);  // not drawing
  struct Case {
    int unit;
    double size;
  } defaults[] = {{QVG_PIXELS, 20.0}, {QVG_MILLIMETRES, 10.0}, {QVG_INCHES, 0.4}, {QVG_PERCENT, 5.0}};
  for (const Case& c : defaults) {
    legend.SetMeasurement(c.unit);
    EXPECT_EQ(legend.GetKeySize(), c.size);
  }
  auto* drawn = Attach(new QVGraphLegend);
  drawn->SetMeasurement(QVG_INCHES);
  EXPECT_EQ(drawn->GetKeySizePixels(), (int)(dc.GetDeviceCaps(LOGPIXELSX) * 0.4 + 0.5));
  drawn->SetMeasurement(QVG_PIXELS);
  drawn->SetKeySize(1e300);
  EXPECT_LE(drawn->GetKeySizePixels(), 65536);
  drawn->SetKeySize(-4);
  EXPECT_EQ(drawn->GetKeySizePixels(), 0);
}

TEST_F(LegendTest, AutoSizeAnswersAPixelHeightThatFits) {
  SetData(6, 1);
  LoggingLegend* legend = AddLegend(0, 0, 300, 80);
  legend->SetFont(10, QVG_FONT_AUTOSIZE, "Arial");
  Draw();
  const int h = legend->CalcAutoFontSize();
  EXPECT_LT(h, 0);
  // Every entry is placed inside the layout rectangle.
  const CRect layout = legend->GetLayoutRect();
  for (int j = 0; j < 6; ++j) {
    QVGraphLabel* label = legend->GetEntries()->GetLabel(j);
    EXPECT_LT(label->GetPosY() + legend->GetRowHeight(), layout.bottom + 1) << j;
  }
  EXPECT_EQ(QVGraphLegend().CalcAutoFontSize(), -10);
}

// A legend line: base fields, the title's font fields, then flags, key size,
// style, key line and key style.
const char* kBase = "10 20 210 120 0 1 1 0 200 200 200 ";
const char* kFont = "0 0 128 \"Arial\" 9 1 0";

TEST(LegendTemplate, FieldsKeyStyleAndErrors) {
  struct Case {
    const char* fields;
    int error;  // 0: read
    int keyStyle;
  } cases[] = {
      {" 5 12.5 3 0", 0, QVG_KEY_AUTOMATIC},
      {" 5 12.5 3 0 2", 0, QVG_KEY_LINE},
      {" 5 12.5 3", 11, 0},
      {"", 11, 0},
  };
  for (const Case& c : cases) {
    QVGraphLegend legend;
    legend.GetStyle()->StyleB = 0x1200;
    const CString line = CString(kBase) + kFont + c.fields;
    try {
      const int base = legend.ReadTemplateBase(line);
      legend.ReadTemplateExtra((const char*)line + base);
      EXPECT_EQ(c.error, 0) << c.fields;
    } catch (QVGraphException* e) {
      EXPECT_EQ(e->GetErrorCode(), c.error) << c.fields;
      e->Delete();
      continue;
    }
    EXPECT_EQ(legend.GetKeyStyle(), c.keyStyle);
    EXPECT_EQ(legend.GetAutoSizeFlags(), 5);
    EXPECT_EQ(legend.GetKeySize(), 12.5);
    EXPECT_EQ(legend.GetStyle()->StyleB, 0x1203u);  // the low byte only
    EXPECT_FALSE(legend.GetKeyLine());
    EXPECT_EQ(legend.GetFontStyle(), 1);
  }
  QVGraphLegend bad;
  const CString noFont = CString(kBase) + "0 0 128";
  const int base = bad.ReadTemplateBase(noFont);
  try {
    bad.ReadTemplateExtra((const char*)noFont + base);
    ADD_FAILURE() << "no font fields";
  } catch (QVGraphException* e) {
    EXPECT_EQ(e->GetErrorCode(), 10);
    e->Delete();
  }
}

TEST(LegendTemplate, AWrittenLineReadsBack) {
  QVGraphLegend source;
  source.SetRect(10, 20, 210, 120);
  source.SetAutoSizeFlags(QVG_LEGEND_AUTOSIZE_Y | QVG_LEGEND_KEEP_LEFT);
  source.SetKeySize(14.25);
  source.SetLegendStyle(QVG_LEGEND_BY_INDEX);
  source.SetKeyLine(FALSE);
  source.SetKeyStyle(QVG_KEY_WIGET);
  source.SetFont(12, QVG_FONT_ITALIC, "Courier New");
  const CString path = CString(::testing::TempDir().c_str()) + "legend_line.qgt";
  {
    CStdioFile out(path, CFile::modeCreate | CFile::modeWrite);
    source.WriteTemplate(&out);
  }
  CStdioFile file(path, CFile::modeRead);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  ASSERT_EQ(line.Left(7), "legend ");
  QVGraphLegend read;
  const char* rest = (const char*)line + 7;
  const int base = read.ReadTemplateBase(rest);
  read.ReadTemplateExtra(rest + base);
  EXPECT_EQ(read.GetAutoSizeFlags(), source.GetAutoSizeFlags());
  EXPECT_EQ(read.GetKeySize(), 14.25);
  EXPECT_EQ(read.GetLegendStyle(), QVG_LEGEND_BY_INDEX);
  EXPECT_FALSE(read.GetKeyLine());
  EXPECT_EQ(read.GetKeyStyle(), QVG_KEY_WIGET);
  EXPECT_EQ(*read.GetFaceName(), "Courier New");
}

TEST(LegendTemplate, TheChartReaderMakesALegend) {
  InitLXchart();
  QVGraph chart;
  const CString text = CString("legend ") + kBase + kFont + " 0 20 3 1\n";
  const CString path = CString(::testing::TempDir().c_str()) + "legend_read.qgt";
  {
    CStdioFile out(path, CFile::modeCreate | CFile::modeWrite);
    out.WriteString(text);
  }
  chart.ReadTemplate(path);
  QVGraphComponent* component = chart.GetComponent(0, QVG_LEGEND);
  ASSERT_NE(component, nullptr);
  EXPECT_TRUE(component->IsKindOf(RUNTIME_CLASS(QVGraphLegend)));
  std::remove(path);
}

// A legend as an older version stored it: no entry sizes, no resize flag.
class SchemaTwoLegend : public QVGraphLegend {
public:
  CScale* GetVersionStamp(CScale* out) override {
    QVGraphLegend::GetVersionStamp(out);
    out->Min = 2.0;
    return out;
  }
  void Serialize(CArchive& ar) override {
    // The title's part of that version has no own-text flag either.
    QVGraphComponent::Serialize(ar);
    ar << (LONG)Justification << (DWORD)RGBTextColor << (LONG)Size << (LONG)Style << Title << FaceName;
    ar << (LONG)1 << (LONG)0 << (LONG)1 << (LONG)0 << 7.5;
  }
};

TEST(LegendArchive, RoundTripOlderVersionsAndDamage) {
  QVGraphLegend source;
  source.SetAutoSizeFlags(QVG_LEGEND_AUTOSIZE_X | QVG_LEGEND_KEEP_TOP);
  source.SetKeySize(33.0);
  source.SetMaxChar(14);
  source.SetMaxLine(2);
  source.SetResize(TRUE);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    source.Serialize(ar);
  }
  file.SeekToBegin();
  QVGraphLegend loaded;
  {
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
  }
  EXPECT_EQ(loaded.GetAutoSizeFlags(), source.GetAutoSizeFlags());
  EXPECT_EQ(loaded.GetKeySize(), 33.0);
  EXPECT_EQ(loaded.GetMaxChar(), 14);
  EXPECT_EQ(loaded.GetMaxLine(), 2);
  EXPECT_TRUE(loaded.GetResize());
  EXPECT_EQ(loaded.GetType(), QVG_LEGEND);

  SchemaTwoLegend old;
  CMemFile oldFile;
  {
    CArchive ar(&oldFile, CArchive::store);
    old.Serialize(ar);
  }
  oldFile.SeekToBegin();
  QVGraphLegend upgraded;
  upgraded.SetMaxChar(3);
  {
    CArchive ar(&oldFile, CArchive::load);
    upgraded.Serialize(ar);
  }
  EXPECT_EQ(upgraded.GetKeySize(), 7.5);
  EXPECT_EQ(upgraded.GetAutoSizeFlags(), QVG_LEGEND_AUTOSIZE_X | QVG_LEGEND_KEEP_LEFT);
  EXPECT_EQ(upgraded.GetMaxChar(), 3);
  EXPECT_EQ(upgraded.GetMaxLine(), 1);
  EXPECT_FALSE(upgraded.GetResize());

  // Cut short: a clean archive error.
  file.SetLength(file.GetLength() - 6);
  file.SeekToBegin();
  QVGraphLegend damaged;
  bool raised = false;
  try {
    CArchive ar(&file, CArchive::load);
    damaged.Serialize(ar);
  } catch (CArchiveException* e) {
    raised = true;
    e->Delete();
  }
  EXPECT_TRUE(raised);
}

TEST(LegendFactory, TheChartMakesALegend) {
  QVGraph chart;
  RECT r = {0, 0, 100, 100};
  QVGraphComponent* legend = chart.CreateComponent(QVG_LEGEND, QVG_MILLIMETRES, &r, 1, 0, 0, 0, 0);
  ASSERT_NE(legend, nullptr);
  EXPECT_TRUE(legend->IsKindOf(RUNTIME_CLASS(QVGraphLegend)));
  EXPECT_EQ(static_cast<QVGraphLegend*>(legend)->GetKeySize(), 10.0);
  EXPECT_EQ(static_cast<QVGraphLegend*>(legend)->GetJustification(), QVG_JUSTIFY_LEFT);
}

}  // namespace

// A legend narrower than one entry: the keys give way to nothing, every shape
// and text box stays inside the legend, the key at its cell's end or start.
TEST_F(LegendTest, KeysOfANarrowLegendStayInsideIt) {
  struct Case {
    int key;
    BOOL keyLeft;
  } cases[] = {{QVG_KEY_LINE, FALSE}, {QVG_KEY_BOX, FALSE}, {QVG_KEY_WIGET, FALSE}, {QVG_KEY_WIGET, TRUE}};
  SetData(3, 1);
  auto* legend = new QVGraphLegend;
  chart.AddComponent(legend);
  legend->SetRect(300, 20, 380, 200);
  legend->SetComponentStyle(0);
  Draw();
  SIZE cell;
  legend->BeginDraw(&dc, nullptr);
  legend->GetCharCellSize(&cell, legend->GetFontObject());
  legend->EndDraw();
  ASSERT_LT(legend->GetLayoutRect().Width(), (int)std::ceil(20 * 1.2) + 10 * cell.cx) << "an entry fits";
  for (const Case& c : cases) {
    legend->SetKeyStyle(c.key);
    legend->SetKeyLeft(c.keyLeft);
    Draw();
    const CRect inside = legend->GetLayoutRect();
    int shapes = 0, keyLeftmost = inside.right, keyRightmost = inside.left, textRight = inside.left;
    bool inPath = false;
    for (const LxRecordedCall& call : dc.GetCalls()) {
      inPath = call.name == "BeginPath" || (inPath && call.name != "EndPath");
      if (inPath || call.device.empty()) continue;
      const bool text = call.name == "ExtTextOut";
      if (!text && call.name != "MoveTo") ++shapes;
      for (size_t k = 0; k + 1 < call.device.size(); k += 2) {
        const LONG x = call.device[k], y = call.device[k + 1];
        EXPECT_TRUE(x >= inside.left && x <= inside.right + 1 && y >= inside.top && y <= inside.bottom + 1)
            << call.name << " at " << x << "," << y << " key " << std::hex << c.key;
        if (text) {
          textRight = std::max(textRight, (int)x);
        } else {
          keyLeftmost = std::min(keyLeftmost, (int)x);
          keyRightmost = std::max(keyRightmost, (int)x);
        }
      }
    }
    EXPECT_GE(shapes, 3) << "a key per entry, key " << std::hex << c.key;
    if (c.keyLeft) {
      EXPECT_EQ(keyLeftmost, inside.left) << std::hex << c.key;
    } else {
      EXPECT_LE(textRight, keyLeftmost) << "text before the key, key " << std::hex << c.key;
      EXPECT_GT(keyRightmost, inside.right - 10) << "key at the cell's end, key " << std::hex << c.key;
    }
  }
}
