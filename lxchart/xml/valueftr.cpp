#include "lxchart/xml/valueftr.h"

#include "lxchart/xml/xmlvalues.h"

using namespace quorvane::plinth;

IMPLEMENT_FTR_FACTORY(CScale, CScaleFTR)
IMPLEMENT_FTR_FACTORY(QVGraphStyle, QVGraphStyleFTR)
IMPLEMENT_FTR_FACTORY(QVGraphAnnotation, QVGraphAnnotationFTR)
IMPLEMENT_FTR_FACTORY(QVGraphRect, QVGraphRectFTR)

void CScaleFTR::XMLSerialize(IXMLArchive& ar) {
  CScale& s = *m_pCScale;
  XMLDouble(ar, "Max", s.Max);
  XMLDouble(ar, "Min", s.Min);
  XMLInt(ar, "Clean", s.Clean);
}

void QVGraphStyleFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphStyle& s = *m_pQVGraphStyle;
  XMLDWord(ar, "Style", s.Style);
  XMLDWord(ar, "StyleA", s.StyleA);
  XMLDWord(ar, "StyleB", s.StyleB);
  XMLDWord(ar, "ComponentStyle", s.ComponentStyle);
  XMLDWord(ar, "RGBColorA", s.RGBColorA);
  XMLDWord(ar, "RGBColorB", s.RGBColorB);
  XMLDWord(ar, "RGBFrameColor", s.RGBFrameColor);
  XMLDouble(ar, "Angle", s.Angle);
  XMLDouble(ar, "MaxDepth", s.MaxDepth);
  XMLDouble(ar, "MaxHeight", s.MaxHeight);
  XMLDouble(ar, "MaxWidth", s.MaxWidth);
  XMLInt(ar, "FrameWidth", s.FrameWidth);
  XMLString(ar, "Image", s.Image);
  XMLString(ar, "ObjectName", s.ObjectName);
  XMLDWord(ar, "StyleC", s.StyleC);
  XMLDWord(ar, "RGBGridColor", s.RGBGridColor);
  XMLDouble(ar, "XAngle", s.XAngle);
  XMLDouble(ar, "YAngle", s.YAngle);
  XMLDouble(ar, "ZAngle", s.ZAngle);
}

void QVGraphAnnotationFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphAnnotation& a = *m_pQVGraphAnnotation;
  XMLInt(ar, "Code", a.Code);
  XMLString(ar, "Annotation", a.Annotation);
}

void QVGraphRectFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphRect& r = *m_pQVGraphRect;
  XMLDouble(ar, "Left", r.Left);
  XMLDouble(ar, "Top", r.Top);
  XMLDouble(ar, "Right", r.Right);
  XMLDouble(ar, "Bottom", r.Bottom);
  XMLInt(ar, "Type", r.Type);
}
