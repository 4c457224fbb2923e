#pragma once
// Points, sizes and rectangles with Win32 semantics: a rectangle holds the
// pixels from left/top up to but excluding right/bottom.
#include "platform/core/wintypes.h"

// GDI keeps 27 bits of a coordinate. Real coordinates are held to that range
// as they become device integers, so that the sums and differences of a few
// of them cannot overflow an int.
inline constexpr int kMaxDeviceCoord = (1 << 27) - 1;

// A real coordinate as a device integer: truncated toward zero as a cast
// truncates, saturated at +-kMaxDeviceCoord; NaN is 0.
constexpr int DeviceCoord(double v) noexcept {
  if (!(v == v)) return 0;
  if (v >= kMaxDeviceCoord) return kMaxDeviceCoord;
  if (v <= -kMaxDeviceCoord) return -kMaxDeviceCoord;
  return (int)v;
}

// Integer coordinate arithmetic that saturates at the int range instead of
// overflowing; the result of anything in range is unchanged.
constexpr int SaturateCoord(int64_t v) noexcept {
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : (int)v;
}
constexpr int AddCoord(int a, int b) noexcept { return SaturateCoord((int64_t)a + b); }
constexpr int SubCoord(int a, int b) noexcept { return SaturateCoord((int64_t)a - b); }
constexpr int MidCoord(int a, int b) noexcept { return (int)(((int64_t)a + b) / 2); }

LXAPI BOOL SetRect(LPRECT lprc, int left, int top, int right, int bottom);
LXAPI BOOL SetRectEmpty(LPRECT lprc);
LXAPI BOOL CopyRect(LPRECT dst, LPCRECT src);
LXAPI BOOL IsRectEmpty(LPCRECT lprc);
LXAPI BOOL EqualRect(LPCRECT a, LPCRECT b);
LXAPI BOOL PtInRect(LPCRECT lprc, POINT pt);
LXAPI BOOL InflateRect(LPRECT lprc, int dx, int dy);
LXAPI BOOL OffsetRect(LPRECT lprc, int dx, int dy);
// Both return FALSE and an empty destination when the result is empty.
LXAPI BOOL IntersectRect(LPRECT dst, LPCRECT a, LPCRECT b);
LXAPI BOOL UnionRect(LPRECT dst, LPCRECT a, LPCRECT b);
LXAPI BOOL SubtractRect(LPRECT dst, LPCRECT a, LPCRECT b);

class CSize;
class CRect;

class LXAPI CPoint : public POINT {
public:
  CPoint() noexcept { x = 0; y = 0; }
  CPoint(int initX, int initY) noexcept { x = initX; y = initY; }
  CPoint(POINT p) noexcept { x = p.x; y = p.y; }
  CPoint(SIZE s) noexcept { x = s.cx; y = s.cy; }
  explicit CPoint(LPARAM dwPoint) noexcept { x = (short)LOWORD(dwPoint); y = (short)HIWORD(dwPoint); }

  void Offset(int dx, int dy) noexcept { x += dx; y += dy; }
  void Offset(POINT p) noexcept { Offset(p.x, p.y); }
  void Offset(SIZE s) noexcept { Offset(s.cx, s.cy); }
  void SetPoint(int X, int Y) noexcept { x = X; y = Y; }

  bool operator==(POINT p) const noexcept { return x == p.x && y == p.y; }
  bool operator!=(POINT p) const noexcept { return !(*this == p); }
  void operator+=(SIZE s) noexcept { Offset(s); }
  void operator-=(SIZE s) noexcept { x -= s.cx; y -= s.cy; }
  void operator+=(POINT p) noexcept { Offset(p); }
  void operator-=(POINT p) noexcept { x -= p.x; y -= p.y; }
  CPoint operator+(SIZE s) const noexcept { return CPoint(x + s.cx, y + s.cy); }
  CPoint operator-(SIZE s) const noexcept { return CPoint(x - s.cx, y - s.cy); }
  CPoint operator-() const noexcept { return CPoint(-x, -y); }
  CPoint operator+(POINT p) const noexcept { return CPoint(x + p.x, y + p.y); }
  inline CSize operator-(POINT p) const noexcept;
};

class LXAPI CSize : public SIZE {
public:
  CSize() noexcept { cx = 0; cy = 0; }
  CSize(int initCX, int initCY) noexcept { cx = initCX; cy = initCY; }
  CSize(SIZE s) noexcept { cx = s.cx; cy = s.cy; }
  CSize(POINT p) noexcept { cx = p.x; cy = p.y; }

  void SetSize(int CX, int CY) noexcept { cx = CX; cy = CY; }
  bool operator==(SIZE s) const noexcept { return cx == s.cx && cy == s.cy; }
  bool operator!=(SIZE s) const noexcept { return !(*this == s); }
  void operator+=(SIZE s) noexcept { cx += s.cx; cy += s.cy; }
  void operator-=(SIZE s) noexcept { cx -= s.cx; cy -= s.cy; }
  CSize operator+(SIZE s) const noexcept { return CSize(cx + s.cx, cy + s.cy); }
  CSize operator-(SIZE s) const noexcept { return CSize(cx - s.cx, cy - s.cy); }
  CSize operator-() const noexcept { return CSize(-cx, -cy); }
};

inline CSize CPoint::operator-(POINT p) const noexcept { return CSize(x - p.x, y - p.y); }

class LXAPI CRect : public RECT {
public:
  CRect() noexcept { left = top = right = bottom = 0; }
  CRect(int l, int t, int r, int b) noexcept { left = l; top = t; right = r; bottom = b; }
  CRect(const RECT& r) noexcept { left = r.left; top = r.top; right = r.right; bottom = r.bottom; }
  CRect(LPCRECT r) noexcept { left = r->left; top = r->top; right = r->right; bottom = r->bottom; }
  CRect(POINT p, SIZE s) noexcept { left = p.x; top = p.y; right = p.x + s.cx; bottom = p.y + s.cy; }
  CRect(POINT topLeft, POINT bottomRight) noexcept {
    left = topLeft.x; top = topLeft.y; right = bottomRight.x; bottom = bottomRight.y;
  }

  int Width() const noexcept { return SubCoord(right, left); }
  int Height() const noexcept { return SubCoord(bottom, top); }
  CSize Size() const noexcept { return CSize(Width(), Height()); }
  CPoint& TopLeft() noexcept { return *reinterpret_cast<CPoint*>(&left); }
  CPoint& BottomRight() noexcept { return *reinterpret_cast<CPoint*>(&right); }
  const CPoint& TopLeft() const noexcept { return *reinterpret_cast<const CPoint*>(&left); }
  const CPoint& BottomRight() const noexcept { return *reinterpret_cast<const CPoint*>(&right); }
  CPoint CenterPoint() const noexcept { return CPoint(MidCoord(left, right), MidCoord(top, bottom)); }

  operator LPRECT() noexcept { return this; }
  operator LPCRECT() const noexcept { return this; }

  BOOL IsRectEmpty() const noexcept { return ::IsRectEmpty(this); }
  BOOL IsRectNull() const noexcept { return left == 0 && right == 0 && top == 0 && bottom == 0; }
  BOOL PtInRect(POINT p) const noexcept { return ::PtInRect(this, p); }
  void SetRect(int l, int t, int r, int b) noexcept { left = l; top = t; right = r; bottom = b; }
  void SetRect(POINT tl, POINT br) noexcept { SetRect(tl.x, tl.y, br.x, br.y); }
  void SetRectEmpty() noexcept { left = top = right = bottom = 0; }
  void CopyRect(LPCRECT src) noexcept { ::CopyRect(this, src); }
  BOOL EqualRect(LPCRECT r) const noexcept { return ::EqualRect(this, r); }

  void InflateRect(int x, int y) noexcept { ::InflateRect(this, x, y); }
  void InflateRect(SIZE s) noexcept { InflateRect(s.cx, s.cy); }
  void InflateRect(LPCRECT r) noexcept { InflateRect(r->left, r->top, r->right, r->bottom); }
  void InflateRect(int l, int t, int r, int b) noexcept {
    left = SubCoord(left, l); top = SubCoord(top, t); right = AddCoord(right, r); bottom = AddCoord(bottom, b);
  }
  void DeflateRect(int x, int y) noexcept { DeflateRect(x, y, x, y); }
  void DeflateRect(SIZE s) noexcept { DeflateRect(s.cx, s.cy); }
  void DeflateRect(LPCRECT r) noexcept { DeflateRect(r->left, r->top, r->right, r->bottom); }
  void DeflateRect(int l, int t, int r, int b) noexcept {
    left = AddCoord(left, l); top = AddCoord(top, t); right = SubCoord(right, r); bottom = SubCoord(bottom, b);
  }
  void OffsetRect(int x, int y) noexcept { ::OffsetRect(this, x, y); }
  void OffsetRect(POINT p) noexcept { OffsetRect(p.x, p.y); }
  void OffsetRect(SIZE s) noexcept { OffsetRect(s.cx, s.cy); }
  void MoveToX(int x) noexcept { right = AddCoord(Width(), x); left = x; }
  void MoveToY(int y) noexcept { bottom = AddCoord(Height(), y); top = y; }
  void MoveToXY(int x, int y) noexcept { MoveToX(x); MoveToY(y); }
  void MoveToXY(POINT p) noexcept { MoveToXY(p.x, p.y); }
  void NormalizeRect() noexcept;

  BOOL IntersectRect(LPCRECT a, LPCRECT b) noexcept { return ::IntersectRect(this, a, b); }
  BOOL UnionRect(LPCRECT a, LPCRECT b) noexcept { return ::UnionRect(this, a, b); }
  BOOL SubtractRect(LPCRECT a, LPCRECT b) noexcept { return ::SubtractRect(this, a, b); }

  void operator=(const RECT& r) noexcept { ::CopyRect(this, &r); }
  bool operator==(const RECT& r) const noexcept { return ::EqualRect(this, &r); }
  bool operator!=(const RECT& r) const noexcept { return !::EqualRect(this, &r); }
  void operator+=(POINT p) noexcept { OffsetRect(p); }
  void operator+=(SIZE s) noexcept { OffsetRect(s); }
  void operator-=(POINT p) noexcept { OffsetRect(-p.x, -p.y); }
  void operator-=(SIZE s) noexcept { OffsetRect(-s.cx, -s.cy); }
  void operator&=(const RECT& r) noexcept { ::IntersectRect(this, this, &r); }
  void operator|=(const RECT& r) noexcept { ::UnionRect(this, this, &r); }
  CRect operator+(POINT p) const noexcept { CRect r(*this); r.OffsetRect(p); return r; }
  CRect operator-(POINT p) const noexcept { CRect r(*this); r.OffsetRect(-p.x, -p.y); return r; }
  CRect operator&(const RECT& o) const noexcept { CRect r; ::IntersectRect(&r, this, &o); return r; }
  CRect operator|(const RECT& o) const noexcept { CRect r; ::UnionRect(&r, this, &o); return r; }
};
