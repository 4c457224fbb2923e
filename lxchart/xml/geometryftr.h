#pragma once
// Formatters of the two geometry values that components keep as members.
#include "lxchart/xml/xmlserializeimp.h"
#include "platform/core/geometry.h"

namespace quorvane::plinth {

// "Left", "Top", "Right", "Bottom" as longs; element type "CRect".
class LXAPI CRectFTR : public CXMLSerializeImp {
public:
  CRectFTR(CRect*& rect, const char* elementType) : CXMLSerializeImp(elementType), m_rect(rect) {}
  void XMLSerialize(IXMLArchive& archive) override;

private:
  CRect*& m_rect;
};

// "XVal", "YVal" as longs; element type "CPoint".
class LXAPI CPointFTR : public CXMLSerializeImp {
public:
  CPointFTR(CPoint*& point, const char* elementType) : CXMLSerializeImp(elementType), m_point(point) {}
  void XMLSerialize(IXMLArchive& archive) override;

private:
  CPoint*& m_point;
};

}  // namespace quorvane::plinth
