#pragma once
// The "Object Style" page of a data list's or data item's style: the object
// drawn for a value, its frame line, colour and width, and its largest size.
#include "lxchart/ui/qvswatchbutton.h"
#include "platform/user/user.h"

inline constexpr auto IDD_OBJECT_PAGE = 21554;

class LXAPI QVGObjStyle : public CPropertyPage {
  DECLARE_DYNCREATE(QVGObjStyle)
public:
  QVGObjStyle();

  // The style edited is a data list's, which may hand it to all its items.
  BOOL IsList = FALSE;
  // Row of the frame list and of the object list; -1 for none.
  int FrameType = 0;
  int ObjectType = 0;
  CComboBox FrameCombo;
  CComboBox ObjectCombo;
  QVSwatchButton FrameColorSwatch;
  // 1 to 10.
  int FrameWidth = 0;
  BOOL AllObjects = FALSE;
  BOOL UseMaxDimensions = FALSE;
  double Width = 0.0;
  double Height = 0.0;
  double Depth = 0.0;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  void EnableSizes();
  afx_msg void OnUseMaxDimensions();
  afx_msg void OnChooseColor();
  DECLARE_MESSAGE_MAP()
};
