#include "lxchart/xml/titleftr.h"

#include "lxchart/xml/oblistftr.h"
#include "lxchart/xml/valueftr.h"
#include "lxchart/xml/xmlvalues.h"

using namespace quorvane::plinth;

IMPLEMENT_FTR_FACTORY(QVGraphTitle, QVGraphTitleFTR)
IMPLEMENT_FTR_FACTORY(QVGraphTitleResizeable, QVGraphTitleResizeableFTR)
IMPLEMENT_FTR_FACTORY(QVGraphLabel, QVGraphLabelFTR)
IMPLEMENT_FTR_FACTORY(QVGraphLabelBlock, QVGraphLabelBlockFTR)
IMPLEMENT_FTR_FACTORY(QVGraphLegend, QVGraphLegendFTR)
IMPLEMENT_FTR_FACTORY(QVGTextPanel, QVGTextPanelFTR)

void QVGraphTitleFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphComponentFTR::XMLSerialize(ar);
  QVGraphTitle& t = *m_pQVGraphTitle;
  XMLInt(ar, "Justification", t.Justification);
  XMLDWord(ar, "RGBTextColor", t.RGBTextColor);
  XMLInt(ar, "Size", t.Size);
  XMLInt(ar, "Style", t.Style);
  XMLString(ar, "Title", t.Title);
  XMLString(ar, "FaceName", t.FaceName);
  if (ar.IsLoading()) t.FontChanged = TRUE;
  XMLInt(ar, "UseOwnText", t.UseOwnText);
}

void QVGraphTitleResizeableFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphTitleFTR::XMLSerialize(ar);
  XMLInt(ar, "Resize", m_pQVGraphTitleResizeable->Resize);
}

void QVGraphLabelFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphTitleFTR::XMLSerialize(ar);
  QVGraphLabel& l = *m_pQVGraphLabel;
  XMLSerializeOwnedList(ar, "LabelList", l.LabelList, RUNTIME_CLASS(QVGraphAnnotation));
  XMLInt(ar, "BlockMember", l.BlockMember);
  XMLInt(ar, "LabelStandard", l.LabelStandard);
  XMLInt(ar, "Moveable", l.Moveable);
  XMLInt(ar, "UseLocalFont", l.UseLocalFont);
  XMLInt(ar, "VectorStandard", l.VectorStandard);
  XMLDouble(ar, "PosX", l.PosX);
  XMLDouble(ar, "PosY", l.PosY);
  XMLDouble(ar, "VectorX", l.VectorX);
  XMLDouble(ar, "VectorY", l.VectorY);
  XMLInt(ar, "LocationPoint", l.LocationPoint);
  CPoint position(l.TextPosition);
  XMLPoint(ar, "TextPosition", position);
  l.TextPosition = position;
}

void QVGraphLabelBlockFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphLabelFTR::XMLSerialize(ar);
  QVGraphLabelBlock& b = *m_pQVGraphLabelBlock;
  if (ar.IsStoring()) {
    WriteOwnedList(ar, "LabelList", b.Members, RUNTIME_CLASS(QVGraphLabel));
  } else {
    CObList loaded(10);
    if (ReadOwnedList(ar, "LabelList", loaded, RUNTIME_CLASS(QVGraphLabel))) {
      b.RemoveAllLabels();
      b.Members.AddTail(&loaded);
      loaded.RemoveAll();
    }
  }
  XMLInt(ar, "BlockTitle", b.BlockTitle);
  XMLInt(ar, "CheckOverlaps", b.CheckOverlaps);
  XMLInt(ar, "LogTickPositions", b.LogTickPositions);
  for (POSITION pos = b.Members.GetHeadPosition(); pos;)
    static_cast<QVGraphLabel*>(b.Members.GetNext(pos))->SetParentBlock(&b);
  if (ar.IsLoading()) {
    b.BlockRect.SetRectEmpty();
    b.ResetCursor();
  }
}

void QVGraphLegendFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphTitleFTR::XMLSerialize(ar);
  QVGraphLegend& l = *m_pQVGraphLegend;
  XMLInt(ar, "AutoSizeX", l.AutoSizeX);
  XMLInt(ar, "AutoSizeY", l.AutoSizeY);
  XMLInt(ar, "KeepLeft", l.KeepLeft);
  XMLInt(ar, "KeepTop", l.KeepTop);
  XMLDouble(ar, "KeySize", l.KeySize);
  XMLInt(ar, "MaxChar", l.MaxChar);
  XMLInt(ar, "MaxLine", l.MaxLine);
  XMLInt(ar, "Resize", l.Resize);
}

void QVGTextPanelFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphTitleFTR::XMLSerialize(ar);
  QVGTextPanel& p = *m_pQVGTextPanel;
  XMLMember<QVGraphStyleFTR>(ar, "TitleStyle", p.TitleStyle);
  XMLSerializeOwnedList(ar, "TitleText", p.TitleText, RUNTIME_CLASS(QVGraphAnnotation));
  XMLSerializeOwnedList(ar, "BodyText", p.BodyText, RUNTIME_CLASS(QVGraphAnnotation));
  XMLInt(ar, "SizeForeground", p.SizeForeground);
  XMLInt(ar, "UseTitle", p.UseTitle);
  XMLInt(ar, "Resize", p.Resize);
  XMLDWord(ar, "RGBBodyTextColor", p.RGBBodyTextColor);
  XMLDWord(ar, "RGBTitleTextColor", p.RGBTitleTextColor);
  XMLInt(ar, "Escapement", p.Escapement);
  XMLInt(ar, "TitleFontSize", p.TitleFontSize);
  XMLInt(ar, "BodyFontSize", p.BodyFontSize);
  XMLInt(ar, "TitleFontStyle", p.TitleFontStyle);
  XMLInt(ar, "BodyFontStyle", p.BodyFontStyle);
  XMLString(ar, "TitleFontFaceName", p.TitleFontFaceName);
  XMLString(ar, "BodyFontFaceName", p.BodyFontFaceName);
  XMLInt(ar, "TitleOrientation", p.TitleOrientation);
  XMLInt(ar, "BodyFontJustification", p.BodyFontJustification);
  XMLInt(ar, "TitleFontJustification", p.TitleFontJustification);
}
