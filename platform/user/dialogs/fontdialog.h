#pragma once
// The common dialog that asks for a font: a face name, a style (regular,
// italic, bold, bold italic), a size in points and, with CF_EFFECTS, strike
// out, underline and a text colour. It starts from the LOGFONT it was given
// (CF_INITTOLOGFONTSTRUCT); on OK the chosen font is in m_lf and the size in
// tenths of a point in m_cf.iPointSize.
#include "platform/user/dialogs/dialog.h"

inline constexpr auto CF_SCREENFONTS = 0x00000001u;
inline constexpr auto CF_PRINTERFONTS = 0x00000002u;
inline constexpr auto CF_BOTH = (CF_SCREENFONTS | CF_PRINTERFONTS);
inline constexpr auto CF_SHOWHELP = 0x00000004u;
inline constexpr auto CF_INITTOLOGFONTSTRUCT = 0x00000040u;
inline constexpr auto CF_EFFECTS = 0x00000100u;
inline constexpr auto CF_LIMITSIZE = 0x00002000u;
inline constexpr auto CF_NOSCRIPTSEL = 0x00800000u;

// Control ids of the dialog.
inline constexpr auto IDC_FONT_FACE = 1136;
inline constexpr auto IDC_FONT_STYLE = 1137;
inline constexpr auto IDC_FONT_SIZE = 1138;
inline constexpr auto IDC_FONT_COLOR = 1139;
inline constexpr auto IDC_FONT_STRIKEOUT = 1040;
inline constexpr auto IDC_FONT_UNDERLINE = 1041;
inline constexpr auto IDC_FONT_EFFECTS = 1072;
inline constexpr auto IDC_FONT_SAMPLE = 1092;

struct CHOOSEFONT {
  DWORD lStructSize;
  HWND hwndOwner;
  HDC hDC;
  LPLOGFONT lpLogFont;
  INT iPointSize;  // tenths of a point
  DWORD Flags;
  COLORREF rgbColors;
  INT nSizeMin;  // with CF_LIMITSIZE, in points
  INT nSizeMax;
};

class LXAPI CFontDialog : public CDialog {
  DECLARE_DYNAMIC(CFontDialog)
public:
  explicit CFontDialog(LPLOGFONT initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS, CDC* printer = nullptr,
                       CWnd* parent = nullptr);

  INT_PTR DoModal() override;
  void GetCurrentFont(LPLOGFONT font) const { *font = m_lf; }
  CString GetFaceName() const { return CString(m_lf.lfFaceName); }
  CString GetStyleName() const;
  int GetSize() const { return m_cf.iPointSize; }
  COLORREF GetColor() const { return m_cf.rgbColors; }
  int GetWeight() const { return (int)m_lf.lfWeight; }
  BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }
  BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
  BOOL IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }
  BOOL IsItalic() const { return m_lf.lfItalic != 0; }

  CHOOSEFONT m_cf;
  LOGFONT m_lf;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

private:
  int LogPixelsY() const;
};
