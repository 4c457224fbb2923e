/*
 * Draws a text block inside the component's device rectangle and supplies the font, measuring and
 * line-breaking routines that derived components reuse. DrawForeground refreshes the text, takes a
 * font from the chart's cache when the current one is out of date, and hands over to DrawText,
 * which measures, breaks, aligns and paints. Measuring and breaking use the same line walker, so
 * with equal limits they see the same lines. Both work with whatever font is selected in the
 * context, so it has to be selected beforehand.
 */
#include "lxchart/components/qvgraphtitle.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "lxchart/components/textlayout.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/core/scan.h"
#include "platform/core/stdiofile.h"

IMPLEMENT_SERIAL(QVGraphTitle, QVGraphComponent, VERSIONABLE_SCHEMA | 1)

namespace {

// At most this many lines of one text are drawn.
constexpr int kMaxDrawnLines = 32;

int ExtentOf(CDC* dc, const char* text, int start, int end) {
  if (end <= start) return 0;
  return dc->GetTextExtent(text + start, end - start).cx;
}

}  // namespace

QVGraphTitle::QVGraphTitle()
    : Justification(QVG_JUSTIFY_CENTRE),
      RGBTextColor(0),
      FontChanged(TRUE),
      Size(10),
      Style(0),
      FaceName("Arial"),
      UseOwnText(FALSE),
      LogFont{},
      HasLogFont(FALSE) {
  Type = 53529;
}

QVGraphTitle::~QVGraphTitle() {
  // The handle belongs to the chart's font cache.
  Font.Detach();
}

// Borrows a handle from the chart's font cache; the old one is detached first because Attach
// expects an object that holds none. Outside a draw or without a chart it answers FALSE and the
// previous handle stays.
BOOL QVGraphTitle::CreateFont() {
  if (!IsDrawing()) return FALSE;
  QVGraph* chart = GetParent();
  if (chart == nullptr) return FALSE;
  CDC* dc = GetMeasureDC();
  Font.Detach();
  HDC hdc = dc ? (dc->m_hAttribDC ? dc->m_hAttribDC : dc->m_hDC) : nullptr;
  Font.Attach(FontFromCache(chart, GetFontSize(), 0, hdc, GetOwnLogFont()));
  return TRUE;
}

HFONT QVGraphTitle::FontFromCache(QVGraph* chart, int size, int angle, HDC hdc, LOGFONT* logFont) {
  return chart->GetFont(FaceName, size, Style, angle, hdc, logFont);
}

int QVGraphTitle::CountLines(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  int lines = 1;
  for (const char* p = text; *p; ++p)
    if (*p == '\n') ++lines;
  return lines;
}

// Fills starts and lengths with offsets into text, so both arrays need room for max entries. A
// negative length means a terminated string, and without a context the widths count as 0.
int QVGraphTitle::BreakLines(const char* text, int length, RECT* rect, BOOL wrap, int* starts, int* lengths,
                             int max) {
  if (text == nullptr || max <= 0) return 0;
  if (length < 0) length = (int)std::strlen(text);
  CDC* dc = GetMeasureDC();
  // The right edge counts as part of the rectangle: 10 to 109 gives a limit of 100.
  const int limit = rect ? rect->right - rect->left + 1 : 0;
  int n = 0;
  QVGWalkTextLines(
      text, length, wrap != FALSE, limit, [&](int s, int e) { return dc ? ExtentOf(dc, text, s, e) : 0; },
      [&](const QVGTextLine& line) {
        starts[n] = line.start;
        lengths[n] = line.length;
        return ++n < max;
      });
  return n;
}

// Answers the widest line and the line count times the line height, or 0 by 0 for a null or empty
// text or a missing context. Wrapping without a width falls back to the chart's surface width.
SIZE* QVGraphTitle::MeasureText(SIZE* out, const char* text, BOOL wrap, int width) {
  out->cx = 0;
  out->cy = 0;
  if (text == nullptr || *text == '\0') return out;
  CDC* dc = GetMeasureDC();
  if (dc == nullptr) return out;
  int limit = width;
  if (wrap && limit <= 0) {
    CSize surface;
    QVGraph* chart = GetParent();
    if (chart) chart->GetSurfaceSize(&surface);
    limit = surface.cx;
  }
  int widest = 0;
  const int lines = QVGWalkTextLines(
      text, (int)std::strlen(text), wrap != FALSE, limit, [&](int s, int e) { return ExtentOf(dc, text, s, e); },
      [&](const QVGTextLine& line) {
        widest = std::max(widest, line.width);
        return true;
      });
  out->cx = widest;
  out->cy = lines * GetLineHeight(dc);
  return out;
}

SIZE* QVGraphTitle::MeasureTextNoWrap(SIZE* out, const char* text) { return MeasureText(out, text, FALSE, 0); }

int QVGraphTitle::GetLineHeight(CDC* dc) {
  TEXTMETRIC tm{};
  dc->GetTextMetrics(&tm);
  return tm.tmHeight + tm.tmExternalLeading;
}

CDC* QVGraphTitle::GetMeasureDC() {
  QVGraph* chart = GetParent();
  CDC* dc = chart ? chart->GetCurrentDC() : nullptr;
  return dc ? dc : GetDrawDC();
}

// The two shifted copies go down first and the text in its own colour last, so it stays on top. At
// a print scale of 1 the shift is (int)1.5, one unit; sunken swaps the signs. The text colour is
// left changed for the caller to restore.
void QVGraphTitle::DrawTextLine(CDC* dc, int x, int y, UINT options, const RECT* clip, const char* text,
                                int length) {
  if (Style & (QVG_FONT_RAISED | QVG_FONT_SUNKEN)) {
    const double s = (Style & QVG_FONT_RAISED) ? 1.0 : -1.0;
    const int dx = (int)((GetPrintScaleX(dc) + 0.5) * s);
    const int dy = (int)((GetPrintScaleY(dc) + 0.5) * s);
    dc->SetTextColor(0xFFFFFF);
    dc->ExtTextOut(x + dx, y + dy, options, clip, text, length, nullptr);
    dc->SetTextColor(0);
    dc->ExtTextOut(x - dx, y - dy, options, clip, text, length, nullptr);
  }
  dc->SetTextColor(GetTextColor());
  dc->ExtTextOut(x, y, options, clip, text, length, nullptr);
}

// The return value is the length of the text, not a number of lines.
int QVGraphTitle::DrawText(const CString& text, RECT* rect, BOOL wrap) {
  if (text.IsEmpty()) return 0;
  CDC* dc = GetDrawDC();
  if (dc == nullptr) return 0;
  // Measured with the limit the line breaking uses, so that the block is
  // centred on the lines that are drawn.
  SIZE size;
  MeasureText(&size, text, wrap, rect->right - rect->left + 1);
  const int lineHeight = GetLineHeight(GetMeasureDC());
  // Centres the block: a text 40 high in a rectangle from 0 to 100 starts at 30. A text taller
  // than the rectangle starts at the top edge, so its first lines stay visible and the end is
  // clipped.
  int y = rect->top + (rect->bottom - size.cy - rect->top) / 2;
  if (y < rect->top) y = rect->top;

  const UINT oldAlign = dc->GetTextAlign();
  int starts[kMaxDrawnLines];
  int lengths[kMaxDrawnLines];
  const int n = BreakLines(text, text.GetLength(), rect, wrap, starts, lengths, kMaxDrawnLines);
  const char* p = text;
  for (int i = 0; i < n; ++i) {
    // Trailing blanks are cut, as they would push right-aligned and centred lines to the left.
    int length = lengths[i];
    while (length > 0 && p[starts[i] + length - 1] == ' ') --length;
    int x;
    switch (Justification) {
      case QVG_JUSTIFY_RIGHT:
        dc->SetTextAlign(TA_RIGHT | TA_TOP);
        x = rect->right;
        break;
      case QVG_JUSTIFY_CENTRE:
        dc->SetTextAlign(TA_CENTER | TA_TOP);
        x = (rect->left + rect->right) / 2;
        break;
      default:
        dc->SetTextAlign(TA_LEFT | TA_TOP);
        x = rect->left;
        break;
    }
    DrawTextLine(dc, x, y, ETO_CLIPPED, rect, p + starts[i], length);
    y += lineHeight;
  }
  dc->SetTextAlign(oldAlign);
  return text.GetLength();
}

void QVGraphTitle::DrawTextBlock(CString& text, RECT* rect) { DrawText(text, rect, FALSE); }

void QVGraphTitle::DrawTextRect(const char* text, const RECT* rect) {
  CString copy(text);
  RECT r = *rect;
  DrawTextBlock(copy, &r);
}

// Null drops the description but keeps the face, size and style taken from it earlier.
void QVGraphTitle::SetLogFont(LOGFONT* font) {
  if (font == nullptr) {
    HasLogFont = FALSE;
    return;
  }
  LogFont = *font;
  LogFont.lfFaceName[LF_FACESIZE - 1] = '\0';
  HasLogFont = TRUE;
  if (LogFont.lfFaceName[0] != '\0') SetFaceName(LogFont.lfFaceName);
  // Heights of 16 and -16 both pass -16 on, the negative form standing for a pixel height; 0 keeps
  // the current size.
  if (LogFont.lfHeight != 0) SetFontSize(-std::abs((int)LogFont.lfHeight));
  // Clears the whole low byte, including the auto size, relief and no-wrap bits, before the four
  // LOGFONT attributes are added: 0x91 with a plain italic font becomes 0x02.
  int style = Style & ~0xFF;
  if (LogFont.lfWeight > 500) style |= QVG_FONT_BOLD;
  if (LogFont.lfItalic) style |= QVG_FONT_ITALIC;
  if (LogFont.lfUnderline) style |= QVG_FONT_UNDERLINE;
  if (LogFont.lfStrikeOut) style |= QVG_FONT_STRIKEOUT;
  Style = style;
}

int QVGraphTitle::CalcAutoFontSize() {
  if (!IsDrawing()) return -10;
  QVGraph* chart = GetParent();
  CDC* dc = GetDrawDC();
  CDC* measureDC = GetMeasureDC();
  if (chart == nullptr || dc == nullptr || measureDC == nullptr) return -10;

  CRect device;
  GetGraphRect()->GetDeviceRect(&device, dc, GetDrawWnd());
  const CRect inner = GetInnerRect(device);
  return FitFontHeight(Title, inner.right - inner.left, inner.bottom - inner.top, (Style & QVG_FONT_NOWRAP) == 0,
                       [&](int h) { return FontFromCache(chart, -h, 0, measureDC->m_hDC, nullptr); });
}

// Example at 96 dots per inch with step 1, H 100 and heights up to 40 fitting: h0 is 13, the
// trials at 15, 17, 21 and 29 fit and 45 fails, halving narrows this to 39 fitting and 41 failing,
// and shrink, starting at 40, answers -40.
int QVGraphTitle::FitFontHeight(const char* text, int W, int H, BOOL wrap,
                                const std::function<HFONT(int)>& trialFont) {
  CDC* dc = GetDrawDC();
  CDC* measureDC = GetMeasureDC();
  if (dc == nullptr || measureDC == nullptr) return -10;
  // At least 1 because it divides below; a higher print scale makes the search coarser.
  const int step = std::max(1, (int)GetPrintScaleY(dc));
  const int floor = 3 * step;
  // 1 when the text fits at height h, 0 when not, -1 when it measures
  // nothing at all.
  auto trial = [&](long long h) {
    CFont font;
    font.Attach(trialFont((int)h));
    // Selected where MeasureText measures.
    CFont* old = measureDC->SelectObject(&font);
    SIZE size;
    MeasureText(&size, text, wrap, W);
    measureDC->SelectObject(old);
    font.Detach();
    if (size.cx == 0 || size.cy == 0) return -1;
    return size.cy < H && size.cx < W ? 1 : 0;
  };
  // The height grows by two steps while the text fits and then shrinks a
  // step at a time until it fits. A larger font never fits where a smaller
  // one does not, so both runs are searched by halving: the same height,
  // in trials that grow with the logarithm of the rectangle, not its size.
  //
  // Shrinking from start: the first of start, start - step, ... that fits;
  // below the floor a collapsed rectangle still asks for a pixel height,
  // never for the point size a zero or positive value would mean to the
  // font cache.
  auto shrink = [&](long long start) -> int {
    if (start < floor) return -(int)std::max(start, 1LL);
    // From 13 down to a floor of 3 in steps of 1 there are 11 candidates.
    const long long count = (start - floor) / step + 1;  // the candidates at or above the floor
    long long lo = 0, hi = count;
    while (lo < hi) {
      const long long mid = lo + (hi - lo) / 2;
      const int r = trial(start - mid * step);
      if (r < 0) return -10;
      if (r) hi = mid;
      else lo = mid + 1;
    }
    // No candidate fits, so the answer is one step below the lowest of them: 13 - 11 = 2 in that
    // case, returned as -2.
    if (lo == count) return -(int)std::max(start - count * step, 1LL);
    return -(int)(start - lo * step);
  };
  const long long h0 = MulDiv(10, dc->GetDeviceCaps(LOGPIXELSY), 72);
  if (h0 > H) return shrink(H);
  const int first = trial(h0);
  if (first < 0) return -10;
  if (first == 0) return shrink(h0 - step);
  if (h0 + 2 * step < floor) return -(int)std::max(h0 + 2 * step, 1LL);
  // The heights grown to are h0 + 2 k step up to H; k = last + 1 is the
  // first beyond H. Find the first k that does not fit, doubling k first.
  const long long last = (H - h0) / (2LL * step);
  auto grown = [&](long long k) { return h0 + 2 * k * step; };
  long long fitting = 0, failing = last + 1;
  for (long long k = 1; k <= last; k *= 2) {
    const int r = trial(grown(k));
    if (r < 0) return -10;
    if (!r) {
      failing = k;
      break;
    }
    fitting = k;
  }
  while (fitting + 1 < failing) {
    const long long mid = fitting + (failing - fitting) / 2;
    const int r = trial(grown(mid));
    if (r < 0) return -10;
    if (r) fitting = mid;
    else failing = mid;
  }
  // When no grown height failed, the search goes down from H itself, which the double steps may
  // have skipped; otherwise it starts one step below the first failure.
  return failing > last ? shrink(H) : shrink(grown(failing) - step);
}

void QVGraphTitle::SetFontChanged(BOOL changed) { FontChanged = changed; }

void QVGraphTitle::SetFontSize(double points) { Size = DeviceCoord(points); }

COLORREF QVGraphTitle::GetTextColor() { return RGBTextColor; }

void QVGraphTitle::SetFaceName(const char* face) { FaceName = face; }

void QVGraphTitle::SetFaceName(const CString& face) { FaceName = face; }

CString* QVGraphTitle::GetFaceName() { return &FaceName; }

// Takes the size as it is, while SetFontSize converts it with DeviceCoord, and marks the font to
// be fetched at the next draw.
BOOL QVGraphTitle::SetFont(int size, int style, CString face) {
  Size = size;
  Style = style;
  FaceName = face;
  FontChanged = TRUE;
  return TRUE;
}

void QVGraphTitle::SetTitle(const char* text, int justification) {
  Title = (text == nullptr || *text == '\0') ? " " : text;
  Justification = justification;
}

void QVGraphTitle::SetTextColor(COLORREF color) { RGBTextColor = color; }

int QVGraphTitle::GetFontSize() { return (Style & QVG_FONT_AUTOSIZE) ? CalcAutoFontSize() : Size; }

// In a chart this replaces Title at each draw, so a text given to SetTitle lasts only while
// UseOwnText is set.
void QVGraphTitle::UpdateContent() {
  if (UseOwnText) return;
  QVGraph* chart = GetParent();
  if (chart == nullptr) return;
  SetTitle(chart->GetLabelText(chart->GetCountryCode()), Justification);
}

// The text is refreshed before the font is created because auto size fits the font to Title. The
// context gets its old font, colour and mode back, so the cached font does not stay selected.
void QVGraphTitle::DrawForeground() {
  if (!DrawPass || !IsDrawing()) return;
  CDC* dc = GetDrawDC();
  UpdateContent();
  if (dc->IsPrinting() || Dirty || (Style & QVG_FONT_AUTOSIZE)) FontChanged = TRUE;
  if (FontChanged) CreateFont();
  // After printing the flag stays set, so the next screen draw fetches a font for its own context.
  if (!dc->IsPrinting()) FontChanged = FALSE;

  CFont* oldFont = dc->SelectObject(&Font);
  const COLORREF oldColor = dc->SetTextColor(RGBTextColor);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CRect device;
  GetGraphRect()->GetDeviceRect(&device, dc, GetDrawWnd());
  CRect inner = GetInnerRect(device);
  DrawText(Title, &inner, (Style & QVG_FONT_NOWRAP) == 0);
  dc->SetBkMode(oldMode);
  dc->SelectObject(oldFont);
  dc->SetTextColor(oldColor);
}

// Nothing is assigned until seven fields have been read, so a bad line leaves the title as it was.
int QVGraphTitle::ReadTemplateFont(const char* text) {
  // The face field is bounded by the line itself, so no face can overrun it.
  const size_t room = std::strlen(text) + 1;
  std::vector<char> face(room, '\0');
  char format[96];
  // A line of 40 characters gives room 41 and a field width of 40, leaving one byte for the
  // terminator. The final %n reports the characters consumed and does not count as a field, hence
  // the test for seven.
  std::snprintf(format, sizeof format, " %%d %%d %%d \"%%%zu[0-9a-zA-Z-_. ]\" %%d %%d %%d%%n", room - 1);
  int red = 0, green = 0, blue = 0, size = 0, style = 0, justification = 0, used = 0;
  if (LxScan(text, format, &red, &green, &blue, face.data(), &size, &style, &justification, &used) < 7)
    ThrowGraphException(10);
  SetTitle("", justification);
  SetTextColor(RGB(red, green, blue));
  SetFont(size, style, face.data());
  return used;
}

int QVGraphTitle::ReadTemplateExtra(const char* text) { return ReadTemplateFont(text); }

void QVGraphTitle::WriteTemplateKeyword(CStdioFile* file) { file->WriteString("title "); }

// Keeps the field order ReadTemplateFont expects; a new title gives 0 0 0 "Arial" 10 0 2. The
// trailing blank separates whatever is written next.
void QVGraphTitle::WriteTemplateFont(CStdioFile* file) {
  CString line;
  line.Format("%d %d %d \"%s\" %d %d %d ", GetRValue(RGBTextColor), GetGValue(RGBTextColor),
              GetBValue(RGBTextColor), (const char*)FaceName, Size, Style, Justification);
  file->WriteString(line);
}

void QVGraphTitle::Serialize(CArchive& ar) {
  QVGraphComponent::Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)Justification << (DWORD)RGBTextColor << (LONG)Size << (LONG)Style;
    ar << Title << FaceName;
    ar << (LONG)UseOwnText;
  } else {
    LONG justification, size, style;
    DWORD color;
    ar >> justification >> color >> size >> style;
    ar >> Title >> FaceName;
    Justification = justification;
    RGBTextColor = color;
    Size = size;
    Style = style;
    FontChanged = TRUE;
    // Versions up to 2 carry no own-text flag; the member then keeps its current value.
    if (GetSchemaVersion(ar) > 2) {
      LONG own;
      ar >> own;
      UseOwnText = own;
    }
  }
}
