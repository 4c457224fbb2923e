#pragma once
// Formatters of the text components: titles, labels and label blocks.
#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/components/qvgraphlegend.h"
#include "lxchart/components/qvgtextpanel.h"
#include "lxchart/components/qvgraphtitleresizeable.h"
#include "lxchart/xml/componentftr.h"

// Loading marks the font changed, so that the next draw makes it anew.
class LXAPI QVGraphTitleFTR : public QVGraphComponentFTR {
  DECLARE_FTR_FACTORY(QVGraphTitleFTR, 53716)
public:
  QVGraphTitleFTR(QVGraphTitle*& object, const char* elementType)
      : QVGraphComponentFTR(quorvane::plinth::BaseReference<QVGraphComponent>(object), elementType),
        m_pQVGraphTitle(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGraphTitle*& m_pQVGraphTitle;
};

class LXAPI QVGraphTitleResizeableFTR : public QVGraphTitleFTR {
  DECLARE_FTR_FACTORY(QVGraphTitleResizeableFTR, 53717)
public:
  QVGraphTitleResizeableFTR(QVGraphTitleResizeable*& object, const char* elementType)
      : QVGraphTitleFTR(quorvane::plinth::BaseReference<QVGraphTitle>(object), elementType),
        m_pQVGraphTitleResizeable(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGraphTitleResizeable*& m_pQVGraphTitleResizeable;
};

class LXAPI QVGraphLabelFTR : public QVGraphTitleFTR {
  DECLARE_FTR_FACTORY(QVGraphLabelFTR, 53718)
public:
  QVGraphLabelFTR(QVGraphLabel*& object, const char* elementType)
      : QVGraphTitleFTR(quorvane::plinth::BaseReference<QVGraphTitle>(object), elementType), m_pQVGraphLabel(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGraphLabel*& m_pQVGraphLabel;
};

// The block's own texts and its member labels both go under "LabelList", in
// that order. Loading replaces (and deletes) the members.
class LXAPI QVGraphLabelBlockFTR : public QVGraphLabelFTR {
  DECLARE_FTR_FACTORY(QVGraphLabelBlockFTR, 53719)
public:
  QVGraphLabelBlockFTR(QVGraphLabelBlock*& object, const char* elementType)
      : QVGraphLabelFTR(quorvane::plinth::BaseReference<QVGraphLabel>(object), elementType),
        m_pQVGraphLabelBlock(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGraphLabelBlock*& m_pQVGraphLabelBlock;
};

class LXAPI QVGraphLegendFTR : public QVGraphTitleFTR {
  DECLARE_FTR_FACTORY(QVGraphLegendFTR, 53720)
public:
  QVGraphLegendFTR(QVGraphLegend*& object, const char* elementType)
      : QVGraphTitleFTR(quorvane::plinth::BaseReference<QVGraphTitle>(object), elementType),
        m_pQVGraphLegend(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGraphLegend*& m_pQVGraphLegend;
};

class LXAPI QVGTextPanelFTR : public QVGraphTitleFTR {
  DECLARE_FTR_FACTORY(QVGTextPanelFTR, 53721)
public:
  QVGTextPanelFTR(QVGTextPanel*& object, const char* elementType)
      : QVGraphTitleFTR(quorvane::plinth::BaseReference<QVGraphTitle>(object), elementType),
        m_pQVGTextPanel(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGTextPanel*& m_pQVGTextPanel;
};
