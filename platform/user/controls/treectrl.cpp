// Tree views: the item tree, its rows as shown, and the classic drawing with
// dotted lines and plus/minus buttons.
#include "platform/user/controls/treectrl.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/user/controls/commonctrls.h"
#include "platform/user/controls/controlbase.h"
#include "platform/user/input.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"

// Keeps a tree of items per window, shows it as a flat list of rows and answers the tree view
// messages. An item's address is its handle, so a handle counts only while it is in the model's
// set of live items. Drawing, hit testing, keys and scrolling work on the row list, which is built
// afresh from the expanded flags. TreeViewProc creates the model at WM_NCCREATE, and later
// messages need it. The CTreeCtrl methods at the end hold no state and only pack messages for that
// procedure.
struct LxTreeItem {
  CString text;
  int image = 0;
  int selectedImage = 0;
  LPARAM data = 0;
  UINT state = 0;
  int childrenFlag = 0;  // TVIF_CHILDREN: 1 shows a button before any child exists
  LxTreeItem* parent = nullptr;
  std::vector<std::unique_ptr<LxTreeItem>> children;
};

namespace lxuser {
namespace {

// Bounds a runaway caller meets as a failed insertion.
constexpr size_t kMaxTreeItems = 1u << 20;
// Insert and SetItem let callers change these bits alone. TVIS_SELECTED is left to SelectCaret, so
// that it stays in step with the selected handle.
constexpr UINT kSettableStates = TVIS_BOLD | TVIS_EXPANDED | TVIS_EXPANDEDONCE;

// The window record owns this through its control pointer. Handles kept here are plain pointers
// into the tree that root owns, so deleting an item must also clear them.
struct TreeModel : ControlState {
  LxTreeItem root;  // holds the top-level items; never handed out
  // Insert adds and DeleteTree removes. The set compares addresses only, so a stale handle can be
  // tested without reading freed memory.
  std::set<const LxTreeItem*> live;
  HTREEITEM selected = nullptr;
  HTREEITEM dropTarget = nullptr;
  // An index into Rows, not pixels. Code may set it out of range as long as UpdateScrollBar clamps
  // it afterwards.
  int top = 0;  // first shown row
  int indent = 19;
  int itemHeight = 16;
  HIMAGELIST images = nullptr;
  HIMAGELIST stateImages = nullptr;

  // FALSE for null and for TVI_ROOT, which is never in the set; callers that accept those must
  // test for them first.
  BOOL Valid(HTREEITEM item) const { return item && live.count(item) != 0; }
};

// Null until WM_NCCREATE has stored a model. The cast is unchecked, so it must be used on tree
// view windows only.
TreeModel* ModelOf(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w ? static_cast<TreeModel*>(w->control.get()) : nullptr;
}

DWORD StyleOf(HWND hwnd) { return (DWORD)GetWindowLong(hwnd, GWL_STYLE); }

// A linear search that reads item->parent, so the root item must not be passed.
int IndexInParent(const LxTreeItem* item) {
  const auto& siblings = item->parent->children;
  for (size_t n = 0; n < siblings.size(); ++n)
    if (siblings[n].get() == item) return (int)n;
  return -1;
}

// Step is 1 for the next sibling and -1 for the previous one. Stepping off either end gives null:
// the first child with -1 looks at index -1.
HTREEITEM Sibling(HTREEITEM item, int step) {
  int at = IndexInParent(item) + step;
  const auto& siblings = item->parent->children;
  return at >= 0 && at < (int)siblings.size() ? siblings[(size_t)at].get() : nullptr;
}

// A top-level item has depth 0, its child 1; the hidden root is not counted.
int Depth(const TreeModel& m, const LxTreeItem* item) {
  int depth = 0;
  for (const LxTreeItem* p = item->parent; p && p != &m.root; p = p->parent) ++depth;
  return depth;
}

BOOL Expanded(const LxTreeItem* item) { return (item->state & TVIS_EXPANDED) != 0; }

// Walks parents before children. A collapsed item hides its whole branch, even where items further
// down still carry the expanded flag.
void CollectRows(const LxTreeItem& parent, std::vector<HTREEITEM>& rows) {
  for (const auto& child : parent.children) {
    rows.push_back(child.get());
    if (Expanded(child.get())) CollectRows(*child, rows);
  }
}

// Every item whose ancestors are all expanded, in display order.
std::vector<HTREEITEM> Rows(const TreeModel& m) {
  // Row numbers hold only until the tree or an expanded flag changes, so callers fetch a new list
  // after such a change.
  std::vector<HTREEITEM> rows;
  CollectRows(m.root, rows);
  return rows;
}

// -1 means the item lies under a collapsed ancestor, or is null.
int RowOf(const std::vector<HTREEITEM>& rows, HTREEITEM item) {
  auto found = std::find(rows.begin(), rows.end(), item);
  return found == rows.end() ? -1 : (int)(found - rows.begin());
}

// Counts whole rows only: 100 pixels at 18 a row give 5. The result is at least 1, so paging and
// clamping work even in a window with no height.
int VisibleRows(HWND hwnd, const TreeModel& m) {
  CRect client;
  GetClientRect(hwnd, &client);
  return std::max(1, client.Height() / std::max(1, m.itemHeight));
}

// The 3 extra pixels are the gap after the icon, so a 16-pixel image takes 19. Without an image
// list the text moves left into this space.
int ImageWidth(const TreeModel& m) {
  int cx = 0, cy = 0;
  return m.images && ImageList_GetIconSize(m.images, &cx, &cy) ? cx + 3 : 0;
}

// Left edge of the item's button column.
int IndentOf(HWND hwnd, const TreeModel& m, const LxTreeItem* item) {
  // Lines at the root shift all levels by one indent to make room for top-level buttons. With an
  // indent of 19, a top-level item gives 19 with them and 0 without. The button and lines are
  // drawn in the cell just left of this value, the image and text to its right.
  BOOL rootLines = (StyleOf(hwnd) & (TVS_HASLINES | TVS_HASBUTTONS)) && (StyleOf(hwnd) & TVS_LINESATROOT);
  return (Depth(m, item) + (rootLines ? 1 : 0)) * m.indent;
}

// The caller supplies the row, so the item must be shown. Row 5 with top 3 and 18-pixel rows
// starts at y = 36. The width is the measured text plus 4, for a margin of 2 pixels on either
// side.
CRect TextRect(HWND hwnd, const TreeModel& m, const LxTreeItem* item, int row) {
  int left = IndentOf(hwnd, m, item) + ImageWidth(m) + 2;
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, ControlFont(hwnd));
  SIZE extent{0, 0};
  GetTextExtentPoint32(dc, item->text, item->text.GetLength(), &extent);
  // The old font goes back before the DC is released, since the control's font must not stay
  // selected in it.
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  int y = (row - m.top) * m.itemHeight;
  return CRect(left, y, left + extent.cx + 4, y + m.itemHeight);
}

void UpdateScrollBar(HWND hwnd, TreeModel& m) {
  int count = (int)Rows(m).size();
  int page = VisibleRows(hwnd, m);
  // The first row may go no further than the last full page: with 30 rows and a page of 10, top
  // ends up between 0 and 20.
  m.top = std::clamp(m.top, 0, std::max(0, count - page));
  // A tree that fits and has no scroll bar is left alone. Once the bar exists it is updated even
  // when the rows fit again.
  if (!(StyleOf(hwnd) & WS_VSCROLL) && count <= page) return;
  // The range's upper end is inclusive, hence count - 1. For 30 rows and a page of 10 the bar then
  // stops at 29 - 10 + 1 = 20, the same limit as the clamp above.
  SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, count - 1), (UINT)page, m.top, 0};
  SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
}

// Call this after a change to the items, the row height or top. It walks all shown rows, so its
// cost grows with the tree.
void Changed(HWND hwnd, TreeModel& m) {
  UpdateScrollBar(hwnd, m);
  InvalidateRect(hwnd, nullptr, TRUE);
}

TVITEM Describe(HTREEITEM item) {
  TVITEM tv{};
  if (!item) return tv;
  // The mask leaves out the text and the children flag, so a parent that needs those has to ask
  // with TVM_GETITEM. A null item gives an all-zero record.
  tv.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  tv.hItem = item;
  tv.state = item->state;
  tv.iImage = item->image;
  tv.iSelectedImage = item->selectedImage;
  tv.lParam = item->data;
  return tv;
}

// Returns the parent's answer, which SelectCaret and ExpandItem read as a refusal when it is
// nonzero.
LRESULT NotifyTree(HWND hwnd, UINT code, UINT action, HTREEITEM oldItem, HTREEITEM newItem) {
  NMTREEVIEW nm{};
  nm.action = action;
  nm.itemOld = Describe(oldItem);
  nm.itemNew = Describe(newItem);
  // This is where the cursor is when the notification goes out, in client coordinates, also when a
  // key or a program caused it.
  GetCursorPos(&nm.ptDrag);
  ScreenToClient(hwnd, &nm.ptDrag);
  return NotifyParentOf(hwnd, code, &nm.hdr);
}

// Opens all ancestors without telling the parent, then scrolls as little as possible. The item
// must be live. With top 0 and a page of 10, row 25 makes top 16, so it becomes the last full row.
// Opening the ancestors first is what guarantees that the item has a row.
void EnsureVisible(HWND hwnd, TreeModel& m, HTREEITEM item) {
  for (LxTreeItem* p = item->parent; p && p != &m.root; p = p->parent) p->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  std::vector<HTREEITEM> rows = Rows(m);
  int row = RowOf(rows, item);
  int page = VisibleRows(hwnd, m);
  if (row < m.top) m.top = row;
  if (row >= m.top + page) m.top = row - page + 1;
  Changed(hwnd, m);
}

// Moves the caret; FALSE when the parent refused the change.
BOOL SelectCaret(HWND hwnd, TreeModel& m, HTREEITEM item, UINT action) {
  // Choosing the current caret again sends no notifications, but still scrolls it into view.
  if (item == m.selected) {
    if (item) EnsureVisible(hwnd, m, item);
    return TRUE;
  }
  HTREEITEM old = m.selected;
  // Asked before anything changes, so a refusal needs no undoing.
  if (NotifyTree(hwnd, TVN_SELCHANGING, action, old, item)) return FALSE;
  // The parent may have deleted the old item while handling the notification; the live set shows
  // this before the pointer is used. The same test below sends null in place of a dead handle.
  if (old && m.Valid(old)) old->state &= ~TVIS_SELECTED;
  m.selected = item;
  if (item) {
    item->state |= TVIS_SELECTED;
    EnsureVisible(hwnd, m, item);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyTree(hwnd, TVN_SELCHANGED, action, old && m.Valid(old) ? old : nullptr, item);
  return TRUE;
}

// The flag gives an empty item a button, so a parent can add the children when TVN_ITEMEXPANDING
// arrives.
BOOL HasButton(const LxTreeItem* item) { return !item->children.empty() || item->childrenFlag > 0; }

// Expands or collapses; the parent hears of it only when the user asked (notify).
BOOL ExpandItem(HWND hwnd, TreeModel& m, HTREEITEM item, UINT code, BOOL notify) {
  UINT action = code & 3;
  // A toggle is settled here, so that the notifications name the real action.
  if (action == TVE_TOGGLE) action = Expanded(item) ? TVE_COLLAPSE : TVE_EXPAND;
  if (action != TVE_EXPAND && action != TVE_COLLAPSE) return FALSE;
  // An item already in the wanted state counts as success, with no notification and no repaint.
  if ((action == TVE_EXPAND) == (Expanded(item) != 0)) return TRUE;
  if (notify && NotifyTree(hwnd, TVN_ITEMEXPANDING, action, nullptr, item)) return FALSE;
  if (action == TVE_EXPAND) {
    // TVIS_EXPANDEDONCE stays set when the item collapses again.
    item->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  } else {
    item->state &= ~TVIS_EXPANDED;
    // A caret hidden inside the collapsed branch moves up to the branch.
    for (LxTreeItem* p = m.selected ? m.selected->parent : nullptr; p && p != &m.root; p = p->parent)
      if (p == item) {
        // The expanded flag is already clear, so the rows used for scrolling no longer hold the
        // branch. SelectCaret opens only the ancestors of the branch and does not undo the
        // collapse. The parent can refuse this move too, and the caret then stays hidden.
        SelectCaret(hwnd, m, item, TVC_UNKNOWN);
        break;
      }
  }
  Changed(hwnd, m);
  if (notify) NotifyTree(hwnd, TVN_ITEMEXPANDED, action, nullptr, item);
  return TRUE;
}

void DeleteTree(HWND hwnd, TreeModel& m, LxTreeItem* item) {
  while (!item->children.empty()) DeleteTree(hwnd, m, item->children.back().get());
  // Children go first, and the item is still whole while the parent hears of it, so the parent can
  // read lParam and release what it refers to.
  NotifyTree(hwnd, TVN_DELETEITEM, 0, item, nullptr);
  // The caret is dropped without a TVN_SELCHANGED, and no other item takes its place.
  if (m.selected == item) m.selected = nullptr;
  if (m.dropTarget == item) m.dropTarget = nullptr;
  m.live.erase(item);
  auto& siblings = item->parent->children;
  // This frees the item, so it comes last. Nothing is repainted or scrolled here; callers that
  // keep the window call Changed when the whole deletion is done.
  siblings.erase(siblings.begin() + IndexInParent(item));
}

HTREEITEM Insert(HWND hwnd, TreeModel& m, const TVINSERTSTRUCT& is) {
  // The limit covers the whole tree, not one branch, and fails like a bad parent handle does, with
  // null.
  if (m.live.size() >= kMaxTreeItems) return nullptr;
  LxTreeItem* parent = (!is.hParent || is.hParent == TVI_ROOT) ? &m.root : is.hParent;
  if (parent != &m.root && !m.Valid(parent)) return nullptr;
  auto item = std::make_unique<LxTreeItem>();
  item->parent = parent;
  const TVITEM& tv = is.item;
  if (tv.mask & TVIF_TEXT) item->text = tv.pszText ? tv.pszText : "";
  if (tv.mask & TVIF_IMAGE) item->image = tv.iImage;
  if (tv.mask & TVIF_SELECTEDIMAGE) item->selectedImage = tv.iSelectedImage;
  if (tv.mask & TVIF_PARAM) item->data = tv.lParam;
  // A bit is taken only if the caller's stateMask names it and it is settable.
  if (tv.mask & TVIF_STATE) item->state = tv.state & tv.stateMask & kSettableStates;
  if (tv.mask & TVIF_CHILDREN) item->childrenFlag = tv.cChildren;
  auto& siblings = parent->children;
  // Appending is the default: TVI_LAST, null, a dead handle and a sibling from another parent all
  // end up here.
  size_t at = siblings.size();
  if (is.hInsertAfter == TVI_FIRST) {
    at = 0;
  } else if (is.hInsertAfter == TVI_SORT) {
    // Goes before the first sibling with a greater text, ignoring case, and after equal ones. This
    // expects siblings already in order: "b" put among "a" and "c" gets index 1.
    at = 0;
    while (at < siblings.size() && siblings[at]->text.CompareNoCase(item->text) <= 0) ++at;
  } else if (is.hInsertAfter != TVI_LAST && is.hInsertAfter && m.Valid(is.hInsertAfter) &&
             is.hInsertAfter->parent == parent) {
    at = (size_t)IndexInParent(is.hInsertAfter) + 1;
  }
  // Taken before the move below, which leaves the unique_ptr empty. The item itself does not move
  // in memory, so the handle stays good when siblings are inserted or sorted.
  HTREEITEM handle = item.get();
  siblings.insert(siblings.begin() + (ptrdiff_t)at, std::move(item));
  m.live.insert(handle);
  Changed(hwnd, m);
  return handle;
}

HTREEITEM NextItem(HWND hwnd, TreeModel& m, HTREEITEM item, UINT code) {
  // Only the codes that start from an item need a live handle. TVGN_CHILD also takes null or
  // TVI_ROOT, meaning the top level.
  if (code != TVGN_ROOT && code != TVGN_FIRSTVISIBLE && code != TVGN_CARET && code != TVGN_DROPHILITE &&
      code != TVGN_LASTVISIBLE && !(code == TVGN_CHILD && (!item || item == TVI_ROOT)) && !m.Valid(item))
    return nullptr;
  switch (code) {
    case TVGN_ROOT: return m.root.children.empty() ? nullptr : m.root.children.front().get();
    case TVGN_NEXT: return Sibling(item, 1);
    case TVGN_PREVIOUS: return Sibling(item, -1);
    // The hidden root is not handed out, so a top-level item reports no parent.
    case TVGN_PARENT: return item->parent == &m.root ? nullptr : item->parent;
    case TVGN_CHILD: {
      const LxTreeItem* parent = (!item || item == TVI_ROOT) ? &m.root : item;
      return parent->children.empty() ? nullptr : parent->children.front().get();
    }
    case TVGN_CARET: return m.selected;
    case TVGN_DROPHILITE: return m.dropTarget;
    default: break;
  }
  // The codes that remain depend on what is expanded, so the row list is built only for them.
  std::vector<HTREEITEM> rows = Rows(m);
  if (code == TVGN_FIRSTVISIBLE) return m.top < (int)rows.size() ? rows[(size_t)m.top] : nullptr;
  // This is the last row of the expanded tree, which may lie below the window's bottom edge.
  if (code == TVGN_LASTVISIBLE) return rows.empty() ? nullptr : rows.back();
  int row = RowOf(rows, item);
  if (row < 0) return nullptr;
  if (code == TVGN_NEXTVISIBLE) return row + 1 < (int)rows.size() ? rows[(size_t)row + 1] : nullptr;
  if (code == TVGN_PREVIOUSVISIBLE) return row > 0 ? rows[(size_t)row - 1] : nullptr;
  (void)hwnd;
  return nullptr;
}

HTREEITEM HitTest(HWND hwnd, TreeModel& m, TVHITTESTINFO& info) {
  CRect client;
  GetClientRect(hwnd, &client);
  info.hItem = nullptr;
  POINT pt = info.pt;
  info.flags = 0;
  // Outside the client area two flags can be set together, such as above and to the left, and no
  // item is returned.
  if (pt.y < 0) info.flags |= TVHT_ABOVE;
  if (pt.y >= client.bottom) info.flags |= TVHT_BELOW;
  if (pt.x < 0) info.flags |= TVHT_TOLEFT;
  if (pt.x >= client.right) info.flags |= TVHT_TORIGHT;
  if (info.flags) return nullptr;
  std::vector<HTREEITEM> rows = Rows(m);
  // With 18-pixel rows and top 3, y = 40 gives row 3 + 2 = 5.
  int row = m.top + pt.y / std::max(1, m.itemHeight);
  if (row >= (int)rows.size()) {
    info.flags = TVHT_NOWHERE;
    return nullptr;
  }
  HTREEITEM item = rows[(size_t)row];
  int indent = IndentOf(hwnd, m, item);
  CRect text = TextRect(hwnd, m, item, row);
  int imageLeft = indent;
  // Tests run from left to right, so each may assume the ones before it failed. For an indent
  // position of 38 and a step of 19, x below 19 is plain indent and 19 to 37 is the button cell.
  // That whole cell counts as the button, not just the small box drawn in it.
  if (pt.x < indent - m.indent)
    info.flags = TVHT_ONITEMINDENT;
  else if (pt.x < indent)
    info.flags = HasButton(item) && (StyleOf(hwnd) & TVS_HASBUTTONS) && (indent > 0) ? TVHT_ONITEMBUTTON
                                                                                    : TVHT_ONITEMINDENT;
  else if (pt.x < text.left && ImageWidth(m) && pt.x >= imageLeft)
    info.flags = TVHT_ONITEMICON;
  else if (pt.x < text.right)
    info.flags = TVHT_ONITEMLABEL;
  else
    info.flags = TVHT_ONITEMRIGHT;
  info.hItem = item;
  return item;
}

// Sets every second pixel, both ends included: from 4 to 10 it sets 4, 6, 8 and 10. Lines are
// vertical or horizontal only; when the x values differ, y2 is ignored.
void DrawDottedLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF color) {
  if (x1 == x2)
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); y += 2) SetPixelV(dc, x1, y, color);
  else
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); x += 2) SetPixelV(dc, x, y1, color);
}

void Paint(HWND hwnd, TreeModel& m) {
  DWORD style = StyleOf(hwnd);
  BOOL focused = GetFocus() == hwnd;
  BOOL enabled = IsWindowEnabled(hwnd);
  std::vector<HTREEITEM> rows = Rows(m);
  PaintControl(hwnd, [&](HDC dc, const CRect& client) {
    FillColor(dc, client, enabled ? COLOR_WINDOW : COLOR_3DFACE);
    COLORREF lineColor = GetSysColor(COLOR_3DSHADOW);
    int half = m.itemHeight / 2;
    for (int row = m.top; row < (int)rows.size(); ++row) {
      int y = (row - m.top) * m.itemHeight;
      // Tested on the row's top edge, so a row cut off by the bottom of the window is still drawn.
      if (y >= client.bottom) break;
      HTREEITEM item = rows[(size_t)row];
      int indent = IndentOf(hwnd, m, item);
      // The middle of the cell left of the item: indent 38 with a step of 19 gives 38 - 9 = 29.
      // Lines and button share this x.
      int mid = indent - m.indent / 2;
      if ((style & TVS_HASLINES) && indent > 0) {
        // The line from the parent down to this item and on to the next sibling.
        DrawDottedLine(dc, mid, y, mid, Sibling(item, 1) ? y + m.itemHeight : y + half, lineColor);
        DrawDottedLine(dc, mid, y + half, indent, y + half, lineColor);
        // One column per ancestor, moving left a level at a time. A column gets a line only if
        // that ancestor has a later sibling to lead to. Without lines at the root, a child of a
        // top-level item has mid 10, so its ancestor column falls at -9 and is skipped.
        int ancestorX = mid - m.indent;
        for (LxTreeItem* p = item->parent; p && p != &m.root; p = p->parent, ancestorX -= m.indent)
          if (Sibling(p, 1) && ancestorX >= 0) DrawDottedLine(dc, ancestorX, y, ancestorX, y + m.itemHeight, lineColor);
      }
      if ((style & TVS_HASBUTTONS) && HasButton(item) && indent > 0) {
        // Right and bottom edges are exclusive, so this is a 9 by 9 box centred on mid. It is
        // drawn after the lines and covers them.
        CRect box(mid - 4, y + half - 4, mid + 5, y + half + 5);
        FillColor(dc, box, COLOR_WINDOW);
        FrameRect(dc, &box, GetSysColorBrush(COLOR_3DSHADOW));
        FillColor(dc, CRect(mid - 2, y + half, mid + 3, y + half + 1), COLOR_WINDOWTEXT);
        // The bar above is the minus; this upright stroke turns it into a plus for a collapsed
        // item.
        if (!Expanded(item)) FillColor(dc, CRect(mid, y + half - 2, mid + 1, y + half + 3), COLOR_WINDOWTEXT);
      }
      BOOL selected = item == m.selected || item == m.dropTarget;
      if (m.images) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(m.images, &cx, &cy);
        // The caret alone switches to selectedImage; a drop target is highlighted but keeps its
        // normal image.
        ImageList_Draw(m.images, item == m.selected ? item->selectedImage : item->image, dc, indent + 1,
                       y + (m.itemHeight - cy) / 2, ILD_TRANSPARENT);
      }
      CRect text = TextRect(hwnd, m, item, row);
      // Without the focus the caret is marked only under TVS_SHOWSELALWAYS, and then in the face
      // colour. A drop target gets the full highlight either way.
      BOOL highlight = selected && (focused || (style & TVS_SHOWSELALWAYS) || item == m.dropTarget);
      if (highlight) FillColor(dc, text, focused || item == m.dropTarget ? COLOR_HIGHLIGHT : COLOR_3DFACE);
      SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT
                                   : highlight && (focused || item == m.dropTarget) ? COLOR_HIGHLIGHTTEXT
                                                                                    : COLOR_WINDOWTEXT));
      CRect label = text;
      label.left += 2;
      DrawText(dc, item->text, item->text.GetLength(), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      if (selected && focused) DrawFocusRect(dc, &text);
    }
  });
}

void CopyItem(const TreeModel& m, const LxTreeItem* item, TVITEM& tv) {
  if (tv.mask & TVIF_TEXT) {
    if (tv.pszText && tv.cchTextMax > 0) {
      // Keeps one byte for the terminator: a text of 10 characters and a buffer of 8 give 7
      // characters and the zero. A longer text is cut without an error, which is why GetItemText
      // retries.
      size_t n = std::min((size_t)item->text.GetLength(), (size_t)tv.cchTextMax - 1);
      memcpy(tv.pszText, (const char*)item->text, n);
      tv.pszText[n] = 0;
    }
  }
  if (tv.mask & TVIF_IMAGE) tv.iImage = item->image;
  if (tv.mask & TVIF_SELECTEDIMAGE) tv.iSelectedImage = item->selectedImage;
  if (tv.mask & TVIF_PARAM) tv.lParam = item->data;
  // The drop highlight is not stored in the item's state but worked out from dropTarget here.
  if (tv.mask & TVIF_STATE) tv.state = (item->state | (item == m.dropTarget ? TVIS_DROPHILITED : 0u)) & tv.stateMask;
  // Reports whether a button would show, so an item with children gives 1 even if its flag was set
  // to 0.
  if (tv.mask & TVIF_CHILDREN) tv.cChildren = HasButton(item) ? 1 : 0;
}

void SetItem(const TVITEM& tv, LxTreeItem* item) {
  if (tv.mask & TVIF_TEXT) item->text = tv.pszText ? tv.pszText : "";
  if (tv.mask & TVIF_IMAGE) item->image = tv.iImage;
  if (tv.mask & TVIF_SELECTEDIMAGE) item->selectedImage = tv.iSelectedImage;
  if (tv.mask & TVIF_PARAM) item->data = tv.lParam;
  if (tv.mask & TVIF_STATE) {
    UINT mask = tv.stateMask & kSettableStates;
    // Bits outside the mask survive: clearing TVIS_BOLD on the caret leaves TVIS_SELECTED set.
    item->state = (item->state & ~mask) | (tv.state & mask);
  }
  if (tv.mask & TVIF_CHILDREN) item->childrenFlag = tv.cChildren;
}

void Key(HWND hwnd, TreeModel& m, UINT key) {
  NMTVKEYDOWN nm{};
  nm.wVKey = (WORD)key;
  NotifyParentOf(hwnd, TVN_KEYDOWN, &nm.hdr);
  // Built after the notification, because the parent may have changed the tree while handling the
  // key.
  std::vector<HTREEITEM> rows = Rows(m);
  if (rows.empty()) return;
  int row = m.selected ? RowOf(rows, m.selected) : -1;
  int page = VisibleRows(hwnd, m);
  // The clamp lets the cases below overshoot freely. With no caret, row is -1 and the down key
  // lands on row 0.
  auto go = [&](int to) { SelectCaret(hwnd, m, rows[(size_t)std::clamp(to, 0, (int)rows.size() - 1)], TVC_BYKEYBOARD); };
  switch (key) {
    case VK_UP: go(row < 0 ? 0 : row - 1); break;
    case VK_DOWN: go(row + 1); break;
    case VK_HOME: go(0); break;
    case VK_END: go((int)rows.size() - 1); break;
    // Paging moves by one row less than a page, so one row stays in view as a guide: from row 25
    // with a page of 10 it goes to 16.
    case VK_PRIOR: go(row - page + 1); break;
    case VK_NEXT: go(row + page - 1); break;
    case VK_LEFT:
      if (!m.selected) break;
      // The first press closes an open branch, the next moves to the parent. A top-level item
      // stays put, as the hidden root cannot be selected.
      if (Expanded(m.selected) && HasButton(m.selected))
        ExpandItem(hwnd, m, m.selected, TVE_COLLAPSE, TRUE);
      else if (m.selected->parent != &m.root)
        SelectCaret(hwnd, m, m.selected->parent, TVC_BYKEYBOARD);
      break;
    case VK_RIGHT:
      if (!m.selected || !HasButton(m.selected)) break;
      // The reverse of the left key: the first press opens the branch, the next goes to its first
      // child.
      if (!Expanded(m.selected))
        ExpandItem(hwnd, m, m.selected, TVE_EXPAND, TRUE);
      else if (!m.selected->children.empty())
        SelectCaret(hwnd, m, m.selected->children.front().get(), TVC_BYKEYBOARD);
      break;
    case VK_ADD:
      if (m.selected) ExpandItem(hwnd, m, m.selected, TVE_EXPAND, TRUE);
      break;
    case VK_SUBTRACT:
      if (m.selected) ExpandItem(hwnd, m, m.selected, TVE_COLLAPSE, TRUE);
      break;
    case VK_RETURN: {
      NMHDR hdr{};
      NotifyParentOf(hwnd, NM_RETURN, &hdr);
      break;
    }
    default: break;
  }
}

}  // namespace

LRESULT CALLBACK TreeViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // The model must exist before other messages are handled; until then they go to DefWindowProc.
    Find(hwnd)->control = std::make_unique<TreeModel>();
    return TRUE;
  }
  TreeModel* m = ModelOf(hwnd);
  if (!m) return DefWindowProc(hwnd, message, wParam, lParam);
  auto point = [&] { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; };
  switch (message) {
    case WM_CREATE:
      // Three pixels more than the text, but at least 18: a text height of 13 gives 18, one of 20
      // gives 23.
      m->itemHeight = std::max(TextHeight(hwnd) + 3, 18);
      return 0;
    case WM_SETFONT: {
      LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
      m->itemHeight = std::max(TextHeight(hwnd) + 3, 18);
      Changed(hwnd, *m);
      return result;
    }
    case TVM_INSERTITEM:
      return lParam ? (LRESULT)Insert(hwnd, *m, *(const TVINSERTSTRUCT*)lParam) : 0;
    case TVM_DELETEITEM: {
      HTREEITEM item = (HTREEITEM)lParam;
      // Null and TVI_ROOT both mean the whole tree. They are tested before Valid, which would
      // reject them.
      if (!item || item == TVI_ROOT) {
        while (!m->root.children.empty()) DeleteTree(hwnd, *m, m->root.children.back().get());
        m->top = 0;
      } else if (m->Valid(item)) {
        DeleteTree(hwnd, *m, item);
      } else {
        return FALSE;
      }
      Changed(hwnd, *m);
      return TRUE;
    }
    case TVM_EXPAND:
      // Expansion asked for by the program is silent; the mouse and keyboard paths pass TRUE and
      // do notify.
      return m->Valid((HTREEITEM)lParam) && ExpandItem(hwnd, *m, (HTREEITEM)lParam, (UINT)wParam, FALSE);
    case TVM_GETITEMRECT: {
      RECT* rect = (RECT*)lParam;
      if (!rect) return FALSE;
      // The caller puts the handle in the first bytes of the rectangle that also receives the
      // result, so it is read before anything is written.
      HTREEITEM item = *(HTREEITEM*)rect;
      if (!m->Valid(item)) return FALSE;
      int row = RowOf(Rows(*m), item);
      if (row < 0) return FALSE;
      CRect r = TextRect(hwnd, *m, item, row);
      // A zero wParam asks for the full width of the row, otherwise the rectangle hugs the text.
      if (!wParam) {
        CRect client;
        GetClientRect(hwnd, &client);
        r.left = 0;
        r.right = client.right;
      }
      *rect = r;
      return TRUE;
    }
    case TVM_GETCOUNT:
      return (LRESULT)m->live.size();
    case TVM_GETVISIBLECOUNT:
      return VisibleRows(hwnd, *m);
    case TVM_GETINDENT:
      return m->indent;
    case TVM_SETINDENT:
      m->indent = std::clamp((int)wParam, 4, 255);
      Changed(hwnd, *m);
      return 0;
    case TVM_GETITEMHEIGHT:
      return m->itemHeight;
    case TVM_GETIMAGELIST:
      return (LRESULT)(wParam == TVSIL_STATE ? m->stateImages : m->images);
    case TVM_SETIMAGELIST: {
      HIMAGELIST& slot = wParam == TVSIL_STATE ? m->stateImages : m->images;
      HIMAGELIST old = slot;
      slot = (HIMAGELIST)lParam;
      int cx = 0, cy = 0;
      // Rows only grow here: a 32-pixel image needs 34, while a smaller one leaves the height as
      // it is. Neither the old nor the new list is destroyed, and the old one goes back to the
      // caller.
      if (m->images && ImageList_GetIconSize(m->images, &cx, &cy)) m->itemHeight = std::max(m->itemHeight, cy + 2);
      Changed(hwnd, *m);
      return (LRESULT)old;
    }
    case TVM_GETNEXTITEM:
      return (LRESULT)NextItem(hwnd, *m, (HTREEITEM)lParam, (UINT)wParam);
    case TVM_SELECTITEM: {
      HTREEITEM item = (HTREEITEM)lParam;
      // Null passes, since it clears the caret or the drop target; a dead handle is refused before
      // it is used.
      if (item && !m->Valid(item)) return FALSE;
      switch (wParam) {
        case TVGN_CARET: return SelectCaret(hwnd, *m, item, TVC_UNKNOWN);
        case TVGN_DROPHILITE:
          m->dropTarget = item;
          InvalidateRect(hwnd, nullptr, TRUE);
          return TRUE;
        case TVGN_FIRSTVISIBLE: {
          if (!item) return FALSE;
          // Opens the ancestors so that the next line finds a row. Changed may then lower top:
          // with 30 rows and a page of 10, row 25 asks for 25 and gets 20.
          EnsureVisible(hwnd, *m, item);
          m->top = RowOf(Rows(*m), item);
          Changed(hwnd, *m);
          return TRUE;
        }
        default: return FALSE;
      }
    }
    case TVM_GETITEM: {
      TVITEM* tv = (TVITEM*)lParam;
      if (!tv || !m->Valid(tv->hItem)) return FALSE;
      CopyItem(*m, tv->hItem, *tv);
      return TRUE;
    }
    case TVM_SETITEM: {
      const TVITEM* tv = (const TVITEM*)lParam;
      if (!tv || !m->Valid(tv->hItem)) return FALSE;
      SetItem(*tv, tv->hItem);
      Changed(hwnd, *m);
      return TRUE;
    }
    case TVM_HITTEST: {
      TVHITTESTINFO* info = (TVHITTESTINFO*)lParam;
      return info ? (LRESULT)HitTest(hwnd, *m, *info) : 0;
    }
    case TVM_ENSUREVISIBLE:
      if (!m->Valid((HTREEITEM)lParam)) return FALSE;
      EnsureVisible(hwnd, *m, (HTREEITEM)lParam);
      return TRUE;
    case TVM_SORTCHILDREN: {
      HTREEITEM item = (HTREEITEM)lParam;
      LxTreeItem* parent = (!item || item == TVI_ROOT) ? &m->root : item;
      if (parent != &m->root && !m->Valid(parent)) return FALSE;
      // Sorts the direct children only, ignoring case and keeping the order of equal texts. Only
      // the owning pointers move, so handles stay valid.
      std::stable_sort(parent->children.begin(), parent->children.end(),
                       [](const auto& a, const auto& b) { return a->text.CompareNoCase(b->text) < 0; });
      Changed(hwnd, *m);
      return TRUE;
    }
    case WM_PAINT:
      Paint(hwnd, *m);
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased, because Paint fills the whole client area itself.
      return 1;
    case WM_SIZE:
      UpdateScrollBar(hwnd, *m);
      return 0;
    case WM_VSCROLL: {
      int page = VisibleRows(hwnd, *m);
      switch (LOWORD(wParam)) {
        case SB_LINEUP: --m->top; break;
        case SB_LINEDOWN: ++m->top; break;
        case SB_PAGEUP: m->top -= page; break;
        case SB_PAGEDOWN: m->top += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: m->top = (short)HIWORD(wParam); break;
        case SB_TOP: m->top = 0; break;
        // Deliberately beyond the end, as there are at least as many live items as shown rows;
        // Changed brings it back to the last page. The line and page steps rely on the same clamp.
        case SB_BOTTOM: m->top = (int)m->live.size(); break;
        default: return 0;
      }
      Changed(hwnd, *m);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      SetFocus(hwnd);
      TVHITTESTINFO info{point(), 0, nullptr};
      HTREEITEM item = HitTest(hwnd, *m, info);
      NMHDR hdr{};
      // A click on the button opens or closes the branch without moving the caret there.
      if (item && (info.flags & TVHT_ONITEMBUTTON)) {
        ExpandItem(hwnd, *m, item, TVE_TOGGLE, TRUE);
      } else if (item && (info.flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT))) {
        SelectCaret(hwnd, *m, item, TVC_BYMOUSE);
        if (message == WM_LBUTTONDBLCLK) {
          // A nonzero answer from the parent keeps the double click from toggling the branch.
          // NM_DBLCLK has gone out here, so the return below avoids sending it twice.
          if (!NotifyParentOf(hwnd, NM_DBLCLK, &hdr) && HasButton(item) && m->Valid(item))
            ExpandItem(hwnd, *m, item, TVE_TOGGLE, TRUE);
          return 0;
        }
      }
      NotifyParentOf(hwnd, message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_CLICK, &hdr);
      return 0;
    }
    case WM_RBUTTONDOWN: {
      SetFocus(hwnd);
      NMHDR hdr{};
      // The caret does not move on a right click. If the parent answers zero, a context menu
      // request follows, in the screen coordinates that WM_CONTEXTMENU uses.
      if (!NotifyParentOf(hwnd, NM_RCLICK, &hdr)) {
        POINT screen = point();
        ClientToScreen(hwnd, &screen);
        SendMessage(hwnd, WM_CONTEXTMENU, (WPARAM)hwnd, MAKELPARAM(screen.x, screen.y));
      }
      return 0;
    }
    case WM_CONTEXTMENU:
      return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_KEYDOWN:
      Key(hwnd, *m, (UINT)wParam);
      return 0;
    case WM_GETDLGCODE:
      // Keeps a dialog from taking the arrow keys for moving between controls.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      // The highlight colours and the focus rectangle depend on the focus, so both gaining and
      // losing it need a repaint.
      InvalidateRect(hwnd, nullptr, TRUE);
      NMHDR hdr{};
      NotifyParentOf(hwnd, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS, &hdr);
      return 0;
    }
    // Deletes item by item, so that the parent gets TVN_DELETEITEM for what is left and can
    // release its data while the window still exists.
    case WM_DESTROY:
      while (!m->root.children.empty()) DeleteTree(hwnd, *m, m->root.children.back().get());
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace lxuser

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TREEVIEW, nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT insert) {
  return (HTREEITEM)SendMessage(TVM_INSERTITEM, 0, (LPARAM)insert);
}

// Insert reads only the fields named in mask; the other arguments are ignored.
HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM data, HTREEITEM parent, HTREEITEM after) {
  TVINSERTSTRUCT is{};
  is.hParent = parent;
  is.hInsertAfter = after;
  is.item.mask = mask;
  // The cast only drops const: Insert copies the text and does not write through the pointer.
  is.item.pszText = (LPSTR)text;
  is.item.iImage = image;
  is.item.iSelectedImage = selectedImage;
  is.item.state = state;
  is.item.stateMask = stateMask;
  is.item.lParam = data;
  return InsertItem(&is);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  // The tree's own texts are bounded by what was put in; ask for the whole of it.
  std::vector<char> buffer(4096);
  for (;;) {
    TVITEM tv{};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = buffer.data();
    tv.cchTextMax = (int)buffer.size();
    if (!GetItem(&tv)) return CString();
    size_t length = strlen(buffer.data());
    // A text that fills the buffer may have been cut, so the loop ends only with a byte to spare.
    // A length of 4095 in 4096 bytes retries with 16384. At 1 << 24 bytes it stops growing and
    // returns what fitted.
    if (length + 1 < buffer.size() || buffer.size() >= (1u << 24)) return CString(buffer.data(), (int)length);
    buffer.resize(buffer.size() * 4);
  }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
  TVITEM tv{};
  tv.mask = TVIF_TEXT;
  tv.hItem = item;
  tv.pszText = (LPSTR)text;
  return SetItem(&tv);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  TVITEM tv{};
  tv.mask = TVIF_PARAM;
  tv.hItem = item;
  // Zero comes back both for a dead handle and for an item whose data is zero.
  return GetItem(&tv) ? (DWORD_PTR)tv.lParam : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  TVITEM tv{};
  tv.mask = TVIF_PARAM;
  tv.hItem = item;
  tv.lParam = (LPARAM)data;
  return SetItem(&tv);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  TVITEM tv{};
  tv.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  tv.hItem = item;
  // On failure the caller's two variables are left untouched.
  if (!GetItem(&tv)) return FALSE;
  image = tv.iImage;
  selectedImage = tv.iSelectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  TVITEM tv{};
  tv.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  tv.hItem = item;
  tv.iImage = image;
  tv.iSelectedImage = selectedImage;
  return SetItem(&tv);
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
  TVITEM tv{};
  tv.mask = TVIF_STATE;
  tv.hItem = item;
  tv.stateMask = mask;
  return GetItem(&tv) ? tv.state & mask : 0;
}

// Only the bits in kSettableStates take effect. Others are dropped and the call still succeeds, so
// SelectItem-style messages are the way to move the caret.
BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  TVITEM tv{};
  tv.mask = TVIF_STATE;
  tv.hItem = item;
  tv.state = state;
  tv.stateMask = mask;
  return SetItem(&tv);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
  if (!rect) return FALSE;
  *(HTREEITEM*)rect = item;
  // The handle travels in the rectangle itself, so after a failure its first bytes hold the
  // handle, not a position.
  return (BOOL)SendMessage(TVM_GETITEMRECT, (WPARAM)textOnly, (LPARAM)rect);
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  TVHITTESTINFO info{point, 0, nullptr};
  HTREEITEM item = HitTest(&info);
  // The flags are filled in even when no item is hit, and then tell on which side the point lies
  // or that it is below the last row.
  if (flags) *flags = info.flags;
  return item;
}

HIMAGELIST CTreeCtrl::SetImageList(CImageList* list, int which) {
  // A null list removes the images. The result is the list used before, which the tree does not
  // free.
  return (HIMAGELIST)SendMessage(TVM_SETIMAGELIST, (WPARAM)which, (LPARAM)(list ? list->GetSafeHandle() : nullptr));
}
