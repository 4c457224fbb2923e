/*
 * Turns the stored print settings into a chart surface for a print job and runs the two dialogs
 * that edit them. BeginChartPrint saves the chart's surface and alignment, applies the rectangle
 * from GetLayoutRect and derives the page grid; PreparePrintPage uses that grid to place a page,
 * and EndChartPrint puts the saved state back. They have to run in that order on the same object,
 * since the saved state and the page counts are held in its members. The dialogs work on copies,
 * so a cancelled dialog changes no setting.
 */
#include "lxchart/views/qvgprintsettings.h"

#include <algorithm>
#include <cstdlib>

#include "lxchart/model/qvgraph.h"
#include "lxchart/views/pagesetup.h"
#include "lxchart/views/pagesetup2.h"
#include "platform/core/locale.h"
#include "platform/user/docview/printinfo.h"

namespace {

// LOCALE_IMEASURE yields one digit, 1 for the US system and 0 for metric, so two bytes hold it
// with its terminator. The buffer starts as zeros, so a failed call reads as metric.
BOOL UserMeasuresInInches() {
  char measure[2] = {0, 0};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, measure, sizeof measure);
  return std::atoi(measure) == 1;
}

// Inches at a resolution, truncated, kept within the device coordinates.
int Pixels(int perInch, double inches) { return (int)std::clamp(perInch * inches, -1e9, 1e9); }

// Page counts stay below the page number that stands for an unknown length.
const int kMaxPages = 0xFFFE;

}  // namespace

QVGPrintSettings::QVGPrintSettings() : m_bInches(UserMeasuresInInches()) {}

BOOL QVGPrintSettings::GetLayoutRect(CDC* printer, CRect* rect) const {
  const int lx = printer->GetDeviceCaps(LOGPIXELSX), ly = printer->GetDeviceCaps(LOGPIXELSY);
  const int W = printer->GetDeviceCaps(HORZRES), H = printer->GetDeviceCaps(VERTRES);
  // The margin settings count only with alignment 3; otherwise the margin is a quarter inch, 150
  // pixels at 600 per inch. Layout 10 keeps the same margin free on opposite sides.
  const int mx = m_nHorzAlign == 3 ? Pixels(lx, m_dMarginX) : lx / 4;
  const int my = m_nVertAlign == 3 ? Pixels(ly, m_dMarginY) : ly / 4;
  switch (m_nPrintLayout) {
    case 0: rect->SetRect(0, 0, 320, 240); break;
    case 1: rect->SetRect(0, 0, 640, 480); break;
    case 2: rect->SetRect(0, 0, 800, 600); break;
    case 3: rect->SetRect(0, 0, 1024, 768); break;
    // The sizes from here to code 9 are in inches and follow the printer's resolution, unlike the
    // pixel sizes above: at 600 per inch, 7.767 gives 4660 pixels.
    case 4: rect->SetRect(0, 0, Pixels(lx, 7.767), Pixels(ly, 11.192)); break;
    case 5: rect->SetRect(0, 0, Pixels(lx, 11.192), Pixels(ly, 7.767)); break;
    case 6: rect->SetRect(0, 0, Pixels(lx, 5.374), Pixels(ly, 7.767)); break;
    case 7: rect->SetRect(0, 0, Pixels(lx, 7.767), Pixels(ly, 5.374)); break;
    case 8: rect->SetRect(0, 0, Pixels(lx, 8.0), Pixels(ly, 10.5)); break;
    case 9: rect->SetRect(0, 0, Pixels(lx, 10.5), Pixels(ly, 8.0)); break;
    case 10: rect->SetRect(mx, my, W - mx, H - my); break;
    // The two half-page layouts stop a quarter inch short of the middle, whatever margin is set
    // for the outer edges.
    case 11: rect->SetRect(mx, my, W - mx, H / 2 - ly / 4); break;
    case 12: rect->SetRect(mx, my, W / 2 - lx / 4, H - my); break;
    case 13: rect->SetRect(mx, my, mx + Pixels(lx, m_dChartWidth), my + Pixels(ly, m_dChartHeight)); break;
    // The rectangle is left untouched here, so a caller must test the result before using it.
    default: return FALSE;
  }
  return TRUE;
}

void QVGPrintSettings::PreparePrintDialog(CPrintInfo* info) {
  info->m_pPD->m_pd.Flags ^= PD_HIDEPRINTTOFILE;
  info->m_pPD->m_pd.Flags |= PD_NOPAGENUMS;
}

void QVGPrintSettings::BeginChartPrint(QVGraph* chart, CDC* dc, CPrintInfo* info) {
  m_nPagesAcross = m_nPagesDown = 1;
  if (chart) {
    // Saved before the layout is applied. A second call without EndChartPrint in between would
    // save the print layout as if it were the chart's own surface.
    m_bSavedSurface = chart->IsSurfaceRectSet();
    if (m_bSavedSurface) m_rectSavedSurface = chart->GetSurfaceRect();
    m_nSavedAlignment = chart->GetSurfaceAlignment();
    CRect layout;
    if (m_bUsePrintLayout && GetLayoutRect(dc, &layout)) {
      chart->SetSurfaceRect(layout.left, layout.top, layout.right, layout.bottom, TRUE);
      chart->SetSurfaceAlignment(GetSurfaceAlignment());
    }
    // Tested after the layout step, because a chart that keeps its own explicit surface is split
    // over pages too. Without an explicit surface the job stays at one page.
    if (chart->IsSurfaceRectSet()) {
      const CRect surface = chart->GetSurfaceRect();
      const long long W = std::max(dc->GetDeviceCaps(HORZRES), 1), H = std::max(dc->GetDeviceCaps(VERTRES), 1);
      // Rounds up, measuring from the page origin and not from the surface's left edge: a right
      // edge at 5000 on a page 4800 wide gives (5000 + 4799) / 4800 = 2 pages. The sum is done in
      // 64 bits because a large edge plus the page width could overflow an int.
      m_nPagesAcross = (int)std::clamp<long long>((surface.right + W - 1) / W, 1, kMaxPages);
      // Dividing the limit by the pages across keeps the product within kMaxPages: with 2 across,
      // at most 32767 down, 65534 in all.
      m_nPagesDown = (int)std::clamp<long long>((surface.bottom + H - 1) / H, 1, kMaxPages / m_nPagesAcross);
    }
  }
  if (info) {
    info->SetMaxPage((UINT)(m_nPagesAcross * m_nPagesDown));
    info->m_nNumPreviewPages = 1;
    info->m_nCurPage = 1;
  }
}

void QVGPrintSettings::PreparePrintPage(CDC* dc, CPrintInfo* info) const {
  if (!dc->IsPrinting() || !info) return;
  // Pages count from 1 and stay within the job's pages.
  const UINT across = (UINT)std::max(m_nPagesAcross, 1), down = (UINT)std::max(m_nPagesDown, 1);
  // Pages run left to right, then down. With 2 across and 2 down, page 3 becomes index 2, which is
  // column 0 of row 1, so the origin moves down by one page height.
  const UINT page = std::clamp<UINT>(info->m_nCurPage, 1, across * down) - 1;
  dc->SetWindowOrg((int)(page % across) * dc->GetDeviceCaps(HORZRES), (int)(page / across) * dc->GetDeviceCaps(VERTRES));
}

void QVGPrintSettings::EndChartPrint(QVGraph* chart) {
  if (!chart) return;
  chart->SetSurfaceAlignment(m_nSavedAlignment);
  // A chart that had no explicit surface must have the setting switched off again, or it would
  // keep the print layout's fixed size after the job.
  if (m_bSavedSurface)
    chart->SetSurfaceRect(m_rectSavedSurface.left, m_rectSavedSurface.top, m_rectSavedSurface.right,
                          m_rectSavedSurface.bottom, TRUE);
  else
    chart->SetSurfaceRect(0, 0, 0, 0, FALSE);
  chart->InvalidateComponents();
}

BOOL QVGPrintSettings::RunPageSetup() {
  PageSetup dialog(nullptr);
  dialog.m_nVert = m_nVertAlign;
  dialog.m_nHorz = m_nHorzAlign;
  dialog.m_nPreset = m_nPrintLayout;
  dialog.m_bUseMaxSize = m_bUsePrintLayout;
  if (dialog.DoModal() != IDOK) return FALSE;
  m_nVertAlign = dialog.m_nVert;
  m_nHorzAlign = dialog.m_nHorz;
  m_nPrintLayout = dialog.m_nPreset;
  m_bUsePrintLayout = dialog.m_bUseMaxSize;
  return TRUE;
}

BOOL QVGPrintSettings::RunPrintPageSetup() {
  PageSetup2 dialog(nullptr);
  dialog.m_nVert = m_nVertAlign;
  dialog.m_nHorz = m_nHorzAlign;
  // The dialog counts its sizes from 0 where these layout codes start at 10, so code 12 is passed
  // as 2 and stored as 12 again. A preset code below 10 has no counterpart and is passed as 0, the
  // full page.
  dialog.m_nSize = m_nPrintLayout < QVG_LAYOUT_FULL_PAGE ? 0 : m_nPrintLayout - QVG_LAYOUT_FULL_PAGE;
  dialog.m_bInches = m_bInches;
  dialog.m_dMarginX = m_dMarginX;
  dialog.m_dMarginY = m_dMarginY;
  dialog.m_dChartWidth = m_dChartWidth;
  dialog.m_dChartHeight = m_dChartHeight;
  if (dialog.DoModal() != IDOK) return FALSE;
  m_nVertAlign = dialog.m_nVert;
  m_nHorzAlign = dialog.m_nHorz;
  m_bInches = dialog.m_bInches;
  m_dMarginX = dialog.m_dMarginX;
  m_dMarginY = dialog.m_dMarginY;
  m_dChartWidth = dialog.m_dChartWidth;
  m_dChartHeight = dialog.m_dChartHeight;
  m_nPrintLayout = dialog.m_nSize + QVG_LAYOUT_FULL_PAGE;
  m_bUsePrintLayout = TRUE;
  return TRUE;
}
