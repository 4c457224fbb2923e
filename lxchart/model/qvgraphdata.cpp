/*
 * Implements one chart item: how its value, range and null flag change together, how it is stored
 * in an archive, and where its memory comes from. SetValue updates all three, so a caller that
 * wants a null item with a value must call SetNull afterwards. Objects of exactly this class share
 * one pool.
 */
#include "lxchart/model/qvgraphdata.h"

#include "lxchart/model/qvgitempool.h"
#include "platform/core/archive.h"

IMPLEMENT_SERIAL(QVGraphData, CObject, 1)

namespace {
// Address sanitising needs every item in an allocation of its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

// Made on first use and never destroyed: items may outlive static destruction.
QVGItemPool& ItemPool() {
  static QVGItemPool* pool = new QVGItemPool(sizeof(QVGraphData));
  return *pool;
}
}  // namespace

// Derived items of other sizes take the general heap.
void* QVGraphData::operator new(size_t size) {
  return kPooled && size == sizeof(QVGraphData) ? ItemPool().Allocate() : ::operator new(size);
}

// The size test must mirror operator new, or a block would go back to the wrong allocator.
void QVGraphData::operator delete(void* p, size_t size) {
  if (!p) return;
  if (kPooled && size == sizeof(QVGraphData))
    ItemPool().Free(p);
  else
    ::operator delete(p);
}

QVGraphData::QVGraphData() { GraphStyle.SetStyleKind(QVG_KIND_DATA); }

QVGraphData::QVGraphData(double value, const char* text, int style) {
  SetValue(value);
  GraphStyle.Style = (DWORD)style;
  AnnotationList.SetAnnotation(1, text);
}

double QVGraphData::GetValue(BOOL log) { return log ? LogOf(Curr_Value) : Curr_Value; }

void QVGraphData::SetValue(double value) {
  Curr_Value = value;
  HiLoValue.Include(value);
  SetNull(0);
}

void QVGraphData::Reset() {
  Curr_Value = 0.0;
  HiLoValue.Reset();
}

void QVGraphData::SetAnnotationText(const char* text, BOOL clearFirst, int code) {
  if (clearFirst) AnnotationList.RemoveAll();
  SetAnnotation(code, text);
}

void QVGraphData::Serialize(CArchive& ar) {
  AnnotationList.Serialize(ar);
  GraphStyle.Serialize(ar);
  HiLoValue.Serialize(ar);
  if (ar.IsStoring()) {
    // Loading reads in this same order, and the flag travels as a LONG in both directions.
    ar << Curr_Value << (LONG)Data_NULL;
  } else {
    LONG null;
    ar >> Curr_Value >> null;
    Data_NULL = null;
  }
}
