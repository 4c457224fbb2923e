#pragma once
// The print dialog: which of the known printers (platform/gdi/printer.h) a
// job goes to, whether it goes to a file, and the page range. With
// PD_RETURNDC it leaves a device context of the chosen printer in m_pd.hDC,
// which the caller deletes.
#include "platform/user/dialogs/dialog.h"

inline constexpr auto PD_ALLPAGES = 0x00000000u;
inline constexpr auto PD_SELECTION = 0x00000001u;
inline constexpr auto PD_PAGENUMS = 0x00000002u;
inline constexpr auto PD_NOSELECTION = 0x00000004u;
inline constexpr auto PD_NOPAGENUMS = 0x00000008u;
inline constexpr auto PD_COLLATE = 0x00000010u;
inline constexpr auto PD_PRINTTOFILE = 0x00000020u;
inline constexpr auto PD_PRINTSETUP = 0x00000040u;
inline constexpr auto PD_NOWARNING = 0x00000080u;
inline constexpr auto PD_RETURNDC = 0x00000100u;
inline constexpr auto PD_RETURNIC = 0x00000200u;
inline constexpr auto PD_RETURNDEFAULT = 0x00000400u;
inline constexpr auto PD_USEDEVMODECOPIES = 0x00040000u;
inline constexpr auto PD_DISABLEPRINTTOFILE = 0x00080000u;
inline constexpr auto PD_HIDEPRINTTOFILE = 0x00100000u;

// Control ids of the dialog.
inline constexpr auto IDC_PRINT_PRINTER = 1139;
inline constexpr auto IDC_PRINT_TO_FILE = 1040;
inline constexpr auto IDC_PRINT_ALL = 1056;
inline constexpr auto IDC_PRINT_PAGES = 1058;
inline constexpr auto IDC_PRINT_FROM = 1152;
inline constexpr auto IDC_PRINT_TO = 1153;
inline constexpr auto IDC_PRINT_COPIES = 1154;

struct PRINTDLG {
  DWORD lStructSize = sizeof(PRINTDLG);
  HWND hwndOwner = nullptr;
  HDC hDC = nullptr;
  DWORD Flags = 0;
  WORD nFromPage = 1;
  WORD nToPage = 1;
  WORD nMinPage = 1;
  WORD nMaxPage = 1;
  WORD nCopies = 1;
};

class LXAPI CPrintDialog : public CDialog {
public:
  explicit CPrintDialog(BOOL printSetupOnly,
                        DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                      PD_NOSELECTION,
                        CWnd* parent = nullptr);

  INT_PTR DoModal() override;
  // The default printer without asking; FALSE when there is none or its
  // context cannot be made.
  BOOL GetDefaults();
  CString GetDeviceName() const { return m_strDevice; }
  HDC GetPrinterDC() const { return m_pd.hDC; }
  // A new context of the chosen printer; the caller deletes it.
  HDC CreatePrinterDC();
  BOOL PrintToFile() const { return (m_pd.Flags & PD_PRINTTOFILE) != 0; }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
  int GetFromPage() const;
  int GetToPage() const;

  PRINTDLG m_pd;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnRangeClicked();
  DECLARE_MESSAGE_MAP()

private:
  void UpdateRangeControls();
  CString m_strDevice;
};
