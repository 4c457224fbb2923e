#include "platform/user/controls/draglistbox.h"

#include <cstdlib>

#include "platform/user/input.h"
#include "platform/user/metrics.h"

IMPLEMENT_DYNAMIC(CDragListBox, CListBox)

BEGIN_MESSAGE_MAP(CDragListBox, CListBox)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_KEYDOWN()
  ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {

// How far the mouse moves with the button down before a press becomes a drag.
constexpr int kDragDistance = 4;

}  // namespace

int CDragListBox::ItemFromPt(CPoint point, BOOL autoScroll) const {
  CPoint client = point;
  ScreenToClient(&client);
  CRect rect;
  GetClientRect(&rect);
  if (client.x < rect.left || client.x >= rect.right) return -1;
  if (client.y < rect.top || client.y >= rect.bottom) {
    if (autoScroll) {
      int top = GetTopIndex();
      int to = client.y < rect.top ? top - 1 : top + 1;
      if (to >= 0 && to < GetCount()) const_cast<CDragListBox*>(this)->SetTopIndex(to);
    }
    return -1;
  }
  int height = GetItemHeight(0);
  if (height <= 0) return -1;
  int row = GetTopIndex() + client.y / height;
  return row < GetCount() ? row : -1;
}

BOOL CDragListBox::BeginDrag(CPoint point) {
  int row = ItemFromPt(point, FALSE);
  if (row < 0) return FALSE;
  DrawInsert(row);
  return TRUE;
}

void CDragListBox::CancelDrag(CPoint) { DrawInsert(-1); }

UINT CDragListBox::Dragging(CPoint point) {
  int row = ItemFromPt(point, TRUE);
  DrawInsert(row);
  return row >= 0 ? DL_MOVECURSOR : DL_STOPCURSOR;
}

void CDragListBox::Dropped(int sourceIndex, CPoint point) {
  DrawInsert(-1);
  int target = ItemFromPt(point, FALSE);
  if (sourceIndex < 0 || target < 0 || target == sourceIndex || target == sourceIndex + 1) return;
  CString text;
  GetText(sourceIndex, text);
  DWORD_PTR data = GetItemData(sourceIndex);
  DeleteString((UINT)sourceIndex);
  if (sourceIndex < target) --target;
  int at = InsertString(target, text);
  if (at < 0) return;
  SetItemData(at, data);
  SetCurSel(at);
}

void CDragListBox::DrawMark(int index, BOOL erase) {
  CWnd* parent = GetParent();
  if (!parent || index < 0) return;
  // A small arrow in the parent just left of the list, pointing at the gap above the row.
  CRect item;
  if (index < GetCount()) {
    GetItemRect(index, &item);
  } else {
    GetItemRect(GetCount() - 1, &item);
    item.top = item.bottom;
  }
  CPoint at(0, item.top);
  ClientToScreen(&at);
  CRect window;
  GetWindowRect(&window);
  parent->ScreenToClient(&at);
  CPoint left(window.left, 0);
  parent->ScreenToClient(&left);
  CRect mark(left.x - 9, at.y - 4, left.x - 1, at.y + 5);
  if (erase) {
    parent->InvalidateRect(&mark, TRUE);
    return;
  }
  CDC* dc = parent->GetDC();
  for (int n = 0; n < 4; ++n) dc->FillSolidRect(mark.left + n * 2, mark.top + n, 2, 9 - 2 * n, RGB(0, 0, 0));
  parent->ReleaseDC(dc);
}

void CDragListBox::DrawInsert(int index) {
  if (index == m_nLast) return;
  DrawMark(m_nLast, TRUE);
  m_nLast = index;
  DrawMark(index, FALSE);
}

void CDragListBox::OnLButtonDown(UINT flags, CPoint point) {
  (void)flags;
  Default();
  BOOL outside = FALSE;
  UINT row = ItemFromPoint(point, outside);
  if (outside || GetCount() == 0) return;
  m_bPressed = TRUE;
  m_nSource = (int)row;
  m_ptPress = point;
  SetCapture();
}

void CDragListBox::OnMouseMove(UINT flags, CPoint point) {
  if (!m_bPressed) {
    Default();
    return;
  }
  CPoint screen = point;
  ClientToScreen(&screen);
  if (!m_bDragging) {
    if (abs(point.x - m_ptPress.x) < kDragDistance && abs(point.y - m_ptPress.y) < kDragDistance) return;
    CPoint start = m_ptPress;
    ClientToScreen(&start);
    if (!BeginDrag(start)) {
      EndDrag();
      return;
    }
    m_bDragging = TRUE;
  }
  UINT cursor = Dragging(screen);
  ::SetCursor(LoadCursor(nullptr, cursor == DL_STOPCURSOR ? IDC_NO : IDC_ARROW));
  (void)flags;
}

void CDragListBox::OnLButtonUp(UINT, CPoint point) {
  if (!m_bPressed) {
    Default();
    return;
  }
  BOOL dragging = m_bDragging;
  int source = m_nSource;
  EndDrag();
  if (!dragging) return;
  CPoint screen = point;
  ClientToScreen(&screen);
  Dropped(source, screen);
}

void CDragListBox::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_ESCAPE && m_bDragging) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    EndDrag();
    CancelDrag(cursor);
    return;
  }
  Default();
}

void CDragListBox::OnCaptureChanged(CWnd*) {
  if (!m_bDragging) {
    m_bPressed = FALSE;
    return;
  }
  CPoint cursor;
  ::GetCursorPos(&cursor);
  m_bPressed = m_bDragging = FALSE;
  CancelDrag(cursor);
}

void CDragListBox::EndDrag() {
  m_bPressed = FALSE;
  m_bDragging = FALSE;
  if (GetCapture() == this) ReleaseCapture();
}
