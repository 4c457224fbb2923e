// The chart's font and pen caches: one object per key for the chart's life.
#include <cstring>

#include "lxchart/model/qvgraph.h"
#include "platform/gdi/gdi.h"

namespace {

// The fields of a caller's LOGFONT, for its cache key.
CString MakeLogFontKey(const LOGFONT& lf) {
  CString key;
  key.Format("|%d,%d,%d,%d,%d,%u,%u,%u,%u,%u,%u,%u,%u,", (int)lf.lfHeight, (int)lf.lfWidth, (int)lf.lfEscapement,
             (int)lf.lfOrientation, (int)lf.lfWeight, lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet,
             lf.lfOutPrecision, lf.lfClipPrecision, lf.lfQuality, lf.lfPitchAndFamily);
  key += CString(lf.lfFaceName, (int)strnlen(lf.lfFaceName, LF_FACESIZE));
  return key;
}

// At most 30 bytes of the face, never cutting a multibyte character.
void CopyFaceName(char* out, const char* face) {
  size_t n = face ? std::strlen(face) : 0;
  if (n > 30) {
    n = 30;
    while (n > 0 && ((unsigned char)face[n] & 0xC0) == 0x80) --n;
  }
  std::memcpy(out, face ? face : "", n);
  out[n] = 0;
}

}  // namespace

CString QVGraph::MakePenKey(int style, int width, COLORREF color) {
  CString key;
  auto inKeyRange = [](int v) { return v + 'A' > 0 && v + 'A' < 256; };
  if (inKeyRange(style) && inKeyRange(width)) {
    key += (char)(style + 'A');
    key += (char)(width + 'A');
  } else {
    // A one-character code would wrap (or become NUL and end the key) and
    // make pens of different styles or widths share one entry.
    key.Format("#%d,%d,", style, width);
  }
  for (int shift = 0; shift < 32; shift += 4) key += (char)(((color >> shift) & 0xF) + 'A');
  return key;
}

CString QVGraph::MakeFontKey(const char* face, int height, int flags, int angle) {
  CString key;
  key.Format("%s,%x,%x,%d", face ? face : "", (unsigned)height, (unsigned)flags, angle);
  return key;
}

HFONT QVGraph::GetFont(const char* face, int size, int flags, int angle, HDC hdc, const LOGFONT* logFont) {
  if (size >= 0) size = -MulDiv(size, ::GetDeviceCaps(hdc, LOGPIXELSY), 72);
  LastFont& last = m_lastFont;
  const char* name = face ? face : "";
  // Equal arguments make an equal key.
  if (last.font && last.height == size && last.flags == flags && last.angle == angle && last.face == name &&
      last.hasLogFont == (logFont != nullptr) &&
      (!logFont || std::memcmp(&last.logFont, logFont, sizeof(LOGFONT)) == 0))
    return last.font;
  auto remember = [&](HFONT found) {
    last = {found, name, size, flags, angle, logFont != nullptr, logFont ? *logFont : LOGFONT{}};
    return found;
  };
  CString key = MakeFontKey(face, size, flags, angle);
  // A caller's LOGFONT may differ from the one these arguments would make in
  // any field, so its whole content belongs to the key.
  if (logFont) key += MakeLogFontKey(*logFont);
  HFONT font = nullptr;
  if (m_fonts.Lookup(key, font)) return remember(font);

  LOGFONT lf;
  if (logFont) {
    lf = *logFont;
  } else {
    std::memset(&lf, 0, sizeof(lf));
    lf.lfHeight = size;
    lf.lfWidth = 0;
    lf.lfEscapement = lf.lfOrientation = angle * 10;
    lf.lfWeight = (flags & 1) ? 700 : 400;
    lf.lfItalic = (BYTE)(flags & 2);
    lf.lfUnderline = (BYTE)(flags & 4);
    lf.lfStrikeOut = (BYTE)(flags & 8);
    lf.lfCharSet = 0;
    lf.lfOutPrecision = 3;
    lf.lfClipPrecision = 2;
    lf.lfQuality = 1;
    lf.lfPitchAndFamily = 0;
    CopyFaceName(lf.lfFaceName, face);
  }
  font = ::CreateFontIndirect(&lf);
  // A failure is not remembered: the next call tries again.
  if (!font) return nullptr;
  m_fonts.SetAt(key, font);
  return remember(font);
}

CPen* QVGraph::GetPen(int style, int width, COLORREF color) {
  LastPen& last = m_lastPen;
  if (last.pen && last.style == style && last.width == width && last.color == color) return last.pen;
  CString key = MakePenKey(style, width, color);
  void* cached = nullptr;
  if (m_pens.Lookup(key, cached)) {
    last = {static_cast<CPen*>(cached), style, width, color};
    return last.pen;
  }

  auto* pen = new CPen;
  if (style >= PS_DASH && style <= PS_DASHDOTDOT && width > 1) {
    LOGBRUSH brush = {BS_SOLID, color, 0};
    DWORD pattern[6];
    int count = 0;
    BuildDashPattern(width, style, pattern, &count);
    pen->Attach(::ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_USERSTYLE, (DWORD)width, &brush, (DWORD)count,
                               pattern));
  } else {
    pen->CreatePen(style, width, color);
  }
  if (!pen->GetSafeHandle()) {
    // Not cached, so that a later call can succeed; the caller gets a pen
    // without a handle, which selects as nothing.
    delete pen;
    return &m_noPen;
  }
  m_pens.SetAt(key, pen);
  last = {pen, style, width, color};
  return pen;
}

void QVGraph::BuildDashPattern(int width, int style, DWORD* pattern, int* count) {
  DWORD w = (DWORD)width;
  switch (style) {
    case 1:  // PS_DASH
      pattern[0] = 2 * w, pattern[1] = 4 * w;
      *count = 2;
      break;
    case 2:  // PS_DOT
      pattern[0] = 1, pattern[1] = 3 * w;
      *count = 2;
      break;
    case 3:  // PS_DASHDOT
      pattern[0] = 2 * w, pattern[1] = 4 * w, pattern[2] = 1, pattern[3] = 4 * w;
      *count = 4;
      break;
    case 4:  // PS_DASHDOTDOT
      pattern[0] = 2 * w, pattern[1] = 3 * w, pattern[2] = 1, pattern[3] = 3 * w, pattern[4] = 1, pattern[5] = 3 * w;
      *count = 6;
      break;
    default:
      break;
  }
}
