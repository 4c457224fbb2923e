#include "lxchart/ui/qvgcfontstyle.h"

#include "lxchart/ui/qvgcolorchoice.h"

IMPLEMENT_DYNCREATE(QVGCFontStyle, CPropertyPage)

BEGIN_MESSAGE_MAP(QVGCFontStyle, CPropertyPage)
  ON_BN_CLICKED(21527, OnFontColor)
  ON_BN_CLICKED(21529, OnChooseFont)
END_MESSAGE_MAP()

namespace {

// The buttons read "Right", "Left", "Centered": the first two are the codes
// swapped, so the same exchange maps both ways.
int SwapLeftRight(int value) { return value == 0 ? 1 : value == 1 ? 0 : value; }

}  // namespace

QVGCFontStyle::QVGCFontStyle() : CPropertyPage(IDD_FONT_PAGE) {}

void QVGCFontStyle::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, 21513, ColorSwatch);
  DDX_Text(dx, 21510, FaceName);
  DDX_Radio(dx, 21521, Units);
  DDX_Text(dx, 21511, Size);
  DDX_Check(dx, 21518, Bold);
  DDX_Check(dx, 21535, Italic);
  DDX_Check(dx, 21611, AutoSize);
  DDX_Check(dx, 21536, Underline);
  DDX_Check(dx, 21537, StrikeOut);
  int button = SwapLeftRight(Justification);
  DDX_Radio(dx, 21523, button);
  Justification = SwapLeftRight(button);
}

void QVGCFontStyle::OnFontColor() { QVGChooseSwatchColor(ColorSwatch, this); }

void QVGCFontStyle::OnChooseFont() {
  // What the user set on the page so far survives the refresh below.
  if (!UpdateData(TRUE)) return;
  CFontDialog dialog(nullptr, CF_SCREENFONTS | CF_EFFECTS);
  if (dialog.DoModal() != IDOK) return;
  Bold = dialog.GetWeight() == FW_BOLD;
  Italic = dialog.IsItalic();
  Underline = dialog.IsUnderline();
  StrikeOut = dialog.IsStrikeOut();
  Units = 0;
  Size = dialog.GetSize() / 10;
  FaceName = dialog.GetFaceName();
  ColorSwatch.Color = dialog.GetColor();
  UpdateData(FALSE);
  Invalidate();
  if (ColorSwatch.m_hWnd) ColorSwatch.Invalidate();
}
