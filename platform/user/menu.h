#pragma once
// Menus: items with a text and a command identifier, separators and
// sub-menus, read from a menu template or built by AppendMenu, and shown as
// a pop-up with TrackPopupMenu. The pop-up takes the mouse and the keyboard
// until an item is chosen (Return, a click or the item's & letter, else its
// first letter) or the choice is abandoned (Escape, a click elsewhere,
// WM_CANCELMODE); the chosen command goes to the owner window as
// WM_COMMAND. Menu bars are not drawn: a frame's menu is for its commands
// only. Menu templates are resources of type
// RT_MENU in the resource-script form:
//
//   MENU
//   BEGIN
//     POPUP "Folder"
//     BEGIN
//       MENUITEM "Load components...", 21588
//       MENUITEM SEPARATOR
//       MENUITEM "Add component", 21594, GRAYED
//     END
//   END
//
// A damaged template is refused, never half used, and sizes are bounded.
#include <memory>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/object.h"

class CWnd;

inline constexpr auto MF_BYCOMMAND = 0x0000u;
inline constexpr auto MF_STRING = 0x0000u;
inline constexpr auto MF_ENABLED = 0x0000u;
inline constexpr auto MF_UNCHECKED = 0x0000u;
inline constexpr auto MF_GRAYED = 0x0001u;
inline constexpr auto MF_DISABLED = 0x0002u;
inline constexpr auto MF_CHECKED = 0x0008u;
inline constexpr auto MF_POPUP = 0x0010u;
inline constexpr auto MF_BYPOSITION = 0x0400u;
inline constexpr auto MF_SEPARATOR = 0x0800u;

inline constexpr auto TPM_LEFTALIGN = 0x0000u;
inline constexpr auto TPM_RIGHTBUTTON = 0x0002u;
inline constexpr auto TPM_NONOTIFY = 0x0080u;
inline constexpr auto TPM_RETURNCMD = 0x0100u;

class LXAPI CMenu : public CObject {
  DECLARE_DYNAMIC(CMenu)
public:
  CMenu();
  ~CMenu() override;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  // From an RT_MENU resource of the module chain; FALSE when it is missing or damaged.
  BOOL LoadMenu(UINT id);
  BOOL LoadMenu(LPCTSTR name);
  // From template text; FALSE (with the reason in error) for a damaged one.
  BOOL LoadMenuIndirect(const char* text, size_t length, CString* error = nullptr);
  BOOL CreatePopupMenu();
  // MF_STRING with an id, MF_SEPARATOR, or MF_POPUP with a menu made by
  // CreatePopupMenu, whose items move into this one.
  BOOL AppendMenu(UINT flags, UINT_PTR idOrMenu = 0, LPCTSTR text = nullptr);
  BOOL DestroyMenu();

  int GetMenuItemCount() const;
  // The command id at a position; 0 for a separator, -1 for a sub-menu or no item.
  UINT GetMenuItemID(int position) const;
  // Owned by this menu; NULL when the item has no sub-menu.
  CMenu* GetSubMenu(int position) const;
  int GetMenuString(UINT item, CString& text, UINT flags) const;
  UINT GetMenuState(UINT item, UINT flags) const;
  UINT EnableMenuItem(UINT item, UINT enable);
  UINT CheckMenuItem(UINT item, UINT check);

  // Shows the menu at the screen point and waits for the choice. Answers the
  // command chosen (0 for none) with TPM_RETURNCMD, else TRUE when one was
  // chosen, which is then posted to the owner unless TPM_NONOTIFY.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT ignored = nullptr);

  struct Item {
    CString text;
    UINT id = 0;
    UINT state = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR
    std::unique_ptr<CMenu> sub;
  };

private:
  int Find(UINT item, UINT flags) const;
  std::vector<Item> m_items;
  BOOL m_bCreated = FALSE;
};
