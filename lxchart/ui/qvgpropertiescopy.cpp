/*
 * Carries settings between a chart component or data style and the members of the sheet's pages.
 * One pair of functions serves components, the other data styles, and within a pair the copy back
 * reverses the packing and sign rules of the copy in. No controls are touched here, so the pages'
 * own data exchange has to run before the copy back. Codes packed in style words are replaced
 * under a mask, which leaves the neighbouring bits as they were.
 */
#include "lxchart/ui/qvgpropertiescopy.h"

#include <cstdlib>

#include "lxchart/components/qvgraphlabel.h"
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/display/qvgdisplaybase.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphstyle.h"

namespace {

// Row of a data-style list <-> style code; codes without a row of their own
// are stored as 0 and show as the row of code 0.
const int kInteriorTable[] = {0, 1, 2, 3, 4, 5, 6, 0, 8};
// One table serves both directions, since each entry is either its own index or 0. Choosing row 7,
// "Rod", stores 0, while rows 10 and 11 keep their numbers.
const int kObjectTable[] = {0, 1, 2, 3, 4, 5, 6, 0, 0, 0, 10, 11};
// Code 3 shows as row 0, and choosing row 3, "Pattern", stores 0.
const int kLineTable[] = {0, 1, 2, 0, 4};

// -1 (no row) for a code beyond the table.
template <size_t N>
int Shown(const int (&table)[N], DWORD code) {
  // For example, object code 12 lies beyond the twelve entries and gives -1, which leaves the list
  // without a selection.
  return code < N ? table[code] : -1;
}

// FALSE for no row: the stored code stays.
template <size_t N>
BOOL Stored(const int (&table)[N], int row, DWORD& code) {
  // code is written on success alone, so the caller has to test the answer before using it.
  if (row < 0 || row >= (int)N) return FALSE;
  code = (DWORD)table[row];
  return TRUE;
}

// The value must already be shifted to the field's place; bits of it outside the mask are dropped.
void SetBits(DWORD& word, DWORD mask, DWORD value) { word = (word & ~mask) | (value & mask); }

void SetBit(DWORD& word, DWORD bit, BOOL on) { word = on ? (word | bit) : (word & ~bit); }

BOOL HasBit(DWORD word, DWORD bit) { return (word & bit) != 0; }

// A changed image name is loaded again at the next drawing.
void SetImage(QVGraphStyle& style, const CString& name) {
  // The names are compared before the assignment; afterwards they would be equal and the old image
  // would still count as loaded.
  if (name != style.Image) style.StyleB &= ~(DWORD)QVG_B_IMAGE_LOADED;
  style.Image = name;
}

// A radio choice of -1 (no button) leaves the code as it is.
void SetCode(DWORD& word, DWORD mask, int shift, int choice) {
  // Fill choice 5 with shift 8 becomes 0x500.
  if (choice >= 0) SetBits(word, mask, (DWORD)(choice & 0xF) << shift);
}

}  // namespace

BOOL QVGWantsFontPage(QVGraphComponent* component) {
  switch (component->GetType()) {
    case QVG_DISPLAY:
    case QVG_TITLE:
    case QVG_LEGEND:
    case QVG_LABELBLOCK:
      return TRUE;
    case QVG_LABEL: {
      auto* label = dynamic_cast<QVGraphLabel*>(component);
      // A free-standing label gets the page, while a member of a block gets it only when it uses a
      // font of its own.
      return !label || !label->IsBlockMember() || label->GetUseLocalFont();
    }
    default:
      return FALSE;
  }
}

// withFontPage must be the same here and in the copy back. If it were FALSE here and TRUE there,
// the font page's own values, by default size 0 and no face name, would overwrite the title's
// font.
void QVGCopyComponentToSheet(QVGraphComponent* c, QVGraphComponentProperties& sheet, BOOL withFontPage) {
  QVGraphStyle& style = c->GraphStyle;
  QVGraphRect* rect = c->GetGraphRect();
  QVGCTypeAndPos& pos = sheet.m_typeAndPos;
  pos.Left = rect->Left;
  pos.Top = rect->Top;
  pos.Right = rect->Right;
  pos.Bottom = rect->Bottom;
  pos.Measurement = rect->GetMeasurement();
  // The type code doubles as the string resource id of the name. The name is for display: the copy
  // back does not read it.
  pos.TypeName.LoadString((UINT)c->GetType());
  pos.XAngle = style.XAngle;
  pos.YAngle = style.YAngle;
  pos.ZAngle = style.ZAngle;

  QVGCFillStyle& fill = sheet.m_fillStyle;
  // ComponentStyle packs the border code in bits 0 to 3, the shadow in 4 to 7 and the fill in 8 to
  // 11: 0x213 is fill 2, shadow 1, border 3.
  fill.FillStyle = (int)((style.ComponentStyle >> 8) & 0xF);
  fill.Color1Swatch.Color = style.RGBColorA;
  fill.Color2Swatch.Color = style.RGBColorB;
  fill.Angle = style.Angle;
  fill.ImageName = style.Image;
  sheet.m_borderStyle.BorderStyle = (int)(style.ComponentStyle & 0xF);
  sheet.m_shadowStyle.ShadowStyle = (int)((style.ComponentStyle >> 4) & 0xF);

  // The class decides here, not the type code, so a component derived from QVGraphTitle takes part
  // as well.
  auto* title = dynamic_cast<QVGraphTitle*>(c);
  if (withFontPage && title) {
    QVGCFontStyle& font = sheet.m_fontStyle;
    font.FaceName = *title->GetFaceName();
    // The sign of the size carries the unit: 12 shows as 12 points, -12 as 12 pixels.
    const int size = title->GetFontSize();
    font.Size = std::abs(size);
    font.Units = size < 0 ? 1 : 0;
    font.ColorSwatch.Color = title->GetTextColor();
    const int bits = title->GetFontStyle();
    font.Bold = (bits & QVG_FONT_BOLD) != 0;
    font.Italic = (bits & QVG_FONT_ITALIC) != 0;
    font.Underline = (bits & QVG_FONT_UNDERLINE) != 0;
    font.StrikeOut = (bits & QVG_FONT_STRIKEOUT) != 0;
    font.AutoSize = (bits & QVG_FONT_AUTOSIZE) != 0;
    font.Justification = title->GetJustification();
  }

  // Just the page that belongs to the type is filled. The copy back switches on the same type, so
  // it does not read the pages left out here.
  switch (c->GetType()) {
    case QVG_DISPLAY: {
      QVGCDisplayStyle& d = sheet.m_displayStyle;
      // The three codes stay at their own bit positions, and the copy back hands them over without
      // a shift.
      d.GraphType = style.Style & QVG_GRAPHTYPE_MASK;
      d.AxisType = style.Style & QVG_AXISTYPE_MASK;
      d.LabelStyle = style.StyleC & QVG_LABELSTYLE_MASK;
      d.FirstGroup = c->MinGroup;
      d.LastGroup = c->MaxGroup;
      d.FirstIndex = c->MinIndex;
      d.LastIndex = c->MaxIndex;
      // The NO_ bits are turned round, so a clear bit checks its box; the log scale and
      // data-before-frame bits are taken as they are.
      const DWORD a = style.StyleA;
      d.LogScale = HasBit(a, QVG_A_LOG_SCALE);
      d.AlwaysShowZero = !HasBit(a, QVG_A_NO_FORCED_ZERO);
      d.ShowXLabels = !HasBit(a, QVG_A_NO_X_LABELS);
      d.ShowYLabels = !HasBit(a, QVG_A_NO_Y_LABELS);
      d.ShowZLabels = !HasBit(a, QVG_A_HIDDEN_NO_Z_LABELS);
      d.ShowXGridLines = !HasBit(a, QVG_A_NO_X_GRID);
      d.ShowYGridLines = !HasBit(a, QVG_A_NO_Y_GRID);
      d.ShowZGridLines = !HasBit(a, QVG_A_NO_Z_GRID);
      d.ShowTickMarks = !HasBit(a, QVG_A_NO_X_TICKS);
      d.ShowGridOnTop = HasBit(a, QVG_A_DATA_BEFORE_FRAME);
      break;
    }
    case QVG_LEGEND: {
      QVGCLegendEdit& l = sheet.m_legendEdit;
      l.LegendType = (int)(style.StyleB & QVG_B_LEGENDSTYLE_MASK);
      // The key code keeps its place in the word because the legend page does the shifting, while
      // LegendType is already a row number.
      l.KeyStyle = style.StyleC & QVG_KEYSTYLE_MASK;
      l.FirstGroup = c->MinGroup;
      l.LastGroup = c->MaxGroup;
      l.FirstIndex = c->MinIndex;
      l.LastIndex = c->MaxIndex;
      break;
    }
    case QVG_LABEL:
      if (auto* label = dynamic_cast<QVGraphLabel*>(c)) {
        QVGCLabelStyle& l = sheet.m_labelStyle;
        // A label's text angle is the same ZAngle that the component page shows.
        l.Orientation = style.ZAngle;
        l.PositionX = label->GetPosX();
        l.PositionY = label->GetPosY();
        l.LocationPoint = label->GetLocationPoint();
      }
      break;
    default:
      break;
  }
}

void QVGCopySheetToComponent(QVGraphComponentProperties& sheet, QVGraphComponent* c, BOOL withFontPage) {
  QVGraphStyle& style = c->GraphStyle;
  QVGCTypeAndPos& pos = sheet.m_typeAndPos;
  QVGraphRect* rect = c->GetGraphRect();
  // An unchecked radio group gives -1, which fails this test and keeps the present measurement;
  // the coordinates are set in either case.
  if (pos.Measurement >= QVG_PIXELS && pos.Measurement <= QVG_PERCENT) rect->SetMeasurement(pos.Measurement);
  rect->SetRect(pos.Left, pos.Top, pos.Right, pos.Bottom);
  style.XAngle = pos.XAngle;
  style.YAngle = pos.YAngle;
  style.ZAngle = pos.ZAngle;

  QVGCFillStyle& fill = sheet.m_fillStyle;
  SetCode(style.ComponentStyle, QVG_FILL_MASK, 8, fill.FillStyle);
  style.RGBColorA = fill.Color1Swatch.Color;
  style.RGBColorB = fill.Color2Swatch.Color;
  style.Angle = fill.Angle;
  SetImage(style, fill.ImageName);
  SetCode(style.ComponentStyle, QVG_BORDER_MASK, 0, sheet.m_borderStyle.BorderStyle);
  SetCode(style.ComponentStyle, QVG_SHADOW_MASK, 4, sheet.m_shadowStyle.ShadowStyle);

  auto* title = dynamic_cast<QVGraphTitle*>(c);
  if (withFontPage && title) {
    QVGCFontStyle& font = sheet.m_fontStyle;
    const int bits = (font.Bold ? QVG_FONT_BOLD : 0) | (font.Italic ? QVG_FONT_ITALIC : 0) |
                     (font.Underline ? QVG_FONT_UNDERLINE : 0) | (font.StrikeOut ? QVG_FONT_STRIKEOUT : 0) |
                     (font.AutoSize ? QVG_FONT_AUTOSIZE : 0);
    // Puts the unit back into the sign: 12 pixels is stored as -12.
    title->SetFont(font.Units == 1 ? -font.Size : font.Size, bits, font.FaceName);
    title->SetTextColor(font.ColorSwatch.Color);
    if (font.Justification >= 0) title->SetJustification(font.Justification);
    // Set even when the user altered nothing, since the old font is not compared.
    title->SetFontChanged(TRUE);
  }

  switch (c->GetType()) {
    case QVG_DISPLAY: {
      QVGCDisplayStyle& d = sheet.m_displayStyle;
      style.SetGraphType(d.GraphType);
      style.SetAxisType(d.AxisType);
      SetBits(style.StyleC, QVG_LABELSTYLE_MASK, d.LabelStyle);
      c->SetMinIndex(d.FirstIndex);
      c->SetMaxIndex(d.LastIndex);
      c->SetMinGroup(d.FirstGroup);
      c->SetMaxGroup(d.LastGroup);
      style.SetLogScale(d.LogScale);
      DWORD& a = style.StyleA;
      // An unchecked box sets its NO_ bit, the reverse of the reading in QVGCopyComponentToSheet.
      SetBit(a, QVG_A_NO_FORCED_ZERO, !d.AlwaysShowZero);
      SetBit(a, QVG_A_NO_X_GRID, !d.ShowXGridLines);
      SetBit(a, QVG_A_NO_Y_GRID, !d.ShowYGridLines);
      SetBit(a, QVG_A_NO_Z_GRID, !d.ShowZGridLines);
      SetBit(a, QVG_A_NO_X_LABELS, !d.ShowXLabels);
      SetBit(a, QVG_A_NO_Y_LABELS, !d.ShowYLabels);
      SetBit(a, QVG_A_HIDDEN_NO_Z_LABELS, !d.ShowZLabels);
      SetBit(a, QVG_A_NO_X_TICKS, !d.ShowTickMarks);
      SetBit(a, QVG_A_DATA_BEFORE_FRAME, d.ShowGridOnTop);
      // Comes after the style and the data scope are written, so that the reset finds the new
      // values.
      if (auto* display = dynamic_cast<QVGDisplayBase*>(c)) display->ResetDisplay();
      break;
    }
    case QVG_LEGEND: {
      QVGCLegendEdit& l = sheet.m_legendEdit;
      SetBits(style.StyleB, QVG_B_LEGENDSTYLE_MASK, (DWORD)l.LegendType);
      SetBits(style.StyleC, QVG_KEYSTYLE_MASK, l.KeyStyle);
      c->SetMinIndex(l.FirstIndex);
      c->SetMaxIndex(l.LastIndex);
      c->SetMinGroup(l.FirstGroup);
      c->SetMaxGroup(l.LastGroup);
      break;
    }
    case QVG_LABEL:
      if (auto* label = dynamic_cast<QVGraphLabel*>(c)) {
        QVGCLabelStyle& l = sheet.m_labelStyle;
        label->SetLocationPoint(l.LocationPoint);
        // ZAngle was already set from the component page above; for a label this later value wins.
        style.ZAngle = l.Orientation;
        label->SetPosX(l.PositionX);
        label->SetPosY(l.PositionY);
      }
      break;
    default:
      break;
  }
}

void QVGCopyDataStyleToSheet(QVGraphStyle& style, QVGraphComponentProperties& sheet, BOOL isList) {
  QVGInteriorEdit& in = sheet.m_interiorEdit;
  // Style packs the line code in bits 0 to 3, the interior in 4 to 7 and the object in 8 to 15:
  // 0x0524 is a "2D Bar" with interior "Color" and frame "Color".
  in.InteriorStyle = Shown(kInteriorTable, (style.Style >> 4) & 0xF);
  in.Color1Swatch.Color = style.RGBColorA;
  in.Color2Swatch.Color = style.RGBColorB;
  in.Angle = style.Angle;
  in.ResourceName = style.Image;
  in.ObjectName = style.ObjectName;
  in.Stretch = HasBit(style.ComponentStyle, QVG_STRETCH_IMAGE);

  QVGObjStyle& obj = sheet.m_objStyle;
  // AllObjects is not loaded here: it is a request to the copy back, not a setting the style
  // stores.
  obj.IsList = isList;
  obj.ObjectType = Shown(kObjectTable, (style.Style >> 8) & 0xFF);
  obj.FrameType = Shown(kLineTable, style.Style & 0xF);
  obj.FrameColorSwatch.Color = style.RGBFrameColor;
  obj.FrameWidth = style.FrameWidth;
  obj.UseMaxDimensions = HasBit(style.StyleA, QVG_A_EXPLICIT_SIZE);
  obj.Width = style.MaxWidth;
  obj.Height = style.MaxHeight;
  obj.Depth = style.MaxDepth;
}

// list may be null; the style is then written alone and handed to no items.
void QVGCopySheetToDataStyle(QVGraphComponentProperties& sheet, QVGraphStyle& style, QVGraphDataList* list) {
  QVGInteriorEdit& in = sheet.m_interiorEdit;
  DWORD code = 0;
  if (Stored(kInteriorTable, in.InteriorStyle, code)) SetBits(style.Style, QVG_INTERIOR_MASK, code << 4);
  style.RGBColorA = in.Color1Swatch.Color;
  style.RGBColorB = in.Color2Swatch.Color;
  style.Angle = in.Angle;
  SetImage(style, in.ResourceName);
  style.ObjectName = in.ObjectName;
  SetBit(style.ComponentStyle, QVG_STRETCH_IMAGE, in.Stretch);

  QVGObjStyle& obj = sheet.m_objStyle;
  // A code the list could not show came in as -1, so without a new choice it survives here
  // unchanged.
  if (Stored(kObjectTable, obj.ObjectType, code)) SetBits(style.Style, QVG_OBJECTTYPE_MASK, code << 8);
  if (Stored(kLineTable, obj.FrameType, code)) SetBits(style.Style, QVG_LINETYPE_MASK, code);
  style.FrameWidth = obj.FrameWidth;
  style.RGBFrameColor = obj.FrameColorSwatch.Color;
  style.MaxWidth = obj.Width;
  style.MaxHeight = obj.Height;
  style.MaxDepth = obj.Depth;
  SetBit(style.StyleA, QVG_A_EXPLICIT_SIZE, obj.UseMaxDimensions);

  if (list && obj.IsList && obj.AllObjects) {
    // Taken after the last field is set, so the items get the finished style, and kept apart so
    // that writing to an item cannot alter the source midway.
    const QVGraphStyle copy(style);
    for (int i = 0; i < (int)list->GetCount(); ++i)
      if (QVGraphData* item = list->GetItem(i, TRUE)) item->GetStyle()->Copy(copy);
  }
}
