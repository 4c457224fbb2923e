#pragma once
// Integer types, handles and macros with the widths the original platform gave
// them: 32-bit BOOL/LONG/DWORD/UINT/COLORREF, 16-bit WORD; anything that can
// carry a pointer is pointer-sized. Files never hold the pointer-sized ones.
#include <cstddef>
#include <cstdint>

#include "platform/core/export.h"

typedef int32_t BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int32_t INT;
typedef uint32_t UINT;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef float FLOAT;
typedef double DOUBLE;
typedef char CHAR;
typedef char TCHAR;
typedef unsigned char UCHAR;
typedef wchar_t WCHAR;
typedef DWORD COLORREF;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef char* LPTSTR;
typedef const char* LPCTSTR;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef BOOL* LPBOOL;
typedef int* LPINT;
typedef WORD* LPWORD;
typedef double DATE;
typedef LONG HRESULT;
typedef DWORD LCID;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
#define NULL nullptr
#endif

inline constexpr auto S_OK = ((HRESULT)0);
inline constexpr auto S_FALSE = ((HRESULT)1);
inline constexpr auto E_FAIL = ((HRESULT)0x80004005);
inline constexpr auto E_INVALIDARG = ((HRESULT)0x80070057);
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

#define _T(x) x
#define TEXT(x) x
#define CONST const
#define CALLBACK
#define WINAPI
#define AFXAPI
#define AFX_CDECL
#define PASCAL
#define UNUSED_ALWAYS(x) (void)(x)
#define UNREFERENCED_PARAMETER(x) (void)(x)

#define MAKEWORD(a, b) ((WORD)(((BYTE)((DWORD_PTR)(a) & 0xff)) | ((WORD)((BYTE)((DWORD_PTR)(b) & 0xff))) << 8))
#define MAKELONG(a, b) ((LONG)(((WORD)((DWORD_PTR)(a) & 0xffff)) | ((DWORD)((WORD)((DWORD_PTR)(b) & 0xffff))) << 16))
#define LOWORD(l) ((WORD)((DWORD_PTR)(l) & 0xffff))
#define HIWORD(l) ((WORD)(((DWORD_PTR)(l) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)((DWORD_PTR)(w) & 0xff))
#define HIBYTE(w) ((BYTE)(((DWORD_PTR)(w) >> 8) & 0xff))
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define PALETTERGB(r, g, b) (0x02000000 | RGB(r, g, b))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))

#define _countof(a) (sizeof(a) / sizeof((a)[0]))
inline constexpr auto MAX_PATH = 260;

// Handles are opaque pointers; each kind is its own type so they do not mix.
#define LX_DECLARE_HANDLE(name) \
  struct name##__ { int unused; }; \
  typedef struct name##__* name
LX_DECLARE_HANDLE(HINSTANCE);
LX_DECLARE_HANDLE(HRSRC);
LX_DECLARE_HANDLE(HWND);
LX_DECLARE_HANDLE(HDC);
LX_DECLARE_HANDLE(HPEN);
LX_DECLARE_HANDLE(HBRUSH);
LX_DECLARE_HANDLE(HFONT);
LX_DECLARE_HANDLE(HBITMAP);
LX_DECLARE_HANDLE(HRGN);
LX_DECLARE_HANDLE(HPALETTE);
LX_DECLARE_HANDLE(HMENU);
LX_DECLARE_HANDLE(HCURSOR);
LX_DECLARE_HANDLE(HICON);
typedef HINSTANCE HMODULE;
typedef void* HANDLE;
typedef void* HGDIOBJ;
typedef void* HGLOBAL;

struct POINT { LONG x; LONG y; };
struct SIZE { LONG cx; LONG cy; };
struct RECT { LONG left; LONG top; LONG right; LONG bottom; };
typedef POINT* LPPOINT;
typedef const POINT* LPCPOINT;
typedef SIZE* LPSIZE;
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
struct POINTS { SHORT x; SHORT y; };

// nNumber * nNumerator / nDenominator through 64 bits, rounded half away from
// zero; -1 when the divisor is zero or the result does not fit.
LXAPI int MulDiv(int nNumber, int nNumerator, int nDenominator);
