#pragma once
// Image lists: a row of images of one size, usually cut from a bitmap strip,
// drawn by index. A list made with a mask leaves out the pixels of the mask
// colour when it draws, so the images sit on any background.
#include <vector>

#include "platform/gdi/gdi.h"

struct LxImageListData;
typedef LxImageListData* HIMAGELIST;

inline constexpr auto ILC_COLOR = 0x0000u;
inline constexpr auto ILC_MASK = 0x0001u;
inline constexpr auto ILC_COLOR24 = 0x0018u;
inline constexpr auto ILC_COLOR32 = 0x0020u;
inline constexpr auto ILD_NORMAL = 0x0000u;
inline constexpr auto ILD_TRANSPARENT = 0x0001u;

LXAPI HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
LXAPI BOOL ImageList_Destroy(HIMAGELIST list);
LXAPI int ImageList_GetImageCount(HIMAGELIST list);
LXAPI BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
// Cuts the bitmap into images of the list's width; answers the first new index, -1 on failure.
LXAPI int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
// As ImageList_Add; pixels of the colour become transparent.
LXAPI int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask);
// -1 removes every image.
LXAPI BOOL ImageList_Remove(HIMAGELIST list, int index);
// The colour drawn under transparent pixels with ILD_NORMAL; CLR_NONE draws nothing there.
LXAPI COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color);
LXAPI COLORREF ImageList_GetBkColor(HIMAGELIST list);
LXAPI BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);

class LXAPI CImageList : public CObject {
  DECLARE_DYNCREATE(CImageList)
public:
  CImageList() = default;
  ~CImageList() override;
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  HIMAGELIST m_hImageList = nullptr;
  operator HIMAGELIST() const { return m_hImageList; }
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }

  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // From a bitmap strip of the module's resources: images cx wide, the mask colour transparent.
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
  BOOL Create(LPCTSTR bitmapName, int cx, int grow, COLORREF mask);
  BOOL DeleteImageList();
  BOOL Attach(HIMAGELIST list);
  HIMAGELIST Detach();

  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
  int Add(CBitmap* image, CBitmap* mask);
  int Add(CBitmap* image, COLORREF mask);
  BOOL Remove(int index) { return ImageList_Remove(m_hImageList, index); }
  COLORREF SetBkColor(COLORREF color) { return ImageList_SetBkColor(m_hImageList, color); }
  COLORREF GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
  BOOL Draw(CDC* dc, int index, POINT point, UINT style);
};
