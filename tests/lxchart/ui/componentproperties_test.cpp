#include <string>
#include <vector>

#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/components/qvgraphlabel.h"
#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/components/qvgraphlegend.h"
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/ui/editor_support.h"
#include "lxchart/ui/qvgpropertiescopy.h"

namespace {

using ComponentProperties = EditorTest;

std::vector<CPropertyPage*> Pages(const QVGraphComponentProperties& sheet) {
  std::vector<CPropertyPage*> pages;
  for (int i = 0; i < sheet.GetPageCount(); ++i) pages.push_back(sheet.GetPage(i));
  return pages;
}

TEST_F(ComponentProperties, PagesFollowTheComponentType) {
  struct Case {
    UINT type;
    BOOL font;
    std::vector<int> pages;  // 0 component, 1 fill, 2 border, 3 shadow, 4 font, 5 display, 6 legend,
                             // 7 label, 8 block label, 9 object, 10 interior
  } cases[] = {
      {QVG_BACKGROUND, FALSE, {0, 1, 2, 3}},
      {QVG_TITLE, TRUE, {0, 1, 2, 3, 4}},
      {QVG_DISPLAY, TRUE, {0, 1, 2, 3, 5, 4}},
      {QVG_LEGEND, TRUE, {0, 1, 2, 3, 6, 4}},
      {QVG_LABEL, FALSE, {0, 1, 2, 3, 7}},
      {QVG_LABELBLOCK, TRUE, {0, 1, 2, 3, 8, 4}},
      {QVG_DATA_ITEM_TYPE, FALSE, {9, 10}},
      {QVG_DATA_LIST_TYPE, FALSE, {9, 10}},
  };
  for (const Case& c : cases) {
    QVGraphComponentProperties sheet(nullptr, c.font, c.type);
    CPropertyPage* all[] = {&sheet.m_typeAndPos,   &sheet.m_fillStyle,    &sheet.m_borderStyle, &sheet.m_shadowStyle,
                            &sheet.m_fontStyle,    &sheet.m_displayStyle, &sheet.m_legendEdit,  &sheet.m_labelStyle,
                            &sheet.m_blockLabelStyle, &sheet.m_objStyle,  &sheet.m_interiorEdit};
    std::vector<CPropertyPage*> expected;
    for (int n : c.pages) expected.push_back(all[n]);
    EXPECT_EQ(Pages(sheet), expected) << c.type;
  }
}

TEST_F(ComponentProperties, FontPageGoesToTextComponentsAndLabelsWithTheirOwnFont) {
  QVGraphTitle title;
  QVGraphDisplay display;
  QVGraphLegend legend;
  QVGraphLabelBlock block;
  QVGraphBackground background;
  QVGraphLabel label, member, localMember;
  member.SetBlockMember(TRUE);
  member.SetUseLocalFont(FALSE);
  localMember.SetBlockMember(TRUE);
  localMember.SetUseLocalFont(TRUE);
  EXPECT_TRUE(QVGWantsFontPage(&title));
  EXPECT_TRUE(QVGWantsFontPage(&display));
  EXPECT_TRUE(QVGWantsFontPage(&legend));
  EXPECT_TRUE(QVGWantsFontPage(&block));
  EXPECT_TRUE(QVGWantsFontPage(&label));
  EXPECT_TRUE(QVGWantsFontPage(&localMember));
  EXPECT_FALSE(QVGWantsFontPage(&member));
  EXPECT_FALSE(QVGWantsFontPage(&background));
}

TEST_F(ComponentProperties, ComponentFieldsGoToThePagesAndBack) {
  QVGraphTitle title;
  QVGraphStyle& s = title.GraphStyle;
  title.GetGraphRect()->SetMeasurement(QVG_PERCENT);
  title.GetGraphRect()->SetRect(10, 20, 90, 30);
  s.XAngle = 15;
  s.ComponentStyle = 0x80000000u | (3u << 8) | (2u << 4) | 5u;
  s.RGBColorA = RGB(1, 2, 3);
  s.RGBColorB = RGB(4, 5, 6);
  s.Angle = 30;
  s.Image = "sky.bmp";
  s.StyleB |= QVG_B_IMAGE_LOADED;
  title.SetFont(-14, QVG_FONT_BOLD | QVG_FONT_UNDERLINE | QVG_FONT_RAISED, "Courier");
  title.SetTextColor(RGB(9, 8, 7));
  title.SetJustification(QVG_JUSTIFY_RIGHT);

  QVGraphComponentProperties sheet(nullptr, TRUE, QVG_TITLE);
  QVGCopyComponentToSheet(&title, sheet, TRUE);
  EXPECT_EQ(sheet.m_typeAndPos.Left, 10);
  EXPECT_EQ(sheet.m_typeAndPos.Bottom, 30);
  EXPECT_EQ(sheet.m_typeAndPos.Measurement, QVG_PERCENT);
  EXPECT_STREQ(sheet.m_typeAndPos.TypeName, "Title");
  EXPECT_EQ(sheet.m_typeAndPos.XAngle, 15);
  EXPECT_EQ(sheet.m_fillStyle.FillStyle, 3);
  EXPECT_EQ(sheet.m_fillStyle.Color2Swatch.Color, RGB(4, 5, 6));
  EXPECT_STREQ(sheet.m_fillStyle.ImageName, "sky.bmp");
  EXPECT_EQ(sheet.m_borderStyle.BorderStyle, 5);
  EXPECT_EQ(sheet.m_shadowStyle.ShadowStyle, 2);
  const QVGCFontStyle& f = sheet.m_fontStyle;
  EXPECT_EQ(f.Size, 14);
  EXPECT_EQ(f.Units, 1);
  EXPECT_STREQ(f.FaceName, "Courier");
  EXPECT_TRUE(f.Bold && f.Underline && !f.Italic && !f.StrikeOut && !f.AutoSize);
  EXPECT_EQ(f.Justification, QVG_JUSTIFY_RIGHT);
  EXPECT_EQ(f.ColorSwatch.Color, RGB(9, 8, 7));

  // The same image name keeps the loaded image; the raised text does not survive.
  sheet.m_typeAndPos.Right = 95;
  sheet.m_typeAndPos.Measurement = QVG_MILLIMETRES;
  sheet.m_fillStyle.FillStyle = 1;
  sheet.m_borderStyle.BorderStyle = 7;
  sheet.m_fontStyle.Italic = TRUE;
  title.SetFontChanged(FALSE);
  QVGCopySheetToComponent(sheet, &title, TRUE);
  EXPECT_EQ(title.GetGraphRect()->Right, 95);
  EXPECT_EQ(title.GetMeasurement(), QVG_MILLIMETRES);
  EXPECT_EQ(s.ComponentStyle, 0x80000000u | (1u << 8) | (2u << 4) | 7u);
  EXPECT_TRUE(s.StyleB & QVG_B_IMAGE_LOADED);
  EXPECT_EQ(title.GetStoredFontSize(), -14);
  EXPECT_EQ(title.GetFontStyle(), QVG_FONT_BOLD | QVG_FONT_ITALIC | QVG_FONT_UNDERLINE);
  EXPECT_TRUE(title.GetFontChanged());

  // A new image name is loaded at the next drawing.
  sheet.m_fillStyle.ImageName = "Sky.bmp";
  QVGCopySheetToComponent(sheet, &title, TRUE);
  EXPECT_FALSE(s.StyleB & QVG_B_IMAGE_LOADED);
  EXPECT_STREQ(s.Image, "Sky.bmp");
}

TEST_F(ComponentProperties, DisplaySwitchesAreTheInverseOfTheirStyleBits) {
  QVGraphDisplay display;
  QVGraphStyle& s = display.GraphStyle;
  s.Style = 0x0B030000u;
  s.StyleC = 0x50;
  s.StyleA = QVG_A_NO_FORCED_ZERO | QVG_A_NO_Y_LABELS | QVG_A_NO_Z_GRID | QVG_A_LOG_SCALE;
  display.SetScope(1, 4, 0, 2);
  QVGraphComponentProperties sheet(nullptr, TRUE, QVG_DISPLAY);
  QVGCopyComponentToSheet(&display, sheet, TRUE);
  QVGCDisplayStyle& d = sheet.m_displayStyle;
  EXPECT_EQ(d.GraphType, 0x030000u);
  EXPECT_EQ(d.AxisType, 0x0B000000u);
  EXPECT_EQ(d.LabelStyle, 0x50u);
  EXPECT_EQ(d.FirstIndex, 1);
  EXPECT_EQ(d.LastGroup, 2);
  EXPECT_TRUE(d.LogScale);
  EXPECT_FALSE(d.AlwaysShowZero);
  EXPECT_FALSE(d.ShowYLabels);
  EXPECT_FALSE(d.ShowZGridLines);
  EXPECT_TRUE(d.ShowXLabels && d.ShowZLabels && d.ShowXGridLines && d.ShowYGridLines && d.ShowTickMarks);
  EXPECT_FALSE(d.ShowGridOnTop);

  d.GraphType = 0x010000u;
  d.ShowTickMarks = FALSE;
  d.ShowGridOnTop = TRUE;
  d.AlwaysShowZero = TRUE;
  d.LogScale = FALSE;
  d.LastIndex = 9;
  s.Modified = 0;
  display.Dirty = FALSE;
  QVGCopySheetToComponent(sheet, &display, TRUE);
  EXPECT_EQ(s.Style, 0x0B010000u);
  EXPECT_TRUE(s.Modified);
  EXPECT_EQ(display.GetMaxIndex(), 9);
  EXPECT_TRUE(display.Dirty);
  EXPECT_EQ(s.StyleA, QVG_A_NO_Y_LABELS | QVG_A_NO_Z_GRID | QVG_A_NO_X_TICKS | QVG_A_DATA_BEFORE_FRAME);
}

TEST_F(ComponentProperties, LabelOrientationWinsOverTheComponentPageAngle) {
  QVGraphLabel label;
  label.SetPosX(12.5);
  label.SetLocationPoint(6);
  QVGraphComponentProperties sheet(nullptr, TRUE, QVG_LABEL);
  QVGCopyComponentToSheet(&label, sheet, TRUE);
  EXPECT_EQ(sheet.m_labelStyle.PositionX, 12.5);
  EXPECT_EQ(sheet.m_labelStyle.LocationPoint, 6);
  sheet.m_typeAndPos.ZAngle = 10;
  sheet.m_labelStyle.Orientation = 45;
  sheet.m_labelStyle.PositionY = 7;
  sheet.m_labelStyle.LocationPoint = 2;
  QVGCopySheetToComponent(sheet, &label, TRUE);
  EXPECT_EQ(label.GraphStyle.ZAngle, 45);
  EXPECT_EQ(label.GetPosY(), 7);
  EXPECT_EQ(label.GetLocationPoint(), 2);
}

TEST_F(ComponentProperties, DataStyleCodesGoThroughTheTranslationTables) {
  struct Case {
    DWORD style;        // interior, object, line codes in their bits
    int interior, object, frame;  // rows shown
  } cases[] = {
      {(2u << 4) | (5u << 8) | 2u, 2, 5, 2},
      {(7u << 4) | (8u << 8) | 3u, 0, 0, 0},      // codes without rows show as "None"
      {(15u << 4) | (200u << 8) | 7u, -1, -1, -1},  // beyond the tables: no row
  };
  for (const Case& c : cases) {
    QVGraphStyle style;
    style.Style = c.style;
    QVGraphComponentProperties sheet(nullptr, FALSE, QVG_DATA_ITEM_TYPE);
    QVGCopyDataStyleToSheet(style, sheet, FALSE);
    EXPECT_EQ(sheet.m_interiorEdit.InteriorStyle, c.interior) << c.style;
    EXPECT_EQ(sheet.m_objStyle.ObjectType, c.object) << c.style;
    EXPECT_EQ(sheet.m_objStyle.FrameType, c.frame) << c.style;
    QVGCopySheetToDataStyle(sheet, style, nullptr);
    // Rows map back through the same tables; no row keeps the stored code.
    const DWORD expected = c.interior < 0 ? c.style : (DWORD)((c.interior << 4) | (c.object << 8) | c.frame);
    EXPECT_EQ(style.Style, expected) << c.style;
  }
  QVGraphStyle style;
  QVGraphComponentProperties sheet(nullptr, FALSE, QVG_DATA_ITEM_TYPE);
  sheet.m_interiorEdit.InteriorStyle = 7;  // "Image"
  sheet.m_objStyle.ObjectType = 9;         // "Slice"
  sheet.m_objStyle.FrameType = 3;          // "Pattern"
  sheet.m_objStyle.UseMaxDimensions = TRUE;
  sheet.m_objStyle.Depth = 4;
  sheet.m_interiorEdit.Stretch = TRUE;
  QVGCopySheetToDataStyle(sheet, style, nullptr);
  EXPECT_EQ(style.Style & 0xFFFFu, 0u);
  EXPECT_TRUE(style.StyleA & QVG_A_EXPLICIT_SIZE);
  EXPECT_TRUE(style.ComponentStyle & QVG_STRETCH_IMAGE);
  EXPECT_EQ(style.MaxDepth, 4);
}

// Runs the sheet of the component with the steps, then copies back on IDOK.
INT_PTR RunSheet(QVGraphComponent* c, std::vector<DialogScript::Step> steps) {
  const BOOL font = QVGWantsFontPage(c);
  QVGraphComponentProperties sheet(nullptr, font, (UINT)c->GetType());
  QVGCopyComponentToSheet(c, sheet, font);
  for (auto& step : steps) {
    auto inner = step;
    step = [inner, &sheet](CWnd* dialog) {
      ASSERT_EQ(dialog, &sheet);
      inner(dialog);
    };
  }
  steps.push_back([&sheet](CWnd*) {
    if (sheet.m_hWnd) Click(&sheet, IDOK);
  });
  DialogScript script(steps);
  const INT_PTR result = sheet.DoModal();
  if (result == IDOK) QVGCopySheetToComponent(sheet, c, font);
  return result;
}

QVGraphComponentProperties* SheetOf(CWnd* dialog) { return static_cast<QVGraphComponentProperties*>(dialog); }

TEST_F(ComponentProperties, ACodeWithoutAButtonSurvivesOk) {
  QVGraphBackground background;
  background.GraphStyle.ComponentStyle = 0xC | (1u << 4) | (2u << 8);
  UINT anyChecked = 0;
  EXPECT_EQ(RunSheet(&background, {[&](CWnd* d) {
                       QVGraphComponentProperties* sheet = SheetOf(d);
                       sheet->SetActivePage(&sheet->m_borderStyle);
                       for (int id = 21521; id <= 21528; ++id) anyChecked |= sheet->m_borderStyle.IsDlgButtonChecked(id);
                       sheet->SetActivePage(&sheet->m_shadowStyle);
                       sheet->m_shadowStyle.CheckRadioButton(21521, 21524, 21524);
                     }}),
            IDOK);
  EXPECT_EQ(anyChecked, 0u);
  EXPECT_EQ(background.GraphStyle.ComponentStyle, 0xCu | (3u << 4) | (2u << 8));
}

TEST_F(ComponentProperties, JustificationButtonsReadRightLeftCentered) {
  struct Case {
    int button;
    int justification;
  } cases[] = {{21523, QVG_JUSTIFY_RIGHT}, {21524, QVG_JUSTIFY_LEFT}, {21525, QVG_JUSTIFY_CENTRE}};
  for (const Case& c : cases) {
    QVGraphTitle title;
    title.SetJustification(QVG_JUSTIFY_LEFT);
    UINT leftShown = 0;
    EXPECT_EQ(RunSheet(&title, {[&](CWnd* d) {
                         QVGraphComponentProperties* sheet = SheetOf(d);
                         sheet->SetActivePage(&sheet->m_fontStyle);
                         leftShown = sheet->m_fontStyle.IsDlgButtonChecked(21524);
                         sheet->m_fontStyle.CheckRadioButton(21523, 21525, c.button);
                       }}),
              IDOK);
    EXPECT_EQ(leftShown, (UINT)BST_CHECKED);
    EXPECT_EQ(title.GetJustification(), c.justification) << c.button;
  }
}

TEST_F(ComponentProperties, LegendListsSelectTheStoredStylesAndStoreTheChosenRows) {
  QVGraphLegend legend;
  legend.GraphStyle.StyleB = (legend.GraphStyle.StyleB & ~0xFFu) | 3u;
  legend.GraphStyle.StyleC = (legend.GraphStyle.StyleC & ~0xF000u) | 0x4000u;
  int legendShown = -2, keyShown = -2;
  EXPECT_EQ(RunSheet(&legend, {[&](CWnd* d) {
                       QVGraphComponentProperties* sheet = SheetOf(d);
                       sheet->SetActivePage(&sheet->m_legendEdit);
                       legendShown = sheet->m_legendEdit.LegendCombo.GetCurSel();
                       keyShown = sheet->m_legendEdit.KeyCombo.GetCurSel();
                       sheet->m_legendEdit.LegendCombo.SetCurSel(1);
                       sheet->m_legendEdit.KeyCombo.SetCurSel(12);
                     }}),
            IDOK);
  EXPECT_EQ(legendShown, 3);
  EXPECT_EQ(keyShown, 4);
  EXPECT_EQ(legend.GraphStyle.StyleB & 0xFFu, 1u);
  EXPECT_EQ(legend.GraphStyle.StyleC & 0xF000u, 0xC000u);
}

TEST_F(ComponentProperties, DisplayListsStandForTheCodes) {
  QVGraphDisplay display;
  display.GraphStyle.Style = (2u << 24) | (4u << 16);
  CString graphShown, axisShown;
  EXPECT_EQ(RunSheet(&display, {[&](CWnd* d) {
                       QVGraphComponentProperties* sheet = SheetOf(d);
                       QVGCDisplayStyle& page = sheet->m_displayStyle;
                       sheet->SetActivePage(&page);
                       EXPECT_EQ(page.GraphCombo.GetCount(), 47);
                       EXPECT_EQ(page.AxisCombo.GetCount(), 26);
                       EXPECT_EQ(page.LabelCombo.GetCount(), 13);
                       page.GraphCombo.GetLBText(page.GraphCombo.GetCurSel(), graphShown);
                       page.AxisCombo.GetLBText(page.AxisCombo.GetCurSel(), axisShown);
                       page.GraphCombo.SetCurSel(46);
                       page.LabelCombo.SetCurSel(12);
                     }}),
            IDOK);
  EXPECT_STREQ(graphShown, "Pie chart");
  EXPECT_STREQ(axisShown, "Classic X,Y axis");
  EXPECT_EQ(display.GraphStyle.Style & 0xFFFF0000u, (2u << 24) | (46u << 16));
  EXPECT_EQ(display.GraphStyle.StyleC & 0xF0u, 0xC0u);

  // A graph type without a row (0x31) selects nothing and is kept.
  display.GraphStyle.Style = (2u << 24) | (0x31u << 16);
  int shown = 0;
  EXPECT_EQ(RunSheet(&display, {[&](CWnd* d) {
                       QVGraphComponentProperties* sheet = SheetOf(d);
                       sheet->SetActivePage(&sheet->m_displayStyle);
                       shown = sheet->m_displayStyle.GraphCombo.GetCurSel();
                     }}),
            IDOK);
  EXPECT_EQ(shown, -1);
  EXPECT_EQ(display.GraphStyle.Style & 0xFF0000u, 0x31u << 16);
}

TEST_F(ComponentProperties, AnglesOutsideAFullTurnKeepTheSheetOpen) {
  MessageBoxLog boxes;
  QVGraphTitle title;
  title.GraphStyle.ZAngle = 5;
  BOOL open = FALSE;
  EXPECT_EQ(RunSheet(&title, {[&](CWnd* d) {
                                SheetOf(d)->m_typeAndPos.SetDlgItemText(21503, "361");
                                Click(d, IDOK);
                              },
                              [&](CWnd* d) {
                                open = d->m_hWnd != nullptr;
                                Click(d, IDCANCEL);
                              }}),
            IDCANCEL);
  EXPECT_TRUE(open);
  EXPECT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(title.GraphStyle.ZAngle, 5);
}

TEST_F(ComponentProperties, ListStyleGoesToEveryItemWhenAllObjectsIsChecked) {
  QVGraph chart;
  chart.SetValue(0, 0, 1.0);
  chart.SetValue(1, 0, 2.0);
  chart.SetValue(2, 0, 3.0);
  QVGraphDataList* list = chart.GetGroup(0, FALSE);
  ASSERT_NE(list, nullptr);
  for (BOOL isList : {FALSE, TRUE}) {
    QVGraphStyle& style = isList ? *list->GetStyle() : *list->GetItem(1)->GetStyle();
    style.FrameWidth = 2;
    QVGraphComponentProperties sheet(nullptr, FALSE, QVG_DATA_ITEM_TYPE);
    QVGCopyDataStyleToSheet(style, sheet, isList);
    BOOL allEnabled = TRUE, sizesEnabled = TRUE, sizesAfterCheck = FALSE;
    DialogScript script({[&](CWnd*) {
                           QVGObjStyle& page = sheet.m_objStyle;
                           EXPECT_EQ(sheet.GetActivePage(), &page);
                           allEnabled = page.GetDlgItem(21518)->IsWindowEnabled();
                           sizesEnabled = page.GetDlgItem(21511)->IsWindowEnabled();
                           page.CheckDlgButton(21535, BST_CHECKED);
                           page.SendMessage(WM_COMMAND, MAKEWPARAM(21535, BN_CLICKED), 0);
                           sizesAfterCheck = page.GetDlgItem(21519)->IsWindowEnabled();
                           page.SetDlgItemText(21510, "6");
                           if (allEnabled) page.CheckDlgButton(21518, BST_CHECKED);
                           sheet.SetActivePage(&sheet.m_interiorEdit);
                           sheet.m_interiorEdit.InteriorCombo.SetCurSel(3);
                           Click(&sheet, IDOK);
                         }});
    ASSERT_EQ(sheet.DoModal(), IDOK);
    QVGCopySheetToDataStyle(sheet, style, isList ? list : nullptr);
    EXPECT_EQ(allEnabled, isList);
    EXPECT_FALSE(sizesEnabled);
    EXPECT_TRUE(sizesAfterCheck);
    EXPECT_EQ(style.FrameWidth, 6);
    EXPECT_TRUE(style.StyleA & QVG_A_EXPLICIT_SIZE);
    EXPECT_EQ(style.GetInterior(), 3u << 4);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list->GetItem(i)->GetStyle()->FrameWidth, 6) << i;
    EXPECT_EQ(list->GetItem(i)->GetStyle()->GetInterior(), 3u << 4) << i;
  }
}

TEST_F(ComponentProperties, FrameWidthIsCheckedFromOneToTen) {
  MessageBoxLog boxes;
  QVGraphStyle style;
  style.FrameWidth = 3;
  QVGraphComponentProperties sheet(nullptr, FALSE, QVG_DATA_ITEM_TYPE);
  QVGCopyDataStyleToSheet(style, sheet, FALSE);
  DialogScript script({[&](CWnd*) {
                         sheet.m_objStyle.SetDlgItemText(21510, "0");
                         Click(&sheet, IDOK);
                       },
                       [&](CWnd*) {
                         sheet.m_objStyle.SetDlgItemText(21510, "10");
                         Click(&sheet, IDOK);
                       }});
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(sheet.m_objStyle.FrameWidth, 10);
}

}  // namespace
