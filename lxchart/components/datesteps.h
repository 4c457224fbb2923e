#pragma once
// The arithmetic of date axes: which step a date scale takes from its table
// of clock and calendar intervals, which default format suits a span, and
// which dates it labels. Dates are OLE dates (days since 1899-12-30, the
// fraction the time of day). Shared by the date scale and the date bar.
#include <vector>

#include "lxchart/components/scalesteps.h"

// The steps a date axis may take, in days: 1, 2, 5, 10 and 30 seconds; 1, 2,
// 5, 10 and 30 minutes; 1, 2, 3, 4, 6 and 8 hours; 1 day, 1 and 2 weeks;
// 1, 3 and 6 months; 1, 2, 5 and 10 years. The last entry ends the table.
// The month and year entries stand for calendar steps (see QVGDateMarks).
inline constexpr int QVGDateStepCount = 26;
LXAPI extern const double QVGDateStepTable[QVGDateStepCount];

// The label step over a span of range days (finite, above zero) on an axis
// of length pixels whose labels take labelExtent pixels along it (the text
// height, or its width on a horizontal axis). A resolution above zero
// is the step, unless it is 0.1 (which, like 0, asks for the automatic step)
// or would give more than QVGMaxScaleMarks labels. The automatic step is the
// first table entry from two seconds on that lets every label have 6/5 of
// that extent, or ten years when none does. Extents below one pixel
// count as one; axes count as at most 65535 pixels long (the span of device
// coordinates), so the number of labels stays bounded.
LXAPI double QVGDateStep(double range, double resolution, int length, int labelExtent);

// The default label format of a span of range days: seconds up to a minute,
// minutes and seconds up to an hour, the time of day up to a day, the date
// beyond.
LXAPI const char* QVGDateFormat(double range);

// The dates a scale over minValue..maxValue (calendar dates, minValue below
// maxValue) labels with step (above zero), from minValue upwards or from
// maxValue downwards; the offset of each is its distance in days from that
// start date, whichever side of it the date lies.
// Steps longer than 29.999999 days go by the calendar from the start date's
// midnight: by 1, 3 or 6 months for the 30-, 90- and 180-day steps, by 2, 5
// or 10 years for the 730-, 1825- and 3650-day steps, by one year for any
// other; a day of the month that a month lacks becomes its last day. Shorter
// steps are added to the start date. The first date past the far bound is
// replaced by the bound itself and ends the run, so the bound is always
// labelled (twice when a step lands on it exactly). A step too small to move
// a date ends the run as well, and so does the QVGMaxScaleMarks-th date.
LXAPI std::vector<QVGScaleMark> QVGDateMarks(double minValue, double maxValue, double step, BOOL ascending);

// A date of the calendar the platform's dates hold (years 100 to 9999).
LXAPI BOOL QVGIsCalendarDate(double date);
