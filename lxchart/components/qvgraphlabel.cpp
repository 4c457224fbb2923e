#include "lxchart/components/qvgraphlabel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphexception.h"
#include "lxchart/model/templatetext.h"
#include "lxchart/model/qvgcompiledpolygon.h"
#include "platform/core/scan.h"
#include "platform/core/stdiofile.h"

IMPLEMENT_SERIAL(QVGraphLabel, QVGraphTitle, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr double kPi = 3.1415926;

// Offset of the text box's top-left corner from the position, per anchor.
POINT AnchorOffset(int anchor, int w, int h) {
  switch (anchor) {
    case QVG_ANCHOR_LEFT: return {0, -h / 2};
    case QVG_ANCHOR_TOPLEFT: return {0, 0};
    case QVG_ANCHOR_TOP: return {-w / 2, 0};
    case QVG_ANCHOR_TOPRIGHT: return {-w, 0};
    case QVG_ANCHOR_RIGHT: return {-w, -h / 2};
    case QVG_ANCHOR_BOTTOMRIGHT: return {-w, -h};
    case QVG_ANCHOR_BOTTOM: return {-w / 2, -h};
    case QVG_ANCHOR_BOTTOMLEFT: return {0, -h};
    default: return {-w / 2, -h / 2};
  }
}

// The shift of the outline box per anchor, so that it surrounds the text.
POINT OutlineShift(int anchor, int w, int h) {
  switch (anchor) {
    case QVG_ANCHOR_LEFT: return {w / 2, 0};
    case QVG_ANCHOR_TOPLEFT: return {w / 2, h / 2};
    case QVG_ANCHOR_TOP: return {0, h / 2};
    case QVG_ANCHOR_TOPRIGHT: return {-w / 2, h / 2};
    case QVG_ANCHOR_RIGHT: return {-w / 2, 0};
    case QVG_ANCHOR_BOTTOMRIGHT: return {-w / 2, -h / 2};
    case QVG_ANCHOR_BOTTOM: return {0, -h / 2};
    case QVG_ANCHOR_BOTTOMLEFT: return {w / 2, -h / 2};
    default: return {0, 0};
  }
}

// Pen of each box side for the eight octants of the label's angle:
// 0 white, 1 grey, 2 black.
constexpr int kBevelPens[32] = {0, 2, 2, 0, 0, 1, 2, 1, 0, 0, 2, 2, 1, 0, 1, 2,
                                2, 0, 0, 2, 2, 1, 0, 1, 2, 2, 0, 0, 1, 2, 1, 0};

constexpr const char* kTemporaryTagName = "_KC_TEMPORARY_TAG_OBJECT_";
constexpr const char* kTagBlockName = "_KC_TAG_BLOCK_";

}  // namespace

bool QVGraphLabel::IsTemporaryTagName(const char* name) {
  return name != nullptr && (std::strcmp(name, kTemporaryTagName) == 0 || std::strcmp(name, kTagBlockName) == 0);
}

QVGraphLabel::QVGraphLabel()
    : PosY(0.0),
      PosX(0.0),
      VectorStandard(TRUE),
      LabelStandard(TRUE),
      Moveable(FALSE),
      VectorX(1.0),
      VectorY(0.0),
      LocationPoint(QVG_ANCHOR_TOPLEFT),
      ParentBlock(nullptr),
      BlockMember(FALSE),
      UseLocalFont(TRUE),
      TextPosition{0, 0} {
  Justification = QVG_JUSTIFY_LEFT;
  GraphStyle.ZAngle = 0.0;
  Type = 53531;
}

QVGraphLabel::~QVGraphLabel() = default;

int QVGraphLabel::GetDefaultFontSize() { return 12; }

void QVGraphLabel::FreeOutline() { Outline.clear(); }

void QVGraphLabel::ApplyStyleBits(QVGraphStyle* style) {
  const DWORD c = style->StyleC;
  const int rotation = (c >> 24) & 0xF;
  SetAngle(rotation >= 1 && rotation <= 7 ? rotation * 45.0 : 0.0);
  static const int kAnchorOfTagPosition[8] = {4, 5, 6, 7, 0, 1, 2, 3};
  const int position = (c >> 20) & 0xF;
  LocationPoint = position < 8 ? kAnchorOfTagPosition[position] : QVG_ANCHOR_CENTRE;
  GraphStyle.RGBColorA = style->RGBGridColor;
  GraphStyle.ComponentStyle = style->ComponentStyle;
  GraphStyle.StyleC = (GraphStyle.StyleC & ~0xF0000u) | (c & 0xF0000u);
  switch ((c >> 30) & 3) {
    case 0: SetFontSize(10); break;
    case 1: SetFontSize(8); break;
    case 2: SetFontSize(12); break;
    default: SetFontSize(GetDefaultFontSize()); break;
  }
}

int QVGraphLabel::GetFontSizePixels() {
  if (GetMeasurement() == 0) return Size;
  return DeviceCoord(TickSize + 0.5);
}

void QVGraphLabel::SetFontSize(double points) {
  if (GetMeasurement() == 0) {
    Size = DeviceCoord(points);
  } else {
    TickSize = points;
    // Kept in step so that the template line carries the size in use.
    Size = DeviceCoord(points + 0.5);
  }
}

void QVGraphLabel::SetPosX(double x) {
  PosX = x;
  if (GetMeasurement() == 0) TextPosition.x = DeviceCoord(x);
}

void QVGraphLabel::SetPosY(double y) {
  PosY = y;
  if (GetMeasurement() == 0) TextPosition.y = DeviceCoord(y);
}

void QVGraphLabel::SetPosition(double x, double y) {
  SetPosX(x);
  SetPosY(y);
  ResolvePosition();
}

void QVGraphLabel::SetPixelPosition(int x, int y) {
  PosX = x;
  PosY = y;
  TextPosition.x = x;
  TextPosition.y = y;
}

const CString& QVGraphLabel::GetText(int code) { return LabelList.GetAnnotation(code); }

QVGraph* QVGraphLabel::GetChart() {
  QVGraphLabelBlock* block = MemberBlock();
  return block ? block->GetParent() : GetParent();
}

CWnd* QVGraphLabel::GetDrawWindow() {
  QVGraphLabelBlock* block = MemberBlock();
  return block ? block->GetDrawWnd() : GetDrawWnd();
}

BOOL QVGraphLabel::IsDrawing() {
  QVGraphLabelBlock* block = MemberBlock();
  return block ? block->IsDrawing() : QVGraphTitle::IsDrawing();
}

CFont* QVGraphLabel::GetFont() {
  QVGraphLabelBlock* block = MemberBlock();
  return (block && !UseLocalFont) ? block->GetFont() : &Font;
}

QVGraphStyle* QVGraphLabel::GetStyle() {
  QVGraphLabelBlock* block = MemberBlock();
  return (block && !UseLocalFont) ? block->GetStyle() : &GraphStyle;
}

COLORREF QVGraphLabel::GetTextColor() {
  QVGraphLabelBlock* block = MemberBlock();
  return block ? block->GetTextColor() : RGBTextColor;
}

int QVGraphLabel::CalcAutoFontSize() {
  QVGraphLabelBlock* block = MemberBlock();
  return block ? block->CalcAutoFontSize() : Size;
}

void QVGraphLabel::SetText(const char* text) {
  QVGraph* chart = GetChart();
  SetTextForCountry(chart ? chart->GetCountryCode() : 1, text);
}

void QVGraphLabel::SetTextForCountry(int code, const char* text) { LabelList.SetAnnotation(code, text); }

double QVGraphLabel::GetMarginY() { return MarginY; }

double QVGraphLabel::GetMarginX() { return MarginX; }

double QVGraphLabel::GetTickSize() { return TickSize; }

void QVGraphLabel::GetLastPixelRect(CRect* out) {
  if (Outline.empty())
    out->SetRectEmpty();
  else
    *out = GetPointsRect(Outline.data(), (int)Outline.size());
}

void QVGraphLabel::SetStandardVector(int code) {
  static const double kVectors[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
  if (code >= 0 && code <= 3) {
    VectorX = kVectors[code][0];
    VectorY = kVectors[code][1];
    VectorStandard = TRUE;
  } else {
    VectorStandard = FALSE;
  }
}

void QVGraphLabel::SetStandardAngle(int code) {
  if (code >= 0 && code <= 3) {
    SetAngle(code * 90.0);
    LabelStandard = TRUE;
  } else {
    LabelStandard = FALSE;
  }
}

void QVGraphLabel::SetVectorAngle(double degrees) {
  const double a = degrees / 180.0 * kPi;
  VectorX = std::cos(a);
  VectorY = std::sin(a);
  VectorStandard = (degrees == 0.0 || degrees == 90.0 || degrees == 180.0 || degrees == 270.0);
}

void QVGraphLabel::SetAngle(double degrees) {
  GetStyle()->ZAngle = degrees;
  if (LOGFONT* lf = GetOwnLogFont()) {
    lf->lfEscapement = (LONG)(degrees * 10);
    lf->lfOrientation = (LONG)(degrees * 10);
  }
}

void QVGraphLabel::SetLogFont(LOGFONT* font) {
  QVGraphTitle::SetLogFont(font);
  if (font) SetAngle(font->lfEscapement / 10);
}

BOOL QVGraphLabel::CreateFont() {
  QVGraph* chart = GetChart();
  if (chart == nullptr) return FALSE;
  CDC* dc = GetMeasureDC();
  if (dc == nullptr) return FALSE;
  Font.Detach();
  HDC hdc = dc->m_hAttribDC ? dc->m_hAttribDC : dc->m_hDC;
  const int s = GetFontSizePixels();
  const int angle = DeviceCoord(GetStyle()->ZAngle);
  LOGFONT* lf = GetOwnLogFont();
  // A negative size is already a pixel height; the kept description takes it
  // as it stands.
  if (lf && s < 0) lf->lfHeight = s;
  Font.Attach(FontFromCache(chart, s, angle, hdc, lf));
  return TRUE;
}

int QVGraphLabel::ResolvePosition() {
  if (!IsDrawing()) return 0;
  QVGraph* chart = GetChart();
  CDC* dc = GetMeasureDC();
  switch (GetMeasurement()) {
    case 1:
      TextPosition.x = DeviceCoord(dc->GetDeviceCaps(LOGPIXELSX) * PosX / 25.4 + 0.5);
      TextPosition.y = DeviceCoord(dc->GetDeviceCaps(LOGPIXELSY) * PosY / 25.4 + 0.5);
      break;
    case 2:
      TextPosition.x = DeviceCoord(dc->GetDeviceCaps(LOGPIXELSX) * PosX + 0.5);
      TextPosition.y = DeviceCoord(dc->GetDeviceCaps(LOGPIXELSY) * PosY + 0.5);
      break;
    case 3: {
      CSize surface(0, 0);
      if (chart) chart->GetSurfaceSize(&surface);
      TextPosition.x = DeviceCoord(surface.cx / 100.0 * PosX + 0.5);
      TextPosition.y = DeviceCoord(surface.cy / 100.0 * PosY + 0.5);
      break;
    }
    default:
      TextPosition.x = DeviceCoord(PosX + 0.5);
      TextPosition.y = DeviceCoord(PosY + 0.5);
      break;
  }
  if (MemberBlock() == nullptr && chart && chart->IsSurfaceRectSet() && !IsInCompound()) {
    const CRect surface = chart->GetDrawRect();
    TextPosition.x += surface.left;
    TextPosition.y += surface.top;
  }
  return 1;
}

POINT* QVGraphLabel::GetTextPosition(POINT* out) {
  ResolvePosition();
  *out = TextPosition;
  return out;
}

POINT* QVGraphLabel::GetTextOrigin(POINT* out) {
  SIZE size;
  MeasureTextNoWrap(&size, GetText(GetCountryCode()));
  const POINT d = AnchorOffset(LocationPoint, size.cx, size.cy);
  const double a = GetStyle()->ZAngle / 180.0 * kPi;
  out->x = TextPosition.x + DeviceCoord(d.x * std::cos(a) + d.y * std::sin(a));
  out->y = TextPosition.y + DeviceCoord(d.y * std::cos(a) - d.x * std::sin(a));
  return out;
}

void QVGraphLabel::CalcOutline(POINT* out, int n) {
  QVGraph* chart = GetChart();
  CDC* dc = GetMeasureDC();
  if (chart == nullptr || dc == nullptr) return;
  const int shape = (GraphStyle.StyleC >> 16) & 0xF;
  const char* name = "_KC_STOCK_SHAPE_BOX";
  double s = 1.0;
  if (shape == QVG_LABEL_CIRCLE || shape == QVG_LABEL_FLASH) {
    name = shape == QVG_LABEL_CIRCLE ? "_KC_STOCK_SHAPE_CIRCLE" : "_KC_STOCK_SHAPE_FLASH";
    s = 1.41421356237;
  }
  QVGCompiledPolygon* polygon = nullptr;
  chart->GetPolygon(name, "", &polygon, 0.0);
  const int count = polygon ? polygon->GetPointCount() : 0;
  Outline.resize(count);

  const CString& text = GetText(GetCountryCode());
  CFont* old = dc->SelectObject(GetFont());
  const int cy = dc->GetTextExtent(text, text.GetLength()).cy;
  SIZE size;
  MeasureTextNoWrap(&size, text);
  dc->SelectObject(old);

  const int A = (int)(size.cx * s) / 2;
  const int B = (int)(size.cy * s) / 2;
  CRect box(-A, -B, A, B);
  box.InflateRect(cy / 6, cy / 6);
  box.OffsetRect(OutlineShift(LocationPoint, size.cx, size.cy));
  if (count == 0) return;
  const POINT* e = polygon->CompileToRect(&box);

  ResolvePosition();
  const double a = GetStyle()->ZAngle / 180.0 * kPi;
  for (int i = 0; i < count; ++i) {
    if (a == 0.0) {
      Outline[i].x = TextPosition.x + e[i].x;
      Outline[i].y = TextPosition.y + e[i].y;
    } else {
      Outline[i].x = TextPosition.x + DeviceCoord(std::sin(a) * e[i].y + std::cos(a) * e[i].x + 0.5);
      Outline[i].y = TextPosition.y + DeviceCoord(std::cos(a) * e[i].y - std::sin(a) * e[i].x + 0.5);
    }
  }
  if (out && out != Outline.data()) std::copy_n(Outline.data(), std::min(n, count), out);
}

SIZE* QVGraphLabel::GetOutlineExtent(SIZE* out) {
  CalcOutline(nullptr, 0);
  // The whole outline: a circle or flash has more than the box's five points.
  const CSize extent = GetPointsExtent(Outline.data(), (int)Outline.size());
  out->cx = extent.cx;
  out->cy = extent.cy;
  return out;
}

CRgn* QVGraphLabel::CreateOutlineRgn() {
  CalcOutline(nullptr, 0);
  CRgn* region = new CRgn;
  region->CreatePolygonRgn(Outline.data(), (int)Outline.size(), ALTERNATE);
  return region;
}

void QVGraphLabel::Draw(CDC* dc, CWnd* wnd) {
  BeginDraw(dc, wnd);
  if (MemberBlock() == nullptr) {
    if (dc->IsPrinting() || Dirty || (Style & QVG_FONT_AUTOSIZE)) FontChanged = TRUE;
    if (FontChanged) CreateFont();
  }
  CalcOutline(nullptr, 0);
  DrawBackground();
  DrawBorder();
  DrawForeground();
  DrawShadow();
  EndDraw();
}

void QVGraphLabel::DrawBackground() {
  if (!DrawPass || !IsLocal() || Outline.empty()) return;
  QVGraphStyle* style = GetStyle();
  if ((style->ComponentStyle & 0xF00) == 0 && ((style->StyleC >> 16) & 0xF) == 0) return;
  FillPolygon(Outline.data(), (int)Outline.size(), style, 0);
}

void QVGraphLabel::DrawBorder() {
  if (!DrawPass || !IsLocal() || Outline.size() < 2) return;
  QVGraphStyle* style = GetStyle();
  const int code = style->ComponentStyle & 0xF;
  if (code == 0) return;
  CDC* dc = GetDrawDC();
  const int sides = (int)Outline.size() - 1;
  // A box has four sides; longer outlines (circle, flash) are shared out over
  // the four so that the whole shape is framed.
  auto sideOf = [sides](int segment) { return sides <= 4 ? segment : segment * 4 / sides; };
  if (code >= 8) {
    for (int i = 0; i < 4; ++i) OnBadBorderStyle();
    return;
  }
  CPen* oldPen = nullptr;
  if (code == 3 || code == 6 || code == 7) {
    oldPen = dc->SelectObject(GetPen(PS_SOLID, 1, style->RGBFrameColor));
    dc->Polyline(Outline.data(), (int)Outline.size());
    dc->SelectObject(oldPen);
    return;
  }
  const int width = code <= 3 ? 1 : 3;
  CPen* pens[3] = {GetPen(PS_SOLID, width, 0xFFFFFF), GetPen(PS_SOLID, width, 0xB3B3B3), GetPen(PS_SOLID, width, 0)};
  double z = std::fmod(style->ZAngle + 27.5, 360.0);
  if (z < 0) z += 360.0;
  const int octant = DeviceCoord(z / 45.0) & 7;
  const int base = (code == 1 || code == 4) ? 4 * octant : 4 * octant + 16;
  oldPen = dc->SelectObject(pens[0]);
  for (int i = 0; i < sides; ++i) {
    dc->SelectObject(pens[kBevelPens[(sideOf(i) + base) % 32]]);
    dc->MoveTo(Outline[i]);
    dc->LineTo(Outline[i + 1]);
  }
  dc->SelectObject(oldPen);
}

void QVGraphLabel::DrawShadow() {
  if (!DrawPass || !IsLocal() || Outline.empty()) return;
  QVGraphStyle* style = GetStyle();
  const int code = (style->ComponentStyle >> 4) & 0xF;
  if (code == 0) return;
  int d;
  switch (code) {
    case 1: d = 3; break;
    case 2: d = 8; break;
    case 3: d = 16; break;
    default: OnBadShadowStyle(); return;
  }
  CDC* dc = GetDrawDC();
  int dx = d, dy = d;
  if (dc->IsPrinting()) {
    dx = (int)(d * GetPrintScaleX(dc));
    dy = (int)(d * GetPrintScaleY(dc));
  }
  std::vector<POINT> moved(Outline);
  OffsetPoints(moved.data(), (int)moved.size(), dx, dy);
  CRgn shadow, body;
  shadow.CreatePolygonRgn(moved.data(), (int)moved.size(), ALTERNATE);
  body.CreatePolygonRgn(Outline.data(), (int)Outline.size(), ALTERNATE);
  shadow.CombineRgn(&shadow, &body, RGN_DIFF);
  CBitmap pattern;
  if (!pattern.LoadBitmap(21561)) return;
  CBrush brush;
  brush.CreatePatternBrush(&pattern);
  const int oldRop = dc->SetROP2(R2_MASKPEN);
  dc->FillRgn(&shadow, &brush);
  dc->SetROP2(oldRop);
}

void QVGraphLabel::DrawForeground() {
  if (!DrawPass) return;
  CDC* dc = GetDrawDC();
  CDC* measure = GetMeasureDC();
  if (dc == nullptr || measure == nullptr) return;
  CFont* oldFont = dc->SelectObject(GetFont());
  CFont* oldMeasureFont = measure != dc ? measure->SelectObject(GetFont()) : nullptr;
  const COLORREF oldColor = dc->GetTextColor();
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const UINT oldAlign = dc->GetTextAlign();
  ResolvePosition();
  POINT origin;
  GetTextOrigin(&origin);
  const CString& text = GetText(GetCountryCode());
  if (!text.IsEmpty()) {
    const int step = measure->GetTextExtent(text, text.GetLength()).cy;
    SIZE size;
    MeasureTextNoWrap(&size, text);
    const double a = GetStyle()->ZAngle / 180.0 * kPi;
    POINT ref = origin;
    switch (Justification) {
      case QVG_JUSTIFY_RIGHT:
        ref.x = origin.x + DeviceCoord(std::cos(a) * size.cx);
        ref.y = origin.y - DeviceCoord(std::sin(a) * size.cx);
        dc->SetTextAlign(TA_RIGHT);
        break;
      case QVG_JUSTIFY_CENTRE:
        ref.x = origin.x + DeviceCoord(std::cos(a) * size.cx * 0.5);
        ref.y = origin.y - DeviceCoord(std::sin(a) * size.cx * 0.5);
        dc->SetTextAlign(TA_CENTER);
        break;
      default:
        dc->SetTextAlign(TA_LEFT);
        break;
    }
    // Lines end at LF, CR or CR LF, as the title breaks them, so a CR LF text
    // shows no stray CR.
    const char* p = text;
    const int length = text.GetLength();
    int start = 0;
    while (start <= length) {
      int end = start;
      while (end < length && p[end] != '\n' && p[end] != '\r') ++end;
      DrawTextLine(dc, ref.x, ref.y, 0, nullptr, p + start, end - start);
      ref.x += DeviceCoord(std::cos(a - kPi / 2) * step);
      ref.y -= DeviceCoord(std::sin(a - kPi / 2) * step);
      if (end >= length) break;
      start = end + ((p[end] == '\r' && end + 1 < length && p[end + 1] == '\n') ? 2 : 1);
    }
  }
  dc->SetTextAlign(oldAlign);
  dc->SetBkMode(oldMode);
  if (oldMeasureFont) measure->SelectObject(oldMeasureFont);
  dc->SelectObject(oldFont);
  dc->SetTextColor(oldColor);
}

int QVGraphLabel::ReadTemplateExtra(const char* text) {
  const int used = ReadTemplateFont(text);
  // The size read is the size in use, whatever the measurement.
  SetFontSize(Size);
  float x = 0, y = 0, vx = 0, vy = 0, angle = 0;
  int anchor = 0, member = 0, more = 0;
  const int fields = LxScan(text + used, " %f %f %f %f %f %d %d%n", &x, &y, &vx, &vy, &angle, &anchor, &member, &more);
  if (fields == 7) {
    SetPosition(x, y);
    VectorX = vx;
    VectorY = vy;
    SetAngle(angle);
    SetLocationPoint(anchor);
    BlockMember = member;
    return used + more;
  }
  // A line with only the font fields is a label with its defaults; a line
  // that breaks off within the label fields is damaged.
  if (fields > 0) ThrowGraphException(16);
  return used;
}

void QVGraphLabel::WriteTemplateKeyword(CStdioFile* file) { file->WriteString("label "); }

void QVGraphLabel::WriteTemplateExtra(CStdioFile* file) {
  CString line;
  line.Format(" %g %g %g %g %g %d %d\n", PosX, PosY, VectorX, VectorY, GetStyle()->ZAngle, LocationPoint,
              BlockMember);
  file->WriteString(line);
  // One line per text; line breaks in a text are escaped so that no text can
  // end its line early and read back as template commands.
  for (POSITION pos = LabelList.GetHeadPosition(); pos;) {
    auto* annotation = static_cast<QVGraphAnnotation*>(LabelList.GetNext(pos));
    line.Format("annotation %d %s\n", annotation->Code, (const char*)QVGEscapeTemplateText(annotation->Annotation));
    file->WriteString(line);
  }
}

void QVGraphLabel::WriteTemplate(CStdioFile* file) {
  // Data tags live for one draw; they are not part of the chart's layout.
  if (IsTemporaryTagName(GraphStyle.ObjectName)) return;
  QVGraphTitle::WriteTemplate(file);
}

void QVGraphLabel::Serialize(CArchive& ar) {
  QVGraphTitle::Serialize(ar);
  LabelList.Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)BlockMember << (LONG)LabelStandard << (LONG)Moveable << (LONG)UseLocalFont << (LONG)VectorStandard;
    ar << PosX << PosY << VectorX << VectorY;
    ar << (LONG)LocationPoint;
    ar.Write(&TextPosition.x, 4);
    ar.Write(&TextPosition.y, 4);
  } else {
    LONG member, standard, moveable, local, vectorStandard, anchor;
    ar >> member >> standard >> moveable >> local >> vectorStandard;
    ar >> PosX >> PosY >> VectorX >> VectorY;
    ar >> anchor;
    LONG position[2];
    ar.EnsureRead(position, 8);
    BlockMember = member;
    LabelStandard = standard;
    Moveable = moveable;
    UseLocalFont = local;
    VectorStandard = vectorStandard;
    SetLocationPoint(anchor);
    TextPosition.x = position[0];
    TextPosition.y = position[1];
  }
}
