#pragma once
// Watches the chart's values against a high and a low limit. Every chart
// draw runs one scan: items that break the limits are marked (their
// highlight nibble) so the displays draw them highlighted, the others are
// cleared, and a hook tells whether anything was found. The display just
// before a run of watchers draws their limit lines across its data area
// with its own ranges; the lines are grid lines through the limit points.
#include "lxchart/components/qvggridlines.h"

enum QVGScanType {
  QVG_SCAN_ANY_ABOVE_HIGH = 0,
  QVG_SCAN_ANY_BELOW_LOW = 1,
  QVG_SCAN_AVERAGE_ABOVE_HIGH = 2,
  QVG_SCAN_AVERAGE_BELOW_LOW = 3,
  QVG_SCAN_ANY_INSIDE = 4,
  QVG_SCAN_ANY_OUTSIDE = 5,
  QVG_SCAN_AVERAGE_INSIDE = 6,
  QVG_SCAN_AVERAGE_OUTSIDE = 7,
};

class LXAPI QVGDataWatcher : public QVGGridLines {
  DECLARE_SERIAL(QVGDataWatcher)
public:
  QVGDataWatcher();
  ~QVGDataWatcher() override;

  void Serialize(CArchive& ar) override;
  void Draw(CDC* dc, CWnd* wnd) override;
  // The limit lines.
  void DrawForeground() override;
  void WriteTemplateKeyword(CStdioFile* file) override;

  virtual void ReservedWatcherHook(int) {}
  virtual void UnmarkItem(int index, int group);
  virtual void OnItemTriggered(int, int) {}
  virtual void SetScanType(int type) { ScanType = type; }
  virtual int GetScanType() { return ScanType; }
  virtual void SetLinkToDisplay(BOOL link) { LinkToDisplay = link; }
  virtual BOOL GetLinkToDisplay() { return LinkToDisplay; }
  virtual void SetHighLimit(double limit) { HighLimit = limit; }
  virtual void SetLowLimit(double limit) { LowLimit = limit; }
  virtual double GetHighLimit() { return HighLimit; }
  virtual double GetLowLimit() { return LowLimit; }
  virtual void SetShowLines(int show) { m_nShowLines = show; }
  virtual int GetShowLines() { return m_nShowLines; }
  // Lines of the scan types above the built-in ones.
  virtual void DrawCustomLines() {}
  // Resolves the scope to watch (the linked display's or the watcher's own)
  // against the data; returns IndexCount.
  virtual int CalcWatchRange();
  virtual void MarkItem(int index, int group);
  virtual void OnWatchTriggered() {}
  virtual void OnWatchClear() {}
  // Runs the scan of ScanType and calls OnWatchTriggered or OnWatchClear.
  virtual void Check();
  // Each test: 0 when it found a violation, 1 when not.
  virtual int TestAnyAboveHigh();
  virtual int TestAnyBelowLow();
  virtual int TestAverageAboveHigh();
  virtual int TestAverageBelowLow();
  virtual int TestAnyInside();
  virtual int TestAnyOutside();
  virtual int TestAverageInside();
  virtual int TestAverageOutside();
  virtual int TestCustom() { return 1; }

  // Drawn for a display in its frame step, which is always its drawing pass.
  void DrawLimitLines();

  BOOL LinkToDisplay = FALSE;
  double HighLimit = 1e80;
  double LowLimit = -1e80;
  int ScanType = QVG_SCAN_ANY_ABOVE_HIGH;

private:
  // The display after the chart's current component, passing over watchers.
  QVGraphComponent* FindLinkedDisplay();
  // Visits every value of the watched scope; returns 0 when any violates.
  template <class Violates>
  int ScanValues(Violates violates);
  // Mean of the watched values; NaN when there are none.
  double WatchedAverage();
  template <class Visit>
  void ForEachWatchedItem(Visit visit);
  // The data item at (index, group), or null for data that does not exist.
  QVGraphData* FindExistingItem(int index, int group);
  void AddLimitPoint(double limit);
  void ClearLimitPoints();

  int m_nShowLines = 1;
  CPtrList m_limitPoints{10};
};
