#pragma once
// A title whose drawn box shrinks to its text, centred in the rectangle the
// user set; that rectangle itself survives every draw unchanged.
#include "lxchart/components/qvgraphtitle.h"

class LXAPI QVGraphTitleResizeable : public QVGraphTitle {
  DECLARE_SERIAL(QVGraphTitleResizeable)
  friend class QVGraphTitleResizeableFTR;
public:
  QVGraphTitleResizeable();
  ~QVGraphTitleResizeable() override = default;

  void Serialize(CArchive& ar) override;
  void GetRect(QVGraphRect* out) override;
  void GetRect(QVGraphRect* out, CDC* dc, CWnd* wnd) override;
  void Draw(CDC* dc, CWnd* wnd) override;
  CScale* GetVersionStamp(CScale* out) override;
  void DrawForeground() override;

  virtual void SetResize(BOOL resize);
  virtual BOOL GetResize();

  BOOL IsMeasuring() const { return Measuring; }

private:
  // Shrinks the component rectangle to the measured text box.
  void MeasureBox(CDC* dc, const CRect& inner, BOOL wrap);

  QVGraphRect DrawnRect;
  BOOL Resize;
  BOOL Measuring;
};
