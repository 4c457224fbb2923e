#pragma once
// System metrics and colours of the plain classic look at 96 dots per inch.
// The screen size is the presenting display's, or 1280 x 1024 headless.
#include "platform/core/wintypes.h"

inline constexpr auto SM_CXSCREEN = 0;
inline constexpr auto SM_CYSCREEN = 1;
inline constexpr auto SM_CXVSCROLL = 2;
inline constexpr auto SM_CYHSCROLL = 3;
inline constexpr auto SM_CYCAPTION = 4;
inline constexpr auto SM_CXBORDER = 5;
inline constexpr auto SM_CYBORDER = 6;
inline constexpr auto SM_CXDLGFRAME = 7;
inline constexpr auto SM_CYDLGFRAME = 8;
inline constexpr auto SM_CYVTHUMB = 9;
inline constexpr auto SM_CXHTHUMB = 10;
inline constexpr auto SM_CXICON = 11;
inline constexpr auto SM_CYICON = 12;
inline constexpr auto SM_CXCURSOR = 13;
inline constexpr auto SM_CYCURSOR = 14;
inline constexpr auto SM_CYMENU = 15;
inline constexpr auto SM_CXFULLSCREEN = 16;
inline constexpr auto SM_CYFULLSCREEN = 17;
inline constexpr auto SM_MOUSEPRESENT = 19;
inline constexpr auto SM_CYVSCROLL = 20;
inline constexpr auto SM_CXHSCROLL = 21;
inline constexpr auto SM_SWAPBUTTON = 23;
inline constexpr auto SM_CXMIN = 28;
inline constexpr auto SM_CYMIN = 29;
inline constexpr auto SM_CXSIZE = 30;
inline constexpr auto SM_CYSIZE = 31;
inline constexpr auto SM_CXFRAME = 32;
inline constexpr auto SM_CYFRAME = 33;
inline constexpr auto SM_CXDOUBLECLK = 36;
inline constexpr auto SM_CYDOUBLECLK = 37;
inline constexpr auto SM_CXEDGE = 45;
inline constexpr auto SM_CYEDGE = 46;
inline constexpr auto SM_CXSMICON = 49;
inline constexpr auto SM_CYSMICON = 50;
inline constexpr auto SM_CYSMCAPTION = 51;
inline constexpr auto SM_CXDRAG = 68;
inline constexpr auto SM_CYDRAG = 69;
inline constexpr auto SM_CXMAXIMIZED = 61;
inline constexpr auto SM_CYMAXIMIZED = 62;
inline constexpr auto SM_CMOUSEBUTTONS = 43;
inline constexpr auto SM_CXVIRTUALSCREEN = 78;
inline constexpr auto SM_CYVIRTUALSCREEN = 79;
inline constexpr auto SM_CMONITORS = 80;

LXAPI int GetSystemMetrics(int index);
LXAPI UINT GetDoubleClickTime();

inline constexpr auto COLOR_SCROLLBAR = 0;
inline constexpr auto COLOR_BACKGROUND = 1;
inline constexpr auto COLOR_ACTIVECAPTION = 2;
inline constexpr auto COLOR_INACTIVECAPTION = 3;
inline constexpr auto COLOR_MENU = 4;
inline constexpr auto COLOR_WINDOW = 5;
inline constexpr auto COLOR_WINDOWFRAME = 6;
inline constexpr auto COLOR_MENUTEXT = 7;
inline constexpr auto COLOR_WINDOWTEXT = 8;
inline constexpr auto COLOR_CAPTIONTEXT = 9;
inline constexpr auto COLOR_ACTIVEBORDER = 10;
inline constexpr auto COLOR_INACTIVEBORDER = 11;
inline constexpr auto COLOR_APPWORKSPACE = 12;
inline constexpr auto COLOR_HIGHLIGHT = 13;
inline constexpr auto COLOR_HIGHLIGHTTEXT = 14;
inline constexpr auto COLOR_BTNFACE = 15;
inline constexpr auto COLOR_BTNSHADOW = 16;
inline constexpr auto COLOR_GRAYTEXT = 17;
inline constexpr auto COLOR_BTNTEXT = 18;
inline constexpr auto COLOR_INACTIVECAPTIONTEXT = 19;
inline constexpr auto COLOR_BTNHIGHLIGHT = 20;
inline constexpr auto COLOR_3DDKSHADOW = 21;
inline constexpr auto COLOR_3DLIGHT = 22;
inline constexpr auto COLOR_INFOTEXT = 23;
inline constexpr auto COLOR_INFOBK = 24;
inline constexpr auto COLOR_3DFACE = COLOR_BTNFACE;
inline constexpr auto COLOR_3DSHADOW = COLOR_BTNSHADOW;
inline constexpr auto COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;

LXAPI COLORREF GetSysColor(int index);
// One brush per system colour, kept for the life of the process.
LXAPI HBRUSH GetSysColorBrush(int index);
