// The chart wizard as a person sees it on an X display: on every step and,
// after "Configure", on every configuration page, each button reads back
// from the X server with its face, its edges and its caption in the
// dialog's font, and each combo box with one drop arrow.
#include <string>
#include <vector>

#include "lxchart/model/lxchart_module.h"
#include "lxchart/ui/cfinishpage.h"
#include "lxchart/ui/qvgwizsheet.h"
#include "platform/x11_display_test.h"

namespace {

using x11test::ServerImage;

unsigned long Rgb(COLORREF c) { return ((unsigned long)GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// A control of the kinds checked: a button (its BS_ type) or a combo box.
struct ShownControl {
  HWND hwnd;
  CString caption;
  CRect rect;  // in the sheet window's coordinates
  UINT type;
  bool combo;
};

void Collect(HWND parent, CPoint origin, std::vector<ShownControl>& found) {
  for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(child)) continue;
    const bool button = (::SendMessage(child, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) != 0;
    const bool combo = !button && ::SendMessage(child, CB_GETITEMHEIGHT, (WPARAM)-1, 0) > 0;
    if (button || combo) {
      ShownControl c{child, {}, {}, (UINT)::GetWindowLong(child, GWL_STYLE) & 0x0F, combo};
      CWnd::FromHandle(child)->GetWindowText(c.caption);
      ::GetWindowRect(child, &c.rect);
      c.rect.OffsetRect(-origin.x, -origin.y);
      found.push_back(c);
    }
    Collect(child, origin, found);
  }
}

// The sheet's shown buttons and combo boxes, its page's included.
std::vector<ShownControl> Controls(CWnd& sheet) {
  std::vector<ShownControl> found;
  CRect origin;
  sheet.GetWindowRect(&origin);
  Collect(sheet.m_hWnd, origin.TopLeft(), found);
  return found;
}

// How wide a caption's text is in a font, without its mnemonic marks and
// the spaces around it.
int CaptionWidth(CString caption, HFONT font) {
  caption.Replace("&", "");
  caption.Trim();
  HDC dc = ::GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE extent{0, 0};
  GetTextExtentPoint32(dc, caption, caption.GetLength(), &extent);
  SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  return extent.cx;
}

int Brightness(unsigned long c) { return (int)((c >> 16) & 0xFF) + (int)((c >> 8) & 0xFF) + (int)(c & 0xFF); }

// The box of a rectangle's pixels clearly darker than the button face: text,
// smoothed or not, in the button text or the grey text colour.
CRect Ink(const ServerImage& image, const CRect& r) {
  const int face = Brightness(Rgb(GetSysColor(COLOR_3DFACE)));
  CRect box;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (Brightness(image.At(x, y)) < face - 120) box |= CRect(x, y, x + 1, y + 1);
  return box;
}

class WizardOnDisplay : public OnDisplayTest {
protected:
  WizardOnDisplay() { screen = "1024x768x24"; }
  static void SetUpTestSuite() { InitLXchart(); }

  // Each control as a person sees it: a push button's raised face with its
  // caption in the page's font, a check box's or radio button's mark and
  // caption, an owner-drawn swatch's colour, a combo box's one drop arrow
  // at the end of its field.
  void CheckControls(CPropertySheet& sheet, const std::string& stage) {
    ServerImage image = Presented(&sheet);
    Save(image, stage + ".png");
    const unsigned long face = Rgb(GetSysColor(COLOR_3DFACE)), light = Rgb(GetSysColor(COLOR_3DHIGHLIGHT));
    HFONT font = (HFONT)sheet.GetActivePage()->SendMessage(WM_GETFONT);
    for (const ShownControl& b : Controls(sheet)) {
      const std::string what = stage + ": \"" + std::string(b.caption) + "\"";
      const CRect& r = b.rect;
      if (b.combo) {
        // Inside the sunken edge: the arrow's 7 + 5 + 3 + 1 pixels in the
        // last button's width, and the field, not a blank button, before it.
        const int button = GetSystemMetrics(SM_CXVSCROLL);
        const bool enabled = ::IsWindowEnabled(b.hwnd);
        const unsigned long ink = Rgb(GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        const CRect inside(r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
        EXPECT_EQ(image.Count(inside.right - button, inside.top, inside.right, inside.bottom, ink), 16) << what << ": arrow";
        if (enabled) {
          const int field = image.Count(inside.right - 2 * button, inside.top, inside.right - button, inside.bottom, face);
          EXPECT_LT(field, button * inside.Height() / 4) << what << ": a blank button beside the arrow";
        }
        continue;
      }
      if (b.type == BS_OWNERDRAW) {
        // A colour swatch covers its rectangle with the colour and its frame.
        EXPECT_LT(image.Count(r.left, r.top, r.right, r.bottom, face), r.Width() * r.Height() / 2) << what;
        continue;
      }
      if (b.type == BS_PUSHBUTTON || b.type == BS_DEFPUSHBUTTON) {
        // The highlight is the inner edge's top, inside the default button's black frame.
        const int inset = b.type == BS_DEFPUSHBUTTON ? 2 : 1;
        EXPECT_GT(image.Count(r.left, r.top, r.right, r.bottom, face), r.Width() * r.Height() / 2) << what << ": face";
        EXPECT_GT(image.Count(r.left + inset, r.top + inset, r.right - 2, r.top + inset + 1, light), r.Width() / 2)
            << what << ": raised edge";
        // Inside the focus rectangle, three pixels in.
        CRect caption = Ink(image, CRect(r.left + 5, r.top + 5, r.right - 5, r.bottom - 5));
        if (caption.IsRectEmpty()) {
          ADD_FAILURE() << what << ": no caption";
          continue;
        }
        EXPECT_NEAR(caption.Width(), CaptionWidth(b.caption, font), 3) << what << ": caption not in the page's font";
        EXPECT_NEAR(caption.CenterPoint().x, r.CenterPoint().x, 2) << what << ": caption not centred";
      } else {
        CRect caption = Ink(image, CRect(r.left + 16, r.top, r.right, r.bottom));
        EXPECT_FALSE(caption.IsRectEmpty()) << what << ": no caption";
        EXPECT_GT(image.Colours(r.left, r.top, r.left + 13, r.bottom), 2u) << what << ": no mark";
      }
    }
  }
};

TEST_F(WizardOnDisplay, EveryButtonAndComboBoxOfEveryStepAndPageIsDrawnAfterConfigure) {
  QVGraph chart;
  QVGWizSheet sheet(&chart, "Wizard");
  std::vector<std::string> stages;
  const char* const pages[] = {"General", "Fill Style", "Font style", "Misc"};
  SetMessageWaitHook([&] {
    if (!sheet.m_hWnd || !sheet.IsWindowVisible() || HasFatalFailure()) {
      sheet.EndDialog(IDCANCEL);
      return;
    }
    const size_t n = stages.size();
    CString title;
    sheet.GetWindowText(title);
    stages.push_back(std::to_string(n) + " " + std::string(title));
    CheckControls(sheet, stages.back());
    if (n < 2) {
      sheet.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZ_NEXT, BN_CLICKED), 0);
    } else if (n == 2) {
      ASSERT_NE(sheet.FinishPage, nullptr);
      sheet.FinishPage->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZ_CONFIGURE, BN_CLICKED), 0);
    } else if (n < 6) {
      // The tabs in turn, as a click on each would choose them.
      EXPECT_STREQ(sheet.GetActivePage()->GetCaption(), pages[n - 3]);
      sheet.SetActivePage((int)n - 2);
    } else {
      EXPECT_STREQ(sheet.GetActivePage()->GetCaption(), pages[3]);
      sheet.EndDialog(IDCANCEL);
    }
    ::PostMessage(nullptr, WM_NULL, 0, 0);
  });
  sheet.DoModal();
  SetMessageWaitHook(nullptr);
  EXPECT_EQ(stages.size(), 7u);
}

}  // namespace
