#pragma once
// The linear value scale: a label block that fills itself with one member
// label per value between MinValue and MaxValue, laid along the axis line
// from PointStart to PointEnd, and records the tick positions for the tick
// marks and grid lines. The base of every other scale and of the scale bars.
#include <vector>

#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/components/scalesteps.h"

class LXAPI QVGDecimalScale : public QVGraphLabelBlock {
  DECLARE_SERIAL(QVGDecimalScale)
  friend class QVGDecimalScaleFTR;
public:
  QVGDecimalScale();
  QVGDecimalScale(int x1, int y1, int x2, int y2, double min, double max, double resolution, const CString& format);

  void Serialize(CArchive& ar) override;
  // Rebuilds the members from the fields; only while drawing (BeginDraw).
  void CreateLabels() override;

  virtual POINT* GetOriginOffset(POINT* out);
  // Where a member stands from its axis point: MarginX pixels off the axis,
  // on the label side.
  virtual POINT* GetLabelOffset(POINT* out);
  virtual void SetPointStart(CPoint point) { PointStart = point; }
  virtual void SetPointEnd(CPoint point) { PointEnd = point; }
  virtual void SetResolution(double resolution) { Resolution = resolution; }
  virtual void SetMaxValue(double value) { MaxValue = value; }
  virtual void SetMinValue(double value) { MinValue = value; }
  // A printf format of one double; any other format labels with "%g".
  virtual void SetFormatString(const char* format) { FormatString = format; }
  virtual void SetLabelSide(int side) { LabelSide = side; }
  virtual void SetAscending() { Ascending = 1; }
  virtual void SetDescending() { Ascending = 0; }
  virtual CPoint GetPointStart() { return PointStart; }
  virtual CPoint GetPointEnd() { return PointEnd; }
  virtual double GetResolution() { return Resolution; }
  virtual double GetMaxValue() { return MaxValue; }
  virtual double GetMinValue() { return MinValue; }
  virtual const CString& GetFormatString() { return FormatString; }
  virtual int GetLabelSide() { return LabelSide; }
  // Angle, anchor and push vector of every member.
  virtual void OrientLabels();
  // Post-formatting of one number text (exponents, thousands separators).
  virtual void FormatLabelText(CString& text);

  BOOL GetAscending() const { return Ascending; }

protected:
  // The member at index, appended when the block has fewer.
  QVGraphLabel* MemberAt(int index);
  // Deletes the members from index on.
  void TrimMembers(int count);
  // FormatString applied to value (a checked format) and post-formatted.
  CString LabelText(double value);
  // The chart is drawing a display of one of the 100 % strata types.
  virtual BOOL IsPercentMode();
  // The step between labels and the values labelled, for a text height and
  // an axis length in pixels.
  virtual double LabelStep(int textHeight, int length, BOOL percent);
  virtual std::vector<QVGScaleMark> LabelMarks(double step);
  virtual CString MarkText(const QVGScaleMark& mark, BOOL percent);
  // The labellings the scales and the scale bars share. Decades of a log
  // axis (raising code 22 for a bound <= 0; with labelRoom the label count
  // follows the text height), defined with the log scale.
  void CreateLogLabels(BOOL labelRoom, const QVGLogRules& rules);
  // Calendar and clock steps of a date axis, defined with the date scale.
  void CreateDateLabels();
  // The room a date label of this format takes along the axis, in pixels.
  int LabelExtentAlongAxis(CDC* dc, const CString& format, int textHeight);
  // One label per index cell (texts of the first group's items) or per group
  // (group texts) of the scope, defined with the index and group scales.
  void CreateIndexLabels(BOOL nodeAdjust);
  void CreateGroupLabels(BOOL nodeAdjust);
  // The direction labels stand off the axis, in radians.
  double GetLabelNormal();
  // The angle, in degrees, that OrientLabels gives the labels.
  virtual double GetOrientedLabelAngle();
  // The display the chart is drawing, or NULL; no chart, no draw position
  // or another kind of component all answer NULL.
  QVGraphComponent* GetCurrentDisplay();
  // Axis length in whole pixels.
  int GetAxisLength();
  // How far every label stands beyond its place off the axis; the recorded
  // tick positions move with it. Nothing for a scale.
  virtual void GetLabelShift(double* dx, double* dy);
  // One member per mark: text(mark) at the mark's place along the axis,
  // where span value units (or decades) cover the axis; with lastAtEnd the
  // last mark stands at the axis end. Then the labels are oriented and the
  // tick positions recorded.
  template <typename Text>
  void PlaceMarks(const std::vector<QVGScaleMark>& marks, double span, BOOL lastAtEnd, Text text);
  // One member per labelled category cell (see QVGCategoryMarks), its text
  // text(cell); a label takes the room of its font's height along the axis.
  template <typename Text>
  void PlaceCategories(int cells, BOOL nodeAdjust, Text text);
  // Label height in pixels from the block's font: |lfHeight x 6 / 5|.
  int GetLabelHeight();

  BOOL Ascending = 1;
  CPoint PointStart;
  CPoint PointEnd;
  double MinValue = 0.0;
  double MaxValue = 0.0;
  double Resolution = 0.0;
  CString FormatString;
  int LabelSide = 0;
};

template <typename Text>
void QVGDecimalScale::PlaceMarks(const std::vector<QVGScaleMark>& marks, double span, BOOL lastAtEnd, Text text) {
  const double ux = span > 0 ? ((double)PointEnd.x - PointStart.x) / span : 0.0;
  const double uy = span > 0 ? ((double)PointEnd.y - PointStart.y) / span : 0.0;
  POINT offset;
  GetLabelOffset(&offset);
  double sx = 0.0, sy = 0.0;
  GetLabelShift(&sx, &sy);
  const int count = (int)marks.size();
  for (int k = 0; k < count; ++k) {
    const QVGScaleMark& mark = marks[k];
    QVGraphLabel* label = MemberAt(k);
    label->SetText(text(mark));
    if (lastAtEnd && k == count - 1)
      label->SetPosition(PointEnd.x + offset.x + sx, PointEnd.y + offset.y + sy);
    else
      label->SetPosition(PointStart.x + mark.offset * ux + offset.x + sx,
                         PointStart.y + mark.offset * uy + offset.y + sy);
  }
  TrimMembers(count);
  OrientLabels();
  RecordTickPositions(-offset.x, -offset.y);
}

template <typename Text>
void QVGDecimalScale::PlaceCategories(int cells, BOOL nodeAdjust, Text text) {
  CreateFont();
  const std::vector<QVGCategoryMark> marks =
      QVGCategoryMarks(cells, PointStart, PointEnd, nodeAdjust, GetLabelHeight(), Resolution);
  POINT offset;
  GetLabelOffset(&offset);
  double sx = 0.0, sy = 0.0;
  GetLabelShift(&sx, &sy);
  int j = 0;
  for (const QVGCategoryMark& mark : marks) {
    QVGraphLabel* label = MemberAt(j++);
    label->SetText(text(mark.cell));
    label->SetPosition(mark.x + offset.x + sx, mark.y + offset.y + sy);
  }
  TrimMembers(j);
  OrientLabels();
  RecordTickPositions(-offset.x, -offset.y);
}

// Selects the block's font into the drawing device context for a scope.
class QVGScaleFontScope {
public:
  QVGScaleFontScope(CDC* dc, CFont* font) : m_dc(dc), m_old(dc && font ? dc->SelectObject(font) : nullptr) {}
  ~QVGScaleFontScope() {
    if (m_old) m_dc->SelectObject(m_old);
  }
  QVGScaleFontScope(const QVGScaleFontScope&) = delete;
  QVGScaleFontScope& operator=(const QVGScaleFontScope&) = delete;

private:
  CDC* m_dc;
  CFont* m_old;
};
