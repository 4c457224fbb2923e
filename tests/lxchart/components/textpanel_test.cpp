// Text panels: the title strip on each side, the body beside it, shrinking
// to the body text, template lines and archives.
#include <cstdio>

#include "lxchart/components/qvgtextpanel.h"
#include "../textfixture.h"

namespace {

// Fills are logged with the style they use.
class LoggingPanel : public QVGTextPanel {
public:
  void FillPolygon(POINT* points, int count, QVGraphStyle* style, int) override {
    fills.push_back({CRect(points[0].x, points[0].y, points[2].x, points[2].y), style});
    (void)count;
  }
  struct Fill {
    CRect rect;
    QVGraphStyle* style;
  };
  std::vector<Fill> fills;
};

class TextPanelTest : public TextFixture {
protected:
  LoggingPanel* Make(const char* title, const char* body, int orientation) {
    chart.SetSurfaceRect(0, 0, 400, 300, TRUE);
    chart.PrepareSurface(&dc, nullptr);
    auto* panel = Attach(new LoggingPanel);
    panel->SetComponentStyle(0);  // no border or shadow
    panel->SetTitleText(title, 1);
    panel->SetBodyText(body, 1);
    panel->SetTitleOrientation(orientation);
    panel->SetRect(20, 20, 380, 280);
    return panel;
  }
  void Draw(QVGTextPanel* panel) {
    dc.ClearCalls();
    panel->Draw(&dc, nullptr);
  }
  static CRect Drawn(QVGTextPanel* panel) {
    QVGraphRect r;
    panel->GetRect(&r);
    CRect out;
    r.GetCachedRect(&out);
    return out;
  }
  std::vector<const LxRecordedCall*> TextsOf(const char* text) {
    std::vector<const LxRecordedCall*> out;
    for (const LxRecordedCall* call : TextCalls())
      if (call->text == text) out.push_back(call);
    return out;
  }
  // The insets of the panel: border plus margin, and the margin alone.
  int Inset(QVGTextPanel* panel) { return panel->GetBorderWidth() + (int)panel->MarginX; }
};

TEST_F(TextPanelTest, WithoutTitleThePanelIsItsBody) {
  LoggingPanel* panel = Make("Heading", "Body text", QVG_TITLE_TOP);
  panel->SetUseTitle(FALSE);
  panel->SetBodyResize(FALSE);
  Draw(panel);
  EXPECT_EQ(Drawn(panel), CRect(20, 20, 380, 280));
  EXPECT_EQ(panel->GetBodyRect(), CRect(20, 20, 380, 280));
  EXPECT_TRUE(TextsOf("Heading").empty());
  ASSERT_EQ(TextsOf("Body text").size(), 1u);
  ASSERT_EQ(panel->fills.size(), 1u);
  EXPECT_EQ(panel->fills[0].style, panel->GetStyle());
  // The user's rectangle is put back.
  EXPECT_EQ(panel->GetGraphRect()->Right, 380.0);
}

TEST_F(TextPanelTest, ATopTitleWithoutResizeSpansThePanel) {
  LoggingPanel* panel = Make("Heading", "Body text", QVG_TITLE_TOP);
  panel->SetBodyResize(FALSE);
  Draw(panel);
  const CRect title = panel->GetTitleRect();
  const CRect body = panel->GetBodyRect();
  EXPECT_EQ(Drawn(panel), CRect(20, 20, 380, 280));
  EXPECT_EQ(body.left, 20);
  EXPECT_EQ(body.right, 380);
  EXPECT_EQ(body.bottom, 280);
  // The title box (before its insets came off) sits on top of the body.
  const int m = Inset(panel);
  EXPECT_EQ(title.top, 20 + m);
  EXPECT_EQ(title.left, 20 + m);
  EXPECT_EQ(title.right, 380 - m);
  EXPECT_EQ(body.top, title.bottom + (int)panel->MarginY);
  ASSERT_EQ(panel->fills.size(), 2u);
  EXPECT_EQ(panel->fills[1].style, panel->GetTitleStyle());
  EXPECT_EQ(TextsOf("Heading").size(), 1u);
}

TEST_F(TextPanelTest, ResizeShrinksToTheBodyTextAndTheTitle) {
  LoggingPanel* panel = Make("A rather long heading", "Short", QVG_TITLE_TOP);
  Draw(panel);
  const CRect drawn = Drawn(panel);
  const int m = Inset(panel);
  panel->BeginDraw(&dc, nullptr);
  SIZE body, title;
  dc.SelectObject(panel->GetTitleFont());
  panel->MeasureTextNoWrap(&body, "Short");
  panel->CreateTitleFont();
  dc.SelectObject(panel->GetTitleFontObject());
  panel->MeasureTextNoWrap(&title, "A rather long heading");
  // The longer heading decides the width.
  EXPECT_EQ(drawn.left, 20);
  EXPECT_EQ(drawn.Width(), std::max(body.cx, title.cx) + 2 * m);
  EXPECT_EQ(drawn.Height(), title.cy + (m + (int)panel->MarginY) + body.cy + m + (int)panel->MarginY);
  EXPECT_EQ(panel->GetGraphRect()->Bottom, 280.0);
}

TEST_F(TextPanelTest, ALeftTitleRisesFromTheBottomOfItsBox) {
  LoggingPanel* panel = Make("Up", "Body", QVG_TITLE_LEFT);
  panel->SetBodyResize(FALSE);
  Draw(panel);
  EXPECT_EQ(panel->GetEscapement(), 900);
  const auto calls = TextsOf("Up");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]->fontEscapement, 900);
  const CRect title = panel->GetTitleRect();
  EXPECT_EQ(calls[0]->logical[1], title.bottom);  // justification 0: from the bottom
  EXPECT_EQ(calls[0]->textAlign & (TA_CENTER | TA_RIGHT), (UINT)TA_LEFT);
  // Centred across the box.
  dc.SelectObject(panel->GetTitleFontObject());
  const int lineHeight = LineHeight();
  EXPECT_EQ(calls[0]->logical[0], std::max((title.left + title.right - lineHeight) / 2, (int)title.left));
  // The body lies to the right of the title.
  EXPECT_GE(panel->GetBodyRect().left, title.right);
}

TEST_F(TextPanelTest, ARightTitleAdvancesItsLinesToTheLeft) {
  LoggingPanel* panel = Make("One\nTwo", "Body", QVG_TITLE_RIGHT);
  panel->SetBodyResize(FALSE);
  panel->SetTitleFontJustification(QVG_JUSTIFY_CENTRE);
  Draw(panel);
  EXPECT_EQ(panel->GetEscapement(), 2700);
  const auto one = TextsOf("One");
  const auto two = TextsOf("Two");
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(one[0]->fontEscapement, 2700);
  EXPECT_LT(two[0]->logical[0], one[0]->logical[0]);
  const CRect title = panel->GetTitleRect();
  EXPECT_EQ(one[0]->logical[1], (title.top + title.bottom) / 2);
  EXPECT_EQ(one[0]->textAlign & TA_CENTER, (UINT)TA_CENTER);
  EXPECT_LE(panel->GetBodyRect().right, title.left);
}

TEST_F(TextPanelTest, ABottomTitleSitsBelowTheBody) {
  LoggingPanel* panel = Make("Foot", "Body", QVG_TITLE_BOTTOM);
  Draw(panel);
  EXPECT_GE(panel->GetTitleRect().top, panel->GetBodyRect().bottom);
  // Orientations without a side of their own are drawn as a top title.
  panel->SetTitleOrientation(7);
  Draw(panel);
  EXPECT_LE(panel->GetTitleRect().bottom, panel->GetBodyTextRect().top);
  EXPECT_EQ(panel->GetTitleOrientation(), 7);
}

TEST_F(TextPanelTest, AnEmptyTitleStillFillsItsStrip) {
  LoggingPanel* panel = Make("", "Body", QVG_TITLE_TOP);
  Draw(panel);
  ASSERT_EQ(TextCalls().size(), 1u);
  EXPECT_EQ(TextCalls()[0]->text, "Body");
  ASSERT_EQ(panel->fills.size(), 2u);
  EXPECT_EQ(panel->fills[1].style, panel->GetTitleStyle());
}

TEST_F(TextPanelTest, TheTitleUsesItsOwnColourAndEffects) {
  LoggingPanel* panel = Make("Heading", "Body", QVG_TITLE_TOP);
  panel->SetTitleTextColor(RGB(200, 0, 0));
  panel->SetBodyTextColor(RGB(0, 0, 200));
  panel->SetTitleFontStyle(QVG_FONT_RAISED);
  Draw(panel);
  const auto title = TextsOf("Heading");
  ASSERT_EQ(title.size(), 3u);  // highlight, shadow, text
  EXPECT_EQ(title[2]->textColor, RGB(200, 0, 0));
  const auto body = TextsOf("Body");
  ASSERT_EQ(body.size(), 1u);
  EXPECT_EQ(body[0]->textColor, RGB(0, 0, 200));
}

TEST_F(TextPanelTest, ABoxPastTheSurfaceMovesWithItsTexts) {
  LoggingPanel* panel = Make("Heading", "Some body text", QVG_TITLE_TOP);
  panel->SetRect(360, 260, 700, 500);
  Draw(panel);
  const CRect drawn = Drawn(panel);
  EXPECT_EQ(drawn.right, 400);
  EXPECT_EQ(drawn.bottom, 300);
  EXPECT_TRUE(drawn.PtInRect(panel->GetBodyRect().TopLeft()));
  const auto body = TextsOf("Some body text");
  ASSERT_EQ(body.size(), 1u);
  EXPECT_GE(body[0]->logical[0], drawn.left);
  EXPECT_LT(body[0]->logical[0], drawn.right);
}

TEST_F(TextPanelTest, MeasuringOnAnotherContextGivesTheDrawnBox) {
  LoggingPanel* panel = Make("Heading", "Body", QVG_TITLE_TOP);
  Draw(panel);
  const CRect drawn = Drawn(panel);
  chart.ClearDrawContext();
  CRecordingDC other(400, 300);
  QVGraphRect measured;
  panel->GetRect(&measured, &other, nullptr);
  CRect box;
  measured.GetCachedRect(&box);
  EXPECT_EQ(box, drawn);
  EXPECT_EQ(chart.GetCurrentDC(), nullptr);
  EXPECT_EQ(panel->GetGraphRect()->Right, 380.0);
}

TEST_F(TextPanelTest, AutoSizedBodyFitsItsBox) {
  LoggingPanel* panel = Make("Heading", "Fit me", QVG_TITLE_TOP);
  panel->SetBodyResize(FALSE);
  panel->SetBodyFontStyle(QVG_FONT_AUTOSIZE);
  Draw(panel);
  const auto body = TextsOf("Fit me");
  ASSERT_EQ(body.size(), 1u);
  EXPECT_LT(body[0]->fontHeight, 0);
  EXPECT_LE(-body[0]->fontHeight, panel->GetBodyRect().Height());
  EXPECT_EQ(QVGTextPanel().CalcAutoFontSize(), -10);
}

TEST(TextPanelTemplate, AWrittenLineReadsBackAndShortFontsFail) {
  QVGTextPanel source;
  source.SetRect(5, 5, 60, 40);
  source.SetBodyTextColor(RGB(1, 2, 3));
  source.SetTitleTextColor(RGB(4, 5, 6));
  source.SetBodyFontFaceName("Courier New");
  source.SetTitleFontFaceName("Times");
  source.SetBodyFontSize(9);
  source.SetTitleFontSize(-14);
  source.SetBodyFontStyle(QVG_FONT_ITALIC);
  source.SetTitleFontStyle(QVG_FONT_BOLD | QVG_FONT_NOWRAP);
  source.SetBodyFontJustification(QVG_JUSTIFY_RIGHT);
  source.SetTitleFontJustification(QVG_JUSTIFY_CENTRE);
  const CString path = CString(::testing::TempDir().c_str()) + "textpanel_line.qgt";
  {
    CStdioFile out(path, CFile::modeCreate | CFile::modeWrite);
    source.WriteTemplate(&out);
  }
  CStdioFile file(path, CFile::modeRead);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  ASSERT_EQ(line.Find("textpanel "), 0);
  QVGTextPanel read;
  const char* rest = (const char*)line + 10;
  const int base = read.ReadTemplateBase(rest);
  read.ReadTemplateExtra(rest + base);
  CString face;
  read.GetBodyFontFaceName(&face);
  EXPECT_EQ(face, "Courier New");
  read.GetTitleFontFaceName(&face);
  EXPECT_EQ(face, "Times");
  EXPECT_EQ(read.GetBodyTextColor(), RGB(1, 2, 3));
  EXPECT_EQ(read.GetTitleTextColor(), RGB(4, 5, 6));
  EXPECT_EQ(read.GetBodyFontSize(), 9);
  EXPECT_EQ(read.GetTitleFontSize(), -14);
  EXPECT_EQ(read.GetBodyFontStyle(), QVG_FONT_ITALIC);
  EXPECT_EQ(read.GetTitleFontStyle(), QVG_FONT_BOLD | QVG_FONT_NOWRAP);
  EXPECT_EQ(read.GetBodyFontJustification(), QVG_JUSTIFY_RIGHT);
  EXPECT_EQ(read.GetTitleFontJustification(), QVG_JUSTIFY_CENTRE);
  // The inherited font is the body's.
  EXPECT_EQ(*read.GetFaceName(), "Courier New");

  const char* bad[] = {
      "0 0 0 \"Arial\" 10 0 0 ",           // no title font
      "0 0 0 \"Arial\" 10 0 0 1 2 3 \"\" 10 0 0",  // empty face
      "0 0 0 \"Ar;al\" 10 0 0 0 0 0 \"Arial\" 10 0 0",
  };
  for (const char* fields : bad) {
    QVGTextPanel panel;
    try {
      panel.ReadTemplateExtra(fields);
      ADD_FAILURE() << fields;
    } catch (QVGraphException* e) {
      EXPECT_EQ(e->GetErrorCode(), 10) << fields;
      e->Delete();
    }
  }
}

TEST(TextPanelTemplate, TheChartReaderAndFactoryMakeAPanel) {
  InitLXchart();
  QVGraph chart;
  const CString path = CString(::testing::TempDir().c_str()) + "textpanel_read.qgt";
  {
    CStdioFile out(path, CFile::modeCreate | CFile::modeWrite);
    out.WriteString("textpanel 5 5 60 40 3 1 0 0 0 0 0 \"Arial\" 10 0 0 0 0 128 \"Arial\" 12 1 2\n");
  }
  chart.ReadTemplate(path);
  std::remove(path);
  auto* panel = static_cast<QVGTextPanel*>(chart.GetComponent(0, QVG_TEXTPANEL));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsKindOf(RUNTIME_CLASS(QVGTextPanel)));
  EXPECT_EQ(panel->GetTitleTextColor(), RGB(0, 0, 128));
  RECT r = {0, 0, 100, 100};
  QVGraphComponent* made = chart.CreateComponent(QVG_TEXTPANEL, 0, &r, 0, 0, 0, 0, 0);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(QVGTextPanel)));
}

// A panel as the first version stored it: no orientation, no justifications.
class SchemaOnePanel : public QVGTextPanel {
public:
  CScale* GetVersionStamp(CScale* out) override {
    QVGTextPanel::GetVersionStamp(out);
    out->Min = 1.0;
    return out;
  }
  void Serialize(CArchive& ar) override {
    // That version's component part had no steps either.
    GraphStyle.Serialize(ar);
    GraphRect.Serialize(ar);
    CScale stamp;
    GetVersionStamp(&stamp);
    stamp.Serialize(ar);
    ar << (LONG)0 << (LONG)-1 << (LONG)-1 << (LONG)-1 << (LONG)-1 << TickSize << MarginY << MarginX << (LONG)Type;
    ar << (LONG)Justification << (DWORD)RGBTextColor << (LONG)Size << (LONG)Style << Title << FaceName;
    QVGraphStyle().Serialize(ar);
    QVGraphAnnotationList titles;
    titles.SetAnnotation(1, "Old title");
    titles.Serialize(ar);
    QVGraphAnnotationList().Serialize(ar);
    ar << (LONG)0 << (LONG)1 << (LONG)0 << (DWORD)RGB(9, 9, 9) << (DWORD)0 << (LONG)0 << (LONG)12 << (LONG)10
       << (LONG)0 << (LONG)0;
    ar << CString("Arial") << CString("Arial");
  }
};

TEST(TextPanelArchive, RoundTripOldVersionAndDamage) {
  QVGTextPanel source;
  source.SetTitleText("Title", 1);
  source.SetBodyText("Body", 2);
  source.SetTitleOrientation(QVG_TITLE_RIGHT);
  source.SetBodyFontJustification(QVG_JUSTIFY_CENTRE);
  source.SetTitleFontJustification(QVG_JUSTIFY_RIGHT);
  source.SetUseTitle(FALSE);
  source.SetBodyResize(FALSE);
  source.SetTitleFontFaceName("Courier");
  source.GetTitleStyle()->SetFillStyle(0x300);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    source.Serialize(ar);
  }
  file.SeekToBegin();
  QVGTextPanel loaded;
  {
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
  }
  CString text;
  EXPECT_EQ(*loaded.GetTitleText(&text, 1), "Title");
  EXPECT_EQ(*loaded.GetBodyText(&text, 2), "Body");
  EXPECT_EQ(loaded.GetTitleOrientation(), QVG_TITLE_RIGHT);
  EXPECT_EQ(loaded.GetBodyFontJustification(), QVG_JUSTIFY_CENTRE);
  EXPECT_EQ(loaded.GetTitleFontJustification(), QVG_JUSTIFY_RIGHT);
  EXPECT_FALSE(loaded.GetUseTitle());
  EXPECT_FALSE(loaded.GetBodyResize());
  loaded.GetTitleFontFaceName(&text);
  EXPECT_EQ(text, "Courier");
  EXPECT_EQ(loaded.GetTitleStyle()->GetFillStyle(), 0x300u);
  EXPECT_EQ(loaded.GetType(), QVG_TEXTPANEL);

  SchemaOnePanel old;
  CMemFile oldFile;
  {
    CArchive ar(&oldFile, CArchive::store);
    old.Serialize(ar);
  }
  oldFile.SeekToBegin();
  QVGTextPanel upgraded;
  {
    CArchive ar(&oldFile, CArchive::load);
    upgraded.Serialize(ar);
  }
  EXPECT_EQ(*upgraded.GetTitleText(&text, 1), "Old title");
  EXPECT_EQ(upgraded.GetBodyTextColor(), RGB(9, 9, 9));
  EXPECT_EQ(upgraded.GetTitleFontSize(), 12);
  EXPECT_EQ(upgraded.GetTitleOrientation(), QVG_TITLE_TOP);
  EXPECT_EQ(upgraded.GetBodyFontJustification(), QVG_JUSTIFY_LEFT);
  EXPECT_EQ(upgraded.GetTitleFontJustification(), QVG_JUSTIFY_LEFT);

  file.SetLength(file.GetLength() - 5);
  file.SeekToBegin();
  QVGTextPanel damaged;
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

}  // namespace
