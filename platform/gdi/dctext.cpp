// Text: measuring and drawing with the selected font, and DrawText's
// formatting (alignment, word breaks, prefixes, tabs, rectangle measuring).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/engine/device.h"
#include "platform/gdi/engine/fonts.h"

using namespace lxgdi;

namespace {
// Keeps one realised font per device, keyed by font handle and both scales, and calls Realize only
// when one of the three differs from the last call. Callers get a shared pointer, so a font they
// hold stays alive even if a later call replaces the device's copy.
std::shared_ptr<RealizedFont> FontOf(Device& d) {
  const FontObj* font = CurrentFont(d);
  double sx = ScaleX(d.st), sy = ScaleY(d.st);
  if (!d.realized || d.realizedFrom != font->self || d.realizedScaleX != sx || d.realizedScaleY != sy) {
    d.realized = Realize(font->lf, sx, sy);
    d.realizedFrom = font->self;
    d.realizedScaleX = sx;
    d.realizedScaleY = sy;
  }
  return d.realized;
}

// A negative count means NUL-terminated text; otherwise the scan stops at the first NUL or after
// count bytes, whichever comes first. With "abc" and a count of 10 the answer is 3. Null text
// counts as empty.
size_t Length(LPCSTR text, int count) {
  if (!text) return 0;
  if (count < 0) return strlen(text);
  return strnlen(text, (size_t)count);
}

// One entry per code point, not per byte, so an index into chars can be compared with the one
// StripPrefix answers. The width is the sum of the advances.
struct Run {
  struct Char {
    uint32_t cp;
    int advance;  // device pixels
  };
  std::vector<Char> chars;
  int width = 0;
};

// The extra is rounded to whole pixels once per character. Layout and GetTextExtentPoint32 both
// take it from here, so measured and drawn widths use the same spacing.
int CharExtra(const Device& d) { return (int)std::lround(d.st.charExtra * ScaleX(d.st)); }

// Turns bytes into code points with their advances. Caller-supplied spacing replaces both the
// font's advance and the character extra.
Run Layout(Device& d, RealizedFont& f, const char* text, size_t bytes, const INT* dx) {
  Run r;
  r.chars.reserve(bytes);
  const int extra = CharExtra(d);
  for (size_t i = 0; i < bytes;) {
    const size_t start = i;
    const uint32_t cp = NextCodePoint(text, bytes, i);
    // dx is in logical units and indexed by byte, not by character: a two-byte character at offset
    // 1 reads dx[1], and the next character reads dx[3]. The entry for a continuation byte is
    // passed over.
    int a = dx ? (int)std::lround(dx[start] * ScaleX(d.st)) : f.Advance(cp) + extra;
    r.chars.push_back({cp, a});
    r.width += a;
  }
  return r;
}

// Divides by the absolute scale, so a length keeps its sign even when the mapping flips an axis.
// Use ToLogicalInt for positions, which also need the origins.
int ToLogicalX(Device& d, double v) { return (int)std::lround(v / ScaleX(d.st)); }
int ToLogicalY(Device& d, double v) { return (int)std::lround(v / ScaleY(d.st)); }

// Glyph coverage composited in a colour through the target's clip.
void Composite(Target& t, const Glyph& g, int64_t ox, int64_t oy, uint32_t color) {
  Surface* s = t.surface;
  if (!s || g.alpha.empty()) return;
  // The glyph's top is measured upwards from the baseline, while surface rows grow downwards,
  // hence the subtraction.
  const int64_t x0 = ox + g.left, y0 = oy - g.top;
  // The part of the glyph inside the clip's bounds.
  const int64_t gx0 = std::max<int64_t>(0, t.cl - x0), gx1 = std::min<int64_t>(g.width, t.cr - x0);
  const int64_t gy0 = std::max<int64_t>(0, t.ct - y0), gy1 = std::min<int64_t>(g.height, t.cb - y0);
  if (gx0 >= gx1 || gy0 >= gy1) return;
  size_t hint = 0;
  const uint32_t cr = (color >> 16) & 0xFF, cg = (color >> 8) & 0xFF, cb = color & 0xFF;
  for (int64_t gy = gy0; gy < gy1; ++gy) {
    const int y = (int)(y0 + gy);
    const Band* band = t.clipIsRect ? nullptr : t.clip.BandAt(y, hint);
    // A row that no band covers lies outside the clip region, although it is inside the bounds.
    if (!t.clipIsRect && !band) continue;
    uint32_t* row = s->Row(y);
    const uint8_t* a = g.alpha.data() + (size_t)gy * g.width;
    for (int64_t gx = gx0; gx < gx1; ++gx) {
      const unsigned alpha = a[gx];
      if (!alpha) continue;
      if (band) {
        // The band's xs are sorted edges at which the clip switches between inside and outside, so
        // a pixel is inside when an odd number of edges lie at or before it. With edges 10, 20,
        // 30, 40, x = 10 counts one and is drawn; x = 20 counts two and is skipped.
        auto it = std::upper_bound(band->xs.begin(), band->xs.end(), (int)(x0 + gx));
        if (((it - band->xs.begin()) & 1) == 0) continue;
      }
      uint32_t& p = row[x0 + gx];
      // A monochrome surface can't hold blended values, so coverage of at least half sets the
      // pixel outright and less leaves it alone.
      if (s->mono) {
        if (alpha >= 128) p = ToMono(color);
        continue;
      }
      uint32_t dr = (p >> 16) & 0xFF, dg = (p >> 8) & 0xFF, db = p & 0xFF;
      // The difference must be signed, as the text colour may be darker than the pixel. Black over
      // 255 at alpha 128 gives -255 * 128 / 255 = -128, leaving 127; alpha 255 gives exactly the
      // text colour.
      dr += (int)((int)cr - (int)dr) * (int)alpha / 255;
      dg += (int)((int)cg - (int)dg) * (int)alpha / 255;
      db += (int)((int)cb - (int)db) * (int)alpha / 255;
      p = (dr << 16) | (dg << 8) | db;
    }
  }
}

// Builds a rectangle in the text's own axes: u runs along the baseline and n points down from it,
// so backgrounds and underlines turn with the text. Negative down values lie above the baseline.
Figure Quad(PointD o, PointD u, PointD n, double along0, double along1, double down0, double down1) {
  auto at = [&](double a, double b) { return PointD{o.x + u.x * a + n.x * b, o.y + u.y * a + n.y * b}; };
  return {at(along0, down0), at(along1, down0), at(along1, down1), at(along0, down1)};
}

// Draws a laid-out run with its reference point in device coordinates.
void DrawRun(Device& d, RealizedFont& f, const Run& run, PointD ref, UINT align, const RECT* clipDevice,
                  bool opaque, int underlineIndex = -1) {
  double a = f.angle;
  // Device y grows downwards, so the sine is negated for a counter-clockwise angle. At 0 degrees u
  // is (1, 0) and n is (0, 1); at 90 degrees u is (0, -1), so the text runs up the surface.
  PointD u{std::cos(a), -std::sin(a)}, n{std::sin(a), std::cos(a)};
  double off = 0;
  // TA_CENTER contains the TA_RIGHT bit, so the masked value has to be compared whole; testing
  // single bits would take centred text for right-aligned. The same holds for TA_BASELINE and
  // TA_BOTTOM below.
  UINT h = align & TA_CENTER;
  if (h == TA_RIGHT) off = run.width;
  else if (h == TA_CENTER) off = run.width / 2.0;
  double down = 0;  // from the reference point to the baseline, along n
  UINT v = align & TA_BASELINE;
  if (v == TA_BASELINE) down = 0;
  else if (v == TA_BOTTOM) down = -f.descent;
  else down = f.ascent;
  // Steps back along the text by the alignment offset and down to the baseline. An unrotated run
  // 40 wide, right- and top-aligned at (100, 50) with an ascent of 12, starts at (60, 62).
  PointD base{ref.x - u.x * off + n.x * down, ref.y - u.y * off + n.y * down};

  Target& full = d.DrawTarget();
  Target clipped;
  Target* t = &full;
  PointD o{base.x + d.origin.x, base.y + d.origin.y};
  // The caller's rectangle narrows a local target instead of the device's cached one, which later
  // drawing calls go on using.
  if (clipDevice) {
    Region r = Region::FromRect((int64_t)clipDevice->left + d.origin.x, (int64_t)clipDevice->top + d.origin.y,
                                (int64_t)clipDevice->right + d.origin.x, (int64_t)clipDevice->bottom + d.origin.y);
    Region lim = Region::Combine(full.clip, r, RegionOp::And);
    clipped.Reset(full.surface, &lim);
    t = &clipped;
  }
  if (!t->Visible()) return;
  // The background box covers the run from ascent to descent and has to be filled before the
  // glyphs, or it would paint over them.
  if (opaque) {
    Paint bg;
    bg.color = ResolveColor(d, d.st.bkColor);
    FillFigures(*t, bg, {Quad(o, u, n, 0, run.width, -f.ascent, f.descent)}, false);
  }
  uint32_t color = ResolveColor(d, d.st.textColor);
  double pos = 0;
  for (size_t i = 0; i < run.chars.size(); ++i) {
    const Glyph& g = f.GlyphFor(run.chars[i].cp);
    // Each glyph is rounded from the exact position along the run, so rounding errors don't add up
    // across rotated text.
    int64_t gx = (int64_t)std::lround(o.x + u.x * pos), gy = (int64_t)std::lround(o.y + u.y * pos);
    Composite(*t, g, gx, gy, color);
    // The index counts code points, and the default of -1 matches no character.
    if ((int)i == underlineIndex) {
      Paint line;
      line.color = color;
      FillFigures(*t, line,
                  {Quad(o, u, n, pos, pos + run.chars[i].advance, f.underlinePos, f.underlinePos + f.underlineSize)}, false);
    }
    pos += run.chars[i].advance;
  }
  Paint line;
  line.color = color;
  if (f.underline)
    FillFigures(*t, line, {Quad(o, u, n, 0, run.width, f.underlinePos, f.underlinePos + f.underlineSize)}, false);
  // The strikeout position is measured upwards from the baseline, unlike the underline's, so it is
  // negated.
  if (f.strikeOut)
    FillFigures(*t, line, {Quad(o, u, n, 0, run.width, -f.strikeoutPos, -f.strikeoutPos + f.strikeoutSize)}, false);
}

// Shared path of TextOut and ExtTextOut: map the reference point and rectangle, record the call,
// fill the opaque rectangle, then lay out and draw. The order matters, because calls are logged
// even when nothing is drawn, and the rectangle is filled even for empty text.
BOOL TextAt(HDC hdc, int x, int y, UINT options, LPCRECT rect, LPCSTR text, size_t bytes, const INT* dx,
            const char* name) {
  auto d = GetDevice(hdc);
  if (!d || (!text && bytes)) return FALSE;
  bool updateCP = (d->st.textAlign & TA_UPDATECP) != 0;
  // With TA_UPDATECP the current position replaces x and y, and the log shows the point really
  // used.
  POINT refLogical = updateCP ? d->st.cp : POINT{x, y};
  POINT refDev = ToDeviceInt(d->st, refLogical.x, refLogical.y);
  RECT clipDev{};
  if (rect) {
    POINT a = ToDeviceInt(d->st, rect->left, rect->top), c = ToDeviceInt(d->st, rect->right, rect->bottom);
    // The mapping can flip either axis, so the corners are sorted after conversion.
    clipDev = RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
  }
  if (d->log) {
    std::vector<LONG> lg{refLogical.x, refLogical.y, (LONG)options}, dv{refDev.x, refDev.y};
    if (rect) {
      lg.insert(lg.end(), {rect->left, rect->top, rect->right, rect->bottom});
      dv.insert(dv.end(), {clipDev.left, clipDev.top, clipDev.right, clipDev.bottom});
    }
    Record(*d, name, std::move(lg), std::move(dv), text ? text : "", (int)bytes);
  }
  // Leaves before the rectangle fill and before the current position would move.
  if (d->path.recording) return TRUE;  // text outlines do not enter paths
  if (rect && (options & ETO_OPAQUE)) {
    Paint bg;
    bg.color = ResolveColor(*d, d->st.bkColor);
    FillRect(d->DrawTarget(), bg, (int64_t)clipDev.left + d->origin.x, (int64_t)clipDev.top + d->origin.y,
             (int64_t)clipDev.right + d->origin.x, (int64_t)clipDev.bottom + d->origin.y);
  }
  if (bytes == 0) return TRUE;
  auto f = FontOf(*d);
  Run run = Layout(*d, *f, text ? text : "", bytes, dx);
  DrawRun(*d, *f, run, PointD{(double)refDev.x, (double)refDev.y}, d->st.textAlign,
                            rect && (options & ETO_CLIPPED) ? &clipDev : nullptr, d->st.bkMode == OPAQUE);
  if (updateCP) {
    UINT h = d->st.textAlign & TA_CENTER;
    // The position moves along the baseline direction by the text's width.
    double a = f->angle, sign = h == TA_LEFT ? 1 : -1;
    // Left-aligned text moves the position forward and right-aligned text moves it back: from x =
    // 100 with an unrotated width of 40, to 140 or 60. Centred text leaves it in place.
    PointD p{refDev.x + sign * std::cos(a) * run.width, refDev.y - sign * std::sin(a) * run.width};
    if (h != TA_CENTER) d->st.cp = ToLogicalInt(d->st, (int)std::lround(p.x), (int)std::lround(p.y));
  }
  return TRUE;
}
}  // namespace

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
  if (count < 0) return FALSE;
  return TextAt(hdc, x, y, 0, nullptr, text, Length(text, count), nullptr, "TextOut");
}

// The unsigned count is capped at 2^30 before the cast. A larger one could turn negative, which
// Length would read as NUL-terminated text.
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count, const INT* dx) {
  return TextAt(hdc, x, y, options, rect, text, text ? Length(text, (int)std::min<UINT>(count, 1u << 30)) : 0, dx,
                "ExtTextOut");
}

// Measures in device pixels, then converts to logical units. The height comes from the font alone,
// so empty text still reports a full line's height.
BOOL GetTextExtentPoint32(HDC hdc, LPCSTR text, int count, LPSIZE size) {
  auto d = GetDevice(hdc);
  if (!d || !size || count < 0 || (!text && count > 0)) return FALSE;
  auto f = FontOf(*d);
  size->cx = ToLogicalX(*d, f->Width(text ? text : "", Length(text, count), CharExtra(*d)));
  size->cy = ToLogicalY(*d, f->Height());
  return TRUE;
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, LPSIZE size) {
  return GetTextExtentPoint32(hdc, text, count, size);
}

BOOL GetTextMetrics(HDC hdc, LPTEXTMETRIC tm) {
  auto d = GetDevice(hdc);
  if (!d || !tm) return FALSE;
  auto f = FontOf(*d);
  *tm = TEXTMETRIC{};
  tm->tmAscent = ToLogicalY(*d, f->ascent);
  tm->tmDescent = ToLogicalY(*d, f->descent);
  // Adds the rounded parts instead of rounding the sum, so height equals ascent plus descent
  // exactly. At scale 1.5, 10 and 4 pixels become 7 and 3, giving 10, where 14 pixels rounded at
  // once would give 9.
  tm->tmHeight = tm->tmAscent + tm->tmDescent;
  tm->tmInternalLeading = ToLogicalY(*d, f->internalLeading);
  tm->tmExternalLeading = ToLogicalY(*d, f->externalLeading);
  tm->tmAveCharWidth = ToLogicalX(*d, f->aveCharWidth);
  tm->tmMaxCharWidth = ToLogicalX(*d, f->maxCharWidth);
  tm->tmWeight = f->weight;
  tm->tmDigitizedAspectX = d->dpiX;
  tm->tmDigitizedAspectY = d->dpiY;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFF;
  tm->tmDefaultChar = 0x1F;
  tm->tmBreakChar = 0x20;
  tm->tmItalic = f->italic ? 1 : 0;
  tm->tmUnderlined = f->underline ? 1 : 0;
  tm->tmStruckOut = f->strikeOut ? 1 : 0;
  // TMPF_FIXED_PITCH has an inverted meaning in the Windows API: the bit is set for variable-pitch
  // fonts. The family bits come from the requested font, not the realised one.
  tm->tmPitchAndFamily = (BYTE)((f->fixedPitch ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE |
                                (CurrentFont(*d)->lf.lfPitchAndFamily & 0xF0));
  tm->tmCharSet = ANSI_CHARSET;
  return TRUE;
}

// A null buffer asks for the size needed, terminator included. Otherwise the name is cut to fit
// and the answer counts the terminator: "Arial" into 4 bytes stores "Ari" and answers 4.
int GetTextFace(HDC hdc, int count, LPSTR face) {
  auto d = GetDevice(hdc);
  if (!d) return 0;
  auto f = FontOf(*d);
  int need = (int)f->face.size() + 1;
  if (!face) return need;
  if (count <= 0) return 0;
  int n = std::min(count - 1, need - 1);
  std::memcpy(face, f->face.data(), n);
  face[n] = 0;
  return n + 1;
}

// The caller's array needs last - first + 1 entries. The character extra is not part of these
// widths.
BOOL GetCharWidth32(HDC hdc, UINT first, UINT last, LPINT widths) {
  auto d = GetDevice(hdc);
  if (!d || !widths || last < first || last - first > 0xFFFF) return FALSE;
  auto f = FontOf(*d);
  for (UINT c = first; c <= last; ++c) widths[c - first] = ToLogicalX(*d, f->Advance(c));
  return TRUE;
}

// ---- DrawText -------------------------------------------------------------

namespace {
// The width here is logical, for placing the line in the caller's rectangle, while a Run's width
// is in device pixels.
struct Line {
  std::string text;
  int prefix = -1;  // code point index to underline
  int width = 0;    // logical
};

int Measure(HDC hdc, const std::string& s) {
  SIZE sz{0, 0};
  GetTextExtentPoint32(hdc, s.data(), (int)s.size(), &sz);
  return sz.cx;
}

// Removes '&' prefixes; "&&" stands for '&'. Answers the code point index of
// the character to underline, or -1.
int StripPrefix(std::string& s) {
  std::string out;
  int mark = -1;
  size_t cps = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) {
      ++i;
      // Only the first marked character is kept: "&File E&xit" becomes "File Exit" with mark 0.
      if (s[i] != '&' && mark < 0) mark = (int)cps;
    } else if (s[i] == '&') {
      // A lone '&' at the very end has nothing to mark and is dropped.
      continue;
    }
    out += s[i];
    // UTF-8 continuation bytes are not counted, which keeps the mark in step with Layout's
    // characters.
    if (((unsigned char)s[i] & 0xC0) != 0x80) ++cps;
  }
  s = std::move(out);
  return mark;
}

std::string ExpandTabs(HDC hdc, const std::string& s, int tabWidth) {
  if (s.find('\t') == std::string::npos || tabWidth <= 0) return s;
  // A tab becomes the fewest blanks that take the text to the next stop, at
  // most 256. Each blank widens the text by the same amount (or narrows it,
  // with a negative character extra, when no count reaches the stop), so the
  // count is found by halving rather than a blank and a measure at a time.
  constexpr int kMaxBlanks = 256;
  std::string out;
  for (char c : s) {
    if (c != '\t') {
      out += c;
      continue;
    }
    // The stop lies strictly beyond the text, so a tab always asks for some advance: with stops
    // every 64, widths 64 and 70 both go to 128.
    const int stop = (Measure(hdc, out) / tabWidth + 1) * tabWidth;
    const size_t base = out.size();
    int fewest = 0, most = kMaxBlanks;
    while (fewest < most) {
      const int blanks = fewest + (most - fewest) / 2;
      out.resize(base + blanks, ' ');
      if (Measure(hdc, out) >= stop) most = blanks;
      else fewest = blanks + 1;
    }
    // The last count tried need not be the answer, so the text is resized once more. If no count
    // reached the stop, this leaves all 256 blanks.
    out.resize(base + fewest, ' ');
  }
  return out;
}

// Splits text into paragraphs, expands tabs, then wraps by words. An empty paragraph still yields
// one empty line, so "a\n" gives two lines.
std::vector<Line> BreakLines(HDC hdc, const std::string& text, UINT format, int width, int tabWidth) {
  std::vector<Line> lines;
  std::vector<std::string> paragraphs;
  if (format & DT_SINGLELINE) {
    std::string one;
    // Line ends are removed without a blank in their place: "a\r\nb" becomes "ab".
    for (char c : text)
      if (c != '\r' && c != '\n') one += c;
    paragraphs.push_back(one);
  } else {
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (c == '\r' || c == '\n') {
        paragraphs.push_back(cur);
        cur.clear();
        // Skips the LF of a CR LF pair, which would otherwise end a second, empty paragraph.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      } else {
        cur += c;
      }
    }
    paragraphs.push_back(cur);
  }
  bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
  for (std::string p : paragraphs) {
    if (format & DT_EXPANDTABS) p = ExpandTabs(hdc, p, tabWidth);
    if (!wrap) {
      lines.push_back(Line{p});
      continue;
    }
    // Tokens: blanks followed by a word; a line takes tokens while they fit.
    std::vector<std::string> tokens;
    for (size_t i = 0; i < p.size();) {
      size_t j = i;
      while (j < p.size() && p[j] == ' ') ++j;
      while (j < p.size() && p[j] != ' ') ++j;
      tokens.push_back(p.substr(i, j - i));
      i = j;
    }
    std::string line;
    for (const std::string& tok : tokens) {
      std::string candidate = line + tok;
      // An empty line accepts its token unmeasured, so a word wider than the rectangle gets a line
      // of its own and overflows instead of being split.
      if (line.empty() || Measure(hdc, candidate) <= width) {
        line = candidate;
        continue;
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back(Line{line});
      // Blanks at a break belong to neither line: when " bb" doesn't fit after "aa", the next line
      // starts with "bb".
      line = tok.substr(tok.find_first_not_of(' ') == std::string::npos ? tok.size() : tok.find_first_not_of(' '));
    }
    while (!line.empty() && line.back() == ' ' && !lines.empty()) line.pop_back();
    lines.push_back(Line{line});
  }
  return lines;
}
}  // namespace

// Breaks the text, strips prefixes and measures each line, then either reports the size or draws.
// Runs go straight to DrawRun, so the log holds one DrawText entry and none per line.
int DrawText(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format) {
  auto d = GetDevice(hdc);
  if (!d || !rect) return 0;
  size_t bytes = Length(text, count);
  std::string s(text ? text : "", bytes);
  Record(*d, "DrawText", {rect->left, rect->top, rect->right, rect->bottom, (LONG)format}, {}, s.c_str(),
         (int)s.size());
  if (s.empty()) {
    if (format & DT_CALCRECT) {
      rect->right = rect->left;
      rect->bottom = rect->top;
    }
    return 0;
  }
  TEXTMETRIC tm{};
  GetTextMetrics(hdc, &tm);
  int lineH = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
  // Computed in 64 bits, since the difference of two extreme 32-bit edges would overflow.
  int64_t width = (int64_t)rect->right - rect->left, height = (int64_t)rect->bottom - rect->top;
  std::vector<Line> lines =
      BreakLines(hdc, s, format, (int)std::clamp<int64_t>(width, INT32_MIN, INT32_MAX), 8 * tm.tmAveCharWidth);
  int maxW = 0;
  for (Line& l : lines) {
    // Stripped after breaking, so the index to underline is relative to its own line.
    if (!(format & DT_NOPREFIX)) l.prefix = StripPrefix(l.text);
    l.width = Measure(hdc, l.text);
    maxW = std::max(maxW, l.width);
  }
  int total = (int)lines.size() * lineH;
  // Only right and bottom change. The incoming width has already served as the wrapping limit, so
  // it must be set before the call.
  if (format & DT_CALCRECT) {
    rect->right = (LONG)std::min<int64_t>((int64_t)rect->left + maxW, INT32_MAX);
    rect->bottom = (LONG)std::min<int64_t>((int64_t)rect->top + total, INT32_MAX);
    return total;
  }
  auto clampInt = [](int64_t v) { return (int)std::clamp<int64_t>(v, INT32_MIN, INT32_MAX); };
  int64_t y = rect->top;
  bool placed = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
  if (format & DT_SINGLELINE) {
    // A rectangle from 10 to 50 with a line height of 20 puts the line at 10 + (40 - 20) / 2 = 20,
    // and the call then answers 20 - 10 + 20 = 30.
    if (format & DT_VCENTER) y = rect->top + (height - lineH) / 2;
    else if (format & DT_BOTTOM) y = (int64_t)rect->bottom - lineH;
  }
  int64_t firstY = y;
  POINT a = ToDeviceInt(d->st, rect->left, rect->top), c = ToDeviceInt(d->st, rect->right, rect->bottom);
  RECT clipDev{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
  bool clip = !(format & DT_NOCLIP);
  if (!d->path.recording) {
    auto f = FontOf(*d);
    for (const Line& l : lines) {
      int64_t x = rect->left;
      if (format & DT_CENTER) x = rect->left + (width - l.width) / 2;
      else if (format & DT_RIGHT) x = (int64_t)rect->right - l.width;
      Run run = Layout(*d, *f, l.text.data(), l.text.size(), nullptr);
      POINT ref = ToDeviceInt(d->st, clampInt(x), clampInt(y));
      // The alignment is fixed because x and y already hold the line's top left corner; the
      // context's own text alignment plays no part here.
      DrawRun(*d, *f, run, PointD{(double)ref.x, (double)ref.y}, TA_LEFT | TA_TOP, clip ? &clipDev : nullptr,
              d->st.bkMode == OPAQUE, l.prefix);
      y += lineH;
    }
  }
  // Placed single lines answer the distance from the top to the text's bottom.
  return clampInt(placed ? firstY - rect->top + total : total);
}

// ---- CDC ------------------------------------------------------------------

BOOL CDC::TextOut(int x, int y, LPCSTR text, int count) {
  // Drawing moves the current position of the output context only, so it is copied to a separate
  // attribute context that tracks it too.
  if (m_hAttribDC && m_hAttribDC != m_hDC && (::GetTextAlign(m_hAttribDC) & TA_UPDATECP)) {
    POINT cp;
    BOOL ok = ::TextOut(m_hDC, x, y, text, count);
    ::GetCurrentPositionEx(m_hDC, &cp);
    ::MoveToEx(m_hAttribDC, cp.x, cp.y, nullptr);
    return ok;
  }
  return ::TextOut(m_hDC, x, y, text, count);
}
BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count, LPINT dx) {
  return ::ExtTextOut(m_hDC, x, y, options, rect, text, count, dx);
}
// A measuring call goes to the attribute context when there is one; drawing goes to the output
// context.
int CDC::DrawText(LPCSTR text, int count, LPRECT rect, UINT format) {
  return ::DrawText((format & DT_CALCRECT) && m_hAttribDC ? m_hAttribDC : m_hDC, text, count, rect, format);
}
CSize CDC::GetTextExtent(LPCSTR text, int count) const {
  SIZE s{0, 0};
  ::GetTextExtentPoint32(m_hAttribDC, text, count, &s);
  return CSize(s);
}
CSize CDC::GetOutputTextExtent(LPCSTR text, int count) const {
  SIZE s{0, 0};
  ::GetTextExtentPoint32(m_hDC, text, count, &s);
  return CSize(s);
}
BOOL CDC::GetTextMetrics(LPTEXTMETRIC tm) const { return ::GetTextMetrics(m_hAttribDC, tm); }
BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC tm) const { return ::GetTextMetrics(m_hDC, tm); }
int CDC::GetTextFace(int count, LPSTR face) const { return ::GetTextFace(m_hAttribDC, count, face); }
int CDC::GetTextFace(CString& face) const {
  // Zeroed first, so a failed call leaves an empty name rather than stray bytes.
  char buf[LF_FACESIZE * 2] = {};
  int n = ::GetTextFace(m_hAttribDC, (int)sizeof buf, buf);
  face = buf;
  return n;
}
BOOL CDC::GetCharWidth(UINT first, UINT last, LPINT widths) const {
  return ::GetCharWidth32(m_hAttribDC, first, last, widths);
}
