#pragma once
// Switches the chart's hit-test recording off for a scope and back to what it
// was when the scope ends, also when a drawing primitive raises. Families
// that record a shape's hit areas themselves draw the shape inside one, so
// that the primitive does not record the shape again.
#include "lxchart/model/qvgraph.h"

class QVGFeedbackPause {
public:
  explicit QVGFeedbackPause(QVGraph* chart) : m_chart(chart) {
    if (m_chart) {
      m_saved = m_chart->GetFeedback();
      m_chart->SetFeedback(FALSE);
    }
  }
  ~QVGFeedbackPause() {
    if (m_chart) m_chart->SetFeedback(m_saved);
  }
  QVGFeedbackPause(const QVGFeedbackPause&) = delete;
  QVGFeedbackPause& operator=(const QVGFeedbackPause&) = delete;

private:
  QVGraph* m_chart;
  BOOL m_saved = FALSE;
};
