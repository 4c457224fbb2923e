#include "lxchart/model/qvgcompiledpolygon.h"

#include <cmath>
#include <limits>

namespace {

const double kPi = 3.1415926;

struct Vertex {
  float x, y;
};

const Vertex kTriangle[] = {{0, -50}, {25, 50}, {-25, 50}, {0, -50}};
const Vertex kFlash[] = {{-25, -10}, {-15, -5}, {0, -10}, {15, -5}, {25, -10}, {20, -3},  {25, 0},    {20, 3},  {25, 10},
                         {15, 5},    {0, 10},   {-15, 5}, {-25, 10}, {-20, 3}, {-25, 0}, {-20, -3}, {-25, -10}};
const Vertex kDiamond[] = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}, {0, -10}};
const Vertex kBox[] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}};

// Device coordinates are 32-bit; a vertex far out of range is held at the edge
// rather than wrapped.
LONG ToDevice(double v) {
  if (!(v > (double)std::numeric_limits<LONG>::min())) return std::numeric_limits<LONG>::min();
  if (v >= (double)std::numeric_limits<LONG>::max()) return std::numeric_limits<LONG>::max();
  return (LONG)v;
}

LONG Round(double v) { return ToDevice(std::trunc(v + 0.5)); }

}  // namespace

QVGCompiledPolygon::QVGCompiledPolygon(unsigned shape) {
  auto add = [this](const Vertex* v, size_t n) {
    for (size_t i = 0; i < n; ++i) AddPoint(v[i].x, v[i].y);
  };
  switch (shape) {
    case QVG_SHAPE_CIRCLE: MakeRegular(18); break;
    case QVG_SHAPE_TRIANGLE: add(kTriangle, _countof(kTriangle)); break;
    case QVG_SHAPE_FLASH: add(kFlash, _countof(kFlash)); break;
    case QVG_SHAPE_HEXAGON: MakeRegular(6); break;
    case QVG_SHAPE_PENTAGON: MakeRegular(5); break;
    case QVG_SHAPE_DIAMOND: add(kDiamond, _countof(kDiamond)); break;
    default: add(kBox, _countof(kBox)); break;
  }
  GetPoints();
}

QVGCompiledPolygon::~QVGCompiledPolygon() {
  for (POSITION pos = Coordinates.GetHeadPosition(); pos;) delete (QVGCoordinate*)Coordinates.GetNext(pos);
  Coordinates.RemoveAll();
}

void QVGCompiledPolygon::ReserveBuffer() {
  int n = GetPointCount();
  if (BufferCapacity >= n && PointBuffer) return;
  int capacity = n <= 128 ? 128 : (n + 127) / 128 * 128;
  PointBuffer.reset(new POINT[capacity]);
  BufferCapacity = capacity;
}

void QVGCompiledPolygon::MakeRegular(int sides) {
  // Outside 1 to 360 the step would be zero or a division by zero.
  if (sides < 1 || sides > 360) return;
  int step = 360 / sides;
  QVGCoordinate* first = nullptr;
  for (int d = 0; d < 360; d += step) {
    double r = d / 180.0 * kPi;
    auto* c = new QVGCoordinate((float)(100.0 * (float)std::sin(r) - 50.0), (float)(100.0 * (float)std::cos(r) - 50.0));
    if (!first) first = c;
    AddCoordinate(c);
  }
  AddPoint(first->X, first->Y);
}

void QVGCompiledPolygon::SetAngle(double angle) {
  Rotate = angle != 0.0;
  Angle = angle != 0.0 ? angle : 0.0;
  Dirty = 1;
}

POINT* QVGCompiledPolygon::CompileToRect(const RECT* rect) {
  if (Coordinates.IsEmpty()) return PointBuffer.get();
  ReserveBuffer();
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool first = true;
  for (POSITION pos = Coordinates.GetHeadPosition(); pos;) {
    auto* c = (QVGCoordinate*)Coordinates.GetNext(pos);
    if (first) {
      minX = maxX = c->X;
      minY = maxY = c->Y;
      first = false;
    } else {
      minX = std::fmin(minX, c->X);
      maxX = std::fmax(maxX, c->X);
      minY = std::fmin(minY, c->Y);
      maxY = std::fmax(maxY, c->Y);
    }
  }
  double rangeX = maxX - minX, rangeY = maxY - minY;
  double width = rect->right - rect->left, height = rect->bottom - rect->top;
  POINT* out = PointBuffer.get();
  for (POSITION pos = Coordinates.GetHeadPosition(); pos; ++out) {
    auto* c = (QVGCoordinate*)Coordinates.GetNext(pos);
    // A flat extent has nothing to stretch: it lies on the rectangle's middle.
    double fx = rangeX > 0 ? (c->X - minX) / rangeX : 0.5;
    double fy = rangeY > 0 ? (c->Y - minY) / rangeY : 0.5;
    out->x = ToDevice((double)Round(fx * width) + rect->left);
    out->y = ToDevice(rect->bottom - (double)Round(fy * height));
  }
  Dirty = 0;
  return PointBuffer.get();
}

POINT* QVGCompiledPolygon::CompileAt(float x, float y) {
  ReserveBuffer();
  bool rotate = Rotate && Angle != 0.0;
  double a = Angle / 180.0 * kPi;
  double cosA = std::cos(a), sinA = std::sin(a);
  POINT* out = PointBuffer.get();
  for (POSITION pos = Coordinates.GetHeadPosition(); pos; ++out) {
    auto* c = (QVGCoordinate*)Coordinates.GetNext(pos);
    LONG px = Round(c->X * ScaleX);
    LONG py = Round(c->Y * ScaleY);
    if (rotate) {
      LONG rx = ToDevice(std::trunc(px * cosA + py * sinA));
      LONG ry = ToDevice(std::trunc(py * cosA - px * sinA));
      px = rx;
      py = ry;
    }
    out->x = Round((double)x + px);
    out->y = Round((double)y + py);
  }
  Dirty = 0;
  return PointBuffer.get();
}

POINT* QVGCompiledPolygon::GetPoints() {
  if (Dirty) {
    ReserveBuffer();
    POINT* out = PointBuffer.get();
    for (POSITION pos = Coordinates.GetHeadPosition(); pos; ++out) {
      auto* c = (QVGCoordinate*)Coordinates.GetNext(pos);
      out->x = Round(c->X);
      out->y = Round(c->Y);
    }
    Dirty = 0;
  }
  return PointBuffer.get();
}

void QVGCompiledPolygon::AddCoordinate(QVGCoordinate* coordinate) {
  Coordinates.AddTail(coordinate);
  Dirty = 1;
}
