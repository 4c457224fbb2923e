#pragma once
// The common dialog that asks for a colour: a grid of basic colours and the
// red, green and blue values (0 to 255) of the colour chosen, with a swatch
// showing it. It starts at the colour it was made with; on OK GetColor
// answers the colour chosen.
#include "platform/user/dialogs/dialog.h"

inline constexpr auto CC_RGBINIT = 0x00000001u;
inline constexpr auto CC_FULLOPEN = 0x00000002u;
inline constexpr auto CC_PREVENTFULLOPEN = 0x00000004u;
inline constexpr auto CC_SHOWHELP = 0x00000008u;
inline constexpr auto CC_SOLIDCOLOR = 0x00000080u;
inline constexpr auto CC_ANYCOLOR = 0x00000100u;

// Control ids of the dialog.
inline constexpr auto COLOR_RED = 706;
inline constexpr auto COLOR_GREEN = 707;
inline constexpr auto COLOR_BLUE = 708;
inline constexpr auto COLOR_CURRENT = 709;
inline constexpr auto COLOR_BOX1 = 720;  // the first of the 48 basic colours, row by row

struct CHOOSECOLOR {
  DWORD lStructSize;
  HWND hwndOwner;
  COLORREF rgbResult;
  COLORREF* lpCustColors;  // 16 custom colours kept for the caller
  DWORD Flags;
};

class LXAPI CColorDialog : public CDialog {
  DECLARE_DYNAMIC(CColorDialog)
public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);

  INT_PTR DoModal() override;
  COLORREF GetColor() const { return m_cc.rgbResult; }
  void SetCurrentColor(COLORREF color);
  // The custom colours every colour dialog of the process shares.
  static COLORREF* GetSavedCustomColors();
  // The basic colour of grid cell index (0 to 47).
  static COLORREF BasicColor(int index);

  CHOOSECOLOR m_cc;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
  afx_msg void OnBasicColor(UINT id);
  afx_msg void OnValueChanged(UINT id);

  DECLARE_MESSAGE_MAP()

private:
  void ShowValues();
  COLORREF m_current = 0;
  BOOL m_bSetting = FALSE;
};
