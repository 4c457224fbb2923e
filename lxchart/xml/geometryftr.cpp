/*
 * Writes a rectangle or a point as one long per coordinate, or reads it straight into the bound
 * object.
 */
#include "lxchart/xml/geometryftr.h"

namespace quorvane::plinth {

void CRectFTR::XMLSerialize(IXMLArchive& archive) {
  // The bound pointer is dereferenced unchecked, so it must be set by now.
  CRect& r = *m_rect;
  if (archive.IsStoring()) {
    archive.WriteLong("Left", r.left);
    archive.WriteLong("Top", r.top);
    archive.WriteLong("Right", r.right);
    archive.WriteLong("Bottom", r.bottom);
  } else {
    // These names must match those written above, or stored values would not be found.
    archive.ReadLong("Left", &r.left);
    archive.ReadLong("Top", &r.top);
    archive.ReadLong("Right", &r.right);
    archive.ReadLong("Bottom", &r.bottom);
  }
}

void CPointFTR::XMLSerialize(IXMLArchive& archive) {
  CPoint& p = *m_point;
  if (archive.IsStoring()) {
    archive.WriteLong("XVal", p.x);
    archive.WriteLong("YVal", p.y);
  } else {
    archive.ReadLong("XVal", &p.x);
    archive.ReadLong("YVal", &p.y);
  }
}

}  // namespace quorvane::plinth
