/*
 * Chooses the tabs of a property sheet from a component type id, once, while the sheet is built;
 * the pages are members and so live as long as the sheet.
 */
#include "lxchart/ui/qvgraphcomponentproperties.h"

#include "lxchart/model/qvgraph.h"

IMPLEMENT_DYNAMIC(QVGraphComponentProperties, CPropertySheet)

BEGIN_MESSAGE_MAP(QVGraphComponentProperties, CPropertySheet)
END_MESSAGE_MAP()

QVGraphComponentProperties::QVGraphComponentProperties(CWnd* parent, BOOL withFontPage, UINT componentTypeId)
    : CPropertySheet(IDS_COMPONENT_PROPERTIES, parent) {
  const BOOL dataStyle = componentTypeId == QVG_DATA_LIST_TYPE || componentTypeId == QVG_DATA_ITEM_TYPE;
  if (!dataStyle) {
    AddPage(&m_typeAndPos);
    AddPage(&m_fillStyle);
    AddPage(&m_borderStyle);
    AddPage(&m_shadowStyle);
  }
  // Adds the pages particular to one type; a type not named here gets no more than the four common
  // pages.
  switch (componentTypeId) {
    case QVG_DISPLAY:
      AddPage(&m_displayStyle);
      break;
    case QVG_LEGEND:
      AddPage(&m_legendEdit);
      break;
    case QVG_LABEL:
      AddPage(&m_labelStyle);
      break;
    case QVG_LABELBLOCK:
      AddPage(&m_blockLabelStyle);
      break;
    case QVG_DATA_LIST_TYPE:
    case QVG_DATA_ITEM_TYPE:
      AddPage(&m_objStyle);
      AddPage(&m_interiorEdit);
      break;
    default:
      break;
  }
  // Comes last in tab order: a legend with a font page shows 4 + 1 + 1 = 6 tabs.
  if (withFontPage) AddPage(&m_fontStyle);
}

QVGraphComponentProperties::~QVGraphComponentProperties() = default;
