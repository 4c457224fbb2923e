/*
 * Stores and loads the plot displays and the axis manager. A display handles its title part first,
 * then its ranges and rectangle, through helpers that serve both directions. The axis manager
 * handles its children itself: it reads them into a separate list, swaps them in only when their
 * number is right, then handles the presence flags and the end points of the axis line.
 */
#include "lxchart/xml/displayftr.h"

#include "lxchart/xml/oblistftr.h"
#include "lxchart/xml/xmlvalues.h"

using namespace quorvane::plinth;

IMPLEMENT_FTR_FACTORY(QVGDisplayBase, QVGDisplayBaseFTR)
IMPLEMENT_FTR_FACTORY(QVGraphDisplay, QVGraphDisplayFTR)
IMPLEMENT_FTR_FACTORY(QVGAxisManager, QVGAxisManagerFTR)
IMPLEMENT_FTR_FACTORY(QVGCompoundDisplay, QVGCompoundDisplayFTR)

namespace {

// One child per role, found by position.
constexpr int kAxisRoles = QVG_AXIS_TITLE + 1;

}  // namespace

void QVGDisplayBaseFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphTitleFTR::XMLSerialize(ar);
  QVGDisplayBase& d = *m_pQVGDisplayBase;
  XMLDouble(ar, "MaxRangeY", d.MaxRangeY);
  XMLDouble(ar, "MinRangeY", d.MinRangeY);
  XMLDouble(ar, "MaxRangeX", d.MaxRangeX);
  XMLDouble(ar, "MinRangeX", d.MinRangeX);
  XMLRect(ar, "DisplayRect", d.DisplayRect);
}

void QVGAxisManagerFTR::XMLSerialize(IXMLArchive& ar) {
  QVGAxisManager& a = *m_pQVGAxisManager;
  CObList& children = *a.GetComponentList();
  if (ar.IsStoring()) {
    WriteOwnedList(ar, "ComponentList", children, RUNTIME_CLASS(QVGraphComponent));
  } else {
    CObList loaded(10);
    // Without the key this is FALSE and the manager keeps its children, while the flags and points
    // below are still processed.
    if (ReadOwnedList(ar, "ComponentList", loaded, RUNTIME_CLASS(QVGraphComponent))) {
      // The roles are found by position: anything but one child per role
      // would leave roles without a child.
      if (loaded.GetCount() != kAxisRoles) {
        // A CObList does not delete its objects, so what was read must be deleted before the
        // throw; the old children are still in place.
        DeleteListItems(loaded);
        throw new CXMLArchiveException(CArchiveException::badIndex, "An axis manager needs one child per role.");
      }
      // The old children go only now that a full set is in hand. The pointers are then copied
      // across and dropped from loaded, leaving children as their one owner.
      DeleteListItems(children);
      children.AddTail(&loaded);
      loaded.RemoveAll();
      for (POSITION pos = children.GetHeadPosition(); pos;) {
        auto* child = static_cast<QVGraphComponent*>(children.GetNext(pos));
        child->SetInCompound(TRUE);
        // The parent is the manager's own parent, not the manager.
        child->SetParent(a.GetParent());
      }
    }
  }
  XMLInt(ar, "LabelsOK", a.LabelsOK);
  XMLInt(ar, "TicksOK", a.TicksOK);
  XMLInt(ar, "GridsOK", a.GridsOK);
  XMLInt(ar, "WatcherOK", a.WatcherOK);
  XMLInt(ar, "DisplayOK", a.DisplayOK);
  XMLInt(ar, "TitleOK", a.TitleOK);
  XMLPoint(ar, "Point_End", a.Point_End);
  XMLPoint(ar, "Point_Start", a.Point_Start);
}

void QVGCompoundDisplayFTR::XMLSerialize(IXMLArchive& ar) {
  QVGCompoundComponentFTR::XMLSerialize(ar);
  QVGCompoundDisplay& d = *m_pQVGCompoundDisplay;
  XMLInt(ar, "LeftDrivesRight", d.LeftDrivesRight);
  XMLInt(ar, "BottomDrivesTop", d.BottomDrivesTop);
  XMLInt(ar, "PairLeftWithBottom", d.PairLeftWithBottom);
  XMLInt(ar, "LinkTopAxis", d.LinkTopAxis);
  XMLInt(ar, "LinkRightAxis", d.LinkRightAxis);
  XMLDouble(ar, "TopAxisFactor", d.TopAxisFactor);
  XMLDouble(ar, "RightAxisFactor", d.RightAxisFactor);
}
