/*
 * Builds the controls of a dialog template directly inside a host window and shows or hides them
 * as a group. LoadTemplate turns the template into a list of records with host pixel positions,
 * CreateControls makes a window for each record it can, and Show creates them on first use. The
 * records own the saved texts, while the windows are children of the host. A live host window is
 * needed before anything can be loaded or created.
 */
#include "lxchart/ui/cgendialog.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/resources.h"

IMPLEMENT_DYNCREATE(CGenDialog, CObject)

namespace {

// The dialog base units of the system font, for hosts that are not dialogs.
constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;

// A resource name may be a small integer carried in the pointer, as MAKEINTRESOURCE makes it. It
// must be told apart before anything reads it as a string.
BOOL NamedTemplate(LPCTSTR name) { return name && !IS_INTRESOURCE(name); }

// A DIALOGEX template rather than a plain DIALOG one.
BOOL IsExtended(const char* text, size_t size) {
  // Steps over white space and // comment lines to the first keyword, so "// note" followed by a
  // DIALOGEX line still counts as extended. The loop goes round again after a comment because more
  // blanks or comments may follow.
  size_t at = 0;
  for (;;) {
    while (at < size && isspace((unsigned char)text[at])) ++at;
    if (at + 1 < size && text[at] == '/' && text[at + 1] == '/') {
      while (at < size && text[at] != '\n') ++at;
      continue;
    }
    break;
  }
  // The position never passes the size, so the unsigned subtraction cannot wrap, and the length
  // test keeps the comparison inside the data.
  return size - at >= 8 && strncasecmp(text + at, "DIALOGEX", 8) == 0;
}

}  // namespace

CGenDialog::CGenDialog(UINT templateId, UINT placeholderId, CWnd* host)
    : TemplateId(templateId), Placeholder(placeholderId), Host(host) {}

// Fills either TemplateName or TemplateId and leaves the other empty or zero, since ResourceName
// prefers the name. A null name ends as identifier 0, which LoadTemplate refuses.
CGenDialog::CGenDialog(LPCTSTR templateName, UINT placeholderId, CWnd* host)
    : TemplateName(NamedTemplate(templateName) ? templateName : ""),
      TemplateId(NamedTemplate(templateName) ? 0 : (UINT)(ULONG_PTR)templateName),
      Placeholder(placeholderId),
      Host(host) {}

// Placeholder keeps its default of -1, which makes LoadTemplate use the given point as it is.
CGenDialog::CGenDialog(LPCTSTR templateName, int x, int y, CWnd* host)
    : OriginX(x),
      OriginY(y),
      TemplateName(NamedTemplate(templateName) ? templateName : ""),
      TemplateId(NamedTemplate(templateName) ? 0 : (UINT)(ULONG_PTR)templateName),
      Host(host) {}

CGenDialog::CGenDialog(UINT templateId, int x, int y, CWnd* host)
    : OriginX(x), OriginY(y), TemplateId(templateId), Host(host) {}

CGenDialog::~CGenDialog() { FreeControls(); }

// Deletes the records only. The windows they refer to are left to the host, their parent.
void CGenDialog::FreeControls() {
  while (!Controls.IsEmpty()) delete static_cast<Control*>(Controls.RemoveHead());
}

BOOL CGenDialog::LoadTemplate() {
  if (!Host || !Host->GetSafeHwnd() || (TemplateName.IsEmpty() && !TemplateId)) return FALSE;
  HINSTANCE module = AfxFindResourceHandle(ResourceName(), RT_DIALOG);
  HRSRC found = FindResource(module, ResourceName(), RT_DIALOG);
  if (!found) return FALSE;
  const char* text = static_cast<const char*>(LockResource(LoadResource(module, found)));
  DWORD size = SizeofResource(module, found);
  LxDialogTemplate t;
  CString error;
  // Parsing goes into a local template, and every failure returns before a member is changed, so a
  // failed load keeps the earlier records.
  if (!text || !LxParseDialogTemplate(text, size, t, &error)) return FALSE;

  Extended = IsExtended(text, size);
  ItemCount = (WORD)t.items.size();
  HasFont = (t.style & DS_SETFONT) || t.pointSize > 0;
  FontSize = t.pointSize;
  FontName = t.fontName;
  if (Placeholder != (UINT)-1) {
    // The placeholder is asked by messages: the host may have made it as a plain window.
    if (HWND place = ::GetDlgItem(Host->GetSafeHwnd(), (int)Placeholder)) {
      CRect r;
      ::GetWindowRect(place, &r);
      // The placeholder's rectangle is in screen coordinates, but child windows are placed in the
      // host's client area.
      Host->ScreenToClient(&r);
      OriginX = r.left;
      OriginY = r.top;
    }
  }
  CDialog* dialog = Host->IsKindOf(RUNTIME_CLASS(CDialog)) ? static_cast<CDialog*>(Host) : nullptr;
  // Clears earlier records so that loading again does not list each control twice.
  FreeControls();
  for (const LxDialogItem& item : t.items) {
    auto* control = new Control;
    control->ClassName = item.className;
    control->Text = item.text;
    control->Style = item.style;
    control->ExStyle = item.exStyle;
    // Keeps the low 16 bits, so an identifier of -1 is stored as 65535.
    control->Id = (UINT)(WORD)item.id;
    CRect r = item.rect;
    if (dialog) {
      dialog->MapDialogRect(&r);
    } else {
      // Without a dialog the units are scaled by the fixed base: 40 units across give 40 * 6 / 4 =
      // 60 pixels, and 16 units down give 16 * 13 / 8 = 26.
      r = CRect(MulDiv(r.left, kBaseUnitX, 4), MulDiv(r.top, kBaseUnitY, 8), MulDiv(r.right, kBaseUnitX, 4),
                MulDiv(r.bottom, kBaseUnitY, 8));
    }
    // Comes after the scaling because the origin is already in pixels.
    r.OffsetRect(OriginX, OriginY);
    control->Rect = r;
    Controls.AddTail(control);
  }
  return TRUE;
}

BOOL CGenDialog::CreateControls() {
  if (Controls.IsEmpty() && !LoadTemplate()) return FALSE;
  if (!Host || !Host->GetSafeHwnd()) return FALSE;
  // The controls take the host's font, not the one named in the template, so that they match the
  // rest of the page.
  HFONT font = (HFONT)Host->SendMessage(WM_GETFONT);
  HINSTANCE module = AfxFindResourceHandle(ResourceName(), RT_DIALOG);
  for (POSITION pos = Controls.GetHeadPosition(); pos;) {
    auto* control = static_cast<Control*>(Controls.GetNext(pos));
    // A control made before stays: the group is made once.
    if (control->Window && ::IsWindow(control->Window)) continue;
    const CString& cls = control->ClassName;
    DWORD exStyle = control->ExStyle;
    if (cls.CompareNoCase("EDIT") == 0 || cls.CompareNoCase("LISTBOX") == 0 ||
        cls.CompareNoCase("SysListView32") == 0 || cls.CompareNoCase(WC_TREEVIEW) == 0)
      exStyle |= WS_EX_CLIENTEDGE;
    // The rich edit class has to be registered before a window of it can be made.
    if (cls.CompareNoCase(RICHEDIT_CLASS10A) == 0) AfxInitRichEdit();
    // Class identifiers of ActiveX controls name no window class here, so they fail like any unknown class.
    control->Window = cls.Left(1) == "{" ? nullptr
                                          : CreateWindowEx(exStyle, cls, control->Text, control->Style | WS_CHILD,
                                                           control->Rect.left, control->Rect.top,
                                                           control->Rect.Width(), control->Rect.Height(),
                                                           Host->GetSafeHwnd(), (HMENU)(UINT_PTR)control->Id, module,
                                                           nullptr);
    // One failure does not stop the group: Window stays null, the loop goes on, and Show passes
    // over the record.
    if (!control->Window) {
      CString message;
      message.Format("Can't create control: %s\n", (const char*)cls);
      AfxMessageBox(message, MB_OK);
      continue;
    }
    ::SendMessage(control->Window, WM_SETFONT, (WPARAM)font, TRUE);
  }
  Created = TRUE;
  return TRUE;
}

BOOL CGenDialog::Show(BOOL show) {
  if (!Created) {
    if (!CreateControls()) return FALSE;
    Created = TRUE;
  }
  for (POSITION pos = Controls.GetHeadPosition(); pos;) {
    auto* control = static_cast<Control*>(Controls.GetNext(pos));
    if (!control->Window || !::IsWindow(control->Window)) continue;
    if (show) {
      ::SetWindowText(control->Window, control->Text);
    } else {
      int length = ::GetWindowTextLength(control->Window);
      // One character more than the text length, for the terminator: a text of 5 characters needs
      // a buffer of 6.
      std::string buffer((size_t)std::max(length, 0) + 1, '\0');
      ::GetWindowText(control->Window, buffer.data(), (int)buffer.size());
      // Text is refreshed only while hiding. Showing writes back the text saved then, or the
      // template's text if the group was never hidden.
      control->Text = buffer.c_str();
    }
    ::ShowWindow(control->Window, show ? SW_SHOW : SW_HIDE);
  }
  return TRUE;
}

// Reports what the last successful LoadTemplate found; before that the name is empty and the size
// 0. A null size pointer is allowed.
CString CGenDialog::GetTemplateFont(int* size) const {
  if (size) *size = FontSize;
  return FontName;
}
