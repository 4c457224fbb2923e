/*
 * Fills the size list from a table whose row numbers are the preset codes, and enables the
 * alignment and size controls in step with the check box.
 */
#include "lxchart/views/pagesetup.h"

namespace {

// The preset layouts in code order.
const char* const kPresetNames[] = {"320 X 240",   "640 X 480",    "800 X 600",          "1024 X 768",
                                    "A4 Portrait", "A4 Landscape", "A5 Portrait",        "A5 Landscape",
                                    "US Letter Portrait", "US Letter Landscape"};

}  // namespace

BEGIN_MESSAGE_MAP(PageSetup, CDialog)
  ON_BN_CLICKED(IDC_USE_MAX_SIZE, UpdateControls)
END_MESSAGE_MAP()

PageSetup::PageSetup(CWnd* parent) : CDialog(IDD_PAGE_SETUP, parent) {}

void PageSetup::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_PRESET_SIZE, m_comboSize);
  DDX_Check(dx, IDC_USE_MAX_SIZE, m_bUseMaxSize);
  DDX_Radio(dx, IDC_ALIGN_TOP, m_nVert);
  DDX_Radio(dx, IDC_ALIGN_LEFT, m_nHorz);
}

BOOL PageSetup::OnInitDialog() {
  // Sent by control id because m_comboSize has no window until the base's OnInitDialog runs
  // DoDataExchange.
  for (const char* name : kPresetNames) SendDlgItemMessage(IDC_PRESET_SIZE, CB_ADDSTRING, 0, (LPARAM)name);
  CDialog::OnInitDialog();
  m_comboSize.SetCurSel(m_nPreset);
  UpdateControls();
  return TRUE;
}

void PageSetup::UpdateControls() {
  // Asks the button itself, as m_bUseMaxSize changes only in a data exchange; the mask drops the
  // pushed and focus bits.
  const BOOL on = (SendDlgItemMessage(IDC_USE_MAX_SIZE, BM_GETSTATE) & 1) != 0;
  // Relies on the ids 21502 to 21507 being consecutive.
  for (int id = IDC_ALIGN_TOP; id <= IDC_ALIGN_RIGHT; ++id) GetDlgItem(id)->EnableWindow(on);
  m_comboSize.EnableWindow(on);
}

void PageSetup::OnOK() {
  // DoDataExchange does not carry the selection, so it is read here.
  m_nPreset = m_comboSize.GetCurSel();
  CDialog::OnOK();
}
