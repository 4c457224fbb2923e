#pragma once
// Message identifiers, window styles and the other numeric vocabulary of the
// window system, with the values the chart code and its resources rely on.
#include "platform/core/wintypes.h"

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};
typedef MSG* LPMSG;

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

// Window messages.
inline constexpr auto WM_NULL = 0x0000;
inline constexpr auto WM_CREATE = 0x0001;
inline constexpr auto WM_DESTROY = 0x0002;
inline constexpr auto WM_MOVE = 0x0003;
inline constexpr auto WM_SIZE = 0x0005;
inline constexpr auto WM_ACTIVATE = 0x0006;
inline constexpr auto WM_SETFOCUS = 0x0007;
inline constexpr auto WM_KILLFOCUS = 0x0008;
inline constexpr auto WM_ENABLE = 0x000A;
inline constexpr auto WM_SETREDRAW = 0x000B;
inline constexpr auto WM_SETTEXT = 0x000C;
inline constexpr auto WM_GETTEXT = 0x000D;
inline constexpr auto WM_GETTEXTLENGTH = 0x000E;
#define WM_PAINT 0x000F
inline constexpr auto WM_CLOSE = 0x0010;
inline constexpr auto WM_QUIT = 0x0012;
inline constexpr auto WM_ERASEBKGND = 0x0014;
inline constexpr auto WM_SHOWWINDOW = 0x0018;
#define WM_CANCELMODE 0x001F
inline constexpr auto WM_SETCURSOR = 0x0020;
inline constexpr auto WM_MOUSEACTIVATE = 0x0021;
inline constexpr auto WM_DRAWITEM = 0x002B;
inline constexpr auto WM_MEASUREITEM = 0x002C;
inline constexpr auto WM_SETFONT = 0x0030;
inline constexpr auto WM_GETFONT = 0x0031;
inline constexpr auto WM_NOTIFY = 0x004E;
inline constexpr auto WM_CONTEXTMENU = 0x007B;
inline constexpr auto WM_NCCREATE = 0x0081;
inline constexpr auto WM_NCDESTROY = 0x0082;
inline constexpr auto WM_NCHITTEST = 0x0084;
inline constexpr auto WM_NCPAINT = 0x0085;
inline constexpr auto WM_GETDLGCODE = 0x0087;
inline constexpr auto WM_KEYFIRST = 0x0100;
inline constexpr auto WM_KEYDOWN = 0x0100;
inline constexpr auto WM_KEYUP = 0x0101;
inline constexpr auto WM_CHAR = 0x0102;
inline constexpr auto WM_SYSKEYDOWN = 0x0104;
inline constexpr auto WM_SYSKEYUP = 0x0105;
inline constexpr auto WM_KEYLAST = 0x0108;
inline constexpr auto WM_INITDIALOG = 0x0110;
inline constexpr auto WM_COMMAND = 0x0111;
inline constexpr auto WM_SYSCOMMAND = 0x0112;
inline constexpr auto SC_CLOSE = 0xF060;
inline constexpr auto WM_TIMER = 0x0113;
inline constexpr auto WM_HSCROLL = 0x0114;
inline constexpr auto WM_VSCROLL = 0x0115;
inline constexpr auto WM_ENTERIDLE = 0x0121;
inline constexpr auto WM_MOUSEFIRST = 0x0200;
inline constexpr auto WM_MOUSEMOVE = 0x0200;
inline constexpr auto WM_LBUTTONDOWN = 0x0201;
inline constexpr auto WM_LBUTTONUP = 0x0202;
inline constexpr auto WM_LBUTTONDBLCLK = 0x0203;
inline constexpr auto WM_RBUTTONDOWN = 0x0204;
inline constexpr auto WM_RBUTTONUP = 0x0205;
inline constexpr auto WM_RBUTTONDBLCLK = 0x0206;
inline constexpr auto WM_MBUTTONDOWN = 0x0207;
inline constexpr auto WM_MBUTTONUP = 0x0208;
inline constexpr auto WM_MBUTTONDBLCLK = 0x0209;
inline constexpr auto WM_MOUSELAST = 0x0209;
inline constexpr auto WM_CAPTURECHANGED = 0x0215;
#define WM_QUERYNEWPALETTE 0x030F
inline constexpr auto WM_PALETTEISCHANGING = 0x0310;
inline constexpr auto WM_PALETTECHANGED = 0x0311;
inline constexpr auto WM_USER = 0x0400;
inline constexpr auto WM_APP = 0x8000;

// Window styles.
inline constexpr auto WS_OVERLAPPED = 0x00000000u;
inline constexpr auto WS_POPUP = 0x80000000u;
inline constexpr auto WS_CHILD = 0x40000000u;
inline constexpr auto WS_MINIMIZE = 0x20000000u;
inline constexpr auto WS_VISIBLE = 0x10000000u;
inline constexpr auto WS_DISABLED = 0x08000000u;
inline constexpr auto WS_CLIPSIBLINGS = 0x04000000u;
inline constexpr auto WS_CLIPCHILDREN = 0x02000000u;
inline constexpr auto WS_MAXIMIZE = 0x01000000u;
inline constexpr auto WS_CAPTION = 0x00C00000u;
inline constexpr auto WS_BORDER = 0x00800000u;
inline constexpr auto WS_DLGFRAME = 0x00400000u;
inline constexpr auto WS_VSCROLL = 0x00200000u;
inline constexpr auto WS_HSCROLL = 0x00100000u;
inline constexpr auto WS_SYSMENU = 0x00080000u;
inline constexpr auto WS_THICKFRAME = 0x00040000u;
inline constexpr auto WS_GROUP = 0x00020000u;
inline constexpr auto WS_TABSTOP = 0x00010000u;
inline constexpr auto WS_MINIMIZEBOX = 0x00020000u;
inline constexpr auto WS_MAXIMIZEBOX = 0x00010000u;
#define WS_OVERLAPPEDWINDOW \
  (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
inline constexpr auto WS_POPUPWINDOW = (WS_POPUP | WS_BORDER | WS_SYSMENU);
inline constexpr auto WS_CHILDWINDOW = WS_CHILD;

inline constexpr auto WS_EX_DLGMODALFRAME = 0x00000001u;
inline constexpr auto WS_EX_NOPARENTNOTIFY = 0x00000004u;
inline constexpr auto WS_EX_TOPMOST = 0x00000008u;
inline constexpr auto WS_EX_TRANSPARENT = 0x00000020u;
inline constexpr auto WS_EX_TOOLWINDOW = 0x00000080u;
inline constexpr auto WS_EX_WINDOWEDGE = 0x00000100u;
inline constexpr auto WS_EX_CLIENTEDGE = 0x00000200u;
inline constexpr auto WS_EX_CONTROLPARENT = 0x00010000u;
inline constexpr auto WS_EX_STATICEDGE = 0x00020000u;
inline constexpr auto WS_EX_APPWINDOW = 0x00040000u;
inline constexpr auto WS_EX_NOACTIVATE = 0x08000000u;

// Window class styles.
inline constexpr auto CS_VREDRAW = 0x0001u;
inline constexpr auto CS_HREDRAW = 0x0002u;
inline constexpr auto CS_DBLCLKS = 0x0008u;
inline constexpr auto CS_OWNDC = 0x0020u;
inline constexpr auto CS_CLASSDC = 0x0040u;
inline constexpr auto CS_PARENTDC = 0x0080u;
inline constexpr auto CS_NOCLOSE = 0x0200u;
inline constexpr auto CS_SAVEBITS = 0x0800u;
inline constexpr auto CS_BYTEALIGNCLIENT = 0x1000u;
inline constexpr auto CS_BYTEALIGNWINDOW = 0x2000u;
inline constexpr auto CS_GLOBALCLASS = 0x4000u;

inline constexpr auto CW_USEDEFAULT = ((int)0x80000000);

// ShowWindow commands.
inline constexpr auto SW_HIDE = 0;
inline constexpr auto SW_SHOWNORMAL = 1;
inline constexpr auto SW_NORMAL = 1;
inline constexpr auto SW_SHOWMINIMIZED = 2;
inline constexpr auto SW_SHOWMAXIMIZED = 3;
inline constexpr auto SW_MAXIMIZE = 3;
inline constexpr auto SW_SHOWNOACTIVATE = 4;
inline constexpr auto SW_SHOW = 5;
inline constexpr auto SW_MINIMIZE = 6;
inline constexpr auto SW_SHOWMINNOACTIVE = 7;
inline constexpr auto SW_SHOWNA = 8;
inline constexpr auto SW_RESTORE = 9;
inline constexpr auto SW_SHOWDEFAULT = 10;

// SetWindowPos flags and z-order positions.
inline constexpr auto SWP_NOSIZE = 0x0001u;
inline constexpr auto SWP_NOMOVE = 0x0002u;
inline constexpr auto SWP_NOZORDER = 0x0004u;
inline constexpr auto SWP_NOREDRAW = 0x0008u;
inline constexpr auto SWP_NOACTIVATE = 0x0010u;
inline constexpr auto SWP_FRAMECHANGED = 0x0020u;
inline constexpr auto SWP_SHOWWINDOW = 0x0040u;
inline constexpr auto SWP_HIDEWINDOW = 0x0080u;
inline constexpr auto SWP_NOCOPYBITS = 0x0100u;
inline constexpr auto SWP_NOOWNERZORDER = 0x0200u;
inline constexpr auto SWP_NOSENDCHANGING = 0x0400u;
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)

// GetWindowLong indexes and GetWindow relations.
inline constexpr auto GWLP_WNDPROC = (-4);
inline constexpr auto GWLP_HINSTANCE = (-6);
inline constexpr auto GWLP_ID = (-12);
inline constexpr auto GWL_ID = (-12);
inline constexpr auto GWL_STYLE = (-16);
inline constexpr auto GWL_EXSTYLE = (-20);
inline constexpr auto GWLP_USERDATA = (-21);
inline constexpr auto GW_HWNDFIRST = 0;
inline constexpr auto GW_HWNDLAST = 1;
inline constexpr auto GW_HWNDNEXT = 2;
inline constexpr auto GW_HWNDPREV = 3;
inline constexpr auto GW_OWNER = 4;
inline constexpr auto GW_CHILD = 5;

// Message retrieval.
inline constexpr auto PM_NOREMOVE = 0x0000u;
inline constexpr auto PM_REMOVE = 0x0001u;
inline constexpr auto PM_NOYIELD = 0x0002u;

// RedrawWindow flags.
inline constexpr auto RDW_INVALIDATE = 0x0001u;
inline constexpr auto RDW_INTERNALPAINT = 0x0002u;
inline constexpr auto RDW_ERASE = 0x0004u;
inline constexpr auto RDW_VALIDATE = 0x0008u;
inline constexpr auto RDW_NOINTERNALPAINT = 0x0010u;
inline constexpr auto RDW_NOERASE = 0x0020u;
inline constexpr auto RDW_NOCHILDREN = 0x0040u;
inline constexpr auto RDW_ALLCHILDREN = 0x0080u;
inline constexpr auto RDW_UPDATENOW = 0x0100u;
inline constexpr auto RDW_ERASENOW = 0x0200u;
inline constexpr auto RDW_FRAME = 0x0400u;
inline constexpr auto RDW_NOFRAME = 0x0800u;

// Mouse activation answers, hit-test codes, activation states.
inline constexpr auto MA_ACTIVATE = 1;
inline constexpr auto MA_ACTIVATEANDEAT = 2;
inline constexpr auto MA_NOACTIVATE = 3;
inline constexpr auto MA_NOACTIVATEANDEAT = 4;
inline constexpr auto HTERROR = (-2);
inline constexpr auto HTTRANSPARENT = (-1);
inline constexpr auto HTNOWHERE = 0;
inline constexpr auto HTCLIENT = 1;
inline constexpr auto HTCAPTION = 2;
inline constexpr auto HTBORDER = 18;
inline constexpr auto WA_INACTIVE = 0;
inline constexpr auto WA_ACTIVE = 1;
inline constexpr auto WA_CLICKACTIVE = 2;

// WM_SIZE kinds.
inline constexpr auto SIZE_RESTORED = 0;
inline constexpr auto SIZE_MINIMIZED = 1;
inline constexpr auto SIZE_MAXIMIZED = 2;

// Mouse message key flags.
inline constexpr auto MK_LBUTTON = 0x0001u;
inline constexpr auto MK_RBUTTON = 0x0002u;
inline constexpr auto MK_SHIFT = 0x0004u;
inline constexpr auto MK_CONTROL = 0x0008u;
inline constexpr auto MK_MBUTTON = 0x0010u;

// Virtual keys.
inline constexpr auto VK_LBUTTON = 0x01;
inline constexpr auto VK_RBUTTON = 0x02;
inline constexpr auto VK_CANCEL = 0x03;
inline constexpr auto VK_MBUTTON = 0x04;
inline constexpr auto VK_BACK = 0x08;
inline constexpr auto VK_TAB = 0x09;
inline constexpr auto VK_RETURN = 0x0D;
inline constexpr auto VK_SHIFT = 0x10;
inline constexpr auto VK_CONTROL = 0x11;
inline constexpr auto VK_MENU = 0x12;
inline constexpr auto VK_PAUSE = 0x13;
inline constexpr auto VK_CAPITAL = 0x14;
inline constexpr auto VK_ESCAPE = 0x1B;
inline constexpr auto VK_SPACE = 0x20;
inline constexpr auto VK_PRIOR = 0x21;
inline constexpr auto VK_NEXT = 0x22;
inline constexpr auto VK_END = 0x23;
inline constexpr auto VK_HOME = 0x24;
inline constexpr auto VK_LEFT = 0x25;
inline constexpr auto VK_UP = 0x26;
inline constexpr auto VK_RIGHT = 0x27;
inline constexpr auto VK_DOWN = 0x28;
inline constexpr auto VK_INSERT = 0x2D;
inline constexpr auto VK_DELETE = 0x2E;
inline constexpr auto VK_NUMPAD0 = 0x60;
inline constexpr auto VK_MULTIPLY = 0x6A;
inline constexpr auto VK_ADD = 0x6B;
inline constexpr auto VK_SUBTRACT = 0x6D;
inline constexpr auto VK_DECIMAL = 0x6E;
#define VK_DIVIDE 0x6F
inline constexpr auto VK_F1 = 0x70;
inline constexpr auto VK_F4 = 0x73;
inline constexpr auto VK_F12 = 0x7B;
inline constexpr auto VK_NUMLOCK = 0x90;
inline constexpr auto VK_SCROLL = 0x91;
inline constexpr auto VK_LSHIFT = 0xA0;
inline constexpr auto VK_RSHIFT = 0xA1;
inline constexpr auto VK_LCONTROL = 0xA2;
inline constexpr auto VK_RCONTROL = 0xA3;
inline constexpr auto VK_LMENU = 0xA4;
inline constexpr auto VK_RMENU = 0xA5;

// Clipboard formats.
inline constexpr auto CF_TEXT = 1;
inline constexpr auto CF_BITMAP = 2;
inline constexpr auto CF_DIB = 8;
inline constexpr auto CF_PALETTE = 9;

// Standard cursors: integer resource names as the original platform numbered them.
#define IDC_ARROW ((LPCTSTR)(ULONG_PTR)32512)
#define IDC_IBEAM ((LPCTSTR)(ULONG_PTR)32513)
#define IDC_WAIT ((LPCTSTR)(ULONG_PTR)32514)
#define IDC_CROSS ((LPCTSTR)(ULONG_PTR)32515)
#define IDC_UPARROW ((LPCTSTR)(ULONG_PTR)32516)
#define IDC_SIZENWSE ((LPCTSTR)(ULONG_PTR)32642)
#define IDC_SIZENESW ((LPCTSTR)(ULONG_PTR)32643)
#define IDC_SIZEWE ((LPCTSTR)(ULONG_PTR)32644)
#define IDC_SIZENS ((LPCTSTR)(ULONG_PTR)32645)
#define IDC_SIZEALL ((LPCTSTR)(ULONG_PTR)32646)
#define IDC_NO ((LPCTSTR)(ULONG_PTR)32648)
#define IDC_HAND ((LPCTSTR)(ULONG_PTR)32649)
#define IDC_APPSTARTING ((LPCTSTR)(ULONG_PTR)32650)
#define IDC_HELP ((LPCTSTR)(ULONG_PTR)32651)

struct CREATESTRUCT {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCTSTR lpszName;
  LPCTSTR lpszClass;
  DWORD dwExStyle;
};
typedef CREATESTRUCT* LPCREATESTRUCT;

struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};
typedef NMHDR* LPNMHDR;

// Owner-drawn controls.
inline constexpr auto ODT_MENU = 1;
inline constexpr auto ODT_LISTBOX = 2;
inline constexpr auto ODT_COMBOBOX = 3;
inline constexpr auto ODT_BUTTON = 4;
inline constexpr auto ODT_STATIC = 5;
inline constexpr auto ODA_DRAWENTIRE = 0x0001u;
inline constexpr auto ODA_SELECT = 0x0002u;
inline constexpr auto ODA_FOCUS = 0x0004u;
inline constexpr auto ODS_SELECTED = 0x0001u;
inline constexpr auto ODS_GRAYED = 0x0002u;
inline constexpr auto ODS_DISABLED = 0x0004u;
inline constexpr auto ODS_CHECKED = 0x0008u;
inline constexpr auto ODS_FOCUS = 0x0010u;

struct DRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  ULONG_PTR itemData;
};
typedef DRAWITEMSTRUCT* LPDRAWITEMSTRUCT;
