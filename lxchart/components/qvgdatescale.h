#pragma once
// The date axis scale: MinValue, MaxValue and Resolution hold OLE dates and
// a span in days. Labels go in whole clock steps, or in calendar months and
// years for long ranges, from the start of the range; the end of the range
// is always labelled. Overlapping labels are left out by default.
#include "lxchart/components/qvgdecimalscale.h"
#include "platform/core/oledate.h"

class LXAPI QVGDateScale : public QVGDecimalScale {
  DECLARE_SERIAL(QVGDateScale)
public:
  QVGDateScale();

  // Rebuilds the members from the fields; only while drawing (BeginDraw).
  // A range that is empty, reversed or not made of calendar dates (years
  // 100 to 9999) leaves no labels. An empty FormatString picks a format by
  // the span for this labelling only.
  void CreateLabels() override;

  virtual void SetMaxDate(const COleDateTime& date) { MaxValue = date.m_dt; }
  virtual void SetMinDate(const COleDateTime& date) { MinValue = date.m_dt; }
  virtual void SetDateResolution(const COleDateTimeSpan& span) { Resolution = span.GetTotalDays(); }

  // The label text of a date in strftime codes: the platform's invalid-date
  // text for an invalid date, the empty text for a null one.
  static CString FormatDate(const char* format, const COleDateTime& date) { return date.Format(format); }
};
