#pragma once
// The viewer's frame: a menu bar over a chart view. The File menu opens and
// saves charts (templates, archives, XML), exports images and prints to PDF;
// the Chart menu reaches the chart view's wizard, explorer, property sheet
// and zoom. Chart view commands go to the view, the rest are the frame's.
#include <memory>

#include "examples/viewer/menubar.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgraphview.h"
#include "platform/gdi/pdfsink.h"

class ViewerFrame : public CFrameWnd {
  DECLARE_DYNCREATE(ViewerFrame)
public:
  ViewerFrame() = default;

  // Shows a chart file: a template (.qgt), an XML document (.xml) or an
  // archive (anything else). FALSE, after telling the user, when it cannot be read.
  BOOL OpenChart(const CString& path);
  void ShowSampleChart();

protected:
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnFileOpen();
  afx_msg void OnSaveArchive();
  afx_msg void OnSaveXml();
  afx_msg void OnExportBmp();
  afx_msg void OnExportJpeg();
  afx_msg void OnPrintPdf();
  afx_msg void OnAppExit();
  afx_msg void OnChartProperties();
  afx_msg void OnUpdateChartProperties(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

private:
  QVGraphView* View() const;
  QVGraph* Chart() const;
  QVGraphComponent* FirstDisplay() const;
  // A file name from the save dialog, or empty when the user cancels.
  CString AskSaveName(LPCTSTR extension, LPCTSTR filter) const;
  void Refresh();

  CMenu m_menu;
  MenuBar m_menuBar;
  std::unique_ptr<CPdfPageSink> m_pdf;
};
