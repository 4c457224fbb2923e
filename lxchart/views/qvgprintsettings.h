#pragma once
// The print settings of the chart views and what a print job does with
// them: the layout becomes the chart's explicit surface and its alignment
// for the duration of the job, a surface larger than a printer page is
// printed over several pages, and the chart gets its own surface back when
// the job ends. The settings live with the view; they are not archived.
#include "platform/gdi/gdi.h"

class QVGraph;
struct CPrintInfo;

// Layout codes of m_nPrintLayout: 0 to 9 preset sizes at the page origin
// (PageSetup), 10 to 13 sizes within the margins (PageSetup2).
inline constexpr auto QVG_LAYOUT_FULL_PAGE = 10;
inline constexpr auto QVG_LAYOUT_CUSTOM_SIZE = 13;

class LXAPI QVGPrintSettings {
public:
  QVGPrintSettings();

  // The chart rectangle of the layout on a printer; FALSE for a code
  // without one (the chart then prints as it draws).
  BOOL GetLayoutRect(CDC* printer, CRect* rect) const;
  // The chart's surface alignment code for the alignment settings.
  int GetSurfaceAlignment() const { return (m_nVertAlign + 1) | ((m_nHorzAlign + 1) << 4); }

  // Apply m_nPrintLayout when printing; otherwise the chart keeps its own surface.
  BOOL m_bUsePrintLayout = FALSE;
  // 0 top, 1 centre, 2 bottom, 3 custom margin; 0 left, 1 middle, 2 right, 3 custom margin.
  int m_nVertAlign = 1;
  int m_nHorzAlign = 1;
  int m_nPrintLayout = 0;
  // The unit PageSetup2 shows: inches, or centimetres. From the user's locale.
  BOOL m_bInches;
  // Inches.
  double m_dMarginX = 1.0;
  double m_dMarginY = 1.0;
  double m_dChartWidth = 6.0;
  double m_dChartHeight = 9.0;
  int m_nPagesAcross = 1;
  int m_nPagesDown = 1;
  // The chart's surface before the job.
  int m_nSavedAlignment = 0;
  CRect m_rectSavedSurface;
  BOOL m_bSavedSurface = FALSE;

protected:
  // The print dialog without the print-to-file box and the page range.
  static void PreparePrintDialog(CPrintInfo* info);
  // Saves the chart's surface, applies the layout, counts the pages.
  void BeginChartPrint(QVGraph* chart, CDC* dc, CPrintInfo* info);
  // Moves the window origin to the part of the chart on the current page.
  void PreparePrintPage(CDC* dc, CPrintInfo* info) const;
  void EndChartPrint(QVGraph* chart);
  // PageSetup on the alignment and the preset size; TRUE on OK.
  BOOL RunPageSetup();
  // PageSetup2 on the alignment, margins and chart size; on OK its size
  // becomes the layout and the layout is used. TRUE on OK.
  BOOL RunPrintPageSetup();
};
