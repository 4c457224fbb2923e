// The chart's polygon cache: stock shapes, and polygons read from the module's
// WIGETS and LINE_ENDS tables or from polygon files.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lxchart/model/qvgcompiledpolygon.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/core/resources.h"

namespace {

const char* const kStockShapeNames[] = {"BOX", "CIRCLE", "TRIANGLE", "FLASH", "HEXAGON", "PENTAGON", "DIAMOND"};

// Reads numbers the way the polygon text was always read ("%d" for the count,
// "%g" for the values: plain decimal numbers, no nan, inf or hex), from a text
// that has its own terminating NUL.
class PolygonTextReader {
public:
  explicit PolygonTextReader(const char* text) : m_p(text) {}

  bool ReadInt(long long* value) {
    SkipBlanks();
    const char* p = m_p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (!IsDigit(*p)) return false;
    long long v = 0;
    for (; IsDigit(*p); ++p)
      if (v < 1000000000000LL) v = v * 10 + (*p - '0');
    *value = negative ? -v : v;
    m_p = p;
    return true;
  }

  bool ReadFloat(float* value) {
    SkipBlanks();
    const char* p = m_p;
    if (*p == '+' || *p == '-') ++p;
    int digits = 0;
    while (IsDigit(*p)) ++p, ++digits;
    if (*p == '.') {
      ++p;
      while (IsDigit(*p)) ++p, ++digits;
    }
    if (digits == 0) return false;
    if (*p == 'e' || *p == 'E') {
      const char* e = p + 1;
      if (*e == '+' || *e == '-') ++e;
      if (IsDigit(*e)) {
        while (IsDigit(*e)) ++e;
        p = e;
      }
    }
    std::string token(m_p, p);
    *value = (float)std::strtod(token.c_str(), nullptr);
    m_p = p;
    return true;
  }

private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  void SkipBlanks() {
    while (*m_p == ' ' || (*m_p >= '\t' && *m_p <= '\r')) ++m_p;
  }
  const char* m_p;
};

// A polygon from the text: the count, then count pairs x y. Text after the
// last pair is ignored.
void ParsePolygonText(const std::vector<BYTE>& bytes, QVGCompiledPolygon* polygon) {
  // Resource data has no terminator of its own.
  std::string text(bytes.begin(), bytes.end());
  PolygonTextReader reader(text.c_str());
  long long count = 0;
  if (!reader.ReadInt(&count) || count < 0) ThrowGraphException(QVGERR_NO_POLYGON);
  for (long long i = 0; i < count; ++i) {
    float x, y;
    if (!reader.ReadFloat(&x) || !reader.ReadFloat(&y)) ThrowGraphException(QVGERR_NO_POLYGON);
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
