// Titles: text, line breaking and measuring against the device's extents,
// drawing (justification, vertical centring, effects), auto size, template
// font fields and archives.
#include <algorithm>
#include <cstring>
#include <functional>

#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/model/qvgraphexception.h"
#include "../textfixture.h"

namespace {

class TitleTest : public TextFixture {
protected:
  QVGraphTitle* MakeTitle(const char* text, int justification = QVG_JUSTIFY_LEFT) {
    auto* title = Attach(new QVGraphTitle);
    title->SetUseOwnText(TRUE);
    title->SetTitle(text, justification);
    title->CreateFont();
    dc.SelectObject(title->GetTitleFont());
    return title;
  }

  std::vector<std::string> Broken(QVGraphTitle* title, const char* text, RECT rect, BOOL wrap) {
    int starts[64], lengths[64];
    const int n = title->BreakLines(text, -1, &rect, wrap, starts, lengths, 64);
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.emplace_back(text + starts[i], lengths[i]);
    return lines;
  }
};

using Lines = std::vector<std::string>;

// The auto-size search, open to the tests.
class SearchingTitle : public QVGraphTitle {
public:
  using QVGraphTitle::FitFontHeight;
};

// The auto-size search a step at a time, as the height was first found:
// from 10 points grow by two steps while the text fits (1), then shrink by
// one until it fits; -10 when the text measures nothing (-1).
int StepwiseHeight(const std::function<int(int)>& fits, int H, int h0, int step) {
  const int floor = 3 * step;
  int h = h0;
  bool growing = true;
  for (;;) {
    if (h > H) {
      h = H;
      growing = false;
    } else {
      const int r = fits(h);
      if (r < 0) return -10;
      if (growing) {
        if (r) {
          h += 2 * step;
        } else {
          growing = false;
          h -= step;
        }
      } else {
        if (r) return -h;
        h -= step;
      }
    }
    if (h < floor) return -std::max(h, 1);
  }
}

TEST_F(TitleTest, AnEmptyTitleIsASingleBlankAndLinesCountLineFeeds) {
  QVGraphTitle title;
  title.SetTitle("", QVG_JUSTIFY_RIGHT);
  EXPECT_STREQ(title.GetTitle(), " ");
  EXPECT_EQ(title.GetJustification(), QVG_JUSTIFY_RIGHT);
  EXPECT_EQ(title.CountLines(" "), 1);
  EXPECT_EQ(title.CountLines(""), 0);
  EXPECT_EQ(title.CountLines("a\nb\n"), 3);
  EXPECT_EQ(title.GetType(), 53529);
}

TEST_F(TitleTest, WrappedLinesBreakAtTheMeasuredWidth) {
  QVGraphTitle* title = MakeTitle("");
  const char* text = "alpha beta gamma";
  // The rectangle holds "alpha beta" exactly; the line break limit is one
  // pixel wider than the rectangle.
  const int fit = Extent("alpha beta");
  EXPECT_EQ(Broken(title, text, RECT{0, 0, fit - 1, 100}, TRUE), (Lines{"alpha beta ", "gamma"}));
  EXPECT_EQ(Broken(title, text, RECT{0, 0, fit - 2, 100}, TRUE), (Lines{"alpha ", "beta ", "gamma"}));
  EXPECT_EQ(Broken(title, text, RECT{0, 0, 1, 100}, FALSE), (Lines{text}));
  EXPECT_EQ(Broken(title, "A\r\nB", RECT{0, 0, 100, 100}, TRUE), (Lines{"A", "B"}));
  EXPECT_EQ(Broken(title, "A\r\r", RECT{0, 0, 100, 100}, TRUE), (Lines{"A", "", ""}));
}

TEST_F(TitleTest, BreakLinesNeverWritesBeyondItsMaximum) {
  QVGraphTitle* title = MakeTitle("");
  int starts[4] = {-7, -7, -7, -7}, lengths[4] = {-7, -7, -7, -7};
  RECT rect{0, 0, 100, 100};
  EXPECT_EQ(title->BreakLines("a\nb\nc\n", -1, &rect, TRUE, starts, lengths, 3), 3);
  EXPECT_EQ(starts[3], -7);
  EXPECT_EQ(lengths[3], -7);
}

TEST_F(TitleTest, MeasureCountsTheWidestLineAndEveryLine) {
  QVGraphTitle* title = MakeTitle("");
  SIZE size;
  title->MeasureText(&size, "short\na longer line\n", FALSE, 0);
  EXPECT_EQ(size.cx, Extent("a longer line"));
  EXPECT_EQ(size.cy, 3 * LineHeight());
  title->MeasureText(&size, "", TRUE, 10);
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(size.cy, 0);
  // An over-wide single word counts its own width.
  title->MeasureText(&size, "unbreakable", TRUE, 5);
  EXPECT_EQ(size.cx, Extent("unbreakable"));
  EXPECT_EQ(size.cy, LineHeight());
}

TEST_F(TitleTest, JustificationChoosesTheReferencePointAndAlignment) {
  struct Case {
    int justification;
    UINT align;
    int x;
  } cases[] = {{QVG_JUSTIFY_LEFT, TA_LEFT, 10}, {QVG_JUSTIFY_RIGHT, TA_RIGHT, 210}, {QVG_JUSTIFY_CENTRE, TA_CENTER, 110},
               {7, TA_LEFT, 10}};
  for (const Case& c : cases) {
    QVGraphTitle* title = MakeTitle("word", c.justification);
    dc.ClearCalls();
    RECT rect{10, 20, 210, 120};
    EXPECT_EQ(title->DrawText(CString("word"), &rect, TRUE), 4);
    auto calls = TextCalls();
    ASSERT_EQ(calls.size(), 1u) << c.justification;
    EXPECT_EQ(calls[0]->textAlign & (TA_CENTER | TA_RIGHT), c.align) << c.justification;
    EXPECT_EQ(calls[0]->logical[0], c.x) << c.justification;
    EXPECT_EQ(calls[0]->logical[1], 20 + (100 - LineHeight()) / 2) << c.justification;
    EXPECT_STREQ(calls[0]->text, "word");
  }
}

TEST_F(TitleTest, AWrappedBlockIsCentredOnTheLinesDrawn) {
  QVGraphTitle* title = MakeTitle("");
  const int fit = Extent("alpha beta");
  // A rectangle exactly as wide as the first line: the line breaking and
  // the measuring agree on two lines.
  RECT rect{0, 0, fit - 1, 200};
  dc.ClearCalls();
  title->DrawText(CString("alpha beta gamma"), &rect, TRUE);
  auto calls = TextCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_STREQ(calls[0]->text, "alpha beta");  // the trailing blank is dropped
  EXPECT_EQ(calls[0]->logical[1], (200 - 2 * LineHeight()) / 2);
  EXPECT_EQ(calls[1]->logical[1], calls[0]->logical[1] + LineHeight());
}

TEST_F(TitleTest, ATallTextStartsAtTheTopAndDrawsAtMost32Lines) {
  QVGraphTitle* title = MakeTitle("");
  CString text;
  for (int i = 0; i < 40; ++i) text += "x\n";
  RECT rect{0, 30, 100, 60};
  dc.ClearCalls();
  title->DrawText(text, &rect, TRUE);
  auto calls = TextCalls();
  ASSERT_EQ(calls.size(), 32u);
  EXPECT_EQ(calls[0]->logical[1], 30);
}

TEST_F(TitleTest, RaisedAndSunkenTextDrawShiftedWhiteAndBlackCopiesFirst) {
  struct Case {
    int style;
    int shift;
  } cases[] = {{QVG_FONT_RAISED, 1}, {QVG_FONT_SUNKEN, -1}, {QVG_FONT_RAISED | QVG_FONT_SUNKEN, 1}};
  for (const Case& c : cases) {
    QVGraphTitle* title = MakeTitle("t");
    title->SetFont(10, c.style, "Arial");
    title->SetTextColor(RGB(0, 0, 255));
    dc.ClearCalls();
    RECT rect{0, 0, 100, 100};
    title->DrawText(CString("t"), &rect, TRUE);
    auto calls = TextCalls();
    ASSERT_EQ(calls.size(), 3u);
    const LONG x = calls[2]->logical[0], y = calls[2]->logical[1];
    EXPECT_EQ(calls[0]->textColor, 0xFFFFFFu);
    EXPECT_EQ(calls[0]->logical[0], x + c.shift);
    EXPECT_EQ(calls[0]->logical[1], y + c.shift);
    EXPECT_EQ(calls[1]->textColor, 0u);
    EXPECT_EQ(calls[1]->logical[0], x - c.shift);
    EXPECT_EQ(calls[2]->textColor, RGB(0, 0, 255));
  }
}

TEST_F(TitleTest, AutoSizeFitsTheTextIntoTheInnerRectangle) {
  QVGraphTitle* title = MakeTitle("Fitted title");
  title->SetRect(0, 0, 300, 80);
  title->SetFont(10, QVG_FONT_AUTOSIZE, "Arial");
  const int h = title->CalcAutoFontSize();
  ASSERT_LT(h, 0);
  EXPECT_EQ(title->GetFontSize(), h);
  // The fitted height measures inside the inner rectangle.
  CFont font;
  font.Attach(chart.GetFont("Arial", h, QVG_FONT_AUTOSIZE, 0, dc.m_hDC));
  dc.SelectObject(&font);
  const CRect inner = title->GetInnerRect(CRect(0, 0, 300, 80));
  SIZE size;
  title->MeasureText(&size, "Fitted title", TRUE, inner.Width());
  EXPECT_LT(size.cy, inner.Height());
  EXPECT_LT(size.cx, inner.Width());
  dc.SelectStockObject(SYSTEM_FONT);
  font.Detach();
}

TEST_F(TitleTest, AutoSizeFindsTheStepwiseHeightInAFewTrials) {
  auto* title = Attach(new SearchingTitle);
  title->SetUseOwnText(TRUE);
  const char* text = "Fitted title";
  title->SetTitle(text, QVG_JUSTIFY_LEFT);
  int trials = 0;
  auto font = [&](int h) {
    ++trials;
    return chart.GetFont("Arial", -h, 0, 0, dc.m_hDC);
  };
  const int h0 = MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 72);
  for (int W : {40, 300, 2000})
    for (int H : {2, 5, 12, 40, 80, 400})
      for (BOOL wrap : {FALSE, TRUE}) {
        auto fits = [&](int h) {
          CFont f;
          f.Attach(font(h));
          CFont* old = dc.SelectObject(&f);
          SIZE size;
          title->MeasureText(&size, text, wrap, W);
          dc.SelectObject(old);
          f.Detach();
          if (size.cx == 0 || size.cy == 0) return -1;
          return size.cy < H && size.cx < W ? 1 : 0;
        };
        trials = 0;
        const int got = title->FitFontHeight(text, W, H, wrap, font);
        const int searched = trials;
        trials = 0;
        EXPECT_EQ(got, StepwiseHeight(fits, H, h0, 1)) << W << " x " << H << " wrap " << wrap;
        EXPECT_LE(searched, std::max(trials, 24)) << W << " x " << H;
      }
  // A rectangle of a million pixels a side takes a few dozen trials, not half a million.
  trials = 0;
  EXPECT_LT(title->FitFontHeight(text, 1000000, 1000000, TRUE, font), 0);
  EXPECT_LT(trials, 80);
  EXPECT_EQ(title->FitFontHeight("", 300, 80, TRUE, font), -10);
}

TEST_F(TitleTest, AutoSizeAlwaysAsksForAPixelHeight) {
  QVGraphTitle* title = MakeTitle("Collapsed");
  // Inner height below zero: margins and border exceed the rectangle.
  title->SetRect(0, 0, 300, 8);
  EXPECT_LT(title->CalcAutoFontSize(), 0);
  QVGraphTitle idle;
  EXPECT_EQ(idle.CalcAutoFontSize(), -10);
}

TEST_F(TitleTest, TemplateFontFieldsSetColourFaceSizeStyleAndJustification) {
  QVGraphTitle title;
  const char* text = " 255 0 0 \"Times New Roman\" 12 1 0 tail";
  const int used = title.ReadTemplateExtra(text);
  EXPECT_STREQ(text + used, " tail");
  EXPECT_EQ(title.GetTextColor(), RGB(255, 0, 0));
  EXPECT_STREQ(*title.GetFaceName(), "Times New Roman");
  EXPECT_EQ(title.GetStoredFontSize(), 12);
  EXPECT_EQ(title.GetFontStyle(), QVG_FONT_BOLD);
  EXPECT_EQ(title.GetJustification(), QVG_JUSTIFY_LEFT);
  EXPECT_STREQ(title.GetTitle(), " ");
  EXPECT_TRUE(title.GetFontChanged());
}

TEST_F(TitleTest, BadFontFieldsRaiseCode10) {
  const char* bad[] = {" 255 0 0 \"\" 12 1 0", " 255 0 0 \"Arial\" 12 1", " 1 2 \"Arial\" 12 1 0",
                       " 0 0 0 \"a/b\" 12 1 0", ""};
  for (const char* text : bad) {
    QVGraphTitle title;
    try {
      title.ReadTemplateExtra(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (QVGraphException* e) {
      EXPECT_EQ(e->GetErrorCode(), 10) << text;
      e->Delete();
    }
  }
}

TEST_F(TitleTest, AFaceLongerThanAnyFontNameIsReadWithoutOverrun) {
  QVGraphTitle title;
  std::string text = " 0 0 0 \"" + std::string(300, 'F') + "\" 9 0 2";
  title.ReadTemplateExtra(text.c_str());
  EXPECT_EQ(title.GetFaceName()->GetLength(), 300);
  EXPECT_EQ(title.GetStoredFontSize(), 9);
}

TEST_F(TitleTest, ArchivesRoundTripAndOldSchemasKeepUseOwnText) {
  QVGraphTitle source;
  source.SetTitle("Sales", QVG_JUSTIFY_RIGHT);
  source.SetFont(14, QVG_FONT_ITALIC | QVG_FONT_NOWRAP, "Courier");
  source.SetTextColor(RGB(1, 2, 3));
  source.SetUseOwnText(TRUE);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    source.Serialize(ar);
  }
  file.SeekToBegin();
  QVGraphTitle loaded;
  loaded.SetFontChanged(FALSE);
  {
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
  }
  EXPECT_STREQ(loaded.GetTitle(), "Sales");
  EXPECT_EQ(loaded.GetJustification(), QVG_JUSTIFY_RIGHT);
  EXPECT_EQ(loaded.GetStoredFontSize(), 14);
  EXPECT_EQ(loaded.GetFontStyle(), QVG_FONT_ITALIC | QVG_FONT_NOWRAP);
  EXPECT_STREQ(*loaded.GetFaceName(), "Courier");
  EXPECT_EQ(loaded.GetTextColor(), RGB(1, 2, 3));
  EXPECT_TRUE(loaded.GetUseOwnText());
  EXPECT_TRUE(loaded.GetFontChanged());
}

// A title written before UseOwnText was archived.
class OldTitle : public QVGraphTitle {
public:
  CScale* GetVersionStamp(CScale* out) override {
    QVGraphTitle::GetVersionStamp(out);
    out->Min = 2.0;
    return out;
  }
  void Serialize(CArchive& ar) override {
    // The schema-2 layout: the title's fields without UseOwnText.
    QVGraphComponent::Serialize(ar);
    ar << (LONG)0 << (DWORD)0 << (LONG)10 << (LONG)0 << CString("old") << CString("Arial");
  }
};

TEST_F(TitleTest, ASchema2ArchiveLeavesUseOwnTextAtItsDefault) {
  OldTitle old;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    old.Serialize(ar);
    ar << (LONG)1;  // what follows the title must stay unread
  }
  file.SeekToBegin();
  QVGraphTitle loaded;
  CArchive ar(&file, CArchive::load);
  loaded.Serialize(ar);
  EXPECT_FALSE(loaded.GetUseOwnText());
  EXPECT_STREQ(loaded.GetTitle(), "old");
  LONG next = 0;
  ar >> next;
  EXPECT_EQ(next, 1);
}

TEST_F(TitleTest, ADamagedArchiveRaisesAnArchiveError) {
  QVGraphTitle source;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    source.Serialize(ar);
  }
  std::vector<BYTE> bytes = file.Detach();
  bytes.resize(bytes.size() - 6);
  CMemFile damaged(bytes.data(), (UINT)bytes.size());
  QVGraphTitle loaded;
  CArchive ar(&damaged, CArchive::load);
  try {
    loaded.Serialize(ar);
    ADD_FAILURE() << "a short archive loaded";
  } catch (CArchiveException* e) {
    e->Delete();
  }
}

TEST_F(TitleTest, TheTemplateLineIsKeywordBaseAndFontFields) {
  QVGraphTitle title;
  title.SetFont(12, 1, "Times New Roman");
  title.SetTextColor(RGB(255, 0, 0));
  title.SetTitle("x", QVG_JUSTIFY_CENTRE);
  CString path = CString(::testing::TempDir().c_str()) + "title_line.qgt";
  {
    CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
    title.WriteTemplate(&file);
  }
  CStdioFile file(path, CFile::modeRead);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line.Find("title "), 0);
  EXPECT_NE(line.Find("255 0 0 \"Times New Roman\" 12 1 2 "), -1) << (const char*)line;
}

}  // namespace
