#pragma once
// Formatters of the value records that charts, data and components embed.
#include "lxchart/model/cscale.h"
#include "lxchart/model/qvgraphannotation.h"
#include "lxchart/model/qvgraphrect.h"
#include "lxchart/model/qvgraphstyle.h"
#include "lxchart/xml/ftrcreator.h"

class LXAPI CScaleFTR : public quorvane::plinth::CXMLSerializeImp {
  DECLARE_FTR_FACTORY(CScaleFTR, 53701)
public:
  CScaleFTR(CScale*& object, const char* elementType) : CXMLSerializeImp(elementType), m_pCScale(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  CScale*& m_pCScale;
};

// The nineteen fields of the style; BitmapName and Modified are not written.
class LXAPI QVGraphStyleFTR : public quorvane::plinth::CXMLSerializeImp {
  DECLARE_FTR_FACTORY(QVGraphStyleFTR, 53702)
public:
  QVGraphStyleFTR(QVGraphStyle*& object, const char* elementType)
      : CXMLSerializeImp(elementType), m_pQVGraphStyle(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGraphStyle*& m_pQVGraphStyle;
};

class LXAPI QVGraphAnnotationFTR : public quorvane::plinth::CXMLSerializeImp {
  DECLARE_FTR_FACTORY(QVGraphAnnotationFTR, 53703)
public:
  QVGraphAnnotationFTR(QVGraphAnnotation*& object, const char* elementType)
      : CXMLSerializeImp(elementType), m_pQVGraphAnnotation(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGraphAnnotation*& m_pQVGraphAnnotation;
};

// The four edges and the measurement; the owner chart and the device
// rectangle belong to the drawing, not to the document.
class LXAPI QVGraphRectFTR : public quorvane::plinth::CXMLSerializeImp {
  DECLARE_FTR_FACTORY(QVGraphRectFTR, 53707)
public:
  QVGraphRectFTR(QVGraphRect*& object, const char* elementType)
      : CXMLSerializeImp(elementType), m_pQVGraphRect(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGraphRect*& m_pQVGraphRect;
};
