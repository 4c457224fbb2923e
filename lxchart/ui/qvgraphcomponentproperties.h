#pragma once
// The property sheet of one chart component, or of the data style of a data
// list or data item. It only holds its pages: which ones it shows follows
// from the component type id, and the caller fills the page fields before
// DoModal and reads them back after IDOK (qvgpropertiescopy.h does both).
#include "lxchart/ui/qvgcborderstyle.h"
#include "lxchart/ui/qvgcdisplaystyle.h"
#include "lxchart/ui/qvgcfillstyle.h"
#include "lxchart/ui/qvgcfontstyle.h"
#include "lxchart/ui/qvgclabelstyle.h"
#include "lxchart/ui/qvgclegendedit.h"
#include "lxchart/ui/qvgcshadowstyle.h"
#include "lxchart/ui/qvgctypeandpos.h"
#include "lxchart/ui/qvginterioredit.h"
#include "lxchart/ui/qvgobjstyle.h"

inline constexpr auto IDS_COMPONENT_PROPERTIES = 21595;
// Type ids of the data styles the sheet also edits.
inline constexpr auto QVG_DATA_LIST_TYPE = 53555;
inline constexpr auto QVG_DATA_ITEM_TYPE = 53556;

class LXAPI QVGraphComponentProperties : public CPropertySheet {
  DECLARE_DYNAMIC(QVGraphComponentProperties)
public:
  QVGraphComponentProperties(CWnd* parent, BOOL withFontPage, UINT componentTypeId);
  ~QVGraphComponentProperties() override;

  QVGCTypeAndPos m_typeAndPos;
  QVGCFillStyle m_fillStyle;
  QVGCBorderStyle m_borderStyle;
  QVGCShadowStyle m_shadowStyle;
  QVGCFontStyle m_fontStyle;
  QVGCDisplayStyle m_displayStyle;
  QVGCLegendEdit m_legendEdit;
  QVGCLabelStyle m_labelStyle;
  // Shown for a label block; nothing is copied into it or out of it.
  QVGCLabelStyle m_blockLabelStyle;
  QVGObjStyle m_objStyle;
  QVGInteriorEdit m_interiorEdit;

protected:
  DECLARE_MESSAGE_MAP()
};
