// Labels: positions by measurement, anchors and text origins, angles and
// vectors, outlines and their borders, template fields and archives.
#include <cmath>
#include <cstring>

#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/model/qvgraphexception.h"
#include "../textfixture.h"

namespace {

class LabelTest : public TextFixture {
protected:
  QVGraphLabel* MakeLabel(const char* text, int anchor = QVG_ANCHOR_TOPLEFT) {
    auto* label = Attach(new QVGraphLabel);
    label->SetText(text);
    label->SetLocationPoint(anchor);
    label->CreateFont();
    dc.SelectObject(label->GetFont());
    return label;
  }
};

TEST_F(LabelTest, PositionsResolveByMeasurement) {
  struct Case {
    int measurement;
    double x, y;
    POINT expected;
  } cases[] = {{QVG_PIXELS, 12.4, 7.6, {12, 8}},
               {QVG_MILLIMETRES, 10, 20, {38, 76}},
               {QVG_INCHES, 1, 0.5, {96, 48}},
               {QVG_PERCENT, 50, 10, {200, 30}}};
  chart.SetSurfaceRect(0, 0, 400, 300, TRUE);
  for (const Case& c : cases) {
    QVGraphLabel* label = MakeLabel("p");
    label->GetGraphRect()->SetMeasurement(c.measurement);
    label->SetPosition(c.x, c.y);
    POINT p;
    label->GetTextPosition(&p);
    EXPECT_EQ(p.x, c.expected.x) << c.measurement;
    EXPECT_EQ(p.y, c.expected.y) << c.measurement;
  }
  chart.SetSurfaceRect(0, 0, 0, 0, FALSE);
}

TEST_F(LabelTest, AnchorsPlaceTheTextBoxOnThePosition) {
  QVGraphLabel* label = MakeLabel("Anchor");
  label->SetPosition(200, 150);
  SIZE size;
  label->MeasureTextNoWrap(&size, "Anchor");
  const int w = size.cx, h = size.cy;
  const POINT expected[9] = {{200, 150 - h / 2},         {200, 150},         {200 - w / 2, 150},
                             {200 - w, 150},             {200 - w, 150 - h / 2}, {200 - w, 150 - h},
                             {200 - w / 2, 150 - h},     {200, 150 - h},     {200 - w / 2, 150 - h / 2}};
  for (int anchor = 0; anchor <= 8; ++anchor) {
    label->SetLocationPoint(anchor);
    POINT origin;
    label->GetTextOrigin(&origin);
    EXPECT_EQ(origin.x, expected[anchor].x) << anchor;
    EXPECT_EQ(origin.y, expected[anchor].y) << anchor;
  }
  // An anchor outside 0 to 8 is the centre.
  label->SetLocationPoint(42);
  EXPECT_EQ(label->GetLocationPoint(), QVG_ANCHOR_CENTRE);
}

TEST_F(LabelTest, ARotatedLabelRunsUpwardFromTheSameCentre) {
  QVGraphLabel* label = MakeLabel("Up", QVG_ANCHOR_CENTRE);
  label->SetPosition(200, 150);
  label->SetAngle(90);
  SIZE size;
  label->MeasureTextNoWrap(&size, "Up");
  POINT origin;
  label->GetTextOrigin(&origin);
  // (-w/2, -h/2) turned by 90 degrees counter-clockwise on the screen.
  EXPECT_EQ(origin.x, 200 + (int)(-(size.cx / 2) * std::cos(1.5707963) + -(size.cy / 2) * std::sin(1.5707963)));
  EXPECT_EQ(origin.y, 150 + (int)(-(size.cy / 2) * std::cos(1.5707963) + (size.cx / 2) * std::sin(1.5707963)));
  dc.ClearCalls();
  label->Draw(&dc, nullptr);
  auto calls = TextCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]->fontEscapement, 900);
}

TEST_F(LabelTest, StandardAnglesAndVectors) {
  QVGraphLabel label;
  label.SetStandardAngle(2);
  EXPECT_EQ(label.GetAngle(), 180.0);
  EXPECT_TRUE(label.GetLabelStandard());
  label.SetStandardAngle(7);
  EXPECT_EQ(label.GetAngle(), 180.0);
  EXPECT_FALSE(label.GetLabelStandard());
  label.SetVectorAngle(90);
  EXPECT_DOUBLE_EQ(label.GetVectorY(), 1.0);
  EXPECT_NEAR(label.GetVectorX(), 2.7e-8, 1e-8);
  EXPECT_TRUE(label.GetVectorStandard());
  label.SetVectorAngle(45);
  EXPECT_FALSE(label.GetVectorStandard());
  label.SetStandardVector(1);
  EXPECT_EQ(label.GetVectorX(), -1.0);
  EXPECT_EQ(label.GetVectorY(), 0.0);
}

TEST_F(LabelTest, AnEmptyLabelDrawsNoTextButItsOutline) {
  QVGraphLabel* label = MakeLabel("");
  label->SetPosition(100, 100);
  label->GetStyle()->ComponentStyle = 0x107;  // solid fill, line border
  dc.ClearCalls();
  label->Draw(&dc, nullptr);
  EXPECT_EQ(TextCalls().size(), 0u);
  EXPECT_EQ(label->GetOutlineCount(), 5);
  EXPECT_GE(dc.Count("Polyline"), 1);
}

TEST_F(LabelTest, RaisedBordersTakeTheirPensByTheAnglesOctant) {
  struct Case {
    int code;
    COLORREF sides[4];
  } cases[] = {{4, {0xFFFFFF, 0, 0, 0xFFFFFF}}, {5, {0, 0xFFFFFF, 0xFFFFFF, 0}}};
  for (const Case& c : cases) {
    QVGraphLabel* label = MakeLabel("Box");
    label->SetPosition(100, 100);
    label->GetStyle()->ComponentStyle = c.code;
    dc.ClearCalls();
    label->Draw(&dc, nullptr);
    auto lines = dc.Calls("LineTo");
    ASSERT_EQ(lines.size(), 4u) << c.code;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(lines[i]->penColor, c.sides[i]) << c.code << " side " << i;
      EXPECT_EQ(lines[i]->penWidth, 3);
    }
  }
}

TEST_F(LabelTest, ACircleOutlineIsFramedAndMeasuredWhole) {
  QVGraphLabel* label = MakeLabel("Round");
  label->SetPosition(200, 150);
  label->GetStyle()->SetLabelShape(QVG_LABEL_CIRCLE << 16);
  label->GetStyle()->ComponentStyle = 1;
  SIZE extent;
  label->GetOutlineExtent(&extent);
  const CRect box = QVGraphComponent::GetPointsRect(const_cast<POINT*>(label->GetOutline()), label->GetOutlineCount());
  EXPECT_EQ(label->GetOutlineCount(), 19);
  EXPECT_EQ(extent.cx, box.Width());
  EXPECT_EQ(extent.cy, box.Height());
  dc.ClearCalls();
  label->Draw(&dc, nullptr);
  EXPECT_EQ(dc.Count("LineTo"), 18);
}

TEST_F(LabelTest, TagStyleBitsSetAngleAnchorColoursAndSize) {
  QVGraphLabel label;
  QVGraphStyle style;
  style.StyleC = (2u << 24) | (1u << 20) | (3u << 16) | (1u << 30);
  style.RGBGridColor = RGB(9, 8, 7);
  style.ComponentStyle = 0x201;
  label.ApplyStyleBits(&style);
  EXPECT_EQ(label.GetAngle(), 90.0);
  EXPECT_EQ(label.GetLocationPoint(), 5);
  EXPECT_EQ(label.GetStyle()->RGBColorA, RGB(9, 8, 7));
  EXPECT_EQ(label.GetStyle()->ComponentStyle, 0x201u);
  EXPECT_EQ((label.GetStyle()->StyleC >> 16) & 0xF, 3u);
  EXPECT_EQ(label.GetFontSizePixels(), 8);
}

TEST_F(LabelTest, TemplateLabelFieldsFollowTheFontFields) {
  QVGraphLabel label;
  const char* text = " 0 0 255 \"Arial\" 9 0 0 12.5 40 -1 0 45 8 0";
  const int used = label.ReadTemplateExtra(text);
  EXPECT_EQ(used, (int)std::strlen(text));
  EXPECT_EQ(label.GetPosX(), 12.5);
  EXPECT_EQ(label.GetPosY(), 40.0);
  EXPECT_EQ(label.GetVectorX(), -1.0);
  EXPECT_EQ(label.GetAngle(), 45.0);
  EXPECT_EQ(label.GetLocationPoint(), 8);
  EXPECT_EQ(label.GetFontSizePixels(), 9);
  // Only the font fields: a label with its defaults.
  QVGraphLabel plain;
  plain.ReadTemplateExtra(" 0 0 0 \"Arial\" 9 0 0");
  EXPECT_EQ(plain.GetPosX(), 0.0);
  EXPECT_EQ(plain.GetLocationPoint(), QVG_ANCHOR_TOPLEFT);
}

TEST_F(LabelTest, ALabelLineBrokenOffInItsFieldsIsAnError) {
  QVGraphLabel label;
  try {
    label.ReadTemplateExtra(" 0 0 0 \"Arial\" 9 0 0 12.5 40");
    ADD_FAILURE() << "a damaged label line was accepted";
  } catch (QVGraphException* e) {
    EXPECT_EQ(e->GetErrorCode(), 16);
    e->Delete();
  }
}

TEST_F(LabelTest, AStandAloneLabelMarkedAsAMemberDrawsOnItsOwn) {
  QVGraphLabel* label = MakeLabel("orphan");
  label->ReadTemplateExtra(" 0 0 0 \"Arial\" 9 0 0 10 10 1 0 0 1 1");
  EXPECT_TRUE(label->IsBlockMember());
  EXPECT_EQ(label->GetParentBlock(), nullptr);
  EXPECT_EQ(label->GetChart(), &chart);
  dc.ClearCalls();
  label->Draw(&dc, nullptr);
  EXPECT_EQ(TextCalls().size(), 1u);
}

TEST_F(LabelTest, CrLfTextsDrawWithoutTheirBreakCharacters) {
  QVGraphLabel* label = MakeLabel("one\r\ntwo");
  label->SetPosition(50, 50);
  dc.ClearCalls();
  label->Draw(&dc, nullptr);
  auto calls = TextCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_STREQ(calls[0]->text, "one");
  EXPECT_STREQ(calls[1]->text, "two");
}

TEST_F(LabelTest, AKeptLogFontIsACopyTheCallerMayDrop) {
  QVGraphLabel label;
  {
    LOGFONT lf{};
    std::strcpy(lf.lfFaceName, "Courier");
    lf.lfHeight = -20;
    lf.lfWeight = 700;
    lf.lfEscapement = 450;
    label.SetLogFont(&lf);
    label.SetAngle(90);
    EXPECT_EQ(lf.lfEscapement, 450);  // the caller's structure is untouched
  }
  EXPECT_STREQ(*label.GetFaceName(), "Courier");
  EXPECT_EQ(label.GetFontStyle() & QVG_FONT_BOLD, QVG_FONT_BOLD);
  EXPECT_EQ(label.GetLogFont()->lfEscapement, 900);
}

TEST_F(LabelTest, ArchivesRoundTripAndAShortPositionIsAnError) {
  QVGraphLabel source;
  source.SetTextForCountry(1, "one");
  source.SetTextForCountry(44, "forty-four");
  source.SetPosX(3.5);
  source.SetPosY(4.5);
  source.SetLocationPoint(6);
  source.SetVectorAngle(180);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    source.Serialize(ar);
  }
  std::vector<BYTE> bytes = file.Data();
  file.SeekToBegin();
  QVGraphLabel loaded;
  {
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
  }
  EXPECT_STREQ(loaded.GetText(44), "forty-four");
  EXPECT_EQ(loaded.GetPosX(), 3.5);
  EXPECT_EQ(loaded.GetPosY(), 4.5);
  EXPECT_EQ(loaded.GetLocationPoint(), 6);
  EXPECT_NEAR(loaded.GetVectorX(), -1.0, 1e-12);

  bytes.resize(bytes.size() - 3);
  CMemFile damaged(bytes.data(), (UINT)bytes.size());
  QVGraphLabel broken;
  CArchive ar(&damaged, CArchive::load);
  try {
    broken.Serialize(ar);
    ADD_FAILURE() << "a short position loaded";
  } catch (CArchiveException* e) {
    EXPECT_EQ(e->m_cause, CArchiveException::endOfFile);
    e->Delete();
  }
}

}  // namespace
