#pragma once
// The host-facing chart view: a QVGraphView that draws nothing itself, for
// hosts that draw through their own subclass.
#include "lxchart/views/qvgraphview.h"

class LXAPI CTBWQVGraphView : public QVGraphView {
  DECLARE_DYNCREATE(CTBWQVGraphView)
public:
  CTBWQVGraphView();
  ~CTBWQVGraphView() override;
  void OnDraw(CDC* dc) override;

protected:
  DECLARE_MESSAGE_MAP()
};
