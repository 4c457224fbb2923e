#include "lxchart/xml/scaleftr.h"

#include "lxchart/xml/xmlvalues.h"

using namespace quorvane::plinth;

IMPLEMENT_FTR_FACTORY(QVGDecimalScale, QVGDecimalScaleFTR)
IMPLEMENT_FTR_FACTORY(QVGLogScale, QVGLogScaleFTR)
IMPLEMENT_FTR_FACTORY(QVGDateScale, QVGDateScaleFTR)
IMPLEMENT_FTR_FACTORY(QVGIndexScale, QVGIndexScaleFTR)
IMPLEMENT_FTR_FACTORY(QVGGroupScale, QVGGroupScaleFTR)
IMPLEMENT_FTR_FACTORY(QVGScaleBar, QVGScaleBarFTR)
IMPLEMENT_FTR_FACTORY(QVGIndexBar, QVGIndexBarFTR)
IMPLEMENT_FTR_FACTORY(QVGGroupBar, QVGGroupBarFTR)
IMPLEMENT_FTR_FACTORY(QVGDateBar, QVGDateBarFTR)
IMPLEMENT_FTR_FACTORY(QVGLogBar, QVGLogBarFTR)

void QVGDecimalScaleFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphLabelBlockFTR::XMLSerialize(ar);
  QVGDecimalScale& s = *m_pQVGDecimalScale;
  XMLInt(ar, "Ascending", s.Ascending);
  XMLPoint(ar, "PointStart", s.PointStart);
  XMLPoint(ar, "PointEnd", s.PointEnd);
  XMLDouble(ar, "MinValue", s.MinValue);
  XMLDouble(ar, "MaxValue", s.MaxValue);
  XMLDouble(ar, "Resolution", s.Resolution);
  XMLInt(ar, "LabelSide", s.LabelSide);
  // The format reaches printf only through the scales' format check.
  XMLString(ar, "FormatString", s.FormatString);
}

void QVGIndexScaleFTR::XMLSerialize(IXMLArchive& ar) {
  QVGDecimalScaleFTR::XMLSerialize(ar);
  XMLInt(ar, "NodeAdjust", m_pQVGIndexScale->NodeAdjust);
}

void QVGScaleBarFTR::XMLSerialize(IXMLArchive& ar) {
  QVGDecimalScaleFTR::XMLSerialize(ar);
  QVGScaleBar& b = *m_pQVGScaleBar;
  XMLInt(ar, "ShowAxis", b.ShowAxis);
  XMLInt(ar, "ShowTick", b.ShowTick);
  XMLInt(ar, "ScaleType", b.ScaleType);
  XMLInt(ar, "AxisWidth", b.AxisWidth);
  XMLDWord(ar, "AxisColor", b.AxisColor);
  XMLInt(ar, "AxisPenStyle", b.AxisPenStyle);
  if (ar.IsLoading()) b.SetDisplay(nullptr);
}
