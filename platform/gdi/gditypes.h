/*
 * Supplies the integer constants and flat records that drawing calls and their callers exchange. A
 * caller fills a LOGPEN, LOGBRUSH, LOGFONT or LOGPALETTE and hands it to a creating call;
 * GetObject fills the first three again on the way back, so their layouts serve both directions.
 * Records that end in a one-element array are headers of longer blocks, and the real length
 * follows from counts held in the header. Some constant families number alternatives and others
 * are bits to be combined with OR. Values repeat between families, so a constant has meaning only
 * beside the field or argument it belongs to.
 */
#pragma once
// The records and constants of the drawing interface, with the values and
// layouts the original platform gave them (files and resources carry some of
// them, and the chart code stores others in its own records).
#include "platform/core/wintypes.h"

// ---- Colours --------------------------------------------------------------
#define PALETTEINDEX(i) ((COLORREF)(0x01000000 | (DWORD)(WORD)(i)))
// RGB leaves the top byte zero, so an all-ones value cannot collide with a colour built by it.
// GetNearestPaletteIndex also returns CLR_INVALID, since no index reaches that high.
#define CLR_INVALID 0xFFFFFFFF
#define CLR_NONE 0xFFFFFFFF
inline constexpr auto CLR_DEFAULT = 0xFF000000;
// The type follows the width of long. Where long has 64 bits this is the positive number
// 4294967295, which equals an all-ones DWORD but not an int holding -1.
inline constexpr auto GDI_ERROR = (0xFFFFFFFFL);
// The cast through LONG_PTR widens -1 to the size of a pointer, so the whole handle is ones. A
// test for null does not catch this value.
#define HGDI_ERROR ((HANDLE)(LONG_PTR)-1)

// ---- Stock objects --------------------------------------------------------
inline constexpr auto WHITE_BRUSH = 0;
inline constexpr auto LTGRAY_BRUSH = 1;
inline constexpr auto GRAY_BRUSH = 2;
inline constexpr auto DKGRAY_BRUSH = 3;
inline constexpr auto BLACK_BRUSH = 4;
inline constexpr auto NULL_BRUSH = 5;
// A second name for index 5, so both names fetch the same stock brush.
inline constexpr auto HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr auto WHITE_PEN = 6;
inline constexpr auto BLACK_PEN = 7;
inline constexpr auto NULL_PEN = 8;
// The numbering jumps from 8 to 10; index 9 has no name here.
inline constexpr auto OEM_FIXED_FONT = 10;
inline constexpr auto ANSI_FIXED_FONT = 11;
inline constexpr auto ANSI_VAR_FONT = 12;
inline constexpr auto SYSTEM_FONT = 13;
inline constexpr auto DEVICE_DEFAULT_FONT = 14;
inline constexpr auto DEFAULT_PALETTE = 15;
inline constexpr auto SYSTEM_FIXED_FONT = 16;
inline constexpr auto DEFAULT_GUI_FONT = 17;
inline constexpr auto DC_BRUSH = 18;
inline constexpr auto DC_PEN = 19;

// ---- Object types (GetObjectType, GetCurrentObject) ----------------------
inline constexpr auto OBJ_PEN = 1;
// Numbering starts at 1, which leaves 0 free for GetObjectType to report a handle it does not
// know.
inline constexpr auto OBJ_BRUSH = 2;
inline constexpr auto OBJ_DC = 3;
inline constexpr auto OBJ_METADC = 4;
inline constexpr auto OBJ_PAL = 5;
inline constexpr auto OBJ_FONT = 6;
inline constexpr auto OBJ_BITMAP = 7;
inline constexpr auto OBJ_REGION = 8;
inline constexpr auto OBJ_METAFILE = 9;
inline constexpr auto OBJ_MEMDC = 10;
// GetObject fills an EXTLOGPEN for a pen of this type and a LOGPEN for OBJ_PEN, so ask for the
// type before choosing the buffer.
inline constexpr auto OBJ_EXTPEN = 11;
inline constexpr auto OBJ_ENHMETADC = 12;

// ---- Pens -----------------------------------------------------------------
inline constexpr auto PS_SOLID = 0;
inline constexpr auto PS_DASH = 1;
inline constexpr auto PS_DOT = 2;
inline constexpr auto PS_DASHDOT = 3;
inline constexpr auto PS_DASHDOTDOT = 4;
inline constexpr auto PS_NULL = 5;
// The highest style CreatePen keeps; the two after it need ExtCreatePen.
inline constexpr auto PS_INSIDEFRAME = 6;
// The dash lengths come from the caller's array, which ExtCreatePen demands for this style and
// refuses for the others.
inline constexpr auto PS_USERSTYLE = 7;
inline constexpr auto PS_ALTERNATE = 8;
// A pen style packs four fields: line style in bits 0 to 3, end cap in 8 to 11, join in 12 to 15
// and type in 16 to 19. For example 0x00012201 splits into PS_DASH, PS_ENDCAP_FLAT, PS_JOIN_MITER
// and PS_GEOMETRIC.
#define PS_STYLE_MASK 0x0000000F
inline constexpr auto PS_ENDCAP_ROUND = 0x00000000;
inline constexpr auto PS_ENDCAP_SQUARE = 0x00000100;
inline constexpr auto PS_ENDCAP_FLAT = 0x00000200;
inline constexpr auto PS_ENDCAP_MASK = 0x00000F00;
inline constexpr auto PS_JOIN_ROUND = 0x00000000;
inline constexpr auto PS_JOIN_BEVEL = 0x00001000;
inline constexpr auto PS_JOIN_MITER = 0x00002000;
inline constexpr auto PS_JOIN_MASK = 0x0000F000;
// Zero, like the round cap and the round join, so a plain AND cannot detect it. Mask the field
// first and then compare, as ExtCreatePen does with PS_TYPE_MASK.
inline constexpr auto PS_COSMETIC = 0x00000000;
inline constexpr auto PS_GEOMETRIC = 0x00010000;
inline constexpr auto PS_TYPE_MASK = 0x000F0000;

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;  // only x counts
  COLORREF lopnColor;
};
typedef LOGPEN* LPLOGPEN;

// A variable-length record: elpNumEntries dash lengths start at elpStyleEntry. With 8-byte
// pointers the fixed part takes 28 bytes, so a pen with three dashes needs 28 + 3 * 4 = 40.
struct EXTLOGPEN {
  DWORD elpPenStyle;
  DWORD elpWidth;
  UINT elpBrushStyle;
  COLORREF elpColor;
  // Pointer-sized because it can carry a bitmap handle as well as a hatch number; elpBrushStyle
  // tells which.
  ULONG_PTR elpHatch;
  DWORD elpNumEntries;
  DWORD elpStyleEntry[1];
};
typedef EXTLOGPEN* PEXTLOGPEN;

// ---- Brushes --------------------------------------------------------------
inline constexpr auto BS_SOLID = 0;
inline constexpr auto BS_NULL = 1;
inline constexpr auto BS_HOLLOW = BS_NULL;
inline constexpr auto BS_HATCHED = 2;
// A brush or pen made from a bitmap gets its own copy of the surface, so it does not depend on the
// bitmap handle afterwards.
inline constexpr auto BS_PATTERN = 3;
inline constexpr auto BS_INDEXED = 4;
inline constexpr auto BS_DIBPATTERN = 5;
inline constexpr auto BS_DIBPATTERNPT = 6;
// CreateBrushIndirect treats this like BS_PATTERN, while ExtCreatePen refuses it.
inline constexpr auto BS_PATTERN8X8 = 7;
inline constexpr auto BS_DIBPATTERN8X8 = 8;

inline constexpr auto HS_HORIZONTAL = 0;
inline constexpr auto HS_VERTICAL = 1;
// Falls from left to right; HS_BDIAGONAL rises.
inline constexpr auto HS_FDIAGONAL = 2;
inline constexpr auto HS_BDIAGONAL = 3;
inline constexpr auto HS_CROSS = 4;
// The last true hatch. CreateHatchBrush uses it as its upper bound and turns the six numbers after
// it, 6 to 11, into solid brushes.
inline constexpr auto HS_DIAGCROSS = 5;

inline constexpr auto DIB_RGB_COLORS = 0;
// The colour table then holds 16-bit indexes into the selected palette instead of RGBQUAD records.
inline constexpr auto DIB_PAL_COLORS = 1;

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;  // hatch style, or the pattern bitmap's handle for BS_PATTERN
};
typedef LOGBRUSH* LPLOGBRUSH;

// ---- Binary raster operations (pen and brush against the destination) -----
inline constexpr auto R2_BLACK = 1;
// Each code is one more than a four-bit truth table, whose bit number is twice the pen bit plus
// the destination bit. R2_COPYPEN is 13, giving 12 or binary 1100: the result is 1 exactly where
// the pen is 1. R2_XORPEN is 7, giving 0110.
inline constexpr auto R2_NOTMERGEPEN = 2;
inline constexpr auto R2_MASKNOTPEN = 3;
inline constexpr auto R2_NOTCOPYPEN = 4;
inline constexpr auto R2_MASKPENNOT = 5;
inline constexpr auto R2_NOT = 6;
// Drawing the same shape twice in this mode restores the destination, which suits rubber bands and
// drag outlines.
inline constexpr auto R2_XORPEN = 7;
inline constexpr auto R2_NOTMASKPEN = 8;
inline constexpr auto R2_MASKPEN = 9;
inline constexpr auto R2_NOTXORPEN = 10;
inline constexpr auto R2_NOP = 11;
inline constexpr auto R2_MERGENOTPEN = 12;
inline constexpr auto R2_COPYPEN = 13;
inline constexpr auto R2_MERGEPENNOT = 14;
inline constexpr auto R2_MERGEPEN = 15;
inline constexpr auto R2_WHITE = 16;
inline constexpr auto R2_LAST = 16;

// ---- Ternary raster operations (pattern, source and destination) ---------
inline constexpr auto SRCCOPY = 0x00CC0020;
// Bits 16 to 23 are a truth table whose bit number is 4 for the pattern, plus 2 for the source,
// plus 1 for the destination. Here 0xEE has every bit set except 0 and 4, the two cases where
// source and destination are both 0, so it is source OR destination.
inline constexpr auto SRCPAINT = 0x00EE0086;
inline constexpr auto SRCAND = 0x008800C6;
inline constexpr auto SRCINVERT = 0x00660046;
inline constexpr auto SRCERASE = 0x00440328;
inline constexpr auto NOTSRCCOPY = 0x00330008;
inline constexpr auto NOTSRCERASE = 0x001100A6;
inline constexpr auto MERGECOPY = 0x00C000CA;
inline constexpr auto MERGEPAINT = 0x00BB0226;
// The table 0xF0 depends on the pattern alone. PATINVERT, DSTINVERT, BLACKNESS and WHITENESS do
// not depend on a source either.
inline constexpr auto PATCOPY = 0x00F00021;
inline constexpr auto PATPAINT = 0x00FB0A09;
inline constexpr auto PATINVERT = 0x005A0049;
inline constexpr auto DSTINVERT = 0x00550009;
inline constexpr auto BLACKNESS = 0x00000042;
inline constexpr auto WHITENESS = 0x00FF0062;

// StretchBlt modes.
inline constexpr auto BLACKONWHITE = 1;
inline constexpr auto WHITEONBLACK = 2;
inline constexpr auto COLORONCOLOR = 3;
inline constexpr auto HALFTONE = 4;
// Second names for the four modes, telling what becomes of lines lost in shrinking: merged with
// AND, merged with OR, or dropped, with HALFTONE averaging them.
inline constexpr auto STRETCH_ANDSCANS = BLACKONWHITE;
inline constexpr auto STRETCH_ORSCANS = WHITEONBLACK;
inline constexpr auto STRETCH_DELETESCANS = COLORONCOLOR;
inline constexpr auto STRETCH_HALFTONE = HALFTONE;

// ---- Modes ----------------------------------------------------------------
inline constexpr auto TRANSPARENT = 1;
// Fills the gaps behind text, hatches and dashes with the background colour, where TRANSPARENT
// leaves them alone.
inline constexpr auto OPAQUE = 2;

inline constexpr auto ALTERNATE = 1;
// The two rules differ where an outline overlaps itself. The centre of a five-pointed star drawn
// in one stroke stays empty with ALTERNATE and is filled with WINDING.
inline constexpr auto WINDING = 2;

inline constexpr auto MM_TEXT = 1;
// From here to MM_TWIPS a logical unit is a fixed length and y grows upwards, whereas MM_TEXT
// counts pixels downwards. The units are 0.1 mm, 0.01 mm, 0.01 inch, 0.001 inch and 1/1440 inch.
inline constexpr auto MM_LOMETRIC = 2;
inline constexpr auto MM_HIMETRIC = 3;
inline constexpr auto MM_LOENGLISH = 4;
inline constexpr auto MM_HIENGLISH = 5;
inline constexpr auto MM_TWIPS = 6;
// This mode and the next take their scale from the window and viewport extents; this one keeps
// both axes at the same scale.
inline constexpr auto MM_ISOTROPIC = 7;
inline constexpr auto MM_ANISOTROPIC = 8;

inline constexpr auto AD_COUNTERCLOCKWISE = 1;
inline constexpr auto AD_CLOCKWISE = 2;

// ---- Text -----------------------------------------------------------------
inline constexpr auto TA_NOUPDATECP = 0;
inline constexpr auto TA_UPDATECP = 1;
inline constexpr auto TA_LEFT = 0;
inline constexpr auto TA_RIGHT = 2;
// Contains the bit of TA_RIGHT, so testing that bit alone also matches centred text. Mask with
// TA_CENTER and compare: 0 is left, 2 right, 6 centre. TA_BASELINE contains TA_BOTTOM in the same
// way.
inline constexpr auto TA_CENTER = 6;
inline constexpr auto TA_TOP = 0;
inline constexpr auto TA_BOTTOM = 8;
inline constexpr auto TA_BASELINE = 24;
inline constexpr auto TA_RTLREADING = 256;
inline constexpr auto TA_MASK = (TA_BASELINE | TA_CENTER | TA_UPDATECP | TA_RTLREADING);

inline constexpr auto ETO_OPAQUE = 0x0002;
inline constexpr auto ETO_CLIPPED = 0x0004;

inline constexpr auto DT_TOP = 0x00000000;
inline constexpr auto DT_LEFT = 0x00000000;
inline constexpr auto DT_CENTER = 0x00000001;
inline constexpr auto DT_RIGHT = 0x00000002;
// Takes effect together with DT_SINGLELINE, as does DT_BOTTOM.
inline constexpr auto DT_VCENTER = 0x00000004;
inline constexpr auto DT_BOTTOM = 0x00000008;
inline constexpr auto DT_WORDBREAK = 0x00000010;
inline constexpr auto DT_SINGLELINE = 0x00000020;
inline constexpr auto DT_EXPANDTABS = 0x00000040;
// With this flag bits 8 to 15 of the format carry the tab width, the same bits that DT_NOCLIP,
// DT_EXTERNALLEADING, DT_CALCRECT and DT_NOPREFIX occupy, so it cannot be combined with those.
inline constexpr auto DT_TABSTOP = 0x00000080;
inline constexpr auto DT_NOCLIP = 0x00000100;
inline constexpr auto DT_EXTERNALLEADING = 0x00000200;
// Measures the text and adjusts the rectangle without drawing.
inline constexpr auto DT_CALCRECT = 0x00000400;
inline constexpr auto DT_NOPREFIX = 0x00000800;

// ---- Fonts ----------------------------------------------------------------
inline constexpr auto LF_FACESIZE = 32;

inline constexpr auto FW_DONTCARE = 0;
inline constexpr auto FW_THIN = 100;
inline constexpr auto FW_EXTRALIGHT = 200;
inline constexpr auto FW_LIGHT = 300;
inline constexpr auto FW_NORMAL = 400;
inline constexpr auto FW_REGULAR = 400;
inline constexpr auto FW_MEDIUM = 500;
inline constexpr auto FW_SEMIBOLD = 600;
inline constexpr auto FW_DEMIBOLD = 600;
inline constexpr auto FW_BOLD = 700;
inline constexpr auto FW_EXTRABOLD = 800;
inline constexpr auto FW_HEAVY = 900;
inline constexpr auto FW_BLACK = 900;

inline constexpr auto ANSI_CHARSET = 0;
// This is not zero: a cleared LOGFONT asks for ANSI_CHARSET, so the default has to be set
// explicitly.
inline constexpr auto DEFAULT_CHARSET = 1;
inline constexpr auto SYMBOL_CHARSET = 2;
inline constexpr auto OEM_CHARSET = 255;

inline constexpr auto OUT_DEFAULT_PRECIS = 0;
inline constexpr auto OUT_STRING_PRECIS = 1;
inline constexpr auto OUT_CHARACTER_PRECIS = 2;
inline constexpr auto OUT_STROKE_PRECIS = 3;
inline constexpr auto OUT_TT_PRECIS = 4;
inline constexpr auto OUT_DEVICE_PRECIS = 5;
inline constexpr auto OUT_RASTER_PRECIS = 6;
inline constexpr auto OUT_TT_ONLY_PRECIS = 7;
inline constexpr auto OUT_OUTLINE_PRECIS = 8;

inline constexpr auto CLIP_DEFAULT_PRECIS = 0;
inline constexpr auto CLIP_CHARACTER_PRECIS = 1;
inline constexpr auto CLIP_STROKE_PRECIS = 2;
inline constexpr auto CLIP_LH_ANGLES = (1 << 4);

inline constexpr auto DEFAULT_QUALITY = 0;
inline constexpr auto DRAFT_QUALITY = 1;
inline constexpr auto PROOF_QUALITY = 2;
inline constexpr auto NONANTIALIASED_QUALITY = 3;
inline constexpr auto ANTIALIASED_QUALITY = 4;

inline constexpr auto DEFAULT_PITCH = 0;
inline constexpr auto FIXED_PITCH = 1;
inline constexpr auto VARIABLE_PITCH = 2;
// The family sits in the upper four bits and the pitch in the lowest two, so FF_SWISS |
// VARIABLE_PITCH is 0x22.
inline constexpr auto FF_DONTCARE = (0 << 4);
inline constexpr auto FF_ROMAN = (1 << 4);
inline constexpr auto FF_SWISS = (2 << 4);
inline constexpr auto FF_MODERN = (3 << 4);
inline constexpr auto FF_SCRIPT = (4 << 4);
inline constexpr auto FF_DECORATIVE = (5 << 4);

// GetObject copies back the record the font object stores, so it describes the font that was asked
// for and not the face chosen for it.
struct LOGFONT {
  LONG lfHeight;  // negative: character height; positive: cell height; 0: default
  LONG lfWidth;
  LONG lfEscapement;  // tenths of a degree, counter-clockwise
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  // Room for 31 characters and a terminator; CreateFontIndirect forces the last byte to zero.
  CHAR lfFaceName[LF_FACESIZE];
};
typedef LOGFONT LOGFONTA;
typedef LOGFONT* LPLOGFONT;
typedef const LOGFONT* LPCLOGFONT;

// tmPitchAndFamily bits; TMPF_FIXED_PITCH set means a variable pitch, as it always did.
inline constexpr auto TMPF_FIXED_PITCH = 0x01;
inline constexpr auto TMPF_VECTOR = 0x02;
inline constexpr auto TMPF_TRUETYPE = 0x04;
inline constexpr auto TMPF_DEVICE = 0x08;

// tmHeight is tmAscent plus tmDescent, and tmExternalLeading lies outside it. With ascent 13,
// descent 3 and external leading 1 the cell is 16 high and lines stand 17 apart.
struct TEXTMETRIC {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  // Part of the ascent. tmHeight less this is the character height that a negative lfHeight asks
  // for.
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
typedef TEXTMETRIC TEXTMETRICA;
typedef TEXTMETRIC* LPTEXTMETRIC;

// ---- Bitmaps --------------------------------------------------------------
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  // Rows of a BITMAP are padded to 16 bits, those of a device-independent bitmap to 32. A
  // monochrome row of 17 pixels therefore takes 4 bytes here.
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  // GetObject leaves this null; GetBitmapBits fetches the pixels. CreateBitmapIndirect reads it as
  // the initial contents.
  LPVOID bmBits;
};
typedef BITMAP* LPBITMAP;

inline constexpr auto BI_RGB = 0;
inline constexpr auto BI_RLE8 = 1;
inline constexpr auto BI_RLE4 = 2;
inline constexpr auto BI_BITFIELDS = 3;

// Blue comes first, the reverse of PALETTEENTRY, so colour tables and palettes must be converted
// field by field.
struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // positive: bottom-up rows; negative: top-down
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  // Zero means the full table for depths up to 8 bits, such as 256 entries at 8 bits.
  DWORD biClrUsed;
  DWORD biClrImportant;
};
typedef BITMAPINFOHEADER* LPBITMAPINFOHEADER;

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};
typedef BITMAPINFO* LPBITMAPINFO;

#pragma pack(push, 2)
// Packing to 2 keeps bfSize at offset 2 and the record at 14 bytes, as in the file. Natural
// alignment would insert two bytes after bfType and make it 16.
struct BITMAPFILEHEADER {
  WORD bfType;
  DWORD bfSize;
  WORD bfReserved1;
  WORD bfReserved2;
  DWORD bfOffBits;
};
#pragma pack(pop)

// ---- Palettes -------------------------------------------------------------
inline constexpr auto PC_RESERVED = 0x01;
inline constexpr auto PC_EXPLICIT = 0x02;
inline constexpr auto PC_NOCOLLAPSE = 0x04;

struct PALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
};
typedef PALETTEENTRY* LPPALETTEENTRY;

// palNumEntries entries follow the 4-byte head, so a palette of 16 needs 4 + 16 * 4 = 68 bytes.
// CreatePalette reads that many and trusts the caller's block to hold them.
struct LOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
};
typedef LOGPALETTE* LPLOGPALETTE;

// ---- Regions and clipping -------------------------------------------------
inline constexpr auto RGN_AND = 1;
inline constexpr auto RGN_OR = 2;
inline constexpr auto RGN_XOR = 3;
// Order matters here: the second region is taken away from the first.
inline constexpr auto RGN_DIFF = 4;
inline constexpr auto RGN_COPY = 5;
inline constexpr auto RGN_MIN = RGN_AND;
inline constexpr auto RGN_MAX = RGN_COPY;

inline constexpr auto ERROR = 0;
// An empty region is a successful result; failure is ERROR, which is 0.
inline constexpr auto NULLREGION = 1;
inline constexpr auto SIMPLEREGION = 2;
inline constexpr auto COMPLEXREGION = 3;
inline constexpr auto RGN_ERROR = ERROR;

// ---- Device capabilities --------------------------------------------------
inline constexpr auto DRIVERVERSION = 0;
inline constexpr auto TECHNOLOGY = 2;
// Millimetres, while HORZRES counts pixels.
inline constexpr auto HORZSIZE = 4;
inline constexpr auto VERTSIZE = 6;
inline constexpr auto HORZRES = 8;
inline constexpr auto VERTRES = 10;
inline constexpr auto BITSPIXEL = 12;
inline constexpr auto PLANES = 14;
inline constexpr auto NUMBRUSHES = 16;
inline constexpr auto NUMPENS = 18;
inline constexpr auto NUMFONTS = 22;
inline constexpr auto NUMCOLORS = 24;
inline constexpr auto CURVECAPS = 28;
inline constexpr auto LINECAPS = 30;
inline constexpr auto POLYGONALCAPS = 32;
inline constexpr auto TEXTCAPS = 34;
inline constexpr auto CLIPCAPS = 36;
inline constexpr auto RASTERCAPS = 38;
inline constexpr auto ASPECTX = 40;
inline constexpr auto ASPECTY = 42;
inline constexpr auto ASPECTXY = 44;
inline constexpr auto LOGPIXELSX = 88;
inline constexpr auto LOGPIXELSY = 90;
inline constexpr auto SIZEPALETTE = 104;
inline constexpr auto NUMRESERVED = 106;
inline constexpr auto COLORRES = 108;
// The whole sheet in device pixels, where HORZRES covers the printable area; PHYSICALOFFSETX is
// the margin between their left edges.
inline constexpr auto PHYSICALWIDTH = 110;
inline constexpr auto PHYSICALHEIGHT = 111;
inline constexpr auto PHYSICALOFFSETX = 112;
inline constexpr auto PHYSICALOFFSETY = 113;
inline constexpr auto SCALINGFACTORX = 114;
inline constexpr auto SCALINGFACTORY = 115;

inline constexpr auto DT_PLOTTER = 0;
// The DT_ prefix is shared with the text flags: this equals DT_CENTER and DT_RASPRINTER equals
// DT_RIGHT, so the compiler cannot catch a mix-up.
inline constexpr auto DT_RASDISPLAY = 1;
inline constexpr auto DT_RASPRINTER = 2;

inline constexpr auto RC_BITBLT = 0x0001;
inline constexpr auto RC_BANDING = 0x0002;
inline constexpr auto RC_SCALING = 0x0004;
inline constexpr auto RC_BITMAP64 = 0x0008;
inline constexpr auto RC_DI_BITMAP = 0x0080;
inline constexpr auto RC_PALETTE = 0x0100;
inline constexpr auto RC_DIBTODEV = 0x0200;
inline constexpr auto RC_STRETCHBLT = 0x0800;
inline constexpr auto RC_FLOODFILL = 0x1000;
inline constexpr auto RC_STRETCHDIB = 0x2000;

// ---- Printing -------------------------------------------------------------
inline constexpr auto SP_ERROR = (-1);
// The abort procedure ended the job.
inline constexpr auto SP_APPABORT = (-2);
// Asked after each page whether the job goes on; FALSE ends it.
typedef BOOL(CALLBACK* ABORTPROC)(HDC hdc, int code);

// Holds pointers, not text, so the strings must stay valid while the record is in use.
struct DOCINFO {
  int cbSize;
  LPCSTR lpszDocName;
  LPCSTR lpszOutput;
  LPCSTR lpszDatatype;
  DWORD fwType;
};
typedef DOCINFO DOCINFOA;
typedef DOCINFO* LPDOCINFO;

// ---- 3-D edges ------------------------------------------------------------
inline constexpr auto BDR_RAISEDOUTER = 0x0001;
inline constexpr auto BDR_SUNKENOUTER = 0x0002;
inline constexpr auto BDR_RAISEDINNER = 0x0004;
inline constexpr auto BDR_SUNKENINNER = 0x0008;
inline constexpr auto BDR_OUTER = (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
inline constexpr auto BDR_INNER = (BDR_RAISEDINNER | BDR_SUNKENINNER);
inline constexpr auto EDGE_RAISED = (BDR_RAISEDOUTER | BDR_RAISEDINNER);
inline constexpr auto EDGE_SUNKEN = (BDR_SUNKENOUTER | BDR_SUNKENINNER);
// Sunken outside and raised inside, which reads as a groove; EDGE_BUMP swaps the two and reads as
// a ridge.
inline constexpr auto EDGE_ETCHED = (BDR_SUNKENOUTER | BDR_RAISEDINNER);
inline constexpr auto EDGE_BUMP = (BDR_RAISEDOUTER | BDR_SUNKENINNER);
inline constexpr auto BF_LEFT = 0x0001;
inline constexpr auto BF_TOP = 0x0002;
inline constexpr auto BF_RIGHT = 0x0004;
inline constexpr auto BF_BOTTOM = 0x0008;
inline constexpr auto BF_RECT = (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM);
// Fills the interior as well; BF_ADJUST shrinks the caller's rectangle to what remains inside the
// edges.
inline constexpr auto BF_MIDDLE = 0x0800;
inline constexpr auto BF_ADJUST = 0x2000;
