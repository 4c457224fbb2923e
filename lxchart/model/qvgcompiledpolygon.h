#pragma once
// Named polygons of floating-point vertices, compiled into device points on
// demand: markers, line ends, polygon bars and label outlines.
#include <memory>

#include "platform/core/cstring.h"
#include "platform/core/lists.h"
#include "platform/core/object.h"

// One vertex.
class LXAPI QVGCoordinate {
public:
  QVGCoordinate() = default;
  QVGCoordinate(float x, float y) : X(x), Y(y) {}
  virtual ~QVGCoordinate() = default;

  virtual void SetX(int x) { X = (float)x; }
  virtual void SetX(double x) { X = (float)x; }
  virtual void SetX(float x) { X = x; }
  virtual double GetX() { return X; }
  virtual void SetY(int y) { Y = (float)y; }
  virtual void SetY(double y) { Y = (float)y; }
  virtual void SetY(float y) { Y = y; }
  virtual double GetY() { return Y; }

  float X = 0.0f;
  float Y = 0.0f;
};

// Codes of the built-in shapes, the indexes of the stock shape name table.
enum QVGStockShape {
  QVG_SHAPE_BOX = 0,
  QVG_SHAPE_CIRCLE = 1,
  QVG_SHAPE_TRIANGLE = 2,
  QVG_SHAPE_FLASH = 3,
  QVG_SHAPE_HEXAGON = 4,
  QVG_SHAPE_PENTAGON = 5,
  QVG_SHAPE_DIAMOND = 6,
};

class LXAPI QVGCompiledPolygon : public CObject {
public:
  QVGCompiledPolygon() = default;
  // A built-in shape (QVGStockShape; any other code is the box), compiled unscaled.
  explicit QVGCompiledPolygon(unsigned shape);
  ~QVGCompiledPolygon() override;
  QVGCompiledPolygon(const QVGCompiledPolygon&) = delete;
  QVGCompiledPolygon& operator=(const QVGCompiledPolygon&) = delete;

  // Has no archive form.
  void Serialize(CArchive&) override {}

  // Makes room for one device point per vertex, in blocks of 128.
  virtual void ReserveBuffer();
  virtual void SetScaleY(double scale) { ScaleY = scale; }
  virtual double GetScaleY() { return ScaleY; }
  virtual void SetScaleX(double scale) { ScaleX = scale; }
  virtual double GetScaleX() { return ScaleX; }
  virtual void SetRotate(int rotate) { Rotate = rotate; }
  virtual int GetRotate() { return Rotate; }
  virtual void SetAngleValue(double angle) { Angle = angle; }
  virtual double GetAngle() { return Angle; }
  // Adds the vertices of a regular polygon of `sides` sides (1 to 360) around
  // (-50, -50) with radius 100, closed by a copy of the first vertex.
  virtual void MakeRegular(int sides);
  // Degrees; a non-zero angle turns rotation on, zero turns it off.
  virtual void SetAngle(double angle);
  // Fits the polygon's extent into the rectangle, y pointing up.
  virtual POINT* CompileToRect(const RECT* rect);
  // Scales, rotates and moves every vertex to (x, y).
  virtual POINT* CompileAt(float x, float y);
  virtual CString GetName() { return Name; }
  virtual void SetName(const char* name) { Name = name; }
  // The vertices compiled unscaled, recompiled only when they changed.
  virtual POINT* GetPoints();
  virtual void AddPoint(int x, int y) { AddPoint((float)x, (float)y); }
  virtual void AddPoint(float x, float y) { AddCoordinate(new QVGCoordinate(x, y)); }
  // Takes ownership of the vertex.
  virtual void AddCoordinate(QVGCoordinate* coordinate);
  virtual int GetPointCount() { return (int)Coordinates.GetCount(); }

  int GetBufferCapacity() const { return BufferCapacity; }
  BOOL IsDirty() const { return Dirty; }

private:
  double ScaleY = 1.0;
  double ScaleX = 1.0;
  int Rotate = 0;
  double Angle = 0.0;
  CString Name;
  std::unique_ptr<POINT[]> PointBuffer;
  int BufferCapacity = 0;
  CPtrList Coordinates{10};  // of QVGCoordinate*, owned
  int Dirty = 1;
};
