/*
 * Stores and loads chart components as named XML members. One XMLSerialize serves both directions:
 * the same calls write a field or fill it in place, with branches only where loading needs more
 * work. A derived formatter runs its base's XMLSerialize first, so the base's members come before
 * its own, and changing that order changes the stored form.
 */
#include "lxchart/xml/componentftr.h"

#include "lxchart/xml/oblistftr.h"
#include "lxchart/xml/valueftr.h"
#include "lxchart/xml/xmlvalues.h"

using namespace quorvane::plinth;

IMPLEMENT_FTR_FACTORY(QVGraphComponent, QVGraphComponentFTR)
IMPLEMENT_FTR_FACTORY(QVGCompoundComponent, QVGCompoundComponentFTR)
IMPLEMENT_FTR_FACTORY(QVGraphBackground, QVGraphBackgroundFTR)
IMPLEMENT_FTR_FACTORY(QVGGridLines, QVGGridLinesFTR)
IMPLEMENT_FTR_FACTORY(QVGTickMarks, QVGTickMarksFTR)
IMPLEMENT_FTR_FACTORY(QVGDataWatcher, QVGDataWatcherFTR)

namespace {

// Both bounds count as inside. An id outside them is accepted on loading whatever the object's own
// Type is, so a new library kind must be numbered within the range for the check to cover it.
BOOL IsLibraryComponentType(UINT type) { return type >= QVG_COMPONENT && type <= QVG_DATESCALE; }

}  // namespace

void QVGraphComponentFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphComponent& c = *m_pQVGraphComponent;
  XMLMember<QVGraphStyleFTR>(ar, "GraphStyle", c.GraphStyle);
  XMLMember<QVGraphRectFTR>(ar, "GraphRect", c.GraphRect);
  // The version stamp goes where the range goes. Storing writes it from a
  // copy, so that a display's computed range is left as it is; loading puts
  // the stored one in the range, where the component reads its version.
  CScale stamp;
  c.GetVersionStamp(&stamp);
  if (ar.IsStoring()) {
    XMLMember<CScaleFTR>(ar, "Scale", stamp);
  } else {
    // The range is first set to the component's current stamp, so the formatter does not read into
    // a range computed earlier.
    c.Scale = stamp;
    XMLMember<CScaleFTR>(ar, "Scale", c.Scale);
  }
  XMLInt(ar, "Hi-lo", c.HiLo);
  XMLInt(ar, "MaxIndex", c.MaxIndex);
  XMLInt(ar, "MinIndex", c.MinIndex);
  XMLInt(ar, "MaxGroup", c.MaxGroup);
  XMLInt(ar, "MinGroup", c.MinGroup);
  XMLDouble(ar, "TickSize", c.TickSize);
  XMLDouble(ar, "MarginY", c.MarginY);
  XMLDouble(ar, "MarginX", c.MarginX);
  // The id passes through a copy so that, on loading, the component's own Type is still there to
  // compare with the stored one.
  UINT type = (UINT)c.Type;
  XMLUInt(ar, "Type", type);
  if (ar.IsLoading()) {
    if (type != (UINT)c.Type && IsLibraryComponentType(type))
      throw new CXMLArchiveException(CArchiveException::badClass, "A component's type id names another kind of component.");
    c.Type = (int)type;
  }
  XMLInt(ar, "IndexStep", c.IndexStep);
  XMLInt(ar, "GroupStep", c.GroupStep);
  // Storing changes nothing in the component, so it leaves the flag alone.
  if (ar.IsLoading()) c.Dirty = TRUE;
}

void QVGCompoundComponentFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphComponentFTR::XMLSerialize(ar);
  QVGCompoundComponent& c = *m_pQVGCompoundComponent;
  // Loaded children are new objects, and their place in the compound is not among the stored
  // members, so both links are set here. A child's parent is the compound's own parent, not the
  // compound.
  if (XMLSerializeOwnedList(ar, "ComponentList", c.ComponentList, RUNTIME_CLASS(QVGraphComponent)) && ar.IsLoading()) {
    for (POSITION pos = c.ComponentList.GetHeadPosition(); pos;) {
      auto* child = static_cast<QVGraphComponent*>(c.ComponentList.GetNext(pos));
      child->SetInCompound(TRUE);
      child->SetParent(c.GetParent());
    }
  }
  XMLInt(ar, "TopLevel", c.TopLevel);
  XMLInt(ar, "TwoPass", c.TwoPass);
  XMLInt(ar, "DrawLocalForeground", c.DrawLocalForeground);
  XMLInt(ar, "ForegroundOrder", c.ForegroundOrder);
  XMLInt(ar, "AutoPanel", c.AutoPanel);
  XMLInt(ar, "DrawPanel", c.DrawPanel);
  XMLRect(ar, "DisplayRect", c.DisplayRect);
}

void QVGGridLinesFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphComponentFTR::XMLSerialize(ar);
  QVGGridLines& g = *m_pQVGGridLines;
  XMLInt(ar, "MajorGridStyle", g.MajorGridStyle);
  XMLInt(ar, "MinorGridStyle", g.MinorGridStyle);
  XMLInt(ar, "MajorGridWidth", g.MajorGridWidth);
  XMLInt(ar, "MinorGridWidth", g.MinorGridWidth);
  XMLDWord(ar, "RGBMajorGridColor", g.RGBMajorGridColor);
  XMLDWord(ar, "RGBMinorGridColor", g.RGBMinorGridColor);
  XMLInt(ar, "Vertical", g.Vertical);
  XMLInt(ar, "MinorGridRatio", g.MinorGridRatio);
}

void QVGTickMarksFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphComponentFTR::XMLSerialize(ar);
  QVGTickMarks& t = *m_pQVGTickMarks;
  XMLInt(ar, "MinorTickWidth", t.MinorTickWidth);
  XMLInt(ar, "MajorTickWidth", t.MajorTickWidth);
  XMLDWord(ar, "RGBMinorTickColor", t.RGBMinorTickColor);
  XMLDWord(ar, "RGBMajorTickColor", t.RGBMajorTickColor);
  XMLInt(ar, "TickSide", t.TickSide);
  // The base call has already used the key TickSize for the component's double. This integer has
  // to stay after it, or the two values of the same name would change places in the stored form.
  XMLInt(ar, "TickSize", t.TickLength);
  XMLDouble(ar, "MinorTickSize", t.MinorTickSize);
  XMLInt(ar, "MinorTickRatio", t.MinorTickRatio);
}

void QVGDataWatcherFTR::XMLSerialize(IXMLArchive& ar) {
  // The grid line formatter calls the component formatter in turn, so a watcher's element holds
  // component members, then grid line members, then these.
  QVGGridLinesFTR::XMLSerialize(ar);
  QVGDataWatcher& w = *m_pQVGDataWatcher;
  XMLInt(ar, "LinkToDisplay", w.LinkToDisplay);
  XMLDouble(ar, "HighLimit", w.HighLimit);
  XMLDouble(ar, "LowLimit", w.LowLimit);
  XMLInt(ar, "ScanType", w.ScanType);
}
