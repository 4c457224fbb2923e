/*
 * Draws a text panel: a body text and an optional title at one of its four sides, each with its
 * own font, colour and background. Drawing goes through DrawForeground twice, and SizeForeground
 * picks the pass. The measuring pass splits the graph rectangle into a title box and a body box,
 * and MeasureBoxes stores their union back in the graph rectangle. The second pass shrinks the
 * boxes by their insets and draws the texts. Draw and the measuring GetRect therefore save the
 * user's rectangle and put it back. The inherited font fields hold the body's values and are lent
 * to the title.
 */
#include "lxchart/components/qvgtextpanel.h"

#include <algorithm>

#include "lxchart/model/qvgraph.h"
#include "platform/core/stdiofile.h"

IMPLEMENT_SERIAL(QVGTextPanel, QVGraphTitle, VERSIONABLE_SCHEMA | 1)

namespace {

// At most this many lines of the title are drawn.
constexpr int kMaxTitleLines = 32;

// The insets of a component rectangle: border plus margin on each side (m)
// and the margins alone (M), which part the title from the body.
struct Insets {
  // With a border of 2 and a margin of 4, mx is 6 and MX is 4: the outer edge of a box gets 6, the
  // edge facing the other box gets 4.
  int mx, my, MX, MY;
};

}  // namespace

QVGTextPanel::QVGTextPanel()
    : TitleOrientation(QVG_TITLE_TOP),
      BodyFontJustification(QVG_JUSTIFY_LEFT),
      TitleFontJustification(QVG_JUSTIFY_LEFT),
      BodyRect(0, 0, 0, 0),
      TitleRect(0, 0, 0, 0),
      SizeForeground(FALSE),
      RGBBodyTextColor(0),
      RGBTitleTextColor(0),
      Escapement(0),
      BodyTextRect(0, 0, 0, 0),
      UseTitle(TRUE),
      Resize(TRUE),
      TitleFontSize(10),
      BodyFontSize(10),
      TitleFontStyle(0),
      BodyFontStyle(0),
      TitleFontFaceName("Arial"),
      BodyFontFaceName("Arial") {
  TitleStyle.SetStyleKind(QVG_KIND_COMPONENT);
  Type = QVG_TEXTPANEL;
}

QVGTextPanel::~QVGTextPanel() {
  // The handle belongs to the chart's font cache.
  TitleFont.Detach();
}

// An orientation outside the enum range counts as top, while the stored value stays as it is. The
// test relies on left and right lying between top and bottom in the enum.
int QVGTextPanel::Side() const {
  return (TitleOrientation >= QVG_TITLE_TOP && TitleOrientation <= QVG_TITLE_BOTTOM) ? TitleOrientation
                                                                                      : QVG_TITLE_TOP;
}

// The text for the chart's own country code, which is the one measured and drawn; GetTitleText
// takes any code.
const CString& QVGTextPanel::CurrentTitleText() { return TitleText.GetAnnotation(GetChartCountryCode()); }

const CString& QVGTextPanel::CurrentBodyText() { return BodyText.GetAnnotation(GetChartCountryCode()); }

CString* QVGTextPanel::GetTitleText(CString* out, int code) {
  *out = TitleText.GetAnnotation(code);
  return out;
}

CString* QVGTextPanel::GetBodyText(CString* out, int code) {
  *out = BodyText.GetAnnotation(code);
  return out;
}

void QVGTextPanel::SetTitleText(CString text, int code) { TitleText.SetAnnotation(code, text); }

void QVGTextPanel::SetBodyText(CString text, int code) { BodyText.SetAnnotation(code, text); }

// The setters from here on only store their value. Draw measures the boxes and fonts anew each
// time, so a change takes effect at the next draw.
void QVGTextPanel::SetTitleOrientation(int orientation) { TitleOrientation = orientation; }
int QVGTextPanel::GetTitleOrientation() { return TitleOrientation; }
void QVGTextPanel::SetTitleTextColor(COLORREF color) { RGBTitleTextColor = color; }
void QVGTextPanel::SetBodyTextColor(COLORREF color) { RGBBodyTextColor = color; }
COLORREF QVGTextPanel::GetTitleTextColor() { return RGBTitleTextColor; }
COLORREF QVGTextPanel::GetBodyTextColor() { return RGBBodyTextColor; }
// Points into the panel itself, so changes made through it apply directly, and it must not outlive
// the panel.
QVGraphStyle* QVGTextPanel::GetTitleStyle() { return &TitleStyle; }
void QVGTextPanel::SetBodyFontSize(int size) { BodyFontSize = size; }
int QVGTextPanel::GetBodyFontSize() { return BodyFontSize; }
void QVGTextPanel::SetTitleFontSize(int size) { TitleFontSize = size; }
int QVGTextPanel::GetTitleFontSize() { return TitleFontSize; }
void QVGTextPanel::SetBodyFontStyle(int style) { BodyFontStyle = style; }
int QVGTextPanel::GetBodyFontStyle() { return BodyFontStyle; }
void QVGTextPanel::SetTitleFontStyle(int style) { TitleFontStyle = style; }
int QVGTextPanel::GetTitleFontStyle() { return TitleFontStyle; }
void QVGTextPanel::SetBodyFontFaceName(CString face) { BodyFontFaceName = face; }
void QVGTextPanel::GetBodyFontFaceName(CString* out) { *out = BodyFontFaceName; }
void QVGTextPanel::SetTitleFontFaceName(CString face) { TitleFontFaceName = face; }
void QVGTextPanel::GetTitleFontFaceName(CString* out) { *out = TitleFontFaceName; }
BOOL QVGTextPanel::GetUseTitle() { return UseTitle; }
void QVGTextPanel::SetUseTitle(BOOL use) { UseTitle = use; }
void QVGTextPanel::SetBodyResize(BOOL resize) { Resize = resize; }
BOOL QVGTextPanel::GetBodyResize() { return Resize; }
void QVGTextPanel::SetTitleFontJustification(int justification) { TitleFontJustification = justification; }
int QVGTextPanel::GetTitleFontJustification() { return TitleFontJustification; }
void QVGTextPanel::SetBodyFontJustification(int justification) { BodyFontJustification = justification; }
int QVGTextPanel::GetBodyFontJustification() { return BodyFontJustification; }

// Needs Escapement and, for an auto-sized title, TitleRect to be set beforehand. Outside a draw,
// or without a chart or a DC, it returns early and leaves the previous font in place.
void QVGTextPanel::CreateTitleFont() {
  QVGraph* chart = GetParent();
  CDC* dc = chart && chart->GetCurrentDC() ? chart->GetCurrentDC() : GetDrawDC();
  if (!IsDrawing() || chart == nullptr || dc == nullptr) return;
  const int angle = Escapement / 10;
  int size = TitleFontSize;
  if (TitleFontStyle & QVG_FONT_AUTOSIZE) {
    // A rotated title runs along the height of its box. A strip 20 wide and 80 high at the left
    // gives the text a length of 80 and a depth of 20.
    const int along = IsVertical() ? TitleRect.Height() : TitleRect.Width();
    const int across = IsVertical() ? TitleRect.Width() : TitleRect.Height();
    size = FitFontHeight(CurrentTitleText(), along, across, (TitleFontStyle & QVG_FONT_NOWRAP) == 0, [&](int h) {
      return chart->GetFont(TitleFontFaceName, -h, TitleFontStyle, angle, dc->m_hDC, nullptr);
    });
  }
  // The old handle is released without being deleted, because the font cache owns it; MFC's Attach
  // also expects an object that holds no handle.
  TitleFont.Detach();
  // MFC answers metric queries from the attribute DC, so that one is preferred, and the output DC
  // serves when it is not set.
  TitleFont.Attach(
      chart->GetFont(TitleFontFaceName, size, TitleFontStyle, angle, dc->m_hAttribDC ? dc->m_hAttribDC : dc->m_hDC));
}

// BodyRect must still hold the whole panel here. The result has the bare text size, without
// insets, which MeasureTexts adds afterwards. The out pointer may be TitleRect itself, as it is in
// that call.
RECT* QVGTextPanel::CalcTitleRect(RECT* out) {
  const CRect B = BodyRect;
  CRect I = GetInnerRect(B);
  I.NormalizeRect();
  Escapement = 0;
  CRect strip = I;
  // This strip, a quarter of the inner rectangle, is only the space an auto-sized font is fitted
  // to: an inner height of 80 gives a strip of 20. The measured text size replaces it below.
  // Escapement is in tenths of a degree, so 900 makes the text read upwards and 2700 downwards.
  switch (Side()) {
    case QVG_TITLE_LEFT:
      strip.right = strip.left + I.Width() / 4;
      Escapement = 900;
      break;
    case QVG_TITLE_RIGHT:
      strip.left = strip.right - I.Width() / 4;
      Escapement = 2700;
      break;
    case QVG_TITLE_BOTTOM:
      strip.top = strip.bottom - I.Height() / 4;
      break;
    default:
      strip.bottom = strip.top + I.Height() / 4;
      break;
  }
  TitleRect = strip;
  CreateTitleFont();

  SIZE text{0, 0};
  CDC* measureDC = GetMeasureDC();
  // Without a measuring DC the text size stays 0 by 0, and the title box will consist of its
  // insets alone.
  if (measureDC) {
    CFont* old = measureDC->SelectObject(&TitleFont);
    MeasureText(&text, CurrentTitleText(), (TitleFontStyle & QVG_FONT_NOWRAP) == 0,
                IsVertical() ? I.Height() : I.Width());
    measureDC->SelectObject(old);
  }
  CDC* dc = GetDrawDC();
  const int logx = dc ? dc->GetDeviceCaps(LOGPIXELSX) : 0;
  const int logy = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 0;
  // The text is measured lying flat, but a rotated title exchanges the two axes, so its pixels are
  // converted where the resolutions differ. At 200 by 100 dots per inch the ratio is 0.5: a text
  // 100 wide and 10 high becomes 50 high and 20 wide.
  const double ratio = (logx > 0 && logy > 0) ? (double)logy / logx : 1.0;
  const int across = (int)(text.cy / ratio);
  const int along = (int)(text.cx * ratio);
  // The box is anchored at the outer edge of the panel on the title's side, so that adding the
  // insets later moves only the other edges.
  switch (Side()) {
    case QVG_TITLE_LEFT: TitleRect.SetRect(B.left, B.top, B.left + across, B.top + along); break;
    case QVG_TITLE_RIGHT: TitleRect.SetRect(B.right - across, B.top, B.right, B.top + along); break;
    case QVG_TITLE_BOTTOM: TitleRect.SetRect(B.left, B.bottom - text.cy, B.left + text.cx, B.bottom); break;
    default: TitleRect.SetRect(B.left, B.top, B.left + text.cx, B.top + text.cy); break;
  }
  *out = TitleRect;
  return out;
}

// The measuring pass: the title box is cut from the panel first, then the body is measured in what
// remains. Both boxes include their insets when it ends.
void QVGTextPanel::MeasureTexts() {
  CDC* dc = GetDrawDC();
  CRect B;
  GetGraphRect()->GetDeviceRect(&B, dc, GetDrawWnd());
  CRect I = GetInnerRect(B);
  I.NormalizeRect();
  // The first pair is taken from the inner rectangle and so covers border and margin, the second
  // pair covers the margins alone.
  const Insets in{I.left - B.left, I.top - B.top, DeviceCoord(GetMarginX()), DeviceCoord(GetMarginY())};
  const int side = Side();
  const bool vertical = IsVertical();

  BodyRect = B;
  TitleRect.SetRectEmpty();
  if (UseTitle) {
    CalcTitleRect(&TitleRect);
    // The title grows by the full inset on its outer sides and by the margin alone towards the
    // body. With insets 6 and 4, a left title 50 wide becomes 60 wide, and the body starts at its
    // right edge.
    switch (side) {
      case QVG_TITLE_LEFT:
        TitleRect.right += in.MX + in.mx;
        TitleRect.bottom += 2 * in.my;
        BodyRect.left = TitleRect.right;
        break;
      case QVG_TITLE_RIGHT:
        TitleRect.left -= in.MX + in.mx;
        TitleRect.bottom += 2 * in.my;
        BodyRect.right = TitleRect.left;
        break;
      case QVG_TITLE_BOTTOM:
        TitleRect.top -= in.MY + in.my;
        TitleRect.right += 2 * in.mx;
        BodyRect.bottom = TitleRect.top;
        break;
      default:
        TitleRect.right += 2 * in.mx;
        TitleRect.bottom += in.MY + in.my;
        BodyRect.top = TitleRect.bottom;
        break;
    }
    TitleRect.NormalizeRect();
  }

  // The inherited font fields serve the body.
  Style = BodyFontStyle;
  Size = BodyFontSize;
  FaceName = BodyFontFaceName;
  // CreateFont takes no arguments, so the body's style, size and face have to be in the inherited
  // fields before this call.
  CreateFont();

  if (Resize) {
    SIZE text{0, 0};
    if (CDC* measureDC = GetMeasureDC()) {
      CFont* old = measureDC->SelectObject(&Font);
      // The wrapping width leaves out the same insets that are added back below, so the text
      // breaks where it will break when drawn.
      const int width = vertical ? BodyRect.Width() - (in.MX + in.mx) : BodyRect.Width() - 2 * in.mx;
      MeasureText(&text, CurrentBodyText(), (BodyFontStyle & QVG_FONT_NOWRAP) == 0, width);
      measureDC->SelectObject(old);
    }
    // The body box now takes the size of its text. Under a top title with insets 6 and 4, a text
    // of 100 by 30 gives a box of 112 by 40.
    BodyRect.right = BodyRect.left + text.cx;
    BodyRect.bottom = BodyRect.top + text.cy;
    if (vertical) {
      BodyRect.right += in.MX + in.mx;
      BodyRect.bottom += 2 * in.my;
    } else {
      BodyRect.right += 2 * in.mx;
      BodyRect.bottom += in.MY + in.my;
    }
    if (UseTitle) {
      // Titles at the bottom or right were placed against the old edge of the panel and must
      // follow the resized body. If the body now ends at 80 and the title began at 150, the title
      // moves up by 70.
      if (side == QVG_TITLE_BOTTOM) TitleRect.OffsetRect(0, BodyRect.bottom - TitleRect.top);
      if (side == QVG_TITLE_RIGHT) TitleRect.OffsetRect(BodyRect.right - TitleRect.left, 0);
      // The two boxes share one full side, so the shorter one is stretched to the longer.
      if (vertical)
        BodyRect.bottom = TitleRect.bottom = std::max(BodyRect.bottom, TitleRect.bottom);
      else
        BodyRect.right = TitleRect.right = std::max(BodyRect.right, TitleRect.right);
    }
  } else if (UseTitle) {
    // A body of fixed size keeps its box, and the title is stretched along the shared side to
    // match it.
    if (vertical)
      TitleRect.bottom = BodyRect.bottom;
    else
      TitleRect.right = BodyRect.right;
  }
  BodyRect.NormalizeRect();
  TitleRect.NormalizeRect();
  BodyTextRect = BodyRect;
}

// Runs the measuring pass and leaves the resulting box in the graph rectangle. The caller must
// have saved that rectangle, because its former value is lost here.
void QVGTextPanel::MeasureBoxes(CDC* dc, CWnd* wnd) {
  // Without a measuring pass (outside the chart's draw pass) the panel is its rectangle.
  GetGraphRect()->GetDeviceRect(&BodyRect, dc, wnd);
  // These defaults must be set before DrawForeground, which returns without touching them when no
  // draw pass is active.
  TitleRect.SetRectEmpty();
  BodyTextRect = BodyRect;
  SizeForeground = TRUE;
  // Clears the flag even if measuring throws. If it stayed set, the next DrawForeground would
  // measure again instead of drawing the texts.
  struct Clear {
    BOOL& flag;
    ~Clear() { flag = FALSE; }
  } clear{SizeForeground};
  DrawForeground();
  SizeForeground = FALSE;

  CRect united = BodyRect;
  if (!TitleRect.IsRectEmpty()) united.UnionRect(&BodyRect, &TitleRect);
  // Kept on the surface by moving, never by cutting; the boxes move with it.
  if (QVGraph* chart = GetParent()) {
    const CRect surface = chart->GetDrawRect();
    int dx = 0, dy = 0;
    // With a surface ending at 500, a panel from 450 to 560 moves left by 60. A panel wider than
    // the surface keeps its left edge at 0, since that test comes last.
    if (united.right > surface.right) dx = surface.right - united.right;
    if (united.left + dx < 0) dx = -united.left;
    if (united.top < 0) dy = -united.top;
    // In the vertical direction the bottom test comes last, so a panel taller than the surface is
    // aligned to the bottom and sticks out at the top.
    if (united.bottom + dy > surface.bottom) dy = surface.bottom - united.bottom;
    united.OffsetRect(dx, dy);
    BodyRect.OffsetRect(dx, dy);
    TitleRect.OffsetRect(dx, dy);
    BodyTextRect.OffsetRect(dx, dy);
  }
  GetGraphRect()->SetFromDeviceRect(&united, dc);
}

// The colour and style are not parameters of DrawTextLine, so they are swapped into the inherited
// fields for this one call, and later users of those fields find the body's values again.
void QVGTextPanel::DrawTitleLine(CDC* dc, int x, int y, const RECT* clip, const char* text, int length) {
  // The title's own colour and effect bits, not the body's.
  const COLORREF bodyColor = RGBTextColor;
  const int bodyStyle = Style;
  RGBTextColor = GetTitleTextColor();
  Style = TitleFontStyle;
  DrawTextLine(dc, x, y, ETO_CLIPPED, clip, text, length);
  RGBTextColor = bodyColor;
  Style = bodyStyle;
}

// Draws the title line by line, turned to suit its side, and returns the text length, or 0 for an
// empty text or a missing DC. The returned length covers the whole text even if the line limit cut
// it off.
int QVGTextPanel::DrawPanelText(const CString& text, RECT* rect, BOOL wrap) {
  if (text.IsEmpty()) return 0;
  CDC* dc = GetDrawDC();
  CDC* measureDC = GetMeasureDC();
  if (dc == nullptr || measureDC == nullptr) return 0;
  const int side = Side();
  const bool vertical = IsVertical();
  const int width = rect->right - rect->left;
  const int height = rect->bottom - rect->top;
  // Measured with the limit the line breaking uses (the line length + 1).
  SIZE size;
  MeasureText(&size, text, wrap, (vertical ? height : width) + 1);
  const int lineHeight = GetLineHeight(measureDC);

  int starts[kMaxTitleLines];
  int lengths[kMaxTitleLines];
  // Lines are broken as if the text lay flat, so a vertical title passes its rectangle with height
  // and width exchanged.
  RECT lines = vertical ? RECT{0, 0, height, width} : *rect;
  const int n = BreakLines(text, text.GetLength(), &lines, wrap, starts, lengths, kMaxTitleLines);

  int x = 0, y = 0, dx = 0, dy = 0;
  UINT align = TA_LEFT;
  switch (side) {
    case QVG_TITLE_LEFT:
      // The block of lines is centred across the strip. From 10 to 50 with a block of 30 the first
      // line is at x = 15, and further lines go right. A block too deep for the strip starts at
      // its left edge, so the first lines stay visible.
      x = std::max((rect->left + rect->right - (int)size.cy) / 2, (int)rect->left);
      dx = lineHeight;
      // This text reads upwards, so it begins at the bottom: left justification anchors there and
      // right justification anchors at the top.
      switch (TitleFontJustification) {
        case QVG_JUSTIFY_RIGHT: y = rect->top; align = TA_RIGHT; break;
        case QVG_JUSTIFY_CENTRE: y = (rect->top + rect->bottom) / 2; align = TA_CENTER; break;
        default: y = rect->bottom; align = TA_LEFT; break;
      }
      break;
    case QVG_TITLE_RIGHT:
      // Text turned downwards has its upper side facing right, so the first line starts at the
      // right of the block and the others step left. The strip from 10 to 50 with a block of 30
      // starts at x = 45.
      x = std::min((rect->left + rect->right + (int)size.cy) / 2, (int)rect->right);
      dx = -lineHeight;
      switch (TitleFontJustification) {
        case QVG_JUSTIFY_RIGHT: y = rect->bottom; align = TA_RIGHT; break;
        case QVG_JUSTIFY_CENTRE: y = (rect->top + rect->bottom) / 2; align = TA_CENTER; break;
        default: y = rect->top; align = TA_LEFT; break;
      }
      break;
    default:
      // A block higher than the rectangle starts at its top edge instead of above it, so the
      // clipping takes the last lines and not the first.
      y = std::max(rect->top + (rect->bottom - (int)size.cy - rect->top) / 2, (int)rect->top);
      dy = lineHeight;
      switch (TitleFontJustification) {
        case QVG_JUSTIFY_RIGHT: x = rect->right; align = TA_RIGHT; break;
        case QVG_JUSTIFY_CENTRE: x = (rect->left + rect->right) / 2; align = TA_CENTER; break;
        default: x = rect->left; align = TA_LEFT; break;
      }
      break;
  }

  const UINT oldAlign = dc->SetTextAlign(align | TA_TOP);
  const char* p = text;
  for (int i = 0; i < n; ++i) {
    // Trailing spaces left by the line breaking would count towards the width and push centred or
    // right-justified lines off their anchor.
    int length = lengths[i];
    while (length > 0 && p[starts[i] + length - 1] == ' ') --length;
    DrawTitleLine(dc, x, y, rect, p + starts[i], length);
    x += dx;
    y += dy;
  }
  dc->SetTextAlign(oldAlign);
  return text.GetLength();
}

// Only the justification is put back afterwards; the text colour stays set to the body's.
void QVGTextPanel::DrawTextBlock(CString& text, RECT* rect) {
  const int justification = Justification;
  Justification = BodyFontJustification;
  SetTextColor(GetBodyTextColor());
  DrawText(text, rect, (BodyFontStyle & QVG_FONT_NOWRAP) == 0);
  Justification = justification;
}

// Shrinks TitleRect and BodyTextRect in place, so each call needs a fresh measuring pass before
// it; a second call would take the insets off twice.
void QVGTextPanel::DrawTexts() {
  CDC* dc = GetDrawDC();
  CRect B;
  GetGraphRect()->GetDeviceRect(&B, dc, GetDrawWnd());
  CRect I = GetInnerRect(B);
  I.NormalizeRect();
  const Insets in{I.left - B.left, I.top - B.top, DeviceCoord(GetMarginX()), DeviceCoord(GetMarginY())};
  auto shrink = [](CRect& r, int l, int t, int rr, int b) {
    r.left += l;
    r.top += t;
    r.right += rr;
    r.bottom += b;
  };
  // Mirrors the insets added in MeasureTexts, side by side: margin alone where the boxes meet,
  // border and margin elsewhere. A change in one place must be made in the other, or the text no
  // longer fits its box.
  switch (Side()) {
    case QVG_TITLE_LEFT:
      shrink(TitleRect, in.mx, in.my, -in.MX, -in.my);
      shrink(BodyTextRect, in.MX, in.my, -in.mx, -in.my);
      break;
    case QVG_TITLE_RIGHT:
      shrink(TitleRect, in.MX, in.my, -in.mx, -in.my);
      shrink(BodyTextRect, in.mx, in.my, -in.MX, -in.my);
      break;
    case QVG_TITLE_BOTTOM:
      shrink(TitleRect, in.mx, in.MY, -in.mx, -in.my);
      shrink(BodyTextRect, in.mx, in.my, -in.mx, -in.MY);
      break;
    default:
      shrink(TitleRect, in.mx, in.my, -in.mx, -in.MY);
      shrink(BodyTextRect, in.mx, in.MY, -in.mx, -in.my);
      break;
  }

  Style = BodyFontStyle;
  const COLORREF oldColor = dc->SetTextColor(RGBBodyTextColor);
  CFont* oldFont = dc->SelectObject(&Font);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  // Puts the DC back as it was on every way out, including an exception.
  struct Restore {
    CDC* dc;
    CFont* font;
    COLORREF color;
    int mode;
    ~Restore() {
      dc->SelectObject(font);
      dc->SetBkMode(mode);
      dc->SetTextColor(color);
    }
  } restore{dc, oldFont, oldColor, oldMode};

  // A copy is needed because DrawTextBlock takes a reference it may modify, while the annotation
  // text is constant.
  CString body = CurrentBodyText();
  DrawTextBlock(body, &BodyTextRect);
  dc->SelectObject(oldFont);
  if (UseTitle) {
    // Called after the shrinking above, so an auto-sized title is fitted to its actual text area
    // and not to the quarter strip used for measuring.
    CreateTitleFont();
    dc->SelectObject(&TitleFont);
    dc->SetTextColor(RGBTitleTextColor);
    RECT title = TitleRect;
    DrawPanelText(CurrentTitleText(), &title, (TitleFontStyle & QVG_FONT_NOWRAP) == 0);
    dc->SelectObject(oldFont);
  }
}

void QVGTextPanel::DrawForeground() {
  if (!DrawPass || !IsDrawing() || GetDrawDC() == nullptr) return;
  if (SizeForeground)
    MeasureTexts();
  else
    DrawTexts();
}

// Fits the body to the inside of BodyRect as it stands, which leaves out the title once
// MeasureTexts has split the panel. Returns -10 when there is nothing to measure with.
int QVGTextPanel::CalcAutoFontSize() {
  QVGraph* chart = GetParent();
  CDC* dc = chart && chart->GetCurrentDC() ? chart->GetCurrentDC() : GetDrawDC();
  if (!IsDrawing() || chart == nullptr || dc == nullptr) return -10;
  const CRect inner = GetInnerRect(BodyRect);
  return FitFontHeight(CurrentBodyText(), inner.Width(), inner.Height(), (BodyFontStyle & QVG_FONT_NOWRAP) == 0,
                       [&](int h) { return chart->GetFont(BodyFontFaceName, -h, BodyFontStyle, 0, dc->m_hDC, nullptr); });
}

// The fills cover the full boxes, insets included, so they must run before DrawTexts shrinks
// TitleRect. The fifth point repeats the first and closes the outline.
void QVGTextPanel::DrawBackground() {
  auto fill = [this](const CRect& r, QVGraphStyle* style) {
    POINT points[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
    FillPolygon(points, 5, style, 0);
  };
  fill(BodyRect, &GraphStyle);
  if (UseTitle) fill(TitleRect, &TitleStyle);
}

// Gives the box from the latest Draw or measuring GetRect without measuring again.
void QVGTextPanel::GetRect(QVGraphRect* out) { *out = DrawnRect; }

// For a resizing panel this goes through the setup and measuring of a draw without painting; a
// fixed panel simply reports its rectangle.
void QVGTextPanel::GetRect(QVGraphRect* out, CDC* dc, CWnd* wnd) {
  DrawnRect = *GetGraphRect();
  if (Resize) {
    QVGraph* chart = GetParent();
    const QVGraphRect saved = *GetGraphRect();
    BeginDraw(dc, wnd);
    if (chart) chart->PrepareSurface(dc, wnd);
    // The order matters: the measured box must be copied to DrawnRect before the user's rectangle
    // overwrites it. This runs at the end of the block, before DrawnRect is handed to the caller.
    struct Finish {
      QVGTextPanel* panel;
      QVGraph* chart;
      const QVGraphRect& saved;
      CDC* dc;
      CWnd* wnd;
      ~Finish() {
        panel->EndDraw();
        panel->DrawnRect = *panel->GetGraphRect();
        CRect device;
        panel->DrawnRect.GetDeviceRect(&device, dc, wnd);
        if (chart) chart->ClearDrawContext();
        panel->SetGraphRect(saved);
      }
    } finish{this, chart, saved, dc, wnd};
    // The box the panel would draw on that context.
    MeasureBoxes(dc, wnd);
  } else {
    CRect device;
    DrawnRect.GetDeviceRect(&device, GetDrawDC(), GetDrawWnd());
  }
  *out = DrawnRect;
}

// Measuring has to come first, because the background and the texts use the boxes it sets.
void QVGTextPanel::Draw(CDC* dc, CWnd* wnd) {
  const QVGraphRect saved = *GetGraphRect();
  BeginDraw(dc, wnd);
  // The user's rectangle comes back however the draw ends.
  struct Finish {
    QVGTextPanel* panel;
    const QVGraphRect& saved;
    ~Finish() {
      panel->SetGraphRect(saved);
      panel->EndDraw();
    }
  } finish{this, saved};
  MeasureBoxes(dc, wnd);
  DrawBackground();
  DrawBorder();
  DrawShadow();
  DrawForeground();
  // Taken while the graph rectangle still holds the measured box, since Finish restores the user's
  // rectangle on return.
  DrawnRect = *GetGraphRect();
  CRect device;
  DrawnRect.GetDeviceRect(&device, dc, wnd);
}

// Reads two font blocks, body first and then title, in the order WriteTemplateFont writes them.
// Each is parsed into the inherited fields and copied out before the next overwrites them. The
// return value is the sum of both lengths, so the caller can read on from there.
int QVGTextPanel::ReadTemplateExtra(const char* text) {
  int used = ReadTemplateFont(text);
  RGBBodyTextColor = RGBTextColor;
  BodyFontFaceName = FaceName;
  BodyFontSize = Size;
  BodyFontStyle = Style;
  BodyFontJustification = Justification;
  used += ReadTemplateFont(text + used);
  RGBTitleTextColor = RGBTextColor;
  TitleFontFaceName = FaceName;
  TitleFontSize = Size;
  TitleFontStyle = Style;
  TitleFontJustification = Justification;
  // The inherited fields serve the body.
  RGBTextColor = RGBBodyTextColor;
  FaceName = BodyFontFaceName;
  Size = BodyFontSize;
  Style = BodyFontStyle;
  Justification = BodyFontJustification;
  return used;
}

void QVGTextPanel::WriteTemplateKeyword(CStdioFile* file) { file->WriteString("textpanel "); }

void QVGTextPanel::WriteTemplateFont(CStdioFile* file) {
  auto write = [file](COLORREF color, const CString& face, int size, int style, int justification) {
    CString line;
    // One block looks like 255 0 0 "Arial" 10 0 0. The quotes keep a face name with spaces
    // together, and the trailing space separates the block from the next.
    line.Format("%d %d %d \"%s\" %d %d %d ", GetRValue(color), GetGValue(color), GetBValue(color),
                (const char*)face, size, style, justification);
    file->WriteString(line);
  };
  write(RGBBodyTextColor, BodyFontFaceName, BodyFontSize, BodyFontStyle, BodyFontJustification);
  write(RGBTitleTextColor, TitleFontFaceName, TitleFontSize, TitleFontStyle, TitleFontJustification);
}

// Storing and loading must keep the same order and the same 32-bit types, as the archive holds no
// field names.
void QVGTextPanel::Serialize(CArchive& ar) {
  QVGraphTitle::Serialize(ar);
  TitleStyle.Serialize(ar);
  TitleText.Serialize(ar);
  BodyText.Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)SizeForeground << (LONG)UseTitle << (LONG)Resize;
    ar << (DWORD)RGBBodyTextColor << (DWORD)RGBTitleTextColor;
    ar << (LONG)Escapement << (LONG)TitleFontSize << (LONG)BodyFontSize << (LONG)TitleFontStyle << (LONG)BodyFontStyle;
    ar << TitleFontFaceName << BodyFontFaceName;
    ar << (LONG)TitleOrientation << (LONG)BodyFontJustification << (LONG)TitleFontJustification;
  } else {
    LONG sizing, useTitle, resize, escapement, titleSize, bodySize, titleStyle, bodyStyle;
    DWORD bodyColor, titleColor;
    // The stored measuring flag is read only to keep the position in the stream.
    ar >> sizing >> useTitle >> resize >> bodyColor >> titleColor;
    ar >> escapement >> titleSize >> bodySize >> titleStyle >> bodyStyle;
    ar >> TitleFontFaceName >> BodyFontFaceName;
    // The measuring flag only means something inside a draw.
    SizeForeground = FALSE;
    UseTitle = useTitle;
    Resize = resize;
    RGBBodyTextColor = bodyColor;
    RGBTitleTextColor = titleColor;
    Escapement = escapement;
    TitleFontSize = titleSize;
    BodyFontSize = bodySize;
    TitleFontStyle = titleStyle;
    BodyFontStyle = bodyStyle;
    const int version = GetSchemaVersion(ar);
    // A version 1 stream ends before the orientation and a version 2 stream before the
    // justifications. Fields that are not read keep their present values, which in a newly built
    // panel are a title at the top and left-justified texts.
    if (version > 1) {
      LONG orientation;
      ar >> orientation;
      TitleOrientation = orientation;
    }
    if (version > 2) {
      LONG body, title;
      ar >> body >> title;
      BodyFontJustification = body;
      TitleFontJustification = title;
    }
  }
}
