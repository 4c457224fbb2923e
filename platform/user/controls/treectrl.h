/*
 * Puts typed methods over the window messages of a tree control. CTreeCtrl declares no fields of
 * its own: an inline method packs its arguments into wParam and lParam, sends a message to the
 * window and casts the answer back, so the window must exist before it is called. Items are named
 * by HTREEITEM handles. Moving through the tree goes through GetNextItem with a TVGN_ code, and
 * changing the selection, drop target or first visible row goes through Select with codes from the
 * same set.
 */
#pragma once
// Tree views ("SysTreeView32"): items with a text, an image and a selected
// image from the tree's image list, and 32-bit item data, arranged under
// parents that expand and collapse. The tree tells its parent about
// selection, expansion, clicks and deleted items with WM_NOTIFY.
#include "platform/user/controls/imagelist.h"
#include "platform/user/wnd.h"

inline constexpr char WC_TREEVIEW[] = "SysTreeView32";

// Only declared here, so code using this header can store and compare handles but cannot look
// inside an item.
struct LxTreeItem;
typedef LxTreeItem* HTREEITEM;

// These markers are small negative numbers cast to handles, so TVI_ROOT is 0xFFFF0000 in 32 bits.
// They point at no item: code that takes a handle must compare it with them before following it as
// a pointer.
#define TVI_ROOT ((HTREEITEM)(ULONG_PTR)-0x10000)
#define TVI_FIRST ((HTREEITEM)(ULONG_PTR)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(ULONG_PTR)-0x0FFFE)
#define TVI_SORT ((HTREEITEM)(ULONG_PTR)-0x0FFFD)

inline constexpr auto TVS_HASBUTTONS = 0x0001u;
inline constexpr auto TVS_HASLINES = 0x0002u;
inline constexpr auto TVS_LINESATROOT = 0x0004u;
inline constexpr auto TVS_EDITLABELS = 0x0008u;
inline constexpr auto TVS_DISABLEDRAGDROP = 0x0010u;
inline constexpr auto TVS_SHOWSELALWAYS = 0x0020u;

// Bits for TVITEM::mask, which names the fields that take part in a call. They combine: TVIF_TEXT
// | TVIF_PARAM is 0x0005 and covers pszText and lParam.
inline constexpr auto TVIF_TEXT = 0x0001u;
inline constexpr auto TVIF_IMAGE = 0x0002u;
inline constexpr auto TVIF_PARAM = 0x0004u;
inline constexpr auto TVIF_STATE = 0x0008u;
inline constexpr auto TVIF_HANDLE = 0x0010u;
inline constexpr auto TVIF_SELECTEDIMAGE = 0x0020u;
inline constexpr auto TVIF_CHILDREN = 0x0040u;

// Bits for TVITEM::state. stateMask names the bits that are meant, so one state can be changed
// while the others keep their values.
inline constexpr auto TVIS_SELECTED = 0x0002u;
inline constexpr auto TVIS_DROPHILITED = 0x0008u;
inline constexpr auto TVIS_BOLD = 0x0010u;
inline constexpr auto TVIS_EXPANDED = 0x0020u;
inline constexpr auto TVIS_EXPANDEDONCE = 0x0040u;

// TVE_TOGGLE equals TVE_COLLAPSE | TVE_EXPAND, so compare the whole code: a test for the
// TVE_EXPAND bit alone would also match a toggle.
inline constexpr auto TVE_COLLAPSE = 0x0001u;
inline constexpr auto TVE_EXPAND = 0x0002u;
inline constexpr auto TVE_TOGGLE = 0x0003u;

// One set of codes serves both TVM_GETNEXTITEM and TVM_SELECTITEM. Select's wrappers below use
// just TVGN_CARET, TVGN_DROPHILITE and TVGN_FIRSTVISIBLE; the other codes describe a step from one
// item to another or a place to look one up.
inline constexpr auto TVGN_ROOT = 0x0000u;
inline constexpr auto TVGN_NEXT = 0x0001u;
inline constexpr auto TVGN_PREVIOUS = 0x0002u;
inline constexpr auto TVGN_PARENT = 0x0003u;
inline constexpr auto TVGN_CHILD = 0x0004u;
inline constexpr auto TVGN_FIRSTVISIBLE = 0x0005u;
inline constexpr auto TVGN_NEXTVISIBLE = 0x0006u;
inline constexpr auto TVGN_PREVIOUSVISIBLE = 0x0007u;
inline constexpr auto TVGN_DROPHILITE = 0x0008u;
inline constexpr auto TVGN_CARET = 0x0009u;
inline constexpr auto TVGN_LASTVISIBLE = 0x000Au;

inline constexpr auto TVHT_NOWHERE = 0x0001u;
inline constexpr auto TVHT_ONITEMICON = 0x0002u;
inline constexpr auto TVHT_ONITEMLABEL = 0x0004u;
inline constexpr auto TVHT_ONITEMINDENT = 0x0008u;
inline constexpr auto TVHT_ONITEMBUTTON = 0x0010u;
inline constexpr auto TVHT_ONITEMRIGHT = 0x0020u;
inline constexpr auto TVHT_ONITEMSTATEICON = 0x0040u;
// Adds up to 0x0046. The indent, the expand button and the space right of the text are left out,
// so testing flags against this mask tells a click on the item itself from one elsewhere in its
// row.
inline constexpr auto TVHT_ONITEM = (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON);
inline constexpr auto TVHT_ABOVE = 0x0100u;
inline constexpr auto TVHT_BELOW = 0x0200u;
inline constexpr auto TVHT_TORIGHT = 0x0400u;
inline constexpr auto TVHT_TOLEFT = 0x0800u;

inline constexpr auto TVC_UNKNOWN = 0x0000u;
inline constexpr auto TVC_BYMOUSE = 0x0001u;
inline constexpr auto TVC_BYKEYBOARD = 0x0002u;

inline constexpr auto TVSIL_NORMAL = 0;
inline constexpr auto TVSIL_STATE = 2;

inline constexpr auto TVM_INSERTITEM = 0x1100;
inline constexpr auto TVM_DELETEITEM = 0x1101;
inline constexpr auto TVM_EXPAND = 0x1102;
inline constexpr auto TVM_GETITEMRECT = 0x1104;
inline constexpr auto TVM_GETCOUNT = 0x1105;
inline constexpr auto TVM_GETINDENT = 0x1106;
inline constexpr auto TVM_SETINDENT = 0x1107;
inline constexpr auto TVM_GETIMAGELIST = 0x1108;
inline constexpr auto TVM_SETIMAGELIST = 0x1109;
inline constexpr auto TVM_GETNEXTITEM = 0x110A;
inline constexpr auto TVM_SELECTITEM = 0x110B;
inline constexpr auto TVM_GETITEM = 0x110C;
inline constexpr auto TVM_SETITEM = 0x110D;
inline constexpr auto TVM_GETVISIBLECOUNT = 0x1110;
inline constexpr auto TVM_HITTEST = 0x1111;
inline constexpr auto TVM_SORTCHILDREN = 0x1113;
inline constexpr auto TVM_ENSUREVISIBLE = 0x1114;
inline constexpr auto TVM_GETITEMHEIGHT = 0x111C;

// Notifications common to the controls that use WM_NOTIFY.
inline constexpr auto NM_CLICK = ((UINT)-2);
// The codes are negative numbers held as UINT, so this one is 0xFFFFFFFD. Compare them with an
// unsigned code; a test such as code < 0 on a UINT is false for all values.
inline constexpr auto NM_DBLCLK = ((UINT)-3);
inline constexpr auto NM_RETURN = ((UINT)-4);
inline constexpr auto NM_RCLICK = ((UINT)-5);
inline constexpr auto NM_RDBLCLK = ((UINT)-6);
inline constexpr auto NM_SETFOCUS = ((UINT)-7);
inline constexpr auto NM_KILLFOCUS = ((UINT)-8);

// The -ING codes announce a change about to happen and the -ED codes one that has happened, so a
// handler that reads the tree's current state must know which of the two it is serving.
inline constexpr auto TVN_SELCHANGING = ((UINT)-401);
inline constexpr auto TVN_SELCHANGED = ((UINT)-402);
inline constexpr auto TVN_ITEMEXPANDING = ((UINT)-405);
inline constexpr auto TVN_ITEMEXPANDED = ((UINT)-406);
inline constexpr auto TVN_DELETEITEM = ((UINT)-409);
inline constexpr auto TVN_KEYDOWN = ((UINT)-412);

// Carries item data both ways. Set mask and hItem first. To read text, also point pszText at a
// buffer of your own and give its size, with room for the ending zero, in cchTextMax.
struct TVITEM {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
};
typedef TVITEM* LPTVITEM;

// Both handles accept the TVI_ markers as well as real items: TVI_ROOT as the parent makes a
// top-level item, and TVI_LAST puts it after its siblings.
struct TVINSERTSTRUCT {
  HTREEITEM hParent;
  HTREEITEM hInsertAfter;
  TVITEM item;
};
typedef TVINSERTSTRUCT* LPTVINSERTSTRUCT;

// hdr must stay the first member: WM_NOTIFY hands over an NMHDR pointer, which the handler casts
// to this type once it has checked the code.
struct NMTREEVIEW {
  NMHDR hdr;
  UINT action;  // TVC_ for selection, TVE_ for expansion
  TVITEM itemOld;
  TVITEM itemNew;
  POINT ptDrag;
};
typedef NMTREEVIEW* LPNMTREEVIEW;

struct NMTVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};

// The caller fills in pt, in client coordinates; flags and hItem are filled in by the hit test.
struct TVHITTESTINFO {
  POINT pt;
  UINT flags;
  HTREEITEM hItem;
};
typedef TVHITTESTINFO* LPTVHITTESTINFO;

class LXAPI CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)
public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  HTREEITEM InsertItem(LPTVINSERTSTRUCT insert);
  HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                       LPARAM data, HTREEITEM parent, HTREEITEM after);
  // With the defaults, InsertItem("A") adds a top-level item after the existing ones. A literal 0
  // as second and third argument selects the image overload below, because int is a better match
  // than a null handle.
  HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  BOOL DeleteItem(HTREEITEM item) { return (BOOL)SendMessage(TVM_DELETEITEM, 0, (LPARAM)item); }
  // Passes the root marker in place of an item, so the handler of TVM_DELETEITEM has to recognise
  // TVI_ROOT as the whole tree.
  BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
  BOOL Expand(HTREEITEM item, UINT code) { return (BOOL)SendMessage(TVM_EXPAND, code, (LPARAM)item); }

  // The navigation getters below end here. A null answer means there is no such item, which is
  // what ends a loop over siblings or children. Lookups that start from no item, such as the root
  // or the selection, pass null.
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const {
    return (HTREEITEM)SendMessage(TVM_GETNEXTITEM, code, (LPARAM)item);
  }
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
  HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
  HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
  HTREEITEM GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
  HTREEITEM GetPrevVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUSVISIBLE); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
  HTREEITEM GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }
  // What is set here under a code is read back through GetNextItem with the same code: SelectItem
  // pairs with GetSelectedItem, and SelectDropTarget with GetDropHilightItem.
  BOOL Select(HTREEITEM item, UINT code) { return (BOOL)SendMessage(TVM_SELECTITEM, code, (LPARAM)item); }
  BOOL SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }
  BOOL SelectDropTarget(HTREEITEM item) { return Select(item, TVGN_DROPHILITE); }
  BOOL SelectSetFirstVisible(HTREEITEM item) { return Select(item, TVGN_FIRSTVISIBLE); }
  BOOL EnsureVisible(HTREEITEM item) { return (BOOL)SendMessage(TVM_ENSUREVISIBLE, 0, (LPARAM)item); }

  // The answer is written into the caller's structure, so a TVITEM reused for several items needs
  // its mask and hItem set again where they differ.
  BOOL GetItem(TVITEM* item) const { return (BOOL)SendMessage(TVM_GETITEM, 0, (LPARAM)item); }
  BOOL SetItem(TVITEM* item) { return (BOOL)SendMessage(TVM_SETITEM, 0, (LPARAM)item); }
  CString GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, LPCTSTR text);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  // A caller that stores a pointer here still owns what it points to; TVN_DELETEITEM is the moment
  // to release it.
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
  UINT GetItemState(HTREEITEM item, UINT mask) const;
  BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
  // Looks for a real first child and does not consult cChildren, so an item merely marked as
  // having children answers FALSE until one is inserted.
  BOOL ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != nullptr; }
  // The row of the item (or only its text) in client coordinates; FALSE when it is not shown.
  BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
  UINT GetCount() const { return (UINT)SendMessage(TVM_GETCOUNT); }
  UINT GetVisibleCount() const { return (UINT)SendMessage(TVM_GETVISIBLECOUNT); }
  UINT GetIndent() const { return (UINT)SendMessage(TVM_GETINDENT); }
  void SetIndent(UINT indent) { SendMessage(TVM_SETINDENT, indent); }
  int GetItemHeight() const { return (int)SendMessage(TVM_GETITEMHEIGHT); }
  BOOL SortChildren(HTREEITEM item) { return (BOOL)SendMessage(TVM_SORTCHILDREN, 0, (LPARAM)item); }

  HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
  // Gives the item as the return value while the caller's structure also carries the flags, which
  // tell which part of the row was hit.
  HTREEITEM HitTest(TVHITTESTINFO* info) const { return (HTREEITEM)SendMessage(TVM_HITTEST, 0, (LPARAM)info); }
  // The tree draws from the list without owning it; answers the previous one.
  HIMAGELIST SetImageList(CImageList* list, int which);
  HIMAGELIST GetImageList(int which) const { return (HIMAGELIST)SendMessage(TVM_GETIMAGELIST, (WPARAM)which); }
};
