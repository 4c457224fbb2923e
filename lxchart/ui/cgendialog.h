#pragma once
// A group of controls made from a dialog template inside another window (a
// property page), so that a page can show different groups in one area. The
// controls become direct children of the host with their template
// identifiers, so the host's data exchange and message map reach them as its
// own. Hiding the group keeps the texts typed into it; showing it puts them back.
//
// The origin is where the template's (0, 0) lands in the host's client area:
// the top-left corner of a placeholder control of the host, or a given point.
#include "platform/core/lists.h"
#include "platform/core/resources.h"
#include "platform/user/user.h"

class LXAPI CGenDialog : public CObject {
  DECLARE_DYNCREATE(CGenDialog)
public:
  CGenDialog() = default;
  CGenDialog(UINT templateId, UINT placeholderId, CWnd* host);
  CGenDialog(LPCTSTR templateName, UINT placeholderId, CWnd* host);
  CGenDialog(LPCTSTR templateName, int x, int y, CWnd* host);
  CGenDialog(UINT templateId, int x, int y, CWnd* host);
  ~CGenDialog() override;
  CGenDialog(const CGenDialog&) = delete;
  CGenDialog& operator=(const CGenDialog&) = delete;

  void SetParent(CWnd* host) { Host = host; }
  // Reads the template into control records (positions in host pixels);
  // FALSE when there is no such template or no host.
  virtual BOOL LoadTemplate();
  // Makes the controls (reading the template first when needed). A control
  // that cannot be made is reported in a message box and left out.
  virtual BOOL CreateControls();
  // FALSE when the controls cannot be made.
  BOOL Show(BOOL show);
  // The template font's face name, and its point size.
  CString GetTemplateFont(int* size) const;

  // One control of the group.
  struct Control : public CObject {
    HWND Window = nullptr;
    CString ClassName;
    CString Text;
    DWORD HelpId = (DWORD)-1;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    CRect Rect;  // host client pixels
    UINT Id = 0;
  };

  WORD ItemCount = 0;
  BOOL Extended = FALSE;
  int OriginX = 0;
  int OriginY = 0;
  CString FontName;
  int FontSize = 0;
  BOOL HasFont = FALSE;
  CString TemplateName;  // a string name, or empty for TemplateId
  UINT TemplateId = 0;
  UINT Placeholder = (UINT)-1;
  CWnd* Host = nullptr;
  BOOL Created = FALSE;
  CObList Controls{10};

private:
  void FreeControls();
  LPCTSTR ResourceName() const { return TemplateName.IsEmpty() ? MAKEINTRESOURCE(TemplateId) : (LPCTSTR)TemplateName; }
};
