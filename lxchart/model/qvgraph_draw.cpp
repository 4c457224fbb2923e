// The draw loop and the drawing surface: off-screen drawing into the cached
// bitmap, palette devices, banded printing and the clip-region helpers.
#include <algorithm>
#include <utility>
#include <vector>

#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/model/qvgraphexception.h"
#include "lxchart/model/modulestarted.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace {

// One flag for every chart in the process: a draw started while another is
// under way (from a message handled during drawing) returns at once.
int g_drawing = 0;

// Runs its action when the scope ends, however it ends.
template <class F>
class ScopeExit {
public:
  explicit ScopeExit(F f) : m_f(std::move(f)) {}
  ~ScopeExit() {
    if (m_armed) m_f();
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  void Dismiss() { m_armed = false; }

private:
  F m_f;
  bool m_armed = true;
};

}  // namespace

BOOL QVGraph::IsAnyChartDrawing() { return g_drawing != 0; }

void QVGraph::DrawGraph(CDC* dc, CWnd* wnd) {
  if (m_components.IsEmpty() || g_drawing) return;
  if ((m_style.StyleC & QVG_TAGMODE_MASK) != 0x10000000) {
    RemoveComponentsByName(QVG_TEMPORARY_TAG_NAME);
    RemoveComponentsByName(QVG_TAG_BLOCK_NAME);
  }

  g_drawing = 1;
  dc->SaveDC();
  const BOOL savedBackgroundDraw = m_backgroundDraw;
  ScopeExit restoreDevice([&] {
    m_backgroundDraw = savedBackgroundDraw;
    dc->RestoreDC(-1);
    g_drawing = 0;
  });
  WarnIfLXchartNotStarted();

  const BOOL printing = dc->IsPrinting();
  if (printing && m_banding) {
    g_drawing = 0;
    PrintBanded(dc, wnd);
    return;
  }

  // The cached picture is a screen picture: a print, or a band of one, is
  // always rendered.
  BOOL useCache = m_useCache && !printing && !m_banding;
  if (useCache) m_backgroundDraw = TRUE;

  m_paletteDevice = (dc->GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0;
  if (m_paletteDevice) {
    m_drawDC = dc;
    CreateDefaultPalette(&m_palette);
  }

  CRect targetRect;
  CDC* target = dc;
  CDC memDC;
  CBitmap* oldBitmap = nullptr;
  bool offScreen = false;
  if (printing) {
    targetRect.SetRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
    m_backgroundDraw = FALSE;
  } else if (m_banding) {
    targetRect = m_page;
    m_backgroundDraw = FALSE;
  } else {
    if (m_explicitSurfaceSet) {
      targetRect = m_explicitSurface;
    } else if (wnd) {
      wnd->GetClientRect(&targetRect);
    } else {
      m_inDraw = TRUE;
      m_drawDC = dc;
      CSize size;
      GetSurfaceSize(&size);
      targetRect.SetRect(0, 0, size.cx, size.cy);
    }
    if (m_backgroundDraw) {
      if (targetRect != m_bitmapRect || !m_bitmap.GetSafeHandle()) {
        m_bitmap.DeleteObject();
        int width = targetRect.Width(), height = targetRect.Height();
        if (m_explicitSurfaceSet) {
          width += m_explicitSurface.left;
          height += m_explicitSurface.top;
        }
        m_bitmap.CreateCompatibleBitmap(dc, width, height);
        if (useCache) m_useCache = useCache = FALSE;
      }
      memDC.CreateCompatibleDC(dc);
      memDC.SetMapMode(MM_TEXT);
      memDC.SetViewportOrg(dc->GetViewportOrg());
      memDC.SetWindowOrg(dc->GetWindowOrg());
      memDC.SetViewportExt(1, 1);
      memDC.SetWindowExt(1, 1);
      oldBitmap = memDC.SelectObject(&m_bitmap);
      m_bitmapRect = targetRect;
      if (m_paletteDevice) {
        CPalette* oldPalette = memDC.SelectPalette(&m_palette, FALSE);
        memDC.RealizePalette();
        memDC.SelectPalette(oldPalette, FALSE);
      }
      target = &memDC;
      offScreen = true;
    }
  }

  m_drawDC = target;
  m_drawWnd = wnd;
  m_inDraw = TRUE;
  const CPoint savedOrigin = target->GetViewportOrg();
  ScopeExit restoreTarget([&] {
    ClearDrawContext();
    m_currentPosition = nullptr;
    target->SetViewportOrg(savedOrigin);
    if (offScreen) memDC.SelectObject(oldBitmap);
  });

  CRect surface = targetRect;
  if (m_explicitSurfaceSet) {
    surface = m_explicitSurface;
    AlignSurface(&surface, targetRect);
  }
  m_surface = surface;

  if (!useCache) {
    // A print must not replace the records the view hit-tests on screen.
    const BOOL savedFeedback = m_feedbackEnabled;
    if (printing || m_banding)
      m_feedbackEnabled = FALSE;
    else
      DeleteFeedback();
    ScopeExit restoreFeedback([&] { m_feedbackEnabled = savedFeedback; });
    DrawComponents(target, wnd);
  }

  m_invalidationPending = FALSE;
  m_componentsInvalidated = FALSE;
  ClearDrawContext();
  m_currentPosition = nullptr;
  target->SetViewportOrg(savedOrigin);
  if (target->IsPrinting()) {
    InvalidateComponents();
  } else if (offScreen) {
    dc->BitBlt(surface.left, surface.top, surface.Width(), surface.Height(), &memDC, surface.left, surface.top,
               SRCCOPY);
  }
}

void QVGraph::DrawComponents(CDC* target, CWnd* wnd) {
  for (POSITION pos = m_components.GetHeadPosition(); pos;) {
    m_currentPosition = pos;
    const INT_PTR count = m_components.GetCount();
    POSITION next = pos;
    auto* component = static_cast<QVGraphComponent*>(m_components.GetNext(next));
    if (component) {
      component->DrawPass = 1;
      try {
        component->Draw(target, wnd);
      } catch (QVGraphException* e) {
        e->ShowErrorMessage();
        e->Delete();
        return;
      }
    }
    // Components appended while drawing (data tags) are drawn in this pass.
    if (m_components.GetCount() != count) {
      next = m_currentPosition;
      m_components.GetNext(next);
    }
    pos = next;
  }
}

void QVGraph::PrepareSurface(CDC* dc, CWnd* wnd) {
  CRect rect;
  if (m_explicitSurfaceSet)
    rect = m_explicitSurface;
  else if (dc && dc->IsPrinting())
    rect.SetRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
  else if (wnd)
    wnd->GetClientRect(&rect);
  else
    rect.SetRect(0, 0, 250, 150);
  CRect surface = rect;
  if (m_explicitSurfaceSet) {
    surface = m_explicitSurface;
    AlignSurface(&surface, rect);
  }
  m_surface = surface;
  m_drawDC = dc;
  m_drawWnd = wnd;
  m_inDraw = FALSE;
}

int QVGraph::ClearDrawContext() {
  m_inDraw = FALSE;
  m_drawWnd = nullptr;
  m_drawDC = nullptr;
  return 0;
}

CSize* QVGraph::GetSurfaceSize(CSize* size) {
  if (m_explicitSurfaceSet) {
    size->SetSize(m_explicitSurface.Width(), m_explicitSurface.Height());
    return size;
  }
  if (m_drawDC && m_drawDC->IsPrinting()) {
    size->SetSize(m_drawDC->GetDeviceCaps(HORZRES), m_drawDC->GetDeviceCaps(VERTRES));
    return size;
  }
  if (m_drawDC && m_inDraw && m_backgroundDraw) {
    // A context without a bitmap (a window context) falls through to the window.
    BITMAP bm;
    auto* bitmap = static_cast<CBitmap*>(m_drawDC->GetCurrentObject(OBJ_BITMAP));
    if (bitmap && bitmap->GetSafeHandle() && bitmap->GetObject(sizeof(bm), &bm) && bm.bmWidth > 0) {
      size->SetSize(bm.bmWidth, bm.bmHeight);
      return size;
    }
  }
  if (m_drawWnd) {
    CRect client;
    m_drawWnd->GetClientRect(&client);
    size->SetSize(client.Width(), client.Height());
    return size;
  }
  size->SetSize(200, 150);
  return size;
}

void QVGraph::AlignSurface(RECT* surface, RECT page) {
  if (!m_explicitSurfaceSet) return;
  const int w = m_explicitSurface.Width(), h = m_explicitSurface.Height();
  const int pageWidth = SubCoord(page.right, page.left), pageHeight = SubCoord(page.bottom, page.top);
  // The first page edge at or past the surface's, in whole pages.
  auto reach = [](LONG edge, LONG to, int pageSize) {
    if (pageSize <= 0 || edge >= to) return edge;
    const int64_t pages = ((int64_t)to - edge + pageSize - 1) / pageSize;
    return (LONG)SaturateCoord(edge + pages * pageSize);
  };
  const LONG r = reach(page.right, surface->right, pageWidth), b = reach(page.bottom, surface->bottom, pageHeight);
  int mx = 0, my = 0;
  if (m_inDraw && m_drawDC && m_drawDC->IsPrinting()) {
    mx = m_drawDC->GetDeviceCaps(LOGPIXELSX) / 4;
    my = m_drawDC->GetDeviceCaps(LOGPIXELSY) / 4;
  }
  const int vertical = m_surfaceAlignment & 0x0F, horizontal = (m_surfaceAlignment >> 4) & 0x0F;
  int top;
  switch (vertical) {
    case 0:
    case 4: top = m_explicitSurface.top; break;
    case 1: top = my; break;
    case 3: top = b - h - my; break;
    default: top = (b - page.top - h) / 2; break;
  }
  int left;
  switch (horizontal) {
    case 0:
    case 4: left = m_explicitSurface.left; break;
    case 1: left = mx; break;
    case 3: left = r - page.left - w - mx; break;
    default: left = (r - page.left - w) / 2; break;
  }
  ::SetRect(surface, left, top, left + w, top + h);
}

void QVGraph::PrintBanded(CDC* dc, CWnd* wnd) {
  m_banding = TRUE;
  m_page.SetRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
  CRect band(0, 0, m_page.Width(), std::min<LONG>(m_page.Height(), QVG_PRINT_BAND_HEIGHT));
  int remaining = m_page.Height();

  CDC memDC;
  memDC.CreateCompatibleDC(dc);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(dc, band.Width(), band.Height());

  const BOOL savedBackgroundDraw = m_backgroundDraw, savedFeedback = m_feedbackEnabled;
  m_backgroundDraw = FALSE;
  m_feedbackEnabled = FALSE;

  CRect placement = m_explicitSurfaceSet ? CRect(m_explicitSurface) : m_page;
  AlignSurface(&placement, m_page);

  CBitmap* oldBitmap = memDC.SelectObject(&bitmap);
  InvalidateComponents();
  const bool pageIsSurface = !m_explicitSurfaceSet;
  if (pageIsSurface) SetSurfaceRect(m_page.left, m_page.top, m_page.right, m_page.bottom, TRUE);

  // Whatever ends the print, the chart is left as it was before it.
  ScopeExit restore([&] {
    m_backgroundDraw = savedBackgroundDraw;
    m_feedbackEnabled = savedFeedback;
    memDC.SelectObject(oldBitmap);
    if (pageIsSurface) SetSurfaceRect(0, 0, 0, 0, FALSE);
    InvalidateComponents();
    m_banding = FALSE;
  });

  while (remaining > 0) {
    CRect overlap;
    if (overlap.IntersectRect(&band, &placement)) {
      memDC.SetViewportOrg(0, -band.top);
      memDC.SelectStockObject(WHITE_BRUSH);
      memDC.SelectStockObject(NULL_PEN);
      memDC.Rectangle(&m_page);
      DrawGraph(&memDC, wnd);
      memDC.SetViewportOrg(0, 0);
      dc->BitBlt(0, band.top, band.Width(), band.Height(), &memDC, 0, 0, SRCCOPY);
    }
    remaining -= band.Height();
    band.OffsetRect(0, QVG_PRINT_BAND_HEIGHT);
    band.bottom = band.top + std::min(remaining, QVG_PRINT_BAND_HEIGHT);
  }
}

void QVGraph::CreateDefaultPalette(CPalette* palette) {
  if (palette->GetSafeHandle()) return;
  std::vector<BYTE> buffer(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY));
  auto* logPalette = reinterpret_cast<LOGPALETTE*>(buffer.data());
  logPalette->palVersion = 0x300;
  logPalette->palNumEntries = 256;
  for (int i = 0; i < 256; ++i) {
    PALETTEENTRY& e = logPalette->palPalEntry[i];
    e.peRed = (BYTE)((i & 7) * 255 / 7);
    e.peGreen = (BYTE)(((i >> 3) & 7) * 255 / 7);
    e.peBlue = (BYTE)(((i >> 6) & 3) * 85);
    e.peFlags = 0;
  }
  palette->CreatePalette(logPalette);
}

void QVGraph::PushClipRegion() {
  if (!m_drawDC) return;
  auto* region = new CRgn;
  region->CreateRectRgn(0, 0, 1, 1);
  if (::GetClipRgn(m_drawDC->m_hDC, (HRGN)region->GetSafeHandle()) == 1) {
    m_clipStack.Push(region);
  } else {
    delete region;
    m_clipStack.Push(nullptr);
  }
}

void QVGraph::PopClipRegion() {
  auto* region = static_cast<CRgn*>(m_clipStack.Pop());
  if (!m_drawDC) {
    delete region;
    return;
  }
  if (region && region->GetSafeHandle())
    m_drawDC->SelectClipRgn(region, RGN_COPY);
  else
    m_drawDC->SelectClipRgn(nullptr);
  delete region;
}

void QVGraph::SetClipRectPath(int left, int top, int right, int bottom, int mode) {
  if (!m_drawDC) return;
  CPen nullPen(PS_NULL, 1, RGB(0, 0, 0));
  CPen* oldPen = m_drawDC->SelectObject(&nullPen);
  m_drawDC->BeginPath();
  m_drawDC->MoveTo(left, top);
  m_drawDC->LineTo(right, top);
  m_drawDC->LineTo(right, bottom);
  m_drawDC->LineTo(left, bottom);
  m_drawDC->CloseFigure();
  m_drawDC->EndPath();
  m_drawDC->SelectClipPath(mode);
  m_drawDC->SelectObject(oldPen);
}

void QVGraph::SetClipPolygon(POINT* points, int count, int mode) {
  if (!m_drawDC) return;
  CPen nullPen(PS_NULL, 1, RGB(0, 0, 0));
  CPen* oldPen = m_drawDC->SelectObject(&nullPen);
  m_drawDC->BeginPath();
  m_drawDC->Polyline(points, count);
  m_drawDC->CloseFigure();
  m_drawDC->EndPath();
  m_drawDC->SelectClipPath(mode);
  m_drawDC->SelectObject(oldPen);
}

void QVGraph::SetBanding(BOOL banding) { m_banding = banding; }
BOOL QVGraph::GetBanding() { return m_banding; }
void QVGraph::SetPaletteDevice(BOOL paletteDevice) { m_paletteDevice = paletteDevice; }
BOOL QVGraph::GetPaletteDevice() { return m_paletteDevice; }
void QVGraph::SetUseCache(BOOL useCache) { m_useCache = useCache; }
BOOL QVGraph::GetUseCache() { return m_useCache; }
CPalette* QVGraph::GetPalette() { return &m_palette; }
