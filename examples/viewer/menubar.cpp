#include "examples/viewer/menubar.h"

namespace {
const int kTitleWidth = 64;
}

BEGIN_MESSAGE_MAP(MenuBar, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL MenuBar::Create(CMenu* menu, CWnd* frame, UINT id) {
  m_menu = menu;
  CRect client;
  frame->GetClientRect(&client);
  return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, client.Width(), Height()), frame, id);
}

int MenuBar::Height() { return GetSystemMetrics(SM_CYMENU); }

CRect MenuBar::TitleRect(int title) const { return CRect(title * kTitleWidth, 0, (title + 1) * kTitleWidth, Height()); }

int MenuBar::TitleAt(CPoint point) const {
  if (point.y < 0 || point.y >= Height() || point.x < 0) return -1;
  int title = point.x / kTitleWidth;
  return title < m_menu->GetMenuItemCount() ? title : -1;
}

BOOL MenuBar::OnEraseBkgnd(CDC*) { return TRUE; }

void MenuBar::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_MENU));
  dc.FillSolidRect(client.left, client.bottom - 1, client.Width(), 1, GetSysColor(COLOR_3DSHADOW));
  HGDIOBJ oldFont = ::SelectObject(dc.m_hDC, GetStockObject(DEFAULT_GUI_FONT));
  dc.SetBkMode(TRANSPARENT);
  for (int title = 0; title < m_menu->GetMenuItemCount(); ++title) {
    CRect r = TitleRect(title);
    BOOL dropped = title == m_dropped;
    if (dropped) dc.FillSolidRect(&r, GetSysColor(COLOR_HIGHLIGHT));
    dc.SetTextColor(GetSysColor(dropped ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    CString text;
    m_menu->GetMenuString((UINT)title, text, MF_BYPOSITION);
    dc.DrawText(text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  ::SelectObject(dc.m_hDC, oldFont);
}

// As a frame does before its menus drop: an item's update handler decides,
// and an item without one is greyed when nothing would handle its command.
void MenuBar::UpdateItems(CMenu* popup) {
  for (int n = 0; n < popup->GetMenuItemCount(); ++n) {
    const UINT id = popup->GetMenuItemID(n);
    if (id == 0 || id == (UINT)-1) continue;  // a separator or a sub-menu
    CCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(GetParent(), TRUE);
    popup->EnableMenuItem((UINT)n, MF_BYPOSITION | (ui.m_bEnabled ? MF_ENABLED : MF_GRAYED));
  }
}

void MenuBar::Drop(int title) {
  CMenu* popup = title >= 0 ? m_menu->GetSubMenu(title) : nullptr;
  if (!popup) return;
  UpdateItems(popup);
  m_dropped = title;
  Invalidate();
  UpdateWindow();
  CRect r = TitleRect(title);
  ClientToScreen(&r);
  popup->TrackPopupMenu(TPM_LEFTALIGN, r.left, r.bottom, GetParent());
  m_dropped = -1;
  Invalidate();
}

void MenuBar::OnLButtonDown(UINT, CPoint point) { Drop(TitleAt(point)); }
