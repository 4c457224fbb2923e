#pragma once
// What loading a chart replaces besides its components, read aside first so
// that a load that fails part-way leaves the chart exactly as it was. It
// starts from the chart's own values, so that what a document lacks stays
// as it is.
#include <memory>

#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphannotationlist.h"
#include "lxchart/model/qvgraphstyle.h"

class QVGraphDataList;

class QVGraphLoad {
public:
  explicit QVGraphLoad(QVGraph& chart);
  // Deletes the groups that were read and not taken.
  ~QVGraphLoad();
  QVGraphLoad(const QVGraphLoad&) = delete;
  QVGraphLoad& operator=(const QVGraphLoad&) = delete;

  // The manager that makes the groups: the chart's, or the one that a chart
  // without a manager gets when the load completes.
  QVGDataManager& Manager();
  // Into the chart. Nothing here can fail, so the chart takes all or nothing.
  void Commit();

  QVGraphStyle style;
  QVGraphAnnotationList annotations;
  BOOL annotationsRead = FALSE;
  int backgroundDraw;
  int isEmpty;
  int defaultGroup;
  // Of QVGraphDataList*, made by Manager(); set groupsRead once the count of
  // groups has been read, since none read replaces the chart's too.
  CPtrList groups{10};
  BOOL groupsRead = FALSE;
  int countryCode;

private:
  QVGraph& m_chart;
  std::unique_ptr<QVGDataManager> m_newManager;
};
