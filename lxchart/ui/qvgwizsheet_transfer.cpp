// Moving values between the wizard's General, Fill and Font pages and the
// component they edit.
#include <cmath>

#include "lxchart/components/qvgdecimalscale.h"
#include "lxchart/components/qvgraphlabel.h"
#include "lxchart/components/qvgraphlegend.h"
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/components/qvgtextpanel.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/ui/qvgwizsheet.h"
#include "platform/core/msgbox.h"

namespace {

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

BOOL Bit(DWORD word, DWORD bit) { return (word & bit) != 0; }
// The word is changed in place and its other bits stay. Many of the flags mean "no grid" or "no
// ticks", so callers pass the negated check box for those.
void SetBit(DWORD& word, DWORD bit, BOOL on) { word = on ? (word | bit) : (word & ~bit); }

// Graph types whose objects have a size that may reach past the display.
BOOL HasObjectSize(DWORD graphType) {
  // The type code sits in the high word, so 0x002A0000 gives 0x2A, which lies in the range.
  DWORD code = graphType >> 16;
  return code >= 0x29 && code <= 0x2C;
}

BOOL IsVectorType(DWORD graphType) {
  // Codes 0x2B and 0x2C pass both this test and HasObjectSize; 0x2D passes only this one.
  DWORD code = graphType >> 16;
  return code >= 0x2B && code <= 0x2D;
}

// A negative edit value becomes replacement, shown in its edit.
void NotBelowZero(CMainPage& page, int id, int& value, int replacement) {
  // Zero is accepted. Because value is a reference to the page's own member, the correction
  // reaches both that member and the edit: with replacement -1, an entry of -20 becomes -1 in both
  // places.
  if (value >= 0) return;
  value = replacement;
  page.SetEditInt(id, value);
}

// Picks the style that the Fill page edits. Only a text panel with part 0 chosen leads away from
// the component's own style, to its title style. The result is null when that panel uses no title,
// so both callers must test it before use.
QVGraphStyle* FillStyleOf(QVGraphComponent* component, int titleOrBody) {
  if (component->GetType() != QVG_TEXTPANEL || titleOrBody != 0) return &component->GraphStyle;
  auto* panel = static_cast<QVGTextPanel*>(component);
  return panel->GetUseTitle() ? panel->GetTitleStyle() : nullptr;
}

// These are the types that the Font page methods cast to QVGraphTitle, so a type added here must
// derive from that class.
BOOL IsTitleKind(int type) { return type == QVG_DISPLAY || type == QVG_TITLE || type == QVG_LEGEND; }

}  // namespace

// Clears the shadow field first, so a code outside 1 to 3 leaves the component without a shadow.
// Code 2 is stored as 0x20, and LoadMainPage shifts it back by 4 to find the combo entry.
void QVGWizSheet::SetShadowStyle(QVGraphStyle* style, int code) {
  style->ComponentStyle &= ~(DWORD)QVG_SHADOW_MASK;
  if (code >= 1 && code <= 3) style->ComponentStyle |= (DWORD)code << 4;
}

// Copies the component's settings into the page members and controls; ApplyMainPage is the way
// back. The part common to all types comes first, then the type decides which group is shown and
// which further members are filled. Members of the other groups keep their earlier values.
void QVGWizSheet::LoadMainPage(QVGraphComponent* component) {
  CMainPage& page = MainPage;
  QVGraphStyle& style = component->GraphStyle;
  const QVGraphRect& rect = component->GraphRect;
  page.MeasurementCombo.SelectByData((DWORD_PTR)rect.Type);
  page.Left = (int)rect.Left;
  page.Top = (int)rect.Top;
  page.Right = (int)rect.Right;
  page.Bottom = (int)rect.Bottom;
  page.BorderCombo.SelectByData(style.ComponentStyle & QVG_BORDER_MASK);
  page.ShadowCombo.SelectByData((style.ComponentStyle & QVG_SHADOW_MASK) >> 4);

  const int type = component->GetType();
  const BOOL scoped = type == QVG_DISPLAY || type == QVG_LEGEND;
  ShowScopeControls(scoped);
  if (scoped) {
    page.MinIndex = component->MinIndex;
    page.MaxIndex = component->MaxIndex;
    page.MinGroup = component->MinGroup;
    page.MaxGroup = component->MaxGroup;
  }
  page.DisplayGroup.Show(type == QVG_DISPLAY);
  page.LegendGroup.Show(type == QVG_LEGEND);
  page.TitleGroup.Show(type == QVG_TITLE);
  page.TextPanelGroup.Show(type == QVG_TEXTPANEL);

  if (type == QVG_DISPLAY) {
    // This combo is searched by key because its item data holds pointers to QVGGraphTypeItem, as
    // ApplyGraphType shows, and not the type codes themselves.
    page.ChartTypeCombo.SelectByKey((int)(style.Style & QVG_GRAPHTYPE_MASK));
    // The axis list is emptied and refilled before the selection, since ResetContent drops the old
    // entries together with the selected one.
    page.AxisCombo.ResetContent();
    FillAxisTypes();
    page.AxisCombo.SelectByData(style.Style & QVG_AXISTYPE_MASK);
    page.ShowZero = !Bit(style.StyleA, QVG_A_NO_FORCED_ZERO);
    page.RelativeIndex = Bit(style.StyleB, QVG_B_LABELS_FOLLOW_SCOPE);
    page.XGrid = !Bit(style.StyleA, QVG_A_NO_X_GRID);
    page.YGrid = !Bit(style.StyleA, QVG_A_NO_Y_GRID);
    page.XTicks = !Bit(style.StyleA, QVG_A_NO_X_TICKS);
    page.YTicks = !Bit(style.StyleA, QVG_A_NO_Y_TICKS);
    page.UseMaxSize = Bit(style.StyleA, QVG_A_EXPLICIT_SIZE);
    if (page.UseMaxSize) page.MaxSize = (int)style.MaxWidth;
    // The choice is offered only for types with an object size and only while no explicit size is
    // set. When it is hidden, the member is not loaded, and ApplyMainPage makes the same test
    // before it writes the bit.
    const BOOL whole = HasObjectSize(style.Style & QVG_GRAPHTYPE_MASK) && !page.UseMaxSize;
    page.ShowControl(IDC_WIZ_WHOLE_INSIDE, whole);
    if (whole) page.WholeObjectInside = Bit(style.StyleB, QVG_B_PIE_LABELS_INSIDE);
  } else if (type == QVG_TITLE) {
    // The text comes from label 1 of the working graph, not from the title component, and
    // ApplyMainPage writes it back to the same place.
    page.ChartTitle = WorkingGraph->GetLabelText(1);
  } else if (type == QVG_LEGEND) {
    auto* legend = static_cast<QVGraphLegend*>(component);
    page.LegendStyleCombo.SelectByData(style.StyleB & QVG_B_LEGENDSTYLE_MASK);
    page.KeyStyleCombo.SelectByData(style.StyleC & QVG_KEYSTYLE_MASK);
    page.KeyFirst = Bit(style.StyleA, QVG_A_KEY_LEFT);
    page.KeySize = (int)legend->GetKeySize();
    // On a legend this bit holds the rectangle lock, and MaxWidth and MaxHeight hold columns and
    // rows. A display uses the same MaxWidth for its object size, so these fields can't be read
    // without knowing the component type.
    page.RectLock = Bit(style.StyleA, QVG_A_NO_AXES);
    page.EnableControl(IDC_WIZ_COLUMNS, page.RectLock);
    page.EnableControl(IDC_WIZ_ROWS, page.RectLock);
    page.Columns = (int)style.MaxWidth;
    page.Rows = (int)style.MaxHeight;
  } else if (type == QVG_TEXTPANEL) {
    auto* panel = static_cast<QVGTextPanel*>(component);
    page.UseTitle = panel->GetUseTitle();
    if (page.UseTitle) {
      CString title;
      page.PanelTitle = *panel->GetTitleText(&title, 1);
      page.TitleOrientation = panel->GetTitleOrientation();
    }
    CString body;
    page.PanelBody = *panel->GetBodyText(&body, 1);
    page.BodyResize = panel->GetBodyResize();
  }
  // Filling the controls is not an edit by the user, so the page is marked unmodified once
  // everything is loaded.
  page.SetModified(FALSE);
}

// Writes the page back into the component. Numbers are corrected before they are stored, and the
// edits show the corrected values. The type decides which further settings are written, so hidden
// groups have no effect.
void QVGWizSheet::ApplyMainPage(QVGraphComponent* component) {
  CMainPage& page = MainPage;
  QVGraphStyle& style = component->GraphStyle;
  // With no unit selected in the combo, the rectangle is taken as percent.
  int measurement = page.MeasurementCombo.GetCurSel() < 0 ? QVG_PERCENT : (int)page.MeasurementCombo.GetSelectedData();
  component->SetMeasurement(measurement);
  NotBelowZero(page, IDC_WIZ_LEFT, page.Left, -1);
  NotBelowZero(page, IDC_WIZ_TOP, page.Top, -1);
  NotBelowZero(page, IDC_WIZ_RIGHT, page.Right, -1);
  NotBelowZero(page, IDC_WIZ_BOTTOM, page.Bottom, -1);
  page.SetEditInt(IDC_WIZ_LEFT, page.Left);
  page.SetEditInt(IDC_WIZ_TOP, page.Top);
  page.SetEditInt(IDC_WIZ_RIGHT, page.Right);
  page.SetEditInt(IDC_WIZ_BOTTOM, page.Bottom);
  component->SetRect(page.Left, page.Top, page.Right, page.Bottom);
  // The mask keeps the combo value within the four border bits; a larger value would spill into
  // the shadow field, which starts at bit 4.
  style.ComponentStyle = (style.ComponentStyle & ~(DWORD)QVG_BORDER_MASK) | ((DWORD)page.BorderCombo.GetSelectedData() & 0xF);
  SetShadowStyle(&style, (int)page.ShadowCombo.GetSelectedData());

  const int type = component->GetType();
  if (type == QVG_DISPLAY) {
    // The graph type must be applied before the object size test further down, which reads the
    // type from the style. ApplyGraphType may also store another type than the one first selected.
    ApplyGraphType(component);
    ApplyAxisType(component);
    SetBit(style.StyleA, QVG_A_NO_X_GRID, !page.XGrid);
    SetBit(style.StyleA, QVG_A_NO_Y_GRID, !page.YGrid);
    SetBit(style.StyleA, QVG_A_NO_X_TICKS, !page.XTicks);
    SetBit(style.StyleA, QVG_A_NO_Y_TICKS, !page.YTicks);
    SetBit(style.StyleA, QVG_A_NO_FORCED_ZERO, !page.ShowZero);
    SetBit(style.StyleB, QVG_B_LABELS_FOLLOW_SCOPE, page.RelativeIndex);
    SetBit(style.StyleA, QVG_A_EXPLICIT_SIZE, page.UseMaxSize);
    // A negative entry is stored by its magnitude, so -12 becomes 12.0.
    if (page.UseMaxSize) style.SetMaxWidth(std::abs((double)page.MaxSize));
    const BOOL whole = HasObjectSize(style.Style & QVG_GRAPHTYPE_MASK) && !page.UseMaxSize;
    page.ShowControl(IDC_WIZ_WHOLE_INSIDE, whole);
    // While the check box is hidden its value means nothing for this chart, so the stored bit
    // stays as it is.
    if (whole) SetBit(style.StyleB, QVG_B_PIE_LABELS_INSIDE, page.WholeObjectInside);
    NotBelowZero(page, IDC_WIZ_MINI, page.MinIndex, -1);
    NotBelowZero(page, IDC_WIZ_MAXI, page.MaxIndex, -1);
    NotBelowZero(page, IDC_WIZ_MING, page.MinGroup, -1);
    NotBelowZero(page, IDC_WIZ_MAXG, page.MaxGroup, -1);
    component->SetScope(page.MinIndex, page.MaxIndex, page.MinGroup, page.MaxGroup);
  } else if (type == QVG_TITLE) {
    WorkingGraph->SetLabelText(page.ChartTitle, 1);
  } else if (type == QVG_LEGEND) {
    auto* legend = static_cast<QVGraphLegend*>(component);
    style.StyleB = (style.StyleB & ~(DWORD)QVG_B_LEGENDSTYLE_MASK) | ((DWORD)page.LegendStyleCombo.GetSelectedData() & 0xFF);
    style.StyleC = (style.StyleC & ~(DWORD)QVG_KEYSTYLE_MASK) | ((DWORD)page.KeyStyleCombo.GetSelectedData() & QVG_KEYSTYLE_MASK);
    SetBit(style.StyleA, QVG_A_NO_AXES, page.RectLock);
    SetBit(style.StyleA, QVG_A_KEY_LEFT, page.KeyFirst);
    // Only negative sizes are replaced, here by 5; zero goes through to the legend.
    NotBelowZero(page, IDC_WIZ_KEY_SIZE, page.KeySize, 5);
    legend->SetKeySize(page.KeySize);
    // Columns and rows count only under the lock. Without it, the stored MaxWidth and MaxHeight
    // are left alone, and with it a negative entry becomes 3.
    if (page.RectLock) {
      NotBelowZero(page, IDC_WIZ_COLUMNS, page.Columns, 3);
      NotBelowZero(page, IDC_WIZ_ROWS, page.Rows, 3);
      style.SetMaxWidth(page.Columns);
      style.MaxHeight = page.Rows;
    }
  } else if (type == QVG_TEXTPANEL) {
    auto* panel = static_cast<QVGTextPanel*>(component);
    // The title text and orientation are written only when the title is in use, whereas the body
    // and the use flag are written in either case.
    if (page.UseTitle) {
      panel->SetTitleText(page.PanelTitle, 1);
      panel->SetTitleOrientation(page.TitleOrientation);
    }
    panel->SetBodyText(page.PanelBody, 1);
    panel->SetBodyResize(page.BodyResize);
    panel->SetUseTitle(page.UseTitle);
  }
}

// Reads the chosen type, asks for confirmation where the type needs it, then sends the code down
// the standard or the custom path. With no selection or no item behind it, the display keeps its
// type.
void QVGWizSheet::ApplyGraphType(QVGraphComponent* display) {
  int selected = MainPage.ChartTypeCombo.GetCurSel();
  if (selected < 0) return;
  auto* item = reinterpret_cast<QVGGraphTypeItem*>(MainPage.ChartTypeCombo.GetItemData(selected));
  if (!item) return;
  DWORD code = (DWORD)item->Code;
  // The type held so far is read from the component selected in the combo. If there is none, it
  // counts as 0, so the types that need a confirmation will ask for it.
  QVGraphComponent* current = ComboComponent(MainPage.ComponentCombo, MainPage.ComponentCombo.GetCurSel());
  DWORD currentType = current ? (current->GraphStyle.Style & QVG_GRAPHTYPE_MASK) : 0;
  // Asks nothing if the type was already in use. On any answer but Yes it replaces code, captured
  // by reference, so the tests below work with the step line, and it moves the combo to match.
  auto confirm = [&](BOOL known, UINT question) {
    if (known || AfxMessageBox(Text(question), MB_YESNO) == IDYES) return;
    code = 0x00240000;  // step line only: draws any data
    MainPage.ChartTypeCombo.SelectByKey((int)code);
  };
  // The two codes count as one family here: changing from 0x001C0000 to 0x002E0000 or back asks no
  // question.
  if (code == 0x001C0000 || code == 0x002E0000)
    confirm(currentType == 0x001C0000 || currentType == 0x002E0000, 53605);
  else if (code == 0x001D0000)
    confirm(currentType == 0x001D0000, 53606);
  // Standard codes end at 0x00320000 and have an empty low word. So 0x00320000 is set directly,
  // while 0x00330000 and 0x00240005 both go to ApplyCustomGraphType. That path returns before the
  // vector names are set.
  if (code > 0x00320000 || (code & 0xFFFF) != 0) {
    ApplyCustomGraphType(display, (int)code);
    return;
  }
  display->GraphStyle.SetGraphType(code);
  if (IsVectorType(code)) SetVectorObjectNames();
}

void QVGWizSheet::ApplyAxisType(QVGraphComponent* display) {
  if (MainPage.AxisCombo.GetCurSel() < 0) return;
  DWORD code = (DWORD)MainPage.AxisCombo.GetSelectedData();
  // A standard axis code uses only the top byte, up to 0x1B. 0x1B000000 is set directly;
  // 0x1C000000 and 0x05000001 go to ApplyCustomAxisType.
  if ((code & 0x00FFFFFF) == 0 && (code >> 24) <= 0x1B)
    display->GraphStyle.SetAxisType(code);
  else
    ApplyCustomAxisType(display, (int)code);
}

void QVGWizSheet::SetVectorObjectNames() {
  const int groups = WorkingGraph->GetGroupCount();
  // Groups are taken four at a time, and an incomplete set at the end is skipped: with 10 groups,
  // g is 0 and 4, and groups 8 and 9 keep their names.
  for (int g = 0; g + 3 < groups; g += 4) {
    // The first group of each four sets the item count for all of them. Shorter groups are covered
    // by the null test on FindDataItem.
    const int items = WorkingGraph->GetGroupSize(g, FALSE);
    for (int i = 0; i < items; ++i)
      for (int k = 0; k < 4; ++k)
        if (QVGraphData* item = WorkingGraph->FindDataItem(i, g + k)) item->GetStyle()->ObjectName = "TAILA|ARROWA";
  }
}

// Goes through every group singly, with its own item count, so it also reaches groups outside a
// complete set of four.
void QVGWizSheet::ClearObjectNames() {
  const int groups = WorkingGraph->GetGroupCount();
  for (int g = 0; g < groups; ++g) {
    const int items = WorkingGraph->GetGroupSize(g, FALSE);
    for (int i = 0; i < items; ++i)
      if (QVGraphData* item = WorkingGraph->FindDataItem(i, g)) item->GetStyle()->ObjectName.Empty();
  }
}

void QVGWizSheet::LoadFillPage(QVGraphComponent* component) {
  CFillStyle& page = FillPage;
  const BOOL panel = component->GetType() == QVG_TEXTPANEL;
  // The part controls are switched before the style is looked up, so they are right even when the
  // method returns early because a panel has no title. In that case the other page values stay as
  // they were.
  for (int id : {IDC_WIZ_FILL_PART_BOX, IDC_WIZ_FILL_TITLE, IDC_WIZ_FILL_BODY})
    if (CWnd* control = page.GetDlgItem(id)) control->ShowWindow(panel ? SW_SHOW : SW_HIDE);
  QVGraphStyle* style = FillStyleOf(component, page.TitleOrBody);
  if (!style) return;
  // The fill code starts at bit 8: a field of 0x0400 gives 4, the angled gradient.
  const int fill = (int)((style->ComponentStyle & QVG_FILL_MASK) >> 8);
  // Codes 0 to 3 all enable the controls of a solid fill; the switch below still tells them apart
  // for FillType.
  page.EnableFillControls(fill == 4 ? QVGWF_ANGLE : fill == 5 ? QVGWF_RESOURCE : fill == 6 ? QVGWF_IMAGE : QVGWF_SOLID);
  switch (fill) {
    case 0: page.FillType = QVGWF_NONE; break;
    case 2: page.FillType = QVGWF_VERTICAL; break;
    case 3: page.FillType = QVGWF_HORIZONTAL; break;
    case 4: page.FillType = QVGWF_ANGLE; break;
    case 5: page.FillType = QVGWF_RESOURCE; break;
    case 6: page.FillType = QVGWF_IMAGE; break;
    // Code 1 and codes without a case of their own are shown as solid, and applying the page then
    // stores them as 1.
    default: page.FillType = QVGWF_SOLID; break;
  }
  page.Angle = (int)style->Angle;
  page.FileName = style->GetImage();
  // The page member is the inverse of the style bit: stretching gives 0, tiling gives 1.
  page.TileImage = (style->ComponentStyle & QVG_STRETCH_IMAGE) ? 0 : 1;
  page.StartSwatch.Color = style->RGBColorA;
  page.EndSwatch.Color = style->RGBColorB;
}

void QVGWizSheet::ApplyFillPage(QVGraphComponent* component) {
  CFillStyle& page = FillPage;
  QVGraphStyle* style = FillStyleOf(component, page.TitleOrBody);
  if (!style) return;
  // Replaces only the fill field. Code 5 turns 0x0321 into 0x0521, leaving the border and shadow
  // bits in the low byte.
  auto setFill = [&](DWORD code) { style->ComponentStyle = (style->ComponentStyle & ~(DWORD)QVG_FILL_MASK) | (code << 8); };
  switch (page.FillType) {
    case QVGWF_NONE: setFill(0); break;
    case QVGWF_ANGLE:
      setFill(4);
      style->RGBColorA = page.StartSwatch.Color;
      style->RGBColorB = page.EndSwatch.Color;
      style->Angle = page.Angle;
      break;
    case QVGWF_RESOURCE: setFill(5); break;
    case QVGWF_HORIZONTAL:
      setFill(3);
      style->RGBColorA = page.StartSwatch.Color;
      style->RGBColorB = page.EndSwatch.Color;
      break;
    case QVGWF_VERTICAL:
      setFill(2);
      style->RGBColorA = page.StartSwatch.Color;
      style->RGBColorB = page.EndSwatch.Color;
      break;
    case QVGWF_IMAGE: setFill(6); break;
    default:
      // A solid fill writes only the first colour, so the second one stays in the style for a
      // later gradient.
      setFill(1);
      style->RGBColorA = page.StartSwatch.Color;
      break;
  }
  // The image name and the stretch bit are written only for the two fills that use them; the
  // others leave both untouched.
  if (page.FillType == QVGWF_RESOURCE || page.FillType == QVGWF_IMAGE) {
    style->SetImage(page.FileName);
    SetBit(style->ComponentStyle, QVG_STRETCH_IMAGE, page.TileImage == 0);
  }
}

void QVGWizSheet::LoadFontPage(QVGraphComponent* component) {
  CFontStyle& page = FontPage;
  const int type = component->GetType();
  for (int id : {IDC_WIZ_FONT_PART_BOX, IDC_WIZ_FONT_TITLE, IDC_WIZ_FONT_BODY})
    if (CWnd* control = page.GetDlgItem(id)) control->ShowWindow(type == QVG_TEXTPANEL ? SW_SHOW : SW_HIDE);
  // Splits the font style word into the check boxes: 0x13 means bold, italic and automatic size.
  // ApplyFontPage gets the combined word back from StyleFlags.
  auto flags = [&](int style) {
    page.Bold = (style & 0x01) != 0;
    page.Italic = (style & 0x02) != 0;
    page.Underline = (style & 0x04) != 0;
    page.StrikeOut = (style & 0x08) != 0;
    page.AutoSize = (style & 0x10) != 0;
  };
  if (IsTitleKind(type)) {
    auto* title = static_cast<QVGraphTitle*>(component);
    page.Swatch.Color = title->GetTextColor();
    flags(title->GetFontStyle());
    // This needs AutoSize from the flags call just before it. With automatic size on, the edit
    // shows 10 in place of the stored size.
    page.Size = page.AutoSize ? 10 : title->GetFontSize();
    page.FaceName = *title->GetFaceName();
    page.Alignment = title->GetJustification();
  } else if (type == QVG_TEXTPANEL) {
    auto* panel = static_cast<QVGTextPanel*>(component);
    // Part 1 is the body. For the title part of a panel that uses no title, the page keeps its
    // present values.
    if (page.TitleOrBody == 1) {
      page.Swatch.Color = panel->GetBodyTextColor();
      page.Size = panel->GetBodyFontSize();
      panel->GetBodyFontFaceName(&page.FaceName);
      flags(panel->GetBodyFontStyle());
      page.Alignment = panel->GetBodyFontJustification();
    } else if (panel->GetUseTitle()) {
      page.Swatch.Color = panel->GetTitleTextColor();
      page.Size = panel->GetTitleFontSize();
      panel->GetTitleFontFaceName(&page.FaceName);
      flags(panel->GetTitleFontStyle());
      page.Alignment = panel->GetTitleFontJustification();
    }
  }
}

// Casts by component type and writes the page's font through that type's own setters. Labels and
// decimal scales take no alignment from the page.
void QVGWizSheet::ApplyFontPage(QVGraphComponent* component) {
  CFontStyle& page = FontPage;
  const int type = component->GetType();
  const int flags = page.StyleFlags();
  if (IsTitleKind(type)) {
    auto* title = static_cast<QVGraphTitle*>(component);
    title->SetTextColor(page.Swatch.Color);
    title->SetFont(page.Size, flags, page.FaceName);
    title->SetJustification(page.Alignment);
  } else if (type == QVG_LABEL) {
    auto* label = static_cast<QVGraphLabel*>(component);
    label->SetTextColor(page.Swatch.Color);
    label->SetFontSize(page.Size);
    label->SetFaceName(page.FaceName);
    label->SetFontStyleWord(flags);
  } else if (type == QVG_TEXTPANEL) {
    auto* panel = static_cast<QVGTextPanel*>(component);
    if (page.TitleOrBody == 1) {
      panel->SetBodyTextColor(page.Swatch.Color);
      panel->SetBodyFontSize(page.Size);
      panel->SetBodyFontFaceName(page.FaceName);
      panel->SetBodyFontStyle(flags);
      panel->SetBodyFontJustification(page.Alignment);
    } else {
      panel->SetTitleTextColor(page.Swatch.Color);
      panel->SetTitleFontSize(page.Size);
      panel->SetTitleFontFaceName(page.FaceName);
      panel->SetTitleFontStyle(flags);
      panel->SetTitleFontJustification(page.Alignment);
    }
  } else if (type == QVG_DECIMALSCALE) {
    auto* scale = static_cast<QVGDecimalScale*>(component);
    scale->SetTextColor(page.Swatch.Color);
    scale->SetFontSize(page.Size);
    scale->SetFaceName(page.FaceName);
    scale->SetFontStyle(flags);
  } else {
    // Other types have no font to set, so they leave before the graph's components are invalidated
    // for nothing.
    return;
  }
  WorkingGraph->InvalidateComponents();
}
