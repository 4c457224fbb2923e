// Backgrounds, shadows, borders and the shared fill and outline services of
// QVGraphComponent.
#include <sys/stat.h>

#include <cmath>

#include "lxchart/model/qvgraphcomponent.h"
#include "lxcore/image/dibimage.h"
#include "lxcore/image/jpegimage.h"

namespace {
const UINT IDB_SHADOW_PATTERN = 21561;
const UINT IDB_DEFAULT_FILL = 21609;
// Image fills read files named by documents; nothing else and nothing larger.
const off_t kMaxImageFileBytes = 64 * 1024 * 1024;

// Restores a device context's selections, raster mode and clip region.
class SavedDC {
public:
  // Keeps the level returned by SaveDC, so a narrowed clip and selected brushes are undone on
  // whichever return path the scope is left.
  explicit SavedDC(CDC* dc) : m_dc(dc), m_saved(dc->SaveDC()) {}
  ~SavedDC() { m_dc->RestoreDC(m_saved); }
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;

private:
  CDC* m_dc;
  int m_saved;
};

// An empty name, a missing file and anything but a regular file, such as a directory or a pipe,
// are refused before a decoder opens it. The size limit is inclusive.
BOOL IsReadableImageFile(const CString& name) {
  struct stat st;
  return !name.IsEmpty() && stat(name, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxImageFileBytes;
}

// The fill code as FillArea dispatches it: component codes n x 0x100 become
// the interior codes (n + 1) x 0x10.
int InteriorCode(int code) {
  // 0x100 gives (1 + 1) << 4 = 0x20 and 0x600 gives 0x70. Codes outside that range or with low
  // bits set, such as 0x10 or 0xC00, come back unchanged.
  if (code >= 0x100 && code <= 0x600 && (code & 0xFF) == 0) return ((code >> 8) + 1) << 4;
  return code;
}

// A component keeps its fill in bits 8 to 11 of ComponentStyle, other kinds in bits 4 to 7 of
// Style. The bits are not shifted down, so results look like 0x300 or 0x40.
int StyleFillCode(const QVGraphStyle* style) {
  return style->GetStyleKind() == QVG_KIND_COMPONENT ? (int)(style->ComponentStyle & 0xF00)
                                                     : (int)(style->Style & 0xF0);
}

int StyleLineCode(const QVGraphStyle* style) {
  return style->GetStyleKind() == QVG_KIND_COMPONENT ? (int)(style->ComponentStyle & 0xF) : (int)(style->Style & 0xF);
}
}  // namespace

void QVGraphComponent::DrawUserFill(CRgn*, QVGraphStyle*, int, int) {}

// The widths must agree with what DrawBorder paints. Code 3 is one bevel plus one grey frame, 2
// pixels; code 6 is three of each, 6 pixels; codes 4 and 5 are three nested bevels. Codes 8 to 15
// go to the user methods in both places.
int QVGraphComponent::GetBorderWidth() {
  switch (GraphStyle.ComponentStyle & 0xF) {
    case 0:
      return 0;
    case 3:
      return 2;
    case 4:
    case 5:
      return 3;
    case 6:
      return 6;
    case 1:
    case 2:
    case 7:
      return 1;
    default:
      return GetUserBorderWidth();
  }
}

void QVGraphComponent::DrawBackground() {
  CRect r;
  GraphRect.GetDeviceRect(&r, m_pDrawDC, m_pDrawWnd);
  POINT outline[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
  FillPolygon(outline, 5, &GraphStyle, 0);
}

void QVGraphComponent::DrawShadow() {
  // The shadow code is bits 4 to 7: a ComponentStyle of 0x120 gives 2, a depth of 8 pixels before
  // print scaling.
  const int code = (int)((GraphStyle.ComponentStyle >> 4) & 0xF);
  if (code == 0) return;
  if (code > 3) {
    DrawUserShadow();
    return;
  }
  CDC* dc = m_pDrawDC;
  const int s = code == 1 ? 3 : code == 2 ? 8 : 16;
  int sx = s, sy = s;
  if (dc->IsPrinting()) {
    sx = (int)(s * GetPrintScaleX(dc));
    sy = (int)(s * GetPrintScaleY(dc));
  }
  CRect r;
  GraphRect.GetDeviceRect(&r, dc, m_pDrawWnd);
  CBitmap pattern;
  if (!pattern.LoadBitmap(IDB_SHADOW_PATTERN)) return;
  CBrush brush;
  brush.CreatePatternBrush(&pattern);
  CBrush* oldBrush = dc->SelectObject(&brush);
  CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
  // R2_MASKPEN combines the pattern with the pixels already there by AND, so light pattern bits
  // let the background show through.
  const int oldRop = dc->SetROP2(R2_MASKPEN);
  // With NULL_PEN, Rectangle paints one pixel less at the right and bottom, hence the extra 1. On
  // screen, code 1 gives 3 columns, r.right to r.right + 2. This strip includes the bottom right
  // corner; the next one stops where it begins.
  dc->Rectangle(r.right, r.top + sx, r.right + sx + 1, r.bottom + sy + 1);
  dc->Rectangle(r.left + sx, r.bottom, r.right + 1, r.bottom + sy + 1);
  dc->SetROP2(oldRop);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

void QVGraphComponent::DrawBorder() {
  const int code = (int)(GraphStyle.ComponentStyle & 0xF);
  if (code == 0) return;
  if (code >= 8) {
    DrawUserBorder();
    return;
  }
  CDC* dc = m_pDrawDC;
  CRect r;
  GraphRect.GetDeviceRect(&r, dc, m_pDrawWnd);
  const int l = r.left, t = r.top, rt = r.right, b = r.bottom;
  CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
  CGdiObject* oldPen = dc->SelectStockObject(BLACK_PEN);
  // Draws one frame at inset i, left and top in the first pen, right and bottom in the second.
  // LineTo leaves out its end pixel and the next stroke starts there, so the corners close.
  auto bevel = [&](int i, int firstPen, int secondPen) {
    dc->SelectStockObject(firstPen);
    dc->MoveTo(l + i, b - i);
    dc->LineTo(l + i, t + i);
    dc->LineTo(rt - i, t + i);
    dc->SelectStockObject(secondPen);
    dc->MoveTo(rt - i, t + i);
    dc->LineTo(rt - i, b - i);
    dc->LineTo(l + i, b - i);
  };
  switch (code) {
    case 1:
      bevel(0, WHITE_PEN, BLACK_PEN);
      break;
    case 2:
      bevel(0, BLACK_PEN, WHITE_PEN);
      break;
    case 4:
    case 5:
      for (int i = 0; i < 3; ++i) code == 4 ? bevel(i, WHITE_PEN, BLACK_PEN) : bevel(i, BLACK_PEN, WHITE_PEN);
      break;
    case 3:
    case 6: {
      // Code 3 puts a bevel at inset 0 and a grey frame at 1. Code 6 puts bevels at 0 to 2 and
      // grey frames at 3 to 5.
      const int n = code == 3 ? 1 : 3;
      for (int i = 0; i < n; ++i) {
        bevel(i, WHITE_PEN, BLACK_PEN);
        const int j = i + n;
        dc->SelectObject(GetPen(PS_SOLID, 1, RGB(0xC0, 0xC0, 0xC0)));
        dc->MoveTo(l + j, b - j);
        dc->LineTo(l + j, t + j);
        dc->LineTo(rt - j, t + j);
        dc->LineTo(rt - j, b - j);
        dc->LineTo(l + j, b - j);
      }
      break;
    }
    case 7:
      dc->SelectObject(GetPen(PS_SOLID, 1, GraphStyle.RGBFrameColor));
      dc->Rectangle(l, t, rt, b);
      break;
    default:
      break;
  }
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

void QVGraphComponent::FillRect(CRgn* region, QVGraphStyle* style, int extra, int code) {
  if (!region) return;
  FillArea(region, style, extra, code, CRect(0, 0, 0, 0));
}

// Fills a rectangle, cut by an optional region on top of the clip already in force. A rectangle
// that is given wins over the region's box. Code 0 lets the style decide, and if the style has 0
// too, nothing is painted.
void QVGraphComponent::FillArea(CRgn* clip, QVGraphStyle* style, int extra, int code, RECT rect) {
  CDC* dc = m_pDrawDC;
  if (!dc || !style) return;
  SavedDC saved(dc);
  if (clip) {
    dc->SelectClipRgn(clip, RGN_AND);
    if (IsRectEmpty(&rect)) clip->GetRgnBox(&rect);
  }
  if (IsRectEmpty(&rect)) return;
  if (code == 0) code = StyleFillCode(style);
  const CRect r(rect);
  switch (InteriorCode(code)) {
    case 0x00:
      break;
    case 0x10:
    case 0x20: {
      CBrush solid;
      CBrush* brush;
      if (InteriorCode(code) == 0x10) {
        SetBrushIndex(CurrentGroup, m_pParent ? m_pParent->GetIndexColorCount() : 16);
        brush = m_pIndexBrush;
      } else {
        solid.CreateSolidBrush(style->RGBColorA);
        brush = &solid;
      }
      dc->SelectStockObject(NULL_PEN);
      dc->SelectObject(brush);
      dc->Rectangle(r.left, r.top, r.right + 1, r.bottom + 1);
      break;
    }
    case 0x30:
      DrawLinearShade(dc, r, style->RGBColorA, style->RGBColorB, FALSE);
      break;
    case 0x40:
      DrawLinearShade(dc, r, style->RGBColorA, style->RGBColorB, TRUE);
      break;
    case 0x50:
      DrawAngledShade(dc, r, style);
      break;
    case 0x60:
      if (LoadResourceFillBitmap(style->Image)) DrawImage(dc, m_pResourceFillBitmap, r, style->GetStretchImage() != 0);
      break;
    case 0x70:
      LoadImageFile(dc, style);
      if (m_pDefaultFillBitmap && m_bImageLoaded)
        DrawImage(dc, m_pDefaultFillBitmap, r, style->GetStretchImage() != 0);
      break;
    default:
      if (clip) {
        DrawUserFill(clip, style, extra, code);
      } else {
        CRgn region;
        region.CreateRectRgnIndirect(&r);
        DrawUserFill(&region, style, extra, code);
      }
      break;
  }
}

void QVGraphComponent::DrawLinearShade(CDC* dc, const CRect& r, COLORREF a, COLORREF b, BOOL alongX) {
  const int e = alongX ? r.Width() : r.Height();
  if (e <= 0) return;
  double cur[3] = {(double)GetRValue(a), (double)GetGValue(a), (double)GetBValue(a)};
  const double d[3] = {((double)GetRValue(b) - GetRValue(a)) / e, ((double)GetGValue(b) - GetGValue(a)) / e,
                       ((double)GetBValue(b) - GetBValue(a)) / e};
  const double m = std::fmax(std::fabs(d[0]), std::fmax(std::fabs(d[1]), std::fabs(d[2])));
  int k = 1;
  // k is the number of pixels in which the fastest channel moves one level. Over 510 pixels from 0
  // to 255, m is 0.5, so k is 2, a band 6 pixels and its colour step 3 levels. If no channel moves
  // a full level, k stays 1, which also keeps an m of 0 out of the division.
  if (1.0 / e <= m) k = std::max(1, (int)std::floor(1.0 / m));
  const int step = 3 * k;
  const int far = alongX ? r.right : r.bottom;
  for (int pos = alongX ? r.left : r.top; pos < far; pos += step) {
    CBrush band(RGB((int)cur[0], (int)cur[1], (int)cur[2]));
    CRect cell = alongX ? CRect(pos, r.top, pos + step, r.bottom) : CRect(r.left, pos, r.right, pos + step);
    dc->FillRect(&cell, &band);
    for (int c = 0; c < 3; ++c) cur[c] += step * d[c];
  }
}

void QVGraphComponent::DrawAngledShade(CDC* dc, const CRect& r, const QVGraphStyle* style) {
  const COLORREF a = style->RGBColorA, b = style->RGBColorB;
  // The angle is reduced to its remainder by 90 and loses its sign: 135 gives 45 and -30 gives 30.
  // Close to either axis the linear shade takes over.
  const double angle = std::fabs(std::fmod(style->Angle, 90.0));
  if (angle < 5) return DrawLinearShade(dc, r, a, b, TRUE);
  if (angle > 85) return DrawLinearShade(dc, r, a, b, FALSE);
  const double w = r.Width(), h = r.Height();
  const double t = angle * 3.1415926 / 180.0;
  const double D = std::sqrt(w * w + h * h);
  // asin(h / D) is the angle of the diagonal, so the cosine term is the rectangle's extent along
  // the shade. For 400 x 300 at 45 degrees, D is 500, the extent about 495 and L about 594.
  // FillArea turns empty rectangles away first, so D is not 0.
  const double L = std::cos(t - std::asin(h / D)) * D * 1.2;
  const double d[3] = {((double)GetRValue(b) - GetRValue(a)) / L, ((double)GetGValue(b) - GetGValue(a)) / L,
                       ((double)GetBValue(b) - GetBValue(a)) / L};
  const double m = std::fmax(std::fabs(d[0]), std::fmax(std::fabs(d[1]), std::fabs(d[2])));
  if (std::cos(t) * w < 1.1) return DrawLinearShade(dc, r, a, b, FALSE);
  if (std::sin(t) * h < 1.1) return DrawLinearShade(dc, r, a, b, TRUE);
  // Less than two levels of change over L is painted as one colour. This also stops equal colours,
  // where m is 0, before the division by m.
  if (m < 2.0 / L) {
    CBrush whole(a);
    dc->FillRect(&r, &whole);
    return;
  }
  // A band is at least 2 pixels deep, or as deep as two colour levels need. In the 400 x 300 case
  // with a channel going from 0 to 255, S is about 4.66, and dx and dy both round to 7.
  const double S = 2.0 * std::fmax(1.0, 1.0 / m);
  const int dy = (int)(S / std::sin(t) + 0.5);
  const int dx = (int)(S / std::cos(t) + 0.5);
  double cur[3] = {(double)GetRValue(a), (double)GetGValue(a), (double)GetBValue(a)};
  for (int j = -1; j * S < L; ++j) {
    CBrush band(RGB((int)cur[0], (int)cur[1], (int)cur[2]));
    // A band is a staircase of cells climbing from the left edge to the right, and the next band
    // starts dy lower. Starting j at -1 puts the first band on the top left cell.
    for (int x = r.left, y = r.top + (j + 1) * dy; y + dy >= r.top; x += dx, y -= dy) {
      // Cells only move further right and up from here.
      if (x > r.right && y < r.bottom) break;
      CRect cell(x, y, x + dx, y + dy);
      dc->FillRect(&cell, &band);
    }
    for (int c = 0; c < 3; ++c) cur[c] += S * d[c];
  }
}

void QVGraphComponent::DrawImage(CDC* dc, CBitmap* bitmap, const CRect& r, BOOL stretch) {
  BITMAP info;
  if (!bitmap || !bitmap->GetSafeHandle() || !bitmap->GetBitmap(&info)) return;
  CDC memory;
  if (!memory.CreateCompatibleDC(nullptr)) return;
  CBitmap* old = memory.SelectObject(bitmap);
  const int bw = info.bmWidth, bh = info.bmHeight;
  const int w = r.Width(), h = r.Height();
  if (stretch) {
    dc->StretchBlt(r.left, r.top, w, h, &memory, 0, 0, bw, bh, SRCCOPY);
  } else {
    const int tw = (int)(GetPrintScaleX(dc) * bw), th = (int)(GetPrintScaleY(dc) * bh);
    // Only the tiles that meet the clip show: a rectangle far larger than
    // the device is tiled over the part that can be seen.
    CRect seen;
    // A print scale that shrinks a tile to 0 would divide by zero below, so such tiles are not
    // drawn.
    if (tw > 0 && th > 0 && w > 0 && h > 0 && dc->GetClipBox(&seen) != ERROR && seen.IntersectRect(&seen, &r)) {
      // Rounding down to whole tiles keeps the pattern fixed to the corner of r: with tiles 50
      // wide and the visible part starting 130 in, drawing starts at 100.
      const int x0 = (seen.left - r.left) / tw * tw, y0 = (seen.top - r.top) / th * th;
      for (int y = y0; y < seen.bottom - r.top; y += th)
        for (int x = x0; x < seen.right - r.left; x += tw)
          dc->StretchBlt(r.left + x, r.top + y, tw, th, &memory, 0, 0, bw, bh, SRCCOPY);
    }
  }
  // A bitmap cannot be deleted while it is selected, and the loaders delete these bitmaps to
  // replace them.
  memory.SelectObject(old);
}

// The last resource is reused while its name matches. A failed load leaves no handle and an empty
// name, so the next call tries again.
BOOL QVGraphComponent::LoadResourceFillBitmap(const CString& name) {
  if (m_pResourceFillBitmap && m_pResourceFillBitmap->GetSafeHandle() && name == m_strLoadedResource) return TRUE;
  if (!m_pResourceFillBitmap) m_pResourceFillBitmap = new CBitmap;
  m_pResourceFillBitmap->DeleteObject();
  m_strLoadedResource.Empty();
  if (name.IsEmpty() || !m_pResourceFillBitmap->LoadBitmap(name)) return FALSE;
  m_strLoadedResource = name;
  return TRUE;
}

CBitmap* QVGraphComponent::LoadDefaultFillBitmap() {
  if (!m_pDefaultFillBitmap)
    m_pDefaultFillBitmap = new CBitmap;
  else
    m_pDefaultFillBitmap->DeleteObject();
  if (!m_pDefaultFillBitmap->LoadBitmap(IDB_DEFAULT_FILL)) {
    delete m_pDefaultFillBitmap;
    m_pDefaultFillBitmap = nullptr;
  }
  return m_pDefaultFillBitmap;
}

void QVGraphComponent::LoadImageFile(CDC* dc, const QVGraphStyle* style) {
  // One bitmap serves every style of the component, so it is reused only for
  // the image it was loaded from.
  if (style->GetImageLoaded() && m_bImageLoaded && m_pDefaultFillBitmap && style->Image == m_strLoadedImage) return;
  delete m_pDefaultFillBitmap;
  m_pDefaultFillBitmap = nullptr;
  m_bImageLoaded = FALSE;
  // The name is recorded before the outcome is known. If the default bitmap has to stand in for
  // the file, later calls with the same style reuse it and do not try the file again.
  m_strLoadedImage = style->Image;
  if (IsReadableImageFile(style->Image)) {
    CDibImage dib;
    CJpegImage jpeg;
    CImageObject* const images[] = {&dib, &jpeg};
    for (CImageObject* image : images) {
      try {
        if (image->LoadImageFile(style->Image)) m_pDefaultFillBitmap = image->CreateBitmapObject(dc);
      } catch (CException* e) {
        e->Delete();
        delete m_pDefaultFillBitmap;
        m_pDefaultFillBitmap = nullptr;
      }
      if (m_pDefaultFillBitmap) break;
    }
    m_bImageLoaded = m_pDefaultFillBitmap != nullptr;
  }
  if (!m_bImageLoaded) m_bImageLoaded = LoadDefaultFillBitmap() != nullptr;
  if (!m_bImageLoaded) m_bImageLoaded = LoadUserFillImage();
  if (m_bImageLoaded) const_cast<QVGraphStyle*>(style)->SetImageLoaded(TRUE);
}

// Plain colours are painted directly as a polygon. For other fills the polygon becomes the clip
// and FillArea fills its bounding box. Both ways use ALTERNATE, so an outline that crosses itself
// has the same holes in each.
void QVGraphComponent::FillPolygon(POINT* points, int count, QVGraphStyle* style, int code) {
  CDC* dc = m_pDrawDC;
  if (!dc || !style || count <= 0) return;
  if (code == 0) code = StyleFillCode(style);
  if (code == 0) return;
  SavedDC saved(dc);
  if (code == 1 || code == 0x10 || code == 0x20 || code == 0x100) {
    CBrush solid;
    CBrush* brush;
    if (code == 1 || code == 0x10) {
      SetBrushIndex(CurrentGroup, m_pParent ? m_pParent->GetIndexColorCount() : 16);
      brush = m_pIndexBrush;
    } else {
      solid.CreateSolidBrush(style->RGBColorA);
      brush = &solid;
    }
    dc->SelectObject(brush);
    dc->SelectStockObject(NULL_PEN);
    dc->SetPolyFillMode(ALTERNATE);
    dc->Polygon(points, count);
    return;
  }
  CRgn shape;
  shape.CreatePolygonRgn(points, count, ALTERNATE);
  dc->SelectClipRgn(&shape, RGN_AND);
  if (code == 0xC0 || code == 0xC00) {
    CRgn clip;
    // GetClipRgn writes into a region that must already exist and returns 1 when a clip is set.
    // The result is the polygon cut by the clip that was in force before.
    clip.CreateRectRgn(0, 0, 0, 0);
    if (::GetClipRgn(dc->m_hDC, clip) == 1) DrawUserFill(&clip, style, 0, code);
    return;
  }
  // The caller's code, not the style's, decides the fill.
  FillArea(nullptr, style, 0, code, GetPointsRect(points, count));
}

void QVGraphComponent::DrawPolyline(POINT* points, int count, QVGraphStyle* style, int code) {
  CDC* dc = m_pDrawDC;
  if (!dc || !style || count <= 0) return;
  if (code == 0) code = StyleLineCode(style);
  const int width = style->FrameWidth;
  CPen* pen = nullptr;
  switch (code) {
    case 0:
      return;
    case 1:
      SetPenIndex(CurrentGroup, width);
      pen = m_pIndexPen;
      break;
    case 2:
      pen = GetPen(PS_SOLID, width, RGB(0, 0, 0));
      break;
    case 4:
      pen = GetPen(PS_SOLID, width, style->RGBFrameColor);
      break;
    case 5:
      pen = GetPen(PS_DASH, width, style->RGBFrameColor);
      break;
    case 6:
      pen = GetPen(PS_DOT, width, style->RGBFrameColor);
      break;
    case 7:
      pen = GetPen(PS_DASHDOT, width, style->RGBFrameColor);
      break;
    case 8:
      pen = GetPen(PS_DASHDOTDOT, width, style->RGBFrameColor);
      break;
    case 3: {
      // The outline of the shape itself; the clip only cuts it.
      CRgn shape;
      shape.CreatePolygonRgn(points, count, ALTERNATE);
      FrameRegion(&shape, style, 0, 3);
      return;
    }
    default:
      GetUserLinePen(&pen);
      break;
  }
  if (!pen) return;
  CPen* old = dc->SelectObject(pen);
  dc->Polyline(points, count);
  dc->SelectObject(old);
}

// Codes 3 and 4 frame the region at the style's width, 3 with the named bitmap as its pattern and
// 4 in the frame colour. Other codes except 0 give a black frame one pixel wide.
void QVGraphComponent::FrameRegion(CRgn* region, QVGraphStyle* style, int, int code) {
  CDC* dc = m_pDrawDC;
  if (!dc || !region || !style) return;
  CRect box;
  if (region->GetRgnBox(&box) == NULLREGION) return;
  if (code == 0) code = StyleLineCode(style);
  if (code == 0) return;
  CBrush brush;
  int w = 1, h = 1;
  if (code == 3 || code == 4) {
    w = h = style->FrameWidth;
    CBitmap pattern;
    // Without the named bitmap the frame keeps the frame colour.
    if (!(code == 3 && !style->BitmapName.IsEmpty() && pattern.LoadBitmap(style->BitmapName) &&
          brush.CreatePatternBrush(&pattern)))
      brush.CreateSolidBrush(style->RGBFrameColor);
  } else {
    brush.CreateSolidBrush(RGB(0, 0, 0));
  }
  dc->FrameRgn(region, &brush, w, h);
}
