// Backing surfaces and the device contexts that draw into them. Each
// top-level window owns one bitmap the size of its window rectangle; its
// child windows draw into it through contexts whose origin and visible area
// are their own. The desktop has a bitmap of the screen's size.
#include <algorithm>

#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/presenter.h"
#include "platform/user/windowtable.h"
#include "platform/user/wnd.h"

using lxuser::Find;
using lxuser::WindowRecord;

namespace {

// The window's top-level window, or the desktop for the desktop itself.
WindowRecord* SurfaceOwner(WindowRecord& w) {
  WindowRecord& desktop = lxuser::Desktop();
  if (&w == &desktop) return &desktop;
  return Find(lxuser::TopLevelOf(w.hwnd));
}

// Screen position of a window's own rectangle.
CRect ScreenWindowRect(const WindowRecord& w) {
  CRect r;
  GetWindowRect(w.hwnd, &r);
  return r;
}

// What of a window's surface a context of this window may touch: its own
// area, inside every ancestor's client area (surface coordinates).
CRect VisibleArea(WindowRecord& w, const CRect& ownArea) {
  WindowRecord* owner = SurfaceOwner(w);
  CPoint surfaceOrigin = owner == &lxuser::Desktop() ? CPoint(0, 0) : ScreenWindowRect(*owner).TopLeft();
  CRect visible = ownArea;
  visible.OffsetRect(-surfaceOrigin.x, -surfaceOrigin.y);
  for (WindowRecord* p = Find(w.parent); p && p != &lxuser::Desktop(); p = Find(p->parent)) {
    CRect client = lxuser::ClientRect(*p);
    client.OffsetRect(lxuser::ClientOrigin(*p) - surfaceOrigin);
    visible &= client;
  }
  return visible;
}

HDC MakeDC(HWND hwnd, BOOL client, const CRect* limit) {
  WindowRecord* w = hwnd ? Find(hwnd) : &lxuser::Desktop();
  if (!w) return nullptr;
  WindowRecord* owner = SurfaceOwner(*w);
  if (!owner) return nullptr;
  HBITMAP bitmap = lxuser::SurfaceBitmap(owner->hwnd);
  if (!bitmap) {
    // An empty window still answers questions about drawing; nothing lands anywhere.
    static HBITMAP nothing = CreateBitmap(1, 1, 1, 32, nullptr);
    RECT none{0, 0, 0, 0};
    return LxCreateSurfaceDC(nothing, POINT{0, 0}, &none);
  }
  CPoint surfaceOrigin = owner == &lxuser::Desktop() ? CPoint(0, 0) : ScreenWindowRect(*owner).TopLeft();
  CRect area;
  if (client) {
    area = lxuser::ClientRect(*w);
    area.OffsetRect(lxuser::ClientOrigin(*w));
  } else {
    area = w == &lxuser::Desktop() ? lxuser::ScreenRect() : ScreenWindowRect(*w);
  }
  CPoint origin = area.TopLeft() - surfaceOrigin;
  if (limit) {
    CRect bounded = *limit;
    bounded.OffsetRect(area.TopLeft());
    area &= bounded;
  }
  CRect visible = VisibleArea(*w, area);
  HDC dc = LxCreateSurfaceDC(bitmap, origin, &visible);
  // Siblings share their parent's surface; one above this window in the
  // z-order keeps what it shows (a property page over its tab control).
  WindowRecord* parent = Find(w->parent);
  if (dc && (w->style & WS_CLIPSIBLINGS) && (w->style & WS_CHILD) && parent) {
    for (HWND sibling : parent->children) {
      if (sibling == w->hwnd) break;
      WindowRecord* above = Find(sibling);
      if (!above || !(above->style & WS_VISIBLE)) continue;
      CRect covered = ScreenWindowRect(*above);
      covered.OffsetRect(-surfaceOrigin.x, -surfaceOrigin.y);
      LxExcludeSurfaceRect(dc, &covered);
    }
  }
  return dc;
}

void Changed(HWND hwnd) {
  lxuser::Presenter* presenter = lxuser::CurrentPresenter();
  WindowRecord* w = Find(hwnd);
  if (!presenter || !w) return;
  HWND top = lxuser::TopLevelOf(hwnd);
  WindowRecord* t = Find(top);
  if (!t) return;
  CRect area = ScreenWindowRect(*w);
  area.OffsetRect(-t->rect.left, -t->rect.top);
  presenter->SurfaceChanged(top, area);
}

HBRUSH BackgroundBrush(HBRUSH classBrush) {
  // A system colour index plus one stands for that colour's brush.
  if ((UINT_PTR)classBrush > 0 && (UINT_PTR)classBrush <= COLOR_INFOBK + 1)
    return GetSysColorBrush((int)(UINT_PTR)classBrush - 1);
  return classBrush;
}

struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> px;  // rows top-down, 0x00RRGGBB
};

Pixels Read(HBITMAP bitmap) {
  Pixels p;
  BITMAP bm{};
  if (!bitmap || !GetObject(bitmap, sizeof bm, &bm)) return p;
  p.width = bm.bmWidth;
  p.height = bm.bmHeight;
  p.px.resize((size_t)p.width * p.height);
  GetBitmapBits(bitmap, (LONG)(p.px.size() * 4), p.px.data());
  return p;
}

// Copies a rectangle of one pixel set into another at (x, y), clipped to both.
void Copy(Pixels& to, int x, int y, const Pixels& from, CRect part) {
  part &= CRect(0, 0, from.width, from.height);
  CRect target(x, y, x + part.Width(), y + part.Height());
  CRect clipped = target & CRect(0, 0, to.width, to.height);
  for (int row = clipped.top; row < clipped.bottom; ++row) {
    const uint32_t* src = &from.px[(size_t)(part.top + row - y) * from.width + part.left + (clipped.left - x)];
    std::copy(src, src + clipped.Width(), &to.px[(size_t)row * to.width + clipped.left]);
  }
}

}  // namespace

namespace lxuser {

HBITMAP SurfaceBitmap(HWND topLevel) {
  WindowRecord* w = Find(topLevel);
  if (!w) return nullptr;
  CSize size = w == &Desktop() ? ScreenRect().Size() : w->rect.Size();
  if (size.cx <= 0 || size.cy <= 0) return nullptr;
  BITMAP bm{};
  if (w->surface && GetObject(w->surface, sizeof bm, &bm) && bm.bmWidth == size.cx && bm.bmHeight == size.cy)
    return w->surface;
  HBITMAP fresh = CreateBitmap(size.cx, size.cy, 1, 32, nullptr);
  if (!fresh) return w->surface;
  // What the window showed stays where it was; the rest starts in the window colour.
  Pixels pixels;
  pixels.width = size.cx;
  pixels.height = size.cy;
  COLORREF window = GetSysColor(COLOR_WINDOW);
  pixels.px.assign((size_t)size.cx * size.cy,
                   (uint32_t)((GetRValue(window) << 16) | (GetGValue(window) << 8) | GetBValue(window)));
  if (w->surface) {
    Pixels old = Read(w->surface);
    Copy(pixels, 0, 0, old, CRect(0, 0, old.width, old.height));
    DeleteObject(w->surface);
  }
  SetBitmapBits(fresh, (DWORD)(pixels.px.size() * 4), pixels.px.data());
  w->surface = fresh;
  return fresh;
}

void DropSurface(WindowRecord& w) {
  if (w.surface) DeleteObject(w.surface);
  w.surface = nullptr;
}

LRESULT DefaultPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
  return 0;
}

LRESULT DefaultErase(HWND hwnd, HDC dc) {
  WindowRecord* w = Find(hwnd);
  if (!w || !dc) return 0;
  HBRUSH brush = BackgroundBrush(w->windowClass->background);
  if (!brush) return 0;
  CRect client = ClientRect(*w);
  FillRect(dc, &client, brush);
  return 1;
}

}  // namespace lxuser

HDC GetDC(HWND hwnd) { return MakeDC(hwnd, TRUE, nullptr); }
HDC GetWindowDC(HWND hwnd) { return MakeDC(hwnd, FALSE, nullptr); }

int ReleaseDC(HWND hwnd, HDC dc) {
  if (!dc) return 0;
  DeleteDC(dc);
  Changed(hwnd);
  return 1;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
  WindowRecord* w = Find(hwnd);
  if (!w || !ps) return nullptr;
  *ps = PAINTSTRUCT{};
  if (w->frameUpdate) {
    w->frameUpdate = FALSE;
    SendMessage(hwnd, WM_NCPAINT, 1, 0);
    if (!(w = Find(hwnd))) return nullptr;
  }
  CRect update = w->update;
  BOOL erase = w->erase;
  w->update.SetRectEmpty();
  w->erase = FALSE;
  w->internalPaint = FALSE;
  HDC dc = MakeDC(hwnd, TRUE, &update);
  ps->hdc = dc;
  ps->rcPaint = update;
  ps->fErase = TRUE;
  if (erase && dc) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, (WPARAM)dc, 0) ? FALSE : TRUE;
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  ReleaseDC(hwnd, ps->hdc);
  return TRUE;
}

HBITMAP LxCaptureWindow(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  if (!w) return nullptr;
  BOOL screen = w == &lxuser::Desktop();
  CRect area = screen ? lxuser::ScreenRect() : ScreenWindowRect(*w);
  if (area.IsRectEmpty()) return nullptr;
  Pixels image;
  image.width = area.Width();
  image.height = area.Height();
  image.px.assign((size_t)image.width * image.height, 0);
  auto compose = [&](WindowRecord& source, const CRect& sourceScreenRect) {
    Pixels pixels = Read(lxuser::SurfaceBitmap(source.hwnd));
    CRect part = sourceScreenRect & area;
    CPoint surfaceOrigin = &source == &lxuser::Desktop() ? CPoint(0, 0) : source.rect.TopLeft();
    part.OffsetRect(-surfaceOrigin.x, -surfaceOrigin.y);
    Copy(image, part.left + surfaceOrigin.x - area.left, part.top + surfaceOrigin.y - area.top, pixels, part);
  };
  if (screen) {
    compose(*w, area);
    std::vector<HWND> order = w->children;
    for (auto it = order.rbegin(); it != order.rend(); ++it)
      if (WindowRecord* top = Find(*it); top && (top->style & WS_VISIBLE)) compose(*top, top->rect);
  } else if (WindowRecord* owner = SurfaceOwner(*w)) {
    compose(*owner, area);
  }
  HBITMAP copy = CreateBitmap(image.width, image.height, 1, 32, nullptr);
  if (copy) SetBitmapBits(copy, (DWORD)(image.px.size() * 4), image.px.data());
  return copy;
}
