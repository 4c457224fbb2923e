#pragma once
// A chart whose drawing surface a test chooses.
#include "lxchart/model/qvgraph.h"

class SurfaceGraph : public QVGraph {
public:
  explicit SurfaceGraph(CRect surface) { m_surface = surface; }
  CSize* GetSurfaceSize(CSize* size) override {
    size->SetSize(m_surface.Width(), m_surface.Height());
    return size;
  }
  void SetUpdateMode(int mode) { m_updateMode = mode; }
  // The explicit surface as placed on a page.
  void PlaceExplicitSurface(CRect placed) {
    m_surface = placed;
    m_explicitSurface = placed;
    m_explicitSurfaceSet = TRUE;
  }
};
