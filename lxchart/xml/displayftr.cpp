#include "lxchart/xml/displayftr.h"

#include "lxchart/xml/xmlvalues.h"

using namespace quorvane::plinth;

IMPLEMENT_FTR_FACTORY(QVGDisplayBase, QVGDisplayBaseFTR)
IMPLEMENT_FTR_FACTORY(QVGraphDisplay, QVGraphDisplayFTR)

void QVGDisplayBaseFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphTitleFTR::XMLSerialize(ar);
  QVGDisplayBase& d = *m_pQVGDisplayBase;
  XMLDouble(ar, "MaxRangeY", d.MaxRangeY);
  XMLDouble(ar, "MinRangeY", d.MinRangeY);
  XMLDouble(ar, "MaxRangeX", d.MaxRangeX);
  XMLDouble(ar, "MinRangeX", d.MinRangeX);
  XMLRect(ar, "DisplayRect", d.DisplayRect);
}
