#pragma once
// Which values a scale labels and where they stand along its axis: the step
// rules of the decimal scale, the decades of the log scale and the cell
// spacing of the index and group scales. Pure arithmetic, so that the scales
// only turn the marks into member labels.
#include <vector>

#include "platform/core/geometry.h"

// One labelled (or, on a log scale, blank minor) position of a value scale.
struct QVGScaleMark {
  double value;   // the value whose text is shown
  double offset;  // distance from the axis start: value units (decimal) or decades (log)
  BOOL labelled;  // FALSE for the blank minor divisions of a log scale
};

// The most marks a scale lays out. A step its user chose is kept up to this
// count; beyond it the labels would only run together while the members
// eat memory, so the automatic step is taken instead.
inline constexpr int QVGMaxScaleMarks = 100000;

// The longest axis the step rules count with, in pixels: the span of device
// coordinates. A longer axis (a rectangle from a damaged file) is labelled
// as one this long, so that its labels stay few enough to lay out.
inline constexpr int QVGMaxAxisLength = 65535;

// Step between the labels of a decimal scale over minValue..maxValue (a finite
// range, maxValue above minValue) on an axis of length pixels (>= 1) with
// labels textHeight pixels high. resolution > 0 asks for that step (grown by
// tens, or by itself in percent mode, until it is no less than a fifth of
// the room a label takes); otherwise the step is the 1-2-5 multiple of a
// power of ten (of a whole number in percent mode) that gives the labels
// room. A non-finite resolution counts as none. The room per label is at
// least one pixel, so a zero text height cannot ask for more labels than
// the axis has pixels; length counts as at most QVGMaxAxisLength.
LXAPI double QVGDecimalStep(double minValue, double maxValue, double resolution, int textHeight, int length,
                            BOOL percent);

// The step of a scale bar: the decimal step's start, then the step seed
// grown by the resolution (or by one) in percent mode and by tens otherwise,
// brought back below the label room (automatic) or the range (with a
// resolution), and rounded up to the first 1-2-5 multiple that gives the
// labels room, in both modes.
LXAPI double QVGScaleBarStep(double minValue, double maxValue, double resolution, int textHeight, int length,
                             BOOL percent);

// The labels of a decimal scale: from minValue upwards (ascending) or from
// maxValue downwards by step, while within a hundredth of a step of the far
// bound (exactly within it, for a scale bar: tolerant FALSE). Values within
// step / 10000 of zero read 0; the offset is the distance from the start
// value. A step that no longer moves the value ends the run, and so does the
// QVGMaxScaleMarks-th mark.
LXAPI std::vector<QVGScaleMark> QVGDecimalMarks(double minValue, double maxValue, double step, BOOL ascending,
                                                BOOL tolerant = TRUE);

// Room for labels on a log axis: length (at most QVGMaxAxisLength) /
// (1.25 x textHeight); a zero or negative height gives one label per pixel.
LXAPI int QVGLogMaxLabels(int length, int textHeight);

// The marks of a log scale over minValue..maxValue (both finite and above
// zero): the minimum (unless it lies close below the next decade), the
// decades and their multiples (labelled at the decades, or everywhere when
// the range spans at most about one decade; the multiples of the decades
// only while fewer than max(maxLabels, 16) would be needed), and the maximum
// last, which stands at the axis end; at most QVGMaxScaleMarks in all.
// The thresholds of the decade walk; a log bar uses its own.
struct QVGLogRules {
  double narrowRatio = 3.2;  // below it the walk goes by tenths of the decade
  int minFitLabels = 16;     // multiples are walked while fewer would be needed
  double majorRatio = 9.9;   // above it the walk reaches the next decade
};
LXAPI std::vector<QVGScaleMark> QVGLogMarks(double minValue, double maxValue, int maxLabels,
                                            const QVGLogRules& rules = QVGLogRules());

// One label of a category (index or group) scale.
struct QVGCategoryMark {
  int cell;  // the cell it names, 0 .. cells - 1
  double x;  // device position on the axis, before the label offset
  double y;
};

// The labels of cells categories along start..end. Without nodeAdjust the
// labels stand in the middle of the cells, with it on the cell boundaries
// (the first at start, the last at end). Every k-th cell is labelled: k is
// resolution when that is 1 or more, otherwise the least count (1 to 5, then
// rounded up past the next multiple of 10, 100 or 500) that lets labels of
// labelHeight pixels (|lfHeight| x 6 / 5) fit along the axis. A zero label
// height leaves room for one label.
LXAPI std::vector<QVGCategoryMark> QVGCategoryMarks(int cells, CPoint start, CPoint end, BOOL nodeAdjust,
                                                    int labelHeight, double resolution);
