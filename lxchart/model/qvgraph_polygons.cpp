// The chart's polygon cache: stock shapes, and polygons read from the module's
// WIGETS and LINE_ENDS tables or from polygon files.
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "lxchart/model/qvgcompiledpolygon.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/core/resources.h"
#include "platform/core/scan.h"

namespace {

const char* const kStockShapeNames[] = {"BOX", "CIRCLE", "TRIANGLE", "FLASH", "HEXAGON", "PENTAGON", "DIAMOND"};

// A polygon from the text: the count, then count pairs x y. Text after the
// last pair is ignored.
void ParsePolygonText(const std::vector<BYTE>& bytes, QVGCompiledPolygon* polygon) {
  // Resource data has no terminator of its own.
  std::string text(bytes.begin(), bytes.end());
  const char* p = text.c_str();
  int count = 0, used = 0;
  if (LxScan(p, "%d %n", &count, &used) != 1 || count < 0) ThrowGraphException(QVGERR_NO_POLYGON);
  p += used;
  for (int i = 0; i < count; ++i) {
    float x, y;
    if (LxScan(p, "%g %g %n", &x, &y, &used) != 2) ThrowGraphException(QVGERR_NO_POLYGON);
    p += used;
    polygon->AddPoint(x, y);
  }
}

// Only plain files are read as polygon files: a device or a pipe named in a
// document would block or never end.
bool IsReadablePolygonFile(const char* name) {
  struct stat st;
  return name && *name && stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

int QVGraph::GetPolygon(const char* name, const char* type, QVGCompiledPolygon** out, double angle) {
  const char* wanted = name ? name : "";
  for (POSITION pos = m_polygons.GetHeadPosition(); pos;) {
    auto* polygon = static_cast<QVGCompiledPolygon*>(m_polygons.GetNext(pos));
    if (polygon->GetName() == wanted) {
      polygon->SetAngle(angle);
      *out = polygon;
      return 1;
    }
  }
  const size_t prefixLength = std::strlen(QVG_STOCK_SHAPE_PREFIX);
  QVGCompiledPolygon* polygon;
  if (std::strncmp(wanted, QVG_STOCK_SHAPE_PREFIX, prefixLength) == 0) {
    unsigned shape = 0;
    while (shape < _countof(kStockShapeNames) && std::strcmp(wanted + prefixLength, kStockShapeNames[shape]) != 0)
      ++shape;
    polygon = new QVGCompiledPolygon(shape);
    polygon->SetName(wanted);
    m_polygons.AddTail(polygon);
  } else {
    polygon = LoadPolygon(wanted, type);
  }
  polygon->SetAngle(angle);
  *out = polygon;
  return 1;
}

QVGCompiledPolygon* QVGraph::LoadPolygon(const char* name, const char* type) {
  std::vector<BYTE> bytes;
  HINSTANCE module = AfxFindResourceHandle(name, type);
  bool found = FindResource(module, name, type) != nullptr || IsReadablePolygonFile(name);
  if (!found || !LxLoadResourceOrFile(name, type, bytes)) ThrowGraphException(QVGERR_NO_POLYGON);
  auto* polygon = new QVGCompiledPolygon;
  try {
    ParsePolygonText(bytes, polygon);
  } catch (...) {
    delete polygon;
    throw;
  }
  polygon->SetName(name);
  m_polygons.AddTail(polygon);
  return polygon;
}
