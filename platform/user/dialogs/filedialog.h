#pragma once
// The common dialog that asks for a file name to open or save: a name box
// and a list of the file types of the filter ("Text|*.txt|All|*.*||"). On OK
// a name without an extension takes the default extension (or the chosen
// type's); with OFN_PATHMUSTEXIST the folder must exist, with
// OFN_FILEMUSTEXIST (opening) the file must, and with OFN_OVERWRITEPROMPT
// (saving) an existing file is replaced only when the user says so.
#include "platform/user/dialogs/dialog.h"

inline constexpr auto OFN_READONLY = 0x00000001u;
inline constexpr auto OFN_OVERWRITEPROMPT = 0x00000002u;
inline constexpr auto OFN_HIDEREADONLY = 0x00000004u;
inline constexpr auto OFN_PATHMUSTEXIST = 0x00000800u;
inline constexpr auto OFN_FILEMUSTEXIST = 0x00001000u;
inline constexpr auto OFN_EXPLORER = 0x00080000u;
inline constexpr auto OFN_LONGNAMES = 0x00200000u;

// Control ids of the dialog.
inline constexpr auto IDC_FILE_NAME = 1152;
inline constexpr auto IDC_FILE_TYPE = 1136;

class LXAPI CFileDialog : public CDialog {
public:
  CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt = nullptr, LPCTSTR fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr, CWnd* parent = nullptr);

  INT_PTR DoModal() override;
  CString GetPathName() const { return m_strPathName; }
  CString GetFileName() const;
  CString GetFileExt() const;

  DWORD m_ofnFlags;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

private:
  // The description and the pattern of each type of the filter.
  std::vector<std::pair<CString, CString>> m_types;
  BOOL m_bOpen;
  CString m_strDefExt;
  CString m_strPathName;
};
